#include "form_life.h"

#include <QFormLayout>
#include <algorithm>
#include <cmath>

#include "dialogs.h"

namespace {

const QString kGroupsRange = QStringLiteral("Number of age groups must be between 3 and 199.");
const QString kGroupsFirst = QStringLiteral("You must enter the Number of Age Groups (3-199) before entering data.");

const QString kDeaths = QStringLiteral("Number of Deaths");
const QString kAlive = QStringLiteral("Number Alive");

// The method's data columns of the input table, and whether it takes a growth rate.
struct Method {
  QString column1, column2;
  bool growth;
  QString fileComment;
};
const Method kMethods[6] = {
    {kDeaths, {}, false, QStringLiteral("...Age interval, Number of deaths")},
    {kAlive, {}, false, QStringLiteral("...Age interval, Number Alive")},
    {kDeaths, {}, false, QStringLiteral("...Age interval, Number of deaths")},
    {QStringLiteral("Number in Age Class"), kDeaths, false, QStringLiteral("...Age interval, # in Age Class, deaths")},
    {kDeaths, {}, true, QStringLiteral("...Age interval, Number of deaths")},
    {kAlive, {}, true, QStringLiteral("...Age interval, Number Alive")},
};

const Method& methodOf(std::int32_t code) { return kMethods[code >= 1 && code <= 6 ? code - 1 : 0]; }

// Row i of both tables starts its age interval at i - 1: "0 -", "1 -", ...
QString ageLabel(int row) { return QString::number(row - 1) + QStringLiteral(" -"); }

}  // namespace

TFormLife::TFormLife(QWidget* parent)
    : EngineWindow("TFormLife", parent) {
  NAGENum = addSizeField("NAGENum", QStringLiteral("Number of Age Groups in Life Table"), 3, kMaxGroups, kGroupsRange,
                         kGroupsFirst);
  RNum = addInput("RNum", QStringLiteral("Instantaneous Rate of Population Growth"), vp::NumberField::Decimal, 3);
  RLabel = qobject_cast<QLabel*>(inputLayout()->labelForField(RNum));
  RLabel->setObjectName(QStringLiteral("RLabel"));
  // No check of typed cells: the run reads them, and a blank or a text is a conversion error.
  AdvStringGrid1 = addTable("AdvStringGrid1", {.headers = {QStringLiteral("Age Interval"), kDeaths, kDeaths},
                                               .maxRows = kRows,
                                               .size = NAGENum,
                                               .columns = {vw::Column::Real, vw::Column::Real},
                                               .typedCheck = false});
  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral(" Method of Life Table "),
                           {QStringLiteral("Age at death directly observed"), QStringLiteral("Cohort size directly observed"),
                            QStringLiteral("Age at death observed for several cohorts"),
                            QStringLiteral("Age structure directly recorded"),
                            QStringLiteral("Age at death from accumulated remains"),
                            QStringLiteral("Age structure from one sample")},
                           {1, 2, 3, 4, 5, 6}, 0);
  using Form = vw::ResultTableDesign::Form;
  AdvStringGrid2 = addResultTable(
      "AdvStringGrid2",
      {.headers = {QStringLiteral("Age Interval"), QStringLiteral("Number Alive at Start"),
                   QStringLiteral("Proportion Surviving"), QStringLiteral("Number Dying"),
                   QStringLiteral("Finite Rate of Mortality"), QStringLiteral("Finite Rate of Survival")},
       .rows = kRows,
       .columns = {{}, {Form::Number, 1}, {Form::Number, 4}, {Form::Number, 4}, {Form::Number, 4}, {Form::Number, 4}},
       .zeroOnClear = true,
       .size = NAGENum,
       .sizeExtraRows = 1});
  AdvStringGrid1->beginUpdate();
  AdvStringGrid2->beginUpdate();
  for (int r = 1; r <= kRows; ++r) {
    AdvStringGrid1->setCells(0, r, ageLabel(r));
    AdvStringGrid2->setCells(0, r, ageLabel(r));
  }
  AdvStringGrid1->endUpdate();
  AdvStringGrid2->endUpdate();
  AdvStringGrid2->fitColumns();
  showMethod(1);

  bindArgument(RadioGroup1, &vb::AGETABLE::METHOD);
  bindArgument(RNum, &vb::AGETABLE::R);
  // Rows 1..n + 1 of what came back: the numbers alive and dying, the proportions surviving
  // and both finite rates.
  const Rows ages = rowsFrom([](const vb::AGETABLE& call) { return std::min(call.N, kMaxGroups) + 1; });
  bindColumn(AdvStringGrid2, 1, &vb::AGETABLE::L, ages);
  bindColumn(AdvStringGrid2, 2, &vb::AGETABLE::LX, ages);
  bindColumn(AdvStringGrid2, 3, &vb::AGETABLE::D, ages);
  bindColumn(AdvStringGrid2, 4, &vb::AGETABLE::QX, ages);
  bindColumn(AdvStringGrid2, 5, &vb::AGETABLE::PX, ages);
}

void TFormLife::showMethod(std::int32_t method) {
  const Method& m = methodOf(method);
  const bool two = !m.column2.isEmpty();
  AdvStringGrid1->setDataCols(two ? 2 : 1);
  AdvStringGrid1->setCells(1, 0, m.column1);
  if (two) AdvStringGrid1->setCells(2, 0, m.column2);
  inputLayout()->setRowVisible(RNum, m.growth);
  AdvStringGrid1->autoSizeColumns(4);
}

void TFormLife::showDefaults() { showMethod(RadioGroup1->code()); }

void TFormLife::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup1) showMethod(group->code());
}

// Out of range, the input table shows all 200 rows, as the result table does (not the
// 199 of the largest size).
void TFormLife::sizeApplied(vp::NumberField* size, std::optional<std::int32_t> n) {
  if (size == NAGENum && !n) AdvStringGrid1->setDataRows(kRows);
}

// Rows 1..n go to the arrays of the method once n lies in 3..199 (the check comes first
// in validateInput); a cell that is not a number, a blank one included, ends the run with
// the conversion error box.
bool TFormLife::readInput(vb::AGETABLE& call) {
  const auto n = sizeInRange(NAGENum);
  call.N = n.value_or(0);
  if (!n) return true;
  for (int r = 1; r <= *n; ++r) {
    const auto i = static_cast<std::size_t>(r - 1);
    const float first = vb::real32(AdvStringGrid1->cellReal(1, r));
    switch (call.METHOD) {
      case 2:
      case 6: call.L[i] = first; break;
      case 4:
        call.A[i] = first;
        call.D[i] = vb::real32(AdvStringGrid1->cellReal(2, r));
        break;
      default: call.D[i] = first; break;
    }
  }
  return true;
}

// The age groups, then the data of the method, row by row: no negative count, numbers
// alive that never rise with age (after the correction for growth where the method makes
// it), deaths no more than the age class holds, and someone alive at age 0. Anything else
// would give negative numbers dying or proportions surviving above 1.
vw::Check TFormLife::validateInput(const vb::AGETABLE& call) {
  const auto n = sizeInRange(NAGENum);
  if (!n) return refuse(NAGENum, kGroupsRange);
  const auto atRow = [this](int row, int col, const QString& message) {
    AdvStringGrid1->setCurrentCell(col, row);
    return refuse(AdvStringGrid1, message);
  };
  const auto interval = [](int row) {
    return QStringLiteral("age interval %1 (row %2)").arg(ageLabel(row)).arg(row);
  };
  switch (call.METHOD) {
    case 2:
    case 6: {
      // The numbers alive as the life table takes them: corrected by e^(r x) for method 6.
      const bool corrected = call.METHOD == 6 && call.R != 0.0f;
      double before = 0.0;
      for (int r = 1; r <= *n; ++r) {
        const double raw = call.L[static_cast<std::size_t>(r - 1)];
        if (raw < 0)
          return atRow(r, 1, QStringLiteral("The number alive at the start of %1 cannot be negative.").arg(interval(r)));
        const double alive = call.METHOD == 6 ? raw * std::exp(static_cast<double>(call.R) * (r - 1)) : raw;
        if (r == 1 && !(alive > 0))
          return atRow(r, 1, QStringLiteral("The number alive at the start of %1 must be greater than 0.").arg(interval(r)));
        if (r > 1 && alive > before)
          return atRow(r, 1,
                       QStringLiteral("The number alive cannot rise with age: the number at the start of %1 is more "
                                      "than the number in the interval before%2.")
                           .arg(interval(r), corrected ? QStringLiteral(" (both corrected for population growth)")
                                                       : QString()));
        before = alive;
      }
      break;
    }
    case 4:
      for (int r = 1; r <= *n; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        if (call.A[i] < 0)
          return atRow(r, 1, QStringLiteral("The number in %1 cannot be negative.").arg(interval(r)));
        if (call.D[i] < 0)
          return atRow(r, 2, QStringLiteral("The number of deaths in %1 cannot be negative.").arg(interval(r)));
        if (call.D[i] > call.A[i])
          return atRow(r, 2,
                       QStringLiteral("The number of deaths in %1 cannot be more than the number in the age class.")
                           .arg(interval(r)));
      }
      break;
    default: {
      float total = 0.0f;
      for (int r = 1; r <= *n; ++r) {
        const float d = call.D[static_cast<std::size_t>(r - 1)];
        if (d < 0) return atRow(r, 1, QStringLiteral("The number of deaths in %1 cannot be negative.").arg(interval(r)));
        total += d;
      }
      if (!(total > 0))
        return atRow(1, 1, QStringLiteral("No death is recorded: at least one number of deaths must be greater than 0."));
      break;
    }
  }
  return vw::Check::Valid;
}

// After the title: n, the method, then one line an age group: the start of its interval
// (skipped on reading) and the method's one or two columns, the first line with a note;
// methods 5 and 6 end with r (3 decimals).
void TFormLife::inputFileLayout(vp::DataLayout& file) {
  fileSize(file, NAGENum, QStringLiteral("...Number of age groups"));
  fileCode(file, RadioGroup1, QStringLiteral("...Method of life table (1 to 6)"));
  vp::TableLayout ages = fileTable(AdvStringGrid1, std::vector<vp::TableColumn>{});
  ages.columns = [this] {
    std::vector<vp::TableColumn> columns{vp::TableColumn::rowNumber(0), vp::TableColumn::real(1, 1)};
    if (AdvStringGrid1->dataCols() == 2) columns.push_back(vp::TableColumn::real(2, 1));
    return columns;
  };
  ages.cellText = [this](int row, int column) {
    return column == 0 ? QString::number(row - 1) : AdvStringGrid1->cells(column, row);
  };
  ages.rowComments = {methodOf(RadioGroup1->code()).fileComment};
  file.table(std::move(ages));
  fileValue(file, RNum, QStringLiteral("...Instantaneous rate of population growth"))
      .onlyIf([this] { return methodOf(RadioGroup1->code()).growth; });
}
