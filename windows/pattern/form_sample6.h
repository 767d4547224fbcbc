#pragma once
// Specialized Ecological Variables (NEEDSIZE designs 6 to 9): the size of the second
// Petersen sample, the total recaptures of a Schnabel study, the sightings and transect
// length of a line transect, and the points of plotless sampling. The type of data
// enables the fields and options it reads; the others keep their values. Input file
// "Sample6.in", whose third line (the type) decides the rest.
#include "sample_size_window.h"

class TFormSample6 : public SampleSizeWindow {
  Q_OBJECT
 public:
  explicit TFormSample6(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* DNum;
  vp::NumberField* XPOPNum;
  vp::NumberField* XMNum;
  vp::NumberField* XXNum;
  QLabel* LabelXPOP;
  QLabel* LabelXM;
  QLabel* LabelXX;
  vp::OptionGroup* RadioGroup2;  // type of data: item + 5 (6 Petersen ... 9 plotless)
  vp::OptionGroup* RadioGroup3;  // measurements: 1 nearest, 2 second, 3 third nearest neighbour
  vp::OptionGroup* RadioGroup4;  // population: 1 Finite, 2 Infinite
  // Result of the line transect.
  vp::NumberField* XLENGNum;
  QLabel* LabelXLENG1;
  QLabel* LabelXLENG2;

  static constexpr std::int32_t kPetersen = 6;
  static constexpr std::int32_t kSchnabel = 7;
  static constexpr std::int32_t kTransect = 8;
  static constexpr std::int32_t kPlotless = 9;
  std::int32_t type() const { return RadioGroup2->code(); }

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool readInput(vb::NEEDSIZE& call) override;
  vw::Check validateInput(const vb::NEEDSIZE& call) override;
  void inputFileLayout(vp::DataLayout& file) override;

 private:
  // The controls the type reads enabled, the others disabled.
  void showType();
};
