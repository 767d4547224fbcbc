#pragma once
// Texts of numbers shown in result tables and written to input data files.
// "." is always the decimal mark and "," the thousands separator, whatever the locale.
//
// generalForm(v)       the shortest text that reads back as v, with at most 15
//                      significant digits; exponent form when |v| < 1E-5 or |v| >= 1E15
//                      (decided on the rounded value).
//                      0.1 -> "0.1", 1234.5 -> "1234.5", 0.1 + 0.2 -> "0.3",
//                      1.5e-7 -> "1.5E-07", 1e15 -> "1E+15", 2.5e20 -> "2.5E+20".
// exactForm(v)         the same up to 17 significant digits, which give back any double:
//                      the shortest text that reads back as v exactly, for values read
//                      from a file (shown, used and saved as read). It is the general
//                      form wherever that reads back: 0.1 -> "0.1", 0.1 + 0.2 ->
//                      "0.30000000000000004", 1 + 2^-52 -> "1.0000000000000002".
// fixedForm(v, d)      v rounded once, at the coarser of the 7th significant digit and
//                      the d-th decimal, then written with exactly d decimals.
//                      1234567.891, 3 -> "1234568.000"; 3.14159, 2 -> "3.14".
//                      When the rounded value's integer part needs more than 7 digits the
//                      exponent form with 7 significant digits is written instead:
//                      12345678.9 -> "1.234568E+07".
// fixedForm(v, d, s)   the same at s significant digits instead of 7 (exponent form with
//                      s digits when the integer part needs more than s):
//                      12, 4, 11 -> "12.0000"; 1234567.891, 4, 11 -> "1234567.8910".
// numberForm(v, d)     the fixed form with "," between groups of three integer digits:
//                      1234567.891, 2 -> "1,234,568.00"; exponent form as above.
// numberForm(v, d, s)  the same at s significant digits instead of 7 (exponent form with
//                      s digits when the integer part needs more than s):
//                      1234567.891, 3, 15 -> "1,234,567.891"; 0.68686, 3, 15 -> "0.687".
// writerRealForm(v, d) how a real value is written to an input data file: the fixed form.
// loadedRealForm(v, d) how a real read from an input data file is shown in a cell with d
//                      decimals: the fixed form where it reads back as v (5 -> "5.00"),
//                      otherwise the exact form, so that nothing loaded is rounded away
//                      (2.664 with 2 decimals -> "2.664", 0.004 -> "0.004", not "0.00";
//                      0.30000000000000004 -> "0.30000000000000004", not "0.30").
//                      loadedRealForm(v, d, s) rounds at s significant digits instead of 7.
// patternForm(v, p)    v after a display pattern of the form "#,##0.##" (chart axis
//                      labels): a "," in the integer part groups thousands, each "0" after
//                      the point is a decimal always shown, each "#" one shown only when it
//                      is not a trailing zero; at least one integer digit. Rounded as the
//                      number form, with its exponent form beyond 7 integer digits.
//                      1234.5, "#,##0.##" -> "1,234.5"; 0.125, "#,##0.##" -> "0.13";
//                      3, "#,##0.##" -> "3"; 2.5, "0.00" -> "2.50".
// wideExponentForm(v)  v in the exponent form with 15 significant digits and a signed
//                      four-digit exponent, right-aligned in 23 characters (the form in
//                      which an input data file keeps a number of individuals):
//                      100 -> " 1.00000000000000E+0002", -0.00125 -> "-1.25000000000000E-0003",
//                      0 -> " 0.00000000000000E+0000"; "Inf", "-Inf", "NaN" right-aligned.
//
// Rounding is on the exact binary value with halves away from zero (0.125 with 2
// decimals -> "0.13"; 2.675 is stored as 2.67499999... and gives "2.67"). A value that
// rounds to zero is written without a minus sign. Exponent texts are: mantissa, "E",
// sign, at least two exponent digits ("E+07", "E-12", "E+308"). Infinities and NaN are
// written "Inf", "-Inf" and "NaN", as result fields and reports show them; none of them
// reads back as a number.
// Decimals are taken in the range 0 to 30, significant digits 1 to 30.
//
// roundHalfEven(v)     v rounded to a whole number, a half to the even neighbour
//                      (2.5 -> 2, 3.5 -> 4, -2.5 -> -2, 12.5 -> 12), the way the windows
//                      round counts typed with decimals; NaN and infinities as they are.
#include <QString>
#include <cmath>

namespace vp {

QString generalForm(double v);
QString exactForm(double v);
QString fixedForm(double v, int decimals);
QString fixedForm(double v, int decimals, int significant);
QString numberForm(double v, int decimals);
QString numberForm(double v, int decimals, int significant);
inline QString writerRealForm(double v, int decimals) { return fixedForm(v, decimals); }
QString loadedRealForm(double v, int decimals);
QString loadedRealForm(double v, int decimals, int significant);
QString patternForm(double v, const QString& pattern);
QString wideExponentForm(double v);
// How a result is shown whose fixed or number form `text` would read as zero although v
// is not (0.000004 with 5 decimals -> "0.00000"): v rounded at 7 significant digits, in the
// general form while that has at most kMostSmallDecimals decimals ("0.125" in a field of no
// decimals, "0.0004"), else in the exponent form ("4E-06"; -0.00005736134 with 3 decimals
// "-5.736134E-05"), so that a small result never reads as 0 and never runs on in a row of
// decimals. Any other text is returned as it is.
inline constexpr int kMostSmallDecimals = 6;
QString resultForm(double v, const QString& text);

inline double roundHalfEven(double v) {
  const double r = std::round(v);  // halves away from zero
  if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
  return r;
}

}  // namespace vp
