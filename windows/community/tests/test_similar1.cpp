// The binary similarity window, driven as a user drives it. Independent values (R,
// tools/oracles/similarity_richness_windows.R): a = 5, b = 3, c = 2, d = 10 gives Jaccard
// 5/10, Sorensen 10/15, simple matching 15/20 and Baroni-Urbani and Buser (sqrt(50) + 5) /
// (10 + sqrt(50)) = 0.7071068; with no species in either sample (0, 0, 0, 4) only the
// simple matching coefficient is defined (4/4). The sample file (14, 6, 4, 21): 0.583333,
// 0.736842, 0.777778, 0.756966.
#include <gtest/gtest.h>

#include "form_similar1.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

class Similar1Window : public WindowFixture<TFormSimilar1> {
 protected:
  void enterCounts(const QStringList& counts) {
    const std::array<vp::NumberField*, 4> fields = {w->ANum, w->BNum, w->C4Num, w->D4Num};
    for (std::size_t i = 0; i < fields.size(); ++i) type(fields[i], counts[static_cast<int>(i)]);
  }
  QStringList results() const { return {w->SJNum->text(), w->SSNum->text(), w->SMNum->text(), w->BUBNum->text()}; }
};

TEST_F(Similar1Window, FieldsStartEmptyAndResultsAtZero) {
  EXPECT_EQ(w->windowTitle(), "Similarity Coefficients - Binary Coefficients,  Version 7.4");
  for (vp::NumberField* f : {w->ANum, w->BNum, w->C4Num, w->D4Num}) EXPECT_EQ(f->text(), "") << f->objectName().toStdString();
  EXPECT_EQ(results(), QStringList({"0", "0", "0", "0"}));
  EXPECT_TRUE(w->findChild<QLabel*>("LabelEq"));
  EXPECT_EQ(w->findChild<QLabel*>("LabelEq")->text(), "(Eqs. 11.1 - 11.4)");
}

TEST_F(Similar1Window, CoefficientsOfTheTwoByTwoTable) {
  struct Case {
    QStringList counts;
    QStringList expected;
  };
  const Case cases[] = {{{"5", "3", "2", "10"}, {"0.500", "0.667", "0.750", "0.707"}},
                        // An empty count is 0, as the help says: with d = 0 Jaccard 5/10, Sorensen
                        // 10/15, simple matching 5/10, Baroni-Urbani and Buser 5/10.
                        {{"5", "3", "2", ""}, {"0.500", "0.667", "0.500", "0.500"}},
                        // No species present in either sample: simple matching (0 + 4) / 4 = 1, the
                        // others 0 / 0, blank; the same with the three counts empty.
                        {{"", "", "", "4"}, {"", "", "1.000", ""}},
                        {{"0", "0", "0", "4"}, {"", "", "1.000", ""}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counts.join(",").toStdString());
    enterCounts(c.counts);
    run();
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_EQ(results(), c.expected);
  }
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            "No species is present in either sample (a + b + c = 0), so only the simple matching coefficient can be "
            "estimated.");
  EXPECT_TRUE(report().contains("     SIMPLE MATCHING COEFFICIENT = 1.000  (Eq. 11.3)\r\n"));
  // Any change of a count clears the four results.
  for (vp::NumberField* f : {w->ANum, w->BNum, w->C4Num, w->D4Num}) {
    run();
    ASSERT_NE(w->SMNum->text(), "0.000");
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClick(f, Qt::Key_1);
    EXPECT_EQ(results(), QStringList({"0.000", "0.000", "0.000", "0.000"})) << f->objectName().toStdString();
  }
}

TEST_F(Similar1Window, NegativeCountsAreRefusedInOrderWithTheFocusOnTheirField) {
  struct Case {
    QStringList counts;
    const char* message;
    const char* focus;
  };
  const Case cases[] = {
      {{"-1", "-1", "-1", "-1"}, "Number of species present in both samples cannot be a negative value.", "ANum"},
      {{"1", "-3", "-1", "-1"}, "Number of species absent in I and present in J samples cannot be a negative value.",
       "BNum"},
      {{"1", "3", "-2", "-1"}, "Number of species absent in J and present in I samples cannot be a negative value.",
       "C4Num"},
      {{"1", "3", "2", "-10"}, "Number of species absent in both samples cannot be a negative value.", "D4Num"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    open();
    dialogs.asked.clear();
    enterCounts(c.counts);
    run();
    EXPECT_EQ(texts(), QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
    EXPECT_FALSE(reportExists());
    // The field keeps its value.
    const int field = static_cast<int>(QStringList({"ANum", "BNum", "C4Num", "D4Num"}).indexOf(c.focus));
    EXPECT_EQ(w->findChild<vp::NumberField*>(c.focus)->text(), c.counts[field]);
  }
  // Empty fields read as 0: no species at all is refused.
  open();
  dialogs.asked.clear();
  run();
  EXPECT_EQ(texts(), QStringList{"No species was counted (a + b + c + d = 0): at least one of the four numbers must be "
                                 "greater than 0."});
  EXPECT_EQ(focusName(), "ANum");
  EXPECT_FALSE(reportExists());
  EXPECT_EQ(results(), QStringList({"0", "0", "0", "0"}));
}

TEST_F(Similar1Window, SavedFileReopensToTheSameCountsAndResultsAndANegativeFromAFileIsRefused) {
  type(w->FMTEdit, "Two ponds");
  enterCounts({"5", "3", "2", "10"});
  EXPECT_EQ(expectRoundTrip("ponds.in"),
            QByteArray("Two ponds\r\n1\t... Type of data 1=Binary\r\n5\t...No. species present in both samples\r\n"
                       "3\t...No. species absent in I and present in J samples\r\n"
                       "2\t...No. species absent in J and present in I samples\r\n"
                       "10\t...No. species absent in both samples\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Two ponds");
  run();
  EXPECT_EQ(results(), QStringList({"0.500", "0.667", "0.750", "0.707"}));
  // A loaded value clears the results; a negative one stays in its field until the run.
  load(dataFile("negative.in", "Bad\r\n1\r\n5\r\n-3\r\n2.0\r\n10\r\n"));
  EXPECT_EQ(results(), QStringList({"0.000", "0.000", "0.000", "0.000"}));
  EXPECT_EQ(w->BNum->text(), "-3");
  EXPECT_EQ(w->C4Num->text(), "2");
  run();
  EXPECT_EQ(texts(), QStringList{"Number of species absent in I and present in J samples cannot be a negative value."});
}

TEST_F(Similar1Window, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("Similar1.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), QStringList({"0.583", "0.737", "0.778", "0.757"}));
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Similarity_Binary.rtf");
  for (const QString& v : results()) EXPECT_TRUE(help.contains(v.toLatin1())) << v.toStdString();
}

}  // namespace
