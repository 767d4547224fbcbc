/*
 * Builds the main window: a menu bar that leads to the procedures, over a panel of drawn pictures.
 * The constructor makes the actions from the window registry, and a chosen entry, from a chapter
 * menu or from All Programs, ends in openProcedure(), which opens the class by name through the
 * factories. The All Programs actions exist from the start, but the buttons that show them are
 * made when that menu first opens. The factories must be filled before the window is constructed,
 * because the entries are enabled or greyed out then.
 */
#include "form_main.h"

#include <QGridLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidgetAction>

#include "dialogs.h"
#include "failure.h"
#include "folder_chooser.h"
#include "folders.h"
#include "version.h"
#include "window_registry.h"

namespace vs {

namespace {

// Set by the first main window constructed and cleared by that same window's destructor, so a
// second one neither replaces it nor clears it.
TFormMain* g_formMain = nullptr;

// Six small field pictures drawn in place of photographs: random, clumped and regular
// points, a transect line with sightings, a quadrat grid and a survival curve.
class Pictures : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const int cols = 3, rows = 2, gap = 14;
    // Three columns have four gaps and two rows have three. A panel of 594 by 340 gives cells of
    // (594 - 56) / 3 = 179.3 by (340 - 42) / 2 = 149.
    const double w = (width() - gap * (cols + 1)) / double(cols);
    const double h = (height() - gap * (rows + 1)) / double(rows);
    // The fixed seed makes each repaint draw the same points; with a varying seed the dots would
    // jump whenever the window is uncovered or resized. The pictures share the generator, so one
    // more draw in an early picture changes the later ones.
    QRandomGenerator rng(7);
    for (int k = 0; k < 6; ++k) {
      // Cells fill row by row: k = 4 is column 1, row 1, which is the middle of the lower row.
      const QRectF r(gap + (k % cols) * (w + gap), gap + (k / cols) * (h + gap), w, h);
      p.setPen(QPen(QColor(90, 120, 90), 1.5));
      p.setBrush(QColor(236, 244, 230));
      p.drawRoundedRect(r, 6, 6);
      p.setBrush(QColor(60, 110, 60));
      p.setPen(Qt::NoPen);
      // Takes fractions of the cell, (0, 0) being its top left and (1, 1) its bottom right, so the
      // point patterns scale with the window while the dots keep their radius of 2.5.
      auto dot = [&](double x, double y) { p.drawEllipse(QPointF(r.left() + x * r.width(), r.top() + y * r.height()), 2.5, 2.5); };
      switch (k) {
        case 0:
          for (int i = 0; i < 40; ++i) dot(0.08 + 0.84 * rng.generateDouble(), 0.08 + 0.84 * rng.generateDouble());
          break;
        case 1:
          // Centres lie between 0.2 and 0.8 and points at most 0.06 from them, so a clump stays
          // between 0.14 and 0.86, inside the cell.
          for (int c = 0; c < 4; ++c) {
            const double cx = 0.2 + 0.6 * rng.generateDouble(), cy = 0.2 + 0.6 * rng.generateDouble();
            for (int i = 0; i < 10; ++i) dot(cx + 0.12 * (rng.generateDouble() - 0.5), cy + 0.12 * (rng.generateDouble() - 0.5));
          }
          break;
        case 2:
          // Starting at 1 and stopping short of 7 and 5 keeps the 6 by 4 lattice off the cell's
          // border.
          for (int i = 1; i < 7; ++i)
            for (int j = 1; j < 5; ++j) dot(i / 7.0, j / 5.0);
          break;
        case 3: {
          p.setPen(QPen(QColor(120, 80, 40), 2));
          p.drawLine(QPointF(r.left() + 8, r.center().y()), QPointF(r.right() - 8, r.center().y()));
          // Without the pen taken away again the sightings would get the transect's brown outline.
          // They scatter at most 0.175 of the cell's height to either side of the line.
          p.setPen(Qt::NoPen);
          for (int i = 0; i < 14; ++i) dot(0.08 + 0.84 * rng.generateDouble(), 0.5 + 0.35 * (rng.generateDouble() - 0.5));
          break;
        }
        case 4: {
          p.setPen(QPen(QColor(90, 120, 90), 1));
          // Four lines each way divide the cell into 5 by 5 quadrats. The 25 points fall at
          // random, so a quadrat may hold several or none.
          for (int i = 1; i < 5; ++i) {
            p.drawLine(QPointF(r.left() + i * r.width() / 5, r.top()), QPointF(r.left() + i * r.width() / 5, r.bottom()));
            p.drawLine(QPointF(r.left(), r.top() + i * r.height() / 5), QPointF(r.right(), r.top() + i * r.height() / 5));
          }
          p.setPen(Qt::NoPen);
          for (int i = 0; i < 25; ++i) dot(0.05 + 0.9 * rng.generateDouble(), 0.05 + 0.9 * rng.generateDouble());
          break;
        }
        default: {
          // A survival curve: steps down from 1.
          QPainterPath curve;
          const double x0 = r.left() + 10, y0 = r.top() + 10, cw = r.width() - 20, ch = r.height() - 20;
          curve.moveTo(x0, y0);
          double surviving = 1.0;
          // Each pass draws a level stretch and then a drop: the first runs at 1.0 and falls to
          // 0.75, the second runs at 0.75 and falls to 0.5625, and after eight about 0.1 is left.
          // Since y grows downwards, the height drawn is 1 - surviving.
          for (int i = 1; i <= 8; ++i) {
            curve.lineTo(x0 + i * cw / 8, y0 + ch * (1.0 - surviving));
            surviving *= 0.75;
            curve.lineTo(x0 + i * cw / 8, y0 + ch * (1.0 - surviving));
          }
          p.setPen(QPen(QColor(60, 110, 60), 2));
          // A painter path is filled as if it were closed, so the brush left from the dots would
          // paint the area between the curve and its chord.
          p.setBrush(Qt::NoBrush);
          p.drawPath(curve);
          break;
        }
      }
    }
  }
};

// "All Programs": the entries in two columns, the second starting with entry 44.
QWidget* twoColumnList(const QList<QAction*>& actions, QMenu* menu) {
  auto* panel = new QWidget(menu);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(0);
  // One style sheet for every button of the list, parsed once (a sheet of its own for
  // each of some ninety buttons was a good part of the program's start-up).
  panel->setStyleSheet(QStringLiteral(
      "QPushButton { text-align: left; padding: 2px 10px; border: none; }"
      "QPushButton:hover:enabled { background: palette(highlight); color: palette(highlighted-text); }"));
  for (int i = 0; i < actions.size(); ++i) {
    QAction* action = actions[i];
    auto* button = new QPushButton(action->text(), panel);
    button->setFlat(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setEnabled(action->isEnabled());
    // The button is a separate widget and does not follow its action by itself. Naming the button
    // as context ends the connection when the button is destroyed.
    QObject::connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
    // Triggering the action, instead of opening the window here, keeps one route for menu entries
    // and buttons.
    QObject::connect(button, &QPushButton::clicked, action, [action] { action->trigger(); });
    // The entry whose index equals kAllProgramsFirstColumn is the first of the second column and
    // starts again at row 0.
    const int column = i < kAllProgramsFirstColumn ? 0 : 1;
    const int row = i < kAllProgramsFirstColumn ? i : i - kAllProgramsFirstColumn;
    grid->addWidget(button, row, column);
  }
  // The empty row below the last entry takes up spare height, so the buttons stay close together
  // at the top.
  grid->setRowStretch(grid->rowCount(), 1);
  // 43 rows are taller than many screens (768 pixels and less): a menu taller than the
  // screen is placed partly off it. The list scrolls when the screen is too short.
  auto* scroll = new QScrollArea(menu);
  scroll->setObjectName(QStringLiteral("AllProgramsList"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setWidget(panel);
  QSize size = panel->sizeHint();
  if (QScreen* screen = menu->screen()) {
    // Room for the menu's own frame and margins, and for where the menu opens.
    const int room = screen->availableGeometry().height() - 40;
    // With 768 pixels free, room is 728: a list 1000 high is cut to 728 and widened by the scroll
    // bar, which would otherwise cover part of the second column, as sideways scrolling is off.
    // The floor of 100 keeps the list usable on a very low screen.
    if (size.height() > room) {
      size.setHeight(std::max(100, room));
      size.rwidth() += scroll->verticalScrollBar()->sizeHint().width();
    }
  }
  // Measured once, for the screen the menu is on when the list is made; later openings reuse this
  // size.
  scroll->setFixedSize(size);
  return scroll;
}

}  // namespace

TFormMain* FormMain() { return g_formMain; }

// A null `factories` means the program's own set. Only the pointer is kept, so a set passed in
// must outlive the window.
TFormMain::TFormMain(const WindowFactories* factories, QWidget* parent)
    : QMainWindow(parent), factories_(factories ? factories : &windowFactories()) {
  if (!g_formMain) g_formMain = this;
  setObjectName(QStringLiteral("FormMain"));
  auto* pictures = new Pictures(this);
  setCentralWidget(pictures);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  // Must come before the sizing below, which asks the menu bar how wide its menus are.
  buildMenus();
  // The menu bar cannot wrap onto a second line: the window is as wide as its menus, but
  // never wider than the screen (menus that do not fit go behind the bar's extension
  // button), so no part of the window lies off screen.
  int width = std::max(594, menuBar()->sizeHint().width());
  // Menus that need 1100 pixels give a width of 1100 on a screen 1280 wide, but 1024 on one of
  // 1024.
  if (QScreen* screen = this->screen()) width = std::min(width, screen->availableGeometry().width());
  resize(width, 340 + menuBar()->sizeHint().height());
  if (QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    QRect placed = rect();
    placed.moveCenter(area.center());
    // Centring a window taller than the free area would give a top above it; the maximum pins the
    // top left corner to the area, so the menu bar stays in reach.
    move(std::max(area.left(), placed.left()), std::max(area.top(), placed.top()));
  }
}

TFormMain::~TFormMain() {
  if (g_formMain == this) g_formMain = nullptr;
}

// Runs once, from the constructor. The chapter menus are filled before All Programs because
// actions_ lists a class's actions in the order they are made, and actionsFor() promises the
// chapter entry first.
void TFormMain::buildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(QStringLiteral("File"));
  exit1_ = file->addAction(QStringLiteral("Exit"));
  connect(exit1_, &QAction::triggered, this, [this] { guarded(this, [this] { Exit1Click(); }); });

  QMenu* options = bar->addMenu(QStringLiteral("Options"));
  changeDefaultFolder1_ = options->addAction(QStringLiteral("Change Default Folder"));
  connect(changeDefaultFolder1_, &QAction::triggered, this, [this] { guarded(this, [this] { ChangeDefaultFolder1Click(); }); });

  // Makes a new action on each call, so a class has one per menu, with different captions but the
  // same object name. The handler holds its own copy of the class name.
  auto addEntry = [this](QMenu* menu, const WindowClass& c, const char* caption) {
    auto* action = new QAction(QString::fromUtf8(caption), menu);
    const QString className = QString::fromLatin1(c.className);
    action->setObjectName(className);
    // Asked only here: a class registered later stays greyed out.
    action->setEnabled(factories_->has(className));
    connect(action, &QAction::triggered, this, [this, className] { openProcedure(className); });
    actions_[className].append(action);
    return action;
  };

  for (const QString& chapter : chapterMenus()) {
    QMenu* menu = bar->addMenu(chapter);
    for (const WindowClass& c : windowClasses())
      if (chapter == QString::fromUtf8(c.chapter)) menu->addAction(addEntry(menu, c, c.menuCaption));
  }

  allProgramsMenu_ = bar->addMenu(QStringLiteral("All Programs"));
  // These actions are not added to the menu themselves; they reach the user as the buttons of
  // allProgramsList().
  for (const WindowClass* c : allProgramsOrder()) allPrograms_.append(addEntry(allProgramsMenu_, *c, c->allProgramsCaption));
  // The signal comes before the menu appears, so the list is already in place at the first
  // opening.
  connect(allProgramsMenu_, &QMenu::aboutToShow, this, [this] { allProgramsList(); });

  QMenu* help = bar->addMenu(QStringLiteral("Help"));
  tips1_ = help->addAction(QStringLiteral("Tips"));
  connect(tips1_, &QAction::triggered, this, [this] { guarded(this, [this] { Tips1Click(); }); });
  contact1_ = help->addAction(QStringLiteral("About"));
  connect(contact1_, &QAction::triggered, this, [this] { guarded(this, [this] { Contact1Click(); }); });
}

// Makes the list on the first call and returns the same widget afterwards. The widget action takes
// ownership of it, and the menu owns the action, so callers must not delete it.
QWidget* TFormMain::allProgramsList() {
  if (!allProgramsList_) {
    allProgramsList_ = twoColumnList(allPrograms_, allProgramsMenu_);
    auto* list = new QWidgetAction(allProgramsMenu_);
    list->setDefaultWidget(allProgramsList_);
    allProgramsMenu_->addAction(list);
  }
  return allProgramsList_;
}

// An unknown class name gives an empty list.
QList<QAction*> TFormMain::actionsFor(const QString& className) const { return actions_.value(className); }

// Runs at each showing, not just the first, so FormShow() must stay harmless when repeated.
void TFormMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  guarded(this, [this] { FormShow(); });
}

void TFormMain::FormShow() {
  setWindowTitle(QStringLiteral("Main Menu - Verdalis, ") + VersionLabel());
  // Creates the settings file on the first start in a profile.
  GetDefaultFolder();
}

// A click on a button inside the All Programs menu does not close that menu as a normal entry
// would, which is why it is hidden here.
void TFormMain::openProcedure(const QString& className) {
  // A popup menu must be gone before a modal window takes over.
  if (allProgramsMenu_->isVisible()) allProgramsMenu_->hide();
  guarded(this, [&] { openWindow(*factories_, className, this); });
}

// Closes the window instead of quitting outright; by Qt's default the event loop ends when the
// last visible window closes, and a hidden help window does not hold it up.
void TFormMain::Exit1Click() { close(); }

QString TFormMain::tipsText() {
  return QStringLiteral(
      "To move between data entry fields use the TAB key or select the field by clicking on the field with the MOUSE."
      "\r\r"
      "Within a data table you may also use the ENTER key to move to the next item. "
      "\r\r"
      "Data can be copied/pasted to the clipboard and to other packages such as Excel using <CONTROL><C> for copy "
      "and <CONTROL><V> for paste. The entire data table can be selected by clicking on the upper left box of the table."
      "\r\r"
      "The equation numbers printed beside the results in the output refer to the numbered equations of the "
      "reference text that accompanies these programs.");
}

QString TFormMain::aboutText() {
  return QStringLiteral(
             "Verdalis is a workbench of statistical procedures for field ecologists: population estimates, "
             "spatial pattern, sampling designs, community measures, survival and statistical utilities.") +
         QStringLiteral("\r\r") + VersionLabel() + QStringLiteral("\r") + VersionDate();
}

void TFormMain::Tips1Click() { vp::showMessage(this, tipsText(), ApplicationTitle()); }

void TFormMain::Contact1Click() { vp::showMessage(this, aboutText(), ApplicationTitle()); }

void TFormMain::ChangeDefaultFolder1Click() { ChooseDefaultFolder(this); }

}  // namespace vs
