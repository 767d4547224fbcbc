#include "window_registry.h"

#include "form_boxcox.h"
#include "form_constant.h"
#include "form_digits.h"
#include "form_regress.h"

namespace vs {

// Registers the factory of every survival window that exists, for example
//     factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
// A class without a factory keeps its menu entries disabled.
void registerSurvivalWindows(WindowFactories& factories) {
  factories.add("TFormBoxCox", [](QWidget* parent) { return new TFormBoxCox(parent); });
  factories.add("TFormConstant", [](QWidget* parent) { return new TFormConstant(parent); });
  factories.add("TFormDigits", [](QWidget* parent) { return new TFormDigits(parent); });
  factories.add("TFormRegress", [](QWidget* parent) { return new TFormRegress(parent); });
}

}  // namespace vs
