#include "form_multicl.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every survival window that exists. A class without a factory
// keeps its menu entries disabled.
void registerSurvivalWindows(WindowFactories& factories) {
  factories.add("TFormMulticl", [](QWidget* parent) { return new TFormMulticl(parent); });
}

}  // namespace vs
