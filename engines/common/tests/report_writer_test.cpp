// The report writer against records worked out by hand from the layout rules.
// Expected values: by hand, in the comments beside them.
#include "report_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace {

using vd::Item;

// n must not be negative: the cast would turn it into a huge length and the string constructor
// would throw.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string rep(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// One layout, the items fed to it and the exact text it must produce. The name also becomes part
// of the test's name, so it has to be unique and made of letters, digits and underscores only.
struct Case {
  const char* name;
  const char* layout;
  std::vector<Item> items;
  std::string expected;  // records joined, each ended by CR LF
};

// The letters run on through the alphabet, so a title cut at the wrong column or shifted by one
// differs visibly from the expected text; a row of equal characters would hide a shift.
std::string title72() {
  std::string t;
  for (int i = 0; i < 72; ++i) t.push_back(static_cast<char>('A' + i % 26));
  return t;
}

// The constants from here down to kCases are built in the order they are written. kCases reads
// kTitle and kSeq25.data() while it is being built, so they must stay above it.
const std::string kTitle = title72();
// With ten values to a record, 25 values make the layout start over twice, and the last record is
// only half filled.
const std::vector<float> kSeq25 = [] {
  std::vector<float> v;
  for (int i = 1; i <= 25; ++i) v.push_back(static_cast<float>(i));
  return v;
}();
const std::int32_t kInts[] = {1, 2, 3, 4, 5};
const double kWholeReals[] = {1.0, -2.0, 300.0};
// Negating sets the sign bit, which the writer shows as "-NaN"; the plain quiet NaN in other rows
// prints without a sign.
const double kNegNaN = -std::numeric_limits<double>::quiet_NaN();

// One record of the layout (3X,10F7.1): three blanks, then seven columns for each value. It also
// serves for the short last record, from 21 to 25.
std::string tenValues(int from, int to) {
  std::string s = blanks(3);
  for (int i = from; i <= to; ++i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%7.1f", static_cast<double>(i));
    s += buf;
  }
  return s;
}

// Real fields print at most 9 significant digits for a 32-bit item and 16 for a 64-bit one, then
// zeros: 0.1f in F14.12 gives 0.100000001000, but the same value as a double 0.100000001490. So
// the type given to Item matters. A field too narrow is filled with asterisks, though a leading
// zero is dropped first if that makes the value fit: 0.5 in F3.2 is .50. G10.4 chooses its form
// after rounding to four digits: 99.996 stays fixed as 100.0, while 9999.6 becomes 0.1000E+05.
const std::vector<Case> kCases = {
    // Records, moves and literals.
    {"rule_block", "(2X,/,2X,68(1H=),/,2X)", {}, "\r\n  " + rep('=', 68) + "\r\n\r\n"},
    {"slash_then_text", "(/,10X,'BINOMIAL CONFIDENCE LIMITS - ** SMALL SAMPLES **')", {},
     "\r\n" + blanks(10) + "BINOMIAL CONFIDENCE LIMITS - ** SMALL SAMPLES **\r\n"},
    {"two_slashes_one_empty_line", "('A',/,/,'B')", {}, "A\r\n\r\nB\r\n"},
    {"trailing_moves_write_nothing", "(2X,'A',5X)", {}, "  A\r\n"},
    {"only_moves_empty_line", "(10X)", {}, "\r\n"},
    {"doubled_quote_and_hollerith", "('it''s',1H',2H,()", {}, "it's',(\r\n"},
    {"latin1_byte_passes", "(F4.1,'\xB1',F3.1)", {Item(1.5f), Item(0.2f)}, " 1.5\xB1" "0.2\r\n"},
    {"blanks_between_descriptors", "( 2X , 'A' , I3 )", {Item(7)}, "  A  7\r\n"},

    // Integers.
    {"int_negative", "(I5)", {Item(-123)}, " -123\r\n"},
    {"int_overflow", "(I3)", {Item(-123)}, "***\r\n"},
    {"int_zero", "(I4)", {Item(0)}, "   0\r\n"},

    // Whole numbers held in 64-bit reals, in I fields.
    {"int_from_whole_real", "(2X,I11,6X,I15)", {Item(10), Item(460.0)}, blanks(11) + "10" + blanks(18) + "460\r\n"},
    {"int_from_negative_whole_real", "(I6)", {Item(-42.0)}, "   -42\r\n"},
    {"int_from_minus_zero_real", "(I4)", {Item(-0.0)}, "   0\r\n"},
    {"int_from_real_beyond_32_bits", "(I15)", {Item(30000000000.0)}, "    30000000000\r\n"},
    {"int_from_real_too_wide", "(I3)", {Item(1234.0)}, "***\r\n"},
    {"int_from_negative_real_too_wide", "(I3)", {Item(-100.0)}, "***\r\n"},
    {"int_from_huge_real", "(I15)", {Item(1.0e300)}, rep('*', 15) + "\r\n"},
    {"int_from_inf_real", "(I15,'|')", {Item(static_cast<double>(INFINITY))}, "Inf" + blanks(12) + "|\r\n"},
    {"int_from_minus_inf_real", "(I6,'|')", {Item(-static_cast<double>(INFINITY))}, "-Inf  |\r\n"},
    {"int_from_nan_real", "(I5,'|')", {Item(std::numeric_limits<double>::quiet_NaN())}, "NaN  |\r\n"},
    {"int_from_inf_real_too_narrow", "(I2)", {Item(static_cast<double>(INFINITY))}, "**\r\n"},
    {"int_from_run_of_whole_reals", "(3I5)", {Item(vd::run(kWholeReals, 3))}, "    1   -2  300\r\n"},

    // Fixed point.
    {"f_32bit", "(F15.2)", {Item(123.456f)}, blanks(9) + "123.46\r\n"},
    {"f_small_negative_no_sign", "(F15.2)", {Item(-0.001f)}, blanks(11) + "0.00\r\n"},
    {"f_negative_zero", "(F5.2)", {Item(-0.0)}, " 0.00\r\n"},
    {"f_overflow", "(F15.2)", {Item(1.0E20f)}, rep('*', 15) + "\r\n"},
    {"f_no_decimals_keeps_point", "(F12.0)", {Item(25.0f)}, blanks(9) + "25.\r\n"},
    {"f_tie_to_even_down", "(F5.2)", {Item(0.125)}, " 0.12\r\n"},
    {"f_tie_to_even_up", "(F5.2)", {Item(0.375)}, " 0.38\r\n"},
    {"f_tie_whole_even", "(F3.0,F3.0)", {Item(2.5), Item(3.5)}, " 2. 4.\r\n"},
    {"f_tie_32bit", "(F4.1)", {Item(0.25f)}, " 0.2\r\n"},
    {"f_rounds_into_new_digit", "(F5.2)", {Item(9.999)}, "10.00\r\n"},
    {"f_leading_zero_when_room", "(F4.2)", {Item(0.5)}, "0.50\r\n"},
    {"f_leading_zero_dropped", "(F3.2)", {Item(0.5)}, ".50\r\n"},
    {"f_negative_leading_zero_dropped", "(F4.2)", {Item(-0.5)}, "-.50\r\n"},
    {"f_negative_fits", "(F6.2)", {Item(-0.5)}, " -0.50\r\n"},
    {"f_32bit_past_nine_digits", "(F15.2)", {Item(123456789.0f)}, blanks(3) + "123456792.00\r\n"},
    {"f_64bit_past_sixteen_digits", "(F22.2)", {Item(12345678901234567.0)}, blanks(2) + "12345678901234570.00\r\n"},
    {"f_32bit_nine_digits_then_zeros", "(F14.12)", {Item(0.1f)}, "0.100000001000\r\n"},
    {"f_64bit_same_value_more_digits", "(F14.12)", {Item(static_cast<double>(0.1f))}, "0.100000001490\r\n"},

    // Inf and NaN.
    {"inf", "(F8.2,'|')", {Item(INFINITY)}, "Inf     |\r\n"},
    {"minus_inf", "(F8.2,'|')", {Item(-INFINITY)}, "-Inf    |\r\n"},
    {"nan_with_sign_bit", "(F8.2,'|')", {Item(kNegNaN)}, "-NaN    |\r\n"},
    {"nan_32bit", "(F5.1)", {Item(std::numeric_limits<float>::quiet_NaN())}, "NaN  \r\n"},
    {"inf_too_narrow", "(F2.1)", {Item(INFINITY)}, "**\r\n"},
    {"inf_in_e_and_g", "(E11.5,G10.4)", {Item(-INFINITY), Item(INFINITY)}, "-Inf" + blanks(7) + "Inf" + blanks(7) + "\r\n"},

    // Exponent form.
    {"e_basic", "(E11.5)", {Item(123.456)}, "0.12346E+03\r\n"},
    {"e_wider", "(E12.5)", {Item(123.456)}, " 0.12346E+03\r\n"},
    {"e_no_room_for_zero", "(E10.5)", {Item(123.456)}, ".12346E+03\r\n"},
    {"e_negative", "(E11.5)", {Item(-123.456)}, "-.12346E+03\r\n"},
    {"e_zero", "(E11.5)", {Item(0.0)}, "0.00000E+00\r\n"},
    {"e_small", "(E11.4)", {Item(0.00012346)}, " 0.1235E-03\r\n"},
    {"e_rounds_to_next_power", "(E12.4)", {Item(9.99996)}, "  0.1000E+02\r\n"},
    {"e_three_digit_exponent", "(E12.5)", {Item(1.0e-150)}, " 0.10000-149\r\n"},
    {"e_overflow", "(E6.5)", {Item(1.0)}, "******\r\n"},

    // General form.
    {"g_fixed", "(G10.4,'|')", {Item(123.4)}, " 123.4    |\r\n"},
    {"g_below_one", "(G10.4,'|')", {Item(0.5)}, "0.5000    |\r\n"},
    {"g_zero", "(G10.4,'|')", {Item(0.0)}, " 0.000    |\r\n"},
    {"g_four_digits", "(G10.4,'|')", {Item(1234.4)}, " 1234.    |\r\n"},
    {"g_rounds_into_exponent_form", "(G10.4)", {Item(9999.6)}, "0.1000E+05\r\n"},
    {"g_small_exponent_form", "(G10.4)", {Item(0.05)}, "0.5000E-01\r\n"},
    {"g_rounds_up_stays_fixed", "(G10.4,'|')", {Item(99.996)}, " 100.0    |\r\n"},
    {"g_repeat_count", "(3G10.4,'|')", {Item(1.0), Item(2.0), Item(3.0)},
     " 1.000     2.000     3.000    |\r\n"},

    // Text.
    {"a_label", "(A4)", {Item("95 %")}, "95 %\r\n"},
    {"a_title_whole", "(A72)", {Item(kTitle)}, kTitle + "\r\n"},
    {"a_title_cut", "(A65)", {Item(kTitle)}, kTitle.substr(0, 65) + "\r\n"},
    {"a_right_justified", "(A6,'|')", {Item("ab")}, "    ab|\r\n"},
    {"a_trailing_blanks_kept", "(A5)", {Item("ab   ")}, "ab   \r\n"},
    {"a_without_width", "('[',A,']')", {Item(vd::Text{"xyz", 3})}, "[xyz]\r\n"},

    // Items running out, reversion, runs.
    {"items_run_out_after_literal", "(1X,'N=',I3,' M=',I3)", {Item(7)}, " N=  7 M=\r\n"},
    {"items_run_out_two_records",
     "(15X,'---Upper ',A4,' Conf. Limit =',F13.2,/,26X,' (From ','Table 2.1)')",
     {Item("95 %"), Item(1234.5f)},
     blanks(15) + "---Upper 95 % Conf. Limit =      1234.50\r\n" + blanks(26) + " (From Table 2.1)\r\n"},
    {"no_items_stop_at_first_descriptor", "('X=',F5.1,'never')", {}, "X=\r\n"},
    {"reversion_to_start", "(3X,10F7.1)", {Item(vd::run(kSeq25.data(), kSeq25.size()))},
     tenValues(1, 10) + "\r\n" + tenValues(11, 20) + "\r\n" + tenValues(21, 25) + "\r\n"},
    {"reversion_to_last_group", "(1X,'A',2(I2))", {Item(vd::run(kInts, 5))}, " A 1 2\r\n 3 4\r\n 5\r\n"},
    {"reversion_nested_group", "('H',2(1X,2(I1)))", {Item(vd::run(kInts, 5))}, "H 12 34\r\n 5\r\n"},
    {"run_then_scalar", "(3I2,F4.1)", {Item(vd::run(kInts, 3)), Item(2.5)}, " 1 2 3 2.5\r\n"},
    {"empty_run_skipped", "(I2,I2)", {Item(vd::run(kInts, 0)), Item(9)}, " 9\r\n"},
};

// GoogleTest finds this overload through the namespace of Case and prints the layout on failure;
// without it the parameter would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.layout; }

class LayoutTable : public ::testing::TestWithParam<Case> {};

// When items are left at the closing parenthesis, a new record starts at the last inner group,
// with its repeat count, or at the beginning if there is no group. (1X,'A',2(I2)) with 1 to 5
// therefore gives " A 1 2", " 3 4" and " 5", and the 'A' is not repeated. When items run out
// first, output goes on through literals, moves and slashes and stops at the first descriptor that
// needs an item.
TEST_P(LayoutTable, WritesTheRecordsWorkedOutByHand) {
  const Case& c = GetParam();
  EXPECT_EQ(vd::ReportWriter::format(c.layout, c.items), c.expected) << c.layout;
}

// The last argument names each test after its row, so a failing layout can be found or run alone
// by name instead of by its index.
INSTANTIATE_TEST_SUITE_P(ReportWriter, LayoutTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// formatItems takes plain arguments and turns each into an item, an R4 included, so callers need
// not build an item list.
TEST(ReportWriter, CallReadsLikeTheLayout) {
  vd::R4 xul = 1234.567;
  EXPECT_EQ(vd::ReportWriter::formatItems("(15X,'Upper ',A4,' Confidence Limit =',F13.2)", "95 %", xul),
            blanks(15) + "Upper 95 % Confidence Limit =      1234.57\r\n");
}

TEST(ReportWriter, WrongItemKindForFieldIsRefused) {
  EXPECT_THROW(vd::ReportWriter::formatItems("(I5)", 1.5), std::invalid_argument);
  EXPECT_THROW(vd::ReportWriter::formatItems("(I5)", -0.25), std::invalid_argument);
  EXPECT_THROW(vd::ReportWriter::formatItems("(I5)", 2.0f), std::invalid_argument);  // only 64-bit reals
  EXPECT_THROW(vd::ReportWriter::formatItems("(F5.1)", std::int32_t{2}), std::invalid_argument);
  EXPECT_THROW(vd::ReportWriter::formatItems("(A5)", 2.0), std::invalid_argument);
}

TEST(ReportWriter, MalformedLayoutsAreRefused) {
  // In turn: no opening parenthesis, no closing one, an unclosed quote, an unknown descriptor, F
  // without a width, a 3H text with only two characters left, and a surplus parenthesis. They are
  // refused even with no items to print.
  for (const char* bad : {"2X", "(2X", "('abc)", "(5Q)", "(F)", "(3H=)", "(2X))"})
    EXPECT_THROW(vd::ReportWriter::format(bad, {}), std::invalid_argument) << bad;
}

// The 5000 old bytes are far longer than the new report of 21, so comparing the whole file shows
// that nothing of the earlier content survives behind it.
TEST(ReportWriter, FileGetsRecordsAndIsCutToTheNewReport) {
  vdtest::TempFolder folder;
  const std::string path = folder.file("Verdalis.tmp").string();
  {
    // The inner block closes this stream, and so puts its bytes on disk, before the writer opens
    // the same path.
    std::ofstream old(path, std::ios::binary);
    old << std::string(5000, 'x');
  }
  vd::ReportWriter out;
  std::string reason;
  ASSERT_TRUE(out.open(path, &reason)) << reason;
  out.write("(2X,'PETERSEN',I4)", std::int32_t{12});
  out.write("(A)", "end");
  // Closing comes before reading back, since records may still sit in a buffer until then.
  out.close();
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "  PETERSEN  12\r\nend\r\n");
}

// A failed open is reported through the return value and the reason text, not by an exception, so
// the caller can still show a notice and return.
TEST(ReportWriter, OpenInMissingFolderGivesTheReason) {
  vdtest::TempFolder folder;
  vd::ReportWriter out;
  std::string reason;
  EXPECT_FALSE(out.open((folder.path() / "no such folder" / "Verdalis.tmp").string(), &reason));
  EXPECT_NE(reason.find("No such file"), std::string::npos) << reason;
}

TEST(ReportWriter, FullDiskIsAReportFileError) {
  // This Linux device can be opened like a file but refuses every write with "no space left",
  // which makes a full disk repeatable.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  vd::ReportWriter out;
  std::string reason;
  ASSERT_TRUE(out.open("/dev/full", &reason)) << reason;
  out.write("(A)", "a line that cannot be stored");
  // The short line is accepted by write, and the failure surfaces only when close pushes it out. A
  // caller that leaves out close would miss the ReportFileError.
  EXPECT_THROW(out.close(), vd::ReportFileError);
}

}  // namespace
