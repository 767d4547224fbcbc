#include "window_registry.h"

#include <QDialog>
#include <stdexcept>

namespace vs {

namespace {

// Class, folder, chapter menu, chapter entry, "All Programs" entry, help topic, report.
const std::vector<WindowClass> kWindowClasses = {
    {"TFormPetersen", "population", "Mark-Recapture", "Petersen Method", "Petersen Method", "Petersen", "Petersen.out"},
    {"TFormSchnabel", "population", "Mark-Recapture", "Schnabel-Schumacher Method", "Schnabel-Schumacher Method", "Schnabel", "Schnabel.out"},
    {"TFormResight", "population", "Mark-Recapture", "Resight Estimation (Radio-telemetry)", "Resight Estimation (Radio-telemetry)", "Resight", "Resight.out"},
    {"TFormJolly", "population", "Mark-Recapture", "Jolly-Seber Full Model", "Jolly-Seber Full Model", "Jolly", "Jolly.out"},
    {"TFormZero", "population", "Mark-Recapture", "Zero-truncated Poisson Test of Equal Catchability", "Zero-truncated Poisson Test of Equal Catchability", "Zero", "Zero.out"},
    {"TFormLeslie", "population", "Mark-Recapture", "Leslie, Chitty and Chitty Test for Marked Animals Equal Catchability", "Leslie, Chitty and Chitty Test for Marked Animals Equal Catchability", "Leslie_Chitty", "Leslie.out"},
    {"TFormCaughley", "population", "Mark-Recapture", "Caughley Closed Population Estimators", "Caughley Closed Population Estimators", "Caughley", "Caughley.out"},
    {"TFormCatch", "population", "Mark-Recapture", "Catch-Effort Models for Exploited Populations", "Catch-Effort Models for Exploited Populations", "Catch_Effort", "Catch.out"},
    {"TFormRatio", "population", "Mark-Recapture", "Change-in-Ratio Estimators for Exploited Populations", "Change-in-Ratio Estimators for Exploited Populations", "Change_In_Ratio", "Ratio.out"},
    {"TFormQuadrat", "population", "Quadrat Sampling", "Optimal Quadrat Size and Shape", "Optimal Quadrat Size and Shape", "Quadrat_Size", "Quadrat.out"},
    {"TFormPoisson", "population", "Quadrat Sampling", "Sampling from a Poisson Distribution", "Sampling from a Poisson Distribution", "Poisson", "Poisson.out"},
    {"TFormNegBin", "population", "Quadrat Sampling", "Sampling from a Negative Binomial Distribution", "Sampling from a Negative Binomial Distribution", "Neg_Binom", "NegBin.out"},
    {"TFormAnscomb", "population", "Quadrat Sampling", "Goodness-of-Fit to a Negative Binomial Distribution", "Goodness-of-Fit to a Negative Binomial", "Neg_Binom_Goodness_of_Fit", "Anscombe.out"},
    {"TFormNegFit", "population", "Quadrat Sampling", "Calculating a Theoretical Negative Binomial Distribution", "Calculating a Theoretical Negative Binomial Distribution", "Theoretical_Negative_Binomial", "NegFit.out"},
    {"TFormAerial", "population", "Quadrat Sampling", "Aerial Survey Methods", "Aerial Survey Methods", "Aerial_Survey", "Aerial.out"},
    {"TFormLine", "population", "Quadrat Sampling", "Line Intercept Sampling", "Line Intercept Sampling", "Line_Intercept", "Line.out"},
    {"TFormHayne", "population", "Line Transects", "Hayne Estimator", "Hayne Estimator", "Hayne", "Hayne.out"},
    {"TFormTransan", "population", "Line Transects", "Shape-Restricted Line Transect Estimate", "Shape-Restricted Line Transect Estimate", "Shape_Restricted", "Transan.out"},
    {"TFormByth", "population", "Distance Methods", "Byth and Ripley", "Byth and Ripley", "Byth_Ripley", "BythRip.out"},
    {"TFormTsquare", "population", "Distance Methods", "T-square", "T-square", "T_Square", "Tsquare.out"},
    {"TFormPlotles1", "population", "Distance Methods", "Ordered Distance", "Ordered Distance", "Ordered-Distance", "PlotOrd.out"},
    {"TFormPlotles2", "population", "Distance Methods", "Variable Area Transect", "Variable Area Transect", "Variable_Area_Transect", "PlotVar.out"},
    {"TFormQuarter", "population", "Distance Methods", "Point Quarter", "Point Quarter", "Point_Quarter", "Quarter.out"},
    {"TFormClark", "pattern", "Spatial Pattern", "Clark and Evans Test", "Clark and Evans Test", "Clarke_Evans", "Clark.out"},
    {"TFormCampbell", "pattern", "Spatial Pattern", "Campbell and Clarke Test", "Campbell and Clarke Test", "Campbell_Clarke", "Campbell.out"},
    {"TFormHill", "pattern", "Spatial Pattern", "Contiguous Quadrats (TTLQV)", "Contiguous Quadrats (TTLQV)", "Contiguous_Quadrats", "Hill.out"},
    {"TFormIndex", "pattern", "Spatial Pattern", "Indices of Dispersion (Quadrat Counts)", "Indices of Dispersion (Quadrat Counts)", "Indices_Dispersion", "Index.out"},
    {"TFormSample1", "pattern", "Sample Size", "Continuous Variables - Means", "Continuous Variables - Means", "Sample_Size_Means", "Sample1.out"},
    {"TFormSample2", "pattern", "Sample Size", "Continuous Variables - Variances", "Continuous Variables - Variances", "Sample_Size_Variances", "Sample2.out"},
    {"TFormSample3", "pattern", "Sample Size", "Discrete Variables - Proportions", "Discrete Variables - Proportions", "Sample_Size_Proportions", "Sample3.out"},
    {"TFormSample4", "pattern", "Sample Size", "Discrete Variables - Poisson Counts", "Discrete Variables - Poisson Counts", "Sample_Size_Poisson", "Sample4.out"},
    {"TFormSample5", "pattern", "Sample Size", "Discrete Variables - Negative Binomial Counts", "Discrete Variables - Negative Binomial Counts", "Sample_Size_Negative_Binomial", "Sample5.out"},
    {"TFormSample6", "pattern", "Sample Size", "Specialized Ecological Variables", "Specialized Ecological Variables", "Sample_Size_Specialized_Variables", "Sample6.out"},
    {"TFormRatioxy", "pattern", "Sampling", "Means of Ratios", "Means of Ratios", "Mean_Ratio", "Ratioxy.out"},
    {"TFormStrata", "pattern", "Sampling", "Stratified Sampling", "Stratified Sampling", "Stratified_Sampling", "Strata.out"},
    {"TFormCumsqrt", "pattern", "Sampling", "Construction of Strata", "Construction of Strata", "Construction_Strata", "Cumsqrt.out"},
    {"TFormAdapt", "pattern", "Sampling", "Adaptive Sampling", "Adaptive Sampling", "Adaptive_Sampling", "Adapt.out"},
    {"TFormMultistage", "pattern", "Sampling", "Multistage Sampling", "Multistage Sampling", "", ""},
    {"TFormRankSet", "pattern", "Sampling", "Rank Set Sampling", "Rank Set Sampling", "Ranked_Set_Sampling", "RankSet.out"},
    {"TFormSequent1", "pattern", "Sequential Sampling", "Means - Normal Distribution", "Means - Normal Distribution", "Sequential_Sampling_Means", "Sequent1.out"},
    {"TFormSequent2", "pattern", "Sequential Sampling", "Variances - Normal Distribution", "Variances - Normal Distribution", "Sequential_Sampling_Variances", "Sequent2.out"},
    {"TFormSequent3", "pattern", "Sequential Sampling", "Proportions - Binomial Distribution", "Proportions - Binomial Distribution", "Sequential_Sampling_Proportions", "Sequent3.out"},
    {"TFormSequent4", "pattern", "Sequential Sampling", "Counts - Negative Binomial Distribution", "Counts - Negative Binomial Distribution", "Sequential_Sampling_Negative_Binomial", "Sequent4.out"},
    {"TFormGreen", "pattern", "Sequential Sampling", "Stopping Rules - Green", "Stopping Rules - Green", "Sequential_Stopping_Rule_Green", "Green.out"},
    {"TFormKuno", "pattern", "Sequential Sampling", "Stopping Rules - Kuno", "Stopping Rules - Kuno", "Sequential_Stopping_Rule_Kuno", "Kuno.out"},
    {"TFormSequent5", "pattern", "Sequential Sampling", "Sequential Schnabel Population Estimation", "Sequential Schnabel Population Estimation", "Sequential_Schnabel", "Sequent5.out"},
    {"TFormSequent6", "pattern", "Sequential Sampling", "Iwao's Method for Quadrat Counts", "Iwao's Method for Quadrat Counts", "Sequential_Sampling_Iwao_Method", "Sequent6.out"},
    {"TFormSimilar1", "community", "Similarity Coefficients", "Binary Coefficients", "Binary Coefficients", "Similarity_Binary", "Similar1.out"},
    {"TFormSimilar2", "community", "Similarity Coefficients", "Euclidean Distance ", "Euclidean Distance ", "Similarity_Euclidean_Distance", "Similar2.out"},
    {"TFormSimilar3", "community", "Similarity Coefficients", "Bray-Curtis Metric", "Bray-Curtis Metric", "Similarity_Bray_Curtis", "Similar3.out"},
    {"TFormSimilar4", "community", "Similarity Coefficients", "Canberra Metric", "Canberra Metric", "Similarity_Canberra", "Similar4.out"},
    {"TFormSimilar5", "community", "Similarity Coefficients", "Percentage Similarity", "Percentage Similarity", "Similarity_Percentage_Similarity", "Similar5.out"},
    {"TFormSimilar6", "community", "Similarity Coefficients", "Morrisita's Index", "Morrisita's Index", "Similarity_Morisita", "Similar6.out"},
    {"TFormSimilar7", "community", "Similarity Coefficients", "Horn's Index", "Horn's Index", "Similarity_Horn", "Similar7.out"},
    {"TFormRarefac", "community", "Species Diversity", "Species Richness - Rarefaction Method", "Species Richness - Rarefaction Method", "Species_Richness_Rarefaction", "Rarefac.out"},
    {"TFormRichnes", "community", "Species Diversity", "Species Richness - Jackknife Estimate for Quadrat Counts", "Species Richness - Jackknife Estimate for Quadrat Counts", "Species_Richness_Jackknife", "Richness.out"},
    {"TFormLogSer", "community", "Species Diversity", "Logarithmic Series", "Logarithmic Series", "Logarithmic_Series", "LogSer.out"},
    {"TFormLogNorm", "community", "Species Diversity", "Lognormal Distribution", "Lognormal Distribution", "Lognormal", "LogNorm.out"},
    {"TFormDivers", "community", "Species Diversity", "Heterogeneity and Evenness Measures", "Heterogeneity and Evenness Measures", "Heterogeneity_Measures", "Divers.out"},
    {"TFormDivBoot", "community", "Species Diversity", "Diversity Measures with Confidence Limits by Bootstrapping", "Diversity Measures with Confidence Limits by Bootstrapping", "Bootstrap_Heterogeneity_Measures", "DivBoot.out"},
    {"TFormNicheB", "community", "Niche Measures", "Niche Breadth", "Niche Breadth", "Niche_Breadth", "NicheB.out"},
    {"TFormNicheO", "community", "Niche Measures", "Niche Overlap", "Niche Overlap", "Niche_Overlap", "NicheO.out"},
    {"TFormPrefer", "community", "Niche Measures", "Habitat and Dietary Preference - Manly's Alpha", "Habitat and Dietary Preference - Manly's Alpha", "Habitat_Preference_Manly", "Prefer.out"},
    {"TFormSelect", "community", "Niche Measures", "Resource Selection (Selection Indices)", "Resource Selection (Selection Indices)", "Resource_Selection", "Select.out"},
    {"TFormRodgers", "community", "Niche Measures", "Rodgers' Index for Cafeteria Food Preferences", "Rodgers' Index for Cafeteria Food Preferences", "Rodgers_Index", "Rodgers.out"},
    {"TFormConvert", "survival", "Survival", "Conversion of Survival Rates", "Conversion of Survival Rates", "Conversion_Survival_Rates", "Convert.out"},
    {"TFormLife", "survival", "Survival", "Life Tables", "Life Tables", "Life_Table", "Life.out"},
    {"TFormEx", "survival", "Survival", "Expectation of Life", "Expectation of Life", "Expectation_Life", "Ex.out"},
    {"TFormMayfiel", "survival", "Survival", "Radio Telemetry Survival Rates (Mayfield)", "Radio Telemetry Survival Rates (Mayfield)", "Radio_Telemetry_Survival", "Mayfield.out"},
    {"TFormPollock", "survival", "Survival", "Kaplan-Meier Method", "Kaplan-Meier Method", "Kaplan_Meier", "Kaplan.out"},
    {"TFormLogRank", "survival", "Survival", "Log Rank Test", "Log Rank Test", "Log_Rank_Survival_Test", "LogRank.out"},
    {"TFormLikeRat", "survival", "Survival", "Likelihood Ratio Test", "Likelihood Ratio Test", "Likelihood_Ratio_Test_Survival", "LikeRat.out"},
    {"TFormBinomial", "survival", "Extras", "Binomial Confidence Limits (Chapter 2)", "Binomial Confidence Limits (Chapter 2)", "Binomial_Confidence_Intervals", "Binom.out"},
    {"TFormBoxCox", "survival", "Extras", "Box-Cox Transformation", "Box-Cox Transformation", "Box_Cox_Transformation", "BoxCox.out"},
    {"TFormFinney", "survival", "Extras", "Correction for Means from Logarithmic Transformations", "Correction for Means from Logarithmic Transformations", "Correction_for_Means_with_Logarithmic_Transform", "Finney.out"},
    {"TFormRegress", "survival", "Extras", "Geometric Mean Regression", "Geometric Mean Regression", "Central_Trend_Lines_Regression", "Regress.out"},
    {"TFormGrowth", "survival", "Extras", "Growth Rates", "Growth Rates", "Growth_Measurements", "Growth.out"},
    {"TFormConstant", "survival", "Extras", "Logarithmic Transformation Constant in log (X + c) Transformations", "Logarithmic Transformation Constant in log (X + c) Transformations", "Constant_Logarithmic_Transformations", "Constant.out"},
    {"TFormBootstr", "survival", "Extras", "Means - Bootstrapped", "Means - Bootstrapped", "Bootstrap_Confidence_Intervals_Mean", "BootStr.out"},
    {"TFormMeans", "survival", "Extras", "Means for Raw Data or Frequency Distributions", "Means for Raw Data or Frequency Distributions", "Estimating_Means_and_Confidence_Limits", "Means.out"},
    {"TFormMulticl", "survival", "Extras", "Multinomial Confidence Limits (Chapter 13)", "Multinomial Confidence Limits (Chapter 13)", "Multinomial_Confidence_Limits", "MultiCL.out"},
    {"TFormPoissonCL", "survival", "Extras", "Poisson Confidence Limits (Chapters 2 and 4)", "Poisson Confidence Limits (Chapters 2 and 4)", "Poisson_Confidence_Intervals", "PoissCL.out"},
    {"TFormRandNum", "survival", "Extras", "Random Number Generator", "Random Number Generator", "Random_Number_Generator", ""},
    {"TFormRepeat", "survival", "Extras", "Repeatability of Measurements", "Repeatability of Measurements", "Repeatability", "Repeat.out"},
    {"TFormDigits", "survival", "Extras", "Significant Digits for Recording Data (Chapter 1)", "Significant Digits for Recording Data (Chapter 1)", "Significant_Digits_For_ Data", "Digit.out"},
    {"TFormTwostag1", "pattern", "", "", "", "Multistage_Sampling", "Twostage.out"},
    {"TFormTwostag2", "pattern", "", "", "", "Multistage_Sampling", "Twostag2.out"},
};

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

std::map<QString, QPointer<QDialog>>& currentWindows() {
  static std::map<QString, QPointer<QDialog>> windows;
  return windows;
}

ModalRunner& modalRunner() {
  static ModalRunner runner;
  return runner;
}

}  // namespace

const std::vector<WindowClass>& windowClasses() { return kWindowClasses; }

const WindowClass* findWindowClass(const QString& className) {
  for (const auto& c : kWindowClasses)
    if (className == QLatin1String(c.className)) return &c;
  return nullptr;
}

const QStringList& chapterMenus() {
  static const QStringList menus = [] {
    QStringList out;
    for (const auto& c : kWindowClasses) {
      const QString chapter = QString::fromUtf8(c.chapter);
      if (!chapter.isEmpty() && !out.contains(chapter)) out << chapter;
    }
    return out;
  }();
  return menus;
}

const std::vector<const WindowClass*>& allProgramsOrder() {
  static const std::vector<const WindowClass*> order = [] {
    std::vector<const WindowClass*> out;
    for (const char* name : kAllProgramsOrder) {
      const WindowClass* c = findWindowClass(QString::fromLatin1(name));
      if (!c) throw std::logic_error(std::string("All Programs names an unknown class ") + name);
      out.push_back(c);
    }
    return out;
  }();
  return order;
}

void WindowFactories::add(const QString& className, WindowFactory factory) {
  if (!findWindowClass(className))
    throw std::invalid_argument("no window class " + className.toStdString() + " in the registry");
  factories_[className] = std::move(factory);
}

const WindowFactory* WindowFactories::find(const QString& className) const {
  auto it = factories_.find(className);
  return it == factories_.end() || !it->second ? nullptr : &it->second;
}

WindowFactories& windowFactories() {
  static WindowFactories factories;
  return factories;
}

ModalRunner setModalRunner(ModalRunner runner) {
  ModalRunner previous = std::move(modalRunner());
  modalRunner() = std::move(runner);
  return previous;
}

int execModal(QDialog* dialog) {
  if (modalRunner()) return modalRunner()(dialog);
  return dialog->exec();
}

void openWindow(const WindowFactories& factories, const QString& className, QWidget* parent) {
  const WindowFactory* factory = factories.find(className);
  if (!factory) return;
  QPointer<QDialog> window = (*factory)(parent);
  if (!window) return;
  window->setObjectName(className);
  window->setAttribute(Qt::WA_DeleteOnClose, true);
  currentWindows()[className] = window;
  // Closed, or failed while it was shown: it is released either way, even when it was
  // closed without being deleted.
  struct Release {
    QPointer<QDialog>& window;
    ~Release() {
      if (window) delete window.data();
    }
  } release{window};
  execModal(window);
}

QDialog* currentWindow(const QString& className) {
  auto it = currentWindows().find(className);
  return it == currentWindows().end() ? nullptr : it->second.data();
}

}  // namespace vs
