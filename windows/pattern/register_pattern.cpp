#include "form_sample.h"
#include "form_sample6.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every pattern window that exists. A class without a factory
// keeps its menu entries disabled.
void registerPatternWindows(WindowFactories& factories) {
  // The five sample size windows of one design each are one class.
  for (int window = 1; window <= 5; ++window)
    factories.add(QString::fromLatin1(TFormSample::member(window).className),
                  [window](QWidget* parent) { return new TFormSample(window, parent); });
  factories.add("TFormSample6", [](QWidget* parent) { return new TFormSample6(parent); });
}

}  // namespace vs
