#include "form_campbell.h"
#include "form_clark.h"
#include "form_hill.h"
#include "form_index.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every pattern window that exists. A class without a factory
// keeps its menu entries disabled.
void registerPatternWindows(WindowFactories& factories) {
  factories.add("TFormClark", [](QWidget* parent) { return new TFormClark(parent); });
  factories.add("TFormCampbell", [](QWidget* parent) { return new TFormCampbell(parent); });
  factories.add("TFormHill", [](QWidget* parent) { return new TFormHill(parent); });
  factories.add("TFormIndex", [](QWidget* parent) { return new TFormIndex(parent); });
}

}  // namespace vs
