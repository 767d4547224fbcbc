// What the six sequential sampling windows share with the program around them (menu
// entries, help topic, report and input file names, layout at every size):
// chapter_window_checks.h.
// Expected values: none (the test computes no result to compare).
#include "chapter_window_checks.h"
#include "form_sequent.h"
#include "form_sequent5.h"
#include "form_sequent6.h"

using namespace vw::testing;

namespace {

const vw::testing::ChapterWindow kWindows[] = {
    {"TFormSequent1", "Sequential Sampling:  Means - Normal Distribution,  Version 7.4", "Sequential_Sampling_Means",
     "Sequent1.out", [] { return new TFormSequent(1); }, "Sequent1.in"},
    {"TFormSequent2", "Sequential Sampling:  Variances - Normal Distribution,  Version 7.4",
     "Sequential_Sampling_Variances", "Sequent2.out", [] { return new TFormSequent(2); }, "Sequent2.in"},
    {"TFormSequent3", "Sequential Sampling:  Proportions - Binomial Distribution,  Version 7.4",
     "Sequential_Sampling_Proportions", "Sequent3.out", [] { return new TFormSequent(3); }, "Sequent3.in"},
    {"TFormSequent4", "Sequential Sampling:  Counts - Negative Binomial Distribution,  Version 7.4",
     "Sequential_Sampling_Negative_Binomial", "Sequent4.out", [] { return new TFormSequent(4); }, "Sequent4.in"},
    {"TFormSequent5", "Sequential Sampling:  Schnabel Estimation,  Version 7.4", "Sequential_Schnabel",
     "Sequent5.out", [] { return new TFormSequent5; }, "Sequent5.in",
     // with its other message shown
     [](vw::ProcedureWindow* w) {
       auto* s = static_cast<TFormSequent5*>(w);
       s->JLabel->hide();
       s->JNum->hide();
       s->SRTLabel->show();
     },
     "not-reached"},
    {"TFormSequent6", "Sequential Sampling:  Iwao's Method for Quadrat Counts,  Version 7.4",
     "Sequential_Sampling_Iwao_Method", "Sequent6.out", [] { return new TFormSequent6; }, "Sequent6.in"},
};

VERDALIS_CHAPTER_WINDOW_TESTS(SequentialWindows, vs::registerPatternWindows, kWindows);

}  // namespace
