/*
 * Fills the registry that turns a window's class name into a new window. Each entry is a lambda
 * that builds its window when called, so registering creates none. The loop takes its names from
 * the similarity table and captures the window number by value, because the loop variable is gone
 * by the time a factory runs.
 */
#include "window_registry.h"

#include "form_divboot.h"
#include "form_divers.h"
#include "form_lognorm.h"
#include "form_logser.h"
#include "form_nicheb.h"
#include "form_nicheo.h"
#include "form_prefer.h"
#include "form_rarefac.h"
#include "form_richnes.h"
#include "form_rodgers.h"
#include "form_select.h"
#include "form_similar.h"
#include "form_similar1.h"

namespace vs {

// Registers the factory of every community window that exists. A class without a factory
// keeps its menu entries disabled.
void registerCommunityWindows(WindowFactories& factories) {
  // Stands outside the loop because this window is a class of its own, without a window number.
  factories.add("TFormSimilar1", [](QWidget* parent) { return new TFormSimilar1(parent); });
  // The six similarity windows of a table of samples are one class.
  for (int window = 2; window <= 7; ++window)
    factories.add(QString::fromLatin1(TFormSimilar::member(window).className),
                  [window](QWidget* parent) { return new TFormSimilar(window, parent); });
  // From here each name has its own class that needs only the parent, so these lambdas capture
  // nothing.
  factories.add("TFormRarefac", [](QWidget* parent) { return new TFormRarefac(parent); });
  factories.add("TFormRichnes", [](QWidget* parent) { return new TFormRichnes(parent); });
  factories.add("TFormLogSer", [](QWidget* parent) { return new TFormLogSer(parent); });
  factories.add("TFormLogNorm", [](QWidget* parent) { return new TFormLogNorm(parent); });
  factories.add("TFormDivers", [](QWidget* parent) { return new TFormDivers(parent); });
  factories.add("TFormNicheB", [](QWidget* parent) { return new TFormNicheB(parent); });
  factories.add("TFormNicheO", [](QWidget* parent) { return new TFormNicheO(parent); });
  factories.add("TFormPrefer", [](QWidget* parent) { return new TFormPrefer(parent); });
  factories.add("TFormSelect", [](QWidget* parent) { return new TFormSelect(parent); });
  factories.add("TFormRodgers", [](QWidget* parent) { return new TFormRodgers(parent); });
  factories.add("TFormDivBoot", [](QWidget* parent) { return new TFormDivBoot(parent); });
}

}  // namespace vs
