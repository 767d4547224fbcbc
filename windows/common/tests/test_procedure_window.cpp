// The window base's flows through a small window made for these tests: a size field
// with a table that follows it, a decimal scalar and a confidence code, all kept in an
// input file; its "engine" writes a one-line report and returns scale * sum of the
// table's first N values.
// Expected values: by hand (the test engine's scale times the sum of the values).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <fstream>

#include "block_selection.h"
#include "dialogs.h"
#include "file_size_limit.h"
#include "folders.h"
#include "form_help.h"
#include "procedure_window.h"
#include "report_output.h"
#include "shell_test_support.h"
#include "tab_order.h"
#include "window_registry.h"
#include "window_test_support.h"

using vs::testing::Profile;
using namespace vw::testing;

namespace {

const QString kRange = QStringLiteral("Number of samples must be between 2 and 10.");
const QString kClick = QStringLiteral("You must enter the Number of Samples (2-10) before entering data.");
const QString kCode = QStringLiteral("The confidence code must be 1, 2 or 3.");
const QString kNegative = QStringLiteral("Values cannot be negative.");
const QString kNotEstimable = QStringLiteral("A negative scale gives no total.");

// The engine side of the fixture.
struct SumEngine {
  static constexpr const char* kLibraryFile = "SUMTEST.DLL";
  static constexpr int kExtent = 10;
  std::int32_t N = 0;
  std::array<float, kExtent> X{};
  float SCALE = 0;
  std::int32_t LCL = 0;
  float TOTAL = 0;
  void call(const std::string& report, const std::string& title) {
    std::ofstream out(report, std::ios::binary);
    if (!out) throw std::runtime_error("no report");
    const int n = std::clamp<int>(N, 0, kExtent);
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += X[i];
    TOTAL = static_cast<float>(SCALE * sum);
    out << title << "\r\n" << "TOTAL " << TOTAL << " LCL " << LCL << "\r\n";
  }
};

class TFormSumTest : public vw::EngineWindow<SumEngine> {
 public:
  explicit TFormSumTest(QWidget* parent = nullptr)
      : EngineWindow({.className = "TFormSchnabel",  // any class of the window table
                      .title = QStringLiteral("Sum Test"),
                      .studyHint = QStringLiteral("Enter a descriptive label for the study."),
                      .studyText = QStringLiteral("Study Name"),
                      .inputFile = QStringLiteral("SumTest.in"),
                      .waitText = QStringLiteral("Computing ... please wait")},
                     parent) {
    NNum = addSizeField("NNum", QStringLiteral("Number of samples"), 2, 10, kRange, kClick);
    ScaleNum = addInput("ScaleNum", QStringLiteral("Scale"), vp::NumberField::Decimal, 3);
    ScaleUnit = label("ScaleUnit", QStringLiteral("units"));
    placeBeside(ScaleNum, {ScaleUnit});
    Table = addTable("AdvStringGrid1", {.headers = {QStringLiteral("Sample"), QStringLiteral("Value")},
                                        .maxRows = SumEngine::kExtent,
                                        .size = NNum,
                                        .columns = {vw::Column::Real}});
    RadioGroup2 = addConfidenceOptions();
    TotalNum = resultField("TotalNum", 2);
    addResultRow(label("LabelTotal", QStringLiteral("Total")), {TotalNum});
    Scaled = addResultTable("AdvStringGrid2", {.headers = {QStringLiteral("Sample"), QStringLiteral("Scaled")},
                                               .rows = SumEngine::kExtent,
                                               .columns = {{}, {vw::ResultTableDesign::Form::Fixed, 2}},
                                               .zeroOnClear = true});
  }
  vp::NumberField* NNum;
  vp::NumberField* ScaleNum;
  QLabel* ScaleUnit;
  vw::DataTable* Table;
  vp::OptionGroup* RadioGroup2;
  vp::NumberField* TotalNum;
  vw::ResultTable* Scaled;
  QStringList checked;  // the typed values the window's cell check was asked about
  QStringList clicked;  // the cells the window heard clicked, with the total then shown
  QStringList finished; // at each end of a load: the title read and the total shown

 protected:
  // Refuses a negative value; a blank one is not a number.
  bool cellValid(vw::DataTable* table, int col, int row, const QString& text) override {
    checked << QStringLiteral("%1,%2:%3").arg(col).arg(row).arg(text);
    if (table != Table || typedReal(text) >= 0) return true;
    vp::showError(this, kNegative);
    return false;
  }
  void tableClicked(vp::StringGrid* table, int col, int row) override {
    ProcedureWindow::tableClicked(table, col, row);
    if (table == Table) clicked << QStringLiteral("%1,%2:%3").arg(col).arg(row).arg(TotalNum->text());
  }
  void loadFinished() override { finished << FMTEdit->text() + QLatin1Char('|') + TotalNum->text(); }
  bool readInput(SumEngine& call) override {
    call.LCL = RadioGroup2->code();
    call.N = NNum->int32().value_or(0);
    call.SCALE = static_cast<float>(ScaleNum->value());
    Table->zeroBlankCells();
    for (int r = 1; r <= std::min(Table->dataRows(), SumEngine::kExtent); ++r)
      call.X[r - 1] = static_cast<float>(Table->cellReal(1, r));
    return true;
  }
  vw::Check validateInput(const SumEngine&) override {
    if (!sizeInRange(NNum)) return refuse(NNum, kRange);
    return vw::Check::Valid;
  }
  void showResults(const SumEngine& call) override {
    TotalNum->setValue(static_cast<double>(call.TOTAL));
    for (int r = 1; r <= std::clamp<int>(call.N, 0, SumEngine::kExtent); ++r)
      Scaled->setValue(1, r, static_cast<double>(call.SCALE) * static_cast<double>(call.X[r - 1]));
    // A negative scale stands here for data the checks accept but that give no estimate:
    // the total and the second scaled value, with one reason.
    if (call.SCALE < 0) {
      notEstimable({TotalNum}, kNotEstimable);
      notEstimable(Scaled, {{1, 2}}, kNotEstimable);
    }
  }
  // The file after the title: the size, the code, the scale, then one row a sample
  // (its number, dropped on reading, and its value).
  void inputFileLayout(vp::DataLayout& file) override {
    fileSize(file, NNum, QStringLiteral("...number of samples"));
    fileCode(file, RadioGroup2, QStringLiteral("...% confidence limits  1=90, 2=95, 3=99"), kCode);
    fileValue(file, ScaleNum, QStringLiteral("...scale"));
    file.table(fileTable(Table, true));
  }
};

const QByteArray kSample =
    "Creek samples\r\n"
    "3\t...number of samples\r\n"
    "3\t...% confidence limits  1=90, 2=95, 3=99\r\n"
    "2.000\t...scale\r\n"
    "1\t4\r\n"
    "2\t5.5\r\n"
    "3\t0.25\r\n";

class WindowBase : public ::testing::Test {
 protected:
  void SetUp() override { open(); }
  void TearDown() override {
    if (w) w->close();
    flushDeletes();
  }
  void open() {
    if (w) w->close();
    flushDeletes();
    w = new TFormSumTest;
    w->show();
    // Leaving a field needs focus events, which only an active window gets.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  QString file(const QString& name, const QByteArray& content) {
    const QString path = profile.folder("data") + "/" + name;
    vs::testing::writeAll(path, content);
    return path;
  }
  void load(const QString& path) {
    dialogs.fileAnswers.push_back(path);
    QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  }
  void save(const QString& path) {
    dialogs.fileAnswers.push_back(path);
    QTest::mouseClick(w->SaveInputBitBtn1, Qt::LeftButton);
  }
  void run() { QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton); }
  // Gives the window a result to lose.
  void runSample() {
    load(file("sample.in", kSample));
    run();
    ASSERT_EQ(w->TotalNum->text(), QStringLiteral("19.50"));  // 2 * (4 + 5.5 + 0.25)
  }
  struct Inputs {
    QString title, n, scale;
    std::int32_t code;
    QStringList cells;
    bool operator==(const Inputs&) const = default;
  };
  Inputs inputs() const {
    Inputs in{w->FMTEdit->text(), w->NNum->text(), w->ScaleNum->text(), w->RadioGroup2->code(), {}};
    for (int r = 1; r <= w->Table->dataRows(); ++r) in.cells << w->Table->cells(1, r);
    return in;
  }

  Profile profile;
  vp::AnsweringDialogs dialogs;
  QPointer<TFormSumTest> w;
};

// A window that names only its class; the window table gives the rest of its identity.
class TFormNamedTest : public vw::EngineWindow<SumEngine> {
 public:
  explicit TFormNamedTest(const char* className) : EngineWindow(className, nullptr) {}

 protected:
  bool readInput(SumEngine&) override { return true; }
  vw::Check validateInput(const SumEngine&) override { return vw::Check::Valid; }
  void showResults(const SumEngine&) override {}
};

TEST(WindowIdentity, ComesFromTheWindowTableByClassName) {
  Profile profile;
  std::unique_ptr<TFormNamedTest> w(new TFormNamedTest("TFormDivBoot"));
  const vw::ProcedureWindow::Identity& id = w->identity();
  EXPECT_STREQ(id.className, "TFormDivBoot");
  EXPECT_EQ(id.title, "Diversity Measurements and Confidence Limits by Bootstrapping");
  EXPECT_EQ(id.studyText, "Label for Data");
  EXPECT_EQ(id.inputFile, "DiveBoot.in");
  EXPECT_EQ(id.waitText, "Calculation of Bootstrapped Confidence Limits in Progress, please wait....");
  EXPECT_EQ(w->helpTopic(), "Bootstrap_Heterogeneity_Measures");
  EXPECT_EQ(w->reportName(), "DivBoot.out");
  w->show();
  EXPECT_EQ(w->windowTitle(), "Diversity Measurements and Confidence Limits by Bootstrapping,  Version 7.4");
  EXPECT_EQ(w->FMTEdit->text(), "Label for Data");
  EXPECT_TRUE(w->OpenBitBtn1 && w->SaveInputBitBtn1);
}

// A class that is not in the window table fails at once, however the window names it.
TEST(WindowIdentity, AClassNotInTheWindowTableThrows) {
  Profile profile;
  EXPECT_THROW(vw::ProcedureWindow::Identity::of("TFormNoSuchWindow"), std::invalid_argument);
  EXPECT_THROW(TFormNamedTest("TFormNoSuchWindow"), std::invalid_argument);
  EXPECT_THROW(TFormNamedTest("tformpetersen"), std::invalid_argument);
}

TEST_F(WindowBase, ShowSetsCaptionFocusDefaultsAndDialogFolders) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Sum Test,  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  EXPECT_EQ(w->OpenBitBtn1->toolTip(), QStringLiteral("Inputs a text tab delimited file."));
  EXPECT_EQ(w->SaveInputBitBtn1->toolTip(), QStringLiteral("Saves input data to a tab delimited text file."));
  dialogs.fileAnswers = {std::nullopt, std::nullopt};
  QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  QTest::mouseClick(w->SaveInputBitBtn1, Qt::LeftButton);
  ASSERT_EQ(dialogs.asked.size(), 2u);
  EXPECT_EQ(dialogs.asked[0].file.initialFolder, vs::GetDataFolder());
  EXPECT_EQ(dialogs.asked[0].file.fileName, QStringLiteral("SumTest.in"));
  EXPECT_EQ(dialogs.asked[0].file.mode, vp::FileRequest::Mode::Open);
  EXPECT_EQ(dialogs.asked[1].file.initialFolder, vs::GetDefaultFolder());
  EXPECT_EQ(dialogs.asked[1].file.fileName, QStringLiteral("SumTest.in"));
  EXPECT_TRUE(dialogs.asked[1].file.confirmOverwrite);
}

// Each showing starts the options over at their defaults, whatever was chosen before the
// window was closed.
TEST_F(WindowBase, ShowingTheWindowAgainPutsTheOptionsBackToTheirDefaults) {
  clickOption(w->RadioGroup2->button(2));
  ASSERT_EQ(w->RadioGroup2->code(), 3);
  w->hide();
  w->show();
  EXPECT_EQ(w->RadioGroup2->code(), 2);
}

// The layout at its smallest, as it opens and maximised: extra room goes to the data
// table and the result table; fields, labels and buttons keep their sizes, and
// "Program Output" stays one band.
TEST_F(WindowBase, LayoutGivesExtraRoomToTheTablesAtEverySize) {
  std::map<WindowSize, std::pair<QSize, QSize>> tables;  // data table, result table
  for (WindowSize size : {WindowSize::Minimum, WindowSize::Opened, WindowSize::Maximised}) {
    resizeTo(w, size);
    screenshot(w, QStringLiteral("table-window-") + QString::fromLatin1(sizeName(size)));
    expectNaturalLayout(w, sizeName(size));
    for (vp::StringGrid* t : {static_cast<vp::StringGrid*>(w->Table), static_cast<vp::StringGrid*>(w->Scaled)}) {
      EXPECT_GE(t->width(), t->minimumSizeHint().width()) << sizeName(size);
      EXPECT_GE(t->height(), t->minimumSizeHint().height()) << sizeName(size);
    }
    tables[size] = {w->Table->size(), w->Scaled->size()};
    // A unit label placed beside its field stands right of it, in its row.
    EXPECT_GT(w->ScaleUnit->x(), w->ScaleNum->geometry().right()) << sizeName(size);
    EXPECT_LT(std::abs(w->ScaleUnit->geometry().center().y() - w->ScaleNum->geometry().center().y()), 4)
        << sizeName(size);
  }
  const auto [table, scaled] = tables[WindowSize::Opened];
  // As it opens, the tables show every column and the first rows whole.
  EXPECT_GE(w->Table->viewport()->width() + w->Table->verticalHeader()->width(),
            w->Table->colWidth(0) + w->Table->colWidth(1));
  EXPECT_GE(w->Table->viewport()->height(), 5 * w->Table->rowHeight(1));
  // Maximised, both grow.
  EXPECT_GT(tables[WindowSize::Maximised].first.height(), table.height());
  EXPECT_GT(tables[WindowSize::Maximised].first.width(), table.width());
  EXPECT_GT(tables[WindowSize::Maximised].second.height(), scaled.height());
  EXPECT_GT(tables[WindowSize::Maximised].second.width(), scaled.width());
  // At the smallest, they give up room first.
  EXPECT_LE(tables[WindowSize::Minimum].first.height(), table.height());
  EXPECT_LE(tables[WindowSize::Minimum].second.height(), scaled.height());
}

// Lets the deferred fitting of the frame (columns to texts, the window to what it shows) run.
void settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The width every column of `t` needs for its texts, and whether it has it.
void expectColumnsHoldTheirTexts(vp::StringGrid* t) {
  const QFontMetrics fm(t->font());
  for (int c = 0; c < t->colCount(); ++c)
    for (int r = 0; r < t->rowCount(); ++r)
      EXPECT_GE(t->colWidth(c), fm.horizontalAdvance(t->cells(c, r)) + 4)
          << "column " << c << " cuts " << t->cells(c, r).toStdString();
}

// As it opens, a window shows every column whole and eight rows of a table of ten; a
// loaded value or a result wider than its column widens it (never narrower than its
// widest text), and the window grows by as much.
TEST_F(WindowBase, OpensShowingEightRowsAndEveryColumnAndWidensColumnsToTheirTexts) {
  settle();
  EXPECT_EQ(w->size(), w->sizeHint());
  ASSERT_EQ(w->Table->rowCount(), 11);  // no size yet: every row
  EXPECT_GE(w->Table->viewport()->height(), 8 * w->Table->rowHeight(1));
  EXPECT_LT(w->Table->viewport()->height(), 10 * w->Table->rowHeight(1));  // eight, not all
  EXPECT_GE(w->Table->viewport()->width(), w->Table->colWidth(1));
  const int before = w->width();
  const int column = w->Table->colWidth(1);
  load(file("wide.in", QByteArray(kSample).replace("5.5", "123456789012.123456789")));
  settle();
  expectColumnsHoldTheirTexts(w->Table);
  EXPECT_GT(w->Table->colWidth(1), column);
  // The window grows as far as the wider column needs: the table still shows it whole.
  EXPECT_GE(w->width(), before);
  EXPECT_GE(w->Table->viewport()->width(), w->Table->colWidth(1));
  run();
  settle();
  expectColumnsHoldTheirTexts(w->Scaled);
}

// A size that gives its table more rows grows the window by those rows (up to eight
// shown); a smaller size leaves the window as it is.
TEST_F(WindowBase, GrowsWhenASizeGivesItsTableMoreRows) {
  type(w->NNum, QStringLiteral("2"));
  QTest::keyClick(w->NNum, Qt::Key_Tab);
  settle();
  const QSize opened = w->size();
  EXPECT_EQ(opened, w->sizeHint().expandedTo(opened)) << "the window never shrinks by itself";
  w->resize(w->sizeHint());  // as it would open with two rows
  settle();
  const int twoRows = w->height();
  type(w->NNum, QStringLiteral("7"));
  QTest::keyClick(w->NNum, Qt::Key_Tab);
  settle();
  EXPECT_GE(w->height(), twoRows + 5 * w->Table->rowHeight(1));
  EXPECT_GE(w->Table->viewport()->height(), 7 * w->Table->rowHeight(1));
  // Up to the screen.
  EXPECT_LE(w->frameGeometry().height(), w->screen()->availableGeometry().height());
}

// A result too small for its field's or column's decimals shows in the general form,
// never as 0.00.
TEST_F(WindowBase, ResultsTooSmallForTheirDecimalsShowInTheGeneralForm) {
  load(file("small.in", QByteArray(kSample).replace("2.000\t...scale", "0.0001\t...scale")));
  run();
  // 0.0001 * (4 + 5.5 + 0.25) computed in single precision.
  EXPECT_EQ(w->TotalNum->text(), QStringLiteral("0.000975"));
  EXPECT_EQ(w->Scaled->cells(1, 1), QStringLiteral("0.0004"));
  EXPECT_EQ(w->Scaled->cells(1, 2), QStringLiteral("0.00055"));
  EXPECT_EQ(w->Scaled->cells(1, 3), QStringLiteral("0.000025"));
  // Cleared, the fields show 0 with their decimals again.
  type(w->ScaleNum, QStringLiteral("1"));
  EXPECT_EQ(w->TotalNum->text(), QStringLiteral("0.00"));
}

// Every field and table has a name for assistive tools, from what a reader sees: the
// field's label, a table's headings, the row and column headings of a grid of fields; a
// table's cells read as words, not markup.
TEST_F(WindowBase, FieldsAndTablesHaveAccessibleNamesFromTheirLabels) {
  settle();
  EXPECT_EQ(w->NNum->accessibleName(), QStringLiteral("Number of samples"));
  EXPECT_EQ(w->ScaleNum->accessibleName(), QStringLiteral("Scale"));
  EXPECT_EQ(w->FMTEdit->accessibleName(), QStringLiteral("Study Name"));
  EXPECT_EQ(w->TotalNum->accessibleName(), QStringLiteral("Total"));
  EXPECT_EQ(w->Table->accessibleName(), QStringLiteral("Table: Sample, Value"));
  w->Table->setCells(1, 0, QStringLiteral("<p>g<sub>1</sub> Value</p>"));
  w->Table->setCells(0, 2, QStringLiteral("Mean\rWeight"));
  settle();
  EXPECT_EQ(w->Table->accessibleName(), QStringLiteral("Table: Sample, g1 Value"));
  const QAbstractItemModel* m = w->Table->model();
  EXPECT_EQ(m->data(m->index(0, 1), Qt::AccessibleTextRole).toString(), QStringLiteral("g1 Value"));
  EXPECT_EQ(m->headerData(2, Qt::Vertical).toString(), QStringLiteral("Mean Weight"));
  EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("g1 Value"));
}

// The widgets that Tab stops at, from the study title on, once round the window.
std::vector<QWidget*> tabStops(QWidget* window, QWidget* first) {
  std::vector<QWidget*> out;
  QWidget* w = first;
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled()) out.push_back(w);
    w = w->nextInFocusChain();
  } while (w != first && out.size() < 100);
  return out;
}

TEST_F(WindowBase, TabGoesFromTheTitleThroughInputsTableOptionsButtonsToTheResults) {
  // The buttons are made before the window's own inputs; Tab must still read the window
  // from the top.
  const std::vector<QWidget*> stops = tabStops(w, w->FMTEdit);
  std::vector<QWidget*> expected = {w->FMTEdit, w->NNum, w->ScaleNum, w->Table};
  for (int i = 0; i < 3; ++i) expected.push_back(w->RadioGroup2->button(i));
  for (QWidget* b : std::initializer_list<QWidget*>{w->OpenBitBtn1, w->SaveInputBitBtn1, w->RunBitBtn1,
                                                    w->SaveBitBtn1, w->PrintBitBtn1, w->HelpButton,
                                                    w->MainMenuBitBtn1, w->Scaled})
    expected.push_back(b);
  EXPECT_EQ(stops, expected);
}

// The walk behind it (tab_order.h): a layout's widgets in the layout's order, into nested
// layouts and into a group's own items, a window of its own left out, whatever the order
// in which the widgets were made.
TEST(TabOrder, FollowsTheLayoutsIntoNestedLayoutsAndGroupsAndLeavesOutWindows) {
  QWidget top;
  auto* first = new QLineEdit(&top);
  auto* last = new QLineEdit(&top);  // made before the group, placed after it
  auto* group = new QWidget(&top);
  auto* item1 = new QRadioButton(QStringLiteral("1"), group);
  auto* item2 = new QRadioButton(QStringLiteral("2"), group);
  auto* own = new QDialog(group);
  new QLineEdit(own);
  auto* outer = new QVBoxLayout(&top);
  auto* row = new QHBoxLayout;
  outer->addWidget(first);
  outer->addLayout(row);
  row->addWidget(new QLabel(QStringLiteral("no stop"), &top));
  row->addWidget(group);
  outer->addWidget(last);
  const std::vector<QWidget*> stops = vw::tabStops(outer);
  EXPECT_EQ(stops, (std::vector<QWidget*>{first, item1, item2, last}));
  EXPECT_EQ(vw::tabStops(group), (std::vector<QWidget*>{item1, item2}));
  ASSERT_NE(tabStops(&top, first), stops);  // the order of making
  vw::orderTabs(stops);
  EXPECT_EQ(tabStops(&top, first), stops);
}

TEST_F(WindowBase, OpenFillsTheWindowAndClearsTheResults) {
  runSample();
  type(w->FMTEdit, "changed");  // typing the title does not clear results ...
  w->TotalNum->setValue(99.0);  // ... so put one back to see the load clear it
  load(file("sample.in", kSample));
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(inputs(), (Inputs{"Creek samples", "3", "2.000", 3, {"4", "5.5", "0.25"}}));
  EXPECT_TRUE(w->RadioGroup2->button(2)->isChecked());
  EXPECT_EQ(w->TotalNum->value(), 0);
}

// The wait cursor of a load stays until the table shows what was read: the table's first
// paint with the file's values comes before the cursor turns back into an arrow (it
// did so only when the event loop next came to the window), and no wait cursor is left
// after a load that failed or warned.
TEST_F(WindowBase, WaitCursorStaysUntilTheLoadedTableIsShown) {
  struct PaintWatch : QObject {
    vw::DataTable* table = nullptr;
    QStringList paints;  // the first value shown and the cursor, at each paint
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        paints << table->cells(1, 1) + (cursor && cursor->shape() == Qt::WaitCursor ? "|wait" : "|arrow");
      }
      return false;
    }
  } watch;
  watch.table = w->Table;
  QApplication::processEvents();
  w->Table->viewport()->installEventFilter(&watch);
  load(file("sample.in", kSample));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  QApplication::processEvents();  // what the window paints later (its new size) too
  const QStringList loaded = watch.paints.filter(QRegularExpression(QStringLiteral("^4\\|")));
  ASSERT_FALSE(loaded.isEmpty()) << watch.paints.join(' ').toStdString();
  EXPECT_EQ(loaded.first(), QStringLiteral("4|wait")) << watch.paints.join(' ').toStdString();
  w->Table->viewport()->removeEventFilter(&watch);

  load(file("bad.in", "Bad rows\r\n2\t...n\r\n1\t...code\r\n1.000\t...scale\r\n1\t7\r\n2\tx\r\n"));
  load(file("short.in", "Short\r\n2\r\n2\r\n3.25\r\n1\t8\r\n"));
  EXPECT_EQ(dialogs.messageTexts().size(), 2);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The window's last step of a load runs after everything was read, with the results not
// yet cleared; a load that fails, and a cancelled dialog, do not reach it.
TEST_F(WindowBase, LoadEndsWithTheWindowsLastStepThenClearsTheResults) {
  runSample();
  ASSERT_EQ(w->finished, QStringList({"Creek samples|0"}));
  w->TotalNum->setValue(7.0);
  load(file("bad.in", "Half a file\r\nx\r\n"));  // the title read, then a fault
  dialogs.fileAnswers = {std::nullopt};
  QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  EXPECT_EQ(w->finished, QStringList({"Creek samples|0"}));
  EXPECT_EQ(w->TotalNum->value(), 7.0);
  load(file("other.in", "Other\r\n2\r\n1\r\n1\r\n1 3\r\n2 4\r\n"));
  EXPECT_EQ(w->finished, QStringList({"Creek samples|0", "Other|7.00"}));
  EXPECT_EQ(w->TotalNum->value(), 0);
}

TEST_F(WindowBase, SavedFileIsTheLayoutAndMovesTheDefaultFolder) {
  load(file("sample.in", kSample));
  const QString target = profile.folder("kept") + "/mine.in";
  save(target);
  EXPECT_EQ(vs::testing::readAll(target), kSample);
  EXPECT_EQ(vs::GetDefaultFolder(), profile.root() + "/kept/");
  // The next run's report goes there.
  run();
  EXPECT_TRUE(QFile::exists(profile.root() + "/kept/Verdalis.tmp"));
}

TEST_F(WindowBase, SaveThenReopenGivesTheSameInputsAndTheSameResults) {
  type(w->FMTEdit, "Typed by hand");
  type(w->NNum, "4");
  QTest::keyClick(w->NNum, Qt::Key_Tab);  // leaves the size field: 4 rows
  type(w->ScaleNum, "1.5");
  for (int r = 1; r <= 4; ++r) w->Table->setCells(1, r, QString::number(r * 10 + 1));
  QTest::mouseClick(w->RadioGroup2->button(0), Qt::LeftButton, {}, QPoint(8, 5));
  run();
  const QString total = w->TotalNum->text();
  EXPECT_EQ(total, QStringLiteral("156.00"));  // 1.5 * (11 + 21 + 31 + 41)
  const Inputs typed = inputs();
  const QString path = profile.folder("kept") + "/typed.in";
  save(path);

  open();
  load(path);
  Inputs reopened = inputs();
  EXPECT_EQ(reopened.title, typed.title);
  EXPECT_EQ(reopened.n, typed.n);
  EXPECT_EQ(reopened.code, 1);
  EXPECT_EQ(reopened.cells, typed.cells);
  EXPECT_EQ(w->ScaleNum->value(), 1.5);
  run();
  EXPECT_EQ(w->TotalNum->text(), total);
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// A file that fails anywhere changes nothing: the title, the fields, the option, the
// table's texts and rows and the results stay as they were before the click.
TEST_F(WindowBase, BadFileChangesNothing) {
  const QString bad = vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()));
  struct Case {
    const char* name;
    QByteArray content;
    QString message;
  };
  const Case cases[] = {
      {"letters_in_a_row", "Bad rows\r\n2\t...n\r\n1\t...code\r\n1.000\t...scale\r\n1\t7\r\n2\tx\r\n", bad},
      // A size with a fraction is named by its field's caption.
      {"decimal_size", "Decimal size\r\n2.5\t...n\r\n",
       QStringLiteral("Number of samples holds 2.5, which is not a whole number.")},
      {"comma_scale", "Comma\r\n2\r\n2\r\n1,5\r\n", bad},
      // A line with more values than the layout gives it, or a row with fewer: the file
      // of another layout.
      {"two_values_on_a_scalar_line", "Two\r\n2\t5\t...n\r\n1\r\n1\r\n1 3\r\n2 4\r\n", bad},
      {"three_values_in_a_row", "Three\r\n2\r\n1\r\n1\r\n1 3 9\r\n2 4\r\n", bad},
      {"row_short_of_a_value", "Short row\r\n2\r\n1\r\n1\r\n1\r\n2 4\r\n", bad},
      {"size_above", "Big\r\n11\r\n2\r\n1\r\n", kRange},
      {"code_zero", "Code\r\n2\r\n0\r\n1\r\n1 3\r\n2 4\r\n", kCode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runSample();
    type(w->FMTEdit, "Typed title");  // typing the title keeps the results
    w->Table->setCells(1, 5, QStringLiteral("hidden"));  // a row beyond N keeps its text
    const Inputs before = inputs();
    dialogs.asked.clear();
    load(file("bad.in", c.content));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{c.message});
    EXPECT_EQ(inputs(), before);
    EXPECT_EQ(w->Table->rowCount(), 4);
    EXPECT_EQ(w->Table->cells(1, 5), QStringLiteral("hidden"));
    EXPECT_TRUE(w->RadioGroup2->button(2)->isChecked());
    EXPECT_EQ(w->TotalNum->text(), QStringLiteral("19.50"));
    EXPECT_EQ(w->Scaled->cells(1, 1), QStringLiteral("8.00"));
  }
}

// A file that ends before values the layout needs loads with zeros in their place, then
// says how many were missing; the results are cleared.
TEST_F(WindowBase, FileEndingEarlyWarnsOfTheValuesSetToZero) {
  struct Case {
    const char* name;
    QByteArray content;
    Inputs expected;
    qint64 missing;
  };
  const Case cases[] = {
      {"last_value_of_a_row", "Short\r\n2\t...n 77 99\r\n2\r\n3.25   ...scale\r\n1\t8\r\n2\r\n",
       {"Short", "2", "3.250", 2, {"8", "0"}}, 1},
      {"last_row", "Short\r\n2\r\n2\r\n3.25\r\n1\t8\r\n", {"Short", "2", "3.250", 2, {"8", "0"}}, 1},
      {"scale_and_rows", "Short\r\n3\r\n2\r\n", {"Short", "3", "0.000", 2, {"0", "0", "0"}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runSample();
    dialogs.asked.clear();
    load(file("short.in", c.content));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{vp::missingValuesMessage(c.missing)});
    EXPECT_EQ(dialogs.messages().back().kind, vp::MessageKind::Warning);
    EXPECT_EQ(inputs(), c.expected);
    EXPECT_EQ(w->TotalNum->value(), 0);
  }
  // LF line ends read the same; a whole file says nothing.
  dialogs.asked.clear();
  load(file("lf.in", "LF\n2\n1\n1\n1 3\n2 4\n"));
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
  EXPECT_EQ(inputs(), (Inputs{"LF", "2", "1.000", 1, {"3", "4"}}));
}

TEST_F(WindowBase, SizeOrCodeOutOfRangeInAFileGivesTheWindowsOwnMessage) {
  struct Case {
    const char* name;
    QByteArray content;
    QString message;
  };
  const Case cases[] = {
      {"size_above", "Big\r\n11\r\n2\r\n1\r\n", kRange},
      {"size_below", "Small\r\n1\r\n2\r\n1\r\n", kRange},
      {"size_beyond_32_bits", "Huge\r\n4294967298\r\n2\r\n1\r\n", kRange},
      {"code_above", "Code\r\n3\r\n4\r\n1\r\n", kCode},
      {"code_zero", "Code\r\n3\r\n0\r\n1\r\n", kCode},
      // Cut to 32 bits this would be the valid code 2.
      {"code_beyond_32_bits", "Code\r\n3\r\n4294967298\r\n1\r\n", kCode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runSample();
    dialogs.asked.clear();
    load(file("range.in", c.content));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{c.message});
    // Nothing of the file stays.
    EXPECT_EQ(inputs(), (Inputs{"Creek samples", "3", "2.000", 3, {"4", "5.5", "0.25"}}));
    EXPECT_EQ(w->TotalNum->text(), QStringLiteral("19.50"));
  }
}

TEST_F(WindowBase, CancelledDialogsChangeNothing) {
  runSample();
  const Inputs before = inputs();
  const QString folder = vs::GetDefaultFolder();
  dialogs.fileAnswers = {std::nullopt, std::nullopt};
  QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  QTest::mouseClick(w->SaveInputBitBtn1, Qt::LeftButton);
  EXPECT_EQ(inputs(), before);
  EXPECT_EQ(w->TotalNum->text(), QStringLiteral("19.50"));
  EXPECT_EQ(vs::GetDefaultFolder(), folder);
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(WindowBase, FailedSaveLeavesTheDefaultFolder) {
  const QString folder = vs::GetDefaultFolder();
  save(profile.root() + "/no/such/folder/x.in");
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].kind, vp::MessageKind::Error);
  EXPECT_EQ(vs::GetDefaultFolder(), folder);
}

TEST_F(WindowBase, FailedSaveLeavesTheOldFileAndTheDefaultFolder) {
  // The file system refuses the new contents (a file size limit, which binds the
  // super-user too): the file that was there stays whole, and the default folder stays
  // where the last good save put it.
  load(file("sample.in", kSample));
  save(profile.folder("kept") + "/mine.in");
  const QString folder = vs::GetDefaultFolder();
  ASSERT_EQ(folder, profile.root() + "/kept/");
  const QString target = profile.folder("other") + "/old.in";
  vs::testing::writeAll(target, "old contents\r\n");
  w->FMTEdit->setText(QString(200000, u't'));
  dialogs.asked.clear();
  dialogs.messageAnswers.push_back(vp::Answer::Yes);  // replace it
  {
    const vdtest::FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.ok());
    save(target);
  }
  ASSERT_EQ(dialogs.messages().size(), 2u) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(dialogs.messages()[1].kind, vp::MessageKind::Error);
  EXPECT_TRUE(dialogs.messageTexts().value(1).startsWith("Cannot write file")) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(vs::testing::readAll(target), QByteArray("old contents\r\n"));
  EXPECT_EQ(QDir(profile.root() + "/other").entryList(QDir::Files), QStringList{"old.in"}) << "no temporary file left";
  EXPECT_EQ(vs::GetDefaultFolder(), folder);
}

TEST_F(WindowBase, EmptyCellIsSavedAsZeroSoItsRowDoesNotShift) {
  load(file("sample.in", kSample));
  w->Table->setCells(1, 2, "");
  const QString path = profile.folder("kept") + "/blank.in";
  save(path);
  EXPECT_TRUE(vs::testing::readAll(path).endsWith("1\t4\r\n2\t0\r\n3\t0.25\r\n"));
  open();
  load(path);
  EXPECT_EQ(inputs(), (Inputs{"Creek samples", "3", "2.000", 3, {"4", "0", "0.25"}}));
}

TEST_F(WindowBase, SizeFieldExitSetsTheRowsOrWarnsAndTableClicksClearResults) {
  struct Case {
    const char* typed;
    int rows;
    bool warned;
  };
  const Case cases[] = {{"4", 4, false}, {"12", 10, true}, {"1", 10, true}, {"2", 2, false}, {"", 10, true},
                        {"9999999999", 10, true}, {"10", 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    dialogs.asked.clear();
    type(w->NNum, c.typed);
    QTest::keyClick(w->NNum, Qt::Key_Tab);
    EXPECT_EQ(w->Table->dataRows(), c.rows);
    EXPECT_EQ(dialogs.messageTexts(), c.warned ? QStringList{kRange} : QStringList{});
  }
  // Rows hidden and shown again keep what they held.
  w->Table->setCells(1, 7, "70");
  type(w->NNum, "3");
  QTest::keyClick(w->NNum, Qt::Key_Tab);
  type(w->NNum, "8");
  QTest::keyClick(w->NNum, Qt::Key_Tab);
  EXPECT_EQ(w->Table->cells(1, 7), "70");

  runSample();
  dialogs.asked.clear();
  const QRect cell = w->Table->visualRect(w->Table->model()->index(1, 1));
  QTest::mouseClick(w->Table->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(w->TotalNum->value(), 0);
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());

  w->NNum->setText("40");  // out of range: a click warns (and still clears)
  QTest::mouseClick(w->Table->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kClick});
}

TEST_F(WindowBase, CellThatIsNotANumberEndsTheRunBeforeAnyCheck) {
  load(file("sample.in", kSample));
  w->Table->setCells(1, 2, "abc");
  w->Table->setCells(1, 3, "");
  run();
  EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Sample 2, Value: 'abc' is not a number.")});
  EXPECT_FALSE(QFile::exists(vs::ReportPathIn(vs::GetDefaultFolder())));
  EXPECT_EQ(w->Table->cells(1, 3), "0");  // blanks were set to "0" first
}

TEST_F(WindowBase, EngineFailureShowsItsErrorAndKeepsTheWaitPanel) {
  load(file("sample.in", kSample));
  ASSERT_TRUE(QDir().mkpath(vs::ReportPathIn(vs::GetDefaultFolder())));  // the report cannot be written
  run();
  EXPECT_EQ(dialogs.messageTexts(),
            QStringList{QStringLiteral("Unknown error occurred in file SUMTEST.DLL. \n\nRe-installing Verdalis may fix this problem.")});
  EXPECT_EQ(w->TotalNum->value(), 0);
  EXPECT_EQ(w->Panel2->text(), QStringLiteral("Computing ... please wait"));
  ASSERT_TRUE(QDir(vs::ReportPathIn(vs::GetDefaultFolder())).removeRecursively());
  run();
  EXPECT_EQ(w->TotalNum->text(), QStringLiteral("19.50"));
  EXPECT_EQ(w->Panel2->text(), QStringLiteral("Program Output"));
  EXPECT_EQ(w->Panel2->colour(), w->palette().color(QPalette::Window));
}

TEST_F(WindowBase, TablesShowHeadersRowNumbersAndCentredBottomCells) {
  EXPECT_EQ(w->Table->cells(0, 0), "Sample");
  EXPECT_EQ(w->Table->cells(1, 0), "Value");
  EXPECT_EQ(w->Table->cells(0, 10), "10");  // row numbers to the maximum
  EXPECT_EQ(w->Table->cells(1, 10), "0");
  EXPECT_EQ(w->Table->dataRows(), 10);
  const Qt::Alignment centredBottom = Qt::AlignHCenter | Qt::AlignBottom;
  for (vp::StringGrid* grid : {static_cast<vp::StringGrid*>(w->Table), static_cast<vp::StringGrid*>(w->Scaled)})
    for (const QPoint cell : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 3), QPoint(1, 3)})
      EXPECT_EQ(grid->gridModel()->alignment(cell.x(), cell.y()), centredBottom) << cell.x() << "," << cell.y();
  // A window may put column 0 at the top.
  vw::DataTable top({.headers = {"Line", "Length"}, .maxRows = 3, .columns = {vw::Column::Real}, .column0AtTop = true});
  EXPECT_EQ(top.gridModel()->alignment(0, 2), Qt::AlignHCenter | Qt::AlignTop);
  EXPECT_EQ(top.gridModel()->alignment(1, 2), centredBottom);
  // Result tables are written by the window only.
  EXPECT_FALSE(w->Scaled->editable());
  EXPECT_FALSE(w->Scaled->pasteEnabled());
}

TEST_F(WindowBase, ClickIntoTheTableClearsTheResultsBeforeAnyChange) {
  runSample();
  EXPECT_EQ(w->Scaled->cells(1, 2), "11.00");  // 2 * 5.5
  const Inputs before = inputs();
  dialogs.asked.clear();
  clickCell(w->Table, 1, 2);
  EXPECT_EQ(w->TotalNum->value(), 0);
  EXPECT_EQ(w->Scaled->cells(1, 2), "0");
  EXPECT_EQ(inputs(), before);
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
  EXPECT_EQ(w->Table->currentCell(), QPoint(1, 2));
  // The window hears of the click once the results are cleared.
  EXPECT_EQ(w->clicked, QStringList{QStringLiteral("1,2:0.00")});
}

TEST_F(WindowBase, ClickWithTheSizeOutOfRangeAsksForTheSizeAndStillSelectsTheCell) {
  runSample();
  dialogs.asked.clear();
  type(w->NNum, "11");
  w->TotalNum->setValue(5.0);
  // Leaving the size field for the table gives its range message, the click its own.
  clickCell(w->Table, 1, 2);
  EXPECT_EQ(dialogs.messageTexts(), (QStringList{kRange, kClick}));
  EXPECT_EQ(w->Table->dataRows(), 10);
  EXPECT_EQ(w->TotalNum->value(), 0);
  EXPECT_EQ(w->Table->currentCell(), QPoint(1, 2));
  // Again, the size field untouched: only the click's message.
  dialogs.asked.clear();
  clickCell(w->Table, 1, 5);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kClick});
  EXPECT_EQ(w->Table->currentCell(), QPoint(1, 5));
}

TEST_F(WindowBase, TypedValuesGoThroughTheNumberCheckAndTheWindowsCheck) {
  struct Case {
    const char* typed;
    bool accepted;
    QStringList messages;
    QStringList checked;
  };
  const Case cases[] = {
      {"7", true, {}, {"1,2:7"}},
      {"-3", false, {kNegative}, {"1,2:-3"}},
      // Not a number: refused before the window is asked.
      {"abc", false, {"Sample 2, Value: 'abc' is not a number."}, {}},
      {"1,5", false, {"Sample 2, Value: '1,5' is not a number."}, {}},
      // Blank: the window's own read of it fails the same way.
      {"", false, {"Sample 2, Value is empty; it needs a number."}, {"1,2:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    open();
    runSample();
    dialogs.asked.clear();
    w->checked.clear();
    typeCell(w->Table, 1, 2, c.typed);
    EXPECT_EQ(w->checked, c.checked);
    EXPECT_EQ(dialogs.messageTexts(), c.messages);
    EXPECT_FALSE(w->Table->isEditing());
    if (c.accepted) {
      EXPECT_EQ(w->Table->cells(1, 2), c.typed);
      EXPECT_EQ(w->Table->currentCell(), QPoint(1, 3));
      EXPECT_EQ(w->TotalNum->value(), 0);  // the change cleared the results
    } else {
      EXPECT_EQ(w->Table->cells(1, 2), "5.5");  // the previous value stays
      EXPECT_EQ(w->Table->currentCell(), QPoint(1, 2));
      EXPECT_EQ(w->TotalNum->text(), "19.50");  // nothing changed
    }
  }
}

TEST_F(WindowBase, PastedBlockIsCutAtTheShownRowsAndReadByTheRun) {
  runSample();
  paste(w->Table, 1, 1, "1.5\t8\r\n2\r\n3.25\r\n99\r\n");
  // What did not fit is counted: the 8 beyond the last column, the 99 below the last row.
  EXPECT_EQ(dialogs.messageTexts(), QStringList{"2 values did not fit in the table and were not pasted."});
  dialogs.asked.clear();
  EXPECT_EQ(w->TotalNum->value(), 0);  // the paste cleared the results
  EXPECT_EQ(inputs().cells, (QStringList{"1.5", "2", "3.25"}));
  EXPECT_EQ(w->Table->cells(1, 4), "0");  // beyond the 3 rows shown: cut
  EXPECT_EQ(w->Table->cells(2, 1), "");   // beyond the last column: cut
  EXPECT_TRUE(w->checked.isEmpty());      // pasted values are checked by the run
  run();
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->TotalNum->text(), "13.50");  // 2 * (1.5 + 2 + 3.25)
  EXPECT_EQ(w->Scaled->cells(1, 3), "6.50");
}

TEST_F(WindowBase, PastedTextThatIsNotANumberEndsTheRunBeforeAnyCheck) {
  runSample();
  paste(w->Table, 1, 2, "1e\r\n");
  ASSERT_TRUE(QFile::remove(vs::ReportPathIn(vs::GetDefaultFolder())));
  w->NNum->setText("11");  // a size the checks would refuse
  dialogs.asked.clear();
  run();
  EXPECT_EQ(dialogs.messageTexts(), QStringList{"Sample 2, Value: '1e' is not a number."});
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].kind, vp::MessageKind::Error);
  EXPECT_FALSE(QFile::exists(vs::ReportPathIn(vs::GetDefaultFolder()))) << "the engine was called";
  EXPECT_EQ(w->TotalNum->value(), 0);
  EXPECT_EQ(w->Scaled->cells(1, 1), "0");
}

TEST_F(WindowBase, SavedAndReopenedTableGivesTheSameCells) {
  load(file("sample.in", kSample));
  type(w->NNum, "5");
  QTest::keyClick(w->NNum, Qt::Key_Tab);
  paste(w->Table, 1, 1, "12.5\r\n-1\r\n1E-07\r\n0\r\n300\r\n");
  typeCell(w->Table, 1, 4, "42.25");
  const Inputs typed = inputs();
  ASSERT_EQ(typed.cells, (QStringList{"12.5", "-1", "1E-07", "42.25", "300"}));
  const QString path = profile.folder("kept") + "/table.in";
  save(path);
  EXPECT_TRUE(vs::testing::readAll(path).endsWith("1\t12.5\r\n2\t-1\r\n3\t1E-07\r\n4\t42.25\r\n5\t300\r\n"));

  open();
  load(path);
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(inputs(), typed);
  EXPECT_EQ(w->Table->cells(0, 5), "5");
}

// The fixture with more: a result table that follows the size field with two rows more,
// and an input file whose code resets the table when it is read and whose table rows are
// read to the end of the file and written only up to the last whole value above 0 (a
// value that is not whole cannot be saved).
class TFormSumMore : public TFormSumTest {
 public:
  TFormSumMore() {
    Counts = addResultTable("AdvStringGrid3", {.headers = {QStringLiteral("Count"), QStringLiteral("Value")},
                                               .rows = SumEngine::kExtent,
                                               .zeroOnClear = true,
                                               .fixedColumn = false,
                                               .size = NNum,
                                               .sizeExtraRows = 2});
  }
  vw::ResultTable* Counts;
  QList<std::int32_t> loadedCodes;
  // What the window was told of its size, with the rows the table had then and the
  // messages shown before.
  struct Told {
    std::optional<std::int32_t> n;
    int rows;
    qsizetype messagesBefore;
    bool operator==(const Told&) const = default;
  };
  QList<Told> told;
  vp::AnsweringDialogs* dialogs = nullptr;

 protected:
  void sizeApplied(vp::NumberField* size, std::optional<std::int32_t> n) override {
    EXPECT_EQ(size, NNum);
    told << Told{n, Table->dataRows(), dialogs ? dialogs->messageTexts().size() : -1};
  }
  void inputFileLayout(vp::DataLayout& file) override {
    fileSize(file, NNum, QStringLiteral("...number of samples"));
    fileCode(file, RadioGroup2, QStringLiteral("...code"), kCode, [this](std::int32_t code) {
      loadedCodes << code;
      Table->fillZeros();
    });
    vp::TableLayout t = fileTable(Table, true);
    t.untilEnd = true;
    t.rows = [this] {
      qint64 last = 0;
      for (int r = 1; r <= Table->maxRows(); ++r)
        if (Table->cellInt(1, r) > 0) last = r;
      return last;
    };
    file.table(std::move(t));
  }
};

class WindowBaseMore : public WindowBase {
 protected:
  void SetUp() override {
    if (w) w->close();
    flushDeletes();
    more = new TFormSumMore;
    more->dialogs = &dialogs;
    w = more;
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  TFormSumMore* more = nullptr;
};

TEST_F(WindowBaseMore, ResultTableFollowsTheSizeFieldWithItsExtraRows) {
  // No fixed column: column 0 is a result column, cleared with the others.
  EXPECT_EQ(more->Counts->fixedCols(), 0);
  EXPECT_EQ(more->Counts->dataRows(), SumEngine::kExtent);
  EXPECT_EQ(more->Counts->cells(0, 1), "0");
  struct Case {
    const char* typed;
    int rows;
  };
  // N + 2, at most the table's 10 rows; 10 while N is out of range.
  for (const Case& c : {Case{"4", 6}, Case{"2", 4}, Case{"9", 10}, Case{"12", 10}, Case{"3", 5}}) {
    SCOPED_TRACE(c.typed);
    type(w->NNum, c.typed);
    QTest::keyClick(w->NNum, Qt::Key_Tab);
    EXPECT_EQ(more->Counts->dataRows(), c.rows);
  }
  // A size from a file sets it as well.
  load(file("sample.in", "S\r\n7\r\n2\r\n1\t1\r\n"));
  EXPECT_EQ(more->Counts->dataRows(), 9);
}

TEST_F(WindowBaseMore, TheWindowIsToldOfItsSizeAfterItsTablesAndBeforeTheRangeMessage) {
  using Told = TFormSumMore::Told;
  type(w->NNum, "4");
  QTest::keyClick(w->NNum, Qt::Key_Tab);
  type(w->NNum, "12");
  QTest::keyClick(w->NNum, Qt::Key_Tab);
  EXPECT_EQ(more->told, (QList<Told>{{4, 4, 0}, {std::nullopt, 10, 0}}));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kRange});
  // A size loaded from a file, in range and out of it (which ends the load, and the window
  // is told again of the size it is given back).
  more->told.clear();
  dialogs.asked.clear();
  load(file("sample.in", "S\r\n3\r\n2\r\n1\t4\r\n"));
  load(file("big.in", "S\r\n11\r\n2\r\n"));
  EXPECT_EQ(more->told, (QList<Told>{{3, 3, 0}, {std::nullopt, 10, 0}, {3, 3, 1}}));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kRange});
}

TEST_F(WindowBaseMore, HelpShowsBesideTheWindowWhichStillTakesInput) {
  int modal = 0;
  const auto previous = vs::setModalRunner([&](QDialog*) { return ++modal, 0; });
  QTest::mouseClick(w->HelpButton, Qt::LeftButton);
  vs::setModalRunner(previous);
  EXPECT_EQ(modal, 0);
  ASSERT_TRUE(vs::FormHelp()->isVisible());
  EXPECT_EQ(vs::FormHelp()->attachedTo(), w.data());
  EXPECT_EQ(vs::FormHelp()->HelpFileName(), w->helpTopic() + ".rtf");
  // The window still takes input beside it; closing the window hides the help.
  type(w->ScaleNum, "2.5");
  EXPECT_EQ(w->ScaleNum->value(), 2.5);
  w->close();
  EXPECT_FALSE(vs::FormHelp()->isVisible());
}

TEST_F(WindowBaseMore, CodeReadFromAFileRunsTheWindowsOwnStepAfterTheClick) {
  w->Table->setCells(1, 5, "55");
  load(file("sample.in", "S\r\n3\r\n1\r\n1\t4\r\n2\t5\r\n"));
  EXPECT_EQ(more->loadedCodes, QList<std::int32_t>{1});
  EXPECT_EQ(w->RadioGroup2->code(), 1);
  EXPECT_EQ(w->Table->cells(1, 5), "0");  // reset by the window's step
  EXPECT_EQ(w->Table->cells(1, 2), "5");
  // A refused code does not reach it.
  dialogs.asked.clear();
  load(file("bad.in", "S\r\n3\r\n7\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kCode});
  EXPECT_EQ(more->loadedCodes, QList<std::int32_t>{1});
}

TEST_F(WindowBaseMore, CellTheSaveCannotConvertShowsTheConversionBoxAndWritesNothing) {
  load(file("sample.in", "S\r\n3\r\n2\r\n1\t4\r\n2\t5\r\n3\t0\r\n"));
  const QString target = profile.folder("kept") + "/counts.in";
  save(target);
  EXPECT_EQ(vs::testing::readAll(target), QByteArray("S\r\n3\t...number of samples\r\n2\t...code\r\n1\t4\r\n2\t5\r\n"));
  const QString folder = vs::GetDefaultFolder();
  vs::SetDefaultFolder(profile.root() + "/");
  w->Table->setCells(1, 3, "2.5");
  dialogs.asked.clear();
  dialogs.messageAnswers.push_back(vp::Answer::Yes);  // replace it
  save(target);
  ASSERT_EQ(dialogs.messages().size(), 2u) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(dialogs.messages()[1].kind, vp::MessageKind::Error);
  EXPECT_EQ(dialogs.messageTexts().value(1), "Sample 3, Value must be a whole number ('2.5' is not).");
  EXPECT_EQ(vs::testing::readAll(target), QByteArray("S\r\n3\t...number of samples\r\n2\t...code\r\n1\t4\r\n2\t5\r\n"));
  EXPECT_EQ(QDir(profile.root() + "/kept").entryList(QDir::Files), QStringList{"counts.in"}) << "no temporary file left";
  EXPECT_EQ(vs::GetDefaultFolder(), profile.root() + "/");
  EXPECT_NE(folder, vs::GetDefaultFolder());
}

// The fixture with a second size that only a result table follows and that says nothing
// when it is out of range, on leaving the field or from a file: its tables get their
// maximum and the load goes on (the run is the one to refuse it).
class TFormSumQuiet : public TFormSumTest {
 public:
  TFormSumQuiet() {
    MNum = addSizeField("MNum", QStringLiteral("Largest block"), 2, 6,
                        QStringLiteral("Largest block must be between 2 and 6."), QString(), false);
    Blocks = addResultTable("AdvStringGrid4", {.headers = {QStringLiteral("Block"), QStringLiteral("Value")},
                                               .rows = 6,
                                               .zeroOnClear = true,
                                               .numberRows = true,
                                               .size = MNum});
  }
  vp::NumberField* MNum;
  vw::ResultTable* Blocks;

 protected:
  void inputFileLayout(vp::DataLayout& file) override {
    fileSize(file, MNum, QStringLiteral("...largest block"), false);
    fileValue(file, ScaleNum, QStringLiteral("...scale"));
  }
};

class WindowBaseQuiet : public WindowBase {
 protected:
  void SetUp() override {
    quiet = new TFormSumQuiet;
    w = quiet;
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  TFormSumQuiet* quiet = nullptr;
};

TEST_F(WindowBaseQuiet, SizeWithoutMessageSizesItsResultTableOnExitAndFromAFile) {
  struct Case {
    const char* typed;
    int rows;
  };
  for (const Case& c : {Case{"4", 4}, Case{"9", 6}, Case{"2", 2}, Case{"1", 6}}) {
    SCOPED_TRACE(c.typed);
    type(quiet->MNum, c.typed);
    QTest::keyClick(quiet->MNum, Qt::Key_Tab);
    EXPECT_EQ(quiet->Blocks->dataRows(), c.rows);
  }
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  // Out of range in a file: all rows, no message, and what follows is still read.
  load(file("quiet.in", "Q\r\n3\r\n1.5\r\n"));
  EXPECT_EQ(quiet->Blocks->dataRows(), 3);
  load(file("quiet.in", "Q\r\n2001\r\n7.25\r\n"));
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(quiet->MNum->text(), "2001");
  EXPECT_EQ(quiet->Blocks->dataRows(), 6);
  EXPECT_EQ(quiet->ScaleNum->text(), "7.250");
}

TEST(Tables, RowLabelsFixedColumnAndBlanksOfEveryRow) {
  // Labels from 0 in an ordinary column 0: selected, typed into and read like the others.
  vw::DataTable classes({.headers = {"Individuals", "Frequency"},
                         .maxRows = 5,
                         .columns = {vw::Column::Real},
                         .firstRowLabel = 0,
                         .fixedColumn = false,
                         .blockSelection = true});
  EXPECT_EQ(classes.fixedCols(), 0);
  EXPECT_EQ(classes.cells(0, 1), "0");
  EXPECT_EQ(classes.cells(0, 5), "4");
  EXPECT_EQ(classes.cells(1, 5), "0");
  EXPECT_TRUE(vp::usesBlockSelection(&classes));
  EXPECT_TRUE(classes.gridModel()->flags(classes.gridModel()->index(2, 0)) & Qt::ItemIsEditable);
  // Blanks become "0" in the rows shown, or in every row up to the maximum.
  classes.setDataRows(2);
  classes.setCells(1, 1, "");
  classes.setCells(1, 4, " ");
  classes.zeroBlankCells();
  EXPECT_EQ(classes.cells(1, 1), "0");
  EXPECT_EQ(classes.cells(1, 4), " ");
  classes.zeroBlankCells(classes.maxRows());
  EXPECT_EQ(classes.cells(1, 4), "0");
  EXPECT_EQ(classes.cells(0, 4), "3");  // column 0 keeps its labels

  vw::DataTable numbered({.headers = {"Quadrat", "Count"}, .maxRows = 3});
  EXPECT_EQ(numbered.fixedCols(), 1);
  EXPECT_EQ(numbered.cells(0, 1), "1");
  EXPECT_FALSE(vp::usesBlockSelection(&numbered));

  // A result table may number its rows in its fixed column.
  vw::ResultTable results({.headers = {"Times", "Observed"}, .rows = 4, .zeroOnClear = true, .numberRows = true});
  EXPECT_EQ(results.cells(0, 4), "4");
  EXPECT_EQ(results.cells(1, 4), "0");
  results.setDataRows(2);
  EXPECT_EQ(results.dataRows(), 2);
  results.setDataRows(9);
  EXPECT_EQ(results.dataRows(), 4);
}

}  // namespace

namespace {

// A window whose file keeps an option code with no message of its own: a code that names
// no item is a file of another layout.
class TFormCodeTest : public vw::EngineWindow<SumEngine> {
 public:
  TFormCodeTest()
      : EngineWindow({.className = "TFormSchnabel",
                      .title = QStringLiteral("Code Test"),
                      .inputFile = QStringLiteral("CodeTest.in"),
                      .waitText = QString()},
                     nullptr) {
    ScaleNum = addInput("ScaleNum", QStringLiteral("Scale"), vp::NumberField::Decimal, 3);
    RadioGroup1 = addOptions("RadioGroup1", QStringLiteral("Sampling"),
                             {QStringLiteral("With Replacement"), QStringLiteral("Without Replacement")}, {2, 1}, 1);
  }
  vp::NumberField* ScaleNum;
  vp::OptionGroup* RadioGroup1;

 protected:
  bool readInput(SumEngine&) override { return true; }
  vw::Check validateInput(const SumEngine&) override { return vw::Check::Valid; }
  void showResults(const SumEngine&) override {}
  void inputFileLayout(vp::DataLayout& file) override {
    fileCode(file, RadioGroup1, QStringLiteral("...sampling"));
    fileValue(file, ScaleNum, QStringLiteral("...scale"));
  }
};

TEST(WindowBaseCodes, CodeWithNoItemEndsTheLoadWithTheBadFileMessage) {
  Profile profile;
  vp::AnsweringDialogs dialogs;
  QPointer<TFormCodeTest> w = new TFormCodeTest;
  w->show();
  const auto load = [&](const QByteArray& content) {
    const QString path = profile.folder("data") + "/code.in";
    vs::testing::writeAll(path, content);
    dialogs.fileAnswers.push_back(path);
    QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  };
  load("Good\r\n2\r\n1.5\r\n");
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
  EXPECT_EQ(w->RadioGroup1->index(), 0);
  EXPECT_EQ(w->ScaleNum->value(), 1.5);
  for (const char* code : {"3", "0", "4294967298"}) {
    SCOPED_TRACE(code);
    dialogs.asked.clear();
    load(QByteArray("Bad\r\n") + code + "\r\n7\r\n");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].kind, vp::MessageKind::Plain);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))});
    EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Good"));  // read before the code, and given back
    EXPECT_EQ(w->RadioGroup1->index(), 0);                   // as it was
    EXPECT_EQ(w->ScaleNum->value(), 1.5);                   // not read
  }
  w->close();
  flushDeletes();
}

// The sum window with a second confidence group under a padded caption, and the check of
// counts typed into a table of two counts a row opened to the test.
class TFormCounts : public TFormSumTest {
 public:
  TFormCounts() { Padded = addConfidenceOptions("RadioGroup9", QStringLiteral(" Confidence Limits ")); }
  using ProcedureWindow::typedCountValid;
  vp::OptionGroup* Padded;
};

TEST(WindowHelpers, ConfidenceGroupsOfEitherCaptionOfferTheThreeLevelsOn95) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  TFormCounts w;
  EXPECT_EQ(w.RadioGroup2->title(), "Confidence Limits");
  EXPECT_EQ(w.Padded->title(), " Confidence Limits ");
  for (vp::OptionGroup* g : {w.RadioGroup2, w.Padded}) {
    ASSERT_EQ(g->count(), 3);
    EXPECT_EQ(g->itemText(0), "90 %");
    EXPECT_EQ(g->itemText(1), "95 %");
    EXPECT_EQ(g->itemText(2), "99 %");
    EXPECT_EQ(g->code(), 2);
    clickOption(g->button(2));
    EXPECT_EQ(g->code(), 3);
  }
}

TEST(WindowHelpers, ConfidenceLabelReadsA95ForACodeOutside1To3) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {1, "90% Confidence Limits for the Mean"}, {2, "95% Confidence Limits for the Mean"},
      {3, "99% Confidence Limits for the Mean"}, {0, "95% Confidence Limits for the Mean"},
      {4, "95% Confidence Limits for the Mean"}, {-1, "95% Confidence Limits for the Mean"},
      {std::numeric_limits<std::int32_t>::min(), "95% Confidence Limits for the Mean"},
      {std::numeric_limits<std::int32_t>::max(), "95% Confidence Limits for the Mean"},
  };
  for (const auto& [code, text] : cases) {
    SCOPED_TRACE(code);
    EXPECT_EQ(vw::ProcedureWindow::confidenceLimitsLabel(code, QStringLiteral(" for the Mean")), text);
  }
  EXPECT_EQ(vw::ProcedureWindow::confidenceLimitsLabel(7), "95% Confidence Limits");
}

TEST(WindowHelpers, TypedCountsAreWholeNotNegativeAndAPartNoMoreThanItsWhole) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  TFormCounts w;
  const QString negative = QStringLiteral("no negative counts");
  const QString above = QStringLiteral("no more deaths than at risk");
  w.Table->setCells(1, 1, QStringLiteral("5"));  // row 1: 5 at risk (column 1); deaths in column 2
  struct Case {
    int col;
    const char* text;
    bool valid;
    QStringList messages;
  };
  const Case cases[] = {
      {2, "5", true, {}},            // as many as the whole
      {2, "0", true, {}},
      {2, "6", false, {above}},      // one more than the whole
      {2, "-1", false, {negative}},  // the sign first
      {1, "-1", false, {negative}},
      {1, "2", true, {}},            // the whole itself is not held to the part
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + ":" + c.text);
    dialogs.asked.clear();
    EXPECT_EQ(w.typedCountValid(w.Table, c.col, 1, QString::fromLatin1(c.text), 2, negative, above), c.valid);
    EXPECT_EQ(dialogs.messageTexts(), c.messages);
  }
  // A text that is no whole number is left to the conversion error box of the base.
  EXPECT_THROW(w.typedCountValid(w.Table, 2, 1, QStringLiteral("x"), 2, negative, above), vp::CellConversionError);
}

}  // namespace

// A result that cannot be estimated shows blank with its reason in the note line, which
// the next change of the inputs empties and hides again.
TEST_F(WindowBase, NotEstimableResultsShowBlankWithTheirReason) {
  runSample();
  EXPECT_FALSE(w->ResultNoteLabel->isVisible());
  type(w->ScaleNum, "-1");
  run();
  EXPECT_EQ(w->TotalNum->text(), QString());
  EXPECT_TRUE(w->ResultNoteLabel->isVisible());
  EXPECT_EQ(w->ResultNoteLabel->reasons(), kNotEstimable);
  EXPECT_EQ(w->ResultNoteLabel->text(), kNotEstimable);
  EXPECT_EQ(w->Scaled->cells(1, 1), QStringLiteral("-4.00"));  // other results stand
  EXPECT_EQ(w->Scaled->cells(1, 2), QString());                  // a cell not estimated
  type(w->ScaleNum, "2");
  EXPECT_FALSE(w->ResultNoteLabel->isVisible());
  EXPECT_EQ(w->ResultNoteLabel->reasons(), QString());
  EXPECT_EQ(w->TotalNum->text(), QStringLiteral("0.00"));
  run();
  EXPECT_EQ(w->TotalNum->text(), QStringLiteral("19.50"));
  EXPECT_FALSE(w->ResultNoteLabel->isVisible());
}

// What is typed into a number field reaches no engine unless it is a number the engine can
// take: text and impossible values are named at the run, the focus goes to the field, and
// nothing runs. A whole value written with decimals is that whole number.
TEST_F(WindowBase, TextAndValuesBeyondTheEnginesRangeInFieldsAreNamedAtTheRun) {
  struct Case {
    const char* name;
    vp::NumberField* TFormSumTest::*field;
    const char* text;
    QString message;  // empty: the run goes on
  };
  const Case cases[] = {
      {"letters_in_a_decimal_field", &TFormSumTest::ScaleNum, "abc",
       QStringLiteral("Scale: 'abc' is not a number.")},
      {"thousands_separator", &TFormSumTest::ScaleNum, "1,000",
       QStringLiteral("Scale: '1,000' is not a number.")},
      {"letters_in_a_whole_field", &TFormSumTest::NNum, "abc",
       QStringLiteral("Number of samples must be a whole number ('abc' is not).")},
      {"fraction_in_a_whole_field", &TFormSumTest::NNum, "3.5",
       QStringLiteral("Number of samples must be a whole number ('3.5' is not).")},
      {"whole_beyond_32_bits", &TFormSumTest::NNum, "99999999999",
       QStringLiteral("Number of samples holds 99999999999, more than the largest whole number the program "
                      "takes (2147483647).")},
      {"real_beyond_32_bits", &TFormSumTest::ScaleNum, "1e40",
       QStringLiteral("Scale holds 1e40. This value is too large.")},
      // A value other than 0 that a 32-bit real holds only as 0 (or with fewer digits).
      {"real_below_32_bits", &TFormSumTest::ScaleNum, "1e-308",
       QStringLiteral("Scale holds 1e-308. This value is too small.")},
      {"real_32_bits_hold_only_rounded", &TFormSumTest::ScaleNum, "-1e-40",
       QStringLiteral("Scale holds -1e-40. This value is too small.")},
      {"whole_value_with_decimals", &TFormSumTest::NNum, "3.0", QString()},
      {"largest_32_bit_real", &TFormSumTest::ScaleNum, "3.4e38", QString()},
      {"smallest_32_bit_real", &TFormSumTest::ScaleNum, "1.2e-38", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    load(file("sample.in", kSample));
    QFile::remove(vs::ReportPathIn(vs::GetDefaultFolder()));
    dialogs.asked.clear();
    (w->*c.field)->setText(QString::fromLatin1(c.text));
    run();
    if (c.message.isEmpty()) {
      EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
      EXPECT_TRUE(QFile::exists(vs::ReportPathIn(vs::GetDefaultFolder())));
      continue;
    }
    EXPECT_EQ(dialogs.messageTexts(), QStringList{c.message});
    EXPECT_EQ(w->focusWidget(), w->*c.field);
    EXPECT_FALSE(QFile::exists(vs::ReportPathIn(vs::GetDefaultFolder())));
    EXPECT_EQ(w->TotalNum->value(), 0);
  }
}

// A real beyond the range of the engine's 32-bit values in a table: refused when typed,
// and named at the run when it came from a file, both naming the cell by its headings.
TEST_F(WindowBase, CellBeyondThe32BitRangeIsRefusedTypedAndNamedAtTheRun) {
  load(file("sample.in", kSample));
  typeCell(w->Table, 1, 2, QStringLiteral("1e40"));
  EXPECT_EQ(dialogs.messageTexts(),
            QStringList{QStringLiteral("Sample 2, Value holds 1e40. This value is too large.")});
  EXPECT_EQ(w->Table->cells(1, 2), QStringLiteral("5.5"));
  dialogs.asked.clear();
  load(file("huge.in", "Huge\r\n3\r\n2\r\n1\r\n1\t4\r\n2\t-1e40\r\n3\t1\r\n"));
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
  run();
  EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Sample 2, Value holds -1E+40. This value is too "
                                                               "large.")});
  EXPECT_FALSE(QFile::exists(vs::ReportPathIn(vs::GetDefaultFolder())));
  // One other than 0 that a 32-bit real holds only as 0, the same way.
  dialogs.asked.clear();
  load(file("tiny.in", "Tiny\r\n3\r\n2\r\n1\r\n1\t4\r\n2\t1e-50\r\n3\t1\r\n"));
  EXPECT_TRUE(dialogs.messageTexts().isEmpty());
  run();
  EXPECT_EQ(dialogs.messageTexts(),
            QStringList{QStringLiteral("Sample 2, Value holds 1E-50. This value is too small.")});
  EXPECT_FALSE(QFile::exists(vs::ReportPathIn(vs::GetDefaultFolder())));
}

// A loaded value with more decimals than its field shows is kept as read: the run and the
// next save use it, so open, save and open again give the same file.
TEST_F(WindowBase, LoadedValueIsNotRoundedToTheFieldsDecimals) {
  const QByteArray precise =
      "Precise\r\n2\t...number of samples\r\n2\t...% confidence limits  1=90, 2=95, 3=99\r\n"
      "2.6644\t...scale\r\n1\t100\r\n2\t0\r\n";
  load(file("precise.in", precise));
  EXPECT_EQ(w->ScaleNum->text(), QStringLiteral("2.6644"));
  run();
  EXPECT_EQ(w->TotalNum->text(), QStringLiteral("266.44"));  // not 2.664 * 100
  const QString saved = profile.folder("kept") + "/precise.in";
  save(saved);
  EXPECT_EQ(vs::testing::readAll(saved), precise);
  // A value the field's decimals give back is shown with them, as a typed one is saved.
  load(file("plain.in", "Plain\r\n2\r\n2\r\n2.5\r\n1 1\r\n2 1\r\n"));
  EXPECT_EQ(w->ScaleNum->text(), QStringLiteral("2.500"));
}

// The fixture with a size handler that writes a field: each sample's share, 1/N, which
// the user may then change.
class TFormSumShare : public TFormSumTest {
 public:
  TFormSumShare() { ShareNum = addInput("ShareNum", QStringLiteral("Share of each sample"), vp::NumberField::Decimal, 3); }
  vp::NumberField* ShareNum;

 protected:
  void sizeApplied(vp::NumberField*, std::optional<std::int32_t> n) override {
    if (n) ShareNum->setValue(1.0 / *n);
  }
};

// A failed load puts back what the size handler wrote while it read: the window is put
// back whole, its size applied again (which writes the share of that size), and then the
// fields as they were, the share the user typed included.
TEST_F(WindowBase, FailedLoadKeepsTheFieldsThatTheSizeHandlerWrites) {
  w->close();
  flushDeletes();
  auto* share = new TFormSumShare;
  w = share;
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  type(w->NNum, "4");
  QTest::keyClick(w->NNum, Qt::Key_Tab);
  ASSERT_EQ(share->ShareNum->text(), QStringLiteral("0.250"));
  type(share->ShareNum, "0.3");
  QTest::keyClick(share->ShareNum, Qt::Key_Tab);
  const QString typedShare = share->ShareNum->text();
  ASSERT_EQ(share->ShareNum->value(), 0.3);
  const Inputs before = inputs();
  // The size 3 is read (the share becomes 0.333), then a row fails.
  load(file("bad.in", "Bad\r\n3\r\n2\r\n1.0\r\n1\t4\r\n2\tx\r\n3\t1\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))});
  EXPECT_EQ(inputs(), before);
  EXPECT_EQ(w->Table->dataRows(), 4);
  EXPECT_EQ(share->ShareNum->text(), typedShare);
}
