#pragma once
// Shape-Restricted Line Transect Estimate (LTSHAPE): density from up to 20 transects
// with their lengths and sightings, and the perpendicular sighting distances given one
// by one (up to 900) or as a histogram of up to 20 classes. The engine fits a detection
// curve of restricted shape and finds simulated confidence limits, which takes a while:
// the wait panel shows meanwhile. Input file "Transan.in".
#include <array>
#include <cstdint>
#include <functional>

#include "LTSHAPE_binding.h"
#include "procedure_window.h"

class QLabel;

class TFormTransan : public vw::EngineWindow<vb::LTSHAPE> {
  Q_OBJECT
 public:
  explicit TFormTransan(QWidget* parent = nullptr);

  // Inputs.
  vp::NumberField* NTRANNum;      // number of transects, 1..20
  vp::NumberField* NOCNum;        // raw: number of grouping classes, 5..20
  vp::NumberField* RNOCNum;       // frequency: the same as a real, rounded half to even
  vp::NumberField* GRSIZENum;     // frequency: class width
  vp::NumberField* BOUNDRawNum;   // raw: theoretical upper limit of sighting distance
  vp::NumberField* BOUNDFreqNum;  // frequency: the same bound
  vp::NumberField* TLNum;         // percentiles of the inflection point (printed only)
  vp::NumberField* TUNum;
  vp::NumberField* NFLATNum;      // shoulder width in classes
  vp::NumberField* TAILXNum;      // minimum tail height, per cent
  QLabel* GRSIZELabel;
  QLabel* UnitsLabelGRSIZE;
  QLabel* LabelBoundRaw;
  QLabel* LabelBoundRaw1;
  QLabel* LabelBoundFreq;
  vp::OptionGroup* RadioGroupNGROUP;  // " Data Input ": raw 1, frequency 2
  vp::OptionGroup* RadioGroupMEASUR;  // meters 1, feet 2, miles 3
  vp::OptionGroup* RadioGroupLCL;     // " Confidence Limits ": code = item + 1
  vw::DataTable* AdvStringGridTrans;  // length, number of observations; 20 rows
  vw::DataTable* AdvStringGridData;   // distances (900 rows) or class counts (20)
  // Results.
  vp::NumberField* TRANSLNum;
  vp::NumberField* LargestSightNum;
  vp::NumberField* NALLNum;
  vp::NumberField* MeanObsNum;
  vp::NumberField* DESTNum;
  vp::NumberField* LESTNum;
  vp::NumberField* UESTNum;
  vp::NumberField* DESTNum2;
  vp::NumberField* LESTNum2;
  vp::NumberField* UESTNum2;
  vp::NumberField* DESTNum3;
  vp::NumberField* LESTNum3;
  vp::NumberField* UESTNum3;
  QLabel* LargestSightLabel;
  QLabel* UnitsLabel1;
  QLabel* UnitsLabel2;
  QLabel* UnitsLabel3;
  QLabel* UnitsLabel4;
  QLabel* UnitsLabel5;
  QLabel* CL1Label;
  QLabel* Label12;
  QLabel* DESTLabel1;
  QLabel* DESTLabel2;
  QLabel* DESTLabel3;

  // Window state: the option codes.
  std::int32_t NGROUP = 1;  // data input
  std::int32_t MEASUR = 1;  // unit of measure
  std::int32_t LCL = 2;     // confidence

  // m: RNOCNum rounded to the nearest whole number, a half to the even neighbour.
  double classCount() const;
  // The raw distances entered: rows 1 to the last whose text is not "0" (the rows the
  // input file keeps).
  int distancesEntered() const;

  // The window's own exit rules (addExitCheck), true when the value passes: the number of
  // transects and of classes also show their rows.
  bool NTranNumExit();
  bool RNOCNumExit();
  bool NFLATNumExit();

 protected:
  void showDefaults() override;
  void optionChosen(vp::OptionGroup* group) override;
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override;
  void tableClicked(vp::StringGrid* table, int col, int row) override;
  bool readInput(vb::LTSHAPE& call) override;
  vw::Check validateInput(const vb::LTSHAPE& call) override;
  void showResults(const vb::LTSHAPE& call) override;
  void inputFileLayout(vp::DataLayout& file) override;
  void prepareLoad() override;

 private:
  bool raw() const { return NGROUP != 2; }
  void applyDataInput();
  void applyUnits();
  void applyConfidence();
  // The distance table shows m rows in frequency mode when m lies in 5..20.
  void showClassRows();
  // Scalars of the file: the value, a TAB and the comment.
  // A real written with `decimals` where they hold it whole (else in the shortest form
  // that does), shown on loading with the field's decimals on the same terms; then
  // `loaded` runs.
  void fileReal(vp::DataLayout& file, vp::NumberField* field, int decimals, const QString& comment,
                std::function<void()> loaded = {});

  // What the run read, for the checks (the engine's 32-bit arguments round it).
  struct Survey {
    double observations = 0;  // the transects' counts, each rounded, added up
    double largest = 0;       // raw: the largest distance of rows 1..NALL
    double bound = 0;         // the bound field's value
    double classes = 0;       // frequency: RNOCNum (n)
    double width = 0;         // frequency: GRSIZENum (w)
    std::int64_t classSum = 0;  // frequency: the class counts of rows 1..m added up
    bool negative = false;    // a distance or class count below 0 in rows 1..900
  };
  Survey survey_;
};
