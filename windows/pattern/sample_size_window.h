#pragma once
// What the six sample size windows share (NEEDSIZE): the confidence option, the population
// option with the size of a finite population, the two sample sizes shown as results, the
// "> 0" checks and the way their input files keep reals and codes.
//
// A window declares, in order: its input fields (`addField`), `addFiniteField`, its option
// groups with `addConfidence` first and `addPopulation` where it wants it, then
// `addResults`; these bind the confidence and population codes, the finite size and the two
// sample sizes to the engine's. `showFinite(bool)` enables or disables the finite-population
// controls.
#include "NEEDSIZE_binding.h"
#include "procedure_window.h"

class QLabel;

class SampleSizeWindow : public vw::EngineWindow<vb::NEEDSIZE> {
  Q_OBJECT
 public:
  vp::OptionGroup* RadioGroup1 = nullptr;  // confidence: code = item + 1, default 95 %
  vp::OptionGroup* population() const { return population_; }  // 1 Finite, 2 Infinite (default)
  QLabel* LabelXFIN = nullptr;
  vp::NumberField* XFINNum = nullptr;
  // Results.
  vp::NumberField* XNNum = nullptr;
  vp::NumberField* XNNNum = nullptr;
  QLabel* LabelXNN = nullptr;
  QLabel* XNEqLabel = nullptr;   // none in the window of specialized variables
  QLabel* XNNEqLabel = nullptr;  // none in the window of specialized variables

  static constexpr std::int32_t kFinite = 1;
  static constexpr std::int32_t kInfinite = 2;

 protected:
  using EngineWindow::EngineWindow;

  // An input field with its label (named `labelName`); "\r" in the label starts a line.
  vp::NumberField* addField(const char* name, const char* labelName, const QString& label, int decimals,
                            QLabel** labelOut = nullptr);
  // "Size of Finite Population" with its decimals.
  void addFiniteField(int decimals);
  void addConfidence();
  void addPopulation(const char* name);
  // The sample size rows: for an infinite population with `xnEquation` after its caption,
  // for the finite population with `xnnEquation` (none when empty).
  void addResults(const QString& xnEquation, const QString& xnnEquation);

  // The finite-population controls: the size, its label, the corrected size and its label
  // (and its equation label where there is one).
  void showFinite(bool enabled);
  bool finite() const { return population_->code() == kFinite; }

  // A value that must be positive: the error box and the focus to the field, the run stops.
  // A value that is not a number fails too.
  static bool positive(float v) { return v > 0.0f; }
  vw::Check refuseUnlessPositive(float v, vp::NumberField* field, const QString& message);
  // The check every window makes last, while the population is finite.
  vw::Check checkFinite(const vb::NEEDSIZE& call);

  // A precision so fine (or a spread so wide) that the size needed lies beyond any number
  // the engine computes with: the sizes so taken show blank with the reason.
  static const QString kBeyondAnyNumber;

  // An input file item: a real with the field's decimals, at least 3. (Codes go through
  // `fileCode` without a message of their own: a code that names no item makes the file
  // one of another layout.)
  void fileReal(vp::DataLayout& file, vp::NumberField* field, const QString& comment);

 private:
  vp::OptionGroup* population_ = nullptr;
};
