// What the window base offers beyond fields, options and tables, through a small window
// made for these tests: a drop-down list kept in the input file, a table whose exit
// check may keep the focus, the hook after a typed or pasted change, and a window
// without a study title.
// Expected values: none (the test computes no result to compare).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <array>
#include <functional>
#include <fstream>

#include "dialogs.h"
#include "procedure_window.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kAtRisk = QStringLiteral("The values in the first column must be greater than 0.");
const QString kFirstLarge = QStringLiteral("First must not be greater than 100.");

struct UnitEngine {
  static constexpr const char* kLibraryFile = "UNITTEST.DLL";
  std::int32_t IDAY = 0;
  std::array<float, 5> R{};
  float TOTAL = 0;
  std::string title;
  void call(const std::string& report, const std::string& t) {
    std::ofstream out(report, std::ios::binary);
    title = t;
    TOTAL = 0;
    for (float r : R) TOTAL += r;
    TOTAL *= static_cast<float>(IDAY);
    out << t << "\r\n";
  }
};

class TFormUnitTest : public vw::EngineWindow<UnitEngine> {
 public:
  explicit TFormUnitTest(bool withTitle = true, QWidget* parent = nullptr)
      : EngineWindow({.className = "TFormSchnabel",
                      .title = QStringLiteral("Unit Test"),
                      .inputFile = withTitle ? QStringLiteral("UnitTest.in") : QString(),
                      .waitText = {},
                      .studyTitle = withTitle},
                     parent) {
    FirstNum = addInput("FirstNum", QStringLiteral("First"), vp::NumberField::Whole);
    ComboBox1 = addList("ComboBox1", QStringLiteral("Label for time period"),
                        {QStringLiteral("Days"), QStringLiteral("Weeks"), QStringLiteral("Months"),
                         QStringLiteral("Years"), QStringLiteral("Other")},
                        {}, 0);
    Table = addTable("AdvStringGrid1", {.headers = {QStringLiteral("Day"), QStringLiteral("At Risk")},
                                        .maxRows = 5,
                                        .columns = {vw::Column::Integer}});
    TotalNum = resultField("TotalNum", 1);
    addResultRow(label("LabelTotal", QStringLiteral("Total")), {TotalNum});
    addExitCheck(FirstNum, vw::ValueRule::holds([this] { return FirstNum->whole() <= 100; }), kFirstLarge);
  }
  vp::NumberField* FirstNum;
  vp::DropDownList* ComboBox1;
  vw::DataTable* Table;
  vp::NumberField* TotalNum;
  QStringList heard;  // lists chosen and tables changed, with the total shown then

 protected:
  void listChosen(vp::DropDownList* list) override {
    heard << QStringLiteral("%1=%2:%3").arg(list->objectName()).arg(list->code()).arg(TotalNum->text());
  }
  bool tableExitValid(vp::StringGrid* table) override {
    for (int r = 1; r <= Table->dataRows(); ++r)
      if (Table->cells(1, r).toInt() < 1) {
        vp::showError(this, kAtRisk);
        return false;
      }
    return true;
  }
  void tableChanged(vp::StringGrid* table) override {
    heard << QStringLiteral("%1 changed:%2").arg(table->objectName(), TotalNum->text());
  }
  bool readInput(UnitEngine& call) override {
    call.IDAY = ComboBox1->code();
    for (int r = 1; r <= 5; ++r) call.R[r - 1] = static_cast<float>(Table->cellInt(1, r));
    return true;
  }
  vw::Check validateInput(const UnitEngine&) override {
    if (FirstNum->whole() > 100) return refuse(FirstNum, kFirstLarge);
    return vw::Check::Valid;
  }
  void showResults(const UnitEngine& call) override {
    TotalNum->setValue(static_cast<double>(call.TOTAL));
    titleSent = QString::fromStdString(call.title);
  }
  void inputFileLayout(vp::DataLayout& file) override {
    fileList(file, ComboBox1, QStringLiteral("...1=days, 2=weeks, 3=months, 4=years, 5=other"));
  }

 public:
  QString titleSent;
};

class ExtrasWindow : public WindowFixture<TFormUnitTest> {
 protected:
  void fillRows() {
    for (int r = 1; r <= 5; ++r) w->Table->setCells(1, r, QString::number(r));
  }
};

TEST_F(ExtrasWindow, TheListStartsOnItsDefaultAndAChoiceClearsTheResults) {
  EXPECT_EQ(w->ComboBox1->currentText(), "Days");
  EXPECT_EQ(w->ComboBox1->code(), 1);
  fillRows();
  run();
  EXPECT_EQ(w->TotalNum->text(), "15.0");
  // The user picks "Months" with the keyboard on the closed list.
  w->ComboBox1->setFocus();
  QTest::keyClick(w->ComboBox1, Qt::Key_Down);
  QTest::keyClick(w->ComboBox1, Qt::Key_Down);
  EXPECT_EQ(w->ComboBox1->code(), 3);
  EXPECT_EQ(w->heard, QStringList({"ComboBox1=2:15.0", "ComboBox1=3:0.0"}));
  run();
  EXPECT_EQ(w->TotalNum->text(), "45.0");
}

TEST_F(ExtrasWindow, TheListCodeIsSavedAndACodeReadIsHeldWithinTheList) {
  w->ComboBox1->chooseCode(4);
  EXPECT_TRUE(saveAndReopen(QStringLiteral("units.in")).contains("4\t...1=days, 2=weeks, 3=months, 4=years, 5=other\r\n"));
  EXPECT_EQ(w->ComboBox1->code(), 4);
  EXPECT_EQ(w->ComboBox1->currentText(), "Years");
  struct Case {
    const char* code;
    int want;
  };
  for (const Case& c : {Case{"0", 1}, Case{"-7", 1}, Case{"9", 5}, Case{"99999999999", 5}, Case{"2", 2}}) {
    load(file(QStringLiteral("unit.in"), QByteArray("Study\r\n") + c.code + "\t...units\r\n"));
    EXPECT_EQ(w->ComboBox1->code(), c.want) << c.code;
  }
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

TEST_F(ExtrasWindow, AFailedExitCheckKeepsTheFocusInTheTable) {
  // Rows 1..5 hold "0": leaving the table for a field shows the message and the focus
  // stays.
  clickCell(w->Table, 1, 2);
  dialogs.asked.clear();
  w->FirstNum->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(texts(), QStringList{kAtRisk});
  EXPECT_TRUE(w->Table->hasFocus());
  // Once every row passes, the focus leaves normally.
  fillRows();
  dialogs.asked.clear();
  w->FirstNum->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_TRUE(w->FirstNum->hasFocus());
}

TEST_F(ExtrasWindow, AClickThatLeavesARefusedTableDoesNothingElse) {
  clickCell(w->Table, 1, 2);
  dialogs.asked.clear();
  QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
  EXPECT_EQ(texts(), QStringList{kAtRisk});  // the exit message only: no run
  EXPECT_TRUE(w->titleSent.isEmpty());
  EXPECT_TRUE(w->Table->hasFocus());
  // Once the rows pass, the same click runs, and later clicks are not eaten.
  fillRows();
  dialogs.asked.clear();
  QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_EQ(w->TotalNum->text(), "15.0");
  w->titleSent.clear();
  QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
  EXPECT_FALSE(w->titleSent.isEmpty());
}

// After the table's message the focus is back in the table; the user has been told, so
// the next click on a button acts, once (the run checks the rows itself).
TEST_F(ExtrasWindow, TheClickAfterARefusedTableActsOnce) {
  struct Case {
    const char* button;
    std::function<QPushButton*(TFormUnitTest*)> get;
    std::function<void(vp::AnsweringDialogs&)> answer;
    std::function<bool(TFormUnitTest*, const vp::AnsweringDialogs&)> acted;
  };
  using What = vp::AnsweringDialogs::Asked::What;
  const auto askedLast = [](What what) {
    return [what](TFormUnitTest*, const vp::AnsweringDialogs& d) { return !d.asked.empty() && d.asked.back().what == what; };
  };
  const std::vector<Case> cases = {
      {"Run Program", [](TFormUnitTest* u) { return u->RunBitBtn1; }, [](vp::AnsweringDialogs&) {},
       [](TFormUnitTest* u, const vp::AnsweringDialogs&) { return !u->titleSent.isEmpty(); }},
      {"Open Data File", [](TFormUnitTest* u) { return u->OpenBitBtn1; },
       [](vp::AnsweringDialogs& d) { d.fileAnswers.push_back(std::nullopt); }, askedLast(What::File)},
      {"Save Input Data", [](TFormUnitTest* u) { return u->SaveInputBitBtn1; },
       [](vp::AnsweringDialogs& d) { d.fileAnswers.push_back(std::nullopt); }, askedLast(What::File)},
      {"Save Output ", [](TFormUnitTest* u) { return u->SaveBitBtn1; },
       [](vp::AnsweringDialogs& d) { d.fileAnswers.push_back(std::nullopt); }, askedLast(What::File)},
      {"Print", [](TFormUnitTest* u) { return u->PrintBitBtn1; },
       [](vp::AnsweringDialogs& d) { d.printAnswers.push_back(vp::AnsweringDialogs::PrintAnswer::cancel()); },
       askedLast(What::Print)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open();
    clickCell(w->Table, 1, 2);
    dialogs.asked.clear();
    QTest::mouseClick(c.get(w), Qt::LeftButton);
    ASSERT_EQ(texts(), QStringList{kAtRisk});  // the table's message; the click does nothing more
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(w->titleSent.isEmpty());
    EXPECT_TRUE(w->Table->hasFocus());
    c.answer(dialogs);
    QTest::mouseClick(c.get(w), Qt::LeftButton);
    EXPECT_TRUE(c.acted(w, dialogs));
    EXPECT_EQ(texts(), QStringList{kAtRisk});  // and says nothing again
    if (c.button == std::string("Run Program")) {
      EXPECT_EQ(w->TotalNum->text(), "0.0");  // the rows read as 0
    }
  }
}

TEST_F(ExtrasWindow, AChangedTableIsCheckedAgainOnLeaving) {
  clickCell(w->Table, 1, 2);
  QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
  ASSERT_EQ(texts().size(), 1);
  typeCell(w->Table, 1, 1, QStringLiteral("4"));  // rows 2..5 still hold 0
  QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
  EXPECT_EQ(texts().size(), 2);
  EXPECT_TRUE(w->titleSent.isEmpty());
}

// A field whose exit check refuses its value: the box, the focus back, the click that left
// it does nothing; the next click acts once, and a refused run does not trap it either.
TEST_F(ExtrasWindow, AFieldsExitCheckAndARefusedRunTrapNoClick) {
  fillRows();
  type(w->FirstNum, QStringLiteral("150"));
  dialogs.asked.clear();
  QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
  EXPECT_EQ(texts(), QStringList{kFirstLarge});
  EXPECT_TRUE(w->titleSent.isEmpty());
  EXPECT_TRUE(w->FirstNum->hasFocus());
  // The next click runs, and the run refuses the value with the focus in the field again.
  QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
  EXPECT_EQ(texts(), QStringList({kFirstLarge, kFirstLarge}));
  EXPECT_TRUE(w->FirstNum->hasFocus());
  // After the refused run, "Open Data File" acts on its first click.
  dialogs.fileAnswers.push_back(std::nullopt);
  QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  ASSERT_EQ(dialogs.asked.size(), 3u);
  EXPECT_EQ(dialogs.asked[2].what, vp::AnsweringDialogs::Asked::What::File);
  // Typed again, the value is checked again on leaving, by a key this time.
  type(w->FirstNum, QStringLiteral("120"));
  QTest::keyClick(w->FirstNum, Qt::Key_Tab);
  EXPECT_EQ(texts().size(), 3);
  EXPECT_TRUE(w->FirstNum->hasFocus());
  QTest::keyClick(w->FirstNum, Qt::Key_Tab);  // told once: Tab goes on
  EXPECT_FALSE(w->FirstNum->hasFocus());
  EXPECT_EQ(texts().size(), 3);
  // "Main Menu" closes without the check.
  type(w->FirstNum, QStringLiteral("130"));
  QTest::mouseClick(w->MainMenuBitBtn1, Qt::LeftButton);
  flushDeletes();
  EXPECT_EQ(texts().size(), 3);
  EXPECT_TRUE(w.isNull());
}

TEST_F(ExtrasWindow, MainMenuClosesEvenWhenTheTableWouldKeepTheFocus) {
  clickCell(w->Table, 1, 1);
  dialogs.asked.clear();
  QTest::mouseClick(w->MainMenuBitBtn1, Qt::LeftButton);
  flushDeletes();
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_TRUE(w.isNull());
}

TEST_F(ExtrasWindow, TheWindowHearsOfTypedAndPastedChangesAfterTheResultsAreCleared) {
  fillRows();
  run();
  w->heard.clear();
  typeCell(w->Table, 1, 1, QStringLiteral("7"));
  EXPECT_EQ(w->heard, QStringList{"AdvStringGrid1 changed:0.0"});
  run();
  paste(w->Table, 1, 2, QStringLiteral("8\r\n9\r\n"));
  EXPECT_EQ(w->Table->cells(1, 3), "9");
  // A refused value (not a whole number) is no change.
  typeCell(w->Table, 1, 4, QStringLiteral("x"));
  EXPECT_EQ(w->heard, QStringList({"AdvStringGrid1 changed:0.0", "AdvStringGrid1 changed:0.0"}));
  // Nor is a load.
  w->heard.clear();
  load(file(QStringLiteral("unit.in"), "Study\r\n2\t...units\r\n"));
  EXPECT_EQ(w->heard, QStringList{"ComboBox1=2:0.0"});
}

class UntitledWindow : public WindowFixture<TFormUnitTest> {
 protected:
  TFormUnitTest* make() override { return new TFormUnitTest(false); }
};

TEST_F(UntitledWindow, HasNoStudyTitleAndSendsABlankOne) {
  EXPECT_FALSE(w->FMTEdit->isVisible());
  EXPECT_FALSE(w->Label1->isVisible());
  EXPECT_FALSE(w->OpenBitBtn1 && w->OpenBitBtn1->isVisible());
  EXPECT_TRUE(w->FirstNum->hasFocus());
  for (int r = 1; r <= 5; ++r) w->Table->setCells(1, r, QStringLiteral("1"));
  run();
  EXPECT_EQ(w->titleSent, QString(72, QLatin1Char(' ')));
  for (WindowSize size : {WindowSize::Minimum, WindowSize::Maximised}) {
    resizeTo(w, size);
    expectNaturalLayout(w, sizeName(size));
  }
}

}  // namespace
