#include "form_divboot.h"
#include "form_rarefac.h"
#include "form_richnes.h"
#include "form_similar.h"
#include "form_similar1.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every community window that exists. A class without a factory
// keeps its menu entries disabled.
void registerCommunityWindows(WindowFactories& factories) {
  factories.add("TFormSimilar1", [](QWidget* parent) { return new TFormSimilar1(parent); });
  // The six similarity windows of a table of samples are one class.
  for (int window = 2; window <= 7; ++window)
    factories.add(QString::fromLatin1(TFormSimilar::member(window).className),
                  [window](QWidget* parent) { return new TFormSimilar(window, parent); });
  factories.add("TFormRarefac", [](QWidget* parent) { return new TFormRarefac(parent); });
  factories.add("TFormRichnes", [](QWidget* parent) { return new TFormRichnes(parent); });
  factories.add("TFormDivBoot", [](QWidget* parent) { return new TFormDivBoot(parent); });
}

}  // namespace vs
