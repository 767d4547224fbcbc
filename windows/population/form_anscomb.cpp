#include "form_anscomb.h"

#include <QLabel>

#include "number_format.h"
#include "number_read.h"

namespace {

constexpr int kClasses = vb::KFITTEST::kClasses;

const QString kTestCode = QStringLiteral("The type of test must be 1 (U-test) or 2 (T-test of Anscombe).");

}  // namespace

TFormAnscomb::TFormAnscomb(QWidget* parent)
    : EngineWindow("TFormAnscomb", parent) {
  XNNum = addInput("XNNum", QStringLiteral("Number of Quadrats Counted"), vp::NumberField::Whole);
  XNum = addInput("XNum", QStringLiteral("Observed Mean"), vp::NumberField::Decimal, 4);
  SSNum = addInput("SSNum", QStringLiteral("Observed Variance"), vp::NumberField::Decimal, 5);
  XKNum = addInput("XKNum", QStringLiteral("Observed Negative Binomial k exponent"), vp::NumberField::Decimal, 4);
  AdvStringGrid1 = addTable("AdvStringGrid1", {.headers = {QStringLiteral("Number of Individuals in Quadrat"),
                                                           QStringLiteral("Number of Quadrats")},
                                               .maxRows = kClasses,
                                               .columns = {vw::Column::Real}});
  // The rows are the classes 0 to 500.
  AdvStringGrid1->beginUpdate();
  for (int r = 1; r <= kClasses; ++r) AdvStringGrid1->setCells(0, r, QString::number(r - 1));
  AdvStringGrid1->endUpdate();
  AdvStringGrid1->autoSizeColumns(12);

  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral(" Type of Test "),
                           {QStringLiteral("U-test"), QStringLiteral("T-test of Anscombe")}, {1, 2}, 1);

  TestNum = resultField("TestNum", 3);
  SENum = resultField("SENum", 4);
  ANum = resultField("ANum", 1);
  TestLabel = label("TestLabel", QString());
  LabelEqStat = label("LabelEqStat", QString(), true);
  SELabel = label("SELabel", QString());
  LabelEqSE = label("LabelEqSE", QString(), true);
  ALabel = label("ALabel", QString());
  addResultRow(TestLabel, {LabelEqStat, TestNum});
  addResultRow(SELabel, {LabelEqSE, SENum});
  addResultRow(ALabel, {ANum, label("LabelTimes", QStringLiteral("times its Standard Error"))});
  showTest(ITEST);

  bindArgument(XNNum, &vb::KFITTEST::XN);
  bindArgument(XNum, &vb::KFITTEST::X);
  bindArgument(SSNum, &vb::KFITTEST::SS);
  bindArgument(XKNum, &vb::KFITTEST::XK);
  bindResult(ANum, &vb::KFITTEST::A);
  // The statistic and its error of the test chosen.
  const When tTest = when([](const vb::KFITTEST& call) { return call.ITEST == 2; });
  const When uTest = when([](const vb::KFITTEST& call) { return call.ITEST != 2; });
  bindResult(TestNum, &vb::KFITTEST::T, tTest);
  bindResult(SENum, &vb::KFITTEST::SETT, tTest);
  bindResult(TestNum, &vb::KFITTEST::U, uTest);
  bindResult(SENum, &vb::KFITTEST::SEU, uTest);
  // Values at the ends of the range a 32-bit real holds can take a result beyond any
  // number: it shows blank, with the reason.
  explainUndefined();
}

void TFormAnscomb::showTest(std::int32_t code) {
  ITEST = code;
  const bool t = code == 2;
  AdvStringGrid1->setVisible(t);  // hidden under the U-test, keeping what it holds
  TestLabel->setText(t ? QStringLiteral("T-statistic") : QStringLiteral("U-statistic"));
  LabelEqStat->setText(t ? QStringLiteral("(Eq. 4.18)") : QStringLiteral("(Eq. 4.16)"));
  SELabel->setText(t ? QStringLiteral("Standard Error of T") : QStringLiteral("Standard Error of U"));
  LabelEqSE->setText(t ? QStringLiteral("(Eq. 4.19)") : QStringLiteral("(Eq. 4.17)"));
  ALabel->setText(t ? QStringLiteral("T is") : QStringLiteral("U is"));
}

// The show applies the test option as a click does.
void TFormAnscomb::showDefaults() {
  showTest(RadioGroup1->code());
  clearResults();
}

void TFormAnscomb::optionChosen(vp::OptionGroup* group) { showTest(group->code()); }

bool TFormAnscomb::readInput(vb::KFITTEST& call) {
  call.ITEST = ITEST;
  if (ITEST == 2)
    for (int r = 1; r <= kClasses; ++r) call.F[r - 1] = vb::real32(AdvStringGrid1->cellReal(1, r));
  return true;
}

// Every check is made, each with its box; the focus ends on the last field that failed.
vw::Check TFormAnscomb::validateInput(const vb::KFITTEST& call) {
  vw::Check check = vw::Check::Valid;
  const auto fail = [&](vp::NumberField* field, const QString& message) { check = notValid(field, message); };
  if (call.XN < 2 || call.XN > 500) fail(XNNum, QStringLiteral("Sample size must be between 2 and 500."));
  if (!(call.X > 0)) fail(XNum, QStringLiteral("The mean must be greater than 0."));
  if (!(call.SS > 0)) fail(SSNum, QStringLiteral("The variance must be greater than 0."));
  if (!(call.XK > 0)) fail(XKNum, QStringLiteral("The negative binomial k exponent must be greater than 0."));
  if (check != vw::Check::Valid) return check;
  if (call.ITEST != 2) return vw::Check::Valid;
  // A negative number of quadrats would give a meaningless third moment.
  for (int r = 1; r <= kClasses; ++r)
    if (call.F[r - 1] < 0) {
      const vw::Check stop = refuseNegative(AdvStringGrid1, QStringLiteral("The number of quadrats"));
      AdvStringGrid1->setCurrentCell(1, r);
      return stop;
    }
  // The T-statistic takes its moments from the table and divides them by N: a table of
  // other quadrats than those counted gives a T of no meaning.
  double quadrats = 0;
  for (int r = 1; r <= kClasses; ++r) quadrats += call.F[r - 1];
  if (quadrats != call.XN)
    return refuse(XNNum, QStringLiteral("The Number of Quadrats Counted is %1, but the frequency table holds %2 "
                                        "quadrats: the two must be the same.")
                             .arg(vp::generalForm(call.XN), vp::generalForm(quadrats)));
  return vw::Check::Valid;
}

int TFormAnscomb::lastClassRow() const {
  for (int r = kClasses; r >= 1; --r)
    if (AdvStringGrid1->cells(1, r) != QStringLiteral("0")) return r;
  return 0;
}

// Under the T-test the classes follow the four values: rows 1 and 2 always, then up to
// the last class with quadrats; they are read to the end of the file.
void TFormAnscomb::inputFileLayout(vp::DataLayout& file) {
  file.code(
      QStringLiteral("... Type of test: 1=U-test,  2=T-test of Anscombe"), [this] { return qint64{ITEST}; },
      [this](qint64 code) {
        const vp::Int32Value c = vp::narrowToInt32(code);
        loadCode(RadioGroup1, c.inRange ? c.value : 0, kTestCode);  // 0 is no test: the message
        if (ITEST == 2) {
          AdvStringGrid1->beginUpdate();
          for (int r = 1; r <= kClasses; ++r) AdvStringGrid1->setCells(1, r, QStringLiteral("0"));
          AdvStringGrid1->endUpdate();
        }
      });
  fileWholeAsReal(file, XNNum, QStringLiteral("...Sample Size"));
  fileValue(file, XNum, QStringLiteral("...Observed mean"));
  fileValue(file, SSNum, QStringLiteral("...Observed Variance"));
  fileValue(file, XKNum, QStringLiteral("...Observed negative binomial k exponent"));
  vp::TableLayout classes = fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(1)});
  classes.rows = [this] { return qint64{lastClassRow()}; };
  classes.minRowsWritten = 2;
  classes.untilEnd = true;
  classes.rowComments = {QStringLiteral("...array of observed frequency in quadrats"),
                         QStringLiteral("   No. of individuals in quadrat,  No. of quadrats)")};
  file.table(std::move(classes)).onlyIf([this] { return ITEST == 2; });
}
