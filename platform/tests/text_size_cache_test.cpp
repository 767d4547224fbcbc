// The sizes of texts measured once while columns are fitted, and the columns fitted again
// after a change of font.
// Expected values: by hand (the measuring function's own sizes; the font's advances).
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QStringList>

#include "string_grid.h"
#include "text_size_cache.h"

namespace {

// Each text measured as (length, first character), counting the measurements.
struct Measured {
  QStringList asked;
  QSize operator()(const QString& t) {
    asked << t;
    return {static_cast<int>(t.size()), t.isEmpty() ? 0 : t.front().unicode()};
  }
};

TEST(TextSizeCache, MeasuresEachTextOnceShortLongAndBeyondItsOwnTable) {
  Measured m;
  vp::TextSizeCache sizes([&m](const QString& t) { return m(t); });
  // Short texts (packed), texts of 8 and more characters or beyond Latin-1 (hashed), and
  // texts that differ only in length or in a character's high byte.
  const QStringList texts = {"0",        "1.25",      "0.05",     "1234567",  "12345678", "a much longer text",
                             "\u0100",   "\u0101",    "A",        "AA",       "A\u0100",  QString(7, u'\xFF'),
                             QString(1, QChar(0))};
  for (int round = 0; round < 3; ++round)
    for (const QString& t : texts)
      EXPECT_EQ(sizes(t), QSize(static_cast<int>(t.size()), t.front().unicode())) << t.toStdString();
  EXPECT_EQ(m.asked, texts);
  EXPECT_EQ(sizes.size(), texts.size());

  // More short texts than its own table holds: the rest are still measured once.
  m.asked.clear();
  QStringList many;
  for (int i = 1000; i < 6000; ++i) many << QString::number(i);
  for (int round = 0; round < 2; ++round)
    for (const QString& t : many) ASSERT_EQ(sizes(t), QSize(static_cast<int>(t.size()), t.front().unicode())) << t.toStdString();
  EXPECT_TRUE(m.asked == many) << m.asked.size() << " measurements of " << many.size() << " texts";
}

// A grid keeps what it measured while its font stays the same: a larger font fits the
// columns to the larger texts.
TEST(TextSizeCache, GridFitsItsColumnsAgainAfterAChangeOfFont) {
  vp::StringGrid g;
  g.setColCount(2);
  g.setRowCount(3);
  g.setCells(1, 1, "12.50");
  g.setCells(1, 2, "Width of plant");
  g.autoSizeColumns();
  EXPECT_EQ(g.colWidth(1), QFontMetrics(g.font()).horizontalAdvance("Width of plant") + 4);
  QFont larger = g.font();
  larger.setPointSizeF(larger.pointSizeF() * 3);
  g.setFont(larger);
  g.autoSizeColumns();
  EXPECT_EQ(g.colWidth(1), QFontMetrics(larger).horizontalAdvance("Width of plant") + 4);
  // Widening to the texts measures them in the font of the moment too.
  larger.setPointSizeF(larger.pointSizeF() * 2);
  g.setFont(larger);
  g.widenToTexts();
  EXPECT_EQ(g.colWidth(1), QFontMetrics(larger).horizontalAdvance("Width of plant") + vp::StringGrid::kTextMargin);
}

}  // namespace
