#pragma once
// The showing of a procedure window. Each time the program shows it (not when the system
// shows it again, after a minimize), the window opens as at its first showing:
//   Tab           goes through the controls as a reader reads them (tab_order.h): the
//                 study title, the inputs and tables, the options, the buttons, the
//                 result tables, whatever the order in which they were made
//   caption       the window's title, ",  " and the program's version
//   focus         on the study title; on the first input of a window without one
//   options       every option group and drop-down list back at its default item
//   the window's  its own defaults (labels that follow the options, say) and the input
//   own           file's folders
// and then the frame grows by what that added (window_frame.h). A bare Escape does not
// close the window: a stray key press would throw away everything typed.
//
//     WindowShow show(window, frame, {.caption = title, .title = FMTEdit}, [this] { showDefaults(); });
//     show.resets(group);   // each option group and list as the window declares it
//     show.shown();         // from the window's showEvent
#include <QString>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace vp {
class DropDownList;
class OptionGroup;
class TextField;
}  // namespace vp

namespace vw {

class WindowFrame;

class WindowShow {
 public:
  struct Design {
    QString caption;                  // the title before ",  " and the version
    vp::TextField* title = nullptr;   // the study title field; nullptr: the window has none
  };

  // `defaults`: what the window does last as it opens (its own defaults, the folders).
  WindowShow(QWidget* window, WindowFrame& frame, Design design, std::function<void()> defaults);

  // An option group or list that each showing puts back at its default item.
  void resets(vp::OptionGroup* group);
  void resets(vp::DropDownList* list);

  // The program has shown the window: Tab in the order of reading, the window as it opens,
  // then the frame's fit.
  void shown();
  // The window as it opens: caption, focus, options and lists at their defaults, then the
  // window's own defaults.
  void opening();
  // Tab from the study title through the inputs, options, buttons and result area.
  void orderTabStops();

  // A key the window takes without acting on it: a bare Escape.
  static bool keepsOpenOn(const QKeyEvent* event);

 private:
  QWidget* window_;
  WindowFrame& frame_;
  Design design_;
  std::function<void()> defaults_;
  std::vector<vp::OptionGroup*> options_;
  std::vector<vp::DropDownList*> lists_;
};

}  // namespace vw
