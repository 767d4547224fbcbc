// What every pattern window shares with the program around it (menu entries, help topic,
// report and input file names, layout at every size, in each state of its controls named
// here): chapter_window_checks.h, over the window table's rows of this folder.
// Expected values: none (the test computes no result to compare).
#include "chapter_window_checks.h"
#include "form_campbell.h"
#include "form_clark.h"
#include "form_cumsqrt.h"
#include "form_index.h"
#include "form_sequent5.h"
#include "form_strata.h"
#include "form_twostag1.h"
#include "form_twostag2.h"

using namespace vw::testing;

namespace {

const std::vector<ChapterWindowStates> kStates = {
    {"TFormClark",
     {optionState("sums", &TFormClark::RadioGroup1, 1), optionState("raw", &TFormClark::RadioGroup1, 0)}},
    {"TFormCampbell",
     {optionState("sums", &TFormCampbell::RadioGroup1, 1), optionState("raw", &TFormCampbell::RadioGroup1, 0)}},
    {"TFormIndex",
     {optionState("frequencies", &TFormIndex::RadioGroupIDATA, 1),
      optionState("raw", &TFormIndex::RadioGroupIDATA, 0)}},
    {"TFormStrata",
     {{"proportions-proportional",
       [](vw::ProcedureWindow* w) {
         auto* s = static_cast<TFormStrata*>(w);
         clickOption(s->RadioGroupINDEX->button(1));
         clickOption(s->RadioGroupIOPTION->button(0));
       }}}},
    {"TFormCumsqrt", {optionState("frequencies", &TFormCumsqrt::RadioGroupIDATA, 1)}},
    // with its other message shown
    {"TFormSequent5",
     {{"not-reached",
       [](vw::ProcedureWindow* w) {
         auto* s = static_cast<TFormSequent5*>(w);
         s->JLabel->hide();
         s->JNum->hide();
         s->SRTLabel->show();
       }}}},
    {"TFormTwostag1", {optionState("finite", &TFormTwostag1::RadioGroupINF, 1)}},
    {"TFormTwostag2",
     {{"finite-method-4",
       [](vw::ProcedureWindow* w) {
         auto* s = static_cast<TFormTwostag2*>(w);
         clickOption(s->RadioGroupINF->button(1));
         clickOption(s->RadioGroupIMETH->button(3));
       }},
      optionState("elements-known", &TFormTwostag2::RadioGroupISS, 0),
      optionState("elements-unknown", &TFormTwostag2::RadioGroupISS, 1)}},
};

VERDALIS_CHAPTER_WINDOW_TESTS(PatternWindows, "pattern", vs::registerPatternWindows, kStates);

}  // namespace
