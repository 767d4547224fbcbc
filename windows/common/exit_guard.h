#pragma once
// The checks a window runs when the focus leaves one of its controls: a field's exit
// check, a table's, and a size's range message.
//
//   * Only a move to another control of the window is a leaving: not to the control that
//     closes the window ("Main Menu": closing always closes), not to a message box or
//     another program.
//   * One box at a time: while one check's box is open and the focus goes back, no other
//     control is checked, so a second leaving raises no second box.
//   * A refused value whose box was shown: the focus goes back to the control (where the
//     check says so), and when a click moved the focus out, the control clicked does not
//     act (its press is swallowed, so no half click is left behind by the box).
//   * A field's check is declared as a rule and a message (`addCheck(field, rule,
//     message)`, the rule a `ValueRule` of value_rule.h): the base shows the message when
//     the rule fails, and what follows the refusal is the check's `OnRefusal`.
//   * A refused value never traps the window: once it was shown and the focus put back,
//     by an exit check or by a run's refusal (`excuse`), the next leaving of that control
//     with its value unchanged is not checked again (a changed field text or table cell
//     ends that), so every control acts on its next click.
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "value_rule.h"

class QWidget;

namespace vp {
class StringGrid;
class TextField;
}  // namespace vp

namespace vw {

// What follows a value that an exit check refuses.
enum class OnRefusal {
  FocusBack,  // the error box; the focus goes back to the field, and a click that left it does nothing
  GoOn,       // the error box; the focus and the click go on (as after a size's range message)
  Zero,       // a plain box; the field becomes 0 and the focus goes on
};

class ExitGuard {
 public:
  // Guards the controls of `window`. `tableCheck` is asked when the focus leaves a table
  // of the window for another control: false keeps the focus in the table (the check
  // has shown its box).
  ExitGuard(QWidget* window, std::function<bool(vp::StringGrid*)> tableCheck);
  ~ExitGuard();
  ExitGuard(const ExitGuard&) = delete;
  ExitGuard& operator=(const ExitGuard&) = delete;

  // The control whose taking the focus is no leaving ("Main Menu").
  void setCloser(QWidget* closer) { closer_ = closer; }
  // The focus is leaving a control for `now`: true when that is a move to another control
  // of the window whose exit checks run.
  bool leavingFor(QWidget* now) const;
  // A check of `field` when the focus leaves it: `check` shows its box and returns false
  // to refuse the value, and the focus goes back to the field when `focusBack` (else the
  // focus and the click go on, as after a size's range message).
  void addCheck(vp::TextField* field, std::function<bool()> check, bool focusBack = true);
  // A declared check of `field`: when `rule` fails, `message` in its box, then what
  // `then` says.
  void addCheck(vp::TextField* field, ValueRule rule, const QString& message, OnRefusal then = OnRefusal::FocusBack);
  // Runs the exit check of `control` (a field or a table), which the focus is leaving by
  // a key or a click; true when the value passed. A refused value with `focusBack`: the
  // focus goes back to `control`, the click that moved the focus is eaten, and the next
  // leaving with the value unchanged is let through.
  bool checkOnLeaving(QWidget* control, const std::function<bool()>& check, bool focusBack);
  // `control`'s value has been refused in a box and the focus put back there: its next
  // leaving is not checked again while its text (a table: its cells) stays the same.
  void excuse(QWidget* control);
  // A table's cells changed: it is checked again on leaving.
  void tableChanged(vp::StringGrid* table);

 private:
  // The focus left `old` for `now`: the exit check of the table `old` lies in.
  void focusMoved(QWidget* old, QWidget* now);
  // Whether the leaving of `control` is excused; an excuse serves once.
  bool excused(QWidget* control);

  QWidget* window_;
  QWidget* closer_ = nullptr;
  std::function<bool(vp::StringGrid*)> tableCheck_;
  QMetaObject::Connection focusWatch_;
  bool checking_ = false;
  QPointer<QWidget> excused_;
  QString excusedText_;
};

}  // namespace vw
