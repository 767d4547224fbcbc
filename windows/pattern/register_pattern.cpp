#include "form_cumsqrt.h"
#include "form_sample.h"
#include "form_sample6.h"
#include "form_sequent.h"
#include "form_sequent5.h"
#include "form_sequent6.h"
#include "form_strata.h"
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
}

}  // namespace vs
