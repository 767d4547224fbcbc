/*
 * Turns a layout string and a list of items into report records. Parser builds a tree of Nodes,
 * which parsedLayout keeps for later requests; Interpreter walks that tree, asks Cursor for the
 * next item at each data descriptor and appends finished records to an output string. The edit
 * functions turn one value into one field. ReportWriter gathers the records in memory and passes
 * them to the file at 64 KiB or on close(), so a write error can surface well after the write()
 * that made the text. Call open() or attach() first and close() last.
 */
#include "report_writer.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace vd {
namespace {

// ---------------------------------------------------------------------------------------
// Layouts

struct Node {
  enum class Type : std::uint8_t { Literal, Move, Slash, Data, Group };
  explicit Node(Type t) : type(t) {}
  Type type;
  std::string text;         // Literal
  int count = 1;            // Move: columns; Data, Group: repeat count
  char code = 0;            // Data: I, F, E, G or A
  int w = -1;               // Data: field width (-1: A without a width)
  int d = 0;                // Data: digits
  std::vector<Node> kids;   // Group
};

struct Layout {
  std::vector<Node> top;
  int reversion = 0;        // index in `top` where a new record resumes when items remain
  bool hasData = false;
};

class LayoutError : public std::invalid_argument {
 public:
  LayoutError(std::string_view layout, const char* what)
      : std::invalid_argument("Bad report layout " + std::string(layout) + ": " + what) {}
};

class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  Layout parse() {
    Layout layout;
    skipBlanks();
    if (!take('(')) throw LayoutError(s_, "it must start with '('");
    layout.top = list();
    skipBlanks();
    if (i_ != s_.size()) throw LayoutError(s_, "text after the closing ')'");
    layout.reversion = 0;
    // The last top-level group wins, its repeat count included. In (I3,2(F5.1)) index 1 is kept,
    // so one integer and four reals give a record of three items, then one of two. Without a group
    // the layout resumes at its start.
    for (std::size_t k = 0; k < layout.top.size(); ++k)
      if (layout.top[k].type == Node::Type::Group) layout.reversion = static_cast<int>(k);
    layout.hasData = containsData(layout.top);
    return layout;
  }

 private:
  static bool containsData(const std::vector<Node>& nodes) {
    for (const Node& n : nodes) {
      if (n.type == Node::Type::Data) return true;
      if (n.type == Node::Type::Group && containsData(n.kids)) return true;
    }
    return false;
  }

  // Elements up to and including the closing parenthesis of the current list.
  std::vector<Node> list() {
    std::vector<Node> nodes;
    for (;;) {
      skipBlanks();
      if (i_ >= s_.size()) throw LayoutError(s_, "missing ')'");
      char c = s_[i_];
      if (c == ')') {
        ++i_;
        return nodes;
      }
      if (c == ',') {
        ++i_;
        continue;
      }
      if (c == '/') {
        ++i_;
        nodes.emplace_back(Node::Type::Slash);
        continue;
      }
      if (c == '\'') {
        nodes.push_back(quoted());
        continue;
      }
      // -1 marks a missing count, which later becomes 1. A written 0 stays 0, so that element
      // yields nothing, except before H, where it is an error.
      int n = -1;
      if (isDigit(c)) n = number();
      skipBlanks();
      if (i_ >= s_.size()) throw LayoutError(s_, "descriptor cut short");
      c = upper(s_[i_]);
      if (c == '(') {
        ++i_;
        Node g(Node::Type::Group);
        g.count = n < 0 ? 1 : n;
        g.kids = list();
        nodes.push_back(std::move(g));
      } else if (c == 'X') {
        ++i_;
        Node m(Node::Type::Move);
        m.count = n < 0 ? 1 : n;
        nodes.push_back(std::move(m));
      } else if (c == 'H') {
        ++i_;
        // The n characters after H are taken raw, so blanks, quotes and parentheses among them are
        // text, and the count must fit in what is left of the layout. 68(1H=) gives 68 equals
        // signs.
        if (n <= 0 || i_ + static_cast<std::size_t>(n) > s_.size()) throw LayoutError(s_, "bad Hollerith count");
        Node l(Node::Type::Literal);
        l.text = std::string(s_.substr(i_, static_cast<std::size_t>(n)));
        i_ += static_cast<std::size_t>(n);
        nodes.push_back(std::move(l));
      } else if (c == 'I' || c == 'F' || c == 'E' || c == 'G' || c == 'A') {
        ++i_;
        Node dnode(Node::Type::Data);
        dnode.code = c;
        dnode.count = n < 0 ? 1 : n;
        skipBlanks();
        if (i_ < s_.size() && isDigit(s_[i_])) {
          dnode.w = number();
          skipBlanks();
          if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            skipBlanks();
            if (i_ >= s_.size() || !isDigit(s_[i_])) throw LayoutError(s_, "digits missing after '.'");
            dnode.d = number();
          }
        } else if (c != 'A') {
          throw LayoutError(s_, "field width missing");
        }
        // Only A may go without a width. The numeric edit functions convert w to an unsigned size
        // and count on it being positive.
        if (c != 'A' && dnode.w <= 0) throw LayoutError(s_, "field width must be positive");
        nodes.push_back(std::move(dnode));
      } else {
        throw LayoutError(s_, "unknown descriptor");
      }
    }
  }

  Node quoted() {
    ++i_;  // opening quote
    Node l(Node::Type::Literal);
    for (;;) {
      if (i_ >= s_.size()) throw LayoutError(s_, "unterminated quote");
      char c = s_[i_++];
      if (c == '\'') {
        if (i_ < s_.size() && s_[i_] == '\'') {
          l.text.push_back('\'');
          ++i_;
          continue;
        }
        return l;
      }
      l.text.push_back(c);
    }
  }

  int number() {
    long v = 0;
    while (i_ < s_.size() && isDigit(s_[i_])) {
      v = v * 10 + (s_[i_++] - '0');
      if (v > 100000) throw LayoutError(s_, "number too large");
    }
    return static_cast<int>(v);
  }

  void skipBlanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
  }
  bool take(char c) {
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }
  static char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

  std::string_view s_;
  std::size_t i_ = 0;
};

// Each distinct layout is parsed once for the life of the process.
const Layout& parsedLayout(std::string_view text) {
  static std::mutex mutex;
  static std::unordered_map<std::string, std::unique_ptr<Layout>> cache;
  // The lock is held while parsing too, so two threads cannot parse the same text twice. The
  // returned reference stays valid after it is released: each Layout has its own heap block, which
  // a rehash does not move, and no entry is erased. A text that fails to parse throws before it is
  // stored.
  std::lock_guard<std::mutex> lock(mutex);
  auto it = cache.find(std::string(text));
  if (it != cache.end()) return *it->second;
  auto layout = std::make_unique<Layout>(Parser(text).parse());
  const Layout& ref = *layout;
  cache.emplace(std::string(text), std::move(layout));
  return ref;
}

// ---------------------------------------------------------------------------------------
// Editing of single items

std::string stars(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

// A value too wide for its field becomes w asterisks, not a cut number, and the columns after it
// keep their place.
std::string rightJustify(const std::string& s, int w) {
  if (static_cast<int>(s.size()) > w) return stars(w);
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// "Inf", "NaN", with a minus sign when the sign bit is set, left in the field.
std::string special(double v, int w) {
  std::string s = std::signbit(v) ? "-" : "";
  s += std::isnan(v) ? "NaN" : "Inf";
  if (static_cast<int>(s.size()) > w) return stars(w);
  return s + std::string(static_cast<std::size_t>(w) - s.size(), ' ');
}

// Decimal digits of |v| rounded to `sig` significant digits (to nearest, ties to even on
// the exact binary value), and the power of ten of the first digit.
void significantDigits(double v, int sig, std::string& digits, int& exp10) {
  char buf[64];
  // %e rounds before it gives the exponent, so a carry is already in exp10: 9.9996 to 4 digits is
  // 1.000e+01, that is digits 1000 and exp10 1.
  std::snprintf(buf, sizeof buf, "%.*e", sig - 1, std::fabs(v));
  digits.clear();
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  exp10 = (*p == 'e') ? std::atoi(p + 1) : 0;
}

bool allZero(const std::string& s) {
  for (char c : s)
    if (c >= '1' && c <= '9') return false;
  return true;
}

// Puts the optional sign and the optional leading zero into w columns.
std::string fitNumber(std::string body, bool negative, int w) {
  if (negative) body.insert(body.begin(), '-');
  if (static_cast<int>(body.size()) > w) {
    // Drop the zero before the point when the field has no column for it.
    std::size_t zero = negative ? 1 : 0;
    if (body.size() > zero + 1 && body[zero] == '0' && body[zero + 1] == '.') body.erase(zero, 1);
  }
  return rightJustify(body, w);
}

// Lets printf do the work while the digits asked for stay within maxSig, and builds the text by
// hand beyond that. For 0.1 held in 32 bits with d = 10, e10 is -1 and the 10 digits exceed 9, so
// the result is 0.1000000010, where printf would give 0.1000000015.
std::string editF(double v, int maxSig, int w, int d) {
  if (!std::isfinite(v)) return special(v, w);
  std::string body;
  std::string digits;
  int e10 = 0;
  if (v != 0.0) significantDigits(v, maxSig, digits, e10);
  if (v == 0.0 || e10 + 1 + d <= maxSig) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", d, std::fabs(v));
    body = buf;
  } else {
    // More digit positions than the value carries: the positions past the last
    // significant digit are zeros.
    for (int p = std::max(e10, 0); p >= -d; --p) {
      // Index in digits of the decimal position p: negative before the first digit, maxSig or more
      // after the last.
      int k = e10 - p;
      body.push_back(k >= 0 && k < maxSig ? digits[static_cast<std::size_t>(k)] : '0');
      if (p == 0) body.push_back('.');
    }
    if (d == 0 && body.back() != '.') body.push_back('.');
  }
  // With d = 0 printf leaves out the point, which an F field keeps: 12 is written "12.".
  if (d == 0 && body.find('.') == std::string::npos) body.push_back('.');
  // The sign is decided on the rounded text, so -0.001 with two decimals prints as 0.00 without a
  // minus.
  bool negative = std::signbit(v) && !allZero(body);
  return fitNumber(body, negative, w);
}

// Both forms take four columns, so the width does not depend on the exponent: E+05, but +123
// without the E for three digits.
std::string exponentPart(int k) {
  int a = std::abs(k);
  char buf[16];
  if (a <= 99) {
    std::snprintf(buf, sizeof buf, "E%c%02d", k < 0 ? '-' : '+', a);
  } else {
    std::snprintf(buf, sizeof buf, "%c%03d", k < 0 ? '-' : '+', a);
  }
  return buf;
}

// The mantissa is written as 0.ddd, so the exponent is one more than significantDigits gives. 1250
// in E10.3 has digits 125, e10 3 and k 4, which makes 0.125E+04 after one blank.
std::string editE(double v, int maxSig, int w, int d) {
  if (!std::isfinite(v)) return special(v, w);
  if (d < 1) d = 1;
  std::string body = "0.";
  int k = 0;
  if (v == 0.0) {
    body.append(static_cast<std::size_t>(d), '0');
  } else {
    std::string digits;
    int e10 = 0;
    significantDigits(v, std::min(d, maxSig), digits, e10);
    digits.resize(static_cast<std::size_t>(d), '0');
    body += digits;
    k = e10 + 1;
  }
  if (std::abs(k) > 999) return stars(w);
  body += exponentPart(k);
  return fitNumber(body, v != 0.0 && std::signbit(v), w);
}

// Picks the F form when the rounded value has k digits before the point and 0 <= k <= d, otherwise
// the E form. In G10.4, 12.34 has k = 2 and is edited as F6.2 plus four blanks; 9999.6 rounds to
// 1.000e+04, has k = 5 and becomes 0.1000E+05. The blanks stand where the exponent would, so both
// forms line up in a column.
std::string editG(double v, int maxSig, int w, int d) {
  if (!std::isfinite(v)) return special(v, w);
  if (d < 1) d = 1;
  const std::string blanks4 = "    ";
  if (w <= 4) return editE(v, maxSig, w, d);
  if (v == 0.0) return editF(0.0, maxSig, w - 4, d - 1) + blanks4;
  std::string digits;
  int e10 = 0;
  significantDigits(v, std::min(d, maxSig), digits, e10);
  int k = e10 + 1;
  if (k >= 0 && k <= d) return editF(v, maxSig, w - 4, d - k) + blanks4;
  return editE(v, maxSig, w, d);
}

std::string editA(const char* p, std::size_t n, int w) {
  if (w < 0) return std::string(p, n);
  std::size_t width = static_cast<std::size_t>(w);
  if (width < n) return std::string(p, width);
  return std::string(width - n, ' ') + std::string(p, n);
}

// ---------------------------------------------------------------------------------------
// Items, consumed one by one (runs element by element)

class Cursor {
 public:
  // Empty runs are passed over here and after each step, so while more() is true there is an
  // element at k_ and j_. edit() relies on that and must not be called otherwise.
  explicit Cursor(std::span<const Item> items) : items_(items) { skipEmpty(); }
  bool more() const { return k_ < items_.size(); }
  std::size_t consumed() const { return consumed_; }

  std::string edit(const Node& n) {
    const Item& it = items_[k_];
    std::string field;
    switch (n.code) {
      case 'I': field = editI(it, n.w); break;
      case 'A': field = editText(it, n.w); break;
      default: field = editReal(it, n); break;
    }
    advance();
    return field;
  }

 private:
  void advance() {
    ++consumed_;
    if (++j_ >= items_[k_].count) {
      j_ = 0;
      ++k_;
      skipEmpty();
    }
  }
  void skipEmpty() {
    while (k_ < items_.size() && items_[k_].count == 0) ++k_;
  }

  // A 32-bit real throws here even when it holds a whole number; only 64-bit reals are let
  // through.
  std::string editI(const Item& it, int w) const {
    std::int32_t v;
    if (it.kind == Item::Kind::Int32) v = it.i;
    else if (it.kind == Item::Kind::RunInt32) v = it.pi[j_];
    else if (it.kind == Item::Kind::Real64) return editWholeReal(it.d, w);
    else if (it.kind == Item::Kind::RunReal64) return editWholeReal(it.pd[j_], w);
    else throw std::invalid_argument("report layout: an I field was given a non-integer item");
    return rightJustify(std::to_string(v), w);
  }

  // A 64-bit real that holds a whole number (a count rounded in double, which may lie
  // beyond the 32-bit range) in an I field: its digits as for an integer, -0 as 0,
  // infinities and NaN as the real fields write them.
  static std::string editWholeReal(double v, int w) {
    if (!std::isfinite(v)) return special(v, w);
    if (v != std::trunc(v)) throw std::invalid_argument("report layout: an I field was given a real that is not a whole number");
    if (v == 0.0) return rightJustify("0", w);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return rightJustify(buf, w);
  }

  std::string editText(const Item& it, int w) const {
    if (it.kind == Item::Kind::Chars) return editA(it.t.data, it.t.size, w);
    if (it.kind == Item::Kind::RunText) return editA(it.ps[j_].data(), it.ps[j_].size(), w);
    throw std::invalid_argument("report layout: an A field was given a non-text item");
  }

  std::string editReal(const Item& it, const Node& n) const {
    double v;
    // The cap follows the type the item was stored in, so a 32-bit value widened to double shows
    // no digits past its ninth.
    int maxSig;
    switch (it.kind) {
      case Item::Kind::Real32: v = it.f; maxSig = 9; break;
      case Item::Kind::RunReal32: v = it.pf[j_]; maxSig = 9; break;
      case Item::Kind::Real64: v = it.d; maxSig = 16; break;
      case Item::Kind::RunReal64: v = it.pd[j_]; maxSig = 16; break;
      default: throw std::invalid_argument("report layout: a real field was given a non-real item");
    }
    switch (n.code) {
      case 'F': return editF(v, maxSig, n.w, n.d);
      case 'E': return editE(v, maxSig, n.w, n.d);
      default: return editG(v, maxSig, n.w, n.d);
    }
  }

  std::span<const Item> items_;
  std::size_t k_ = 0;
  std::size_t j_ = 0;
  std::size_t consumed_ = 0;
};

// ---------------------------------------------------------------------------------------
// Interpretation of one write request

class Interpreter {
 public:
  Interpreter(const Layout& layout, std::span<const Item> items, std::string& out)
      : layout_(layout), cursor_(items), out_(out) {}

  void run() {
    bool stopped = !walk(layout_.top, 0);
    // Without a data descriptor no pass could use up an item, so such a layout is written once and
    // its items are ignored.
    while (!stopped && cursor_.more() && layout_.hasData) {
      // Items remain at the end of the layout: a new record, resuming at the last
      // top-level group (or at the start).
      std::size_t before = cursor_.consumed();
      endRecord();
      stopped = !walk(layout_.top, static_cast<std::size_t>(layout_.reversion));
      // A resumed pass that takes no item would repeat for ever. (I3,2('x')) with two integers
      // prints the first, then a record holding xx, and leaves the second out.
      if (cursor_.consumed() == before) break;
    }
    // Ends the record in progress, so the layout () still gives one empty line and ('a',/) gives
    // two, the second empty.
    endRecord();
  }

 private:
  // False when the items ran out at a data descriptor.
  bool walk(const std::vector<Node>& nodes, std::size_t from) {
    for (std::size_t k = from; k < nodes.size(); ++k) {
      const Node& n = nodes[k];
      switch (n.type) {
        case Node::Type::Literal: put(n.text); break;
        // Only the column moves; put() fills the gap when text follows, so a trailing 5X adds no
        // blanks to the record.
        case Node::Type::Move: pos_ += static_cast<std::size_t>(n.count); break;
        case Node::Type::Slash: endRecord(); break;
        case Node::Type::Data:
          for (int r = 0; r < n.count; ++r) {
            // Text ahead of the unmet descriptor is already in the record, and what follows it is
            // left out: (I3,' a',I3,' b') with 7 alone gives "  7 a".
            if (!cursor_.more()) return false;
            put(cursor_.edit(n));
          }
          break;
        case Node::Type::Group:
          for (int r = 0; r < n.count; ++r)
            if (!walk(n.kids, 0)) return false;
          break;
      }
    }
    return true;
  }

  void put(const std::string& s) {
    if (s.empty()) return;
    if (pos_ > record_.size()) record_.append(pos_ - record_.size(), ' ');
    record_.replace(pos_, std::min(s.size(), record_.size() - pos_), s);
    pos_ += s.size();
  }

  void endRecord() {
    out_ += record_;
    out_ += "\r\n";
    record_.clear();
    pos_ = 0;
  }

  const Layout& layout_;
  Cursor cursor_;
  std::string& out_;
  std::string record_;
  std::size_t pos_ = 0;
};

}  // namespace

// -----------------------------------------------------------------------------------------

ReportWriter::ReportWriter() = default;

// Closes only a file that open() made. Records still in buffer_ are not written here, so close()
// has to come first.
ReportWriter::~ReportWriter() {
  if (file_ && owned_) std::fclose(file_);
}

bool ReportWriter::open(const std::string& path, std::string* reason) {
  // An earlier file is closed and its unwritten records are dropped, even if the new one then
  // cannot be opened.
  if (file_ && owned_) std::fclose(file_);
  file_ = nullptr;
  buffer_.clear();
  path_ = path;
  // Cleared so that a code left by an earlier call is not reported as the reason; ENOENT is used
  // when fopen sets none.
  errno = 0;
  // Binary mode, because endRecord() already writes CR LF and text mode on Windows would add
  // another CR.
  std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "wb");
  if (!f) {
    if (reason) *reason = path.empty() ? "no file name was given" : std::strerror(errno ? errno : ENOENT);
    return false;
  }
  file_ = f;
  owned_ = true;
  return true;
}

void ReportWriter::attach(std::FILE* stream) {
  if (file_ && owned_) std::fclose(file_);
  file_ = stream;
  owned_ = false;
  path_.clear();
  buffer_.clear();
}

std::string ReportWriter::format(std::string_view layout, std::span<const Item> items) {
  std::string out;
  Interpreter(parsedLayout(layout), items, out).run();
  return out;
}

void ReportWriter::writeItems(std::string_view layout, std::span<const Item> items) {
  Interpreter(parsedLayout(layout), items, buffer_).run();
  if (buffer_.size() >= 1 << 16) flush();
}

void ReportWriter::flush() {
  if (buffer_.empty()) return;
  // Without a file the text is discarded, which keeps the buffer from growing without end.
  if (!file_) {
    buffer_.clear();
    return;
  }
  errno = 0;
  std::size_t written = std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
  if (written != buffer_.size()) {
    std::string why = std::strerror(errno ? errno : EIO);
    // Emptied before the throw, so a later flush does not send the same text again.
    buffer_.clear();
    throw ReportFileError("Cannot write the report file " + path_ + ": " + why);
  }
  buffer_.clear();
}

void ReportWriter::close() {
  if (!file_) {
    buffer_.clear();
    return;
  }
  // Must run while file_ is still set, since flush() discards the text otherwise. If it throws,
  // file_ stays set and the destructor closes an owned file.
  flush();
  std::FILE* f = file_;
  // Cleared before fclose, because the stream may not be used again even when closing fails, and
  // the destructor would otherwise close it twice.
  file_ = nullptr;
  if (!owned_) {
    std::fflush(f);
    return;
  }
  errno = 0;
  // fclose writes out what the C library still holds, so a full disk may show only at this point.
  if (std::fclose(f) != 0) throw ReportFileError("Cannot write the report file " + path_ + ": " + std::strerror(errno ? errno : EIO));
}

}  // namespace vd
