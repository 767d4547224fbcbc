/*
 * Holds the table of the program's procedure windows and opens them by class name. Lookups,
 * chapter menus and the All Programs list are all derived from kWindowClasses and hand out
 * pointers into it, so the table must stay unchanged after it is built. Factories are registered
 * separately under the same names, and add refuses a name the table lacks. openWindow joins the
 * two: it finds the factory, makes the dialog, records it for currentWindow, runs it through
 * execModal and releases it afterwards. A replaceable runner lets the modal step be driven without
 * the dialog's own exec().
 */
#include "window_registry.h"

#include <QDialog>
#include <stdexcept>

namespace vs {

namespace {

// Study texts that several windows share.
constexpr const char* kDataSetHint = "Enter a descriptive lable for this data set ";
// Used as the studyText of TFormDivers, TFormDivBoot and TFormDigits, whereas the text above goes
// into studyHint. The rows store the pointer, which is fine for a literal because it lives as long
// as the program.
constexpr const char* kLabelForData = "Label for Data";

// A row's "All Programs" entry is its menu caption unless the row names another.
std::vector<WindowClass> withAllProgramsCaptions(std::vector<WindowClass> rows) {
  // A null allProgramsCaption marks a row that names none. TFormAnscomb sets its own shorter text
  // and keeps it; TFormPetersen has none and gets "Petersen Method". Readers of the finished table
  // can therefore rely on the field whenever menuCaption is set. The two windows without a menu
  // entry get their empty menu caption here too.
  for (WindowClass& c : rows)
    if (!c.allProgramsCaption) c.allProgramsCaption = c.menuCaption;
  // Returned by value into the const table, so this is the last point at which a row can be
  // changed. Pointers to rows are taken only after this, from the finished vector.
  return rows;
}

// The chapter menus' entries in menu order, then the windows another window opens.
const std::vector<WindowClass> kWindowClasses = withAllProgramsCaptions({
    {.className = "TFormPetersen", .folder = "population", .chapter = "Mark-Recapture",
     .menuCaption = "Petersen Method", .helpTopic = "Petersen", .reportName = "Petersen.out",
     .title = "Petersen Method", .studyHint = kDataSetHint},
    {.className = "TFormSchnabel", .folder = "population", .chapter = "Mark-Recapture",
     .menuCaption = "Schnabel-Schumacher Method", .helpTopic = "Schnabel", .reportName = "Schnabel.out",
     .title = "Schnabel-Schumacher Method", .inputFile = "Schnabel.in", .studyHint = kDataSetHint},
    {.className = "TFormResight", .folder = "population", .chapter = "Mark-Recapture",
     .menuCaption = "Resight Estimation (Radio-telemetry)", .helpTopic = "Resight", .reportName = "Resight.out",
     .title = "Resight Estimation (Radio-telemetry)", .inputFile = "Resight.in", .studyHint = kDataSetHint},
    {.className = "TFormJolly", .folder = "population", .chapter = "Mark-Recapture",
     .menuCaption = "Jolly-Seber Full Model", .helpTopic = "Jolly", .reportName = "Jolly.out",
     .title = "Jolly-Seber Full Model", .inputFile = "Jolly.in"},
    {.className = "TFormZero", .folder = "population", .chapter = "Mark-Recapture",
     .menuCaption = "Zero-truncated Poisson Test of Equal Catchability", .helpTopic = "Zero", .reportName = "Zero.out",
     .title = "Zero-Truncated Poisson Test of Equal Catchability", .inputFile = "Zero.in"},
    {.className = "TFormLeslie", .folder = "population", .chapter = "Mark-Recapture",
     .menuCaption = "Leslie, Chitty and Chitty Test for Marked Animals Equal Catchability",
     .helpTopic = "Leslie_Chitty", .reportName = "Leslie.out",
     .title = "Leslie, Chitty and Chitty Test for Marked Animals Equal Catchability", .inputFile = "Leslie.in"},
    {.className = "TFormCaughley", .folder = "population", .chapter = "Mark-Recapture",
     .menuCaption = "Caughley Closed Population Estimators", .helpTopic = "Caughley", .reportName = "Caughley.out",
     .title = "Caughley Closed Population Estimators", .inputFile = "Caughley.in"},
    {.className = "TFormCatch", .folder = "population", .chapter = "Mark-Recapture",
     .menuCaption = "Catch-Effort Models for Exploited Populations", .helpTopic = "Catch_Effort",
     .reportName = "Catch.out", .title = "Catch-Effort Models for Exploited Populations", .inputFile = "Catch.in"},
    {.className = "TFormRatio", .folder = "population", .chapter = "Mark-Recapture",
     .menuCaption = "Change-in-Ratio Estimators for Exploited Populations", .helpTopic = "Change_In_Ratio",
     .reportName = "Ratio.out", .title = "Change-in-Ratio Estimators for Exploited Populations",
     .inputFile = "Ratio.in"},
    {.className = "TFormQuadrat", .folder = "population", .chapter = "Quadrat Sampling",
     .menuCaption = "Optimal Quadrat Size and Shape", .helpTopic = "Quadrat_Size", .reportName = "Quadrat.out",
     .title = "Optimal Quadrat Size and Shape", .inputFile = "Quadrat.in", .moreSamples = {"QuadratHendricks.in"}},
    {.className = "TFormPoisson", .folder = "population", .chapter = "Quadrat Sampling",
     .menuCaption = "Sampling from a Poisson Distribution", .helpTopic = "Poisson", .reportName = "Poisson.out",
     .title = "Sampling from a Poisson Distribution", .inputFile = "Poisson.in"},
    {.className = "TFormNegBin", .folder = "population", .chapter = "Quadrat Sampling",
     .menuCaption = "Sampling from a Negative Binomial Distribution", .helpTopic = "Neg_Binom",
     .reportName = "NegBin.out", .title = "Sampling from a Negative Binomial Distribution", .inputFile = "NegBin.in",
     .moreSamples = {"NegBinRaw.in"}},
    {.className = "TFormAnscomb", .folder = "population", .chapter = "Quadrat Sampling",
     .menuCaption = "Goodness-of-Fit to a Negative Binomial Distribution",
     .allProgramsCaption = "Goodness-of-Fit to a Negative Binomial", .helpTopic = "Neg_Binom_Goodness_of_Fit",
     .reportName = "Anscombe.out", .title = "Goodness-of-fit to a Negative Binomial Distribution",
     .inputFile = "Anscombe.in"},
    {.className = "TFormNegFit", .folder = "population", .chapter = "Quadrat Sampling",
     .menuCaption = "Calculating a Theoretical Negative Binomial Distribution",
     .helpTopic = "Theoretical_Negative_Binomial", .reportName = "NegFit.out",
     .title = "Calculating a Theoretical Negative Binomial Distribution", .inputFile = "NegFit.in"},
    {.className = "TFormAerial", .folder = "population", .chapter = "Quadrat Sampling",
     .menuCaption = "Aerial Survey Methods", .helpTopic = "Aerial_Survey", .reportName = "Aerial.out",
     .title = "Aerial Survey Methods", .inputFile = "Aerial.in",
     .moreSamples = {"AerialMethod2.in", "AerialMethod3.in"}},
    {.className = "TFormLine", .folder = "population", .chapter = "Quadrat Sampling",
     .menuCaption = "Line Intercept Sampling", .helpTopic = "Line_Intercept", .reportName = "Line.out",
     .title = "Line Intercept Sampling", .inputFile = "Line.in"},
    {.className = "TFormHayne", .folder = "population", .chapter = "Line Transects", .menuCaption = "Hayne Estimator",
     .helpTopic = "Hayne", .reportName = "Hayne.out", .title = "Hayne Estimator", .inputFile = "Hayne.in"},
    {.className = "TFormTransan", .folder = "population", .chapter = "Line Transects",
     .menuCaption = "Shape-Restricted Line Transect Estimate", .helpTopic = "Shape_Restricted",
     .reportName = "Transan.out", .title = "Shape-Restricted Line Transect Estimate", .inputFile = "Transan.in",
     .moreSamples = {"TransanFreq.in"}, .waitText = "Calculating... This program runs slowly, please wait."},
    {.className = "TFormByth", .folder = "population", .chapter = "Distance Methods", .menuCaption = "Byth and Ripley",
     .helpTopic = "Byth_Ripley", .reportName = "BythRip.out", .title = "Byth and Ripley", .inputFile = "BythRip.in"},
    {.className = "TFormTsquare", .folder = "population", .chapter = "Distance Methods", .menuCaption = "T-square",
     .helpTopic = "T_Square", .reportName = "Tsquare.out", .title = "T-square", .inputFile = "Tsquare.in"},
    {.className = "TFormPlotles1", .folder = "population", .chapter = "Distance Methods",
     .menuCaption = "Ordered Distance", .helpTopic = "Ordered-Distance", .reportName = "PlotOrd.out",
     .title = "Ordered Distance", .inputFile = "PlotOrd.in"},
    {.className = "TFormPlotles2", .folder = "population", .chapter = "Distance Methods",
     .menuCaption = "Variable Area Transect", .helpTopic = "Variable_Area_Transect", .reportName = "PlotVar.out",
     .title = "Variable Area Transect", .inputFile = "PlotVar.in"},
    {.className = "TFormQuarter", .folder = "population", .chapter = "Distance Methods", .menuCaption = "Point Quarter",
     .helpTopic = "Point_Quarter", .reportName = "Quarter.out", .title = "Point Quarter", .inputFile = "Quarter.in"},
    {.className = "TFormClark", .folder = "pattern", .chapter = "Spatial Pattern",
     .menuCaption = "Clark and Evans Test", .helpTopic = "Clarke_Evans", .reportName = "Clark.out",
     .title = "Clark and Evans Test", .inputFile = "Clark.in"},
    {.className = "TFormCampbell", .folder = "pattern", .chapter = "Spatial Pattern",
     .menuCaption = "Campbell and Clarke Test", .helpTopic = "Campbell_Clarke", .reportName = "Campbell.out",
     .title = "Campbell and Clarke Test", .inputFile = "Campbell.in"},
    {.className = "TFormHill", .folder = "pattern", .chapter = "Spatial Pattern",
     .menuCaption = "Contiguous Quadrats (TTLQV)", .helpTopic = "Contiguous_Quadrats", .reportName = "Hill.out",
     .title = "Contiguous quadrats (TTLQV)", .inputFile = "Hill.in"},
    {.className = "TFormIndex", .folder = "pattern", .chapter = "Spatial Pattern",
     .menuCaption = "Indices of Dispersion (Quadrat Counts)", .helpTopic = "Indices_Dispersion",
     .reportName = "Index.out", .title = "Indices of Dispersion (Quadrat Counts)", .inputFile = "Index.in"},
    {.className = "TFormSample1", .folder = "pattern", .chapter = "Sample Size",
     .menuCaption = "Continuous Variables - Means", .helpTopic = "Sample_Size_Means", .reportName = "Sample1.out",
     .title = "Continuous Variables Means", .inputFile = "Sample1.in"},
    {.className = "TFormSample2", .folder = "pattern", .chapter = "Sample Size",
     .menuCaption = "Continuous Variables - Variances", .helpTopic = "Sample_Size_Variances",
     .reportName = "Sample2.out", .title = "Continuous Variables - Variances", .inputFile = "Sample2.in"},
    {.className = "TFormSample3", .folder = "pattern", .chapter = "Sample Size",
     .menuCaption = "Discrete Variables - Proportions", .helpTopic = "Sample_Size_Proportions",
     .reportName = "Sample3.out", .title = "Discrete Variables - Proportions", .inputFile = "Sample3.in"},
    {.className = "TFormSample4", .folder = "pattern", .chapter = "Sample Size",
     .menuCaption = "Discrete Variables - Poisson Counts", .helpTopic = "Sample_Size_Poisson",
     .reportName = "Sample4.out", .title = "Discrete Variables - Poisson Counts", .inputFile = "Sample4.in"},
    {.className = "TFormSample5", .folder = "pattern", .chapter = "Sample Size",
     .menuCaption = "Discrete Variables - Negative Binomial Counts", .helpTopic = "Sample_Size_Negative_Binomial",
     .reportName = "Sample5.out", .title = "Discrete Variables - Negative Binomial Counts", .inputFile = "Sample5.in"},
    {.className = "TFormSample6", .folder = "pattern", .chapter = "Sample Size",
     .menuCaption = "Specialized Ecological Variables", .helpTopic = "Sample_Size_Specialized_Variables",
     .reportName = "Sample6.out", .title = "Specialized Ecological Variables", .inputFile = "Sample6.in"},
    {.className = "TFormRatioxy", .folder = "pattern", .chapter = "Sampling", .menuCaption = "Means of Ratios",
     .helpTopic = "Mean_Ratio", .reportName = "Ratioxy.out", .title = "Means of Ratios", .inputFile = "Ratioxy.in"},
    {.className = "TFormStrata", .folder = "pattern", .chapter = "Sampling", .menuCaption = "Stratified Sampling",
     .helpTopic = "Stratified_Sampling", .reportName = "Strata.out", .title = "Stratified Sampling",
     .inputFile = "Strata.in"},
    {.className = "TFormCumsqrt", .folder = "pattern", .chapter = "Sampling", .menuCaption = "Construction of Strata",
     .helpTopic = "Construction_Strata", .reportName = "Cumsqrt.out", .title = "Construction of Strata",
     .inputFile = "Cumsqrt.in"},
    {.className = "TFormAdapt", .folder = "pattern", .chapter = "Sampling", .menuCaption = "Adaptive Sampling",
     .helpTopic = "Adaptive_Sampling", .reportName = "Adapt.out", .title = "Adaptive Sampling",
     .inputFile = "Adapt.in"},
    {.className = "TFormMultistage", .folder = "pattern", .chapter = "Sampling", .menuCaption = "Multistage Sampling",
     .helpTopic = "", .reportName = "", .title = "Multistage Sampling"},
    {.className = "TFormRankSet", .folder = "pattern", .chapter = "Sampling", .menuCaption = "Rank Set Sampling",
     .helpTopic = "Ranked_Set_Sampling", .reportName = "RankSet.out", .title = "Rank Set Sampling",
     .inputFile = "RankSet.in"},
    {.className = "TFormSequent1", .folder = "pattern", .chapter = "Sequential Sampling",
     .menuCaption = "Means - Normal Distribution", .helpTopic = "Sequential_Sampling_Means",
     .reportName = "Sequent1.out", .title = "Sequential Sampling:  Means - Normal Distribution",
     .inputFile = "Sequent1.in"},
    {.className = "TFormSequent2", .folder = "pattern", .chapter = "Sequential Sampling",
     .menuCaption = "Variances - Normal Distribution", .helpTopic = "Sequential_Sampling_Variances",
     .reportName = "Sequent2.out", .title = "Sequential Sampling:  Variances - Normal Distribution",
     .inputFile = "Sequent2.in"},
    {.className = "TFormSequent3", .folder = "pattern", .chapter = "Sequential Sampling",
     .menuCaption = "Proportions - Binomial Distribution", .helpTopic = "Sequential_Sampling_Proportions",
     .reportName = "Sequent3.out", .title = "Sequential Sampling:  Proportions - Binomial Distribution",
     .inputFile = "Sequent3.in"},
    {.className = "TFormSequent4", .folder = "pattern", .chapter = "Sequential Sampling",
     .menuCaption = "Counts - Negative Binomial Distribution", .helpTopic = "Sequential_Sampling_Negative_Binomial",
     .reportName = "Sequent4.out", .title = "Sequential Sampling:  Counts - Negative Binomial Distribution",
     .inputFile = "Sequent4.in"},
    {.className = "TFormGreen", .folder = "pattern", .chapter = "Sequential Sampling",
     .menuCaption = "Stopping Rules - Green", .helpTopic = "Sequential_Stopping_Rule_Green", .reportName = "Green.out",
     .title = "Stopping Rules - Green", .inputFile = "Green.in"},
    {.className = "TFormKuno", .folder = "pattern", .chapter = "Sequential Sampling",
     .menuCaption = "Stopping Rules - Kuno", .helpTopic = "Sequential_Stopping_Rule_Kuno", .reportName = "Kuno.out",
     .title = "Stopping Rules - Kuno", .inputFile = "Kuno.in"},
    {.className = "TFormSequent5", .folder = "pattern", .chapter = "Sequential Sampling",
     .menuCaption = "Sequential Schnabel Population Estimation", .helpTopic = "Sequential_Schnabel",
     .reportName = "Sequent5.out", .title = "Sequential Sampling:  Schnabel Estimation", .inputFile = "Sequent5.in"},
    {.className = "TFormSequent6", .folder = "pattern", .chapter = "Sequential Sampling",
     .menuCaption = "Iwao's Method for Quadrat Counts", .helpTopic = "Sequential_Sampling_Iwao_Method",
     .reportName = "Sequent6.out", .title = "Sequential Sampling:  Iwao's Method for Quadrat Counts",
     .inputFile = "Sequent6.in"},
    {.className = "TFormSimilar1", .folder = "community", .chapter = "Similarity Coefficients",
     .menuCaption = "Binary Coefficients", .helpTopic = "Similarity_Binary", .reportName = "Similar1.out",
     .title = "Similarity Coefficients - Binary Coefficients", .inputFile = "Similar1.in"},
    {.className = "TFormSimilar2", .folder = "community", .chapter = "Similarity Coefficients",
     .menuCaption = "Euclidean Distance ", .helpTopic = "Similarity_Euclidean_Distance", .reportName = "Similar2.out",
     .title = "Similarity Coefficients - Euclidean Distance", .inputFile = "Similar2.in"},
    {.className = "TFormSimilar3", .folder = "community", .chapter = "Similarity Coefficients",
     .menuCaption = "Bray-Curtis Metric", .helpTopic = "Similarity_Bray_Curtis", .reportName = "Similar3.out",
     .title = "Similarity Coefficients - Bray-Curtis Metric", .inputFile = "Similar3.in"},
    {.className = "TFormSimilar4", .folder = "community", .chapter = "Similarity Coefficients",
     .menuCaption = "Canberra Metric", .helpTopic = "Similarity_Canberra", .reportName = "Similar4.out",
     .title = "Similarity Coefficients - Canberra Metric", .inputFile = "Similar4.in"},
    {.className = "TFormSimilar5", .folder = "community", .chapter = "Similarity Coefficients",
     .menuCaption = "Percentage Similarity", .helpTopic = "Similarity_Percentage_Similarity",
     .reportName = "Similar5.out", .title = "Similarity Coefficients - Percent Similarity", .inputFile = "Similar5.in"},
    {.className = "TFormSimilar6", .folder = "community", .chapter = "Similarity Coefficients",
     .menuCaption = "Morrisita's Index", .helpTopic = "Similarity_Morisita", .reportName = "Similar6.out",
     .title = "Similarity Coefficients - Morisita's Index", .inputFile = "Similar6.in"},
    {.className = "TFormSimilar7", .folder = "community", .chapter = "Similarity Coefficients",
     .menuCaption = "Horn's Index", .helpTopic = "Similarity_Horn", .reportName = "Similar7.out",
     .title = "Similarity Coefficients - Horn's Index", .inputFile = "Similar7.in"},
    {.className = "TFormRarefac", .folder = "community", .chapter = "Species Diversity",
     .menuCaption = "Species Richness - Rarefaction Method", .helpTopic = "Species_Richness_Rarefaction",
     .reportName = "Rarefac.out", .title = "Species Richness - Rarefaction Method", .inputFile = "Rarefact.in"},
    {.className = "TFormRichnes", .folder = "community", .chapter = "Species Diversity",
     .menuCaption = "Species Richness - Jackknife Estimate for Quadrat Counts",
     .helpTopic = "Species_Richness_Jackknife", .reportName = "Richness.out",
     .title = "Species Richness - Jackknife Estimate for Quadrat Counts", .inputFile = "Richness.in"},
    {.className = "TFormLogSer", .folder = "community", .chapter = "Species Diversity",
     .menuCaption = "Logarithmic Series", .helpTopic = "Logarithmic_Series", .reportName = "LogSer.out",
     .title = "Logarithmic Series", .inputFile = "LogSer.in"},
    {.className = "TFormLogNorm", .folder = "community", .chapter = "Species Diversity",
     .menuCaption = "Lognormal Distribution", .helpTopic = "Lognormal", .reportName = "LogNorm.out",
     .title = "Lognormal Distribution", .inputFile = "Lognorm.in"},
    {.className = "TFormDivers", .folder = "community", .chapter = "Species Diversity",
     .menuCaption = "Heterogeneity and Evenness Measures", .helpTopic = "Heterogeneity_Measures",
     .reportName = "Divers.out", .title = "Heterogeneity and Evenness Measurements", .inputFile = "Divers.in",
     .studyText = kLabelForData},
    {.className = "TFormDivBoot", .folder = "community", .chapter = "Species Diversity",
     .menuCaption = "Diversity Measures with Confidence Limits by Bootstrapping",
     .helpTopic = "Bootstrap_Heterogeneity_Measures", .reportName = "DivBoot.out",
     .title = "Diversity Measurements and Confidence Limits by Bootstrapping", .inputFile = "DiveBoot.in",
     .studyText = kLabelForData,
     .waitText = "Calculation of Bootstrapped Confidence Limits in Progress, please wait...."},
    {.className = "TFormNicheB", .folder = "community", .chapter = "Niche Measures", .menuCaption = "Niche Breadth",
     .helpTopic = "Niche_Breadth", .reportName = "NicheB.out", .title = "Niche Breadth", .inputFile = "NicheB.in"},
    {.className = "TFormNicheO", .folder = "community", .chapter = "Niche Measures", .menuCaption = "Niche Overlap",
     .helpTopic = "Niche_Overlap", .reportName = "NicheO.out", .title = "Niche Overlap", .inputFile = "NicheO.in"},
    {.className = "TFormPrefer", .folder = "community", .chapter = "Niche Measures",
     .menuCaption = "Habitat and Dietary Preference - Manly's Alpha", .helpTopic = "Habitat_Preference_Manly",
     .reportName = "Prefer.out", .title = "Habitat and Dietary Preference", .inputFile = "Prefer.in"},
    {.className = "TFormSelect", .folder = "community", .chapter = "Niche Measures",
     .menuCaption = "Resource Selection (Selection Indices)", .helpTopic = "Resource_Selection",
     .reportName = "Select.out", .title = "Resource Selection (Selection Indices)", .inputFile = "Select.in"},
    {.className = "TFormRodgers", .folder = "community", .chapter = "Niche Measures",
     .menuCaption = "Rodgers' Index for Cafeteria Food Preferences", .helpTopic = "Rodgers_Index",
     .reportName = "Rodgers.out", .title = "Rodgers' Index for Cafeteria Food Preferences", .inputFile = "Rodgers.in"},
    {.className = "TFormConvert", .folder = "survival", .chapter = "Survival",
     .menuCaption = "Conversion of Survival Rates", .helpTopic = "Conversion_Survival_Rates",
     .reportName = "Convert.out", .title = "Conversion of Survival Rates", .studyHint = kDataSetHint},
    {.className = "TFormLife", .folder = "survival", .chapter = "Survival", .menuCaption = "Life Tables",
     .helpTopic = "Life_Table", .reportName = "Life.out", .title = "Life Tables", .inputFile = "Life.in"},
    {.className = "TFormEx", .folder = "survival", .chapter = "Survival", .menuCaption = "Expectation of Life",
     .helpTopic = "Expectation_Life", .reportName = "Ex.out", .title = "Expectation of Life", .inputFile = "Ex.in"},
    {.className = "TFormMayfiel", .folder = "survival", .chapter = "Survival",
     .menuCaption = "Radio Telemetry Survival Rates (Mayfield)", .helpTopic = "Radio_Telemetry_Survival",
     .reportName = "Mayfield.out", .title = "Radio Telemetry Survival Rates (Mayfield)", .inputFile = "Mayfield.in"},
    {.className = "TFormPollock", .folder = "survival", .chapter = "Survival", .menuCaption = "Kaplan-Meier Method",
     .helpTopic = "Kaplan_Meier", .reportName = "Kaplan.out", .title = "Kaplan-Meier Method", .inputFile = "Kaplan.in"},
    {.className = "TFormLogRank", .folder = "survival", .chapter = "Survival", .menuCaption = "Log Rank Test",
     .helpTopic = "Log_Rank_Survival_Test", .reportName = "LogRank.out", .title = "Log Rank Test",
     .inputFile = "LogRank.in"},
    {.className = "TFormLikeRat", .folder = "survival", .chapter = "Survival", .menuCaption = "Likelihood Ratio Test",
     .helpTopic = "Likelihood_Ratio_Test_Survival", .reportName = "LikeRat.out", .title = "Likelihood Ratio Test",
     .inputFile = "LikeRat.in"},
    {.className = "TFormBinomial", .folder = "survival", .chapter = "Extras",
     .menuCaption = "Binomial Confidence Limits (Chapter 2)", .helpTopic = "Binomial_Confidence_Intervals",
     .reportName = "Binom.out", .title = "Binomial Confidence Limits", .studyTitle = false},
    {.className = "TFormBoxCox", .folder = "survival", .chapter = "Extras", .menuCaption = "Box-Cox Transformation",
     .helpTopic = "Box_Cox_Transformation", .reportName = "BoxCox.out", .title = "Box-Cox Transformation",
     .inputFile = "BoxCox.in"},
    {.className = "TFormFinney", .folder = "survival", .chapter = "Extras",
     .menuCaption = "Correction for Means from Logarithmic Transformations",
     .helpTopic = "Correction_for_Means_with_Logarithmic_Transform", .reportName = "Finney.out",
     .title = "Correction for means of logarithmic transformations", .inputFile = "Finney.in"},
    {.className = "TFormRegress", .folder = "survival", .chapter = "Extras", .menuCaption = "Geometric Mean Regression",
     .helpTopic = "Central_Trend_Lines_Regression", .reportName = "Regress.out", .title = "Geometric Mean Regression",
     .inputFile = "Regress.in", .studyText = "Study Name .... You should also enter Labels for X and Y variables here"},
    {.className = "TFormGrowth", .folder = "survival", .chapter = "Extras", .menuCaption = "Growth Rates",
     .helpTopic = "Growth_Measurements", .reportName = "Growth.out", .title = "Growth Rates", .inputFile = "Growth.in"},
    {.className = "TFormConstant", .folder = "survival", .chapter = "Extras",
     .menuCaption = "Logarithmic Transformation Constant in log (X + c) Transformations",
     .helpTopic = "Constant_Logarithmic_Transformations", .reportName = "Constant.out",
     .title = "Log-Transformation Constant in log (X+c)", .inputFile = "Constant.in"},
    {.className = "TFormBootstr", .folder = "survival", .chapter = "Extras", .menuCaption = "Means - Bootstrapped",
     .helpTopic = "Bootstrap_Confidence_Intervals_Mean", .reportName = "BootStr.out", .title = "Bootstrapped Means",
     .inputFile = "Bootstr.in", .waitText = "Calculation of Means in Progress, please wait...."},
    {.className = "TFormMeans", .folder = "survival", .chapter = "Extras",
     .menuCaption = "Means for Raw Data or Frequency Distributions",
     .helpTopic = "Estimating_Means_and_Confidence_Limits", .reportName = "Means.out",
     .title = "Mean for Raw Data or Frequency Distributions", .inputFile = "Means.in"},
    {.className = "TFormMulticl", .folder = "survival", .chapter = "Extras",
     .menuCaption = "Multinomial Confidence Limits (Chapter 13)", .helpTopic = "Multinomial_Confidence_Limits",
     .reportName = "MultiCL.out", .title = "Multlinomial Confidence Limits", .inputFile = "MultiCL.in"},
    {.className = "TFormPoissonCL", .folder = "survival", .chapter = "Extras",
     .menuCaption = "Poisson Confidence Limits (Chapters 2 and 4)", .helpTopic = "Poisson_Confidence_Intervals",
     .reportName = "PoissCL.out", .title = "Poisson Confidence Limits", .studyTitle = false},
    {.className = "TFormRandNum", .folder = "survival", .chapter = "Extras", .menuCaption = "Random Number Generator",
     .helpTopic = "Random_Number_Generator", .reportName = "", .title = "Random Number Generator", .studyTitle = false},
    {.className = "TFormRepeat", .folder = "survival", .chapter = "Extras",
     .menuCaption = "Repeatability of Measurements", .helpTopic = "Repeatability", .reportName = "Repeat.out",
     .title = "Repeatability of Measurements", .inputFile = "Repeat.in"},
    {.className = "TFormDigits", .folder = "survival", .chapter = "Extras",
     .menuCaption = "Significant Digits for Recording Data (Chapter 1)", .helpTopic = "Significant_Digits_For_ Data",
     .reportName = "Digit.out", .title = "Significant Digits for Recording Data (Chapter 1)", .inputFile = "Digit.in",
     .studyText = kLabelForData},
    {.className = "TFormTwostag1", .folder = "pattern", .chapter = "", .menuCaption = "",
     .helpTopic = "Multistage_Sampling", .reportName = "Twostage.out",
     .title = "Multistage Sampling with Primary Sampling Units of Equal Size", .inputFile = "Twostage.in"},
    {.className = "TFormTwostag2", .folder = "pattern", .chapter = "", .menuCaption = "",
     .helpTopic = "Multistage_Sampling", .reportName = "Twostag2.out",
     .title = "Multistage Sampling with Primary Sampling Units of Unequal Size", .inputFile = "Twostag2.in"},
});

// The sequence of the All Programs list, kept by hand; nothing sorts it. It mostly follows the
// captions' alphabet, yet TFormRatio, "Change-in-Ratio Estimators", stands between Rank Set
// Sampling and Repeatability, so sorting by caption would move entries. Each name must match a
// className exactly, or allProgramsOrder throws. A row added to kWindowClasses does not appear
// here by itself: TFormTwostag1 and TFormTwostag2 have rows but no place in this list.
const char* const kAllProgramsOrder[] = {
    "TFormAdapt", "TFormAerial", "TFormSimilar1", "TFormBinomial", "TFormBoxCox",
    "TFormSimilar3", "TFormByth", "TFormNegFit", "TFormCampbell", "TFormSimilar4",
    "TFormCatch", "TFormCaughley", "TFormClark", "TFormCumsqrt", "TFormHill",
    "TFormSample1", "TFormSample2", "TFormConvert", "TFormFinney", "TFormSequent4",
    "TFormSample5", "TFormSample4", "TFormSample3", "TFormDivBoot", "TFormSimilar2",
    "TFormEx", "TFormRegress", "TFormAnscomb", "TFormGrowth", "TFormPrefer",
    "TFormHayne", "TFormDivers", "TFormSimilar7", "TFormIndex", "TFormSequent6",
    "TFormJolly", "TFormPollock", "TFormLeslie", "TFormLife", "TFormLikeRat",
    "TFormLine", "TFormLogRank", "TFormLogSer", "TFormConstant", "TFormLogNorm",
    "TFormBootstr", "TFormSequent1", "TFormMeans", "TFormRatioxy", "TFormSimilar6",
    "TFormMulticl", "TFormMultistage", "TFormNicheB", "TFormNicheO", "TFormQuadrat",
    "TFormPlotles1", "TFormSimilar5", "TFormPetersen", "TFormQuarter", "TFormPoissonCL",
    "TFormSequent3", "TFormMayfiel", "TFormRandNum", "TFormRankSet", "TFormRatio",
    "TFormRepeat", "TFormResight", "TFormSelect", "TFormRodgers", "TFormNegBin",
    "TFormPoisson", "TFormSchnabel", "TFormSequent5", "TFormTransan", "TFormDigits",
    "TFormSample6", "TFormRichnes", "TFormRarefac", "TFormGreen", "TFormKuno",
    "TFormStrata", "TFormTsquare", "TFormPlotles2", "TFormSequent2", "TFormZero",
};

// Maps a class name to the window opened last under it. The QPointer turns null by itself when its
// dialog is deleted, so openWindow never has to erase an entry, and a stale entry reads as no
// window. A further window of the same class takes over the entry. The map does not own the
// dialogs.
std::map<QString, QPointer<QDialog>>& currentWindows() {
  // A local static exists from the first call on, so openWindow and currentWindow share one map
  // without depending on the order in which globals are set up.
  static std::map<QString, QPointer<QDialog>> windows;
  return windows;
}

// Returns a reference to the one stored runner, which setModalRunner exchanges and execModal
// tests. It starts out empty, and an empty runner means the dialog's own exec().
ModalRunner& modalRunner() {
  static ModalRunner runner;
  return runner;
}

}  // namespace

// The rows in table order, not copied. The table is filled during dynamic initialisation, whose
// order between source files C++ leaves open, so neither this nor the lookups below should be
// called from the initialiser of a global in another file.
const std::vector<WindowClass>& windowClasses() { return kWindowClasses; }

// The lookup for names that may be missing. The result points into the constant table, so it stays
// valid while the program runs and must not be deleted.
const WindowClass* findWindowClass(const QString& className) {
  // Goes through the rows in order and compares with case; if a name stood twice, the first row
  // would win. The loop variable must remain a reference, because its address is returned: with a
  // copy the pointer would dangle.
  for (const auto& c : kWindowClasses)
    if (className == QLatin1String(c.className)) return &c;
  return nullptr;
}

// For callers to whom a missing name is a programming error: they get a reference and need no null
// test. Where the name may be unknown, findWindowClass is the one to use.
const WindowClass& windowClass(const QString& className) {
  if (const WindowClass* c = findWindowClass(className)) return *c;
  // The message carries the name that was asked for, so a misspelt class name can be told from the
  // exception text alone.
  throw std::invalid_argument("no window class " + className.toStdString() + " in the registry");
}

// Selects by the folder field and keeps the table's order; an unknown folder gives an empty
// vector. Menus should still look at the chapter: for "pattern" the result also holds
// TFormTwostag1 and TFormTwostag2, whose chapter and menu caption are empty because another window
// opens them.
std::vector<const WindowClass*> windowClassesIn(const QString& folder) {
  std::vector<const WindowClass*> out;
  // Takes the address of the row itself, so the returned pointers outlive the vector that carries
  // them and can be compared with those from findWindowClass.
  for (const auto& c : kWindowClasses)
    if (folder == QLatin1String(c.folder)) out.push_back(&c);
  return out;
}

// Lists the main input file first and then the extra ones in row order. TFormAerial gives
// "Aerial.in", "AerialMethod2.in" and "AerialMethod3.in". The names are bare, as the table has
// them, with no folder in front and no test that the files exist.
QStringList sampleFiles(const WindowClass& c) {
  QStringList out;
  // Tests the first character, so inputFile must point to a string: an empty one means there is no
  // main file, while a null pointer would be dereferenced. The extra samples are added
  // independently of this test.
  if (*c.inputFile) out << QString::fromUtf8(c.inputFile);
  for (const char* f : c.moreSamples) out << QString::fromUtf8(f);
  return out;
}

// The chapter titles, each once, in the order of their first row: "Mark-Recapture" comes first and
// "Extras" last. The order of the menus thus follows the order of the table, and moving a
// chapter's first row moves its menu.
const QStringList& chapterMenus() {
  // Worked out on the first call and kept. That is enough because the table is constant, and it
  // lets the function return a reference that stays valid.
  static const QStringList menus = [] {
    QStringList out;
    for (const auto& c : kWindowClasses) {
      const QString chapter = QString::fromUtf8(c.chapter);
      // Windows opened by another window have an empty chapter and must not create a nameless
      // menu. The second test drops repeats even when the rows of a chapter are not next to each
      // other; its linear search is cheap for so few titles.
      if (!chapter.isEmpty() && !out.contains(chapter)) out << chapter;
    }
    return out;
  }();
  return menus;
}

// Turns the names of kAllProgramsOrder into table rows, in that order. The entries point to the
// same rows as the other lookups, so caption, folder and help topic come from one place.
const std::vector<const WindowClass*>& allProgramsOrder() {
  // The result is kept after the first successful call. If the lambda throws, the static counts as
  // not initialised and the next call tries again, so a wrong name shows on each call instead of
  // leaving a half-filled list behind.
  static const std::vector<const WindowClass*> order = [] {
    std::vector<const WindowClass*> out;
    for (const char* name : kAllProgramsOrder) {
      const WindowClass* c = findWindowClass(QString::fromLatin1(name));
      // A name without a row is a mistake in this file's own tables, hence logic_error rather than
      // an entry left out in silence. The test works in one direction only: rows that the list
      // does not name are not reported.
      if (!c) throw std::logic_error(std::string("All Programs names an unknown class ") + name);
      out.push_back(c);
    }
    return out;
  }();
  return order;
}

// Ties the code that builds a window to its table row. Adding the same name again replaces the
// earlier factory, so the last registration counts.
void WindowFactories::add(const QString& className, WindowFactory factory) {
  // Checked at registration because openWindow returns silently when it finds no factory: a
  // misspelt name would otherwise show up merely as a menu entry that does nothing.
  if (!findWindowClass(className))
    throw std::invalid_argument("no window class " + className.toStdString() + " in the registry");
  factories_[className] = std::move(factory);
}

// Returns null both for a name that was never added and for one added with an empty factory, so a
// caller that gets a pointer can call through it without a further test.
const WindowFactory* WindowFactories::find(const QString& className) const {
  auto it = factories_.find(className);
  // Points to the stored factory instead of copying it. A later add for the same name assigns to
  // that same object, so the pointer is meant for immediate use, as in openWindow.
  return it == factories_.end() || !it->second ? nullptr : &it->second;
}

// The shared registry, made on the first call. openWindow does not reach for it but takes its
// factories as an argument, so a caller can also pass a set of its own.
WindowFactories& windowFactories() {
  static WindowFactories factories;
  return factories;
}

// Replaces how execModal runs dialogs and hands back the former runner, so the caller can put it
// back afterwards. Passing an empty runner returns to the dialog's own exec().
ModalRunner setModalRunner(ModalRunner runner) {
  // Moved out before the new one is stored. Until the assignment below, the stored runner is in a
  // moved-from state, so nothing that opens a dialog may come between the two lines.
  ModalRunner previous = std::move(modalRunner());
  modalRunner() = std::move(runner);
  return previous;
}

// The single point through which openWindow shows its dialogs. With a runner set, exec() is not
// called here and the runner's number is the result, so the runner decides whether the dialog is
// shown and when it ends.
int execModal(QDialog* dialog) {
  if (modalRunner()) return modalRunner()(dialog);
  return dialog->exec();
}

// Makes one window and blocks until it is finished. The order matters: name and attributes are set
// and the window is recorded before it runs, because code called during the modal loop may already
// ask currentWindow for it. Nothing is returned, and a window that cannot be made simply does not
// open.
void openWindow(const WindowFactories& factories, const QString& className, QWidget* parent) {
  const WindowFactory* factory = factories.find(className);
  // A row of the table may have no factory in this set; the request then does nothing and the
  // current windows are left alone.
  if (!factory) return;
  // Held in a QPointer because the dialog may be deleted while it runs; a plain pointer would then
  // dangle and the release at the end would delete it a second time.
  QPointer<QDialog> window = (*factory)(parent);
  // The factory may decline by returning null. This is tested before the map is touched, so an
  // earlier entry for the class is kept.
  if (!window) return;
  // The object name equals the registry's class name, so a dialog at hand can be traced back to
  // its row with findWindowClass.
  window->setObjectName(className);
  // With this attribute QDialog::exec() deletes the dialog itself when it ends, which turns both
  // the local pointer and the map entry null.
  window->setAttribute(Qt::WA_DeleteOnClose, true);
  // Replaces an entry left by an earlier window of the class, which is usually null by now.
  currentWindows()[className] = window;
  // Closed, or failed while it was shown: it is released either way, even when it was
  // closed without being deleted.
  struct Release {
    // A reference to the local pointer, not a copy of the dialog's address, so the destructor sees
    // whether the dialog is already gone. The guard is declared after the pointer and is therefore
    // destroyed before it.
    QPointer<QDialog>& window;
    ~Release() {
      // Does nothing after a normal exec(), which has already deleted the dialog. It matters when
      // a runner returns without closing the window, or when an exception leaves execModal: the
      // parent would otherwise keep the dialog alive.
      if (window) delete window.data();
    }
  } release{window};
  // The result code is not used: whatever a window produces it has to deliver itself before it
  // closes. When this returns, the dialog must no longer be touched, since it may have been
  // deleted.
  execModal(window);
}

// The window opened last under this name, while it exists. Null stands for both a class never
// opened and one whose window has been deleted. The pointer is not owned by the caller and is good
// only until the window closes, so it should be fetched anew instead of kept.
QDialog* currentWindow(const QString& className) {
  auto it = currentWindows().find(className);
  // Uses find rather than the index operator, so asking for a class that was never opened adds no
  // empty entry to the map.
  return it == currentWindows().end() ? nullptr : it->second.data();
}

}  // namespace vs
