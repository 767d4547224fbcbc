#include "loaded_form.h"

namespace vp {

namespace {
constexpr int kMaxDigitsKept = 15;  // decimal digits every double tells apart
}

std::optional<QString> loadedFixedText(std::string_view token, int decimals, int significant) {
  if (decimals < 0 || decimals > 30 || significant < 1 || significant > kMaxDigitsKept) return std::nullopt;
  size_t i = 0;
  const size_t n = token.size();
  bool negative = false;
  if (i < n && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  while (i < n && token[i] == '0') ++i;  // leading zeros of the integer part
  const size_t intBegin = i;
  while (i < n && token[i] >= '0' && token[i] <= '9') ++i;
  const size_t intEnd = i;
  size_t fracBegin = i, fracEnd = i;
  if (i < n && token[i] == '.') {
    fracBegin = ++i;
    while (i < n && token[i] >= '0' && token[i] <= '9') ++i;
    fracEnd = i;
  }
  if (i != n) return std::nullopt;  // an exponent, or not a plain decimal
  while (fracEnd > fracBegin && token[fracEnd - 1] == '0') --fracEnd;
  const size_t intDigits = intEnd - intBegin;
  const size_t fracDigits = fracEnd - fracBegin;
  if (fracDigits > static_cast<size_t>(decimals)) return std::nullopt;
  // Significant digits: from the first digit that is not 0 to the last.
  size_t sig = 0;
  if (intDigits > 0) {
    if (intDigits > static_cast<size_t>(significant)) return std::nullopt;
    size_t intLast = intEnd;
    if (fracDigits == 0)
      while (intLast > intBegin && token[intLast - 1] == '0') --intLast;
    sig = (intLast - intBegin) + fracDigits;
  } else {
    size_t first = fracBegin;
    while (first < fracEnd && token[first] == '0') ++first;
    sig = fracEnd - first;
    if (sig == 0) return std::nullopt;  // zero: the fixed form has no sign to drop here
  }
  if (sig > static_cast<size_t>(significant)) return std::nullopt;

  char text[1 + kMaxDigitsKept + 1 + 30];
  size_t k = 0;
  if (negative) text[k++] = '-';
  if (intDigits == 0) text[k++] = '0';
  for (size_t p = intBegin; p < intEnd; ++p) text[k++] = token[p];
  if (decimals > 0) {
    text[k++] = '.';
    for (int d = 0; d < decimals; ++d) {
      const size_t p = fracBegin + static_cast<size_t>(d);
      text[k++] = p < fracEnd ? token[p] : '0';
    }
  }
  return QString::fromLatin1(text, static_cast<qsizetype>(k));
}

}  // namespace vp
