#include "form_aerial.h"
#include "form_line.h"
#include "form_petersen.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every population window that exists. A class without a
// factory keeps its menu entries disabled.
void registerPopulationWindows(WindowFactories& factories) {
  factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
  factories.add("TFormAerial", [](QWidget* parent) { return new TFormAerial(parent); });
  factories.add("TFormLine", [](QWidget* parent) { return new TFormLine(parent); });
}

}  // namespace vs
