#include "form_jolly.h"
#include "form_leslie.h"
#include "form_petersen.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every population window that exists. A class without a
// factory keeps its menu entries disabled.
void registerPopulationWindows(WindowFactories& factories) {
  factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
  factories.add("TFormJolly", [](QWidget* parent) { return new TFormJolly(parent); });
  factories.add("TFormLeslie", [](QWidget* parent) { return new TFormLeslie(parent); });
}

}  // namespace vs
