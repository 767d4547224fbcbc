#pragma once
// The counts-or-frequencies table pair (counts_or_frequencies.h) as a window opens with
// it: the raw table, hidden, one count a quadrat and `rows` quadrats, blank; the frequency
// table, shown, the class values 0 to rows - 1 with frequency 0. And each menu entry opens
// a fresh window with it, whatever the window before chose.
#include <gtest/gtest.h>

#include <QString>

#include "data_table.h"
#include "dialogs.h"
#include "shell_test_support.h"
#include "window_fixture.h"
#include "window_test_support.h"

namespace vw::testing {

// `frequencyFixedCols`: 1 where the class values are a fixed column, 0 where they are an
// ordinary one.
inline void expectCountsOrFrequenciesAsOpened(const vw::DataTable* raw, const vw::DataTable* frequencies, int rows,
                                              int frequencyFixedCols) {
  const QString last = QString::number(rows);
  EXPECT_FALSE(raw->isVisible());
  EXPECT_TRUE(frequencies->isVisible());
  EXPECT_EQ(raw->cells(0, 0), QStringLiteral("Quadrat Number"));
  EXPECT_EQ(raw->cells(1, 0), QStringLiteral("Number of Individuals in Quadrat"));
  EXPECT_EQ(raw->dataRows(), rows);
  EXPECT_EQ(raw->cells(0, rows), last);
  EXPECT_EQ(raw->cells(1, 1), " ");
  EXPECT_EQ(raw->cells(1, rows), " ");
  EXPECT_EQ(frequencies->cells(0, 0), QStringLiteral("Number of Individuals in Quadrat"));
  EXPECT_EQ(frequencies->cells(1, 0), QStringLiteral("Frequency"));
  EXPECT_EQ(frequencies->fixedCols(), frequencyFixedCols);
  EXPECT_EQ(frequencies->cells(0, 1), "0");
  EXPECT_EQ(frequencies->cells(0, rows), QString::number(rows - 1));
  EXPECT_EQ(frequencies->cells(1, rows), "0");
}

// Opened from each of its menu entries (`openFromMenus`), the window of `className` has the
// frequencies chosen and the raw table blank, though the window opened before chose raw
// counts and held one.
template <class Window>
void expectMenuEntriesOpenTheTablePairFresh(const char* className, void (*registerChapter)(vs::WindowFactories&)) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  EXPECT_EQ(openFromMenus<Window>(className, registerChapter,
                                  [](Window* w) {
                                    EXPECT_EQ(w->IDATA, 2);
                                    EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), " ");
                                    clickOption(w->RadioGroupIDATA->button(0));
                                    w->AdvStringGrid1->setCells(1, 1, "4");
                                  }),
            2);
}

}  // namespace vw::testing
