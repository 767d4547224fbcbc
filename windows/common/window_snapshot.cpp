/*
 * Walks every descendant widget of a window once and files its state in one list per kind; a
 * widget can land in several, as a named QLineEdit does in both edits and widgets. restore()
 * replays the lists in a fixed order, so that later steps overwrite what earlier ones changed as a
 * side effect. It only reads the lists, so one snapshot can be restored more than once.
 */
#include "window_snapshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QWidget>

#include "drop_down_list.h"
#include "option_group.h"
#include "scatter_chart.h"
#include "string_grid.h"

namespace vw {

namespace {

template <class W, class V>
struct Kept {
  // Turns null when the widget is destroyed after the snapshot, which is why restore() tests each
  // one before use.
  QPointer<W> widget;
  V value;
};

struct GridState {
  int rows = 0;
  int cols = 0;
  vp::GridModel::Texts texts;
};

struct WidgetState {
  bool hidden = false;    // hidden itself (not for a hidden parent)
  bool disabled = false;  // disabled itself (not for a disabled parent)
};

// The window's own controls, not the parts of a Qt widget (scroll bars, viewports), whose
// states their owners keep.
bool isControl(const QWidget* w) {
  // Qt gives its internal parts such names, for example qt_scrollarea_viewport, so a name alone
  // does not make a control.
  if (w->objectName().startsWith(QLatin1String("qt_"))) return false;
  return !w->objectName().isEmpty() || qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QCheckBox*>(w) ||
         qobject_cast<const vp::OptionGroup*>(w) || qobject_cast<const vp::StringGrid*>(w);
}

}  // namespace

struct WindowSnapshot::State {
  std::vector<Kept<vp::OptionGroup, int>> options;
  std::vector<Kept<vp::DropDownList, int>> lists;
  std::vector<Kept<QComboBox, int>> combos;
  std::vector<Kept<QCheckBox, bool>> checks;
  std::vector<Kept<QLineEdit, QString>> edits;
  std::vector<Kept<vp::StringGrid, GridState>> grids;
  std::vector<Kept<QLabel, QString>> labels;
  std::vector<Kept<vp::ScatterChart, QList<QPointF>>> charts;
  std::vector<Kept<QTabWidget, int>> tabs;
  std::vector<Kept<QWidget, WidgetState>> widgets;
};

WindowSnapshot::WindowSnapshot(QWidget& window) : state_(std::make_unique<State>()) {
  State& s = *state_;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->isWindow()) continue;  // a dialog of its own (the help window)
    if (isControl(w)) s.widgets.push_back({w, {w->isHidden(), w->testAttribute(Qt::WA_ForceDisabled)}});
    if (auto* g = qobject_cast<vp::OptionGroup*>(w)) s.options.push_back({g, g->index()});
    // Tested before QComboBox so that a widget matching both is kept once and put back through
    // choose(), not through a bare setCurrentIndex().
    if (auto* l = qobject_cast<vp::DropDownList*>(w))
      s.lists.push_back({l, l->currentIndex()});
    else if (auto* c = qobject_cast<QComboBox*>(w))
      s.combos.push_back({c, c->currentIndex()});
    if (auto* c = qobject_cast<QCheckBox*>(w)) s.checks.push_back({c, c->isChecked()});
    if (auto* e = qobject_cast<QLineEdit*>(w)) s.edits.push_back({e, e->text()});
    if (auto* g = qobject_cast<vp::StringGrid*>(w))
      s.grids.push_back({g, {g->rowCount(), g->colCount(), g->gridModel()->texts()}});
    if (auto* l = qobject_cast<QLabel*>(w)) s.labels.push_back({l, l->text()});
    if (auto* c = qobject_cast<vp::ScatterChart*>(w)) s.charts.push_back({c, c->points()});
    if (auto* t = qobject_cast<QTabWidget*>(w)) s.tabs.push_back({t, t->currentIndex()});
  }
}

// Defaulted here, where State is complete: unique_ptr cannot delete a type that is only declared,
// as in the header.
WindowSnapshot::~WindowSnapshot() = default;

void WindowSnapshot::restore(const std::function<void()>& afterFields) {
  State& s = *state_;
  for (auto& [g, index] : s.options) {
    if (!g) continue;
    // A negative index means no item was chosen, a state that choose() is not asked to reproduce.
    if (index < 0)
      g->clear();
    else
      g->choose(index);
  }
  for (auto& [l, index] : s.lists)
    if (l && l->currentIndex() != index) l->choose(index);
  for (auto& [c, index] : s.combos)
    if (c) c->setCurrentIndex(index);
  for (auto& [c, checked] : s.checks)
    if (c) c->setChecked(checked);
  // Equal texts are skipped because setText() would still move the cursor and drop the selection
  // and undo history.
  for (auto& [e, text] : s.edits)
    if (e && e->text() != text) e->setText(text);
  if (afterFields) afterFields();
  for (auto& [g, grid] : s.grids) {
    if (!g) continue;
    g->beginUpdate();
    // The counts go back before the texts, so that the texts meet a grid of the size they were
    // taken from.
    g->setRowCount(grid.rows);
    g->setColCount(grid.cols);
    g->gridModel()->setTexts(grid.texts);
    g->endUpdate();
  }
  // The fields again: a size applied above may have written one.
  for (auto& [e, text] : s.edits)
    if (e && e->text() != text) e->setText(text);
  for (auto& [l, text] : s.labels)
    if (l && l->text() != text) l->setText(text);
  for (auto& [c, points] : s.charts) {
    if (!c) continue;
    c->clear();
    for (const QPointF& p : points) c->add(p.x(), p.y());
  }
  for (auto& [t, index] : s.tabs)
    if (t) t->setCurrentIndex(index);
  // Last, since choosing options, running afterFields or changing the tab page can show, hide or
  // enable controls. Comparing each widget's own flag leaves a visible control inside a hidden
  // parent untouched.
  for (auto& [w, state] : s.widgets) {
    if (!w) continue;
    if (w->isHidden() != state.hidden) w->setHidden(state.hidden);
    if (w->testAttribute(Qt::WA_ForceDisabled) != state.disabled) w->setEnabled(!state.disabled);
  }
}

}  // namespace vw
