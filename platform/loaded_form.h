#pragma once
// The text a loaded real takes in a column of fixed decimals, made from the digits of the
// file's token without converting the value back into digits: what opening a large file
// spends most of its time on otherwise.
//
// loadedFixedText(token, d, s) is loadedRealForm(value of token, d, s) whenever it gives
// a text: for a plain decimal token (a sign, digits, a point, digits; no exponent) whose
// value is not zero, has at most d decimals (trailing zeros aside), at most s significant
// digits and at most s integer digits, with s at most 15. Such a value is within half a
// unit of the last digit the fixed form keeps of the double read from it, so rounding
// that double at the fixed form's digit gives the token's own digits back, and the fixed
// form reads back as the same double. Any other token gives nothing, and the caller
// takes loadedRealForm.
//   "2.5", 2, 7 -> "2.50"; "+007.10", 1, 7 -> "7.1"; "-.5", 2, 7 -> "-0.50";
//   "2.664", 2, 7 -> nothing (three decimals); "1e3", 2, 7 -> nothing (an exponent).
#include <QString>
#include <optional>
#include <string_view>

namespace vp {

std::optional<QString> loadedFixedText(std::string_view token, int decimals, int significant);

}  // namespace vp
