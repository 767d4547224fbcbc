#include "form_finney.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every survival window that exists, for example
//     factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
// A class without a factory keeps its menu entries disabled.
void registerSurvivalWindows(WindowFactories& factories) {
  factories.add("TFormFinney", [](QWidget* parent) { return new TFormFinney(parent); });
}

}  // namespace vs
