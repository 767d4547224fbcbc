#include "form_index.h"

#include <QFont>
#include <QFormLayout>
#include <QLabel>

#include "dialogs.h"

namespace {

const QString kNegative = QStringLiteral("Values cannot be negative.");

}  // namespace

TFormIndex::TFormIndex(QWidget* parent)
    : CountsOrFrequenciesWindow(
          "TFormIndex",
          {.rows = kRows,
           .kind = vw::Column::Integer,
           .rules = {{.test = vw::ValueRule::nonNegative(), .message = kNegative, .read = vw::ColumnRule::Read::Whole}},
           .emptiedCellCounts = true},
          parent) {
  XBARNum = resultField("XBARNum", 4);
  VAR1Num = resultField("VAR1Num", 4);
  VNEWNum = resultField("VNEWNum", 3);
  CHI2Num = resultField("CHI2Num", 3);
  NDFNum = resultField("NDFNum", 0);
  ALPH8Num = resultField("ALPH8Num", 4);
  MORISNum = resultField("MORISNum", 3);
  XIPNum = resultField("XIPNum", 4);
  addResultRow(label("LabelXBAR", QStringLiteral("Sample Mean")), {XBARNum});
  addResultRow(label("LabelVAR", QStringLiteral("Variance ")), {VAR1Num});
  addResultRow(label("LabelVNEW", QStringLiteral("Variance to Mean Ratio")), {VNEWNum});
  QLabel* test = label("LabelTest", QStringLiteral("Variance-Mean Ratio Test for a Clumped Distribution"));
  QFont bold = test->font();
  bold.setBold(true);
  test->setFont(bold);
  addResultRow(test, {});
  addResultRow(label("LabelClumped", QStringLiteral("(If significant, you have a clumped distribution)")), {});
  addTestRow(label("LabelCHI2", QStringLiteral("Chi-squared to test var/mean = 1.0")), {CHI2Num}, NDFNum,
             {.with = "LabelWith", .degrees = "LabelDF", .probability = ALPH8Num});
  addProbabilityRow("LabelALPH8", ALPH8Num);
  addResultRow(label("LabelMORIS", QStringLiteral("Morisita's index of dispersion")),
               {MORISNum, label("LabelEqMORIS", QStringLiteral("(Eq. 6.19)"), true)});
  addResultRow(label("LabelXIP", QStringLiteral("Morisita's standardized index of dispersion")),
               {XIPNum, label("LabelEqXIP", QStringLiteral("(Eqs. 6.23 - 6.26)"), true)});

  bindResult(XBARNum, &vb::SPREADIX::XBAR);
  bindResult(VAR1Num, &vb::SPREADIX::VAR);
  bindResult(VNEWNum, &vb::SPREADIX::VNEW);
  bindResult(CHI2Num, &vb::SPREADIX::CHI2);
  bindResult(NDFNum, &vb::SPREADIX::NDF);
  bindResult(ALPH8Num, &vb::SPREADIX::ALPH8);
  bindResult(MORISNum, &vb::SPREADIX::MORIS);
  bindResult(XIPNum, &vb::SPREADIX::XIP);
}

void TFormIndex::showDefaults() {
  CountsOrFrequenciesWindow::showDefaults();
  LCL = 2;
}

// One pass over rows 1 to 1400, as the checks go: an empty cell of either table becomes
// "0"; then the row of the chosen table is read as a whole number, and the first negative
// one ends the pass (the check refuses it) before any later row is read. A raw cell
// still holding the end-of-list blank is sent as -99, which ends the engine's list.
bool TFormIndex::readInput(vb::SPREADIX& call) {
  call.IDATA = IDATA;
  call.LCL = LCL;
  negativeRow_ = 0;
  AdvStringGrid1->beginUpdate();
  AdvStringGrid2->beginUpdate();
  const auto done = [this] {
    AdvStringGrid1->endUpdate();
    AdvStringGrid2->endUpdate();
  };
  try {
    for (int r = 1; r <= kRows; ++r) {
      for (vw::DataTable* t : {AdvStringGrid1, AdvStringGrid2})
        if (t->cells(1, r).isEmpty()) t->setCells(1, r, QStringLiteral("0"));
      std::int32_t value = 0;
      if (IDATA == 1) {
        if (AdvStringGrid1->cells(1, r) == kEndOfList) {
          call.X[r - 1] = -99.0f;
          continue;
        }
        value = AdvStringGrid1->cellInt(1, r);
        call.X[r - 1] = vb::real32(value);
      } else {
        value = AdvStringGrid2->cellInt(1, r);
        call.X[r - 1] = vb::real32(AdvStringGrid2->cellReal(0, r));
        call.F[r - 1] = vb::real32(value);
      }
      if (value < 0) {
        negativeRow_ = r;
        break;
      }
    }
  } catch (...) {
    done();
    throw;
  }
  done();
  return true;
}

vw::Check TFormIndex::validateInput(const vb::SPREADIX& call) {
  if (negativeRow_ != 0) return refuse(nullptr, kNegative);
  // The variance has n - 1 degrees of freedom.
  if (quadratsAndIndividuals(call).first < 2)
    return refuse(IDATA == 1 ? AdvStringGrid1 : AdvStringGrid2,
                  IDATA == 1 ? QStringLiteral("Enter the counts of at least 2 quadrats: the variance needs 2 or more.")
                             : QStringLiteral("The frequencies must add up to at least 2 quadrats: the variance needs "
                                              "2 or more."));
  return vw::Check::Valid;
}

// The quadrats counted and the individuals in them, as the engine tallies them: raw
// counts up to the end of the list, or the frequencies of the classes 0, 1, 2 ...
std::pair<double, double> TFormIndex::quadratsAndIndividuals(const vb::SPREADIX& call) {
  double quadrats = 0.0, individuals = 0.0;
  for (std::size_t i = 0; i < call.X.size(); ++i) {
    if (call.IDATA != 2) {
      if (call.X[i] < 0.0f) break;
      quadrats += 1.0;
      individuals += call.X[i];
    } else {
      quadrats += call.F[i];
      individuals += static_cast<double>(call.F[i]) * call.X[i];
    }
  }
  return {quadrats, individuals};
}

void TFormIndex::showResults(const vb::SPREADIX& call) {
  // The ratio and its test divide by the mean; Morisita's index by N (N - 1) individuals.
  const double individuals = quadratsAndIndividuals(call).second;
  if (individuals == 0.0)
    notEstimable({VNEWNum, CHI2Num, ALPH8Num, MORISNum, XIPNum},
                 QStringLiteral("Every quadrat holds 0 individuals, so the variance-to-mean ratio, its test and "
                                "Morisita's indices cannot be estimated."));
  else if (individuals == 1.0)
    notEstimable({MORISNum, XIPNum},
                 QStringLiteral("With a single individual Morisita's indices cannot be estimated."));
}

// After the title: the data-input code, then one row a line to the end of the file: the
// quadrat number (or number of individuals), not read back, and the count (or
// frequency), without decimals, into the next row of the table of the code. Reading the
// code resets that table first, so nothing of an earlier list stays below the rows read.
void TFormIndex::inputFileLayout(vp::DataLayout& file) {
  fileDataCode(file);
  fileCounts(file);
}
