/*
 * Ties the class names of the survival windows, as text, to functions that build them. The caller
 * passes in its factories, and each entry adds a name with a lambda that captures nothing, so
 * building a window depends only on the parent given at the call. The raw pointer goes to whoever
 * calls the lambda; nothing here keeps or deletes the window.
 */
#include "window_registry.h"

#include "form_binomial.h"
#include "form_bootstr.h"
#include "form_boxcox.h"
#include "form_constant.h"
#include "form_convert.h"
#include "form_digits.h"
#include "form_ex.h"
#include "form_finney.h"
#include "form_growth.h"
#include "form_life.h"
#include "form_likerat.h"
#include "form_logrank.h"
#include "form_mayfiel.h"
#include "form_means.h"
#include "form_multicl.h"
#include "form_poissoncl.h"
#include "form_pollock.h"
#include "form_randnum.h"
#include "form_regress.h"
#include "form_repeat.h"

namespace vs {

// Registers the factory of every survival window that exists. A class without a factory
// keeps its menu entries disabled.
void registerSurvivalWindows(WindowFactories& factories) {
  // The compiler does not compare the text with the class after new, so a misspelt or mismatched
  // pair still builds.
  factories.add("TFormConvert", [](QWidget* parent) { return new TFormConvert(parent); });
  factories.add("TFormLogRank", [](QWidget* parent) { return new TFormLogRank(parent); });
  factories.add("TFormMayfiel", [](QWidget* parent) { return new TFormMayfiel(parent); });
  // The constructor's parent defaults to null, so dropping the argument here would compile but
  // lose the caller's parent.
  factories.add("TFormRepeat", [](QWidget* parent) { return new TFormRepeat(parent); });
  factories.add("TFormFinney", [](QWidget* parent) { return new TFormFinney(parent); });
  factories.add("TFormEx", [](QWidget* parent) { return new TFormEx(parent); });
  factories.add("TFormBinomial", [](QWidget* parent) { return new TFormBinomial(parent); });
  factories.add("TFormLife", [](QWidget* parent) { return new TFormLife(parent); });
  factories.add("TFormMeans", [](QWidget* parent) { return new TFormMeans(parent); });
  factories.add("TFormMulticl", [](QWidget* parent) { return new TFormMulticl(parent); });
  factories.add("TFormGrowth", [](QWidget* parent) { return new TFormGrowth(parent); });
  factories.add("TFormLikeRat", [](QWidget* parent) { return new TFormLikeRat(parent); });
  factories.add("TFormPollock", [](QWidget* parent) { return new TFormPollock(parent); });
  // Must return a new window per call: the menu test changes the confidence option and size in one
  // window and expects code 2 and size 0 in the next.
  factories.add("TFormBootstr", [](QWidget* parent) { return new TFormBootstr(parent); });
  factories.add("TFormPoissonCL", [](QWidget* parent) { return new TFormPoissonCL(parent); });
  factories.add("TFormRandNum", [](QWidget* parent) { return new TFormRandNum(parent); });
  factories.add("TFormBoxCox", [](QWidget* parent) { return new TFormBoxCox(parent); });
  factories.add("TFormConstant", [](QWidget* parent) { return new TFormConstant(parent); });
  factories.add("TFormDigits", [](QWidget* parent) { return new TFormDigits(parent); });
  factories.add("TFormRegress", [](QWidget* parent) { return new TFormRegress(parent); });
}

}  // namespace vs
