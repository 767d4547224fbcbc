// What every window of this chapter shares with the program around it (menu entries, help
// topic, report name, layout at every size): chapter_window_checks.h.
// Expected values: none (the test computes no result to compare).
#include "chapter_window_checks.h"
#include "form_divboot.h"
#include "form_divers.h"
#include "form_lognorm.h"
#include "form_logser.h"
#include "form_nicheb.h"
#include "form_nicheo.h"
#include "form_prefer.h"
#include "form_rarefac.h"
#include "form_richnes.h"
#include "form_rodgers.h"
#include "form_select.h"
#include "form_similar.h"
#include "form_similar1.h"

using namespace vw::testing;

namespace {

const vw::testing::ChapterWindow kWindows[] = {
    {"TFormSimilar1", "Similarity Coefficients - Binary Coefficients,  Version 7.4", "Similarity_Binary",
     "Similar1.out", [] { return new TFormSimilar1; }},
    {"TFormSimilar2", "Similarity Coefficients - Euclidean Distance,  Version 7.4", "Similarity_Euclidean_Distance",
     "Similar2.out", [] { return new TFormSimilar(2); }},
    {"TFormSimilar3", "Similarity Coefficients - Bray-Curtis Metric,  Version 7.4", "Similarity_Bray_Curtis",
     "Similar3.out", [] { return new TFormSimilar(3); }},
    {"TFormSimilar4", "Similarity Coefficients - Canberra Metric,  Version 7.4", "Similarity_Canberra", "Similar4.out",
     [] { return new TFormSimilar(4); }},
    {"TFormSimilar5", "Similarity Coefficients - Percent Similarity,  Version 7.4",
     "Similarity_Percentage_Similarity", "Similar5.out", [] { return new TFormSimilar(5); }},
    {"TFormSimilar6", "Similarity Coefficients - Morisita's Index,  Version 7.4", "Similarity_Morisita",
     "Similar6.out", [] { return new TFormSimilar(6); }},
    {"TFormSimilar7", "Similarity Coefficients - Horn's Index,  Version 7.4", "Similarity_Horn", "Similar7.out",
     [] { return new TFormSimilar(7); }},
    {"TFormRarefac", "Species Richness - Rarefaction Method,  Version 7.4", "Species_Richness_Rarefaction",
     "Rarefac.out", [] { return new TFormRarefac; }},
    {"TFormRichnes", "Species Richness - Jackknife Estimate for Quadrat Counts,  Version 7.4",
     "Species_Richness_Jackknife", "Richness.out", [] { return new TFormRichnes; }},
    {"TFormLogSer", "Logarithmic Series,  Version 7.4", "Logarithmic_Series", "LogSer.out",
     [] { return new TFormLogSer; }},
    {"TFormLogNorm", "Lognormal Distribution,  Version 7.4", "Lognormal", "LogNorm.out",
     [] { return new TFormLogNorm; }},
    {"TFormDivers", "Heterogeneity and Evenness Measurements,  Version 7.4", "Heterogeneity_Measures", "Divers.out",
     [] { return new TFormDivers; }, nullptr, {}, nullptr, "Label for Data"},
    {"TFormNicheB", "Niche Breadth,  Version 7.4", "Niche_Breadth", "NicheB.out", [] { return new TFormNicheB; },
     "NicheB.in", [](vw::ProcedureWindow* w) { static_cast<TFormNicheB*>(w)->RadioGroup2->choose(1); },
     "abundances given"},
    {"TFormNicheO", "Niche Overlap,  Version 7.4", "Niche_Overlap", "NicheO.out", [] { return new TFormNicheO; },
     "NicheO.in", [](vw::ProcedureWindow* w) { static_cast<TFormNicheO*>(w)->RadioGroup2->choose(1); },
     "abundances given"},
    {"TFormPrefer", "Habitat and Dietary Preference,  Version 7.4", "Habitat_Preference_Manly", "Prefer.out",
     [] { return new TFormPrefer; }, "Prefer.in",
     [](vw::ProcedureWindow* w) { static_cast<TFormPrefer*>(w)->RadioGroup1->choose(0); }, "constant prey"},
    {"TFormSelect", "Resource Selection (Selection Indices),  Version 7.4", "Resource_Selection", "Select.out",
     [] { return new TFormSelect; }},
    {"TFormRodgers", "Rodgers' Index for Cafeteria Food Preferences,  Version 7.4", "Rodgers_Index", "Rodgers.out",
     [] { return new TFormRodgers; }},
    {"TFormDivBoot", "Diversity Measurements and Confidence Limits by Bootstrapping,  Version 7.4",
     "Bootstrap_Heterogeneity_Measures", "DivBoot.out", [] { return new TFormDivBoot; }, "DiveBoot.in", {}, nullptr,
     "Label for Data"},
};

VERDALIS_CHAPTER_WINDOW_TESTS(CommunityWindows, vs::registerCommunityWindows, kWindows);

}  // namespace
