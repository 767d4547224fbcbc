#include "window_registry.h"

#include "form_binomial.h"
#include "form_ex.h"
#include "form_life.h"
#include "form_means.h"

namespace vs {

// Registers the factory of every survival window that exists, for example
//     factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
// A class without a factory keeps its menu entries disabled.
void registerSurvivalWindows(WindowFactories& factories) {
  factories.add("TFormEx", [](QWidget* parent) { return new TFormEx(parent); });
  factories.add("TFormBinomial", [](QWidget* parent) { return new TFormBinomial(parent); });
  factories.add("TFormLife", [](QWidget* parent) { return new TFormLife(parent); });
  factories.add("TFormMeans", [](QWidget* parent) { return new TFormMeans(parent); });
}

}  // namespace vs
