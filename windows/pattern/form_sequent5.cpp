/*
 * Takes a series of mark-recapture samples from a table, sends it to the engine and shows two
 * population estimates once the recaptures reach a set number. readInput copies the table into the
 * call and into integer arrays; validateInput works on those arrays, so it depends on readInput
 * having run first. Afterwards the total ISRT is compared with SR in two places, the result
 * bindings and showResults, and these decide together whether estimates or a notice appear.
 */
#include "form_sequent5.h"

#include <QLabel>

#include "dialogs.h"
#include "number_read.h"

namespace {

const QString kCheckSample = QStringLiteral(
    "The number Newly Marked and Released + the number Already Marked cannot be greater than the total Number of "
    "Captures.  Check Sample Time # ");
const QString kCheckMarked = QStringLiteral(
    "The number Already Marked cannot be greater than the animals marked in the samples before it (Number of "
    "Captures - Already Marked, summed).  Check Sample Time # ");
const QString kNoEstimate = QStringLiteral(
    "The recaptures have not reached the predetermined number: no population estimate until they do.");

}  // namespace

TFormSequent5::TFormSequent5(QWidget* parent)
    : EngineWindow("TFormSequent5", parent) {
  ALNum = addInput("ALNum", QStringLiteral("Probability of Type I error (alpha)"), vp::NumberField::Decimal, 3);
  BENum = addInput("BENum", QStringLiteral("Probability of Type II error (beta)"), vp::NumberField::Decimal, 3);
  SRNum = addInput("SRNum", QStringLiteral("Predetermined number of recaptures for stopping rule"),
                   vp::NumberField::Decimal, 4);
  // Column 0 is the sample time and has no rule. Columns 1 to 3 are captures, already marked and
  // newly marked, the same numbers that readInput, lastSampleRow and the file layout use.
  AdvStringGrid1 = addTable("AdvStringGrid1",
                            {.headers = {QStringLiteral("Sample Time"), QStringLiteral("Number of Captures"),
                                         QStringLiteral("Already Marked"), QStringLiteral("Newly Marked and Released")},
                             .maxRows = kSamples,
                             .columns = {vw::Column::Integer, vw::Column::Integer, vw::Column::Integer},
                             .rules = {{.cols = {1},
                                        .test = vw::ValueRule::atLeast(1),
                                        .message = QStringLiteral("Number of captures must be at least 1."),
                                        .read = vw::ColumnRule::Read::Whole},
                                       {.cols = {2},
                                        .test = vw::ValueRule::nonNegative(),
                                        .message = QStringLiteral("Number of recaptures cannot be a negative value."),
                                        .read = vw::ColumnRule::Read::Whole},
                                       {.cols = {3},
                                        .test = vw::ValueRule::nonNegative(),
                                        .message = QStringLiteral("Number of deaths cannot be a negative value."),
                                        .read = vw::ColumnRule::Read::Whole}}});
  AdvStringGrid1->autoSizeColumns();

  JLabel = label("JLabel", QStringLiteral("You exceeded the predetermined number of recaptures in sample # "));
  JNum = resultField("JNum", 0);
  SRTLabel = label("SRTLabel", QStringLiteral("You have not yet reached the predetermined number of recaptures.  You "
                                              "need to collect more samples."));
  // One result row holds both outcomes: showResults shows either this notice or JLabel with JNum,
  // so the notice starts hidden.
  SRTLabel->hide();
  addResultRow(JLabel, {JNum, SRTLabel});
  SRTNum = resultField("SRTNum", 0);
  Label11 = label("Label11", QStringLiteral("0"));
  addResultRow(label("LabelTotal", QStringLiteral("Total number of recaptures is")),
               {SRTNum, label("LabelUpTo", QStringLiteral("up to and including")), Label11,
                label("LabelSamples", QStringLiteral("samples "))});

  XN1Num = resultField("XN1Num", 1);
  X4Num = resultField("X4Num", 1);
  X5Num = resultField("X5Num", 1);
  XN1CNum = resultField("XN1CNum", 1);
  X4CNum = resultField("X4CNum", 1);
  X5CNum = resultField("X5CNum", 1);
  addResultRow(label("LabelGoodman", QStringLiteral("Goodman Model")), {});
  addResultRow(label("LabelPop1", QStringLiteral("Population Estimate")),
               {XN1Num, label("LabelEq1", QStringLiteral("(Eq. 9.37)"), true)});
  addLimitsRow(label("LabelCL1", QStringLiteral("95 % Confidence Limits")), X4Num, X5Num, {.to = "LabelTo1"});
  addResultRow(label("LabelChapman", QStringLiteral("Chapman Model")), {});
  addResultRow(label("LabelPop2", QStringLiteral("Population Estimate")),
               {XN1CNum, label("LabelEq2", QStringLiteral("(Eq. 9.41)"), true)});
  addLimitsRow(label("LabelCL2", QStringLiteral("95 % Confidence Limits")), X4CNum, X5CNum, {.to = "LabelTo2"});
  addResultRow(label("LabelNote", QStringLiteral("Use Chapman's model for small populations in which less than 10% "
                                                 "of the population is marked.")),
               {});

  bindArgument(ALNum, &vb::STEPSAMP::AL);
  bindArgument(BENum, &vb::STEPSAMP::BE);
  bindArgument(SRNum, &vb::STEPSAMP::SR);
  bindResult(SRTNum, &vb::STEPSAMP::ISRT);
  bindResult(JNum, &vb::STEPSAMP::J);
  // The estimates only once the recaptures reached the stopping rule.
  const When reached = when([](const vb::STEPSAMP& call) {
    // Equality counts as reached: with SR at 50, a total of 50 fills the estimates and 49 does
    // not. showResults repeats this test, and the two must stay alike, or the estimates and the
    // message beside them would disagree.
    return static_cast<double>(call.ISRT) >= static_cast<double>(call.SR);
  });
  bindResult(XN1Num, &vb::STEPSAMP::XN1, reached);
  bindResult(X4Num, &vb::STEPSAMP::X4, reached);
  bindResult(X5Num, &vb::STEPSAMP::X5, reached);
  bindResult(XN1CNum, &vb::STEPSAMP::XN1C, reached);
  bindResult(X4CNum, &vb::STEPSAMP::X4C, reached);
  bindResult(X5CNum, &vb::STEPSAMP::X5C, reached);
}

bool TFormSequent5::readInput(vb::STEPSAMP& call) {
  call.ITYPE = 5;
  // Blank cells count as 0 (and show it); every sample is read.
  AdvStringGrid1->zeroBlankCells(kSamples);
  for (int r = 1; r <= kSamples; ++r) {
    const auto i = static_cast<std::size_t>(r - 1);
    caught_[i] = AdvStringGrid1->cellInt(1, r);
    marked_[i] = AdvStringGrid1->cellInt(2, r);
    released_[i] = AdvStringGrid1->cellInt(3, r);
    // The engine gets 32-bit reals, which cannot hold every whole number above 16,777,216; the
    // integer arrays keep the exact counts for the checks.
    call.CT[i] = vb::real32(caught_[i]);
    call.RT[i] = vb::real32(marked_[i]);
    call.UT[i] = vb::real32(released_[i]);
  }
  return true;
}

vw::Check TFormSequent5::validateInput(const vb::STEPSAMP& call) {
  // Written as a negated range test, so a value that is not a number is refused too: its
  // comparisons are all false.
  if (!(call.AL > 0 && call.AL < 1)) return refuse(ALNum, QStringLiteral("Alpha must be between 0 and 1."));
  if (!(call.BE > 0 && call.BE < 1)) return refuse(BENum, QStringLiteral("Beta must be between 0 and 1."));
  if (call.SR < 2) return refuse(SRNum, QStringLiteral("Number of recaptures must be at least 2."));
  // Row by row: a sample is checked fully before the next. A sample cannot recapture
  // more marked animals than are at large: those caught unmarked in the samples before.
  std::int64_t atLarge = 0;
  for (int r = 1; r <= kSamples; ++r) {
    const auto i = static_cast<std::size_t>(r - 1);
    // Widened to 64 bits so that m + u and the running total cannot overflow: two 32-bit counts
    // can add up to 4,294,967,294.
    const std::int64_t c = caught_[i], m = marked_[i], u = released_[i];
    if (c < 0 || m < 0 || u < 0) return refuse(nullptr, QStringLiteral("Values entered in table cannot be negative."));
    if (m + u > c) return refuse(nullptr, kCheckSample + QString::number(r) + QStringLiteral("."));
    // The first sample meets a total of 0, so it can have no marked animals. With captures 10 and
    // marked 0, then 20 and 5, the total goes from 10 to 25, and a third sample may have at most
    // 25 marked. An all-zero row passes, so unused rows are not refused.
    if (m > atLarge) return refuse(nullptr, kCheckMarked + QString::number(r) + QStringLiteral("."));
    // Added after the test, so a sample's own unmarked animals do not count towards its
    // recaptures. The amount cannot be negative, since m + u is at most c and u is at least 0.
    atLarge += c - m;
  }
  return vw::Check::Valid;
}

void TFormSequent5::showResults(const vb::STEPSAMP& call) {
  Label11->setText(call.J == kSamples ? QStringLiteral("all") : QString::number(call.J));
  const bool reached = static_cast<double>(call.ISRT) >= static_cast<double>(call.SR);
  JLabel->setVisible(reached);
  JNum->setVisible(reached);
  SRTLabel->setVisible(!reached);
  // The list must name the same fields as the bindings made with reached, so that each estimate
  // left out gets the reason.
  if (!reached) notEstimable({XN1Num, X4Num, X5Num, XN1CNum, X4CNum, X5CNum}, kNoEstimate);
}

// Searches upwards from the bottom: captures in rows 1, 2 and 5 give 5. It reads the cells and not
// caught_, which holds only what the last run read. A cell that is not a whole number is passed
// over.
int TFormSequent5::lastSampleRow() const {
  for (int r = kSamples; r > 1; --r) {
    const auto c = vp::strictInt32(AdvStringGrid1->cells(1, r));
    if (c && c.value > 0) return r;
  }
  return 1;
}

// Clears the old series first: after 40 samples, loading a file of 12 would otherwise leave rows
// 13 to 40 in place.
void TFormSequent5::prepareLoad() { AdvStringGrid1->fillZeros(); }

void TFormSequent5::inputFileLayout(vp::DataLayout& file) {
  fileKindLine(file, QStringLiteral("5\t... Type of data 5=Schnabel Estimate"));
  fileValue(file, ALNum, QStringLiteral("...Alpha"));
  fileValue(file, BENum, QStringLiteral("...Beta"));
  // Saved as the whole part of the field's value.
  file.integer(
      QStringLiteral("...Predetermined number of recaptures for stopping rule"),
      [this] { return static_cast<qint64>(SRNum->whole()); },
      [this](qint64 v) { SRNum->setValue(static_cast<double>(v)); });
  fileNamed(file, SRNum);
  vp::TableLayout samples = fileTable(
      AdvStringGrid1, {vp::TableColumn::integer(1), vp::TableColumn::integer(2), vp::TableColumn::integer(3)});
  // Samples 1 to the last one with captures, so a sample left empty between two others
  // does not cut the series short; read back to the end of the file (at most 100).
  samples.rows = [this] { return qint64{lastSampleRow()}; };
  // The file holds no count of samples, so the table has to stay the last entry; a line after it
  // would be read as another sample.
  samples.untilEnd = true;
  samples.rowComments = {QStringLiteral("...no. captures, recaptures, newly marked")};
  file.table(std::move(samples));
}
