// Size fields of the window base beyond a data table's rows, through a small window made
// for these tests: a table that follows one size by its rows and another by its columns,
// a result table that follows a size without any message, and a size that the window
// lays out itself (`sizeApplied`).
// Expected values: none (the test computes no result to compare).
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include <array>
#include <optional>

#include "dialogs.h"
#include "size_fields.h"
#include "procedure_window.h"
#include "shell_test_support.h"
#include "window_test_support.h"

using vs::testing::Profile;
using namespace vw::testing;

namespace {

const QString kRows = QStringLiteral("Number of subsamples must be between 2 and 5.");
const QString kCols = QStringLiteral("Number of units must be between 2 and 4.");
const QString kCells = QStringLiteral("You must enter the Number of Subsamples and of Units before entering data.");
const QString kLaidOut = QStringLiteral("Number of ranks must be between 2 and 6.");

struct NoEngine {
  static constexpr const char* kLibraryFile = "NOTEST.DLL";
  void call(const std::string&, const std::string&) {}
};

class TFormSizeTest : public vw::EngineWindow<NoEngine> {
 public:
  explicit TFormSizeTest(QWidget* parent = nullptr)
      : EngineWindow({.className = "TFormSchnabel",  // any class of the window table
                      .title = QStringLiteral("Size Test"),
                      .studyHint = QStringLiteral("Enter a descriptive label for the study."),
                      .studyText = QStringLiteral("Study Name"),
                      .inputFile = QStringLiteral("SizeTest.in"),
                      .waitText = QString()},
                     parent) {
    RowsNum = addSizeField("RowsNum", QStringLiteral("Subsamples"), 2, 5, kRows, kCells);
    ColsNum = addSizeField("ColsNum", QStringLiteral("Units"), 2, 4, kCols, kCells);
    QuietNum = addSizeField("QuietNum", QStringLiteral("Classes shown"), 2, 7, QString(), QString(), false);
    RanksNum = addSizeField("RanksNum", QStringLiteral("Ranks"), 2, 6, kLaidOut, QString());
    Table = addTable("Table", {.headers = {QStringLiteral("Sub"), QStringLiteral("1"), QStringLiteral("2"),
                                           QStringLiteral("3"), QStringLiteral("4")},
                               .maxRows = 5,
                               .size = RowsNum,
                               .columnSize = ColsNum});
    Shown = addResultTable("Shown", {.headers = {QStringLiteral("Class"), QStringLiteral("Value")},
                                     .rows = 7,
                                     .size = QuietNum});
    Wide = addResultTable("Wide", {.headers = {QStringLiteral("Unit"), QStringLiteral("a"), QStringLiteral("b"),
                                               QStringLiteral("c"), QStringLiteral("d")},
                                   .rows = 1,
                                   .columnSize = ColsNum});
  }
  vp::NumberField* RowsNum;
  vp::NumberField* ColsNum;
  vp::NumberField* QuietNum;
  vp::NumberField* RanksNum;
  vw::DataTable* Table;
  vw::ResultTable* Shown;
  vw::ResultTable* Wide;
  // What the window heard: the size, its value in range, and how many boxes had been
  // shown by then.
  struct Heard {
    QString size;
    std::optional<std::int32_t> n;
    std::size_t boxesBefore;
  };
  std::vector<Heard> heard;
  const vp::AnsweringDialogs* dialogs = nullptr;
  qint64 after = 0;  // the value after the sizes in the file

 protected:
  void sizeApplied(vp::NumberField* size, std::optional<std::int32_t> n) override {
    heard.push_back({size->objectName(), n, dialogs ? dialogs->messages().size() : 0});
  }
  bool readInput(NoEngine&) override { return true; }
  vw::Check validateInput(const NoEngine&) override { return vw::Check::Valid; }
  void showResults(const NoEngine&) override {}
  void inputFileLayout(vp::DataLayout& file) override {
    fileSize(file, QuietNum, QStringLiteral("...classes shown"));
    fileSize(file, RanksNum, QStringLiteral("...ranks"));
    file.integer(QStringLiteral("...after"), after);
  }
};

class SizeFields : public WindowFixture<TFormSizeTest> {
 protected:
  TFormSizeTest* make() override {
    auto* window = new TFormSizeTest;
    window->dialogs = &dialogs;
    return window;
  }
  // Types the value and leaves the field for the study title.
  void set(vp::NumberField* field, const QString& text) {
    type(field, text);
    w->FMTEdit->setFocus();
  }
  void load(const QByteArray& content) { WindowFixture::load(dataFile(QStringLiteral("size.in"), content)); }
};

TEST_F(SizeFields, ATableFollowsOneSizeByRowsAndAnotherByColumns) {
  EXPECT_EQ(w->Table->colCount(), 5);
  EXPECT_EQ(w->Table->maxCols(), 4);
  set(w->ColsNum, "2");
  set(w->RowsNum, "3");
  EXPECT_EQ(w->Table->colCount(), 3);
  EXPECT_EQ(w->Table->rowCount(), 4);
  EXPECT_EQ(w->Wide->colCount(), 3);  // a result table too
  EXPECT_TRUE(dialogs.messages().empty());
  // Hidden columns keep their texts.
  w->Table->setCells(2, 1, QStringLiteral("7"));
  set(w->ColsNum, "1");
  EXPECT_EQ(w->Table->colCount(), 5);
  EXPECT_EQ(w->Table->rowCount(), 4);
  EXPECT_EQ(w->Wide->colCount(), 5);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kCols});
  set(w->ColsNum, "3");
  set(w->ColsNum, "2");
  set(w->ColsNum, "4");
  EXPECT_EQ(w->Table->cells(2, 1), QStringLiteral("7"));
  // A click asks for the size that is out of range.
  dialogs.asked.clear();
  w->RowsNum->setText(QStringLiteral("9"));
  clickCell(w->Table, 1, 1);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kCells});
}

TEST_F(SizeFields, WithoutMessagesASizeOutOfRangeSizesItsTableSilentlyAndTheLoadGoesOn) {
  set(w->QuietNum, "3");
  EXPECT_EQ(w->Shown->rowCount(), 4);
  set(w->QuietNum, "0");
  EXPECT_EQ(w->Shown->rowCount(), 8);
  EXPECT_TRUE(dialogs.messages().empty());
  load("Quiet\r\n12\t...classes shown\r\n3\t...ranks\r\n42\t...after\r\n");
  EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->QuietNum->text(), "12");
  EXPECT_EQ(w->Shown->rowCount(), 8);
  EXPECT_EQ(w->RanksNum->text(), "3");
  EXPECT_EQ(w->after, 42);
}

TEST_F(SizeFields, TheWindowHearsOfEverySizeAfterItsTablesAndBeforeTheMessage) {
  set(w->RanksNum, "4");
  set(w->RanksNum, "8");
  ASSERT_GE(w->heard.size(), 2u);
  const auto& in = w->heard[w->heard.size() - 2];
  const auto& out = w->heard.back();
  EXPECT_EQ(in.size, "RanksNum");
  EXPECT_EQ(in.n, 4);
  EXPECT_EQ(out.size, "RanksNum");
  EXPECT_EQ(out.n, std::nullopt);
  EXPECT_EQ(out.boxesBefore, 0u);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kLaidOut});
  // From a file as well; a size with a message out of range ends the load.
  w->heard.clear();
  dialogs.asked.clear();
  load("Ranks\r\n3\r\n9\r\n42\r\n");
  ASSERT_GE(w->heard.size(), 2u);
  EXPECT_EQ(w->heard[0].size, "QuietNum");
  EXPECT_EQ(w->heard[0].n, 3);
  EXPECT_EQ(w->heard[1].size, "RanksNum");
  EXPECT_EQ(w->heard[1].n, std::nullopt);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kLaidOut});
  EXPECT_EQ(w->after, 0);
  // The refused load puts the window back: it hears its sizes again as they were, after
  // the message and without another.
  for (std::size_t i = 2; i < w->heard.size(); ++i) EXPECT_EQ(w->heard[i].boxesBefore, 1u) << i;
  EXPECT_EQ(w->RanksNum->text(), "8");
  EXPECT_EQ(w->heard.back().size, "RanksNum");
  EXPECT_EQ(w->heard.back().n, std::nullopt);
}

// The size part by itself (size_fields.h): the tables of every kind that follow a size,
// the window told after them and before the range message, and the click messages.
TEST(SizeFieldsPart, TablesFollowTheWindowHearsThenTheMessageAndClicksAskOnce) {
  vp::AnsweringDialogs dialogs;
  QWidget window;
  std::vector<std::pair<std::optional<std::int32_t>, std::size_t>> heard;  // value, boxes shown before
  vw::SizeFields sizes(&window, [&](vp::NumberField*, std::optional<std::int32_t> n) {
    heard.push_back({n, dialogs.messages().size()});
  });
  vp::NumberField size(vp::NumberField::Whole, 0);
  vp::NumberField other(vp::NumberField::Whole, 0);
  sizes.add(&size, 2, 5, kRows, kCells, true);
  sizes.add(&other, 1, 3, QString(), kCells, false);
  vw::DataTable data({.headers = {"No.", "a", "b"}, .maxRows = 5}, &window);
  vw::ResultTable results({.headers = {"No.", "x"}, .rows = 6, .sizeExtraRows = 2}, &window);
  vp::StringGrid grid(&window);
  sizes.follow(&size, &data, vw::SizeFields::Extent::Rows);
  sizes.follow(&other, &data, vw::SizeFields::Extent::Columns);
  sizes.follow(&size, &results, vw::SizeFields::Extent::Rows);
  sizes.follow(&size, &grid, vw::SizeFields::Extent::Columns, 2);
  EXPECT_EQ(grid.colCount(), 7);  // at once: the maximum + 2 while the size is out of range
  size.setText(QStringLiteral("3"));
  EXPECT_TRUE(sizes.apply(&size, true));
  EXPECT_EQ(data.dataRows(), 3);
  EXPECT_EQ(results.dataRows(), 5);  // 3 + 2 extra rows
  EXPECT_EQ(grid.colCount(), 5);
  size.setText(QStringLiteral("4"));
  EXPECT_EQ(sizes.leave(&size), std::nullopt);
  EXPECT_EQ(results.dataRows(), 6);  // 4 + 2, at most its rows
  size.setText(QStringLiteral("9"));
  EXPECT_FALSE(sizes.apply(&size, true));
  EXPECT_EQ(data.dataRows(), 5);
  EXPECT_EQ(results.dataRows(), 6);
  EXPECT_EQ(grid.colCount(), 7);
  EXPECT_EQ(dialogs.messageTexts(), QStringList{kRows});
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[2].first, std::nullopt);
  EXPECT_EQ(heard[2].second, 0u);  // told before the message
  // Leaving gives the range message to show, where the size says so.
  EXPECT_EQ(sizes.leave(&size), std::optional<QString>(kRows));
  other.setText(QStringLiteral("7"));
  EXPECT_EQ(sizes.leave(&other), std::nullopt);
  EXPECT_EQ(data.dataCols(), 2);  // the most columns
  EXPECT_TRUE(sizes.refusesLoad(&size));
  EXPECT_FALSE(sizes.refusesLoad(&other));
  // Both sizes out of range and both asked first: their one click message, once.
  sizes.asksFirst(&other, &data);
  EXPECT_EQ(sizes.clickMessages(&data), QStringList{kCells});
  size.setText(QStringLiteral("2"));
  other.setText(QStringLiteral("2"));
  EXPECT_TRUE(sizes.clickMessages(&data).isEmpty());
  EXPECT_EQ(sizes.inRange(&other), 2);
  EXPECT_EQ(sizes.inRange(nullptr), std::nullopt);
}

}  // namespace
