#include "form_bootstr.h"
#include "form_poissoncl.h"
#include "form_randnum.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every survival window that exists. A class without a factory
// keeps its menu entries disabled.
void registerSurvivalWindows(WindowFactories& factories) {
  factories.add("TFormBootstr", [](QWidget* parent) { return new TFormBootstr(parent); });
  factories.add("TFormPoissonCL", [](QWidget* parent) { return new TFormPoissonCL(parent); });
  factories.add("TFormRandNum", [](QWidget* parent) { return new TFormRandNum(parent); });
}

}  // namespace vs
