#include "window_frame.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "button_bar.h"
#include "control_names.h"
#include "grid_model.h"
#include "string_grid.h"
#include "window_placement.h"

namespace vw {

WindowFrame::WindowFrame(QWidget* window) : QObject(window), window_(window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(window);
  scroll_->setObjectName(QStringLiteral("FrameScroll"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setFocusPolicy(Qt::NoFocus);  // Tab goes through the controls, not the frame
  scroll_->setWidgetResizable(true);
  content_ = new QWidget;
  content_->setObjectName(QStringLiteral("FrameContent"));
  grid_ = new QGridLayout(content_);
  scroll_->setWidget(content_);
  outer->addWidget(scroll_);
  content_->installEventFilter(this);

  titleRow_ = new QHBoxLayout;
  grid_->addLayout(titleRow_, 0, 0, 1, 2);
  inputs_ = new QFormLayout;
  inputs_->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
  options_ = new QVBoxLayout;
  grid_->addLayout(inputs_, 1, 0, Qt::AlignTop);
  // The option groups share the width of the widest, even where rows that span both
  // columns (the buttons) make the column wider.
  grid_->addLayout(options_, 1, 1, Qt::AlignTop | Qt::AlignLeft);
  buttonBar_ = new ButtonBar(scroll_);
  buttons_ = buttonBar_->row();
  grid_->addWidget(buttonBar_->place(), 2, 0, 1, 2);
  results_ = new QVBoxLayout;
  grid_->addLayout(results_, 4, 0, 1, 2, Qt::AlignTop);
  spaceToTables();
}

void WindowFrame::setTitleField(QWidget* label, QLineEdit* field, int length) {
  titleLabel_ = label;
  titleField_ = field;
  titleLength_ = length;
  titleRow_->addWidget(label);
  titleRow_->addWidget(field, 1);
  titleRow_->addStretch(0);  // room beyond a whole title
  const auto follow = [this] {
    titleField_->setMaximumWidth(std::max(titleField_->fontMetrics().averageCharWidth() * (titleLength_ + 4), titleWidth()));
    requestFit();
  };
  connect(field, &QLineEdit::textChanged, this, follow);
  follow();
}

// The field's width that shows the title it holds whole.
int WindowFrame::titleWidth() const {
  const int frame = titleField_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, titleField_);
  return titleField_->fontMetrics().horizontalAdvance(titleField_->text()) + 2 * frame + 8;
}

QWidget* WindowFrame::buttonBar() const { return buttonBar_->bar(); }

void WindowFrame::setPanel(QWidget* panel) { grid_->addWidget(panel, 3, 0, 1, 2); }

QHBoxLayout* WindowFrame::charts() {
  if (!charts_) {
    charts_ = new QHBoxLayout;
    grid_->addLayout(charts_, 5, 0, 1, 2);
    spaceToTables();
  }
  return charts_;
}

QVBoxLayout* WindowFrame::addResultPage(const char* name, const QString& title) {
  if (!pages_) {
    pages_ = new QTabWidget(window_);
    pages_->setObjectName(QStringLiteral("ResultPages"));
    results_->addWidget(pages_, 1);
  }
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  auto* column = new QVBoxLayout(page);
  pages_->addTab(page, title);
  spaceToTables();
  return column;
}

void WindowFrame::noteDataTable() {
  dataTables_ = true;
  spaceToTables();
}

void WindowFrame::noteResultTable() {
  resultTables_ = true;
  spaceToTables();
}

void WindowFrame::spaceToTables() {
  const bool dataTables = dataTables_;
  const bool resultTables = resultTables_ || pages_;
  const bool tables = dataTables || resultTables || charts_;
  grid_->setColumnStretch(0, tables ? 1 : 0);
  grid_->setColumnStretch(2, tables ? 0 : 1);
  grid_->setRowStretch(1, dataTables ? 1 : 0);
  grid_->setRowStretch(4, resultTables ? 1 : 0);
  grid_->setRowStretch(5, charts_ ? 1 : 0);
  grid_->setRowStretch(6, tables ? 0 : 1);
  // A row that holds a table fills its height; one that does not stays at the top.
  grid_->itemAtPosition(1, 0)->setAlignment(dataTables ? Qt::Alignment() : Qt::AlignTop);
  grid_->itemAtPosition(4, 0)->setAlignment(resultTables ? Qt::Alignment() : Qt::AlignTop);
  grid_->invalidate();
}

// ---- sizes ------------------------------------------------------------------------------

QSize WindowFrame::fullSize() const {
  // The scroll area has no frame and the window no margins: the grid's natural size,
  // wide enough for the whole study title and for the caption.
  QSize full = content_->sizeHint().expandedTo(content_->minimumSizeHint());
  if (titleField_ && titleField_->isVisibleTo(window_)) {
    const QMargins m = grid_->contentsMargins();
    const int title = m.left() + m.right() + titleLabel_->sizeHint().width() + titleRow_->spacing() + titleWidth();
    full.setWidth(std::max(full.width(), title));
  }
  full.setWidth(std::max(full.width(), WindowPlacement::captionWidth(window_)));
  return full;
}

QRect WindowFrame::screenArea() const {
  QScreen* screen = window_->screen();
  return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), kLaptopWorkArea);
}

QSize WindowFrame::available() const {
  // Less the title bar and borders the window system puts around the window.
  return (screenArea() - WindowPlacement::decoration(window_)).size();
}

int WindowFrame::leastHeight() const { return content_->minimumSizeHint().height(); }

QSize WindowFrame::withScrollRoom(QSize size, QSize room) const {
  // A window that scrolls up and down is wider by the scroll bar, so that the bar takes
  // nothing from what it shows across.
  if (leastHeight() > std::min(size.height(), room.height()))
    size.rwidth() += scroll_->verticalScrollBar()->sizeHint().width();
  return size.boundedTo(room);
}

QRect WindowFrame::openingGeometry(const QRect& area) const {
  const QMargins decoration = WindowPlacement::decoration(window_);
  const QSize size = withScrollRoom(fullSize(), (area - decoration).size());
  // Over the window it opens from, else in the middle of the area.
  const QWidget* from = window_->parentWidget() ? window_->parentWidget()->window() : nullptr;
  const QPoint centre = from && from->isVisible() ? from->frameGeometry().center() : area.center();
  return WindowPlacement::opening(size, area, decoration, centre);
}

QSize WindowFrame::openingSize() const { return openingGeometry(screenArea()).size(); }

QSize WindowFrame::smallestSize() const {
  return content_->minimumSizeHint().boundedTo(available()).boundedTo(kLaptopWorkArea);
}

// ---- fitting ----------------------------------------------------------------------------

void WindowFrame::watchTables() {
  for (vp::StringGrid* table : content_->findChildren<vp::StringGrid*>()) {
    if (!watched_.insert(table).second) continue;
    changed_.insert(table);
    const auto changed = [this, table] {
      changed_.insert(table);
      requestFit();
    };
    vp::GridModel* model = table->gridModel();
    connect(model, &QAbstractItemModel::dataChanged, this, changed);
    connect(model, &QAbstractItemModel::modelReset, this, changed);
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::columnsInserted, this, changed);
    connect(model, &vp::GridModel::fixedCellChanged, this, changed);
    connect(table, &QObject::destroyed, this, [this, table] {
      watched_.erase(table);
      changed_.erase(table);
    });
  }
}

void WindowFrame::nameControls() { vw::nameControls(content_); }

bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
  // Something in the grid changed its size or was shown or hidden.
  if (watched == content_ && event->type() == QEvent::LayoutRequest) requestFit();
  return QObject::eventFilter(watched, event);
}

void WindowFrame::requestFit() {
  if (fitPending_ || fitting_) return;
  fitPending_ = true;
  QMetaObject::invokeMethod(this, &WindowFrame::fit, Qt::QueuedConnection);
}

void WindowFrame::fit() {
  fitPending_ = false;
  if (fitting_) return;
  fitting_ = true;
  watchTables();
  const std::set<vp::StringGrid*> changed = std::exchange(changed_, {});
  for (vp::StringGrid* table : changed) table->widenToTexts();
  nameControls();
  const QSize full = fullSize();
  const QSize before = window_->size();
  // (A larger smallest size may make the window larger at once: the growth below is
  // counted from the size before, not added to that.)
  window_->setMinimumSize(smallestSize());
  const bool sized = !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
  if (opened_ && sized && lastFull_.isValid()) {
    // Grown by what the full size grew, up to the screen; never shrunk.
    const QSize room = available();
    QSize wanted = before;
    wanted.rwidth() += std::max(0, full.width() - lastFull_.width());
    wanted.rheight() += std::max(0, full.height() - lastFull_.height());
    wanted = wanted.boundedTo(room).expandedTo(window_->size().boundedTo(room));
    if (!scrollRoom_ && leastHeight() > wanted.height()) {
      // It starts to scroll up and down: wider by the scroll bar.
      wanted = withScrollRoom(wanted, room).expandedTo(wanted);
      scrollRoom_ = true;
    }
    if (wanted != window_->size()) window_->resize(wanted);
  }
  if (window_->size() != before) keepOnScreen();
  lastFull_ = full;
  fitting_ = false;
}

void WindowFrame::aboutToShow() {
  opened_ = false;
  fit();
  // Placed by the frame, so that the window with its title bar lies on the screen.
  const QRect opening = openingGeometry(screenArea());
  scrollRoom_ = leastHeight() > opening.height();
  window_->setGeometry(opening);
}

void WindowFrame::shown() {
  opened_ = true;
  fit();
  keepOnScreen();
}

void WindowFrame::keepOnScreen() {
  if (!window_->isVisible() || !window_->screen()) return;
  const QRect g = WindowPlacement::within(window_->geometry(), screenArea(), WindowPlacement::decoration(window_));
  if (g != window_->geometry()) window_->setGeometry(g);
}

void WindowFrame::placeBeside(QWidget* field, const std::vector<QWidget*>& widgets) {
  int row = -1;
  QFormLayout::ItemRole role{};
  inputs_->getWidgetPosition(field, &row, &role);
  if (row < 0) return;
  auto* box = new QHBoxLayout;
  box->setContentsMargins(0, 0, 0, 0);
  if (QLayoutItem* item = inputs_->itemAt(row, role); item && item->widget() == field) {
    inputs_->removeItem(item);
    delete item;  // the layout item only; the field goes into the box
  }
  box->addWidget(field);
  for (QWidget* w : widgets) box->addWidget(w);
  box->addStretch(1);
  inputs_->setLayout(row, role, box);
}

}  // namespace vw
