// The log-transformation mean correction window, driven as a user drives it. Values by
// hand (t from tables) and from R (tools/oracles/niche_preference_windows.R): x = 2, 4,
// 8, 16 with c = 0 have logs ln 2 x (1, 2, 3, 4): mean 1.7329, variance 0.8008, SE
// 0.4474, CV 51.64 %; t(3) = 3.182 at 95 %: limits 0.3092 to 3.1566 (-+82.2 %); the
// geometric mean e^1.7329 = 2^2.5 = 5.6569 with limits 1.3623 to 23.4900; Finney's factor
// M = 1 - s2(s2 + 2)/16 + s2^2(3 s2^2 + 44 s2 + 84)/1536 = 0.9104 gives the arithmetic
// mean 7.6859 with limits 1.8509 to 31.9154. At 90 % (t 2.353) the log limits are 0.6801
// to 2.7857, at 99 % (t 5.841) -0.8805 to 4.3463.
#include <gtest/gtest.h>

#include <QLabel>

#include "bad_file_case.h"
#include "confidence_code.h"
#include "form_finney.h"
#include "window_fixture.h"
#include "window_registry.h"

using namespace vw::testing;

namespace {

// Expected at three points: on leaving the size field, in a run and in a file load. The wording
// must match the window's exactly.
const QString kSize = QStringLiteral("Sample size must be between 3 and 5000.");
const QString kSizeFirst = QStringLiteral("You must enter the sample size (3-5000) before entering data.");
const QString kConstant = QStringLiteral("Constant cannot be less than 0.");
const QString kPositive = QStringLiteral("Numbers must be positive.");

const QString kDoubling = QStringLiteral("2\r\n4\r\n8\r\n16\r\n");

// The tests share the helpers below. An expected list is matched to the fields by position alone,
// so a change in the order of fields() means reordering the lists passed to expectValues.
class FinneyWindow : public WindowFixture<TFormFinney> {
 protected:
  // The size goes in before the paste because it sets the number of table rows. Boxes raised while
  // filling are dropped at the end, so a test sees only those of its own steps. Empty `values`
  // leave the table untouched.
  void fill(const QString& c, const QString& n, const QString& values) {
    enter(w->XKONSTNum, c);
    enter(w->NNum, n);
    if (!values.isEmpty()) paste(w->AdvStringGrid1, 1, 1, values);
    dialogs.asked.clear();
  }
  // The order is mean, variance, standard error, coefficient of variation and limits of the logs,
  // then the geometric mean and the arithmetic mean, each followed by its limits. Every pair of
  // limits comes as values first, then as percentages.
  std::vector<vp::NumberField*> fields() const {
    return {w->SUMNum,  w->SSUMNum, w->ZSUMNum, w->CVNum,   w->XLLNum,  w->XULNum,  w->PLLNum,  w->PULNum,  w->AUMNum,
            w->BLLNum,  w->BULNum,  w->PLLANum, w->PULANum, w->AUM2Num, w->BLL2Num, w->BUL2Num, w->PLL2Num, w->PUL2Num};
  }
  // Each field's value against an expected value, to the last decimal shown and 1e-4.
  void expectValues(const std::vector<double>& expected) const {
    const auto shown = fields();
    // A list of the wrong length ends the helper here, before the loop could index past the end of
    // `expected`.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      bool ok = false;
      // A blank or non-numeric field converts to 0, so `ok` is needed to tell it from a real zero.
      const double v = shown[i]->text().toDouble(&ok);
      EXPECT_TRUE(ok) << shown[i]->objectName().toStdString() << " " << shown[i]->text().toStdString();
      // Half a unit of the last decimal covers the field's rounding: 0.00005 for 4 decimals. The
      // second term grows with the value, 0.0315 for 315.25, but stays at 1e-4 for values below 1.
      const double half = 0.5 * std::pow(10.0, -shown[i]->decimals());
      EXPECT_NEAR(v, expected[i], half + 1e-4 * std::max(1.0, std::abs(expected[i])))
          << shown[i]->objectName().toStdString();
    }
  }
  // Declaring this overload hides the fixture's texts(), which lists the message boxes; the using
  // declaration at the end of the class keeps both callable.
  QStringList texts(const std::vector<vp::NumberField*>& list) const {
    QStringList out;
    for (vp::NumberField* f : list) out << f->text();
    return out;
  }
  // These are the fields that depend on the confidence level. Together with the six of means()
  // they make up the 18 of fields(), with none in both lists.
  QStringList limits() const {
    return texts({w->XLLNum, w->XULNum, w->PLLNum, w->PULNum, w->BLLNum, w->BULNum, w->PLLANum, w->PULANum,
                  w->BLL2Num, w->BUL2Num, w->PLL2Num, w->PUL2Num});
  }
  QStringList means() const {
    return texts({w->SUMNum, w->SSUMNum, w->ZSUMNum, w->CVNum, w->AUMNum, w->AUM2Num});
  }
  using WindowFixture::texts;
};

TEST_F(FinneyWindow, OpensOnNinetyFivePerCent) {
  EXPECT_EQ(w->windowTitle(), "Correction for means of logarithmic transformations,  Version 7.4");
  EXPECT_EQ(w->RadioGroup1->title(), "Confidence Limits");
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->AdvStringGrid1->colCount(), 2);
  // One heading row and the largest sample of 5000.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5001);
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 0), "Sample No.");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), "Measurements");
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 5000), "5000");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 5000), "0");
  for (QLabel* l : {w->CLLabel, w->CL2Label, w->CL3Label}) EXPECT_EQ(l->text(), "95% Confidence Limits of the mean");
  for (QLabel* l : {w->CPLabel, w->CP2Label, w->CP3Label}) EXPECT_EQ(l->text(), "95% Confidence Limits as %");
  const auto* log = w->findChild<QLabel*>("LabelLogUnits");
  // Stops the test on a missing label, before the pointer is used.
  ASSERT_TRUE(log);
  EXPECT_EQ(log->text(), "Log<sub>e</sub> Transformed Units");
}

TEST_F(FinneyWindow, DoublingSeriesAtEachConfidenceLevel) {
  fill("0", "4", kDoubling);
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // The log percentages are t x SE over the mean: 3.182 x 0.4474 / 1.7329 = 82.16 %. After the
  // back-transformation they are no longer symmetric: 1.3623 / 5.65685 - 1 = -75.92 % and 23.48996
  // / 5.65685 - 1 = 315.25 %. With c = 0 Finney's correction multiplies the mean and its limits
  // alike, so the last two percentages repeat.
  expectValues({1.7329, 0.8008, 0.4474, 51.64, 0.3092, 3.1566, -82.16, 82.16, 5.65685, 1.3623, 23.48996, -75.92, 315.25,
                7.68586, 1.8509, 31.91536, -75.92, 315.25});
  EXPECT_TRUE(report().contains(">> TRANSFORMED DATA - LOG-E (X) TRANSFORM <<")) << report().toStdString();

  struct Case {
    int item;
    const char* level;
    double low, high;
  };
  // `item` counts the buttons from 0, while the group's code() counts from 1. The 95 % level is
  // left out because the run above has covered it.
  for (const Case& c : {Case{0, "90%", 0.6801, 2.7857}, Case{2, "99%", -0.8805, 4.3463}}) {
    SCOPED_TRACE(c.level);
    // Taken before the click, so that the comparison afterwards shows whether the change of level
    // touched any of these.
    const QStringList kept = means();
    clickOption(w->RadioGroup1->button(c.item));
    const QString level = QString::fromLatin1(c.level);
    for (QLabel* l : {w->CLLabel, w->CL2Label, w->CL3Label}) EXPECT_EQ(l->text(), level + " Confidence Limits of the mean");
    for (QLabel* l : {w->CPLabel, w->CP2Label, w->CP3Label}) EXPECT_EQ(l->text(), level + " Confidence Limits as %");
    // Only the twelve limits are cleared.
    EXPECT_EQ(means(), kept);
    for (const QString& t : limits()) EXPECT_EQ(t.toDouble(), 0.0) << t.toStdString();
    // The click has emptied the limits, so a new run is needed to get those of the new level.
    run();
    EXPECT_NEAR(w->XLLNum->text().toDouble(), c.low, 1.5e-4);
    EXPECT_NEAR(w->XULNum->text().toDouble(), c.high, 1.5e-4);
  }
}

TEST_F(FinneyWindow, InputChangesClearEveryResult) {
  fill("0", "4", kDoubling);
  // Both fields get the value they already hold: entering it again is enough to clear the results,
  // even with nothing changed.
  const std::function<void()> changes[] = {[&] { enter(w->NNum, "4"); }, [&] { enter(w->XKONSTNum, "0"); },
                                           [&] { clickCell(w->AdvStringGrid1, 1, 2); }};
  for (const auto& change : changes) {
    run();
    // Without a result other than 0 here, the check for zeros after the change would pass on a run
    // that computed nothing.
    EXPECT_NE(w->AUMNum->text().toDouble(), 0.0);
    change();
    for (vp::NumberField* f : fields()) EXPECT_EQ(f->text().toDouble(), 0.0) << f->objectName().toStdString();
  }
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
}

// The constant `c` and the size `n`, then `values` pasted into a table of 5001 rows.
Refusal refused(const char* name, const char* c, const char* n, const QString& values, const QStringList& boxes,
                const char* focus) {
  // The size typed may have shortened the table, so it is set back to full length before the
  // paste. Otherwise a row beyond n, such as the 'x' in row 4 with n = 3, might not be there for
  // the run to ignore.
  return Refusal{name,
                 {},
                 nullptr,
                 {typed("XKONSTNum", c), typed("NNum", n),
                  done<TFormFinney>([](TFormFinney* w) { w->AdvStringGrid1->setRowCount(5001); }),
                  pasted("AdvStringGrid1", 1, 1, values)},
                 boxes,
                 focus}
      .showingWhileEditing(std::nullopt);
}

// Boxes are listed in the order they appear: size, constant, measurements. A bad constant does not
// stop the measurements from being read, and when size and constant both fail the focus ends on
// the constant. A measurement of -1 is refused even with c = 2, although -1 + 2 = 1 has a
// logarithm. An empty list of boxes means the run goes through.
const Refusal kRefused[] = {
    refused("no_size", "0", "", kDoubling, {kSize}, "NNum"),
    refused("size_2", "0", "2", kDoubling, {kSize}, "NNum"),
    refused("size_5001", "0", "5001", kDoubling, {kSize}, "NNum"),
    refused("negative_constant", "-0.5", "4", kDoubling, {kConstant}, "XKONSTNum"),
    // The size and the constant are both reported; the measurements are not read with a
    // size out of range.
    refused("size_and_constant", "-1", "2", "0\r\n4\r\n", {kSize, kConstant}, "XKONSTNum"),
    refused("size_2_with_a_zero", "0", "2", "0\r\n4\r\n", {kSize}, "NNum"),
    refused("constant_then_measurement", "-1", "4", "2\r\n0\r\n8\r\n16\r\n", {kConstant, kPositive}, nullptr),
    refused("zero_measurement", "0", "4", "2\r\n4\r\n0\r\n16\r\n", {kPositive}, nullptr),
    refused("negative_measurement", "2", "4", "2\r\n-1\r\n8\r\n16\r\n", {kPositive}, nullptr),
    refused("blank_measurement_is_zero", "0", "4", "2\r\n\r\n8\r\n16\r\n", {kPositive}, nullptr),
    refused("rows_beyond_n_are_not_read", "0", "3", "2\r\n4\r\n8\r\nx\r\n", {}, nullptr),
    refused("measurement_not_a_number", "0", "4", "2\r\n4\r\nx\r\n16\r\n", {"Sample No. 3, Measurements: 'x' is not "
                                                                            "a number."},
            nullptr),
};

class FinneyRefused : public FinneyWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(FinneyRefused, ChecksInOrderAndRunsOnlyWhenAllPass) { expectRefused(GetParam()); }

// GoogleTest needs the names from refusalName to be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, FinneyRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(FinneyWindow, TheSizeSetsTheRowsAndTheClickAsksForIt) {
  enter(w->NNum, "2");
  EXPECT_EQ(texts(), QStringList{kSize});
  // A refused size leaves the table at its opening length.
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5001);
  // The focus leaves the size field and the list is emptied first, so that only the box raised by
  // the click is counted.
  w->FMTEdit->setFocus();
  dialogs.asked.clear();
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_EQ(texts(), QStringList{kSizeFirst});
  dialogs.asked.clear();
  enter(w->NNum, "12");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 13);
  clickCell(w->AdvStringGrid1, 1, 2);
  EXPECT_TRUE(messages().empty());
}

TEST_F(FinneyWindow, SavedFileReopensToTheSameInputsAndResults) {
  type(w->FMTEdit, "Doubling");
  fill("0.25", "4", kDoubling);
  clickOption(w->RadioGroup1->button(0));
  // The constant is written in full, since one decimal would change it.
  EXPECT_EQ(
      saveAndReopen("doubling.in"),
      QByteArray("Doubling\r\n0.25\t...constant for log transformation\r\n4\t...Sample size\r\n"
                 "1\t...% Confidence Limits: 1=90  2=95  3=99\r\n2\t...array of measurements\r\n4\r\n8\r\n16\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Doubling");
  EXPECT_EQ(w->XKONSTNum->text(), "0.25");
  EXPECT_EQ(w->NNum->text(), "4");
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  EXPECT_EQ(w->CLLabel->text(), "90% Confidence Limits of the mean");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 5);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 4), "16.000000");
  run();
  // All 18 results as text, kept for comparison with a window filled by hand.
  const QStringList loaded = means() + limits();
  // The same inputs typed give the same results.
  open();
  fill("0.25", "4", kDoubling);
  clickOption(w->RadioGroup1->button(0));
  run();
  EXPECT_EQ(means() + limits(), loaded);
  EXPECT_TRUE(report().contains(">> TRANSFORMED DATA - LOG-E (X+  0.250) TRANSFORM <<")) << report().toStdString();

  // A measurement with more digits than the column shows is kept as read; one that
  // fits is shown with the column's 6 decimals.
  load(dataFile("digits.in", "D\r\n0\r\n3\r\n2\r\n1.23456789\r\n123.456789\r\n0.5\r\n"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), "1.23456789");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), "123.456789");
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 3), "0.500000");
}

TEST_F(FinneyWindow, FilesWithCodesOrSizesOutOfRangeAreRefused) {
  // The lines of a file are label, constant, size, confidence code, then the measurements. The
  // first case therefore fails on its fourth line, code 0, the second on its third, and the last
  // on a measurement after a valid head.
  expectFilesRefused(w, dialogs, profile.folder("data"),
                     {
                         {"confidence", "T\r\n0\r\n3\r\n0\r\n2\r\n4\r\n8\r\n", vw::kConfidenceCode},
                         {"size", "T\r\n0\r\n5001\r\n2\r\n", kSize},
                         {"not a number", "T\r\n0\r\n3\r\n2\r\n2\r\nfour\r\n",
                          vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))},
                     });
}

TEST_F(FinneyWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  // This sample has c = 1, which is subtracted only after Finney's correction: (30.41517 + 1) x
  // 1.33217 - 1 = 40.85034. That is why its two sets of back-transformed percentages differ,
  // unlike those of the doubling series.
  load(sample("Finney.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // R with c = 1 and t(11) = 2.201, the table's. The back-transformation is e to the
  // power: with the 32-bit 2.71828 for e the geometric mean showed 30.4151 and the Finney
  // mean 40.8502.
  expectValues({3.44729, 0.63811, 0.23060, 23.172, 2.93974, 3.95484, -14.72, 14.72, 30.41517, 17.91094, 51.18739,
                -41.11, 68.30, 40.85034, 24.19259, 68.52247, -40.78, 67.74});
  // Compared as exact text because the tolerance of expectValues, about 0.003 at this size, would
  // let 30.4151 pass for 30.4152.
  EXPECT_EQ(texts({w->SUMNum, w->SSUMNum, w->ZSUMNum, w->AUMNum, w->BLLNum, w->BULNum, w->AUM2Num, w->BLL2Num,
                   w->BUL2Num}),
            QStringList({"3.4473", "0.6381", "0.2306", "30.4152", "17.9109", "51.1874", "40.8503", "24.1926", "68.5225"}));
  const QByteArray help =
      vs::testing::readAll(vs::GetHelpFolder() + "Correction_for_Means_with_Logarithmic_Transform.rtf");
  // The search runs over the bytes of the RTF file, so the passage must stand there unbroken by
  // formatting codes. If the results change, the help text has to change with them.
  EXPECT_TRUE(help.contains("the mean of ln(X + 1) is 3.4473 with a variance of 0.6381 and a standard error of "
                            "0.2306. Transformed back, it gives the geometric mean 30.4152 rotifers per litre (95% "
                            "limits 17.9109 to 51.1874); Finney's correction gives the arithmetic mean 40.8503 "
                            "(limits 24.1926 to 68.5225)."));
}

// The help writes Finney's factor so that it reads unambiguously: the fourth power of s
// as such, not as a square sign doubled.
TEST(FinneyHelp, WritesFinneysFactorWithTheFourthPowerOfS) {
  const QString help = helpTopicText(QStringLiteral("Correction_for_Means_with_Logarithmic_Transform"));
  // With n = 4 the divisors 4n and 96n² become 16 and 1536, and s² = 0.8008 gives 1 - 0.1402 +
  // 0.0506 = 0.9104.
  EXPECT_TRUE(help.contains(QStringLiteral("M = 1 - s\u00b2(s\u00b2 + 2)/(4n) + s\u2074(3s\u2074 + 44s\u00b2 + 84)/(96n\u00b2)")))
      << help.toStdString();
  EXPECT_FALSE(help.contains(QStringLiteral("\u00b2\u00b2")));
}

}  // namespace
