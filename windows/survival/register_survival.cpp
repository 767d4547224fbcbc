#include "window_registry.h"

#include "form_growth.h"
#include "form_likerat.h"
#include "form_pollock.h"

namespace vs {

// Registers the factory of every survival window that exists, for example
//     factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
// A class without a factory keeps its menu entries disabled.
void registerSurvivalWindows(WindowFactories& factories) {
  factories.add("TFormGrowth", [](QWidget* parent) { return new TFormGrowth(parent); });
  factories.add("TFormLikeRat", [](QWidget* parent) { return new TFormLikeRat(parent); });
  factories.add("TFormPollock", [](QWidget* parent) { return new TFormPollock(parent); });
}

}  // namespace vs
