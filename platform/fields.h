#pragma once
// Input fields of the procedure windows.
//
// `TextField` is a one-line edit with two additions the windows rely on:
//   * a limit on what the user types (`setTypedLimit`) that never cuts a text set by
//     code: a study title of 80 characters read from a file is shown whole, while the
//     user cannot type beyond 72;
//   * notifications: `changed()` on every change of the text (typed or set by code) and
//     `exited()` when the field loses the focus. An exit handler that opens a message box
//     takes the focus away from the field again; that second loss of focus does not fire
//     `exited()` while the first handler is still running.
//
// `NumberField` is a TextField that holds a number:
//     auto* m = new vp::NumberField(vp::NumberField::Decimal, 1, this);
//     m->value();           // 0 when empty or not a number
//     m->setValue(12.25);   // shows "12.3"
// A whole-number field reads only whole numbers ("3.5" and "" read as 0); `int32()` gives
// its value when it fits in 32 bits, so no window narrows a 64-bit value by accident.
//
// A number field keeps its natural width in any layout (it does not stretch with the
// window), and that width is never less than its widest text: by default a value with a
// sign and ten digits before the point (a whole-number field: any 32-bit value), so
// "-1234567890.5" fits a field with one decimal whole. `setWidestText` names a wider one.
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace vp {

class TextField : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextField(QWidget* parent = nullptr);
  TextField(const QString& text, QWidget* parent = nullptr);

  // At most `limit` characters typed or pasted by the user (0: no limit). Text set by
  // code is kept whole; the user may then delete but not add while it is too long.
  void setTypedLimit(int limit) { typedLimit_ = limit; }
  int typedLimit() const { return typedLimit_; }

 signals:
  void changed();
  void exited();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Runs a user edit and takes it back when it made a text over the limit longer.
  void userEdit(const std::function<void()>& edit);

  int typedLimit_ = 0;
  bool inExit_ = false;
};

class NumberField : public TextField {
  Q_OBJECT
 public:
  enum Kind { Decimal, Whole };
  // A field showing "0"; a decimal field shows `decimals` decimals after setValue.
  explicit NumberField(Kind kind = Decimal, int decimals = 0, QWidget* parent = nullptr);

  Kind kind() const { return kind_; }
  int decimals() const { return decimals_; }
  void setDecimals(int decimals);

  // The widest text the field shows whole (see above); "" restores the default.
  QString widestText() const;
  void setWidestText(const QString& text);
  // Natural size: the line edit's own, widened to the widest text; the field never gets
  // narrower than that.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The value as the windows read it: a decimal field converts its text as a decimal
  // number, a whole-number field as a whole number; an empty text or one that is not such
  // a number reads as 0 (never an error).
  double value() const;
  // A whole-number field's value (a decimal field's value cut towards zero, saturated).
  std::int64_t whole() const;
  // The whole value when it lies in the 32-bit range, else nothing.
  std::optional<std::int32_t> int32() const;

  // Shows a value: a decimal field with its decimals, a whole-number field as an integer.
  void setValue(double value);
  void setValue(std::int64_t value);
  void setValue(int value) { setValue(static_cast<std::int64_t>(value)); }
  // A value known only to the field's decimals (a probability from an approximation of its
  // distribution): one too small for them shows as 0 with those decimals, since its digits
  // in the general form would be the approximation's noise, not a result.
  void setKnownToDecimals(bool known) { knownToDecimals_ = known; }

  // Lenient conversions used by value() and whole(), for other callers that read the same
  // way (0 for anything that is not a number of the kind).
  static double readDecimal(const QString& text);
  static std::int64_t readWhole(const QString& text);

 private:
  Kind kind_;
  int decimals_;
  bool knownToDecimals_ = false;
  QString widest_;
};

}  // namespace vp
