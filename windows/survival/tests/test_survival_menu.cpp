// What every window of the survival chapter shares with the program around it (menu
// entries, help topic, report and input file names, layout at every size, in each state of
// its controls): chapter_window_checks.h.
// Expected values: none (the test computes no result to compare).
#include <QTest>

#include "chapter_window_checks.h"
#include "form_binomial.h"
#include "form_bootstr.h"
#include "form_boxcox.h"
#include "form_constant.h"
#include "form_convert.h"
#include "form_digits.h"
#include "form_ex.h"
#include "form_finney.h"
#include "form_growth.h"
#include "form_life.h"
#include "form_likerat.h"
#include "form_logrank.h"
#include "form_mayfiel.h"
#include "form_means.h"
#include "form_multicl.h"
#include "form_poissoncl.h"
#include "form_pollock.h"
#include "form_randnum.h"
#include "form_regress.h"
#include "form_repeat.h"

using namespace vw::testing;

namespace {

// The sample file `name` opened and, when `andRun`, run: no box may be shown.
std::function<void(vw::ProcedureWindow*)> sample(const char* name, bool andRun) {
  return [name, andRun](vw::ProcedureWindow* w) {
    vp::AnsweringDialogs dialogs;
    dialogs.fileAnswers.push_back(vs::GetDataFolder() + QString::fromLatin1(name));
    QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
    if (andRun) QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << name << ": " << dialogs.messageTexts().join("|").toStdString();
  };
}

template <class Window>
std::function<void(vw::ProcedureWindow*)> option(vp::OptionGroup* Window::*group, int item) {
  return [group, item](vw::ProcedureWindow* w) { clickOption((static_cast<Window*>(w)->*group)->button(item)); };
}

// The means window on data input `item` with result page `page` shown.
vw::testing::ChapterWindowState meansPage(const char* name, int item, int page) {
  return {name, [name, item, page](vw::ProcedureWindow* w) {
            auto* m = static_cast<TFormMeans*>(w);
            clickOption(m->RadioGroup2->button(item));
            EXPECT_TRUE(m->resultPages()->isTabVisible(page)) << name;
            m->resultPages()->setCurrentIndex(page);
          }};
}

// Repeated measurements whose items show no component of their own: the warning stands
// under the results.
void repeatWithItsWarning(vw::ProcedureWindow* window) {
  auto* w = static_cast<TFormRepeat*>(window);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  vp::AnsweringDialogs dialogs;
  type(w->NNum, QStringLiteral("3"));
  QTest::keyClick(w->NNum, Qt::Key_Tab);
  const char* values[] = {"1", "3", "2", "2", "3", "1"};
  for (int g = 1; g <= 3; ++g) typeCell(w->AdvStringGrid1, 1, g, QStringLiteral("2"));
  for (int row = 1; row <= 6; ++row) typeCell(w->AdvStringGrid2, 1, row, QString::fromLatin1(values[row - 1]));
  QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
  EXPECT_TRUE(w->WarningLabel->isVisible());
}

const vw::testing::ChapterWindow kWindows[] = {
    {"TFormBinomial", "Binomial Confidence Limits,  Version 7.4", "Binomial_Confidence_Intervals", "Binom.out",
     [] { return new TFormBinomial; }, nullptr, option(&TFormBinomial::RadioGroup1, 0), "finite population"},
    {"TFormBootstr", "Bootstrapped Means,  Version 7.4", "Bootstrap_Confidence_Intervals_Mean", "BootStr.out",
     [] { return new TFormBootstr; }, "Bootstr.in"},
    {"TFormBoxCox", "Box-Cox Transformation,  Version 7.4", "Box_Cox_Transformation", "BoxCox.out",
     [] { return new TFormBoxCox; }, "BoxCox.in"},
    {"TFormConstant", "Log-Transformation Constant in log (X+c),  Version 7.4", "Constant_Logarithmic_Transformations",
     "Constant.out", [] { return new TFormConstant; }, "Constant.in"},
    {"TFormConvert", "Conversion of Survival Rates,  Version 7.4", "Conversion_Survival_Rates", "Convert.out",
     [] { return new TFormConvert; }, nullptr, option(&TFormConvert::RadioGroup1, 1), "instantaneous rate"},
    {"TFormDigits", "Significant Digits for Recording Data (Chapter 1),  Version 7.4", "Significant_Digits_For_ Data",
     "Digit.out", [] { return new TFormDigits; }, "Digit.in", {}, nullptr, "Label for Data"},
    {"TFormEx", "Expectation of Life,  Version 7.4", "Expectation_Life", "Ex.out", [] { return new TFormEx; },
     "Ex.in"},
    {"TFormFinney", "Correction for means of logarithmic transformations,  Version 7.4",
     "Correction_for_Means_with_Logarithmic_Transform", "Finney.out", [] { return new TFormFinney; }, "Finney.in"},
    {"TFormGrowth", "Growth Rates,  Version 7.4", "Growth_Measurements", "Growth.out", [] { return new TFormGrowth; },
     "Growth.in"},
    {"TFormLife", "Life Tables,  Version 7.4", "Life_Table", "Life.out", [] { return new TFormLife; }, "Life.in",
     option(&TFormLife::RadioGroup1, 3), "method-4", "Study Name", {{"method-6", option(&TFormLife::RadioGroup1, 5)}}},
    {"TFormLikeRat", "Likelihood Ratio Test,  Version 7.4", "Likelihood_Ratio_Test_Survival", "LikeRat.out",
     [] { return new TFormLikeRat; }, "LikeRat.in", sample("LikeRat.in", false), "four-time-tables"},
    {"TFormLogRank", "Log Rank Test,  Version 7.4", "Log_Rank_Survival_Test", "LogRank.out",
     [] { return new TFormLogRank; }, "LogRank.in", sample("LogRank.in", true), "sample-run"},
    {"TFormMayfiel", "Radio Telemetry Survival Rates (Mayfield),  Version 7.4", "Radio_Telemetry_Survival",
     "Mayfield.out", [] { return new TFormMayfiel; }, "Mayfield.in", sample("Mayfield.in", true), "sample-run"},
    {"TFormMeans", "Mean for Raw Data or Frequency Distributions,  Version 7.4",
     "Estimating_Means_and_Confidence_Limits", "Means.out", [] { return new TFormMeans; }, "Means.in",
     meansPage("frequencies-page-1", 1, 1).set, "frequencies-page-1", "Study Name",
     {meansPage("frequencies-page-2", 1, 2), meansPage("frequencies-page-3", 1, 3),
      meansPage("frequencies-page-4", 1, 4), meansPage("raw-page-0", 0, 0), meansPage("raw-page-1", 0, 1),
      meansPage("raw-page-2", 0, 2), meansPage("raw-page-3", 0, 3)}},
    {"TFormMulticl", "Multlinomial Confidence Limits,  Version 7.4", "Multinomial_Confidence_Limits", "MultiCL.out",
     [] { return new TFormMulticl; }, "MultiCL.in"},
    {"TFormPoissonCL", "Poisson Confidence Limits,  Version 7.4", "Poisson_Confidence_Intervals", "PoissCL.out",
     [] { return new TFormPoissonCL; }},
    {"TFormPollock", "Kaplan-Meier Method,  Version 7.4", "Kaplan_Meier", "Kaplan.out", [] { return new TFormPollock; },
     "Kaplan.in", sample("Kaplan.in", true), "sample-run"},
    // "Save Output " writes the numbers after checking how many there are: test_randnum.cpp.
    {"TFormRandNum", "Random Number Generator,  Version 7.4", "Random_Number_Generator", nullptr,
     [] { return new TFormRandNum; }},
    {"TFormRegress", "Geometric Mean Regression,  Version 7.4", "Central_Trend_Lines_Regression", "Regress.out",
     [] { return new TFormRegress; }, "Regress.in", {}, nullptr,
     "Study Name .... You should also enter Labels for X and Y variables here"},
    {"TFormRepeat", "Repeatability of Measurements,  Version 7.4", "Repeatability", "Repeat.out",
     [] { return new TFormRepeat; }, "Repeat.in", repeatWithItsWarning, "warning"},
};

VERDALIS_CHAPTER_WINDOW_TESTS(SurvivalWindows, vs::registerSurvivalWindows, kWindows);

}  // namespace
