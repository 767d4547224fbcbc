#include "form_clark.h"

#include <QFont>

namespace {

const QString kRange = QStringLiteral("The number of individuals must be between 3 and 2500.");
const QString kNegative = QStringLiteral("Distances cannot be negative.");

}  // namespace

TFormClark::TFormClark(QWidget* parent)
    : NeighbourWindow("TFormClark",
                      {.areaName = "AREANum",
                       .maxIndividuals = kMaxIndividuals,
                       .rangeMessage = kRange,
                       .clickMessage =
                           QStringLiteral("You must enter the Number of Individuals (3-2500) before entering data."),
                       .typedNegative = kNegative},
                      parent) {
  AREANum = areaField();
  addDistanceTable();
  addSums();

  RANum = resultField("RANum", 3);
  RENum = resultField("RENum", 3);
  SRNum = resultField("SRNum", 5);
  ZEDNum = resultField("ZEDNum", 2);
  RRNum = resultField("RRNum", 2);
  QLabel* heading = label("LabelClark", QStringLiteral("Clark and Evans Test"));
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  addResultRow(heading, {label("LabelStrip", QStringLiteral("(Assumes Boundary Strip!)"))});
  addResultRow(label("LabelRA", QStringLiteral("Observed Mean Distance to Nearest Neighbour")),
               {RANum, label("LabelEqRA", QStringLiteral("(Eq. 6.1)"), true)});
  addResultRow(label("LabelRE", QStringLiteral("Expected Mean Distance")), {RENum});
  addResultRow(label("LabelSR", QStringLiteral("Standard Error of Expected Distance")), {SRNum});
  addResultRow(label("LabelZED", QStringLiteral("Z-test:   Z ")), {ZEDNum});
  addResultRow(label("LabelZNote", QStringLiteral("Significant clumping if Z < -1.96;   Significant regularity if "
                                                  "Z > +1.96  (at 5% level)")),
               {});
  addResultRow(label("LabelRR", QStringLiteral("Index of Aggregation [R(A) / R(E)]")),
               {RRNum, label("LabelEqRR", QStringLiteral("(Eq. 6.3)"), true)});

  bindArgument(XNNum, &vb::SPACETST::xn);
  bindArgument(AREANum, &vb::SPACETST::area);
  bindResult(RANum, &vb::SPACETST::ra);
  bindResult(RENum, &vb::SPACETST::re);
  bindResult(SRNum, &vb::SPACETST::sr);
  bindResult(ZEDNum, &vb::SPACETST::z);
  bindResult(RRNum, &vb::SPACETST::r);
  // The sum and sum of squares only for data given as them.
  bindArgument(SUMNum, &vb::SPACETST::sum, when([this](const vb::SPACETST&) { return Code == 2; }));
  bindArgument(SSNum, &vb::SPACETST::ss, when([this](const vb::SPACETST&) { return Code == 2; }));
  // Values at the ends of the range a 32-bit real holds can take a result beyond any
  // number: it shows blank, with the reason.
  explainUndefined();
}

bool TFormClark::readInput(vb::SPACETST& call) {
  call.code = Code;
  if (Code != 2) readDistances(call.d.data());
  return true;
}

vw::Check TFormClark::validateInput(const vb::SPACETST& call) {
  if (const vw::Check c = checkAreaAndCount(); c != vw::Check::Valid) return c;
  if (call.code == 2) return checkSums();
  if (negativeDistance(call.d.data())) return refuse(nullptr, kNegative);
  return checkNoZeroDistance(call.d.data());
}

// After the title: the area, the number of individuals, the code, then the distances one
// a line (code 1) or the two sums (code 2).
void TFormClark::inputFileLayout(vp::DataLayout& file) {
  fileHead(file);
  fileSums(file);
}
