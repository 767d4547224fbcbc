#include "window_registry.h"

namespace vs {

// Registers the factory of every population window that exists, for example
//     factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
// A class without a factory keeps its menu entries disabled.
void registerPopulationWindows(WindowFactories& factories) {
  (void)factories;
}

}  // namespace vs
