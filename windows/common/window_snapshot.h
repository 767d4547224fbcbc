#pragma once
// What a window shows, taken whole and put back whole: a window takes it before "Open
// Data File" reads into its controls and puts it back when the load fails, so a file that
// fails half way changes nothing (not the title, a field, an option, a table's texts or
// its row and column counts, nor a result).
//
//     WindowSnapshot before(*this);
//     ... read into the controls ...
//     if (failed) before.restore([&] { /* what follows the restored fields: sizes */ });
//
// Taken: the texts of every line edit and label, the option groups' and lists' items,
// check boxes, every table's texts (hidden ones too) and counts, the charts' points, the
// current page of tab sets, and which widgets are hidden or disabled.
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace vw {

class WindowSnapshot {
 public:
  explicit WindowSnapshot(QWidget& window);
  ~WindowSnapshot();
  WindowSnapshot(const WindowSnapshot&) = delete;
  WindowSnapshot& operator=(const WindowSnapshot&) = delete;

  // Puts everything back. The option groups and lists are chosen again first, as the user
  // would choose them (so that the labels, codes and controls that follow them follow);
  // then the fields' texts; then `afterFields` (what follows the fields, such as the
  // tables of a size); then the tables, labels, charts and the widgets' states, exactly
  // as taken.
  void restore(const std::function<void()>& afterFields = {});

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vw
