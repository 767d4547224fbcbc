#pragma once
// The five sample size windows of one design each (NEEDSIZE designs 1 to 5): means and
// variances of a normal variable, proportions, Poisson and negative binomial counts. One
// class, driven by a table of the five windows (`SampleMember`): caption, design,
// fields with their labels, decimals, engine arguments, checks and file comments. The
// window of means also chooses absolute or relative precision, which retitles its two
// fields. Registered as TFormSample1 to TFormSample5; input files "Sample1.in" to
// "Sample5.in".
#include <vector>

#include "sample_size_window.h"

// One input field of a window.
struct SampleField {
  const char* name;           // "DNum"
  const char* labelName;      // "LabelD"
  const char* label;          // "\r" starts a new line
  const char* relativeLabel;  // under relative precision (window of means); nullptr: no other
  int decimals;
  float vb::NEEDSIZE::*argument;
  float vb::NEEDSIZE::*sameValue;  // a second argument that gets the same value, or nullptr
  const char* check;               // "Value for ... must be positive."
  const char* comment;             // its input file line
  const char* relativeComment;     // under relative precision; nullptr: the same
  // The largest value the design takes (a proportion 1, a per cent 100), and the message
  // for a value above it; 0: no upper bound.
  float most = 0.0f;
  const char* aboveMost = nullptr;
};

struct SampleMember {
  const char* className;
  std::int32_t design;  // ITYPE
  const char* equation;
  bool precision;  // the precision option (window of means)
  std::vector<SampleField> fields;  // in window, check and file order
  int finiteDecimals;
  const char* designLine;  // line 3 of the file: the window's own code, no other
  const char* populationComment;
};

class TFormSample : public SampleSizeWindow {
  Q_OBJECT
 public:
  // `window` 1 to 5.
  explicit TFormSample(int window, QWidget* parent = nullptr);
  static const SampleMember& member(int window);

  // Inputs (those of other windows are null).
  vp::NumberField* DNum = nullptr;
  vp::NumberField* CVSDNum = nullptr;
  vp::NumberField* VNum = nullptr;
  vp::NumberField* PNum = nullptr;
  vp::NumberField* VVNum = nullptr;
  vp::NumberField* XKNum = nullptr;
  vp::OptionGroup* RadioGroup2 = nullptr;  // precision: 1 Absolute, 2 Relative (window of means)
  vp::OptionGroup* RadioGroup3 = nullptr;  // population: 1 Finite, 2 Infinite

  static constexpr std::int32_t kAbsolute = 1;
  static constexpr std::int32_t kRelative = 2;
  std::int32_t precision() const { return RadioGroup2 ? RadioGroup2->code() : 0; }

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::NEEDSIZE& call) override;
  vw::Check validateInput(const vb::NEEDSIZE& call) override;
  void showResults(const vb::NEEDSIZE& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  void showPrecision();

  const SampleMember& member_;
  std::vector<vp::NumberField*> fields_;
  std::vector<QLabel*> labels_;
};
