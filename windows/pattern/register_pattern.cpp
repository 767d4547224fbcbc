#include "form_adapt.h"
#include "form_campbell.h"
#include "form_clark.h"
#include "form_cumsqrt.h"
#include "form_hill.h"
#include "form_index.h"
#include "form_multistage.h"
#include "form_rankset.h"
#include "form_ratioxy.h"
#include "form_sample.h"
#include "form_sample6.h"
#include "form_sequent.h"
#include "form_sequent5.h"
#include "form_sequent6.h"
#include "form_stopping_rule.h"
#include "form_strata.h"
#include "form_twostag1.h"
#include "form_twostag2.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every pattern window that exists. A class without a factory
// keeps its menu entries disabled.
void registerPatternWindows(WindowFactories& factories) {
  // The five sample size windows of one design each are one class.
  for (int window = 1; window <= 5; ++window)
    factories.add(QString::fromLatin1(TFormSample::member(window).className),
                  [window](QWidget* parent) { return new TFormSample(window, parent); });
  factories.add("TFormSample6", [](QWidget* parent) { return new TFormSample6(parent); });
  factories.add("TFormStrata", [](QWidget* parent) { return new TFormStrata(parent); });
  factories.add("TFormCumsqrt", [](QWidget* parent) { return new TFormCumsqrt(parent); });
  // The four decision-line plans: one class, one member per plan.
  for (int plan = 1; plan <= 4; ++plan)
    factories.add(QString::fromLatin1(TFormSequent::member(plan).className),
                  [plan](QWidget* parent) { return new TFormSequent(plan, parent); });
  factories.add("TFormSequent5", [](QWidget* parent) { return new TFormSequent5(parent); });
  factories.add("TFormSequent6", [](QWidget* parent) { return new TFormSequent6(parent); });
  factories.add("TFormClark", [](QWidget* parent) { return new TFormClark(parent); });
  factories.add("TFormCampbell", [](QWidget* parent) { return new TFormCampbell(parent); });
  factories.add("TFormHill", [](QWidget* parent) { return new TFormHill(parent); });
  factories.add("TFormIndex", [](QWidget* parent) { return new TFormIndex(parent); });
  factories.add("TFormAdapt", [](QWidget* p) { return new TFormAdapt(p); });
  factories.add("TFormGreen", [](QWidget* p) { return new TFormGreen(p); });
  factories.add("TFormKuno", [](QWidget* p) { return new TFormKuno(p); });
  factories.add("TFormRankSet", [](QWidget* p) { return new TFormRankSet(p); });
  factories.add("TFormRatioxy", [](QWidget* parent) { return new TFormRatioxy(parent); });
  // The chooser opens the two multistage windows of the same factories.
  factories.add("TFormMultistage", [&factories](QWidget* parent) { return new TFormMultistage(factories, parent); });
  factories.add("TFormTwostag1", [](QWidget* parent) { return new TFormTwostag1(parent); });
  factories.add("TFormTwostag2", [](QWidget* parent) { return new TFormTwostag2(parent); });
}

}  // namespace vs
