// What every window of this chapter shares with the program around it (menu entries, help
// topic, report name, layout at every size): chapter_window_checks.h.
#include "chapter_window_checks.h"
#include "form_binomial.h"
#include "form_convert.h"
#include "form_ex.h"
#include "form_finney.h"
#include "form_life.h"
#include "form_logrank.h"
#include "form_mayfiel.h"
#include "form_means.h"
#include "form_repeat.h"

using namespace vw::testing;

namespace {

const vw::testing::ChapterWindow kWindows[] = {
    {"TFormConvert", "Conversion of Survival Rates,  Version 7.4", "Conversion_Survival_Rates", "Convert.out",
     [] { return new TFormConvert; }, nullptr,
     [](vw::ProcedureWindow* w) { static_cast<TFormConvert*>(w)->RadioGroup1->choose(1); }, "instantaneous rate"},
    {"TFormMayfiel", "Radio Telemetry Survival Rates (Mayfield),  Version 7.4", "Radio_Telemetry_Survival",
     "Mayfield.out", [] { return new TFormMayfiel; }, "Mayfield.in"},
    {"TFormLogRank", "Log Rank Test,  Version 7.4", "Log_Rank_Survival_Test", "LogRank.out",
     [] { return new TFormLogRank; }, "LogRank.in"},
    {"TFormRepeat", "Repeatability of Measurements,  Version 7.4", "Repeatability", "Repeat.out",
     [] { return new TFormRepeat; }, "Repeat.in"},
    {"TFormEx", "Expectation of Life,  Version 7.4", "Expectation_Life", "Ex.out", [] { return new TFormEx; },
     "Ex.in"},
    {"TFormBinomial", "Binomial Confidence Limits,  Version 7.4", "Binomial_Confidence_Intervals", "Binom.out",
     [] { return new TFormBinomial; }, nullptr,
     [](vw::ProcedureWindow* w) { static_cast<TFormBinomial*>(w)->RadioGroup1->choose(0); }, "finite population"},
    {"TFormLife", "Life Tables,  Version 7.4", "Life_Table", "Life.out", [] { return new TFormLife; }, "Life.in",
     [](vw::ProcedureWindow* w) { static_cast<TFormLife*>(w)->RadioGroup1->choose(3); }, "age structure recorded"},
    {"TFormMeans", "Mean for Raw Data or Frequency Distributions,  Version 7.4",
     "Estimating_Means_and_Confidence_Limits", "Means.out", [] { return new TFormMeans; }, "Means.in",
     [](vw::ProcedureWindow* w) { static_cast<TFormMeans*>(w)->RadioGroup2->choose(0); }, "raw data"},
    {"TFormFinney", "Correction for means of logarithmic transformations,  Version 7.4",
     "Correction_for_Means_with_Logarithmic_Transform", "Finney.out", [] { return new TFormFinney; }, "Finney.in"},
};

VERDALIS_CHAPTER_WINDOW_TESTS(SurvivalWindows, vs::registerSurvivalWindows, kWindows);

}  // namespace
