// The RTF reader of help topics.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextDocument>

#include "folders.h"
#include "rtf_reader.h"
#include "shell_test_support.h"

using namespace vs;

namespace {

// Each test here feeds bytes to loadRtf and then asks the filled QTextDocument what became of
// them: its plain text, the formats at a found word, how often its layout was told of changes, or
// how large it grew. The fixed cases compare against expected results. The damaged and oversized
// inputs mostly check that the reader returns and keeps within its limits. The lookup helpers
// search from the start of the document, so a word used with them must first occur in the run or
// paragraph under test.
QString textOf(const QByteArray& rtf) {
  QTextDocument doc;
  loadRtf(doc, rtf);
  return doc.toPlainText();
}

// The character format at the first occurrence of `word`.
QTextCharFormat formatAt(QTextDocument& doc, const QString& word) {
  QTextCursor c = doc.find(word);
  // EXPECT, not ASSERT, because ASSERT needs a function returning void. A miss is reported and the
  // format of a null cursor goes back to the caller.
  EXPECT_FALSE(c.isNull()) << word.toStdString();
  return c.charFormat();
}

QTextBlockFormat blockOf(QTextDocument& doc, const QString& word) {
  QTextCursor c = doc.find(word);
  EXPECT_FALSE(c.isNull()) << word.toStdString();
  return c.blockFormat();
}

}  // namespace

TEST(Rtf, Text) {
  struct Case {
    const char* rtf;
    QString text;
  };
  const Case cases[] = {
      {"{\\rtf1 Hello}", "Hello"},
      {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}"
       "{\\info{\\title T}{\\author A}}A\\par B}",
       "A\nB"},
      {"{\\rtf1 {\\*\\generator Writer;}{\\*\\unknown {nested} text}visible}", "visible"},
      {"{\\rtf1 a{\\pict\\wmetafile8 0123456789abcdef}b}", "ab"},
      {"{\\rtf1 caf\\'e9 \\'80}", "caf\u00e9 \u20ac"},
      {"{\\rtf1 \\u8364?\\uc2\\u946 xyz \\u-10179?\\u-8704?}", "\u20ac\u03b2z \U0001F600"},
      {"{\\rtf1 a\\line b\\tab c\\par}", "a\nb\tc"},
      {"{\\rtf1 \\{braces\\} \\\\ back}", "{braces} \\ back"},
      {"{\\rtf1 x\\emdash y\\endash z\\bullet \\lquote q\\rquote \\ldblquote d\\rdblquote}",
       "x\u2014y\u2013z\u2022\u2018q\u2019\u201cd\u201d"},
      {"{\\rtf1 non\\~break soft\\-hyphen}", "non break softhyphen"},
      {"{\\rtf1 \\unknownword12 kept \\verylongcontrolwordthatgoesonandonandonforeverandever still}", "kept still"},
      {"{\\rtf1 line\r\nbreaks\rin source}", "linebreaksin source"},
      {"{\\rtf1 a\\bin5 {{{{{b}", "ab"},
      {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt shown}}}", "shown"},
      {"{\\rtf1 cell1\\cell cell2\\cell\\row next}", "cell1\tcell2\t\nnext"},
      {"not rtf at all\nsecond line", "not rtf at all\nsecond line"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(textOf(c.rtf), c.text) << c.rtf;
}

TEST(Rtf, CharacterFormats) {
  QTextDocument doc;
  // Where two blanks follow a control word, the first only ends the word and the second is text.
  ASSERT_TRUE(loadRtf(doc,
                      "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
                      "plain \\b bold\\b0  \\i italic\\i0  \\ul under\\ulnone  {\\b grouped} after "
                      "\\fs40 big\\fs20  \\f1 fixed\\f0  \\b\\i both\\plain  reset}"));
  EXPECT_EQ(formatAt(doc, "plain").fontWeight(), QFont::Normal);
  EXPECT_EQ(formatAt(doc, "bold").fontWeight(), QFont::Bold);
  EXPECT_TRUE(formatAt(doc, "italic").fontItalic());
  EXPECT_FALSE(formatAt(doc, "bold").fontItalic());
  EXPECT_TRUE(formatAt(doc, "under").fontUnderline());
  EXPECT_EQ(formatAt(doc, "grouped").fontWeight(), QFont::Bold);
  // Closing the group must bring back the weight that held before it, without a \b0.
  EXPECT_EQ(formatAt(doc, "after").fontWeight(), QFont::Normal);
  // \fs counts half points, so \fs40 is 20 points and \fs20 is 10.
  EXPECT_DOUBLE_EQ(formatAt(doc, "big").fontPointSize(), 20.0);
  EXPECT_DOUBLE_EQ(formatAt(doc, "fixed").fontPointSize(), 10.0);
  EXPECT_TRUE(formatAt(doc, "fixed").fontFixedPitch());
  // Going back to \f0 must also clear the fixed pitch that \f1 set.
  EXPECT_FALSE(formatAt(doc, "both").fontFixedPitch());
  EXPECT_EQ(formatAt(doc, "both").fontWeight(), QFont::Bold);
  EXPECT_EQ(formatAt(doc, "reset").fontWeight(), QFont::Normal);
  EXPECT_FALSE(formatAt(doc, "reset").fontItalic());
}

TEST(Rtf, SubscriptsAndSuperscripts) {
  QTextDocument doc;
  ASSERT_TRUE(loadRtf(doc, "{\\rtf1 share p\\sub jay\\nosupersub  of s\\super two\\nosupersub  plus "
                           "{\\sub grouped} x\\super cube\\plain  reset}"));
  EXPECT_EQ(doc.toPlainText(), "share pjay of stwo plus grouped xcube reset");
  EXPECT_EQ(formatAt(doc, "jay").verticalAlignment(), QTextCharFormat::AlignSubScript);
  EXPECT_EQ(formatAt(doc, "two").verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(formatAt(doc, "grouped").verticalAlignment(), QTextCharFormat::AlignSubScript);
  // Four ways to stand on the base line: before any shift, after \nosupersub ends a subscript,
  // after it ends a superscript, and after \plain.
  for (const char* plain : {"share", "of", "plus", "reset"})
    EXPECT_EQ(formatAt(doc, plain).verticalAlignment(), QTextCharFormat::AlignNormal) << plain;
}

TEST(Rtf, ParagraphFormats) {
  QTextDocument doc;
  // \pard resets the paragraph settings; without it the alignment or indents of one paragraph
  // would carry into the next.
  ASSERT_TRUE(loadRtf(doc,
                      "{\\rtf1 \\qc centred\\par \\pard\\qr right\\par\\pard\\li720\\fi-360 indented\\par"
                      "\\pard\\qj justified\\par\\pard left\\page next page\\par}"));
  EXPECT_EQ(blockOf(doc, "centred").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(blockOf(doc, "right").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_DOUBLE_EQ(blockOf(doc, "indented").leftMargin(), 48.0);  // 720 twips = half an inch
  // The same scale of 96 units to the inch: -360 / 1440 * 96 = -24, a hanging first line.
  EXPECT_DOUBLE_EQ(blockOf(doc, "indented").textIndent(), -24.0);
  EXPECT_EQ(blockOf(doc, "justified").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
  EXPECT_EQ(blockOf(doc, "left").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  // The break of \page belongs to the paragraph that follows it, so the one before stays on
  // automatic.
  EXPECT_EQ(blockOf(doc, "left").pageBreakPolicy(), QTextFormat::PageBreak_Auto);
  EXPECT_EQ(blockOf(doc, "next page").pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
}

TEST(Rtf, HostileInputEndsQuickly) {
  struct Case {
    const char* name;
    // A QByteArray carries its length, so the data can hold a NUL byte; a C string would end
    // there.
    QByteArray rtf;
    QString expectedStart;
  };
  // The 200000 nested groups would strain the stack of a reader that calls itself for each group.
  // A \bin count beyond the end of the data, even one too large for 64 bits, swallows the rest, so
  // "xyz" is gone. A negative count skips nothing.
  const Case cases[] = {
      {"deep nesting", "{\\rtf1 " + QByteArray(200000, '{') + "deep" + QByteArray(200000, '}') + " after}", "deep after"},
      {"unbalanced open", "{\\rtf1 a" + QByteArray(100000, '{') + "b", "ab"},
      {"unbalanced close", "{\\rtf1 a}" + QByteArray(1000, '}') + "b", "ab"},
      {"huge bin", "{\\rtf1 a\\bin2147483647 xyz}", "a"},
      {"bin overflow", "{\\rtf1 a\\bin99999999999999999999 xyz}", "a"},
      {"negative bin", "{\\rtf1 a\\bin-5 xyz}", "axyz"},
      {"truncated control", "{\\rtf1 a\\", "a"},
      {"truncated hex", "{\\rtf1 a\\'", "a"},
      {"truncated unicode", "{\\rtf1 a\\u", "a"},
      {"huge parameter", "{\\rtf1 \\fs99999999999999 a\\li-99999999999 b\\uc999999 \\u65 x}", "abA"},
      {"nul bytes", QByteArray("{\\rtf1 a\0b}", 10), "ab"},
  };
  for (const Case& c : cases) {
    const QString text = textOf(c.rtf);
    // Only the start is compared, which leaves open what the reader makes of the text after the
    // damage.
    EXPECT_TRUE(text.startsWith(c.expectedStart)) << c.name << ": " << text.left(40).toStdString();
  }
}

// Every shipped topic and a sample with every feature, mutated many times: bytes flipped,
// inserted, deleted, blocks duplicated and cut. The reader must return. The topics are
// dealt to shards that run as tests of their own, so they run side by side.
class MutatedTopics : public ::testing::TestWithParam<int> {
 public:
  // The step of the seed loop and the range of the instantiation both use this number; together
  // they put each topic in one shard.
  static constexpr int kShards = 16;
};

TEST_P(MutatedTopics, NeverCrashTheReader) {
  const int shard = GetParam();
  QList<QByteArray> seeds;
  // entryList sorts by name by default, so the shards, each listing the folder for itself, agree
  // on the order they divide.
  const QStringList names = QDir(GetHelpFolder()).entryList({"*.rtf"}, QDir::Files);
  ASSERT_FALSE(names.isEmpty());
  // With 40 topics, shard 3 takes numbers 3, 19 and 35. A shard beyond the number of topics gets
  // none and passes with zero mutations.
  for (int i = shard; i < names.size(); i += MutatedTopics::kShards)
    seeds << vs::testing::readAll(GetHelpFolder() + names[i]);
  if (shard == 0)
    seeds << QByteArray(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 A;}{\\f1\\fmodern C;}}{\\colortbl;\\red1;}{\\*\\x y}"
        "\\pard\\qc\\li100\\fi-50\\sa60\\b\\i\\ul\\fs30 T\\'e9\\u946?\\sub 2\\super 3\\nosupersub"
        "\\par\\line\\tab\\page{\\pict 00ff}\\bin3 abc}");
  const char alphabet[] = "{}\\'*0123456789abcdefu-; \r\n";
  // A fixed start value makes a failure repeatable, and adding the shard number gives each shard
  // its own sequence.
  QRandomGenerator rng(20191123u + static_cast<quint32>(shard));
  int mutations = 0;
  for (const QByteArray& seed : seeds) {
    for (int round = 0; round < 300; ++round) {
      // Each round starts again from the intact topic, so damage does not pile up over the 300
      // rounds.
      QByteArray data = seed;
      const int edits = 1 + rng.bounded(8);
      // An edit can empty the data, for instance a cut at position 0. The loop then ends, as there
      // is no position left to draw.
      for (int e = 0; e < edits && !data.isEmpty(); ++e) {
        const int at = rng.bounded(static_cast<int>(data.size()));
        switch (rng.bounded(5)) {
          case 0: data[at] = static_cast<char>(rng.bounded(256)); break;
          // The characters are those of RTF syntax, so that many inserts open groups or control
          // words. The - 1 leaves out the closing NUL of the array.
          case 1: data.insert(at, alphabet[rng.bounded(int(sizeof alphabet - 1))]); break;
          case 2: data.remove(at, 1 + rng.bounded(16)); break;
          // Copies up to 64 bytes from a random place; mid gives fewer near the end.
          case 3: data.insert(at, data.mid(rng.bounded(static_cast<int>(data.size())), 64)); break;
          default: data.truncate(at); break;
        }
      }
      QTextDocument doc;
      loadRtf(doc, data);
      (void)doc.toPlainText();
      ++mutations;
    }
  }
  EXPECT_EQ(mutations, 300 * seeds.size());
}

INSTANTIATE_TEST_SUITE_P(Shards, MutatedTopics, ::testing::Range(0, MutatedTopics::kShards));

TEST(Rtf, TheDocumentIsLaidOutOnceNotAfterEveryRun) {
  // A paragraph of many short runs in alternating formats. Were the layout told of every
  // run as it is added, it would lay the growing paragraph out again each time.
  class CountingLayout : public QAbstractTextDocumentLayout {
   public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
    int changes = 0;
    // These overrides do no layout work; the class exists to count the calls of documentChanged.
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }
    void documentChanged(int, int, int) override { ++changes; }
  };
  QByteArray rtf = "{\\rtf1 ";
  QString expected;
  for (int i = 0; i < 2000; ++i) {
    rtf += "{\\b a}{\\i b} ";
    expected += "ab ";
  }
  rtf += "}";
  QTextDocument doc;
  auto* layout = new CountingLayout(&doc);
  // The document takes ownership of the layout. It must be set before loading, or the changes made
  // by the load would go uncounted.
  doc.setDocumentLayout(layout);
  loadRtf(doc, rtf);
  EXPECT_EQ(doc.toPlainText(), expected);
  EXPECT_LT(layout->changes, 10);  // not one per run (4000 of them)
  // The runs must still have their own formats, so a low count cannot come from dropping them.
  EXPECT_TRUE(formatAt(doc, "a").fontWeight() == QFont::Bold);
  EXPECT_TRUE(formatAt(doc, "b").fontItalic());
}

TEST(Rtf, WhatAFileMakesIsBounded) {
  // Files a user may pick in place of a topic. Each must give a document that can be laid
  // out in reasonable time and memory: bounded in characters and paragraphs, with a page
  // break count the layout can hold, and no run of text too long to break into lines.
  auto repeated = [](const QByteArray& piece, qsizetype bytes) {
    QByteArray out;
    // The loop adds whole pieces and may pass `bytes` by less than one piece, for which room is
    // reserved.
    out.reserve(bytes + piece.size());
    while (out.size() < bytes) out += piece;
    return out;
  };
  struct Case {
    const char* name;
    QByteArray data;
    int maxParagraphs;
    int maxCharacters;
  };
  // A long word may gain one zero-width space per kMaxRtfUnbrokenRun characters; the 2 leaves room
  // for rounding and for the final paragraph separator, which characterCount includes. "\\par "
  // has 5 bytes, so 5000000 bytes make a million paragraphs. Each "x" line counts two characters,
  // the letter and its separator.
  const Case cases[] = {
      {"rich text, one word of 6 MB", "{\\rtf1 " + QByteArray(6'000'000, 'a') + "}", 1,
       kMaxRtfCharacters + kMaxRtfCharacters / kMaxRtfUnbrokenRun + 2},
      {"plain text, one word of 6 MB", QByteArray(6'000'000, 'a'), 1,
       kMaxRtfCharacters + kMaxRtfCharacters / kMaxRtfUnbrokenRun + 2},
      {"rich text, a million paragraphs", "{\\rtf1 " + repeated("\\par ", 5'000'000) + "}", kMaxRtfParagraphs,
       kMaxRtfParagraphs + 1},
      {"plain text, a million lines", repeated("x\n", 2'000'000), kMaxRtfParagraphs, 2 * kMaxRtfParagraphs + 1},
      {"rich text, many page breaks", "{\\rtf1 " + repeated("x\\page ", 700'000) + "}", kMaxRtfParagraphs,
       2 * kMaxRtfParagraphs + 1},
  };
  for (const Case& c : cases) {
    QTextDocument doc;
    loadRtf(doc, c.data);
    EXPECT_LE(doc.blockCount(), c.maxParagraphs) << c.name;
    EXPECT_LE(doc.characterCount(), c.maxCharacters) << c.name;
    int pageBreaks = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ++pageBreaks;
      // Every line of text offers a break (blank or zero-width space) at least every
      // kMaxRtfUnbrokenRun characters.
      int unbroken = 0, longest = 0;
      for (QChar ch : b.text()) {
        // A blank, a tab or a zero-width space starts the count anew.
        unbroken = (ch == u' ' || ch == u'\t' || ch == QChar(0x200B)) ? 0 : unbroken + 1;
        longest = std::max(longest, unbroken);
      }
      ASSERT_LE(longest, kMaxRtfUnbrokenRun) << c.name;
    }
    EXPECT_LE(pageBreaks, kMaxRtfPageBreaks) << c.name;
  }
  // A word that is long but fits the bound is kept whole, and text is kept as it was.
  const QString word(kMaxRtfUnbrokenRun, QChar(u'w'));
  EXPECT_EQ(textOf("{\\rtf1 " + word.toLatin1() + " end}"), word + " end");
  // One character over the bound puts the zero-width space right before the "x". Without an RTF
  // header these bytes are read as plain text, which has the same bound.
  EXPECT_EQ(textOf(word.toLatin1() + "x"), word + QChar(0x200B) + "x");
}
