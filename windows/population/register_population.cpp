#include "form_catch.h"
#include "form_petersen.h"
#include "form_schnabel.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every population window that exists. A class without a
// factory keeps its menu entries disabled.
void registerPopulationWindows(WindowFactories& factories) {
  factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
  factories.add("TFormSchnabel", [](QWidget* parent) { return new TFormSchnabel(parent); });
  factories.add("TFormCatch", [](QWidget* parent) { return new TFormCatch(parent); });
}

}  // namespace vs
