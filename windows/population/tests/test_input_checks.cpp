// Expected values: none (messages, focus and values as typed or loaded; no result computed to compare).
// What a population window takes from its fields and files: text and impossible values in
// a field are named at the run and no engine runs; a loaded frequency with a fraction is
// refused naming its row and the window keeps what it held; loaded distances with more
// decimals than their columns show are kept through the run and the next save.
#include "form_byth.h"
#include "form_petersen.h"
#include "form_poisson.h"
#include "window_fixture.h"

namespace {

using vw::testing::Refusal;
using vw::testing::WindowFixture;

class PetersenChecks : public WindowFixture<TFormPetersen> {};

TEST_F(PetersenChecks, TextOrAValueBeyondTheEnginesRangeIsNamedAndNoEngineRuns) {
  using vw::testing::typed;
  struct Case {
    const char* text;
    QString message;
  };
  const Case cases[] = {
      {"abc", QStringLiteral("Marked and Released  at Time 1 (M): 'abc' is not a number.")},
      {"1,000", QStringLiteral("Marked and Released  at Time 1 (M): '1,000' is not a number.")},
      {"1e40", QStringLiteral("Marked and Released  at Time 1 (M) holds 1e40. This value is too large.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    open();
    expectRefused(Refusal{
        c.text, {}, nullptr, {typed("XMNum", c.text), typed("CNum", "50"), typed("RNum", "10")}, c.message, "XMNum"}
                      .showingWhileEditing(std::nullopt));
    EXPECT_EQ(w->XNNum->value(), 0);
  }
}

class PoissonChecks : public WindowFixture<TFormPoisson> {};

TEST_F(PoissonChecks, LoadedFrequencyWithAFractionIsRefusedNamingItsRow) {
  load(sample("Poisson.in"));
  ASSERT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  const QString before = w->AdvStringGrid1->cells(1, 3);
  dialogs.asked.clear();
  load(file("half.in", "Half a quadrat\r\n3\r\n0\t14\r\n1\t27\r\n2\t5.5\r\n"));
  EXPECT_EQ(texts(), QStringList{QStringLiteral("Row 3 holds 5.5, which is not a whole number.")}) << texts().join(" | ").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), before);
  EXPECT_EQ(w->NCLASSNum->text(), QStringLiteral("7"));
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Dandelion rosettes per 0.25 m2 quadrat, north meadow"));
}

class BythChecks : public WindowFixture<TFormByth> {};

TEST_F(BythChecks, DistancesWithMoreDecimalsThanShownReopenAsTyped) {
  const QByteArray typed =
      "Three points\r\n1\t...1=Method of Byth and Ripley, 2=T-square\r\n3\t...Sample size\r\n"
      "2\t...% Confidence Limits 1=90, 2=95, 3=99\r\n"
      "1\t2.356\t1.96\t...Column1=Point Number, Column2=Distance of point to \r\n"
      "2\t4.10\t2.841\t...nearest neighbour, Column3=Distance of organism to NN\r\n"
      "3\t3.00\t1.50\r\n";
  const QString path = file("typed.in", typed);
  load(path);
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), QStringLiteral("2.356"));
  EXPECT_EQ(w->AdvStringGrid1->cells(2, 2), QStringLiteral("2.841"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), QStringLiteral("4.10"));
  expectSavedAsRead(path);
}

}  // namespace
