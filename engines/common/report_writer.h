#pragma once
// ReportWriter: fixed-format report lines.
//
// Every line of a report comes from one write request: a layout in the classic
// fixed-format notation, quoted exactly as the report shows it, and the items it prints:
//
//     out.write("(15X,'Upper ',A4,' Confidence Limit =',F13.2)", label, xul);
//
// Descriptors: nX, /, 'text' (doubled quote for a quote), nHtext, Iw, Fw.d, Ew.d, Gw.d,
// Aw, repeat counts (3G10.4) and nested groups n(...). Items: 32-bit integers, 32-bit and
// 64-bit reals (an R4 is a 32-bit real), texts, and runs of array elements (vd::run).
// An I field also takes a 64-bit real holding a whole number (a count too large for 32
// bits, or Inf/NaN, written as the real fields write them).
// Records end with CR LF; bytes pass through unchanged. A layout is parsed once and kept.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "common_api.h"
#include "real32.h"

namespace vd {

// A text item with its length (not terminated).
struct Text {
  const char* data;
  std::size_t size;
};

// A text as a character variable of `width` characters holds it: cut or blank-filled to
// that width, so an A field of the same width prints it left-aligned (a shorter text
// given directly to an A field is right-aligned).
inline std::string fixedText(std::string_view s, std::size_t width) {
  std::string t(s.substr(0, width < s.size() ? width : s.size()));
  t.resize(width, ' ');
  return t;
}

// Consecutive array elements passed as items, consumed one by one:
//     out.write("(3X,10F7.1)", vd::run(x, n));        // x[0] .. x[n-1]
template <class T>
struct Run {
  const T* first;
  std::size_t count;
};
template <class T>
Run<T> run(const T* first, std::size_t count) { return {first, count}; }
template <class T>
Run<T> run(const T* first, std::int32_t count) { return {first, count > 0 ? static_cast<std::size_t>(count) : 0u}; }

// One item as the writer sees it.
struct Item {
  enum class Kind : std::uint8_t { Int32, Real32, Real64, Chars, RunInt32, RunReal32, RunReal64, RunText } kind;
  std::size_t count = 1;   // number of items this entry stands for (runs)
  union {
    std::int32_t i;
    float f;
    double d;
    Text t;
    const std::int32_t* pi;
    const float* pf;
    const double* pd;
    const std::string* ps;
  };

  Item(std::int32_t v) : kind(Kind::Int32), i(v) {}              // NOLINT
  Item(float v) : kind(Kind::Real32), f(v) {}                    // NOLINT
  Item(R4 v) : kind(Kind::Real32), f(v.value()) {}               // NOLINT
  Item(double v) : kind(Kind::Real64), d(v) {}                   // NOLINT
  Item(Text v) : kind(Kind::Chars), t(v) {}                      // NOLINT
  Item(const char* s) : kind(Kind::Chars), t{s, std::char_traits<char>::length(s)} {}  // NOLINT
  Item(std::string_view s) : kind(Kind::Chars), t{s.data(), s.size()} {}              // NOLINT
  Item(const std::string& s) : kind(Kind::Chars), t{s.data(), s.size()} {}            // NOLINT
  Item(Run<std::int32_t> r) : kind(Kind::RunInt32), count(r.count), pi(r.first) {}    // NOLINT
  Item(Run<float> r) : kind(Kind::RunReal32), count(r.count), pf(r.first) {}          // NOLINT
  Item(Run<R4> r) : kind(Kind::RunReal32), count(r.count), pf(reinterpret_cast<const float*>(r.first)) {}  // NOLINT
  Item(Run<double> r) : kind(Kind::RunReal64), count(r.count), pd(r.first) {}         // NOLINT
  Item(Run<std::string> r) : kind(Kind::RunText), count(r.count), ps(r.first) {}      // NOLINT
};

// Raised when a record cannot be written; the engine frame turns it into a notice and
// ends the run without results.
class ReportFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class VD_COMMON_API ReportWriter {
 public:
  ReportWriter();
  ~ReportWriter();
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;

  // Creates or truncates the file. False (with the system's reason) when it cannot.
  bool open(const std::string& path, std::string* reason);
  // Writes to a stream the caller owns (the console diagnostics of some engines).
  void attach(std::FILE* stream);
  bool isOpen() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }

  template <class... A>
  void write(std::string_view layout, const A&... items) {
    if constexpr (sizeof...(A) == 0) {
      writeItems(layout, {});
    } else {
      const Item list[] = {Item(items)...};
      writeItems(layout, std::span<const Item>(list, sizeof...(A)));
    }
  }
  void writeItems(std::string_view layout, std::span<const Item> items);

  // Ends the file after the last record. Throws ReportFileError when the data cannot be
  // written out.
  void close();

  // The records one request makes, each followed by CR LF (used by tests and by engines
  // that need a formatted piece of text).
  static std::string format(std::string_view layout, std::span<const Item> items);
  template <class... A>
  static std::string formatItems(std::string_view layout, const A&... items) {
    if constexpr (sizeof...(A) == 0) {
      return format(layout, {});
    } else {
      const Item list[] = {Item(items)...};
      return format(layout, std::span<const Item>(list, sizeof...(A)));
    }
  }

 private:
  void flush();
  std::FILE* file_ = nullptr;
  bool owned_ = false;
  std::string path_;
  std::string buffer_;
};

}  // namespace vd
