#include "exit_guard.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include "dialogs.h"
#include "fields.h"
#include "string_grid.h"

namespace vw {

namespace {

// Takes the mouse press on its way to a control of `window`: the press whose focus move
// raised a refusal's box. The box has taken the press's release (a modal box blocks the
// window while it is up), so the press delivered after it would leave a control held down
// that never clicks. Where the focus goes back to the refused control, the press is
// swallowed and the control clicked does not act on what the window has just refused;
// where the focus goes on (`carryOut`), the control pressed gets the press and its release,
// the click the user made. Watches the whole program, not the control that took the focus:
// a click into a table gives the focus to the table and the press to its viewport. Goes
// with the first press on the window, which is that one (the focus moves just before the
// press is delivered; a box's own clicks are on another window).
class PressEater : public QObject {
 public:
  PressEater(QWidget* window, bool carryOut) : QObject(window), window_(window), carryOut_(carryOut) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* target, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget || widget->window() != window_) return false;
    qApp->removeEventFilter(this);  // at once: the next click is the user's
    deleteLater();
    if (carryOut_) click(widget, *static_cast<QMouseEvent*>(e));
    return true;
  }

 private:
  // The press and the release it lost, as one click on `widget`.
  static void click(QWidget* widget, const QMouseEvent& pressed) {
    const QPointer<QWidget> target = widget;
    const auto event = [&pressed](QEvent::Type type, Qt::MouseButtons buttons) {
      return QMouseEvent(type, pressed.position(), pressed.scenePosition(), pressed.globalPosition(), pressed.button(),
                         buttons, pressed.modifiers(), pressed.pointingDevice());
    };
    QMouseEvent press = event(QEvent::MouseButtonPress, pressed.buttons() | pressed.button());
    QApplication::sendEvent(target, &press);
    if (!target) return;
    QMouseEvent release = event(QEvent::MouseButtonRelease, pressed.buttons() & ~pressed.button());
    QApplication::sendEvent(target, &release);
  }

  QWidget* window_;
  bool carryOut_;
};

}  // namespace

ExitGuard::ExitGuard(QWidget* window, std::function<bool(vp::StringGrid*)> tableCheck)
    : window_(window), tableCheck_(std::move(tableCheck)) {
  focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, window,
                                 [this](QWidget* old, QWidget* now) { focusMoved(old, now); });
}

ExitGuard::~ExitGuard() { QObject::disconnect(focusWatch_); }

void ExitGuard::focusMoved(QWidget* old, QWidget* now) {
  // Only a move between two controls of this window: a message box taking the focus, or
  // the focus coming back from one, is no exit.
  if (!old || old->window() != window_ || !leavingFor(now)) return;
  for (QWidget* w = old; w && w != window_; w = w->parentWidget()) {
    auto* table = qobject_cast<vp::StringGrid*>(w);
    if (!table) continue;
    if (table == now || table->isAncestorOf(now)) return;  // within the table (its cell editor)
    checkOnLeaving(table, [this, table] { return !tableCheck_ || tableCheck_(table); }, true);
    return;
  }
}

bool ExitGuard::leavingFor(QWidget* now) const { return now && now->window() == window_ && now != closer_; }

void ExitGuard::addCheck(vp::TextField* field, std::function<bool()> check, bool focusBack) {
  QObject::connect(field, &vp::TextField::exited, window_, [this, field, check = std::move(check), focusBack] {
    // The focus has already gone where it goes.
    if (leavingFor(QApplication::focusWidget())) checkOnLeaving(field, check, focusBack);
  });
}

void ExitGuard::addCheck(vp::TextField* field, ValueRule rule, const QString& message, OnRefusal then) {
  addCheck(
      field,
      [this, field, rule = std::move(rule), message, then] {
        if (rule.passes(field)) return true;
        if (then == OnRefusal::Zero) {
          vp::showMessage(window_, message);
          if (auto* number = qobject_cast<vp::NumberField*>(field))
            number->setValue(0.0);
          else
            field->setText(QStringLiteral("0"));
        } else {
          vp::showError(window_, message);
        }
        return false;
      },
      then == OnRefusal::FocusBack);
}

bool ExitGuard::checkOnLeaving(QWidget* control, const std::function<bool()>& check, bool focusBack) {
  // While one check's box is open and the focus goes back, no other control is checked:
  // one box for each leaving.
  if (checking_) return true;
  if (excused(control)) return true;
  // A click moved the focus: its press is still to come to the control clicked.
  const bool byMouse = QGuiApplication::mouseButtons() != Qt::NoButton;
  checking_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{checking_};
  const bool valid = check();
  // The box took the release of a click that moved the focus: a refusal that keeps the
  // focus eats the click; after a message that lets the focus go on (a size's range,
  // `focusBack` false) the button clicked acts.
  if (!valid && byMouse) new PressEater(window_, !focusBack);
  if (!valid && focusBack) {
    control->setFocus(Qt::OtherFocusReason);
    excuse(control);
  }
  return valid;
}

void ExitGuard::excuse(QWidget* control) {
  excused_ = control;
  auto* field = qobject_cast<QLineEdit*>(control);
  excusedText_ = field ? field->text() : QString();
}

void ExitGuard::tableChanged(vp::StringGrid* table) {
  if (excused_ == table) excused_ = nullptr;
}

bool ExitGuard::excused(QWidget* control) {
  if (!control || excused_ != control) return false;
  excused_ = nullptr;
  // A table's excuse ends with any change of its cells (tableChanged).
  auto* field = qobject_cast<QLineEdit*>(control);
  return !field || field->text() == excusedText_;
}

}  // namespace vw
