#include "form_cumsqrt.h"
#include "form_strata.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every pattern window that exists. A class without a factory
// keeps its menu entries disabled.
void registerPatternWindows(WindowFactories& factories) {
  factories.add("TFormStrata", [](QWidget* parent) { return new TFormStrata(parent); });
  factories.add("TFormCumsqrt", [](QWidget* parent) { return new TFormCumsqrt(parent); });
}

}  // namespace vs
