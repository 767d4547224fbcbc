#pragma once
// The counts-or-frequencies table pair (counts_or_frequencies.h) as a window opens with
// it: the raw table, hidden, one count a quadrat and `rows` quadrats, blank; the frequency
// table, shown, the class values 0 to rows - 1 with frequency 0.
#include <gtest/gtest.h>

#include <QString>

#include "data_table.h"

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

}  // namespace vw::testing
