#pragma once
// What the run checks in every window before its own checks: the text of each number
// field and the values of the input tables, so that no text, no whole number beyond 32
// bits and no real beyond what a 32-bit engine argument holds reaches an engine as a
// silent 0, a clamped count or an infinity.
//
//   * a field whose text is not a number of its kind ("abc", "1,000", "3.5" in a
//     whole-number field): the conversion error box the table cells use ("'abc' is not
//     a valid integer value" / "... floating point value"). An empty field reads as 0, and
//     a whole-number field holding a whole value in another form ("14.0") reads as it.
//   * a whole number beyond 32 bits: a message naming the field.
//   * where the engine takes 32-bit reals: a field or an input table cell beyond their
//     range (about 3.4E38), "This value is too large." naming the field or the cell.
//   * after the window's own checks (which name a value that is 0 in 32 bits in their own
//     words), where the engine takes 32-bit reals: a field or cell other than 0 below the
//     smallest normal 32-bit real (about 1.2E-38), which would reach the engine as 0 or
//     rounded, "This value is too small." naming it.
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace vp {
class StringGrid;
}

namespace vw {

// A value the run refuses: the control to take the focus and the message.
struct Refusal {
  QWidget* control = nullptr;
  QString message;
  bool conversion = false;  // shown in the conversion error box
};

// The caption of a field: its label's text (without a trailing colon or accelerator
// mark), or failing that its accessible or object name.
QString fieldCaption(const QWidget* field);

// The first input number field of `window` (enabled and shown, not read only, in the order
// they were made) whose text the run cannot take.
std::optional<Refusal> refusedField(QWidget* window, bool real32);
// The first cell of `tables` (the rows and columns shown) holding a real beyond the
// range of a 32-bit real.
std::optional<Refusal> refusedCell(const std::vector<vp::StringGrid*>& tables);
// The first input decimal field of `window` (not one marked real64), then the first cell
// of `tables`, holding a real other than 0 below the smallest normal 32-bit real.
std::optional<Refusal> tooSmallValue(QWidget* window, const std::vector<vp::StringGrid*>& tables);
// A typed cell text beyond the range of a 32-bit real.
bool beyondReal32(const QString& text);
// A typed cell text other than 0 below the smallest normal 32-bit real.
bool belowReal32(const QString& text);
// Marks a field whose value goes to a 64-bit real argument: refusedField does not hold it
// to the 32-bit range.
void markReal64(QWidget* field);

// The messages.
QString beyond32BitsMessage(const QString& where, const QString& text);
QString tooLargeMessage(const QString& where, const QString& text);
QString tooSmallMessage(const QString& where, const QString& text);

}  // namespace vw
