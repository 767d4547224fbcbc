#include "procedure_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "dialogs.h"
#include "failure.h"
#include "folders.h"
#include "form_help.h"
#include "input_file_binding.h"
#include "notice.h"
#include "number_read.h"
#include "report_output.h"
#include "typed_values.h"
#include "version.h"
#include "window_frame.h"
#include "window_registry.h"

namespace vw {

namespace {

// An engine run that returned without results (its report could not be written).
struct EngineRunFailed {};

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint = QString()) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

// The widgets inside `w` that Tab stops at, in their own order: `w` itself when it takes
// the focus (a field, a table), else its children that do (the items of an option group).
void addTabStops(QWidget* w, std::vector<QWidget*>& out) {
  if (w->focusPolicy() & Qt::TabFocus) {
    out.push_back(w);
    return;
  }
  for (QObject* child : w->children())
    if (auto* c = qobject_cast<QWidget*>(child); c && !c->isWindow()) addTabStops(c, out);
}

// The same for every widget of `layout`, in the layout's order.
void addTabStops(QLayout* layout, std::vector<QWidget*>& out) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (QWidget* w = item->widget())
      addTabStops(w, out);
    else if (QLayout* l = item->layout())
      addTabStops(l, out);
  }
}

// Eats the mouse press on its way to a control of `window`: the press whose focus move
// raised a refusal's box, so that the control clicked (a button, an option) does not act
// on what the window has just refused. The press is swallowed, and a release without its
// press clicks nothing. Watches the whole program, not the control that took the focus:
// a click into a table gives the focus to the table and the press to its viewport. Goes
// with the first press on the window, which is that one (the focus moves just before
// the press is delivered; a box's own clicks are on another window).
class PressEater : public QObject {
 public:
  explicit PressEater(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* target, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget || widget->window() != window_) return false;
    qApp->removeEventFilter(this);  // at once: the next click is the user's
    deleteLater();
    return true;
  }

 private:
  QWidget* window_;
};

}  // namespace

ProcedureWindow::Identity ProcedureWindow::Identity::of(const char* className) {
  const vs::WindowClass& c = vs::windowClass(QString::fromLatin1(className));
  return {.className = c.className,
          .title = QString::fromUtf8(c.title),
          .studyHint = QString::fromUtf8(c.studyHint),
          .studyText = QString::fromUtf8(c.studyText),
          .inputFile = QString::fromUtf8(c.inputFile),
          .waitText = QString::fromUtf8(c.waitText),
          .studyTitle = c.studyTitle};
}

namespace {

ProcedureWindow::Identity inTheTable(ProcedureWindow::Identity identity) {
  vs::windowClass(QString::fromLatin1(identity.className));  // throws for a class not in it
  return identity;
}

}  // namespace

ProcedureWindow::ProcedureWindow(const char* className, QWidget* parent)
    : ProcedureWindow(Identity::of(className), parent) {}

ProcedureWindow::ProcedureWindow(Identity identity, QWidget* parent)
    : QDialog(parent), identity_(inTheTable(std::move(identity))) {
  file_ = std::make_unique<InputFileBinding>(*this);
  setObjectName(QString::fromLatin1(identity_.className));
  // Every close frees the window: nothing typed survives to the next opening.
  setAttribute(Qt::WA_DeleteOnClose, true);
  buildFrame();
  connect(qApp, &QApplication::focusChanged, this, &ProcedureWindow::focusMoved);
}

ProcedureWindow::~ProcedureWindow() = default;

// The frame (window_frame.h) lays the controls out and sizes the window; the window
// makes its controls and puts them into the frame's places.
void ProcedureWindow::buildFrame() {
  frame_ = new WindowFrame(this);

  Label1 = new QLabel(QStringLiteral("Label"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  FMTEdit = new vp::TextField(identity_.studyText, this);
  FMTEdit->setObjectName(QStringLiteral("FMTEdit"));
  FMTEdit->setTypedLimit(kStudyTitleLength);
  FMTEdit->setToolTip(identity_.studyHint);
  Label1->setBuddy(FMTEdit);
  Label1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  // As wide as the content, but no wider than a whole title (and room for its frame).
  frame_->setTitleField(Label1, FMTEdit, kStudyTitleLength);
  if (!identity_.studyTitle) {
    Label1->hide();
    FMTEdit->hide();
  }

  inputLayout_ = frame_->inputs();
  optionLayout_ = frame_->options();
  auto* buttons = buttonRow_ = frame_->buttons();
  if (!identity_.inputFile.isEmpty()) {
    OpenBitBtn1 = button(this, "OpenBitBtn1", QStringLiteral("Open Data File"),
                         QStringLiteral("Inputs a text tab delimited file."));
    SaveInputBitBtn1 = button(this, "SaveInputBitBtn1", QStringLiteral("Save Input Data"),
                              QStringLiteral("Saves input data to a tab delimited text file."));
    buttons->addWidget(OpenBitBtn1);
    buttons->addWidget(SaveInputBitBtn1);
    connect(OpenBitBtn1, &QPushButton::clicked, this, [this] { OpenBitBtn1Click(); });
    connect(SaveInputBitBtn1, &QPushButton::clicked, this, [this] { SaveInputBitBtn1Click(); });
  }
  RunBitBtn1 = button(this, "RunBitBtn1", QStringLiteral("Run Program"));
  SaveBitBtn1 = button(this, "SaveBitBtn1", QStringLiteral("Save Output "));
  PrintBitBtn1 = button(this, "PrintBitBtn1", QStringLiteral("Print"));
  HelpButton = button(this, "HelpButton", QStringLiteral("Help"));
  MainMenuBitBtn1 = button(this, "MainMenuBitBtn1", QStringLiteral("Main Menu"));
  for (QPushButton* b : {RunBitBtn1, SaveBitBtn1, PrintBitBtn1, HelpButton, MainMenuBitBtn1}) buttons->addWidget(b);
  buttons->addStretch(1);
  connect(RunBitBtn1, &QPushButton::clicked, this, [this] { RunBitBtn1Click(); });
  connect(SaveBitBtn1, &QPushButton::clicked, this, [this] { SaveBitBtn1Click(); });
  connect(PrintBitBtn1, &QPushButton::clicked, this, [this] { PrintBitBtn1Click(); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { HelpButtonClick(); });
  connect(MainMenuBitBtn1, &QPushButton::clicked, this, [this] { MainMenuBitBtn1Click(); });

  Panel2 = new vp::ResultPanel(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  frame_->setPanel(Panel2);
  resultArea_ = frame_->results();
  ResultNoteLabel = new ResultNote(this);
  resultArea_->addWidget(ResultNoteLabel);
}

QWidget* ProcedureWindow::frameContent() const { return frame_->content(); }

QTabWidget* ProcedureWindow::resultPages() const { return frame_->resultPages(); }

QSize ProcedureWindow::sizeHint() const { return frame_->openingSize(); }

QSize ProcedureWindow::minimumSizeHint() const { return frame_->smallestSize(); }

void ProcedureWindow::setVisible(bool visible) {
  if (visible && !isVisible()) frame_->aboutToShow();
  QDialog::setVisible(visible);
}

// ---- declaring ------------------------------------------------------------------------

void ProcedureWindow::connectInput(vp::TextField* field) {
  connect(field, &vp::TextField::changed, this, [this] { clearResults(); });
}

vp::NumberField* ProcedureWindow::addInput(const char* name, const QString& caption, vp::NumberField::Kind kind,
                                           int decimals) {
  auto* field = new vp::NumberField(kind, decimals, this);
  field->setObjectName(QString::fromLatin1(name));
  auto* l = new QLabel(caption, this);
  l->setBuddy(field);
  inputLayout_->addRow(l, field);
  connectInput(field);
  return field;
}

vp::NumberField* ProcedureWindow::inputField(const char* name, vp::NumberField::Kind kind, int decimals) {
  auto* field = new vp::NumberField(kind, decimals, this);
  field->setObjectName(QString::fromLatin1(name));
  connectInput(field);
  return field;
}

vp::NumberField* ProcedureWindow::resultField(const char* name, int decimals) {
  auto* field = new vp::NumberField(vp::NumberField::Decimal, decimals, this);
  field->setObjectName(QString::fromLatin1(name));
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::NoFocus);
  results_.push_back(field);
  return field;
}

void ProcedureWindow::addResultRow(QWidget* caption, const std::vector<QWidget*>& widgets, QBoxLayout* into) {
  auto* row = new QHBoxLayout;
  if (caption) row->addWidget(caption);
  for (QWidget* w : widgets) row->addWidget(w);
  row->addStretch(1);
  (into ? into : resultArea_)->addLayout(row);
}

QLabel* ProcedureWindow::label(const char* name, const QString& text, bool navy) {
  auto* l = new QLabel(text, this);
  l->setObjectName(QString::fromLatin1(name));
  if (navy) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(p);
  }
  return l;
}

vp::OptionGroup* ProcedureWindow::addOptions(const char* name, const QString& caption, const QStringList& items,
                                             const QVector<std::int32_t>& codes, int defaultItem) {
  auto* group = new vp::OptionGroup(caption, items, codes, defaultItem, this);
  group->setObjectName(QString::fromLatin1(name));
  optionLayout_->addWidget(group);
  options_.push_back(group);
  connect(group, &vp::OptionGroup::chosen, this, [this, group] {
    optionChosen(group);
    clearAfterOption(group);
  });
  return group;
}

vp::DropDownList* ProcedureWindow::addList(const char* name, const QString& caption, const QStringList& items,
                                           const QVector<std::int32_t>& codes, int defaultItem) {
  auto* list = new vp::DropDownList(items, codes, defaultItem, this);
  list->setObjectName(QString::fromLatin1(name));
  auto* l = new QLabel(caption, this);
  l->setBuddy(list);
  auto* box = new QHBoxLayout;
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(list);
  box->addStretch(1);
  inputLayout_->addRow(l, box);
  lists_.push_back(list);
  connect(list, &vp::DropDownList::chosen, this, [this, list] {
    listChosen(list);
    clearResults();
  });
  return list;
}

vp::OptionGroup* ProcedureWindow::addConfidenceOptions(const char* name, const QString& caption) {
  return addOptions(name, caption,
                    {QStringLiteral("90 %"), QStringLiteral("95 %"), QStringLiteral("99 %")}, {1, 2, 3}, 1);
}

vp::NumberField* ProcedureWindow::addSizeField(const char* name, const QString& caption, int lo, int hi,
                                               const QString& rangeMessage, const QString& clickMessage,
                                               bool warnOnExit) {
  auto* field = addInput(name, caption, vp::NumberField::Whole);
  sizes_.push_back({field, lo, hi, rangeMessage, clickMessage, warnOnExit, {}, {}});
  connect(field, &vp::TextField::exited, this, [this, field] { sizeExit(field); });
  return field;
}

ProcedureWindow::Size* ProcedureWindow::sizeOf(const vp::NumberField* field) {
  for (Size& s : sizes_)
    if (s.field == field) return &s;
  return nullptr;
}

const ProcedureWindow::Size* ProcedureWindow::sizeOf(const vp::NumberField* field) const {
  return const_cast<ProcedureWindow*>(this)->sizeOf(field);
}

std::optional<std::int32_t> ProcedureWindow::sizeInRange(vp::NumberField* field) const {
  const Size* s = sizeOf(field);
  const auto n = field->int32();
  if (!s || !n || *n < s->lo || *n > s->hi) return std::nullopt;
  return n;
}

bool ProcedureWindow::applySize(Size& s, bool warn) {
  const auto n = sizeInRange(s.field);
  for (const auto& follower : s.followers) follower(n);
  sizeApplied(s.field, n);
  if (!n && warn && !s.rangeMessage.isEmpty()) vp::showError(this, s.rangeMessage);
  return n.has_value();
}

template <class Table>
void ProcedureWindow::follow(vp::NumberField* size, Table* table, bool byColumns) {
  Size* s = size ? sizeOf(size) : nullptr;
  if (!s) return;
  // Out of range, a data table shows rows up to the size's maximum, a result table all
  // of its own; columns go to the table's most. A result table may show a few rows more
  // than the size (its `sizeExtraRows`).
  const int hi = s->hi;
  if (byColumns)
    s->followers.push_back([table](std::optional<std::int32_t> n) { table->setDataCols(n ? *n : table->maxCols()); });
  else
    s->followers.push_back([table, hi](std::optional<std::int32_t> n) {
      if constexpr (std::is_same_v<Table, DataTable>)
        table->setRowsForSize(n ? *n : hi);  // a size may stand for several rows each
      else
        table->setDataRows(
            n ? static_cast<int>(std::min<std::int64_t>(std::int64_t{*n} + table->sizeExtraRows(), table->maxRows()))
              : table->maxRows());
    });
  // A click into a data table that follows the size asks for it first.
  if constexpr (std::is_same_v<Table, DataTable>)
    if (std::find(s->asksFirst.begin(), s->asksFirst.end(), table) == s->asksFirst.end()) s->asksFirst.push_back(table);
}

void ProcedureWindow::followSize(vp::NumberField* size, vp::StringGrid* table, Extent extent, int offset) {
  Size* s = sizeOf(size);
  if (!s || !table) return;
  // Out of range, the count of the largest size.
  auto follower = [table, extent, offset, hi = s->hi](std::optional<std::int32_t> n) {
    const int count =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{n ? *n : hi} + offset, 0, std::numeric_limits<int>::max()));
    if (extent == Extent::Rows)
      table->setRowCount(count);
    else
      table->setColCount(count);
  };
  follower(sizeInRange(size));
  s->followers.push_back(std::move(follower));
}

void ProcedureWindow::sizeExit(vp::NumberField* field) {
  Size* s = sizeOf(field);
  if (!s) return;
  // Its tables follow it whatever the focus does; the range message is the exit check.
  // The focus goes on where it went, so a click that moved it is the only thing stopped.
  const bool inRange = applySize(*s, false);
  if (inRange || !s->warnOnExit || s->rangeMessage.isEmpty() || !leavingFor(QApplication::focusWidget())) return;
  checkOnLeaving(field, [this, s] { return vp::showError(this, s->rangeMessage), false; }, false);
}

void ProcedureWindow::placeBeside(QWidget* field, const std::vector<QWidget*>& widgets) {
  int row = -1;
  QFormLayout::ItemRole role{};
  inputLayout_->getWidgetPosition(field, &row, &role);
  if (row < 0) return;
  auto* box = new QHBoxLayout;
  box->setContentsMargins(0, 0, 0, 0);
  if (QLayoutItem* item = inputLayout_->itemAt(row, role); item && item->widget() == field) {
    inputLayout_->removeItem(item);
    delete item;  // the layout item only; the field goes into the box
  }
  box->addWidget(field);
  for (QWidget* w : widgets) box->addWidget(w);
  box->addStretch(1);
  inputLayout_->setLayout(row, role, box);
}

DataTable* ProcedureWindow::addTable(const char* name, TableDesign design) {
  auto* table = new DataTable(design, this);
  addInputTable(name, table, nullptr);
  follow(design.size, table, false);
  follow(design.columnSize, table, true);
  if (design.typedCheck)
    table->onCellValidate(
        [this, table](int col, int row, const QString& text) { return cellAccepted(table, col, row, text); });
  return table;
}

void ProcedureWindow::addInputTable(const char* name, vp::StringGrid* table, vp::NumberField* size) {
  addInputTable(name, table, size ? std::vector<vp::NumberField*>{size} : std::vector<vp::NumberField*>{});
}

void ProcedureWindow::addInputTable(const char* name, vp::StringGrid* table, const std::vector<vp::NumberField*>& sizes) {
  table->setObjectName(QString::fromLatin1(name));
  inputLayout_->addRow(table);
  frame_->noteDataTable();
  inputTables_.push_back(table);
  for (vp::NumberField* size : sizes)
    if (Size* s = size ? sizeOf(size) : nullptr) s->asksFirst.push_back(table);
  table->onClickCell([this, table](int col, int row) { tableClicked(table, col, row); });
  table->onChange([this, table] {
    if (excused_ == table) excused_ = nullptr;  // a changed table is checked again
    clearResults();
    tableChanged(table);
  });
}

void ProcedureWindow::focusMoved(QWidget* old, QWidget* now) {
  // Only a move between two controls of this window: a message box taking the focus, or
  // the focus coming back from one, is no exit.
  if (!old || old->window() != this || !leavingFor(now)) return;
  for (QWidget* w = old; w && w != this; w = w->parentWidget()) {
    auto* table = qobject_cast<vp::StringGrid*>(w);
    if (!table) continue;
    if (table == now || table->isAncestorOf(now)) return;  // within the table (its cell editor)
    checkOnLeaving(table, [this, table] { return tableExitValid(table); }, true);
    return;
  }
}

bool ProcedureWindow::leavingFor(QWidget* now) const {
  return now && now->window() == this && now != MainMenuBitBtn1;
}

void ProcedureWindow::addExitCheck(vp::TextField* field, std::function<bool()> check) {
  connect(field, &vp::TextField::exited, this, [this, field, check = std::move(check)] {
    // The focus has already gone where it goes.
    if (leavingFor(QApplication::focusWidget())) checkOnLeaving(field, check, true);
  });
}

bool ProcedureWindow::checkOnLeaving(QWidget* control, const std::function<bool()>& check, bool focusBack) {
  // While one check's box is open and the focus goes back, no other control is checked:
  // one box for each leaving.
  if (exitChecking_) return true;
  if (excused(control)) return true;
  // A click moved the focus: its press is still to come to the control clicked.
  const bool byMouse = QGuiApplication::mouseButtons() != Qt::NoButton;
  exitChecking_ = true;
  const bool valid = check();
  // A refusal that keeps the focus eats the click that tried to leave; a message after
  // which the focus goes on (a size's range, `focusBack` false) lets the click act.
  if (!valid && focusBack) {
    control->setFocus(Qt::OtherFocusReason);
    excuse(control);
    if (byMouse) new PressEater(this);
  }
  exitChecking_ = false;
  return valid;
}

void ProcedureWindow::excuse(QWidget* control) {
  excused_ = control;
  auto* field = qobject_cast<QLineEdit*>(control);
  excusedText_ = field ? field->text() : QString();
}

bool ProcedureWindow::excused(QWidget* control) {
  if (!control || excused_ != control) return false;
  excused_ = nullptr;
  // A table's excuse ends with any change of its cells (addInputTable).
  auto* field = qobject_cast<QLineEdit*>(control);
  return !field || field->text() == excusedText_;
}

void ProcedureWindow::addOutputTable(const char* name, vp::StringGrid* table, QBoxLayout* into) {
  table->setObjectName(QString::fromLatin1(name));
  table->setEditable(false);
  table->setPasteEnabled(false);
  (into ? into : resultArea_)->addWidget(table);
  frame_->noteResultTable();
}

void ProcedureWindow::tableClicked(vp::StringGrid* table, int, int) {
  clearResults();
  askForSizes(table);
}

void ProcedureWindow::askForSizes(vp::StringGrid* table) {
  // The click is not prevented: the message only asks for the sizes first.
  QStringList shown;
  for (const Size& s : sizes_)
    if (std::find(s.asksFirst.begin(), s.asksFirst.end(), table) != s.asksFirst.end() && !sizeInRange(s.field) &&
        !s.clickMessage.isEmpty() && !shown.contains(s.clickMessage)) {
      shown.push_back(s.clickMessage);
      vp::showError(this, s.clickMessage);
    }
}

QVBoxLayout* ProcedureWindow::addResultPage(const char* name, const QString& title) {
  return frame_->addResultPage(name, title);
}

ResultTable* ProcedureWindow::addResultTable(const char* name, ResultTableDesign design, QBoxLayout* into) {
  vp::NumberField* size = design.size;
  vp::NumberField* columnSize = design.columnSize;
  auto* table = new ResultTable(std::move(design), this);
  table->setObjectName(QString::fromLatin1(name));
  follow(size, table, false);
  follow(columnSize, table, true);
  (into ? into : resultArea_)->addWidget(table);
  resultTables_.push_back(table);
  frame_->noteResultTable();
  return table;
}

vp::ScatterChart* ProcedureWindow::addChart(const char* name, vp::ScatterChart::Design design, QLabel* caption) {
  auto* chart = new vp::ScatterChart(std::move(design), this);
  chart->setObjectName(QString::fromLatin1(name));
  auto* column = new QVBoxLayout;
  if (caption) column->addWidget(caption);
  column->addWidget(chart, 1);
  frame_->charts()->addLayout(column, 1);
  return chart;
}

bool ProcedureWindow::cellAccepted(DataTable* table, int col, int row, const QString& text) {
  try {
    if (!text.trimmed().isEmpty()) {
      if (table->kind(col) == Column::Integer) typedInt(text);
      if (table->kind(col) == Column::Real) typedReal(text);
      if (table->kind(col) != Column::Text && takesReal32() && beyondReal32(text)) {
        vp::showError(this, QStringLiteral("This value is too large."));
        return false;
      }
    }
    return cellValid(table, col, row, text);
  } catch (const vp::CellConversionError& e) {
    conversionFailed(e);
    return false;
  }
}

std::int32_t ProcedureWindow::typedInt(const QString& text) { return vp::strictCellInt(text); }

double ProcedureWindow::typedReal(const QString& text) { return vp::strictCellReal(text); }

bool ProcedureWindow::typedCountValid(DataTable* table, int col, int row, const QString& text, int partColumn,
                                      const QString& negative, const QString& partAboveWhole) {
  const std::int32_t v = typedInt(text);
  if (v < 0) {
    vp::showError(this, negative);
    return false;
  }
  if (col == partColumn && vp::strictCellInt(table->cells(partColumn - 1, row)) < v) {
    vp::showError(this, partAboveWhole);
    return false;
  }
  return true;
}

void ProcedureWindow::conversionFailed(const vp::CellConversionError& error) { vs::showFailure(this, error.message()); }

// ---- texts ------------------------------------------------------------------------------

QString ProcedureWindow::helpTopic() const {
  const auto* c = vs::findWindowClass(QString::fromLatin1(identity_.className));
  return c ? QString::fromLatin1(c->helpTopic) : QString();
}

QString ProcedureWindow::reportName() const {
  const auto* c = vs::findWindowClass(QString::fromLatin1(identity_.className));
  return c ? QString::fromLatin1(c->reportName) : QString();
}

QString ProcedureWindow::studyTitle() const {
  if (!identity_.studyTitle) return QString(kStudyTitleLength, QLatin1Char(' '));
  return (FMTEdit->text() + QString(kStudyTitleLength, QLatin1Char(' '))).left(kStudyTitleLength);
}

QString ProcedureWindow::confidenceLimitsLabel(std::int32_t code, const QString& more) {
  static const char* const levels[] = {"90", "95", "99"};
  return QString::fromLatin1(levels[code >= 1 && code <= 3 ? code - 1 : 1]) + QStringLiteral("% Confidence Limits") +
         more;
}

QString ProcedureWindow::engineErrorText(const QString& libraryFile) {
  return QStringLiteral("Unknown error occurred in file ") + libraryFile +
         QStringLiteral(". \r\rRe-installing Verdalis may fix this problem.");
}

// ---- show, results --------------------------------------------------------------------

void ProcedureWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // The buttons are made before a window declares its inputs, so the order in which the
  // widgets were made would take Tab from the title straight to "Run Program".
  orderTabStops();
  FormShow();
  frame_->shown();
}

void ProcedureWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ProcedureWindow::orderTabStops() {
  std::vector<QWidget*> stops;
  if (identity_.studyTitle) addTabStops(FMTEdit, stops);
  for (QLayout* l : std::initializer_list<QLayout*>{inputLayout_, optionLayout_, buttonRow_, resultArea_})
    addTabStops(l, stops);
  for (std::size_t i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1], stops[i]);
}

void ProcedureWindow::FormShow() {
  setWindowTitle(identity_.title + QStringLiteral(",  ") + vs::VersionLabel());
  if (identity_.studyTitle) {
    FMTEdit->setFocus();
  } else {
    // No study title: the first input takes the focus.
    std::vector<QWidget*> inputs;
    addTabStops(inputLayout_, inputs);
    if (!inputs.empty()) inputs.front()->setFocus();
  }
  for (vp::OptionGroup* g : options_) g->reset();
  for (vp::DropDownList* l : lists_) l->reset();
  showDefaults();
  if (!identity_.inputFile.isEmpty()) file_->resetFolders();
}

void ProcedureWindow::clearResults() {
  if (holdResults_) return;
  for (vp::NumberField* f : results_) f->setValue(0.0);
  for (ResultTable* t : resultTables_) t->clear();
  ResultNoteLabel->clearNote();
  resultsCleared();
}

// ---- run ------------------------------------------------------------------------------

void ProcedureWindow::RunBitBtn1Click() { runOnce(); }

void ProcedureWindow::holdsReal64(vp::NumberField* field) { markReal64(field); }

bool ProcedureWindow::typedValuesValid() {
  auto refusal = refusedField(this, takesReal32());
  if (!refusal && takesReal32()) refusal = refusedCell(inputTables_);
  if (!refusal) return true;
  if (refusal->conversion)
    vs::showFailure(this, refusal->message);
  else
    vp::showError(this, refusal->message);
  if (refusal->control) refusal->control->setFocus();
  return false;
}

Check ProcedureWindow::refuse(QWidget* field, const QString& message) {
  notValid(field, message);
  return Check::Stop;
}

Check ProcedureWindow::refuseAt(vp::StringGrid* table, int col, int row, const QString& message) {
  const Check stop = refuse(table, message);
  if (table) table->setCurrentCell(col, row);
  return stop;
}

Check ProcedureWindow::notValid(QWidget* field, const QString& message) {
  vp::showError(this, message);
  if (field) {
    field->setFocus();
    // The user has been told: leaving the field unchanged does not say it again, and the
    // click that leaves it acts.
    excuse(field);
  }
  return Check::NotValid;
}

Check ProcedureWindow::refuseNegative(QWidget* field, const QString& what) {
  return refuse(field, what + QStringLiteral(" cannot be negative."));
}

void ProcedureWindow::warning(const QString& message) { vp::showWarning(this, message); }

void ProcedureWindow::notEstimable(const std::vector<vp::NumberField*>& fields, const QString& reason) {
  showBlank(fields);
  ResultNoteLabel->add(reason);
}

void ProcedureWindow::notEstimable(vp::StringGrid* table, const std::vector<ResultCell>& cells, const QString& reason) {
  showBlank(table, cells);
  ResultNoteLabel->add(reason);
}

void ProcedureWindow::callEngine(const QString& libraryFile,
                                 const std::function<void(const QString&, const QString&)>& call,
                                 const std::function<void()>& show) {
  // Refuses, with its own message, a default folder where no report can be written.
  const auto report = vs::ReportPathForRun(this);
  if (!report) return;
  const QString title = studyTitle();
  vp::WaitingPanel waiting(Panel2, identity_.waitText);
  try {
    call(*report, title);
    if (verdalis_last_run_failed()) throw EngineRunFailed{};
    show();
    waiting.done();
  } catch (...) {
    vp::showMessage(this, engineErrorText(libraryFile));
  }
}

// ---- input files (input_file_binding.h) ------------------------------------------------

void ProcedureWindow::loadCode(vp::OptionGroup* group, std::int32_t code, const QString& message) {
  file_->loadCode(group, code, message);
}

void ProcedureWindow::refuseLoad(const QString& message) { file_->refuseLoad(message); }

void ProcedureWindow::refuseFile() { file_->refuseFile(); }

void ProcedureWindow::loadSize(vp::NumberField* field, std::int64_t n, bool refuseOutOfRange) {
  file_->loadSize(field, n, refuseOutOfRange);
}

void ProcedureWindow::reapplySizes() {
  for (Size& s : sizes_) applySize(s, false);
}

vp::DataLayout& ProcedureWindow::fileSize(vp::DataLayout& file, vp::NumberField* size, const QString& comment,
                                          bool refuseOutOfRange) {
  return file_->size(file, size, comment, refuseOutOfRange);
}

vp::DataLayout& ProcedureWindow::fileCode(vp::DataLayout& file, vp::OptionGroup* group, const QString& comment,
                                          const QString& message, std::function<void(std::int32_t)> loaded) {
  return file_->code(file, group, comment, message, std::move(loaded));
}

vp::DataLayout& ProcedureWindow::fileCode(vp::DataLayout& file, vp::OptionGroup* group, const QString& comment) {
  return file_->code(file, group, comment);
}

vp::DataLayout& ProcedureWindow::fileKindLine(vp::DataLayout& file, const QString& line) {
  return file_->kindLine(file, line);
}

vp::DataLayout& ProcedureWindow::fileList(vp::DataLayout& file, vp::DropDownList* list, const QString& comment) {
  return file_->list(file, list, comment);
}

vp::DataLayout& ProcedureWindow::fileValue(vp::DataLayout& file, vp::NumberField* field, const QString& comment) {
  return file_->value(file, field, comment);
}

vp::DataLayout& ProcedureWindow::fileWholeAsReal(vp::DataLayout& file, vp::NumberField* field, const QString& comment) {
  return file_->wholeAsReal(file, field, comment);
}

vp::TableLayout ProcedureWindow::fileTable(DataTable* table, std::vector<vp::TableColumn> columns) {
  return file_->table(table, std::move(columns));
}

vp::TableLayout ProcedureWindow::fileTable(DataTable* table, bool rowNumberFirst) {
  return file_->table(table, rowNumberFirst);
}

vp::TableLayout ProcedureWindow::fileTable(CrossTable* table, int decimals) { return file_->table(table, decimals); }

vp::DataLayout ProcedureWindow::inputFile() { return file_->layout(); }

void ProcedureWindow::OpenBitBtn1Click() { file_->open(); }

void ProcedureWindow::SaveInputBitBtn1Click() { file_->save(); }

// ---- the other buttons ------------------------------------------------------------------

void ProcedureWindow::SaveBitBtn1Click() { vs::SaveOutput(this, reportName()); }

void ProcedureWindow::PrintBitBtn1Click() { vs::PrintOutput(this); }

void ProcedureWindow::HelpButtonClick() {
  vs::ShowHelp(this, helpTopic());
}

void ProcedureWindow::MainMenuBitBtn1Click() { close(); }

}  // namespace vw
