#include "window_registry.h"

namespace vs {

// Registers the factory of every pattern window that exists, for example
//     factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
// A class without a factory keeps its menu entries disabled.
void registerPatternWindows(WindowFactories& factories) {
  (void)factories;
}

}  // namespace vs
