#pragma once
// Values typed into a table's data cells, as data: each typed and committed with Enter,
// the boxes it shows (none: the value is taken), and the cell then holds what was typed,
// or, the value refused, what it held before.
//
//     expectTypedCells(w, dialogs, {{"AdvStringGrid1", 2, 3, "-1", {kTypedUse}},
//                                   {"AdvStringGrid1", 1, 3, "0.5", {}}},
//                      "7");
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "dialogs.h"
#include "procedure_window.h"
#include "string_grid.h"
#include "window_test_support.h"

namespace vw::testing {

struct TypedCell {
  const char* table;     // the table's object name
  int col, row;          // the data cell
  const char* typed;     // typed into it ("": the cell's editor cleared)
  QStringList messages;  // the boxes shown, in order; none: the value is taken
};

// Plays each case on `w` in order. `held`, where given, is set into each cell before it is
// typed into (so that a refused value shows); otherwise the cell keeps what the cases
// before left in it.
inline void expectTypedCells(ProcedureWindow* w, vp::AnsweringDialogs& dialogs, const std::vector<TypedCell>& cases,
                             const QString& held = {}) {
  for (const TypedCell& c : cases) {
    SCOPED_TRACE(std::string("'") + c.typed + "' at " + std::to_string(c.col) + "," + std::to_string(c.row) + " of " +
                 c.table);
    auto* table = w->findChild<vp::StringGrid*>(QString::fromLatin1(c.table));
    ASSERT_TRUE(table) << c.table;
    if (!held.isNull()) table->setCells(c.col, c.row, held);
    const QString before = table->cells(c.col, c.row);
    dialogs.asked.clear();
    typeCell(table, c.col, c.row, QString::fromLatin1(c.typed));
    EXPECT_EQ(dialogs.messageTexts(), c.messages);
    EXPECT_EQ(table->cells(c.col, c.row), c.messages.isEmpty() ? QString::fromLatin1(c.typed) : before);
  }
}

}  // namespace vw::testing
