#include "form_adapt.h"
#include "form_rankset.h"
#include "form_stopping_rule.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every pattern window that exists, for example
//     factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
// A class without a factory keeps its menu entries disabled.
void registerPatternWindows(WindowFactories& factories) {
  factories.add("TFormAdapt", [](QWidget* p) { return new TFormAdapt(p); });
  factories.add("TFormGreen", [](QWidget* p) { return new TFormGreen(p); });
  factories.add("TFormKuno", [](QWidget* p) { return new TFormKuno(p); });
  factories.add("TFormRankSet", [](QWidget* p) { return new TFormRankSet(p); });
}

}  // namespace vs
