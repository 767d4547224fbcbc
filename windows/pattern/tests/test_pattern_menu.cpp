// What every sample size window shares with the program around it (menu entries, help
// topic, report and input file names, layout at every size): chapter_window_checks.h.
// Expected values: none (the test computes no result to compare).
#include "chapter_window_checks.h"
#include "form_sample.h"
#include "form_sample6.h"

using namespace vw::testing;

namespace {

const vw::testing::ChapterWindow kWindows[] = {
    {"TFormSample1", "Continuous Variables Means,  Version 7.4", "Sample_Size_Means", "Sample1.out",
     [] { return new TFormSample(1); }, "Sample1.in"},
    {"TFormSample2", "Continuous Variables - Variances,  Version 7.4", "Sample_Size_Variances", "Sample2.out",
     [] { return new TFormSample(2); }, "Sample2.in"},
    {"TFormSample3", "Discrete Variables - Proportions,  Version 7.4", "Sample_Size_Proportions", "Sample3.out",
     [] { return new TFormSample(3); }, "Sample3.in"},
    {"TFormSample4", "Discrete Variables - Poisson Counts,  Version 7.4", "Sample_Size_Poisson", "Sample4.out",
     [] { return new TFormSample(4); }, "Sample4.in"},
    {"TFormSample5", "Discrete Variables - Negative Binomial Counts,  Version 7.4", "Sample_Size_Negative_Binomial",
     "Sample5.out", [] { return new TFormSample(5); }, "Sample5.in"},
    {"TFormSample6", "Specialized Ecological Variables,  Version 7.4", "Sample_Size_Specialized_Variables",
     "Sample6.out", [] { return new TFormSample6; }, "Sample6.in"},
};

VERDALIS_CHAPTER_WINDOW_TESTS(SampleSizeWindows, vs::registerPatternWindows, kWindows);

}  // namespace
