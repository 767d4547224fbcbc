/*
 * Sets up the window that compares species by their use of resource states and shows six overlap
 * matrices. The constructor lays out the fields, the table and the grids, and binds sizes, codes
 * and results to members of the RESUSE call. For a calculation, readInput copies the table into
 * the call, validateInput refuses unusable data, and showResults blanks the overlaps of species
 * without any use. The abundance code steers the layout, the checks and the input file alike, so a
 * change to its meaning touches all three.
 */
#include "form_nicheo.h"

#include <numeric>
#include <vector>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs.h"

namespace {

const QString kStatesRange = QStringLiteral("Number of resource states must be between 2 and 300.");
const QString kSpeciesRange = QStringLiteral("Number of species must be between 2 and 40.");
const QString kSizesFirst = QStringLiteral(
    "You must enter the Number of Species in the Resource Matrix (2-40) and the Number of Resource States (2-300) "
    "before entering data.");
// The typed-value messages belong to the table's own rules; kUse is the message validateInput
// gives for the same fault when the whole matrix is checked. kAbundance serves both.
const QString kTypedUse = QStringLiteral("Usage values cannot be negative.");
const QString kAbundance = QStringLiteral("Abundance values must be greater than 0.");
const QString kUse = QStringLiteral("Resource usage values cannot be negative.");

// Column 0 holds the row numbers, so species s stands in column s + 1: species 1 in column 2,
// species 40 in column 41.
constexpr int kAbundanceColumn = 1;
constexpr int kFirstSpeciesColumn = 2;

// The caller chooses the heading of column 0, and the species headings always run to the maximum.
// The list therefore has 41 entries whatever size is entered.
QStringList speciesHeaders(const QString& first) {
  QStringList headers{first};
  for (int s = 1; s <= vb::RESUSE::kMaxSpecies; ++s) headers << QStringLiteral("Species %1").arg(s);
  return headers;
}

}  // namespace

TFormNicheO::TFormNicheO(QWidget* parent)
    : EngineWindow("TFormNicheO", parent) {
  NSNum = addSizeField("NSNum", QStringLiteral("Number of Species in Resource Matrix"), 2, kMaxSpecies, kSpeciesRange,
                       kSizesFirst);
  NRNum = addSizeField("NRNum", QStringLiteral("Number of Resource States"), 2, kMaxStates, kStatesRange, kSizesFirst);
  QStringList headers = speciesHeaders(QStringLiteral("Resource State"));
  // The insertion moves the species headings one place right, from columns 1..40 to 2..41, to
  // agree with kFirstSpeciesColumn.
  headers.insert(1, QStringLiteral("Abundance of Resource"));
  // A typed abundance must be above 0, a typed use may not be negative; a blank cell is
  // not a number.
  std::vector<int> speciesColumns(kMaxSpecies);
  // Fills the list with 2, 3, ... 41, so that one rule covers every species column and leaves the
  // abundance to its own stricter rule.
  std::iota(speciesColumns.begin(), speciesColumns.end(), kFirstSpeciesColumn);
  AdvStringGrid1 =
      addTable("AdvStringGrid1",
               {.headers = headers,
                .maxRows = kMaxStates,
                .size = NRNum,
                .columns = std::vector<vw::Column>(kMaxSpecies + 1, vw::Column::Real),
                .rules = {{.cols = {kAbundanceColumn}, .test = vw::ValueRule::positive(), .message = kAbundance},
                          {.cols = speciesColumns, .test = vw::ValueRule::nonNegative(), .message = kTypedUse}}});
  AdvStringGrid1->autoSizeColumns(8);
  // Two columns stand before the species, the row numbers and the abundances: 3 species take up
  // columns 0 to 4.
  followSize(NSNum, AdvStringGrid1, Extent::Columns, 2);
  RadioGroup1 = addOptions("RadioGroup1", QStringLiteral(" Usage data "),
                           {QStringLiteral("Number of Individuals"), QStringLiteral("Proportions")}, {1, 2}, 0);
  RadioGroup2 = addOptions("RadioGroup2", QStringLiteral(" Resource Abundance "),
                           {QStringLiteral("Assume all resources are equally abundant"),
                            QStringLiteral("Input each resource abundance")},
                           {1, 2}, 0);
  RadioGroup2->wrapItems(180);

  // Three grids a row, each under its caption.
  std::vector<QVBoxLayout*> columns;
  // The layouts are collected row by row, so places 0 to 2 are the upper row and 3 to 5 the lower.
  // Place 4, Horn's index, is the middle of the lower row.
  for (int row = 0; row < 2; ++row) {
    auto* line = new QHBoxLayout;
    resultArea()->addLayout(line, 1);
    for (int c = 0; c < 3; ++c) {
      auto* column = new QVBoxLayout;
      line->addLayout(column, 1);
      columns.push_back(column);
    }
  }
  // Builds one captioned species-by-species grid at a place of the layout. Both dimensions follow
  // NSNum. The equation label may be null, as for Morisita's original index, and is then left out
  // of the caption row.
  const auto grid = [&](const char* name, int place, QLabel* caption, QLabel* equation) {
    std::vector<QWidget*> beside;
    if (equation) beside.push_back(equation);
    addResultRow(caption, beside, columns[place]);
    std::vector<vw::ResultTableDesign::Col> forms(kMaxSpecies + 1, {vw::ResultTableDesign::Form::Fixed, 3});
    // Column 0 carries species names rather than values, so it goes back to the default form.
    forms[0] = {};
    vw::ResultTable* t = addResultTable(name,
                                        {.headers = speciesHeaders(QString()),
                                         .rows = kMaxSpecies,
                                         .columnSize = NSNum,
                                         .columns = forms,
                                         .size = NSNum},
                                        columns[place]);
    // All 40 names are written once here. resultsCleared starts at column 1 and so leaves them
    // standing, and a larger number of species finds its names ready.
    t->beginUpdate();
    for (int k = 1; k <= kMaxSpecies; ++k) t->setCells(0, k, QStringLiteral("Species %1").arg(k));
    t->endUpdate();
    t->autoSizeColumns(8);
    return t;
  };
  // QStringLiteral accepts only a literal, and here the text arrives as a pointer, so it is
  // converted at run time.
  const auto eq = [this](const char* name, const char* text) { return label(name, QString::fromLatin1(text), true); };
  AdvStringGridPianka = grid("AdvStringGridPianka", 0, label("StaticTextPianka", QStringLiteral("Pianka's Measure of Overlap")),
                             eq("StaticTextPianka1", "(Eq. 13.13)"));
  AdvStringGridPercent = grid("AdvStringGridPercent", 1,
                              label("StaticTextPercent", QStringLiteral("Percentage Overlap Measure")),
                              eq("StaticTextPercent1", "(Eq. 13.14)"));
  AdvStringGridOrgMorisita = grid("AdvStringGridOrgMorisita", 2,
                                  label("StaticTextOrgMorisita", QStringLiteral("Morisita's Original Index of Overlap")),
                                  nullptr);
  AdvStringGridSimpMorisita = grid("AdvStringGridSimpMorisita", 3,
                                   label("StaticTextSimpMorisita", QStringLiteral("Simplified Morisita Index of Overlap")),
                                   eq("StaticTextSimpMorisita1", "(Eq. 13.16)"));
  AdvStringGridHorn = grid("AdvStringGridHorn", 4, label("StaticTextHorn", QStringLiteral("Horn's Index of Overlap")),
                           eq("StaticTextHorn1", "(Eq. 13.17)"));
  // These two labels are kept as members because showAbundanceLayout shows and hides them together
  // with their grid.
  StaticTextHurlbert = label("StaticTextHurlbert", QStringLiteral("Hurlbert's Index of Overlap"));
  StaticTextHurlbert1 = eq("StaticTextHurlbert1", "(Eq. 13.18)");
  AdvStringGridHurlbert = grid("AdvStringGridHurlbert", 5, StaticTextHurlbert, StaticTextHurlbert1);
  for (QVBoxLayout* column : columns) column->addStretch(0);

  // readInput does not set these four arguments. validateInput relies on NR, NS and IRES from
  // here, and showResults on NR and NS.
  bindArgument(NRNum, &vb::RESUSE::NR);
  bindArgument(NSNum, &vb::RESUSE::NS);
  bindArgument(RadioGroup2, &vb::RESUSE::IRES);
  bindArgument(RadioGroup1, &vb::RESUSE::IOPT2);
  // The overlap of species k and i in row k, column i. With equal abundances the hidden
  // Hurlbert grid receives the zeros of the call.
  bindMatrix(AdvStringGridPianka, &vb::RESUSE::OP, &vb::RESUSE::NS);
  bindMatrix(AdvStringGridPercent, &vb::RESUSE::PS, &vb::RESUSE::NS);
  bindMatrix(AdvStringGridOrgMorisita, &vb::RESUSE::C1, &vb::RESUSE::NS);
  bindMatrix(AdvStringGridSimpMorisita, &vb::RESUSE::CH, &vb::RESUSE::NS);
  bindMatrix(AdvStringGridHorn, &vb::RESUSE::RO, &vb::RESUSE::NS);
  bindMatrix(AdvStringGridHurlbert, &vb::RESUSE::HL, &vb::RESUSE::NS);
}

// Serves resultsCleared. showResults has its own list of the same six grids, so a further grid has
// to be entered in both.
std::vector<vw::ResultTable*> TFormNicheO::grids() const {
  return {AdvStringGridPianka, AdvStringGridPercent,  AdvStringGridOrgMorisita,
          AdvStringGridSimpMorisita, AdvStringGridHorn, AdvStringGridHurlbert};
}

void TFormNicheO::showDefaults() {
  showAbundanceLayout();
  resultsCleared();
}

// Code 1: every abundance is "1" and column 1 is fixed with the row numbers; no Hurlbert
// grid. Code 2: column 1 takes the abundances (keeping the values it holds), and the
// Hurlbert grid shows.
void TFormNicheO::showAbundanceLayout() {
  const bool given = RadioGroup2->code() == 2;
  if (!given) {
    AdvStringGrid1->beginUpdate();
    // All 300 rows are filled, not just the NR in use, because readInput converts every row and a
    // blank one would fail. Abundances typed earlier are overwritten: after switching to code 1
    // and back, the column holds ones.
    for (int j = 1; j <= kMaxStates; ++j) AdvStringGrid1->setCells(kAbundanceColumn, j, QStringLiteral("1"));
    AdvStringGrid1->endUpdate();
  }
  // With code 2 only the row numbers are fixed; with code 1 the abundance column is fixed too and
  // cannot be typed in.
  AdvStringGrid1->setFixedCols(given ? 1 : 2);
  // The list type is spelled out because the grid and the labels have different pointer types.
  for (QWidget* w : std::initializer_list<QWidget*>{AdvStringGridHurlbert, StaticTextHurlbert, StaticTextHurlbert1})
    w->setVisible(given);
}

// The usage code changes nothing on screen; it only goes to the call and the input file.
void TFormNicheO::optionChosen(vp::OptionGroup* group) {
  if (group == RadioGroup2) showAbundanceLayout();
}

// Every data cell of the six grids, shown or not, back to "0".
void TFormNicheO::resultsCleared() {
  for (vw::ResultTable* t : grids()) {
    t->beginUpdate();
    for (int k = 1; k <= kMaxSpecies; ++k)
      for (int i = 1; i <= kMaxSpecies; ++i) t->setCells(i, k, QStringLiteral("0"));
    t->endUpdate();
  }
}

// The matrix asks for both sizes, in one message.
void TFormNicheO::tableClicked(vp::StringGrid*, int, int) {
  // A click in the table clears the results even when both sizes are in order.
  clearResults();
  if (!sizeInRange(NRNum) || !sizeInRange(NSNum)) vp::showError(this, kSizesFirst);
}

// Every cell of the 40 species and the abundances, shown or not, strictly: a blank cell
// is a conversion error.
bool TFormNicheO::readInput(vb::RESUSE& call) {
  // Code 2 is the overlap mode, the same number as in the first line of the input file. The window
  // has no fields for the other three arguments, so they get fixed zeros.
  call.IOPT = 2;
  call.XPRO = 0.0f;
  call.LCL = 0;
  call.NNN = 0;
  for (int s = 1; s <= kMaxSpecies; ++s)
    for (int j = 1; j <= kMaxStates; ++j)
      call.RR(s, j) = vb::real32(AdvStringGrid1->cellReal(s + 1, j));
  // Table rows count from 1 and the arrays from 0, so row 1 goes to A[0]. With code 1 this reads
  // the ones written by showAbundanceLayout. R gets no data in this mode; the uses go in RR.
  for (int j = 1; j <= kMaxStates; ++j) {
    call.A[j - 1] = vb::real32(AdvStringGrid1->cellReal(kAbundanceColumn, j));
    call.R[j - 1] = 0.0f;
  }
  return true;
}

vw::Check TFormNicheO::validateInput(const vb::RESUSE& call) {
  // The sizes come first because they bound the loops below, which index the arrays of the call.
  if (!sizeInRange(NRNum)) return refuse(NRNum, kStatesRange);
  if (!sizeInRange(NSNum)) return refuse(NSNum, kSpeciesRange);
  // The check goes state by state, so a bad abundance in state 1 is reported before a negative use
  // in state 2.
  for (int j = 1; j <= call.NR; ++j) {
    for (int s = 1; s <= call.NS; ++s)
      if (call.RR(s, j) < 0.0f) return refuse(nullptr, kUse);
    // Written as a negation so that a value that is not a number is refused as well. With code 1
    // the abundances are not checked.
    if (call.IRES == 2 && !(call.A[j - 1] > 0.0f)) return refuse(nullptr, kAbundance);
  }
  // Each species' proportions of use divide by its total use: with none used at all
  // there is nothing to compare.
  double used = 0.0;
  for (int sp = 1; sp <= call.NS; ++sp)
    for (int j = 1; j <= call.NR; ++j) used += call.RR(sp, j);
  // Only the total over all species counts here. With species totals of 12, 0 and 7 the sum is 19
  // and the data pass; showResults then deals with species 2.
  if (!(used > 0.0)) return refuse(AdvStringGrid1, QStringLiteral("No use was recorded."));
  return vw::Check::Valid;
}

void TFormNicheO::showResults(const vb::RESUSE& call) {
  // A species that used nothing has no proportions of use: its overlaps with every
  // species are blank, the others stand.
  for (int sp = 1; sp <= call.NS; ++sp) {
    double used = 0.0;
    for (int j = 1; j <= call.NR; ++j) used += call.RR(sp, j);
    // validateInput refuses negative uses, so a total of 0 means that every use of this species is
    // 0, not that values cancelled out.
    if (used > 0.0) continue;
    for (vw::ResultTable* grid : {AdvStringGridPianka, AdvStringGridPercent, AdvStringGridOrgMorisita,
                                  AdvStringGridSimpMorisita, AdvStringGridHorn, AdvStringGridHurlbert}) {
      std::vector<vw::ResultCell> cells;
      // Collects the row and the column of the species. For species 2 of 3 the pairs are (2,1),
      // (1,2), (2,2), (2,2), (2,3) and (3,2). The diagonal comes twice, and since both orders are
      // listed it does not matter which number is the column.
      for (int other = 1; other <= call.NS; ++other) {
        cells.push_back({sp, other});
        cells.push_back({other, sp});
      }
      notEstimable(grid, cells,
                   QStringLiteral("Species %1 used none of the resource states, so its overlaps cannot be estimated.")
                       .arg(sp));
    }
  }
}

// After the title: the mode line (written, skipped on reading), NS, NR, the usage code,
// a block of NR lines a species (row number and use), the abundance code and, with code
// 2, the NR abundances. Values read show 4 decimals.
void TFormNicheO::inputFileLayout(vp::DataLayout& file) {
  fileKindLine(file, QStringLiteral("2\t...1=calculate niche breadth, 2=calculate niche overlap"));
  fileSize(file, NSNum, QStringLiteral("...Number of species in matrix"));
  fileSize(file, NRNum, QStringLiteral("...Number of resource states"));
  fileCode(file, RadioGroup1, QStringLiteral("...1=usage data is no. of individuals, 2=proportions"));
  // A block is declared for each of the 40 possible species, and its condition looks up the number
  // of species when it is asked: with 3 species, blocks 1 to 3 apply. The sizes must therefore
  // stand before the blocks in the file. Capturing s by value gives each condition its own species
  // number.
  for (int s = 1; s <= kMaxSpecies; ++s) {
    vp::TableLayout block =
        fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(s + 1, 4)});
    block.rowComments = {QStringLiteral("...array for species %1").arg(s)};
    file.table(std::move(block)).onlyIf([this, s] { return s <= NSNum->whole(); });
  }
  // The code has to precede the abundances, because the condition of that block asks RadioGroup2.
  fileCode(file, RadioGroup2, QStringLiteral("...1=assume all resources equally abundant, 2=input abundances"));
  vp::TableLayout abundance =
      fileTable(AdvStringGrid1, {vp::TableColumn::rowNumber(0), vp::TableColumn::real(kAbundanceColumn, 4)});
  abundance.rowComments = {QStringLiteral("...array of abundance of resource")};
  file.table(std::move(abundance)).onlyIf([this] { return RadioGroup2->code() == 2; });
}
