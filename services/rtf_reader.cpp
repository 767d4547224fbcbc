/*
 * Parses RTF in one forward pass and fills a QTextDocument through a cursor. Reader::run takes the
 * bytes one by one: braces push and pop a State, a backslash goes to controlSequence, and other
 * bytes reach text() by way of textByte. Characters with equal formatting gather in runs_ until a
 * paragraph ends, when endParagraph writes them as one block. Font table entries are collected by
 * number on the way, so the table has to come before the text that uses it. Input without an RTF
 * start goes through plainText instead, under the same size limits.
 */
#include "rtf_reader.h"

#include <QHash>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

namespace vs {

namespace {

// Code page 1252 in 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Gives Qt a place to wrap a long unbroken run without showing anything. It is put in beside the
// real characters and does not count towards kMaxRtfCharacters.
constexpr char16_t kZeroWidthSpace = 0x200B;

// Bytes 0x80 to 0x9F index the table from 0 to 31; other bytes equal their Unicode code point, so
// 0xE9 becomes U+00E9 without a lookup.
QChar fromCp1252(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return QChar(kCp1252High[byte - 0x80]);
  return QChar(byte);
}

// Twips (1/1440 inch) to document units (1/96 inch).
double twips(int value) { return value / 15.0; }

// Where the characters of the current group go: into the document, into fontName_, or nowhere. It
// is part of State, so nested groups inherit it and the closing brace restores it.
enum class Destination { Text, FontTable, Skip };

// One font table entry. The reader sets no document font from the name; fixedPitch alone decides
// whether charFormat asks for a typewriter face.
struct Font {
  QString name;
  bool fixedPitch = false;
};

// Everything that is local to a group. openGroup copies the whole struct and closeGroup drops the
// copy, so a property added here is scoped by braces without further code, while one kept in
// Reader would leak out of its group.
struct State {
  Destination destination = Destination::Text;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  // Subscript or superscript (\sub, \super; \nosupersub and \plain end them).
  QTextCharFormat::VerticalAlignment script = QTextCharFormat::AlignNormal;
  double pointSize = 12.0;
  int font = 0;
  int unicodeSkip = 1;
  // Paragraph properties.
  Qt::Alignment alignment = Qt::AlignLeft;
  // Indents and spacing stay in twips until endParagraph converts them: 720 twips become 720 / 15
  // = 48 document units, half an inch.
  int leftIndent = 0;
  int rightIndent = 0;
  int firstIndent = 0;
  int spaceBefore = 0;
  int spaceAfter = 0;
};

// Destinations that hold no text of the topic.
bool isSkippedDestination(const QByteArray& word) {
  // Matched with case, and looked up just for a control word that arrives while groupStart_ is
  // set. Groups marked with \* are skipped whether or not their word is listed here.
  static const char* const names[] = {
      "colortbl", "stylesheet", "info",      "pict",        "object",     "header",      "headerl",
      "headerr",  "headerf",    "footer",    "footerl",     "footerr",    "footerf",     "footnote",
      "fldinst",  "listtable",  "listoverridetable",        "revtbl",     "rsidtbl",     "generator",
      "xmlnstbl", "themedata",  "colorschememapping",       "latentstyles", "datastore", "annotation",
      "atnid",    "atnauthor",  "bkmkstart", "bkmkend",     "nonshppict", "shppict",     "shp",
      "pntext",   "pntxta",     "pntxtb",    "filetbl",     "fchars",     "lchars",      "private",
      "objdata",  "result",     "xe",        "tc",          "txe",        "userprops",   "template",
      "docvar",   "mmathPr",    "ftnsep",    "ftnsepc",     "ftncn",      "aftnsep",     "aftnsepc",
      "aftncn",   "title",      "subject",   "author",      "operator",   "keywords",    "comment",
      "doccomm",  "company",    "buptim",    "creatim",     "printim",    "revtim"};
  for (const char* n : names)
    if (word == n) return true;
  return false;
}

// The parser's state for one topic. The bottom entry of states_ is never popped, so state() is
// valid from the start of run() on, even when the input has more closing than opening braces.
class Reader {
 public:
  // Keeps references to both arguments, so they must outlive the reader. The cursor starts at the
  // beginning of the document, which loadRtf has just emptied.
  Reader(const QByteArray& data, QTextDocument& document)
      : data_(data), document_(document), cursor_(&document) {}

  void run() {
    states_.push_back(State{});
    // One edit block: the document lays itself out once at the end, not after every run
    // of text (which made a paragraph of many short runs take quadratic time).
    cursor_.beginEditBlock();
    const qsizetype n = data_.size();
    while (pos_ < n && !full_) {
      // Unsigned, because a plain char may be negative for bytes from 0x80 up, and the test for
      // control characters below would then drop accented letters.
      const unsigned char c = static_cast<unsigned char>(data_[pos_]);
      if (c == '{') {
        ++pos_;
        openGroup();
      } else if (c == '}') {
        ++pos_;
        closeGroup();
      } else if (c == '\\') {
        ++pos_;
        controlSequence();
      } else {
        ++pos_;
        if (c == '\r' || c == '\n') continue;
        if (c == '\t') {
          text(QChar(u'\t'));
          continue;
        }
        if (c < 0x20) continue;
        if (consumeSkip()) continue;
        textByte(c);
      }
    }
    // Writes text that no \par ended, including what was gathered before the input was cut off or
    // the character limit was reached.
    endParagraph(false);
    cursor_.endEditBlock();
  }

 private:
  State& state() { return states_.back(); }

  // The stack holds at most kMaxRtfDepth states, the bottom one included, so 255 nested groups get
  // their own. Deeper braces are merely counted in overflow_, so that closeGroup can pair them off
  // before it pops a real state.
  void openGroup() {
    pendingSkip_ = 0;
    if (states_.size() >= static_cast<size_t>(kMaxRtfDepth)) {
      ++overflow_;  // read on with the innermost state
      return;
    }
    states_.push_back(states_.back());
    groupStart_ = true;
  }

  void closeGroup() {
    pendingSkip_ = 0;
    groupStart_ = false;
    if (overflow_ > 0) {
      --overflow_;
      return;
    }
    // Must come before the pop: an entry such as "{\f0 Courier}" has no semicolon to commit its
    // name, and the leftover would run into the name of the next font.
    if (state().destination == Destination::FontTable) commitFontName();
    // A surplus closing brace leaves the bottom state in place.
    if (states_.size() > 1) {
      const Destination inner = state().destination;
      states_.pop_back();
      (void)inner;
    }
  }

  // "\" has been read.
  void controlSequence() {
    const qsizetype n = data_.size();
    if (pos_ >= n) return;
    const char c = data_[pos_];
    // Saved before the flag is cleared, since \* and the skipped destinations take effect only
    // with it. The flag is set by openGroup and lasts until the next control sequence or closing
    // brace.
    const bool startOfGroup = groupStart_;
    groupStart_ = false;
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      controlSymbol(c, startOfGroup);
      return;
    }
    QByteArray word;
    while (pos_ < n && std::isalpha(static_cast<unsigned char>(data_[pos_])) && word.size() < 32) word += data_[pos_++];
    // A longer word is read to its end and ignored.
    bool tooLong = false;
    while (pos_ < n && std::isalpha(static_cast<unsigned char>(data_[pos_]))) {
      ++pos_;
      tooLong = true;
    }
    bool hasParameter = false;
    bool negative = false;
    int64_t parameter = 0;
    // A minus sign belongs to the word only when a digit follows; otherwise it stays in the input
    // and is read as text.
    if (pos_ < n && data_[pos_] == '-' && pos_ + 1 < n && std::isdigit(static_cast<unsigned char>(data_[pos_ + 1]))) {
      negative = true;
      ++pos_;
    }
    int digits = 0;
    while (pos_ < n && std::isdigit(static_cast<unsigned char>(data_[pos_]))) {
      // Digits after the tenth are read but not used, which keeps the value below 10^10 and within
      // int64_t. For "\li99999999999" the value 9999999999 is then clamped to 2147483647, and
      // clampTwips later cuts it to 31680.
      if (digits < 10) parameter = parameter * 10 + (data_[pos_] - '0');
      ++digits;
      ++pos_;
      hasParameter = true;
    }
    if (negative) parameter = -parameter;
    parameter = std::clamp<int64_t>(parameter, INT32_MIN, INT32_MAX);
    // One space ends the control word and is part of it; a second space is text.
    if (pos_ < n && data_[pos_] == ' ') ++pos_;
    if (tooLong) return;
    controlWord(word, hasParameter, static_cast<int>(parameter), startOfGroup);
  }

  void controlSymbol(char c, bool startOfGroup) {
    switch (c) {
      case '*':
        // "{\*\word ...}": a destination we may not know; skip it whole.
        if (startOfGroup) state().destination = Destination::Skip;
        return;
      case '\'': {
        const qsizetype n = data_.size();
        int value = 0;
        int count = 0;
        // Takes up to two hex digits, so a cut-off escape still gives a byte. For "\'e9" the value
        // is 14 * 16 + 9 = 233, which is U+00E9.
        while (count < 2 && pos_ < n && std::isxdigit(static_cast<unsigned char>(data_[pos_]))) {
          const char h = data_[pos_++];
          value = value * 16 + (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (std::tolower(h) - 'a' + 10));
          ++count;
        }
        if (count == 0) return;
        if (consumeSkip()) return;
        textByte(static_cast<unsigned char>(value));
        return;
      }
      case '\\':
      case '{':
      case '}':
        pendingSkip_ = 0;
        textByte(static_cast<unsigned char>(c));
        return;
      case '~':
        text(QChar(0x00A0));
        return;
      case '_':
        text(QChar(0x2011));
        return;
      case '-':  // optional hyphen
        return;
      // A backslash at the end of a source line means the same as \par.
      case '\r':
      case '\n':
        paragraph();
        return;
      case '\t':
        text(QChar(u'\t'));
        return;
      default:
        return;
    }
  }

  void controlWord(const QByteArray& w, bool hasParameter, int p, bool startOfGroup) {
    // A control word ends a run of characters skipped after \uN.
    pendingSkip_ = 0;
    // The reference points into states_. It stays valid because nothing called from here pushes or
    // pops a state.
    State& s = state();
    // Handled before the Skip test on purpose: binary data mostly sits in skipped groups, and its
    // bytes may look like braces or backslashes. They have to be jumped over, or the group nesting
    // would be lost.
    if (w == "bin") {
      const int64_t length = hasParameter && p > 0 ? p : 0;
      pos_ += static_cast<qsizetype>(std::min<int64_t>(length, data_.size() - pos_));
      return;
    }
    if (s.destination == Destination::Skip) return;
    if (startOfGroup && isSkippedDestination(w)) {
      s.destination = Destination::Skip;
      return;
    }
    if (w == "fonttbl") {
      s.destination = Destination::FontTable;
      return;
    }
    if (s.destination == Destination::FontTable) {
      if (w == "f") {
        // A new \f number closes the entry before it, even when its semicolon is missing. The bare
        // lookup that follows creates an entry with default values for the number.
        commitFontName();
        currentFont_ = hasParameter ? p : 0;
        fonts_[currentFont_];
      } else if (w == "fmodern") {
        fonts_[currentFont_].fixedPitch = true;
      } else if (w == "fprq" && hasParameter && p == 1) {
        fonts_[currentFont_].fixedPitch = true;
      }
      return;
    }
    // A toggle is on without a parameter or with one other than 0: "\b" and "\b1" switch bold on,
    // "\b0" switches it off.
    const bool on = !hasParameter || p != 0;
    if (w == "par" || w == "sect" || w == "row") {
      paragraph();
    } else if (w == "line") {
      text(QChar(QChar::LineSeparator));
    } else if (w == "tab" || w == "cell" || w == "nestcell") {
      text(QChar(u'\t'));
    } else if (w == "page") {
      // Ends the current paragraph first, so the break lands on the next block written. Beyond the
      // limit the paragraph still ends, just without a page break.
      paragraph();
      if (pageBreaks_ < kMaxRtfPageBreaks) {
        ++pageBreaks_;
        pageBreakBefore_ = true;
      }
    } else if (w == "pard") {
      State fresh;
      s.alignment = fresh.alignment;
      s.leftIndent = s.rightIndent = s.firstIndent = 0;
      s.spaceBefore = s.spaceAfter = 0;
    } else if (w == "plain") {
      s.bold = s.italic = s.underline = false;
      s.script = QTextCharFormat::AlignNormal;
      s.pointSize = 12.0;
      s.font = defaultFont_;
    } else if (w == "b") {
      s.bold = on;
    } else if (w == "i") {
      s.italic = on;
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth") {
      s.underline = on;
    } else if (w == "ulnone") {
      s.underline = false;
    } else if (w == "sub") {
      s.script = QTextCharFormat::AlignSubScript;
    } else if (w == "super") {
      s.script = QTextCharFormat::AlignSuperScript;
    } else if (w == "nosupersub") {
      s.script = QTextCharFormat::AlignNormal;
    } else if (w == "fs") {
      // The parameter counts half points: "\fs28" gives 14 pt.
      if (hasParameter && p > 0) s.pointSize = std::clamp(p / 2.0, 1.0, 400.0);
    } else if (w == "f") {
      s.font = hasParameter ? p : 0;
    } else if (w == "deff") {
      defaultFont_ = hasParameter ? p : 0;
      s.font = defaultFont_;
    } else if (w == "ql") {
      s.alignment = Qt::AlignLeft;
    } else if (w == "qc") {
      s.alignment = Qt::AlignHCenter;
    } else if (w == "qr") {
      s.alignment = Qt::AlignRight;
    } else if (w == "qj") {
      s.alignment = Qt::AlignJustify;
    } else if (w == "li") {
      s.leftIndent = clampTwips(p);
    } else if (w == "ri") {
      s.rightIndent = clampTwips(p);
    } else if (w == "fi") {
      s.firstIndent = clampTwips(p);
    } else if (w == "sb") {
      s.spaceBefore = std::max(0, clampTwips(p));
    } else if (w == "sa") {
      s.spaceAfter = std::max(0, clampTwips(p));
    } else if (w == "uc") {
      s.unicodeSkip = hasParameter ? std::clamp(p, 0, 8) : 1;
    } else if (w == "u") {
      if (!hasParameter) return;
      int code = p < 0 ? p + 65536 : p;
      if (code > 0 && code <= 0xFFFF) text(QChar(static_cast<char16_t>(code)));
      pendingSkip_ = s.unicodeSkip;
    } else if (w == "emdash") {
      text(QChar(0x2014));
    } else if (w == "endash") {
      text(QChar(0x2013));
    } else if (w == "bullet") {
      text(QChar(0x2022));
    } else if (w == "lquote") {
      text(QChar(0x2018));
    } else if (w == "rquote") {
      text(QChar(0x2019));
    } else if (w == "ldblquote") {
      text(QChar(0x201C));
    } else if (w == "rdblquote") {
      text(QChar(0x201D));
    } else if (w == "enspace" || w == "emspace" || w == "qmspace") {
      text(QChar(u' '));
    }
    // Everything else is ignored.
  }

  static int clampTwips(int value) { return std::clamp(value, -31680, 31680); }  // +-22 inches

  // After \uN the next characters stand in for readers without Unicode.
  bool consumeSkip() {
    if (pendingSkip_ <= 0) return false;
    --pendingSkip_;
    return true;
  }

  // In the font table a semicolon ends a name and other bytes extend it; elsewhere the byte is
  // decoded and passed on to text(), which drops it in a skipped group.
  void textByte(unsigned char byte) {
    if (state().destination == Destination::FontTable) {
      if (byte == ';')
        commitFontName();
      else
        fontName_ += fromCp1252(byte);
      return;
    }
    text(fromCp1252(byte));
  }

  // The gate for visible characters. It ignores them outside Destination::Text and once full_ is
  // set, which also ends the loop in run().
  void text(QChar ch) {
    if (state().destination != Destination::Text || full_) return;
    if (ch == u' ' || ch == u'\t' || ch == QChar::LineSeparator) {
      // With a limit of 256, the 257th character in a row gets a zero-width space in front and
      // restarts the count at 1.
      unbroken_ = 0;
    } else if (++unbroken_ > kMaxRtfUnbrokenRun) {
      // Text without a place to break the line: give it one, invisibly.
      unbroken_ = 1;
      append(QChar(kZeroWidthSpace));
    }
    append(ch);
    if (++characters_ >= kMaxRtfCharacters) full_ = true;
  }

  // Extends the last run while the format is unchanged, so control words without effect do not
  // split the text into more insertions.
  void append(QChar ch) {
    const QTextCharFormat format = charFormat();
    if (!runs_.empty() && runs_.back().format == format) {
      runs_.back().text += ch;
    } else {
      runs_.push_back(Run{QString(ch), format});
    }
    // Remembered with each character because at the end of the input the closing braces may
    // already have restored the outer indents and alignment.
    paragraphProps_ = state();
  }

  // Stores a collected name under currentFont_. Blank names are dropped, so the calls from a
  // semicolon, a new \f and a closing brace may follow one another without erasing a name already
  // stored.
  void commitFontName() {
    if (!fontName_.trimmed().isEmpty()) {
      Font& f = fonts_[currentFont_];
      f.name = fontName_.trimmed();
      const QString lower = f.name.toLower();
      if (lower.contains(QLatin1String("courier")) || lower.contains(QLatin1String("mono")) ||
          lower.contains(QLatin1String("consolas")))
        f.fixedPitch = true;
    }
    fontName_.clear();
  }

  QTextCharFormat charFormat() {
    const State& s = state();
    QTextCharFormat f;
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    f.setVerticalAlignment(s.script);
    f.setFontPointSize(s.pointSize);
    auto it = fonts_.constFind(s.font);
    // A number missing from the table simply gets no fixed pitch.
    if (it != fonts_.constEnd() && it->fixedPitch) {
      f.setFontFixedPitch(true);
      f.setFontStyleHint(QFont::TypeWriter);
      f.setFontFamilies(QStringList{QStringLiteral("Courier New"), QStringLiteral("Courier"), QStringLiteral("monospace")});
    }
    return f;
  }

  void paragraph() {
    if (state().destination != Destination::Text) return;
    // For an explicit end the state at \par counts, which also gives an empty paragraph its
    // properties.
    paragraphProps_ = state();
    endParagraph(true);
  }

  // Writes the paragraph read so far. `explicitEnd`: ended by \par (an empty paragraph
  // still counts); at the end of the input only a paragraph with text is written.
  void endParagraph(bool explicitEnd) {
    if (!explicitEnd && runs_.empty()) return;
    // At the limit the gathered text is dropped and full_ stops run(), so its final endParagraph
    // call has nothing left to write.
    if (paragraphs_ >= kMaxRtfParagraphs) {
      runs_.clear();
      full_ = true;
      return;
    }
    ++paragraphs_;
    unbroken_ = 0;
    QTextBlockFormat block;
    block.setAlignment(paragraphProps_.alignment);
    // Margins are cut at 0, but the first-line indent may stay negative for a hanging paragraph:
    // "\li720\fi-360" gives a margin of 48 and an indent of -24.
    block.setLeftMargin(twips(std::max(0, paragraphProps_.leftIndent)));
    block.setRightMargin(twips(std::max(0, paragraphProps_.rightIndent)));
    block.setTextIndent(twips(paragraphProps_.firstIndent));
    block.setTopMargin(twips(paragraphProps_.spaceBefore));
    block.setBottomMargin(twips(paragraphProps_.spaceAfter));
    if (pageBreakBefore_) {
      block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      pageBreakBefore_ = false;
    }
    const QTextCharFormat format = runs_.empty() ? charFormat() : runs_.front().format;
    // An empty document already has one block. Formatting that one first, instead of inserting
    // another, avoids a blank paragraph at the top.
    if (firstBlock_) {
      cursor_.setBlockFormat(block);
      cursor_.setBlockCharFormat(format);
      firstBlock_ = false;
    } else {
      cursor_.insertBlock(block, format);
    }
    for (const Run& run : runs_) cursor_.insertText(run.text, run.format);
    runs_.clear();
  }

  struct Run {
    QString text;
    QTextCharFormat format;
  };

  const QByteArray& data_;
  QTextDocument& document_;
  QTextCursor cursor_;
  qsizetype pos_ = 0;
  std::vector<State> states_;
  int overflow_ = 0;
  int pendingSkip_ = 0;
  qsizetype characters_ = 0;
  int paragraphs_ = 0;
  int pageBreaks_ = 0;
  int unbroken_ = 0;
  bool full_ = false;  // the document holds as much as a topic may
  bool groupStart_ = false;
  bool firstBlock_ = true;
  bool pageBreakBefore_ = false;
  State paragraphProps_;
  std::vector<Run> runs_;
  QHash<int, Font> fonts_;
  int currentFont_ = 0;
  int defaultFont_ = 0;
  QString fontName_;
};

// Allows a UTF-8 byte order mark and blanks before the opening brace. Empty or shorter input just
// fails the comparison.
bool looksLikeRtf(const QByteArray& data) {
  qsizetype i = 0;
  if (data.startsWith("\xEF\xBB\xBF")) i = 3;
  while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n')) ++i;
  return data.mid(i, 5) == "{\\rtf";
}

// Decodes as UTF-8 and, when any sequence is invalid, starts again with the whole content as code
// page 1252. Stateless makes a sequence cut off at the end an error too.
QString plainText(const QByteArray& data) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(data);
  if (utf8.hasError()) {
    text.clear();
    text.reserve(data.size());
    for (char c : data) text += fromCp1252(static_cast<unsigned char>(c));
  }
  text.replace(QChar(u'\0'), QChar(u' '));
  // The same bounds as for rich text.
  QString out;
  out.reserve(std::min<qsizetype>(text.size(), kMaxRtfCharacters) + 64);
  int lines = 1;
  int unbroken = 0;
  qsizetype characters = 0;
  for (qsizetype i = 0; i < text.size() && characters < kMaxRtfCharacters; ++i) {
    const QChar ch = text[i];
    if (ch == u'\n') {
      // Breaks before the line end that would begin a line too many, so the text holds at most
      // kMaxRtfParagraphs lines.
      if (++lines > kMaxRtfParagraphs) break;
      unbroken = 0;
    } else if (ch == u' ' || ch == u'\t' || ch == u'\r') {
      unbroken = 0;
    } else if (++unbroken > kMaxRtfUnbrokenRun) {
      unbroken = 1;
      out += QChar(kZeroWidthSpace);
    }
    out += ch;
    ++characters;
  }
  return out;
}

}  // namespace

// Emptying the document first also keeps the reader's assumption that it starts on a single blank
// block.
bool loadRtf(QTextDocument& document, const QByteArray& data) {
  document.clear();
  if (!looksLikeRtf(data)) {
    document.setPlainText(plainText(data));
    return false;
  }
  Reader reader(data, document);
  reader.run();
  return true;
}

}  // namespace vs
