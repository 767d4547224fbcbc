/*
 * Fills a table that maps window names to functions creating the population windows. Registering
 * builds no window: a constructor runs when its stored function is called with a parent widget.
 * The names are plain strings, so the compiler does not check them against the classes, and two of
 * the classes serve two names each.
 */
#include "form_aerial.h"
#include "form_anscomb.h"
#include "form_byth.h"
#include "form_catch.h"
#include "form_caughley.h"
#include "form_hayne.h"
#include "form_jolly.h"
#include "form_leslie.h"
#include "form_line.h"
#include "form_negbin.h"
#include "form_negfit.h"
#include "form_petersen.h"
#include "form_plotles.h"
#include "form_poisson.h"
#include "form_quadrat.h"
#include "form_quarter.h"
#include "form_ratio.h"
#include "form_resight.h"
#include "form_schnabel.h"
#include "form_transan.h"
#include "form_zero.h"
#include "window_registry.h"

namespace vs {

// Registers the factory of every population window that exists. A class without a
// factory keeps its menu entries disabled.
void registerPopulationWindows(WindowFactories& factories) {
  // The lambdas capture nothing, so they stay valid after this function returns.
  factories.add("TFormPetersen", [](QWidget* parent) { return new TFormPetersen(parent); });
  factories.add("TFormResight", [](QWidget* parent) { return new TFormResight(parent); });
  // Keep passing the parent on: it defaults to nullptr in this constructor, so leaving it out
  // would still compile but give a window without a parent.
  factories.add("TFormZero", [](QWidget* parent) { return new TFormZero(parent); });
  factories.add("TFormRatio", [](QWidget* parent) { return new TFormRatio(parent); });
  factories.add("TFormAnscomb", [](QWidget* parent) { return new TFormAnscomb(parent); });
  factories.add("TFormNegFit", [](QWidget* parent) { return new TFormNegFit(parent); });
  factories.add("TFormSchnabel", [](QWidget* parent) { return new TFormSchnabel(parent); });
  factories.add("TFormCatch", [](QWidget* parent) { return new TFormCatch(parent); });
  factories.add("TFormCaughley", [](QWidget* parent) { return new TFormCaughley(parent); });
  factories.add("TFormQuadrat", [](QWidget* parent) { return new TFormQuadrat(parent); });
  factories.add("TFormPoisson", [](QWidget* parent) { return new TFormPoisson(parent); });
  factories.add("TFormNegBin", [](QWidget* parent) { return new TFormNegBin(parent); });
  factories.add("TFormJolly", [](QWidget* parent) { return new TFormJolly(parent); });
  factories.add("TFormLeslie", [](QWidget* parent) { return new TFormLeslie(parent); });
  factories.add("TFormTransan", [](QWidget* parent) { return new TFormTransan(parent); });
  // One class stands behind this name and the next; the first constructor argument selects the
  // variant.
  factories.add("TFormByth", [](QWidget* parent) { return new TFormByth(TFormByth::BythRipley, parent); });
  // This name has no class of its own here. Exchanging the two enumerators would still compile,
  // and each name would then open the other's variant.
  factories.add("TFormTsquare", [](QWidget* parent) { return new TFormByth(TFormByth::Tsquare, parent); });
  // The same arrangement: TFormPlotles1 passes OrderedDistance and TFormPlotles2 passes
  // VariableAreaTransect to one class.
  factories.add("TFormPlotles1", [](QWidget* parent) { return new TFormPlotles(TFormPlotles::OrderedDistance, parent); });
  factories.add("TFormPlotles2",
                [](QWidget* parent) { return new TFormPlotles(TFormPlotles::VariableAreaTransect, parent); });
  factories.add("TFormQuarter", [](QWidget* parent) { return new TFormQuarter(parent); });
  factories.add("TFormHayne", [](QWidget* parent) { return new TFormHayne(parent); });
  factories.add("TFormAerial", [](QWidget* parent) { return new TFormAerial(parent); });
  factories.add("TFormLine", [](QWidget* parent) { return new TFormLine(parent); });
}

}  // namespace vs
