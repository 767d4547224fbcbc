#include "window_registry.h"

namespace vs {

// Registers the factory of every community window that exists, for example
//     factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
// A class without a factory keeps its menu entries disabled.
void registerCommunityWindows(WindowFactories& factories) {
  (void)factories;
}

}  // namespace vs
