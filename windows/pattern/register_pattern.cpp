#include "form_multistage.h"
#include "form_ratioxy.h"
#include "form_sample.h"
#include "form_sample6.h"
#include "form_twostag1.h"
#include "form_twostag2.h"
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
  factories.add("TFormRatioxy", [](QWidget* parent) { return new TFormRatioxy(parent); });
  // The chooser opens the two multistage windows of the same factories.
  factories.add("TFormMultistage", [&factories](QWidget* parent) { return new TFormMultistage(factories, parent); });
  factories.add("TFormTwostag1", [](QWidget* parent) { return new TFormTwostag1(parent); });
  factories.add("TFormTwostag2", [](QWidget* parent) { return new TFormTwostag2(parent); });
}

}  // namespace vs
