#include "fields.h"

#include "number_format.h"
#include "number_read.h"

#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <cmath>
#include <limits>

namespace vp {

TextField::TextField(QWidget* parent) : TextField(QString(), parent) {}

TextField::TextField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
  connect(this, &QLineEdit::textChanged, this, &TextField::changed);
}

void TextField::userEdit(const std::function<void()>& edit) {
  if (typedLimit_ <= 0) {
    edit();
    return;
  }
  const QString before = text();
  const int cursor = cursorPosition();
  edit();
  const QString after = text();
  if (after.size() > typedLimit_ && after.size() > before.size()) {
    if (before.size() <= typedLimit_) {
      // Keep what fits: the edit cut to the limit.
      setText(after.left(typedLimit_));
    } else {
      setText(before);
      setCursorPosition(cursor);
    }
  }
}

void TextField::keyPressEvent(QKeyEvent* event) {
  userEdit([&] { QLineEdit::keyPressEvent(event); });
}

void TextField::inputMethodEvent(QInputMethodEvent* event) {
  userEdit([&] { QLineEdit::inputMethodEvent(event); });
}

void TextField::dropEvent(QDropEvent* event) {
  userEdit([&] { QLineEdit::dropEvent(event); });
}

void TextField::contextMenuEvent(QContextMenuEvent* event) {
  // The menu's Paste runs inside the menu's own event loop, before this returns.
  userEdit([&] { QLineEdit::contextMenuEvent(event); });
}

void TextField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A box opened by the exit handler takes the focus away again: no second exit then.
  if (inExit_) return;
  // Focus passing to a popup (the context menu) is not leaving the field.
  if (event->reason() == Qt::PopupFocusReason) return;
  inExit_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inExit_};
  emit exited();
}

// ---- NumberField ------------------------------------------------------------------

NumberField::NumberField(Kind kind, int decimals, QWidget* parent)
    : TextField(QStringLiteral("0"), parent), kind_(kind), decimals_(decimals) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void NumberField::setDecimals(int decimals) {
  decimals_ = decimals;
  updateGeometry();
}

QString NumberField::widestText() const {
  if (!widest_.isEmpty()) return widest_;
  if (kind_ == Whole) return QString::number(std::numeric_limits<std::int32_t>::min());
  QString text = QStringLiteral("-") + QString(10, u'8');
  if (decimals_ > 0) text += u'.' + QString(decimals_, u'8');
  return text;
}

void NumberField::setWidestText(const QString& text) {
  widest_ = text;
  updateGeometry();
}

QSize NumberField::sizeHint() const {
  const QSize own = TextField::sizeHint();
  ensurePolished();
  // As the line edit measures its own hint: the text, its margins and the frame.
  constexpr int kInnerMargin = 2;  // on each side of the text inside the frame
  const QMargins margins = textMargins();
  const int textWidth = fontMetrics().horizontalAdvance(widestText()) + 2 * kInnerMargin + margins.left() +
                        margins.right() + 1;  // and the cursor
  QStyleOptionFrame option;
  initStyleOption(&option);
  const int width = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(textWidth, own.height()), this).width();
  return {std::max(own.width(), width), own.height()};
}

QSize NumberField::minimumSizeHint() const { return sizeHint(); }

double NumberField::readDecimal(const QString& text) { return lenientRealNumber(text); }

std::int64_t NumberField::readWhole(const QString& text) { return lenientWholeNumber(text); }

double NumberField::value() const {
  return kind_ == Whole ? static_cast<double>(readWhole(text())) : readDecimal(text());
}

std::int64_t NumberField::whole() const {
  if (kind_ == Whole) return readWhole(text());
  const double v = std::trunc(readDecimal(text()));
  constexpr double kMax = 9.2233720368547748e18;  // 2^63, the first double out of range
  if (v >= kMax) return std::numeric_limits<std::int64_t>::max();
  if (v < -kMax) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

std::optional<std::int32_t> NumberField::int32() const {
  const std::int64_t v = whole();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(v);
}

namespace {

// A decimal field's text: the value with the field's decimals, no "-0.0" for a value that
// rounds to zero, "NaN" and "Inf" as the reports write them, and exponent form from 1E15
// up instead of a row of digits wider than any field.
QString decimalText(double value, int decimals, bool knownToDecimals) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
  if (std::fabs(value) >= 1e15) return generalForm(value);
  QString text = QString::number(value, 'f', decimals);
  if (text.startsWith(u'-') && text.indexOf(QRegularExpression(QStringLiteral("[1-9]"))) < 0) text.remove(0, 1);
  // A value too small for the decimals is not shown as 0, unless that is all that is known.
  return knownToDecimals ? text : resultForm(value, text);
}

}  // namespace

void NumberField::setValue(double value) {
  if (kind_ == Whole) {
    constexpr double kMax = 9.2233720368547748e18;
    const double v = std::isfinite(value) ? std::trunc(value) : 0.0;
    setText(v >= kMax || v < -kMax ? QString::number(v, 'f', 0) : QString::number(static_cast<qlonglong>(v)));
    return;
  }
  setText(decimalText(value, decimals_, knownToDecimals_));
}

void NumberField::setValue(std::int64_t value) {
  if (kind_ == Whole) {
    setText(QString::number(static_cast<qlonglong>(value)));
    return;
  }
  setText(decimalText(static_cast<double>(value), decimals_, knownToDecimals_));
}

}  // namespace vp
