/*
 * Runs a niche breadth calculation through a vb::RESUSE call and shows three measures for either
 * abundance choice, plus Hurlbert's when abundances are entered. The constructor lays out inputs
 * and results and binds most of them to fields of the call; readInput fills in the rest from the
 * table and the count of individuals, and validateInput then checks both the call and the fields.
 * RadioGroup2 is the shared switch: its code decides which table columns and results are visible,
 * whether abundances are checked and whether the input file holds them. RadioGroup1 sets the
 * confidence level and the wording of the limit captions.
 */
#include "form_nicheb.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "confidence_code.h"
#include "dialogs.h"

namespace {

const QString kStatesRange = QStringLiteral("Number of resource states must be between 2 and 300.");
const QString kStatesFirst =
    QStringLiteral("You must enter the Number of Resource States (2-300) before entering data.");
// Shown for a cell that breaks the table's own rule; kUse words the same rule when the run checks
// the whole column.
const QString kTypedUse = QStringLiteral("Usage values cannot be negative.");
const QString kAbundance = QStringLiteral("Abundance values must be greater than 0.");
const QString kIndividuals = QStringLiteral("Number of individuals must be at least 2.");
const QString kCutoff = QStringLiteral("Cutoff proportion must be greater than 0 and less than or equal to 1.0.");
const QString kUse = QStringLiteral("Resource usage values cannot be negative.");
const QString kSmithLimits = QStringLiteral(" for Smith's FT");
// Serves two captions, B' and its standardized form. It has to end in B' because the second
// caption is followed directly by a separate small "A" label.
const QString kHurlbertLimits = QStringLiteral(" for Hurlbert's B'");

constexpr int kUseColumn = 1;
constexpr int kAbundanceColumn = 2;

}  // namespace

// Order matters here: NRNum exists before the table that takes it as its size, every field exists
// before it is bound, and result rows appear in the order they are added.
TFormNicheB::TFormNicheB(QWidget* parent)
    : EngineWindow("TFormNicheB", parent) {
  // Has no binding below, since readInput must clamp its value before it fits the call.
  NNNNum = addInput("NNNNum", QStringLiteral("Total Number of Individuals Measured"), vp::NumberField::Whole);
  NRNum = addSizeField("NRNum", QStringLiteral("Number of Resource States"), 2, kMaxStates, kStatesRange,
                       kStatesFirst);
  XPRONum = addInput("XPRONum", QStringLiteral("Cutoff proportion for the number of frequenctly used resources"),
                     vp::NumberField::Decimal, 2);
  // The two rules differ at zero: a use of 0 is accepted, as a resource may go unused, while an
  // abundance of 0 is refused.
  AdvStringGrid1 = addTable("AdvStringGrid1",
                            {.headers = {QStringLiteral("Resource State"), QStringLiteral("Amount of Resource Used"),
                                         QStringLiteral("Abundance of Resource")},
                             .maxRows = kMaxStates,
                             .size = NRNum,
                             .columns = {vw::Column::Real, vw::Column::Real},
                             .rules = {{.cols = {kUseColumn},
                                        .test = vw::ValueRule::nonNegative(),
                                        .message = kTypedUse,
                                        .read = vw::ColumnRule::Read::RealOrZero},
                                       {.cols = {kAbundanceColumn},
                                        .test = vw::ValueRule::positive(),
                                        .message = kAbundance,
                                        .read = vw::ColumnRule::Read::RealOrZero}}});
  AdvStringGrid1->autoSizeColumns(8);
  RadioGroup1 = addConfidenceOptions("RadioGroup1", QStringLiteral(" Confidence Limits "));
  // The codes 1 and 2 go to the call as IRES and are also tested in showAbundanceLayout,
  // validateInput and inputFileLayout, so they must change together.
  RadioGroup2 = addOptions("RadioGroup2", QStringLiteral(" Resource Abundance "),
                           {QStringLiteral("Assume all resources are equally abundant"),
                            QStringLiteral("Input each resource abundance")},
                           {1, 2}, 0);
  RadioGroup2->wrapItems(180);  // beside the long caption of the cutoff, on a small screen

  // The frame is created but not placed: the caller adds it to the result area at the right moment
  // between the rows, and keeps the pointer so that it can be hidden.
  const auto line = [this](const char* name) {
    auto* l = new QFrame(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
  };
  BANum = resultField("BANum", 3);
  SWNum = resultField("SWNum", 3);
  FTNum = resultField("FTNum", 3);
  XLFTNum = resultField("XLFTNum", 3);
  XUFTNum = resultField("XUFTNum", 3);
  JNum = resultField("JNum", 0);
  addResultRow(label("LabelBA", QStringLiteral("Levins' Standardized Niche Breadth")),
               {BANum, label("LabelEqBA", QStringLiteral("(Eq. 13.2)"), true)});
  addResultRow(label("LabelSW", QStringLiteral("Shannon-Wiener Evenness")),
               {SWNum, label("LabelEqSW", QStringLiteral("(Eq. 13.7)"), true)});
  addResultRow(label("LabelFT", QStringLiteral("Smith's FT Measure")),
               {FTNum, label("LabelEqFT", QStringLiteral("(Eq. 13.9)"), true)});
  // Code 2 is a starting text; showDefaults replaces it with the level actually selected.
  LabelCL1 = label("LabelCL1", confidenceLimitsLabel(2, kSmithLimits));
  addLimitsRow(LabelCL1, XLFTNum, XUFTNum, {.to = "LabelTo1"});
  addResultRow(label("LabelJ", QStringLiteral("Number of Frequently Used Resources")), {JNum});

  BPNum = resultField("BPNum", 3);
  VARBPNum = resultField("VARBPNum", 3);
  XLCLBPNum = resultField("XLCLBPNum", 3);
  XUCLBPNum = resultField("XUCLBPNum", 3);
  BPANum = resultField("BPANum", 3);
  XLBPANum = resultField("XLBPANum", 3);
  XUBPANum = resultField("XUBPANum", 3);
  QFrame* line1 = line("Line1");
  resultArea()->addWidget(line1);
  QLabel* bp = label("LabelBP", QStringLiteral("Hurlbert's Niche Breadth B'"));
  QLabel* varbp = label("LabelVARBP", QStringLiteral("Standard Error of Hurlbert's B'"));
  LabelCL2 = label("LabelCL2", confidenceLimitsLabel(2, kHurlbertLimits));
  addResultRow(bp, {BPNum});
  addResultRow(varbp, {VARBPNum});
  QLabel* to2 = addLimitsRow(LabelCL2, XLCLBPNum, XUCLBPNum, {.to = "LabelTo2"});
  // B' with the subscript A: in the caption's own text, and as a lowered small "A" right
  // after the limits caption, which keeps the text that follows the confidence level.
  QLabel* bpa = label("LabelBPA", QStringLiteral("Hurlbert's Standardized Niche Breadth (B'<sub>A</sub>)"));
  bpa->setTextFormat(Qt::RichText);
  LabelCL3 = label("LabelCL3", confidenceLimitsLabel(2, kHurlbertLimits));
  QLabel* a2 = label("LabelA2", QStringLiteral("A"));
  QFont small = a2->font();
  small.setPointSizeF(small.pointSizeF() * 0.75);
  a2->setFont(small);
  a2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  // One container makes the two labels act as a single caption, and hiding it hides both. Zero
  // margins and spacing keep the "A" tight against the B' before it.
  auto* cl3 = new QWidget(this);
  cl3->setObjectName(QStringLiteral("CaptionCL3"));
  auto* cl3Row = new QHBoxLayout(cl3);
  cl3Row->setContentsMargins(0, 0, 0, 0);
  cl3Row->setSpacing(0);
  cl3Row->addWidget(LabelCL3);
  cl3Row->addWidget(a2);
  addResultRow(bpa, {BPANum});
  QLabel* to3 = addLimitsRow(cl3, XLBPANum, XUBPANum, {.to = "LabelTo3"});
  QFrame* line2 = line("Line2");
  resultArea()->addWidget(line2);
  // Everything that disappears with equal abundances. A widget added to the Hurlbert block must be
  // listed here too, or it stays on screen alone; cl3 stands for both labels inside it.
  hurlbertGroup = {BPNum, VARBPNum, XLCLBPNum, XUCLBPNum, BPANum, XLBPANum, XUBPANum, bp, varbp, LabelCL2, to2,
                   bpa, cl3, to3, line1, line2};

  // validateInput reads NR and IRES from the call, so it depends on these bindings.
  bindArgument(NRNum, &vb::RESUSE::NR);
  bindArgument(XPRONum, &vb::RESUSE::XPRO);
  bindArgument(RadioGroup1, &vb::RESUSE::LCL);
  bindArgument(RadioGroup2, &vb::RESUSE::IRES);
  bindResult(JNum, &vb::RESUSE::J);
  bindResult(BANum, &vb::RESUSE::BA);
  bindResult(SWNum, &vb::RESUSE::SW);
  bindResult(FTNum, &vb::RESUSE::FT);
  bindResult(XLFTNum, &vb::RESUSE::XLFT);
  bindResult(XUFTNum, &vb::RESUSE::XUFT);
  // With equal abundances the Hurlbert fields, hidden, receive the zeros of the call.
  bindResult(BPNum, &vb::RESUSE::BP);
  bindResult(VARBPNum, &vb::RESUSE::VARBP);
  bindResult(XLCLBPNum, &vb::RESUSE::XLCLBP);
  bindResult(XUCLBPNum, &vb::RESUSE::XUCLBP);
  bindResult(BPANum, &vb::RESUSE::BPA);
  bindResult(XLBPANum, &vb::RESUSE::XLBPA);
  bindResult(XUBPANum, &vb::RESUSE::XUBPA);
  // A new confidence level clears only the six limits; the measures stay.
  optionClears(RadioGroup1, {XLFTNum, XUFTNum, XLCLBPNum, XUCLBPNum, XLBPANum, XUBPANum});
}

// Brings the captions, table columns and Hurlbert rows into line with the selected options, which
// the constructor does not do itself.
void TFormNicheB::showDefaults() {
  setLimitLabels(RadioGroup1->code());
  showAbundanceLayout();
}

void TFormNicheB::setLimitLabels(std::int32_t code) {
  LabelCL1->setText(confidenceLimitsLabel(code, kSmithLimits));
  LabelCL2->setText(confidenceLimitsLabel(code, kHurlbertLimits));
  LabelCL3->setText(confidenceLimitsLabel(code, kHurlbertLimits));
}

// Code 1: two columns, no Hurlbert measures; code 2: the abundance column and Hurlbert's
// measures. The abundances typed before stay in their cells while hidden.
void TFormNicheB::showAbundanceLayout() {
  // The count passed on leaves out the row-number column: code 1 gives 1 data column, code 2 gives
  // 2.
  const bool given = RadioGroup2->code() == 2;
  AdvStringGrid1->setDataCols(given ? 2 : 1);
  for (QWidget* w : hurlbertGroup) w->setVisible(given);
}

// Any group other than RadioGroup1 is taken to be the abundance choice, so a third option group
// would need its own branch.
void TFormNicheB::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup1)
    setLimitLabels(group->code());
  else
    showAbundanceLayout();
}

// Every row of both columns, shown or not, blank cells first made "0".
bool TFormNicheB::readInput(vb::RESUSE& call) {
  // IOPT, NS and IOPT2 are fixed for this form; no control sets them.
  call.IOPT = 1;
  // The field yields 64 bits and the call takes 32. An entry of 3000000000 becomes 2147483647,
  // where a bare cast would wrap to -1294967296.
  call.NNN = static_cast<std::int32_t>(std::clamp<std::int64_t>(NNNNum->whole(), std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max()));
  call.NS = 0;
  call.IOPT2 = 0;
  AdvStringGrid1->zeroBlankCells(kMaxStates, kUseColumn, kAbundanceColumn);
  // Table rows count from 1 and the arrays from 0, so row 1 goes to R[0] and A[0]. Rows beyond NR
  // are copied as well, but validateInput does not look at them.
  for (int i = 1; i <= kMaxStates; ++i) {
    call.R[i - 1] = vb::real32(AdvStringGrid1->cellReal(kUseColumn, i));
    call.A[i - 1] = vb::real32(AdvStringGrid1->cellReal(kAbundanceColumn, i));
  }
  return true;
}

// The number of states is checked first because both loops below use NR as their bound on R and A.
vw::Check TFormNicheB::validateInput(const vb::RESUSE& call) {
  if (!sizeInRange(NRNum)) return refuse(NRNum, kStatesRange);
  if (NNNNum->whole() < 2) return refuse(NNNNum, kIndividuals);
  const double cutoff = XPRONum->value();
  // Written as a negated comparison so that a NaN is refused too. The upper end is included: 1.0
  // passes, 0 does not.
  if (!(cutoff > 0.0) || cutoff > 1.0) return refuse(XPRONum, kCutoff);
  for (int i = 0; i < call.NR; ++i) {
    if (call.R[i] < 0.0f) return refuse(nullptr, kUse);
    // Abundances count with code 2 alone; otherwise hidden cells, zeroed by readInput when blank,
    // would block a run that assumes equal abundances.
    if (call.IRES == 2 && !(call.A[i] > 0.0f)) return refuse(nullptr, kAbundance);
  }
  // The proportions of use divide by the total use.
  double used = 0.0;
  // Negative uses are already refused, so the sum is 0 just when each of the first NR uses is 0.
  // With NR = 3, uses of 0, 0, 0 are refused even if row 4 holds 5.
  for (int i = 0; i < call.NR; ++i) used += call.R[i];
  if (!(used > 0.0)) return refuse(AdvStringGrid1, QStringLiteral("No use was recorded."));
  return vw::Check::Valid;
}

// After the title: the mode line (written, skipped on reading), Y, n, the confidence
// code, the n uses, the abundance code, the n abundances with code 2 only, and the
// cutoff proportion with 2 decimals. Values read into the table show 2 decimals.
void TFormNicheB::inputFileLayout(vp::DataLayout& file) {
  fileKindLine(file, QStringLiteral("1\t...1=calculate niche breadth, 2=calculate niche overlap"));
  fileValue(file, NNNNum, QStringLiteral("...Number of individuals measured"));
  fileSize(file, NRNum, QStringLiteral("...Number of resource states"));
  fileCode(file, RadioGroup1, QStringLiteral("...% Confidence Limits: 1=90  2=95  3=99"), vw::kConfidenceCode);
  vp::TableLayout use = fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(kUseColumn, 2)});
  use.rowComments = {QStringLiteral("...array of amount of resource used")};
  file.table(std::move(use));
  // Must precede the abundance table, whose presence depends on the code this line loads.
  fileCode(file, RadioGroup2, QStringLiteral("...1=assume all resources equally abundant, 2=input abundances"));
  vp::TableLayout abundance =
      fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(kAbundanceColumn, 2)});
  abundance.rowComments = {QStringLiteral("...array of abundance of resource")};
  // The condition is a callback, so it sees the option as it stands when called, not as it was
  // when the layout was built. With code 1 the cutoff follows the abundance code directly.
  file.table(std::move(abundance)).onlyIf([this] { return RadioGroup2->code() == 2; });
  fileValue(file, XPRONum, QStringLiteral("...cutoff proportion for number of frequently used resources"));
}
