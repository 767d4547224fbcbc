// The binomial confidence limits window, driven as a user drives it. Expected values from
// R: binom.test's exact limits, and for a finite population N the least and greatest M
// with phyper(x - 1, M, N - M, n, lower.tail = FALSE) and phyper(x, M, N - M, n) above
// alpha / 2, over N: 7 of 40 from 120 at 95 % give 0.07338 to 0.32779 and 11/120 to
// 36/120; 0 of 25 from 60 at 90 % give 0 to 0.11293 and 0 to 5/60; 33 of 50 from 400 at
// 99 % give 0.46876 to 0.82002 and 193/400 to 324/400; 123456 of 10^6 at 95 % give
// 0.12281 to 0.12410.
// The R script: tools/oracles/survival_utility_windows.R.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include "folders.h"
#include "form_binomial.h"
#include "saved_report.h"
#include "window_fixture.h"
#include "window_registry.h"

using namespace vw::testing;

namespace {

const QString kNotInteger = QStringLiteral("Sample size must be a whole number.");
const QString kNegativeX = QStringLiteral("The number of individuals with attribute must be 0 or more.");
const QString kXAboveN =
    QStringLiteral("The number of individuals with the attribute cannot be more than the total sample size.");
const QString kSmallSample = QStringLiteral("Sample size must be 2 or more.");
const QString kSmallPopulation = QStringLiteral("Finite population size must be 2 or more.");
const QString kBelowSample =
    QStringLiteral("Finite population size must be equal to or larger than the total sample size.");

class BinomialWindow : public WindowFixture<TFormBinomial> {
 protected:
  // n, x, the population (empty: infinite) and the confidence item.
  void fill(const QString& n, const QString& x, const QString& N, int level = 1) {
    enter(w->YNNum, n);
    enter(w->XNum, x);
    if (!N.isEmpty()) {
      clickOption(w->RadioGroup1->button(0));
      enter(w->TNNum, N);
    }
    clickOption(w->RadioGroup2->button(level));
    dialogs.asked.clear();
  }
  QStringList results() const {
    return {w->ZZNum->text(),  w->XLLNum->text(),  w->XULNum->text(),
            w->TNNum2->text(), w->XLL2Num->text(), w->XUL2Num->text()};
  }
  std::vector<QWidget*> finiteControls() const {
    return {w->TNLabel, w->TNNum,         w->FiniteLabel, w->TNNum2, w->LabelCL2,
            w->FiniteCLLabel, w->XLL2Num, w->ToLabel,     w->XUL2Num};
  }
};

TEST_F(BinomialWindow, OpensWithoutTitleOnAnInfinitePopulation) {
  EXPECT_EQ(w->windowTitle(), "Binomial Confidence Limits,  Version 7.4");
  EXPECT_FALSE(w->FMTEdit->isVisible());
  EXPECT_FALSE(w->OpenBitBtn1 && w->OpenBitBtn1->isVisible());
  EXPECT_FALSE(w->SaveInputBitBtn1 && w->SaveInputBitBtn1->isVisible());
  EXPECT_EQ(focusName(), "YNNum");
  EXPECT_EQ(w->RadioGroup1->title(), "");
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->RadioGroup2->code(), 2);
  EXPECT_EQ(w->LabelCL->text(), "95%");
  EXPECT_EQ(w->LabelCL2->text(), "95%");
  EXPECT_EQ(w->FiniteCLLabel->text(), "Confidence Limits for finite population");
  for (QWidget* c : finiteControls()) EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  // The population option shows and hides the nine controls of a finite population.
  clickOption(w->RadioGroup1->button(0));
  EXPECT_EQ(w->RadioGroup1->code(), 1);
  for (QWidget* c : finiteControls()) EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
  clickOption(w->RadioGroup1->button(1));
  for (QWidget* c : finiteControls()) EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
}

TEST_F(BinomialWindow, ProportionWithItsLimitsForBothPopulations) {
  struct Case {
    const char* name;
    const char *n, *x, *N;
    int level;
    const char* label;
    QStringList expected;
  };
  const Case cases[] = {
      {"finite 120", "40", "7", "120", 1, "95 %", {"0.17500", "0.07338", "0.32779", "120", "0.09167", "0.30000"}},
      {"none with it", "25", "0", "60", 0, "90 %", {"0.00000", "0.00000", "0.11293", "60", "0.00000", "0.08333"}},
      {"finite 400", "50", "33", "400", 2, "99 %", {"0.66000", "0.46876", "0.82002", "400", "0.48250", "0.81000"}},
      // A population of 10^9 gives the limits of an infinite one.
      {"finite 10^9", "40", "7", "1000000000", 1, "95 %",
       {"0.17500", "0.07338", "0.32779", "1000000000", "0.07338", "0.32779"}},
      {"a million", "1000000", "123456", "", 1, "95 %", {"0.12346", "0.12281", "0.12410", "0", "0.00000", "0.00000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    fill(c.n, c.x, c.N, c.level);
    EXPECT_EQ(w->LabelCL->text(), QString::fromLatin1(c.label));
    EXPECT_EQ(w->LabelCL2->text(), QString::fromLatin1(c.label));
    run();
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_EQ(results(), c.expected);
  }
  // The report of the last run, for "Save Output " and "Print".
  EXPECT_TRUE(report().contains("BINOMIAL CONFIDENCE LIMITS"));
  EXPECT_TRUE(report().contains("95 % Confidence Limits =   0.12281 to   0.12410"));
}

TEST_F(BinomialWindow, AnInfinitePopulationStillSendsTheHiddenSize) {
  fill("40", "7", "1");  // a size that would fail its checks
  clickOption(w->RadioGroup1->button(1));
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), QStringList({"0.17500", "0.07338", "0.32779", "1", "0.00000", "0.00000"}));
  EXPECT_FALSE(report().contains("Finite population"));
}

TEST_F(BinomialWindow, EveryChangeClearsTheResults) {
  fill("40", "7", "120");
  for (const auto& change : std::vector<std::function<void()>>{
           [&] { enter(w->YNNum, "41"); }, [&] { enter(w->XNum, "6"); }, [&] { enter(w->TNNum, "121"); },
           [&] { clickOption(w->RadioGroup2->button(0)); }, [&] { clickOption(w->RadioGroup1->button(1)); }}) {
    clickOption(w->RadioGroup1->button(0));
    run();
    ASSERT_NE(w->ZZNum->text(), "0.00000");
    change();
    EXPECT_EQ(results(), QStringList({"0.00000", "0.00000", "0.00000", "0", "0.00000", "0.00000"}));
  }
}

TEST_F(BinomialWindow, ASampleSizeWithAFractionIsReplacedByZero) {
  w->YNNum->setFocus();
  type(w->YNNum, "10.5");
  QTest::keyClick(w->YNNum, Qt::Key_Tab);
  EXPECT_EQ(messages(), (std::vector<std::pair<vp::MessageKind, QString>>{{vp::MessageKind::Plain, kNotInteger}}));
  EXPECT_EQ(w->YNNum->value(), 0.0);
  dialogs.asked.clear();
  enter(w->XNum, "0");
  run();
  EXPECT_EQ(messages(), errors({kSmallSample}));
  EXPECT_EQ(focusName(), "YNNum");
  // A whole sample size passes without a word, written with decimals or not.
  dialogs.asked.clear();
  enter(w->YNNum, "40.0");
  enter(w->XNum, "7");
  EXPECT_TRUE(messages().empty());
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->XLLNum->text(), "0.07338");
}

// A sample of `n` with `x`, from a finite population of `N` (empty: infinite), at 95 %.
Refusal refused(const char* name, const char* n, const char* x, const char* N, const QStringList& boxes,
                const char* focus) {
  std::vector<Edit> edits = {typed("YNNum", n), typed("XNum", x)};
  if (*N) edits.insert(edits.end(), {chosen("RadioGroup1", 0), typed("TNNum", N)});
  edits.push_back(chosen("RadioGroup2", 1));
  return {name, {}, nullptr, edits, boxes, focus};
}

const Refusal kRefused[] = {
    refused("negative_x", "10", "-1", "", {kNegativeX}, "XNum"),
    refused("x_above_n", "10", "11", "", {kXAboveN}, "XNum"),
    refused("sample_of_one", "1", "1", "", {kSmallSample}, "YNNum"),
    refused("population_below_sample", "10", "3", "5", {kBelowSample}, "TNNum"),
    refused("population_of_one", "1", "0", "1", {kSmallSample, kSmallPopulation}, "TNNum"),
    refused("every_check_at_once", "1", "5", "0", {kXAboveN, kSmallSample, kSmallPopulation, kBelowSample}, "TNNum"),
    refused("sample_then_x", "0", "-2", "", {kNegativeX, kSmallSample}, "YNNum"),
};

class BinomialRefused : public BinomialWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BinomialRefused, EveryCheckRunsAndTheFocusEndsOnTheLastFailure) {
  expectRefused(GetParam());
  EXPECT_EQ(w->ZZNum->text(), "0.00000");
}

INSTANTIATE_TEST_SUITE_P(Cases, BinomialRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(BinomialWindow, TheHelpTopicsExampleAndTheReport) {
  fill("40", "7", "120");
  run();
  EXPECT_EQ(results(), QStringList({"0.17500", "0.07338", "0.32779", "120", "0.09167", "0.30000"}));
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Binomial_Confidence_Intervals.rtf");
  for (const char* quoted : {"0.17500", "0.07338 to 0.32779", "0.09167 to 0.30000", "between 11 and 36"})
    EXPECT_TRUE(help.contains(quoted)) << quoted;
  EXPECT_TRUE(report().contains("(        11 to        36 individuals with the attribute)")) << report().toStdString();
  expectReportSavedAndPrinted(w, dialogs, profile.folder("out"), reportPath());
}

}  // namespace
