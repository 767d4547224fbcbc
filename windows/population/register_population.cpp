#include "form_petersen.h"
#include "form_transan.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every population window that exists. A class without a
// factory keeps its menu entries disabled.
void registerPopulationWindows(WindowFactories& factories) {
  factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
  factories.add("TFormTransan", [](QWidget* parent) { return new TFormTransan(parent); });
}

}  // namespace vs
