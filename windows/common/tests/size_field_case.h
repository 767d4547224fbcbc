#pragma once
// The size field's out-of-range check, as data: a window whose table takes its rows from a
// size field warns when the size left is out of range, shows the table at its largest,
// and asks for the size when the table is clicked into; a size in range sets the rows and
// the click asks for nothing. A window test keeps one row of its own and plays it:
//
//     const vw::testing::SizeField kSize{.field = "XNNum", .table = "AdvStringGrid1",
//                                        .inRange = {"12", 12}, .outOfRange = {"201", "2", ""},
//                                        .largestRows = 200, .cell = {1, 3},
//                                        .rangeMessage = kRange, .clickMessage = kClick, .last = {"200", 200}};
//     TEST_F(CatchWindow, SizeOutOfRangeOnLeavingAndClickingWarn) { expectSizeField(w, dialogs, kSize); }
//
// Where sizes in and out of range take turns and set the rows of several tables, a window
// test plays its steps instead:
//
//     expectSizeSteps(w, dialogs, {{"NNum", "5", {{"AdvStringGrid1", 5}, {"AdvStringGrid2", 5}}},
//                                  {"NNum", "2", {{"AdvStringGrid1", 80}, {"AdvStringGrid2", 80}}, kRange}});
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "data_table.h"
#include "dialogs.h"
#include "procedure_window.h"
#include "window_test_support.h"

namespace vw::testing {

struct SizeField {
  // A size typed and left, and the data rows the table then shows.
  struct Size {
    const char* typed = nullptr;  // nullptr: no such step
    int rows = 0;
  };
  const char* field;                         // the size field's object name
  const char* table;                         // the data table that follows it, the one clicked into
  Size inRange = {};                         // typed first: no message, the table takes its rows
  std::vector<const char*> outOfRange = {};  // each typed and left, each out of range
  int largestRows = 0;                       // the data rows an out-of-range size leaves
  QPoint cell = {1, 1};                      // the data cell clicked into
  QString rangeMessage;                      // on leaving the field out of range
  QString clickMessage;                      // on clicking into the table then
  // A field that keeps the focus after its warning is left before the click, so that
  // the click shows only its own message.
  bool leaveBeforeClicking = false;
  Size last = {};  // typed at the end: in range, the click then asks for nothing
};

// Plays `c` on `w`, whose boxes `dialogs` answers.
inline void expectSizeField(ProcedureWindow* w, vp::AnsweringDialogs& dialogs, const SizeField& c) {
  auto* field = w->findChild<QLineEdit*>(QString::fromLatin1(c.field));
  auto* table = w->findChild<vw::DataTable*>(QString::fromLatin1(c.table));
  ASSERT_TRUE(field) << c.field;
  ASSERT_TRUE(table) << c.table;
  const auto enter = [field](const char* text) {
    type(field, QString::fromLatin1(text));
    QTest::keyClick(field, Qt::Key_Tab);
  };
  const auto errors = [](const QString& text) {
    return std::vector<std::pair<vp::MessageKind, QString>>{{vp::MessageKind::Error, text}};
  };
  dialogs.asked.clear();
  if (c.inRange.typed) {
    SCOPED_TRACE(c.inRange.typed);
    enter(c.inRange.typed);
    EXPECT_EQ(table->dataRows(), c.inRange.rows);
    EXPECT_TRUE(messages(dialogs).empty()) << dialogs.messageTexts().join("|").toStdString();
  }
  for (const char* n : c.outOfRange) {
    SCOPED_TRACE(n);
    dialogs.asked.clear();
    enter(n);
    EXPECT_EQ(messages(dialogs), errors(c.rangeMessage));
    EXPECT_EQ(table->dataRows(), c.largestRows);
    if (c.leaveBeforeClicking) w->FMTEdit->setFocus();
    dialogs.asked.clear();
    clickCell(table, c.cell.x(), c.cell.y());
    EXPECT_EQ(messages(dialogs), errors(c.clickMessage));
  }
  if (c.last.typed) {
    SCOPED_TRACE(c.last.typed);
    dialogs.asked.clear();
    enter(c.last.typed);
    EXPECT_EQ(table->dataRows(), c.last.rows);
    clickCell(table, c.cell.x(), c.cell.y());
    EXPECT_TRUE(messages(dialogs).empty()) << dialogs.messageTexts().join("|").toStdString();
  }
}

// One size typed into a field and left: the data rows each table named then shows, and the
// field's range message, or no box.
struct SizeStep {
  const char* field;
  const char* typed;
  std::vector<std::pair<const char*, int>> rows;  // (table, data rows)
  QString message = {};                           // none: the size is in range
};

// The data rows of a table below its headings.
inline int dataRowsOf(const vp::StringGrid* table) {
  if (auto* data = qobject_cast<const vw::DataTable*>(table)) return data->dataRows();
  if (auto* results = qobject_cast<const vw::ResultTable*>(table)) return results->dataRows();
  return table->rowCount() - table->fixedRows();
}

// Plays the steps on `w` in order.
inline void expectSizeSteps(ProcedureWindow* w, vp::AnsweringDialogs& dialogs, const std::vector<SizeStep>& steps) {
  for (const SizeStep& s : steps) {
    SCOPED_TRACE(std::string(s.field) + " " + s.typed);
    auto* field = w->findChild<QLineEdit*>(QString::fromLatin1(s.field));
    ASSERT_TRUE(field) << s.field;
    dialogs.asked.clear();
    type(field, QString::fromLatin1(s.typed));
    QTest::keyClick(field, Qt::Key_Tab);
    for (const auto& [name, rows] : s.rows) {
      auto* table = w->findChild<vp::StringGrid*>(QString::fromLatin1(name));
      ASSERT_TRUE(table) << name;
      EXPECT_EQ(dataRowsOf(table), rows) << name;
    }
    std::vector<std::pair<vp::MessageKind, QString>> expected;
    if (!s.message.isEmpty()) expected.emplace_back(vp::MessageKind::Error, s.message);
    EXPECT_EQ(messages(dialogs), expected);
  }
}

}  // namespace vw::testing
