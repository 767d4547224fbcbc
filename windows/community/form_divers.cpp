#include "form_divers.h"

#include <QLabel>
#include <algorithm>

#include "dialogs.h"
#include "number_format.h"
#include "number_read.h"

namespace {

const QString kSpeciesRange = QStringLiteral("The number of species must be between 2 and 5000.");
const QString kNotPositive = QStringLiteral("Values must be greater than 0.");
const QString kBrillouinNeedsCounts = QStringLiteral("Brillouin's index needs counts of individuals.");
const QString kValueHeaders[] = {QStringLiteral("No. of Individuals"), QStringLiteral("Biomass, Productivity, Cover"),
                                 QStringLiteral("Proportions")};

}  // namespace

TFormDivers::TFormDivers(QWidget* parent)
    : EngineWindow("TFormDivers", parent) {
  NSPNum = addSizeField("NSPNum", QStringLiteral("Number of Species in Data"), 2, kMaxSpecies, kSpeciesRange,
                        QStringLiteral("You must enter the number of species (2-5000) before entering data."));
  AdvStringGrid1 = addTable("AdvStringGrid1", {.headers = {QStringLiteral("Species #"), kValueHeaders[1]},
                                               .maxRows = kMaxSpecies,
                                               .size = NSPNum,
                                               .columns = {vw::Column::Real}});
  AdvStringGrid1->autoSizeColumns(8);
  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral(" Type of Data  "),
                           {QStringLiteral("Number of Individuals"), kValueHeaders[1], QStringLiteral("Proportions")},
                           {kIndividuals, kBiomass, kProportions}, 1);

  XTOTNum = resultField("XTOTNum", 0);
  PNum = resultField("PNum", 3);
  P9Num = resultField("P9Num", 3);
  PANum = resultField("PANum", 3);
  P9ANum = resultField("P9ANum", 2);
  HBRNum = resultField("HBRNum", 3);
  E1DNum = resultField("E1DNum", 3);
  EPRIMENum = resultField("EPRIMENum", 3);
  EVARNum = resultField("EVARNum", 3);
  EQNum = resultField("EQNum", 3);
  const auto eq = [this](const char* name, const char* text) { return label(name, QString::fromLatin1(text), true); };
  const auto bits = [this](const char* name) { return label(name, QStringLiteral("bits per individual")); };
  LabelXTOT = label("LabelXTOT", QStringLiteral("Total number of individuals"));
  addResultRow(LabelXTOT, {XTOTNum});
  addResultRow(label("LabelHeterogeneity", QStringLiteral("Measures of Heterogeneity")), {});
  addResultRow(label("LabelP", QStringLiteral("Simpson's Index (1-D)")), {PNum, eq("LabelEqP", "Eq. 12.29")});
  addResultRow(label("LabelP9", QStringLiteral("Reciprocal of Simpson's D")), {P9Num, eq("LabelEqP9", "Eq. 12.30")});
  addResultRow(label("LabelPA", QStringLiteral("Shannon's H'")), {PANum, bits("LabelBitsPA"), eq("LabelEqPA", "Eq. 12.31")});
  addResultRow(label("LabelP9A", QStringLiteral("Number of equally common species")),
               {P9ANum, eq("LabelEqP9A", "Eq. 12.32")});
  addResultRow(label("LabelHBR", QStringLiteral("Brillouin's H")),
               {HBRNum, bits("LabelBitsHBR"), eq("LabelEqHBR", "Eq. 12.33")});
  addResultRow(label("LabelEvenness", QStringLiteral("Measures of Evenness")), {});
  addResultRow(label("LabelE1D", QStringLiteral("Simpson's E")), {E1DNum, eq("LabelEqE1D", "Eq. 12.35")});
  addResultRow(label("LabelEPRIME", QStringLiteral("Camargo E' ")), {EPRIMENum, eq("LabelEqEPRIME", "Eq. 12.36")});
  addResultRow(label("LabelEVAR", QStringLiteral("Smith and Wilson's E")), {EVARNum, eq("LabelEqEVAR", "Eq. 12.37")});
  addResultRow(label("LabelEQ", QStringLiteral("Modified Nee E")), {EQNum, eq("LabelEqEQ", "Eq. 12.38")});

  bindArgument(RadioGroup1, &vb::EQUITAB::ICODE);
  bindResult(XTOTNum, &vb::EQUITAB::XTOT);
  bindResult(PNum, &vb::EQUITAB::P);
  bindResult(P9Num, &vb::EQUITAB::P9);
  bindResult(PANum, &vb::EQUITAB::PA);
  bindResult(P9ANum, &vb::EQUITAB::P9A);
  bindResult(HBRNum, &vb::EQUITAB::HBR);
  bindResult(E1DNum, &vb::EQUITAB::E1D);
  bindResult(EPRIMENum, &vb::EQUITAB::EPRIME);
  bindResult(EVARNum, &vb::EQUITAB::EVAR);
  bindResult(EQNum, &vb::EQUITAB::EQ);
}

void TFormDivers::showType(std::int32_t code) {
  const int k = std::clamp(code, kIndividuals, kProportions) - 1;
  AdvStringGrid1->setCells(1, 0, kValueHeaders[k]);
  LabelXTOT->setVisible(code == kIndividuals);
  XTOTNum->setVisible(code == kIndividuals);
}

QString TFormDivers::shownValue(double v, std::int32_t code) {
  // The general form writes a whole number below 1E15 in plain digits, and a larger one
  // (every double there is whole) in the exponent form: a short text that reads back.
  if (code == kIndividuals) return vp::generalForm(vp::roundHalfEven(v));
  return vp::resultForm(v, vp::fixedForm(v, 3));
}

void TFormDivers::rewriteValues(std::int32_t code) {
  AdvStringGrid1->beginUpdate();
  for (int i = 1; i <= kMaxSpecies; ++i) {
    const QString text = AdvStringGrid1->cells(1, i);
    QString shown = text;
    if (text.trimmed().isEmpty()) {
      shown = QStringLiteral("0");
    } else if (const auto v = vp::parseRealNumber(text)) {
      shown = shownValue(*v, code);
    }
    if (shown != text) AdvStringGrid1->setCells(1, i, shown);
  }
  AdvStringGrid1->endUpdate();
}

// The table starts with "0.000" in every value cell, for biomass and the like.
void TFormDivers::showDefaults() {
  showType(RadioGroup1->code());
  AdvStringGrid1->beginUpdate();
  for (int i = 1; i <= kMaxSpecies; ++i) AdvStringGrid1->setCells(1, i, QStringLiteral("0.000"));
  AdvStringGrid1->endUpdate();
}

void TFormDivers::optionChosen(vp::OptionGroup* group) {
  if (group != RadioGroup1) return;
  showType(group->code());
  rewriteValues(group->code());
}

// Numbers of individuals and biomass above 0, proportions from 0 to 1. An accepted number
// of individuals makes every value cell a whole number.
bool TFormDivers::cellValid(vw::DataTable*, int, int, const QString& text) {
  const double v = typedReal(text);
  const std::int32_t code = RadioGroup1->code();
  if (code == kProportions) {
    if (v < 0.0 || v > 1.0) {
      vp::showError(this, QStringLiteral("Proportions must be between 0 and 1."));
      return false;
    }
    return true;
  }
  if (v <= 0.0) {
    vp::showError(this, kNotPositive);
    return false;
  }
  if (code == kIndividuals) rewriteValues(kIndividuals);
  return true;
}

// Rows 1..S (at most 5000; blank cells become "0") are read. Numbers of individuals are
// first made whole in their cells, row by row up to the first that is not positive (where
// the checks stop), so the engine gets what the table shows.
bool TFormDivers::readInput(vb::EQUITAB& call) {
  const std::int64_t s = NSPNum->whole();
  const int rows = static_cast<int>(std::clamp<std::int64_t>(s, 0, kMaxSpecies));
  call.NSP = rows;
  AdvStringGrid1->zeroBlankCells(rows);
  for (int i = 1; i <= rows; ++i) call.X[i - 1] = vb::real32(AdvStringGrid1->cellReal(1, i));
  if (call.ICODE == kIndividuals) {
    for (int i = 1; i <= rows; ++i) {
      const double whole = vp::roundHalfEven(AdvStringGrid1->cellReal(1, i));
      AdvStringGrid1->setCells(1, i, shownValue(whole, kIndividuals));
      call.X[i - 1] = vb::real32(whole);
      if (!(whole > 0.0)) break;
    }
  }
  return true;
}

// A species count out of range is named first; the values of the rows read are checked
// all the same, and the run is skipped.
vw::Check TFormDivers::validateInput(const vb::EQUITAB& call) {
  vw::Check check = vw::Check::Valid;
  if (!sizeInRange(NSPNum)) check = refuse(NSPNum, kSpeciesRange);
  for (int i = 0; i < call.NSP; ++i) {
    const float v = call.X[i];
    if (call.ICODE == kProportions) {
      if (!(v > 0.0f && v < 1.0f))
        return refuse(nullptr, QStringLiteral("Proportions must be greater than 0 and less than 1."));
    } else if (!(v > 0.0f)) {
      return refuse(nullptr, kNotPositive);
    }
  }
  return check;
}

// After the title: the data-type code, S, then one value a line for species 1..S, written
// as the cells stand and shown on reading in the form of the data type read.
// Brillouin's H counts the ways of arranging individuals: biomass and proportions have none.
void TFormDivers::showResults(const vb::EQUITAB& call) {
  if (call.ICODE != kIndividuals) notEstimable({HBRNum}, kBrillouinNeedsCounts);
}

void TFormDivers::inputFileLayout(vp::DataLayout& file) {
  fileCode(file, RadioGroup1,
           QStringLiteral("...Data type 1=No. of individ 2=Biomass, ") + QStringLiteral("etc. 3=Proportions"));
  fileSize(file, NSPNum, QStringLiteral("...Number of species"));
  vp::TableLayout values = fileTable(AdvStringGrid1, {vp::TableColumn::real(1)});
  values.rowComments = {QStringLiteral("...array of abundances, or biomass, etc.")};
  // Other than counts, a value too small for 3 decimals keeps its general form, so that
  // a file reads back as it was saved (see loadedRealForm).
  values.setCellText = [this](int row, int column, const QString& text) {
    const auto v = vp::parseRealNumber(text);
    const std::int32_t code = RadioGroup1->code();
    AdvStringGrid1->setCells(column, row,
                             !v ? text : code == kIndividuals ? shownValue(*v, code) : vp::loadedRealForm(*v, 3));
  };
  // A cell that is not a number stops the save with the conversion error box.
  values.cellText = [this](int row, int column) {
    const QString text = AdvStringGrid1->cells(column, row);
    if (!text.trimmed().isEmpty()) (void)AdvStringGrid1->cellReal(column, row);
    return text;
  };
  file.table(std::move(values));
}
