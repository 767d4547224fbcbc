#pragma once
// Texts as the engines take them: a fixed number of characters, blank-padded, with no
// terminator, passed with their length. A binding owns one per text argument, so no
// window pads, cuts or counts a text by hand.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vb {

// The report path's room in every engine (FILEZ).
inline constexpr std::size_t kReportPathLength = 255;
// The study title's width (FMT, IDENT).
inline constexpr std::size_t kStudyTitleLength = 72;

// Copies `text` into the `width` characters at `field` and pads it with blanks. A longer
// text is cut to `width` characters, never in the middle of a UTF-8 sequence. Returns
// false when it was cut.
inline bool fillField(char* field, std::size_t width, std::string_view text) {
  std::fill(field, field + width, ' ');
  std::size_t n = text.size();
  const bool fits = n <= width;
  if (!fits) {
    n = width;
    // Back off to the start of a character: continuation bytes are 10xxxxxx.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  }
  text.copy(field, n);
  return fits;
}

template <std::size_t N>
class EngineText {
 public:
  EngineText() { chars_.fill(' '); }
  explicit EngineText(std::string_view text) : EngineText() { set(text); }

  // Copies `text` and pads it with blanks to N characters (see fillField). Returns false
  // when it was cut.
  bool set(std::string_view text) { return fillField(chars_.data(), N, text); }

  const char* data() const { return chars_.data(); }
  static constexpr std::int32_t length() { return static_cast<std::int32_t>(N); }
  std::string_view view() const { return {chars_.data(), N}; }

 private:
  std::array<char, N> chars_;
};

using ReportPath = EngineText<kReportPathLength>;
using StudyTitle = EngineText<kStudyTitleLength>;

// The category names of the resource selection and multinomial limits engines (HABIT):
// 100 names of 24 characters in one block, passed with the length of one name. A name
// keeps at most its first 23 characters, so its 24th is always a blank and the report's
// columns stay apart; names not set are blank.
class CategoryNames {
 public:
  static constexpr std::size_t kCount = 100;
  static constexpr std::size_t kWidth = 24;
  static constexpr std::size_t kKept = kWidth - 1;

  CategoryNames() { chars_.fill(' '); }

  // Name i, 1 <= i <= 100 (std::out_of_range outside). Returns false when it was cut.
  bool set(std::size_t i, std::string_view name) { return fillField(chars_.data() + offset(i), kKept, name); }
  std::string_view name(std::size_t i) const { return {chars_.data() + offset(i), kWidth}; }

  const char* data() const { return chars_.data(); }
  static constexpr std::int32_t width() { return static_cast<std::int32_t>(kWidth); }

 private:
  static std::size_t offset(std::size_t i) {
    if (i < 1 || i > kCount) throw std::out_of_range("category name outside the engine's 100");
    return (i - 1) * kWidth;
  }
  std::array<char, kCount * kWidth> chars_;
};

// A value for a 32-bit real argument: rounded to 32 bits, and beyond the 32-bit range
// the infinity of its sign, as the hardware rounds (a plain cast of such a value is not
// defined in C++).
inline float real32(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  constexpr double kHalfUlp = 0x1p103;  // half the spacing of floats at the top of the range
  if (std::fabs(v) <= kMax || std::isnan(v)) return static_cast<float>(v);
  return std::copysign(std::fabs(v) < kMax + kHalfUlp ? std::numeric_limits<float>::max()
                                                      : std::numeric_limits<float>::infinity(),
                       static_cast<float>(std::signbit(v) ? -1.0 : 1.0));
}

// The report path for a call: refuses (throws) a path the engine could not hold whole,
// since a cut path would send the report somewhere else.
inline ReportPath reportPathArg(std::string_view path) {
  ReportPath p;
  if (path.empty() || !p.set(path)) throw std::length_error("the report path does not fit the engine's 255 characters");
  return p;
}

}  // namespace vb
