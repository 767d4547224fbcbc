// What every population window shares with the program around it (menu entries, help
// topic, report and input file names, layout at every size, in each state of its controls
// named here): chapter_window_checks.h, over the window table's rows of this folder.
// Expected values: none (the test computes no result to compare).
#include "chapter_window_checks.h"
#include "form_anscomb.h"
#include "form_line.h"
#include "form_negbin.h"
#include "form_quadrat.h"
#include "form_transan.h"

using namespace vw::testing;

namespace {

// The negative binomial window on data input `item` with result page `page` shown.
ChapterWindowState negBinPage(int item, int page) {
  return {"input-" + std::to_string(item) + "-page-" + std::to_string(page + 1), [item, page](vw::ProcedureWindow* w) {
            clickOption(static_cast<TFormNegBin*>(w)->RadioGroupIDATA->button(item));
            w->resultPages()->setCurrentIndex(page);
          }};
}

const std::vector<ChapterWindowStates> kStates = {
    // without its table (the U-test)
    {"TFormAnscomb", {optionState("u-test", &TFormAnscomb::RadioGroup1, 0)}},
    {"TFormCaughley", resultPageStates(3)},
    {"TFormPoisson", resultPageStates(3)},
    {"TFormNegBin",
     {negBinPage(1, 0), negBinPage(1, 1), negBinPage(1, 2), negBinPage(0, 0), negBinPage(0, 1), negBinPage(0, 2)}},
    {"TFormQuadrat",
     {optionState("wiegert", &TFormQuadrat::RadioGroup1, 0), optionState("hendricks", &TFormQuadrat::RadioGroup1, 1)}},
    {"TFormLine",
     {optionState("area-known", &TFormLine::RadioGroupNAREA, 0),
      optionState("area-not-known", &TFormLine::RadioGroupNAREA, 1)}},
    {"TFormTransan", {optionState("frequency", &TFormTransan::RadioGroupNGROUP, 1)}},
};

VERDALIS_CHAPTER_WINDOW_TESTS(PopulationWindows, "population", vs::registerPopulationWindows, kStates);

}  // namespace
