// The run's check of what is typed (typed_values.h) and the messages of every refusal of a
// typed value: a field named by its label, a cell by its row and column headings as shown
// (vp::StringGrid::cellName), "number" or "whole number"; the ends of the 32-bit range of a
// whole-number field; an empty field, which the run never reads as 0.
// Expected values: by hand (the messages' texts, the ends of the 32-bit range).
#include <gtest/gtest.h>

#include <QFormLayout>
#include <QLabel>
#include <QWidget>

#include <memory>

#include "cross_table.h"
#include "data_table.h"
#include "dialogs.h"
#include "fields.h"
#include "number_read.h"
#include "string_grid.h"
#include "typed_cells.h"
#include "typed_values.h"
#include "window_test_support.h"

using namespace vw::testing;

namespace {

// Where a text is typed: two fields with their labels, the cells of a data table (rows
// numbered under "Transect"), of one without a heading over its row numbers, of a cross
// table (a turned heading beside the row numbers, a heading over the column numbers), and
// of a table without headings.
enum class Place { StepField, SamplesField, Length, Count, NoCorner, SpeciesSample, Unheaded };
// When it is judged: at the run (a field's text, a cell read by the window, a cell beyond
// the engine's range), or as it is typed into the cell.
enum class When { Run, Typed };

struct MessageCase {
  const char* name;
  Place place;
  When when;
  const char* text;
  const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

const MessageCase kMessages[] = {
    {"text_in_a_field", Place::StepField, When::Run, "abc", "Time Step of Life Table: 'abc' is not a number."},
    {"thousands_in_a_field", Place::StepField, When::Run, "1,000",
     "Time Step of Life Table: '1,000' is not a number."},
    {"fraction_in_a_whole_field", Place::SamplesField, When::Run, "2.5",
     "Number of Samples must be a whole number ('2.5' is not)."},
    {"text_in_a_whole_field", Place::SamplesField, When::Run, "many",
     "Number of Samples must be a whole number ('many' is not)."},
    {"empty_field", Place::StepField, When::Run, "", "Time Step of Life Table is empty; it needs a number."},
    {"blanks_in_a_whole_field", Place::SamplesField, When::Run, "  ",
     "Number of Samples is empty; it needs a whole number."},
    {"whole_field_beyond_32_bits", Place::SamplesField, When::Run, "2147483648",
     "Number of Samples holds 2147483648, more than the largest whole number the program takes (2147483647)."},
    {"whole_field_below_32_bits", Place::SamplesField, When::Run, "-2147483649",
     "Number of Samples holds -2147483649, less than the smallest whole number the program takes (-2147483648)."},
    {"field_beyond_32_bit_reals", Place::StepField, When::Run, "1e39",
     "Time Step of Life Table holds 1e39. This value is too large."},
    {"text_in_a_cell", Place::Length, When::Run, "abc", "Transect 2, Length (meters): 'abc' is not a number."},
    {"empty_cell", Place::Length, When::Run, "", "Transect 2, Length (meters) is empty; it needs a number."},
    {"fraction_in_a_count_cell", Place::Count, When::Run, "2.5",
     "Transect 2, Animals Seen must be a whole number ('2.5' is not)."},
    {"empty_count_cell", Place::Count, When::Run, " ", "Transect 2, Animals Seen is empty; it needs a whole number."},
    {"count_cell_beyond_32_bits", Place::Count, When::Run, "2147483648",
     "Transect 2, Animals Seen holds 2147483648, more than the largest whole number the program takes "
     "(2147483647)."},
    {"row_numbers_without_a_heading", Place::NoCorner, When::Run, "x", "Row 2, x: 'x' is not a number."},
    {"text_in_a_cross_table", Place::SpeciesSample, When::Run, "x",
     "Species 2, Community Sample # 3: 'x' is not a number."},
    {"too_large_cell_with_headings", Place::SpeciesSample, When::Run, "1e39",
     "Species 2, Community Sample # 3 holds 1e39. This value is too large."},
    {"cell_without_headings", Place::Unheaded, When::Run, "x", "Row 2, column 2: 'x' is not a number."},
    {"typed_text", Place::Length, When::Typed, "abc", "Transect 2, Length (meters): 'abc' is not a number."},
    {"typed_fraction", Place::Count, When::Typed, "2.5",
     "Transect 2, Animals Seen must be a whole number ('2.5' is not)."},
    {"typed_too_large", Place::Length, When::Typed, "1e39",
     "Transect 2, Length (meters) holds 1e39. This value is too large."},
    {"typed_too_small", Place::Length, When::Typed, "1e-40",
     "Transect 2, Length (meters) holds 1e-40. This value is too small."},
    // A blank, which the column lets through, read strictly by the window's own check.
    {"typed_blank_read_by_the_window", Place::Count, When::Typed, "",
     "Transect 2, Animals Seen is empty; it needs a whole number."},
};

class TypedValues : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    auto* form = new QFormLayout(window.get());
    step = new vp::NumberField(vp::NumberField::Decimal, 1, window.get());
    step->setText(QStringLiteral("1"));
    addLabelled(form, QStringLiteral("Time Step of Life Table"), step);
    samples = new vp::NumberField(vp::NumberField::Whole, 0, window.get());
    samples->setText(QStringLiteral("3"));
    addLabelled(form, QStringLiteral("Number of &Samples:"), samples);
    transects = new vw::DataTable({.headers = {QStringLiteral("Transect"), QStringLiteral("Length (meters)"),
                                               QStringLiteral("Animals\rSeen")},
                                   .maxRows = 3,
                                   .columns = {vw::Column::Real, vw::Column::Integer}},
                                  window.get());
    noCorner = new vw::DataTable({.headers = {QString(), QStringLiteral("x")}, .maxRows = 3}, window.get());
    species = new vw::CrossTable({.columnHeading = QStringLiteral("<p align=\"left\"> Community Sample #</p>"),
                                  .rowHeading = QStringLiteral("Species"),
                                  .cornerText = QString(),
                                  .maxRows = 3,
                                  .maxCols = 3},
                                 window.get());
    unheaded = new vp::StringGrid(window.get());
    unheaded->setColCount(3);
    unheaded->setRowCount(4);
    unheaded->setFixedCols(0);
    for (vp::StringGrid* t : std::initializer_list<vp::StringGrid*>{transects, noCorner, species, unheaded}) {
      for (int r = t->fixedRows(); r < t->rowCount(); ++r)
        for (int c = t->fixedCols(); c < t->colCount(); ++c) t->setCells(c, r, QStringLiteral("1"));
      form->addRow(t);
    }
    window->show();
  }

  void addLabelled(QFormLayout* form, const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption, window.get());
    label->setBuddy(field);
    form->addRow(label, field);
  }

  // The table and cell of a place (row 2 of the data tables, Species 2 by Sample 3).
  std::pair<vp::StringGrid*, QPoint> cell(Place place) const {
    switch (place) {
      case Place::Length: return {transects, {1, 2}};
      case Place::Count: return {transects, {2, 2}};
      case Place::NoCorner: return {noCorner, {1, 2}};
      case Place::SpeciesSample: return {species, {species->gridCol(3), vw::CrossTable::gridRow(2)}};
      case Place::Unheaded: return {unheaded, {1, 2}};
      default: return {nullptr, {}};
    }
  }

  // What the run says of `text` at `place`: a field's text checked before the window's
  // checks (or, empty, after them), a cell read as the window reads it (by the column's
  // kind) or checked against the engine's 32-bit range.
  QString atTheRun(Place place, const QString& text) {
    if (place == Place::StepField || place == Place::SamplesField) {
      (place == Place::StepField ? step : samples)->setText(text);
      if (const auto refused = vw::refusedField(window.get(), true)) return refused->message;
      if (const auto empty = vw::emptyField(window.get())) return empty->message;
      return QString();
    }
    const auto [table, at] = cell(place);
    table->setCells(at.x(), at.y(), text);
    try {
      if (place == Place::Count) (void)table->cellInt(at.x(), at.y());
      else (void)table->cellReal(at.x(), at.y());
    } catch (const vp::CellConversionError& e) {
      return e.message();
    }
    if (const auto refused = vw::refusedCell({table})) return refused->message;
    return QString();
  }

  // The boxes shown when `text` is typed into the cell of `place` (a data table's): the
  // column's kind and range, then a window's check that reads the text strictly.
  QStringList typed(Place place, const QString& text) {
    const auto [table, at] = cell(place);
    const bool taken = vw::cellAccepted(window.get(), static_cast<vw::DataTable*>(table), at.x(), at.y(), text, true,
                                        [&] { return vw::typedInt(text) >= 0; });
    EXPECT_FALSE(taken);
    return dialogs.messageTexts();
  }

  vp::AnsweringDialogs dialogs;
  std::unique_ptr<QWidget> window;
  vp::NumberField* step = nullptr;
  vp::NumberField* samples = nullptr;
  vw::DataTable* transects = nullptr;
  vw::DataTable* noCorner = nullptr;
  vw::CrossTable* species = nullptr;
  vp::StringGrid* unheaded = nullptr;
};

class TypedValueMessages : public TypedValues, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(TypedValueMessages, NameTheFieldOrTheCellsHeadings) {
  const MessageCase& c = GetParam();
  const QString text = QString::fromLatin1(c.text);
  if (c.when == When::Run)
    EXPECT_EQ(atTheRun(c.place, text), QString::fromLatin1(c.message));
  else
    EXPECT_EQ(typed(c.place, text), QStringList{QString::fromLatin1(c.message)});
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedValueMessages, ::testing::ValuesIn(kMessages),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole-number field takes every 32-bit value and nothing beyond, written as a whole
// number or with a zero fraction.
TEST_F(TypedValues, AWholeNumberFieldTakesExactlyThe32BitRange) {
  const struct {
    const char* text;
    bool taken;
  } cases[] = {{"2147483647", true},     {"2147483648", false},     {"-2147483648", true},
               {"-2147483649", false},   {"2147483647.0", true},    {"2147483648.0", false},
               {"-2147483648.0", true},  {"-2147483649.0", false},  {"+2147483647", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    samples->setText(QString::fromLatin1(c.text));
    const auto refused = vw::refusedField(window.get(), true);
    EXPECT_EQ(!refused, c.taken);
    if (refused) {
      EXPECT_EQ(refused->control, samples);
    }
  }
}

// An empty field is judged only by emptyField (after the window's checks, which may name
// it in their own words); one the window gives a meaning is let be, and so are fields no
// one types into.
TEST_F(TypedValues, AnEmptyFieldIsNamedUnlessTheWindowGivesItAMeaning) {
  step->setText(QString());
  EXPECT_FALSE(vw::refusedField(window.get(), true));
  const auto empty = vw::emptyField(window.get());
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->control, step);
  vw::markEmptyAllowed(step);
  EXPECT_FALSE(vw::emptyField(window.get()));
  samples->setText(QString());
  ASSERT_TRUE(vw::emptyField(window.get()));
  EXPECT_EQ(vw::emptyField(window.get())->control, samples);
  for (const auto& untyped : std::initializer_list<std::function<void()>>{
           [&] { samples->setReadOnly(true); }, [&] { samples->setEnabled(false); }, [&] { samples->hide(); }}) {
    samples->setReadOnly(false);
    samples->setEnabled(true);
    samples->show();
    untyped();
    EXPECT_FALSE(vw::emptyField(window.get()));
  }
}

}  // namespace
