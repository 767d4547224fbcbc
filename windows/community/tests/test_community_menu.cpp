// What every community window shares with the program around it (menu entries, help
// topic, report and input file names, layout at every size, in each state of its
// controls named here): chapter_window_checks.h, over the window table's rows of this
// folder.
// Expected values: none (the test computes no result to compare).
#include "chapter_window_checks.h"
#include "form_nicheb.h"
#include "form_nicheo.h"
#include "form_prefer.h"

using namespace vw::testing;

namespace {

const std::vector<ChapterWindowStates> kStates = {
    {"TFormNicheB",
     {{"abundances given", [](vw::ProcedureWindow* w) { static_cast<TFormNicheB*>(w)->RadioGroup2->choose(1); }}}},
    {"TFormNicheO",
     {{"abundances given", [](vw::ProcedureWindow* w) { static_cast<TFormNicheO*>(w)->RadioGroup2->choose(1); }}}},
    {"TFormPrefer",
     {{"constant prey", [](vw::ProcedureWindow* w) { static_cast<TFormPrefer*>(w)->RadioGroup1->choose(0); }}}},
};

VERDALIS_CHAPTER_WINDOW_TESTS(CommunityWindows, "community", vs::registerCommunityWindows, kStates);

}  // namespace
