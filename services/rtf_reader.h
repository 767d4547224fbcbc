#pragma once
// Our reader of rich-text (RTF) help topics.
//
// It turns a topic file into a QTextDocument: the header and the destination groups
// that carry no text (font and colour tables, style sheet, document information,
// pictures, objects, fields' instructions and every "{\*...}" group) are skipped;
// "\'hh" (code page 1252) and "\uN" characters, paragraphs, line breaks, tabs and page
// breaks, bold, italic, underline, font size, fixed-pitch fonts, alignment, indents and
// paragraph spacing are kept; unknown control words are ignored.
//
// It must take any file a user may pick: nesting deeper than kMaxDepth is read with the
// innermost state, truncated input ends the document, "\bin" lengths are clamped to the
// bytes that are left, and no input makes it loop or recurse. A file that does not start
// with "{\rtf" is shown as plain text. What it makes of a file is bounded: at most
// kMaxRtfCharacters characters in kMaxRtfParagraphs paragraphs (the rest of a larger
// file is left out), at most kMaxRtfPageBreaks page breaks, and a run of more than
// kMaxRtfUnbrokenRun characters without a blank gets an invisible break opportunity, so
// that laying out the text never takes quadratic time.
//
// Writing a topic: plain RTF 1 with the ANSI character set, for example
//     {\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Helvetica;}{\f1\fmodern Courier New;}}
//     \fs28\b Petersen Method\b0\fs20\par
//     ...\par
//     \page ...}
// Use \f1 for example data files (fixed pitch) and \page where a printed page should end.
#include <QByteArray>

class QTextDocument;

namespace vs {

inline constexpr int kMaxRtfDepth = 256;
inline constexpr int kMaxRtfCharacters = 4'000'000;
inline constexpr int kMaxRtfParagraphs = 100'000;
inline constexpr int kMaxRtfPageBreaks = 10'000;
inline constexpr int kMaxRtfUnbrokenRun = 256;

// Fills `document` (emptied first) from `data`. Returns true when `data` was read as
// RTF, false when it was shown as plain text.
bool loadRtf(QTextDocument& document, const QByteArray& data);

}  // namespace vs
