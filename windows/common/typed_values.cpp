/*
 * Finds the first number in a window's fields or tables that a run could not take, and words the
 * message for it. Each check returns a Refusal holding the widget, the message and a flag, or
 * nothing when all pass. Blank fields are passed over by `refusedField` and left to `emptyField`,
 * while values too close to 0 are left to `tooSmallValue`. Marks set on a field as dynamic
 * properties exempt it from single checks.
 */
#include "typed_values.h"

#include <QLabel>
#include <QWidget>

#include <cmath>
#include <limits>

#include "engine_text.h"
#include "fields.h"
#include "number_read.h"
#include "string_grid.h"

namespace vw {

namespace {

// Narrowing turns a double past about 3.4e38 into infinity, so 1e39 is caught and 1e38 is not.
bool beyondFloat(double v) { return std::isinf(vb::real32(v)); }
// A value other than 0 that a 32-bit real holds only as 0 or with fewer digits than the
// others (below the smallest normal 32-bit real): typed, it would reach the engine as a
// silent 0 or a rounded value.
bool belowFloat(double v) { return v != 0.0 && std::fabs(vb::real32(v)) < std::numeric_limits<float>::min(); }

}  // namespace

// The label tied to the field as its buddy names it, without mnemonic marks and end colons:
// "&Length:" gives "Length". If no label leaves any text, the accessible name is used, then the
// object name.
QString fieldCaption(const QWidget* field) {
  if (const QWidget* window = field->window())
    for (const QLabel* l : window->findChildren<QLabel*>())
      if (l->buddy() == field) {
        QString text = l->text().trimmed();
        text.remove(u'&');
        while (text.endsWith(u':')) text.chop(1);
        if (!text.isEmpty()) return text;
      }
  if (!field->accessibleName().isEmpty()) return field->accessibleName();
  return field->objectName();
}

QString beyond32BitsMessage(const QString& where, const QString& text) { return vp::beyond32BitsMessage(where, text); }

QString tooLargeMessage(const QString& where, const QString& text) {
  return QStringLiteral("%1 holds %2. This value is too large.").arg(where, text.trimmed());
}

QString tooSmallMessage(const QString& where, const QString& text) {
  return QStringLiteral("%1 holds %2. This value is too small.").arg(where, text.trimmed());
}

namespace {
// A property never set reads as false, so an unmarked field gets the full checks.
constexpr const char* kReal64 = "verdalisReal64";
constexpr const char* kEmptyAllowed = "verdalisEmptyAllowed";

// The number fields a user types into and the run reads: enabled and shown, not read only.
bool typedInto(const vp::NumberField* f, const QWidget* window) {
  // `isVisibleTo` ignores whether the window itself is shown, so a field counts before the window
  // opens, but not while a parent inside the window is hidden.
  return !f->isReadOnly() && f->isEnabled() && f->isVisibleTo(window);
}
}  // namespace

// Lifts only the 32-bit real limits; the range of a Whole field is checked regardless.
void markReal64(QWidget* field) { field->setProperty(kReal64, true); }

void markEmptyAllowed(QWidget* field) { field->setProperty(kEmptyAllowed, true); }

// False also for a text that is not a number, so that case needs its own check.
bool beyondReal32(const QString& text) {
  const auto v = vp::parseRealNumber(text);
  return v && beyondFloat(*v);
}

// The smallest normal value is about 1.18e-38: 1e-39 is caught, while 1e-37 and 0 pass.
bool belowReal32(const QString& text) {
  const auto v = vp::parseRealNumber(text);
  return v && belowFloat(*v);
}

std::optional<Refusal> refusedField(QWidget* window, bool real32) {
  for (vp::NumberField* f : window->findChildren<vp::NumberField*>()) {
    if (!typedInto(f, window)) continue;
    const QString text = f->text();
    if (text.trimmed().isEmpty()) continue;  // judged after the window's checks (emptyField)
    if (f->kind() == vp::NumberField::Whole) {
      const auto whole = vp::parseWholeNumber(text);
      const auto real = vp::parseRealNumber(text);
      // A text the whole-number reader rejects still counts as whole if it reads as a real without
      // a fraction. The flag is true for unreadable texts, false for range failures.
      if (!whole && !(real && std::trunc(*real) == *real))
        return Refusal{f, vp::notANumberMessage(fieldCaption(f), text, vp::NumberKind::Whole), true};
      const double v = whole ? static_cast<double>(*whole) : *real;
      // Applies whatever `real32` says: 3000000000 is above 2147483647 and gets the range message.
      if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return Refusal{f, beyond32BitsMessage(fieldCaption(f), text), false};
    } else {
      const auto real = vp::parseRealNumber(text);
      if (!real) return Refusal{f, vp::notANumberMessage(fieldCaption(f), text, vp::NumberKind::Real), true};
      if (real32 && !f->property(kReal64).toBool() && beyondFloat(*real))
        return Refusal{f, tooLargeMessage(fieldCaption(f), text), false};
    }
  }
  return std::nullopt;
}

std::optional<Refusal> emptyField(QWidget* window) {
  for (vp::NumberField* f : window->findChildren<vp::NumberField*>())
    if (typedInto(f, window) && f->text().trimmed().isEmpty() && !f->property(kEmptyAllowed).toBool()) {
      const auto kind = f->kind() == vp::NumberField::Whole ? vp::NumberKind::Whole : vp::NumberKind::Real;
      // A blank gets the same wording as an unreadable text, but with the flag false.
      return Refusal{f, vp::notANumberMessage(fieldCaption(f), f->text(), kind), false};
    }
  return std::nullopt;
}

namespace {

// The first cell of the tables shown whose text `refused` holds, named by `message`.
template <class Test, class Message>
std::optional<Refusal> firstCell(const std::vector<vp::StringGrid*>& tables, Test refused, Message message) {
  // Goes table by table, then row by row, starting past the fixed heading rows and columns. Null
  // entries and hidden tables are skipped.
  for (vp::StringGrid* t : tables) {
    if (!t || !t->isVisibleTo(t->window())) continue;
    for (int row = t->fixedRows(); row < t->rowCount(); ++row)
      for (int col = t->fixedCols(); col < t->colCount(); ++col) {
        const QString text = t->cells(col, row);
        if (refused(text)) return Refusal{t, message(t->cellName(col, row), text), false};
      }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Refusal> refusedCell(const std::vector<vp::StringGrid*>& tables) {
  return firstCell(tables, beyondReal32, tooLargeMessage);
}

// Fields come before tables, so a field is reported first when both hold such a value. Whole
// fields are skipped because a whole number other than 0 is at least 1 in size.
std::optional<Refusal> tooSmallValue(QWidget* window, const std::vector<vp::StringGrid*>& tables) {
  for (vp::NumberField* f : window->findChildren<vp::NumberField*>()) {
    if (!typedInto(f, window) || f->kind() == vp::NumberField::Whole || f->property(kReal64).toBool())
      continue;
    if (belowReal32(f->text())) return Refusal{f, tooSmallMessage(fieldCaption(f), f->text()), false};
  }
  return firstCell(tables, belowReal32, tooSmallMessage);
}

}  // namespace vw
