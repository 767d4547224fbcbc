// What a value typed into a data table's cell must be before the table stores it
// (typed_cells.h): the column's number check, the 32-bit range, then the window's own
// check, each refusal with its box.
// Expected values: by hand (the texts the strict reads give for each refused text).
#include <gtest/gtest.h>

#include <QWidget>

#include "data_table.h"
#include "dialogs.h"
#include "failure.h"
#include "typed_cells.h"

namespace {

// One call of cellAccepted with what must come of it. The inputs are col, text, real32 and
// windowTakes; taken, message and windowAsked are compared afterwards.
struct TypedCase {
  const char* name;
  int col;                // 1 whole numbers, 2 reals, 3 names
  const char* text;
  // Whether a real must also fit 32 bits: 1e39 is refused when this is true and taken when it is
  // false.
  bool real32;
  // Has no effect in a case refused earlier, because the window's check is then not called.
  bool windowTakes;       // what the window's own check answers
  bool taken;
  const char* message;    // the box shown; empty: none
  // Shows which stage refused: false means the column's kind or the 32-bit range stopped the value
  // before the window's check ran.
  bool windowAsked;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TypedCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedCells : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedCells, NumberCheckRangeThenTheWindowsCheck) {
  const TypedCase& c = GetParam();
  vp::AnsweringDialogs dialogs;
  QWidget window;
  // Column 0 holds the row numbers under "No.", so the kinds listed in columns start at column 1:
  // Count is whole, Length is real, Name is text.
  vw::DataTable table({.headers = {"No.", "Count", "Length", "Name"},
                       .maxRows = 3,
                       .columns = {vw::Column::Integer, vw::Column::Real, vw::Column::Text}},
                      &window);
  bool asked = false;
  // The cell is in row 1, hence "No. 1" in the expected messages. The last argument stands for the
  // window's own check; it shows its own box when it refuses, and the case expects that box alone.
  const bool taken = vw::cellAccepted(&window, &table, c.col, 1, QString::fromLatin1(c.text), c.real32, [&] {
    asked = true;
    if (!c.windowTakes) vp::showError(&window, QStringLiteral("The window refuses it."));
    return c.windowTakes;
  });
  EXPECT_EQ(taken, c.taken);
  EXPECT_EQ(asked, c.windowAsked);
  const QStringList texts = dialogs.messageTexts();
  // The whole list is compared, so a second box for the same refusal fails the case too.
  if (*c.message)
    EXPECT_EQ(texts, QStringList{QString::fromLatin1(c.message)});
  else
    EXPECT_TRUE(texts.isEmpty()) << texts.join("|").toStdString();
}

// The range cases sit around the limits of a normal 32-bit real, about 1.18e-38 to 3.4e38: 1.2e-38
// is taken, while -1e-40 is too small by its magnitude, not its sign. Zero is exempt. The last
// argument makes each name part of a test name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedCells,
    ::testing::Values(
        TypedCase{"whole", 1, "12", true, true, true, "", true},
        TypedCase{"text_in_a_whole_column", 1, "abc", false, true, false, "No. 1, Count must be a whole number "
                                                                          "('abc' is not).", false},
        TypedCase{"fraction_in_a_whole_column", 1, "2.5", false, true, false, "No. 1, Count must be a whole number "
                                                                              "('2.5' is not).",
                  false},
        TypedCase{"text_in_a_real_column", 2, "x1", false, true, false, "No. 1, Length: 'x1' is not a number.",
                  false},
        TypedCase{"beyond_32_bits_real", 2, "1e39", true, true, false, "No. 1, Length holds 1e39. This value is too "
                                                                       "large.",
                  false},
        TypedCase{"beyond_32_bits_for_a_64_bit_engine", 2, "1e39", false, true, true, "", true},
        TypedCase{"below_32_bits_real", 2, "-1e-40", true, true, false,
                  "No. 1, Length holds -1e-40. This value is too small.", false},
        TypedCase{"below_32_bits_for_a_64_bit_engine", 2, "1e-308", false, true, true, "", true},
        TypedCase{"smallest_32_bit_real", 2, "1.2e-38", true, true, true, "", true},
        TypedCase{"zero_is_not_too_small", 2, "-0", true, true, true, "", true},
        TypedCase{"blank_goes_to_the_window", 2, " ", true, true, true, "", true},
        TypedCase{"names_are_not_numbers", 3, "abc", true, true, true, "", true},
        TypedCase{"the_window_refuses", 2, "3.5", true, false, false, "The window refuses it.", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A window's check that reads a blank text strictly refuses it with the conversion box.
TEST(TypedCellReads, ABlankReadStrictlyShowsTheConversionBox) {
  vp::AnsweringDialogs dialogs;
  QWidget window;
  vw::DataTable table({.headers = {"No.", "Count"}, .maxRows = 3, .columns = {vw::Column::Integer}}, &window);
  // The blank passes the column's number check and fails only in typedInt. That read gets just the
  // text, yet the box names row and column, so the place is added by cellAccepted.
  EXPECT_FALSE(vw::cellAccepted(&window, &table, 1, 1, QString(), false, [] { return vw::typedInt(QString()) >= 0; }));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{"No. 1, Count is empty; it needs a whole number."});
}

// The rules declared with a table, in their order, before the window's own check: the
// first that fails shows its message and the value is refused.
TEST(ColumnRules, TheFirstFailingRuleOfTheColumnRefusesWithItsMessage) {
  struct Case {
    const char* name;
    int col;
    const char* text;
    const char* message;  // empty: taken
  };
  // Several texts are chosen to tell the rules apart: -1 breaks both Count rules and must show the
  // first one's message, 501 passes the first and breaks the second, and 1.5 passes the positive
  // rule but fails the later range of 0 to 1.
  const std::vector<Case> cases = {
      {"count_of_0", 1, "0", ""},
      {"negative_count", 1, "-1", "Counts cannot be negative."},
      {"count_above_its_range", 1, "501", "Counts must be between 0 and 500."},
      {"blank_count_read_whole", 1, "", "No. 1, Count is empty; it needs a whole number."},
      {"length_of_0", 2, "0", "Lengths must be greater than 0."},
      {"length_above_1", 2, "1.5", "Proportions must be at most 1."},
      {"length_of_1", 2, "1", ""},
      {"blank_share_counts_as_0", 3, " ", "Shares must be greater than 0."},
      {"share", 3, "0.25", ""},
      {"names_take_any_text", 4, "-3", ""},
  };
  // Table and dialogs are built anew for each case, so a box from one case cannot count in the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vp::AnsweringDialogs dialogs;
    QWidget window;
    // The order of the rules matters. Length 0 lies within the range 0 to 1 and is refused only by
    // the positive rule. A blank Share is read as 0 through RealOrZero and then fails the positive
    // rule, whereas a blank Count fails in the whole-number read itself. The rule without cols has
    // a bound far below every number in the cases, so its message must not appear.
    vw::DataTable table(
        {.headers = {"No.", "Count", "Length", "Share", "Name"},
         .maxRows = 3,
         .columns = {vw::Column::Integer, vw::Column::Real, vw::Column::Real, vw::Column::Text},
         .rules = {{.cols = {1},
                    .test = vw::ValueRule::nonNegative(),
                    .message = "Counts cannot be negative.",
                    .read = vw::ColumnRule::Read::Whole},
                   {.cols = {1},
                    .test = vw::ValueRule::range(0, 500),
                    .message = "Counts must be between 0 and 500.",
                    .read = vw::ColumnRule::Read::Whole},
                   {.cols = {2}, .test = vw::ValueRule::positive(), .message = "Lengths must be greater than 0."},
                   {.cols = {3},
                    .test = vw::ValueRule::positive(),
                    .message = "Shares must be greater than 0.",
                    .read = vw::ColumnRule::Read::RealOrZero},
                   {.test = vw::ValueRule::atLeast(-1e9), .message = "never"},
                   {.cols = {2}, .test = vw::ValueRule::range(0, 1), .message = "Proportions must be at most 1."}}},
        &window);
    bool asked = false;
    // With real32 false and a window check that agrees to everything, a refusal here can come only
    // from the column's kind or its rules.
    const bool taken = vw::cellAccepted(&window, &table, c.col, 1, QString::fromLatin1(c.text), false, [&] {
      asked = true;
      return true;
    });
    EXPECT_EQ(taken, !*c.message);
    EXPECT_EQ(asked, !*c.message);  // the window's own check only after every rule passed
    if (*c.message)
      EXPECT_EQ(dialogs.messageTexts(), QStringList{QString::fromLatin1(c.message)});
    else
      EXPECT_TRUE(dialogs.messageTexts().isEmpty());
  }
}

}  // namespace
