#include "form_caughley.h"
#include "form_negbin.h"
#include "form_petersen.h"
#include "form_poisson.h"
#include "form_quadrat.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every population window that exists. A class without a
// factory keeps its menu entries disabled.
void registerPopulationWindows(WindowFactories& factories) {
  factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
  factories.add("TFormCaughley", [](QWidget* parent) { return new TFormCaughley(parent); });
  factories.add("TFormQuadrat", [](QWidget* parent) { return new TFormQuadrat(parent); });
  factories.add("TFormPoisson", [](QWidget* parent) { return new TFormPoisson(parent); });
  factories.add("TFormNegBin", [](QWidget* parent) { return new TFormNegBin(parent); });
}

}  // namespace vs
