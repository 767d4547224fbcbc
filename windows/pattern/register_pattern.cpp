#include "form_sequent.h"
#include "form_sequent5.h"
#include "form_sequent6.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every pattern window that exists, for example
//     factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
// A class without a factory keeps its menu entries disabled.
void registerPatternWindows(WindowFactories& factories) {
  // The four decision-line plans: one class, one member per plan.
  for (int plan = 1; plan <= 4; ++plan)
    factories.add(QString::fromLatin1(TFormSequent::member(plan).className),
                  [plan](QWidget* parent) { return new TFormSequent(plan, parent); });
  factories.add("TFormSequent5", [](QWidget* parent) { return new TFormSequent5(parent); });
  factories.add("TFormSequent6", [](QWidget* parent) { return new TFormSequent6(parent); });
}

}  // namespace vs
