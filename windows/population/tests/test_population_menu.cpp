// What the population windows of this table share with the program around them (menu
// entries, help topic, report name, layout at every size): chapter_window_checks.h.
// Expected values: none (the test computes no result to compare).
#include "chapter_window_checks.h"
#include "form_anscomb.h"
#include "form_byth.h"
#include "form_hayne.h"
#include "form_negfit.h"
#include "form_plotles.h"
#include "form_quarter.h"
#include "form_ratio.h"
#include "form_resight.h"
#include "form_zero.h"

using namespace vw::testing;

namespace {

const vw::testing::ChapterWindow kWindows[] = {
    {"TFormResight", "Resight Estimation (Radio-telemetry),  Version 7.4", "Resight", "Resight.out",
     [] { return new TFormResight; }},
    {"TFormZero", "Zero-Truncated Poisson Test of Equal Catchability,  Version 7.4", "Zero", "Zero.out",
     [] { return new TFormZero; }},
    {"TFormRatio", "Change-in-Ratio Estimators for Exploited Populations,  Version 7.4", "Change_In_Ratio",
     "Ratio.out", [] { return new TFormRatio; }},
    {"TFormAnscomb", "Goodness-of-fit to a Negative Binomial Distribution,  Version 7.4", "Neg_Binom_Goodness_of_Fit",
     "Anscombe.out", [] { return new TFormAnscomb; }, nullptr,
     // without its table (the U-test)
     [](vw::ProcedureWindow* w) { clickOption(static_cast<TFormAnscomb*>(w)->RadioGroup1->button(0)); }, "u-test"},
    {"TFormNegFit", "Calculating a Theoretical Negative Binomial Distribution,  Version 7.4",
     "Theoretical_Negative_Binomial", "NegFit.out", [] { return new TFormNegFit; }},
    {"TFormByth", "Byth and Ripley,  Version 7.4", "Byth_Ripley", "BythRip.out",
     [] { return new TFormByth(TFormByth::BythRipley); }},
    {"TFormTsquare", "T-square,  Version 7.4", "T_Square", "Tsquare.out",
     [] { return new TFormByth(TFormByth::Tsquare); }},
    {"TFormPlotles1", "Ordered Distance,  Version 7.4", "Ordered-Distance", "PlotOrd.out",
     [] { return new TFormPlotles(TFormPlotles::OrderedDistance); }},
    {"TFormPlotles2", "Variable Area Transect,  Version 7.4", "Variable_Area_Transect", "PlotVar.out",
     [] { return new TFormPlotles(TFormPlotles::VariableAreaTransect); }},
    {"TFormQuarter", "Point Quarter,  Version 7.4", "Point_Quarter", "Quarter.out", [] { return new TFormQuarter; }},
    {"TFormHayne", "Hayne Estimator,  Version 7.4", "Hayne", "Hayne.out", [] { return new TFormHayne; }},
};

VERDALIS_CHAPTER_WINDOW_TESTS(PopulationWindows, vs::registerPopulationWindows, kWindows);

}  // namespace
