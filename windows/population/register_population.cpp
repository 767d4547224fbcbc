#include "form_byth.h"
#include "form_hayne.h"
#include "form_petersen.h"
#include "form_plotles.h"
#include "form_quarter.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every population window that exists. A class without a
// factory keeps its menu entries disabled.
void registerPopulationWindows(WindowFactories& factories) {
  factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
  factories.add("TFormByth", [](QWidget* parent) { return new TFormByth(TFormByth::BythRipley, parent); });
  factories.add("TFormTsquare", [](QWidget* parent) { return new TFormByth(TFormByth::Tsquare, parent); });
  factories.add("TFormPlotles1", [](QWidget* parent) { return new TFormPlotles(TFormPlotles::OrderedDistance, parent); });
  factories.add("TFormPlotles2",
                [](QWidget* parent) { return new TFormPlotles(TFormPlotles::VariableAreaTransect, parent); });
  factories.add("TFormQuarter", [](QWidget* parent) { return new TFormQuarter(parent); });
  factories.add("TFormHayne", [](QWidget* parent) { return new TFormHayne(parent); });
}

}  // namespace vs
