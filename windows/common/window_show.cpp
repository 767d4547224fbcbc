#include "window_show.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLayout>

#include <initializer_list>

#include "drop_down_list.h"
#include "fields.h"
#include "option_group.h"
#include "tab_order.h"
#include "version.h"
#include "window_frame.h"

namespace vw {

WindowShow::WindowShow(QWidget* window, WindowFrame& frame, Design design, std::function<void()> defaults)
    : window_(window), frame_(frame), design_(std::move(design)), defaults_(std::move(defaults)) {}

void WindowShow::resets(vp::OptionGroup* group) { options_.push_back(group); }

void WindowShow::resets(vp::DropDownList* list) { lists_.push_back(list); }

void WindowShow::shown() {
  // The buttons are made before a window declares its inputs, so the order in which the
  // widgets were made would take Tab from the title straight to "Run Program".
  orderTabStops();
  opening();
  frame_.shown();
}

void WindowShow::orderTabStops() {
  std::vector<QWidget*> stops;
  if (design_.title) addTabStops(design_.title, stops);
  for (QLayout* l : std::initializer_list<QLayout*>{frame_.inputs(), frame_.options(), frame_.buttons(),
                                                    frame_.results()})
    addTabStops(l, stops);
  orderTabs(stops);
}

void WindowShow::opening() {
  window_->setWindowTitle(design_.caption + QStringLiteral(",  ") + vs::VersionLabel());
  if (design_.title) {
    design_.title->setFocus();
  } else {
    // No study title: the first input takes the focus.
    if (const auto inputs = tabStops(frame_.inputs()); !inputs.empty()) inputs.front()->setFocus();
  }
  for (vp::OptionGroup* g : options_) g->reset();
  for (vp::DropDownList* l : lists_) l->reset();
  if (defaults_) defaults_();
}

bool WindowShow::keepsOpenOn(const QKeyEvent* event) {
  return event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
}

}  // namespace vw
