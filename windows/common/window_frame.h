#pragma once
// The frame of a procedure window: where its controls stand and how large it is.
//
// The controls stand in a grid of two content columns (the inputs with their tables, the
// options) and a margin column, in rows:
//   0  "Label" and the study title
//   1  the inputs and data tables | the option groups
//   2  the buttons' place (the buttons lie in a bar over the view that stands there while
//      it is in view and sticks to the edge of the view while the window scrolls it out
//      of view, button_bar.h)
//   3  the "Program Output" band
//   4  the result rows and result tables (and the result pages)
//   5  the charts, side by side
//   6  a bottom margin
// The grid lies in a scroll area that fills the window. Labels, fields, option groups,
// buttons and result rows keep their natural sizes; extra room goes to the tables and
// charts where a window has them (the rows that hold them, and the input column),
// otherwise to the margins right and below. The charts have a row of their own, so that
// they share the room with the tables whatever the number of result rows above them.
//
// Sizes:
//   full size     every control whole, every column of every table whole (its heading
//                 and widest text) and up to vp::StringGrid::kNaturalRows rows of each;
//                 at least as wide as the caption needs (window_placement.h)
//   opening size  the full size within the screen's available area less the window's
//                 title bar and borders, wider by the scroll bar where the window scrolls
//                 up and down (it scrolls, never sideways, when only its height is cut);
//                 the window opens over the window it opens from, its title bar on the
//                 screen
//   smallest size the grid's smallest (controls at their natural sizes, tables at their
//                 smallest) within the screen and within a 1366 x 768 laptop screen;
//                 below the grid's smallest the window scrolls
// A column is never narrower than its heading and widest text, and a heading row never
// lower than a turned heading (vp::StringGrid::widenToTexts, after every change of a
// table's texts). When what the window shows grows (a size field gives its tables more
// rows, a load or a run widens a column, an option shows a table), the window grows by as
// much, up to the screen; it never shrinks by itself, so a size the user chose stays.
//
// Names for assistive tools: every field, list and table without an accessible name of
// its own gets one from what a reader sees beside it: the label whose buddy it is, its
// label in the input form, the row and column headings of a grid of fields ("Number of
// X-type Animals, Time 1"), the caption of its result row; a table, its headings. The
// names follow the labels when a window changes them.
#include <QObject>
#include <QSize>
#include <set>
#include <vector>

class QFormLayout;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QScrollArea;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace vp {
class StringGrid;
}

namespace vw {

class ButtonBar;

class WindowFrame : public QObject {
 public:
  // The largest smallest size of a window: a 1366 x 768 laptop screen less a task bar
  // and a title bar.
  static constexpr QSize kLaptopWorkArea{1366, 768 - 2 * 40};

  // Lays the frame into `window` (which has no layout yet).
  explicit WindowFrame(QWidget* window);

  // The widget that holds the grid, inside the scroll area; every control lies in it but
  // the buttons, which lie in the bar over the scroll area's view (buttonBar()).
  QWidget* content() const { return content_; }
  QScrollArea* scrollArea() const { return scroll_; }

  QHBoxLayout* titleRow() const { return titleRow_; }
  // The study title's label and field in the title row: the full size shows a whole
  // title, and the field grows with the window up to a title of `length` characters (or
  // the title shown, where that is wider).
  void setTitleField(QWidget* label, QLineEdit* field, int length);
  QFormLayout* inputs() const { return inputs_; }
  // Puts `widgets` after `field` in its row of the inputs, in order (a unit label, or a
  // second field shown in the first one's place while that one is hidden).
  void placeBeside(QWidget* field, const std::vector<QWidget*>& widgets);
  QVBoxLayout* options() const { return options_; }
  QHBoxLayout* buttons() const { return buttons_; }
  // The "Program Output" band.
  void setPanel(QWidget* panel);
  QVBoxLayout* results() const { return results_; }
  // The row of charts (made at the first call).
  QHBoxLayout* charts();
  // A page of the result pages (the tab set is made at the first call), and the column
  // of that page; the tab set, or nullptr.
  QVBoxLayout* addResultPage(const char* name, const QString& title);
  QTabWidget* resultPages() const { return pages_; }
  // The window has a data table (in the input column), a result table (in the result
  // area): extra room goes to them.
  void noteDataTable();
  void noteResultTable();

  QSize fullSize() const;
  QSize openingSize() const;
  QSize smallestSize() const;
  // Where the window opens on a screen whose available area is `area`: at its full size
  // (wider by the scroll bar where it scrolls up and down) within the area less the
  // window's decoration, over the window it opens from, its title bar within the area.
  QRect openingGeometry(const QRect& area) const;
  // The bar of the buttons, kept in view while the window scrolls (button_bar.h).
  QWidget* buttonBar() const;

  // Before the window is first shown: the tables' columns fitted to their texts, the
  // window at its opening size (so that it is placed on the screen with that size).
  void aboutToShow();
  // After the window's own show (its defaults): the window grows by what that added
  // and is kept on the screen.
  void shown();
  // After a change of what the window shows: columns fitted, the window grown by what
  // its full size grew (done once for all the changes of one event).
  void requestFit();
  void fit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void spaceToTables();
  void watchTables();
  void nameControls();
  QRect screenArea() const;
  QSize available() const;
  int leastHeight() const;
  QSize withScrollRoom(QSize size, QSize room) const;
  void keepOnScreen();

  int titleWidth() const;

  QWidget* window_;
  QWidget* titleLabel_ = nullptr;
  QLineEdit* titleField_ = nullptr;
  int titleLength_ = 0;
  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QHBoxLayout* titleRow_ = nullptr;
  QFormLayout* inputs_ = nullptr;
  QVBoxLayout* options_ = nullptr;
  ButtonBar* buttonBar_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
  QVBoxLayout* results_ = nullptr;
  QHBoxLayout* charts_ = nullptr;
  QTabWidget* pages_ = nullptr;
  bool dataTables_ = false;
  bool resultTables_ = false;
  bool fitPending_ = false;
  bool fitting_ = false;
  bool opened_ = false;
  bool scrollRoom_ = false;  // the window is wider by the scroll bar
  QSize lastFull_;
  std::set<vp::StringGrid*> watched_;
  // Tables whose texts or size changed since the last fit.
  std::set<vp::StringGrid*> changed_;
};

}  // namespace vw
