// Expected values: none (messages, focus and values as typed or loaded; no result computed to compare).
// Impossible inputs of the survival and utility windows: each case loads the window's
// sample file, makes one change and presses "Run Program"; the run shows one box naming
// the field or the table row, moves the focus there, calls no engine and changes no
// result (refusal_cases.h). The windows' own tests hold the cases that need a window
// without a sample file (Poisson limits) and those of the life table window.
#include <gtest/gtest.h>

#include "form_boxcox.h"
#include "form_means.h"
#include "form_mayfiel.h"
#include "form_multicl.h"
#include "form_pollock.h"
#include "form_regress.h"
#include "form_repeat.h"
#include "refusal_cases.h"

using namespace vw::testing;

namespace {

template <class Form>
vw::ProcedureWindow* make() {
  return new Form;
}

const QString kNoInterval = QStringLiteral(
    "The new standard time interval must be greater than 0 to convert survival to it (or choose \"Do not convert to "
    "standard time interval\").");

const Refusal kRefusals[] = {
    // Kaplan-Meier: survival converted to an interval of 0 is 1 whatever the data.
    {"km_new_interval_0", make<TFormPollock>, "Kaplan.in", {{"XNEWNum", Edit::kField, 0, "0"}}, kNoInterval,
     "XNEWNum"},
    {"km_new_interval_empty", make<TFormPollock>, "Kaplan.in", {{"XNEWNum", Edit::kField, 0, ""}}, kNoInterval,
     "XNEWNum"},
    // Mayfield: an interval of 0 days leaves the likelihood undefined.
    {"mayfield_interval_0", make<TFormMayfiel>, "Mayfield.in", {{"AdvStringGrid1", 0, 2, "0"}},
     "The length of time between checks must be at least 1 (row 2).", "AdvStringGrid1", {0, 2}},
    // Regression: one pair, equal X or Y values, a value the transformation cannot take.
    {"regression_one_pair", make<TFormRegress>, "Regress.in", {{"NNum", Edit::kField, 0, "1"}},
     "A regression needs at least 2 pairs of values.", "NNum"},
    {"regression_equal_x", make<TFormRegress>, "Regress.in",
     {{"AdvStringGrid1", 1, 1, "40\r\n40\r\n40\r\n40\r\n40\r\n40\r\n40\r\n40\r\n40\r\n40\r\n40\r\n40"}},
     "All X values are equal, so no regression line can be fitted.", "AdvStringGrid1", {1, 1}},
    {"regression_equal_y", make<TFormRegress>, "Regress.in",
     {{"AdvStringGrid1", 2, 1, "20\r\n20\r\n20\r\n20\r\n20\r\n20\r\n20\r\n20\r\n20\r\n20\r\n20\r\n20"}},
     "All Y values are equal, so no regression line can be fitted.", "AdvStringGrid1", {2, 1}},
    {"regression_log_of_0", make<TFormRegress>, "Regress.in",
     {{"ComboBox1", Edit::kList, 5, {}}, {"AdvStringGrid1", 1, 3, "0"}},
     "The X value of row 3 is 0: the transformation \"Log-10 X\" takes values greater than 0.", "AdvStringGrid1",
     {1, 3}},
    {"regression_reciprocal_of_0", make<TFormRegress>, "Regress.in",
     {{"ComboBox2", Edit::kList, 9, {}}, {"AdvStringGrid1", 2, 4, "0"}},
     "The Y value of row 4 is 0: the transformation \"Reciprocal of X\" takes values other than 0.",
     "AdvStringGrid1", {2, 4}},
    // Multinomial limits: proportions of a total of 0.
    {"multinomial_all_0", make<TFormMulticl>, "MultiCL.in", {{"AdvStringGridIn", 1, 1, "0\r\n0\r\n0\r\n0\r\n0\r\n0"}},
     "Every count is 0: at least one habitat must have been used.", "AdvStringGridIn", {1, 1}},
    // Means: no observation (the transformations' cases are in the means window's test).
    {"means_no_frequency", make<TFormMeans>, "Means.in",
     {{"AdvStringGridFreq", 2, 1, "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0"}},
     "Every frequency is 0: there is no observation to analyse.", "AdvStringGridFreq", {2, 1}},
    // Box-Cox: the likelihood needs the variance of at least two different values.
    {"boxcox_no_frequency", make<TFormBoxCox>, "BoxCox.in",
     {{"AdvStringGridFreq", 1, 1, "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0"}},
     "Every frequency is 0: there is no observation to analyse.", "AdvStringGridFreq", {1, 1}},
    {"boxcox_one_value", make<TFormBoxCox>, "BoxCox.in",
     {{"AdvStringGridFreq", 1, 1, "0\r\n0\r\n0\r\n25\r\n0\r\n0\r\n0\r\n0\r\n0"}},
     "All observed values are equal, so no transformation can be estimated.", "AdvStringGridFreq", {0, 1}},
    // Repeatability: equal measurements leave both variance components 0.
    {"repeatability_equal_measurements", make<TFormRepeat>, "Repeat.in",
     {{"AdvStringGrid2", 1, 1, QString("68.2\r\n").repeated(21) + "68.2"}},
     "All measurements are equal, so the repeatability cannot be estimated.", "AdvStringGrid2", {1, 1}},
};

TEST_F(RefusalWindow, ImpossibleInputsOfTheSurvivalWindowsAreRefused) { expectRefusals(kRefusals); }

}  // namespace
