// Expected values: none (messages, focus and values as typed or loaded; no result computed to compare).
// What a community window takes from its fields and files: text in a count field is named
// at the run and no engine runs; a file of another similarity measure is refused; loaded
// amounts with more decimals than their column shows are kept through the run and the
// next save.
#include "form_lognorm.h"
#include "form_prefer.h"
#include "form_similar1.h"
#include "window_fixture.h"

namespace {

using vw::testing::Refusal;
using vw::testing::WindowFixture;

class BinaryChecks : public WindowFixture<TFormSimilar1> {};

TEST_F(BinaryChecks, TextInACountIsNamedAndAFileOfAnotherMeasureIsRefused) {
  load(sample("Similar1.in"));
  ASSERT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  struct Case {
    const char* text;
    QString message;
  };
  const Case cases[] = {
      {"abc", QStringLiteral("Number of species present in both samples must be a whole number ('abc' is not).")},
      {"14.5", QStringLiteral("Number of species present in both samples must be a whole number ('14.5' is not).")},
      {"99999999999", QStringLiteral("Number of species present in both samples holds 99999999999, more than the "
                                     "largest whole number the program takes (2147483647).")},
  };
  // In turn in the window with the sample file, the count set as a file sets it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    dialogs.asked.clear();
    expectRefused(Refusal{c.text, {}, nullptr, {vw::testing::written("ANum", c.text)}, c.message, "ANum"});
  }
  // "14.0" is the whole number 14.
  w->ANum->setText(QStringLiteral("14.0"));
  dialogs.asked.clear();
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  EXPECT_TRUE(reportExists());
  // A Euclidean file is not binary data: refused, nothing loaded.
  const QString a = w->ANum->text(), b = w->BNum->text();
  dialogs.asked.clear();
  load(sample("Similar2.in"));
  EXPECT_EQ(texts(), QStringList{vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))}) << texts().join(" | ").toStdString();
  EXPECT_EQ(w->ANum->text(), a);
  EXPECT_EQ(w->BNum->text(), b);
}

class PreferChecks : public WindowFixture<TFormPrefer> {};

TEST_F(PreferChecks, AmountsWithMoreDecimalsThanShownAreKeptThroughRunAndSave) {
  const QByteArray precise =
      "Three prey\r\n3\t...Number of food types\r\n1\t...1=constant prey population, 2=variable prey population\r\n"
      "1\t60.00\t2.664\t...Prey type, Amount in Environment, Amount in Diet\r\n"
      "2\t40.125\t6.00\r\n"
      "3\t80.00\t20.00\r\n";
  const QString path = file("precise.in", precise);
  load(path);
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 1), QStringLiteral("2.664"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), QStringLiteral("40.125"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), QStringLiteral("80.00"));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  expectSavedAsRead(path);
}

class LogNormChecks : public WindowFixture<TFormLogNorm> {};

// A file of more species than the table holds loads the species that fit and says so.
TEST_F(LogNormChecks, FileOfMoreRowsThanTheTableHoldsLoadsWhatFitsAndSaysSo) {
  QByteArray text = "Moths, 2500 species\r\n";
  for (int i = 1; i <= 2500; ++i) text += QByteArray::number(i % 97 + 1) + (i == 1 ? "\t...Array of abundances\r\n" : "\r\n");
  load(file("many.in", text));
  EXPECT_EQ(texts(), QStringList{vp::rowsCutMessage(2000)}) << texts().join(" | ").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2000), QStringLiteral("61"));  // 2000 % 97 + 1
}

}  // namespace
