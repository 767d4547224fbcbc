// What the stratified sampling and construction of strata windows share with the program
// around them (menu entries, help topic, report name, layout at every size, in each state
// of their controls): chapter_window_checks.h.
// Expected values: none (the test computes no result to compare).
#include "chapter_window_checks.h"
#include "form_cumsqrt.h"
#include "form_strata.h"

using namespace vw::testing;

namespace {

const vw::testing::ChapterWindow kWindows[] = {
    {"TFormStrata", "Stratified Sampling,  Version 7.4", "Stratified_Sampling", "Strata.out",
     [] { return new TFormStrata; }, nullptr,
     [](vw::ProcedureWindow* w) {
       auto* s = static_cast<TFormStrata*>(w);
       clickOption(s->RadioGroupINDEX->button(1));
       clickOption(s->RadioGroupIOPTION->button(0));
     },
     "proportions-proportional"},
    {"TFormCumsqrt", "Construction of Strata,  Version 7.4", "Construction_Strata", "Cumsqrt.out",
     [] { return new TFormCumsqrt; }, nullptr,
     [](vw::ProcedureWindow* w) { clickOption(static_cast<TFormCumsqrt*>(w)->RadioGroupIDATA->button(1)); },
     "frequencies"},
};

VERDALIS_CHAPTER_WINDOW_TESTS(StrataWindows, vs::registerPatternWindows, kWindows);

}  // namespace
