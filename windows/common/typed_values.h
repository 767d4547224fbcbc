#pragma once
// What the run checks in every window besides its own checks: the text of each number
// field and the values of the input tables, so that no text, no empty field, no whole
// number beyond 32 bits and no real beyond what a 32-bit engine argument holds reaches an
// engine as a silent 0, a clamped count or an infinity. Each message names the field by
// its label, or the cell by its row and column headings (vp::StringGrid::cellName), and
// says "number" or "whole number" (vp::notANumberMessage):
//
//   * before the window's checks, a field whose text is not a number of its kind ("abc",
//     "1,000", "3.5" in a whole-number field): "Time Step of Life Table: 'abc' is not a
//     number.", "Number of Samples must be a whole number ('3.5' is not)."; a whole-number
//     field holding a whole value in another form ("14.0") reads as it.
//   * a whole number beyond 32 bits: a message naming the field.
//   * where the engine takes 32-bit reals: a field or an input table cell beyond their
//     range (about 3.4E38), "This value is too large." naming the field or the cell.
//   * after the window's checks (which name an empty field, read as 0, in their own words
//     where they refuse 0): a field left empty, "Time Step of Life Table is empty; it needs
//     a number.", unless the window gives an empty field a meaning of its own
//     (markEmptyAllowed).
//   * after the window's checks (which name a value that is 0 in 32 bits in their own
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
// they were made) whose text the run cannot take; an empty field is not judged here.
std::optional<Refusal> refusedField(QWidget* window, bool real32);
// The first input number field of `window` (as above) left empty, or holding blanks only,
// that is not marked with markEmptyAllowed.
std::optional<Refusal> emptyField(QWidget* window);
// Marks a field that the window reads empty as a value of its own (documented with the
// field): emptyField lets it be.
void markEmptyAllowed(QWidget* field);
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

// The messages (the first two as vp::beyond32BitsMessage and vp::notANumberMessage).
QString beyond32BitsMessage(const QString& where, const QString& text);
QString tooLargeMessage(const QString& where, const QString& text);
QString tooSmallMessage(const QString& where, const QString& text);

}  // namespace vw
