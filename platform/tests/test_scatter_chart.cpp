// The scatter chart: axes that start at 0 and widen to take every point, the logarithmic
// left axis, points in ascending x, the axis label pattern, and a picture that shows the
// points.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QImage>
#include <QLegend>
#include <QScatterSeries>

#include <cmath>
#include <limits>
#include <ostream>

#include "scatter_chart.h"

using vp::ScatterChart;

void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join("|").toStdString() << '}'; }
namespace vp {
void PrintTo(const ScatterChart::Range& r, std::ostream* os) { *os << '[' << r.min << ", " << r.max << ']'; }
}  // namespace vp

namespace {

using Range = ScatterChart::Range;

ScatterChart::Design schnabelLike() {
  return {.bottomTitle = QStringLiteral("No. Previously Marked"),
          .leftTitle = QStringLiteral("Proportion Marked"),
          .leftLabelFormat = QStringLiteral("#,##0.##")};
}

TEST(ScatterChart, LooksAsDesigned) {
  ScatterChart circles(schnabelLike());
  EXPECT_FALSE(circles.chart()->legend()->isVisible());
  EXPECT_TRUE(circles.chart()->title().isEmpty());
  EXPECT_EQ(circles.series()->markerShape(), QScatterSeries::MarkerShapeCircle);
  EXPECT_EQ(circles.series()->color(), QColor(Qt::red));
  EXPECT_FALSE(circles.series()->pointLabelsVisible());
  const auto titles = [](const ScatterChart& c) {
    return QStringList{c.chart()->axes(Qt::Horizontal).value(0)->titleText(),
                       c.chart()->axes(Qt::Vertical).value(0)->titleText()};
  };
  EXPECT_EQ(titles(circles), (QStringList{"No. Previously Marked", "Proportion Marked"}));

  ScatterChart diamonds({.bottomTitle = QStringLiteral("Accumulated Catch"),
                         .leftTitle = QStringLiteral("Catch per Unit Effort"),
                         .marker = ScatterChart::Marker::Diamond});
  EXPECT_EQ(diamonds.series()->markerShape(), QScatterSeries::MarkerShapeRotatedRectangle);
  EXPECT_EQ(titles(diamonds), (QStringList{"Accumulated Catch", "Catch per Unit Effort"}));
}

TEST(ScatterChart, AxesGrowWithThePointsAndReturnToTheirStartAfterClear) {
  ScatterChart chart(schnabelLike());
  const Range start{0, 1};
  EXPECT_EQ(chart.bottomRange(), start);
  EXPECT_EQ(chart.leftRange(), start);
  EXPECT_EQ(chart.leftLabels(), (QStringList{"0", "0.2", "0.4", "0.6", "0.8", "1"}));

  struct Step {
    double x, y;
    Range bottom, left;
    QStringList leftLabels;
  };
  const Step steps[] = {
      {10, 0.3, {0, 10}, {0, 0.3}, {"0", "0.1", "0.2", "0.3"}},
      {17, 0.6, {0, 20}, {0, 0.6}, {"0", "0.2", "0.4", "0.6"}},
      // Smaller points do not shrink the axes.
      {1, 0.05, {0, 20}, {0, 0.6}, {"0", "0.2", "0.4", "0.6"}},
      // Thousands separators and at most two decimals on the left.
      {2500, 1234.5, {0, 2500}, {0, 1250}, {"0", "250", "500", "750", "1,000", "1,250"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.x << ", " << s.y);
    ASSERT_TRUE(chart.add(s.x, s.y));
    EXPECT_NEAR(chart.bottomRange().min, s.bottom.min, 1e-12);
    EXPECT_NEAR(chart.bottomRange().max, s.bottom.max, 1e-9);
    EXPECT_NEAR(chart.leftRange().min, s.left.min, 1e-12);
    EXPECT_NEAR(chart.leftRange().max, s.left.max, 1e-9);
    EXPECT_EQ(chart.leftLabels(), s.leftLabels);
    // Every point lies on the axes.
    for (const QPointF& p : chart.points()) {
      EXPECT_LE(p.x(), chart.bottomRange().max);
      EXPECT_LE(p.y(), chart.leftRange().max);
    }
  }
  EXPECT_EQ(chart.points().size(), 4);

  chart.clear();
  EXPECT_TRUE(chart.points().isEmpty());
  EXPECT_EQ(chart.bottomRange(), start);
  EXPECT_EQ(chart.leftRange(), start);
  EXPECT_EQ(chart.leftLabels(), (QStringList{"0", "0.2", "0.4", "0.6", "0.8", "1"}));
  // And it grows again from there.
  chart.add(3, 0.5);
  EXPECT_NEAR(chart.bottomRange().max, 3, 1e-12);
  EXPECT_NEAR(chart.leftRange().max, 0.5, 1e-12);
}

TEST(ScatterChart, PointThatCannotBeDrawnIsNotAdded) {
  ScatterChart chart(schnabelLike());
  constexpr double inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(chart.add(std::nan(""), 1));
  EXPECT_FALSE(chart.add(1, inf));
  EXPECT_TRUE(chart.points().isEmpty());
  EXPECT_EQ(chart.bottomRange(), (Range{0, 1}));
  // A value near the largest double keeps a finite axis.
  ScatterChart huge(schnabelLike());
  EXPECT_TRUE(huge.add(1, 1.7e308));
  EXPECT_TRUE(std::isfinite(huge.leftRange().max));
  EXPECT_GE(huge.leftRange().max, 1.7e308);
  EXPECT_LE(huge.leftLabels().size(), 2);
  // A negative value widens the axis below 0 rather than being lost.
  EXPECT_TRUE(chart.add(-3, 0.5));
  EXPECT_LE(chart.bottomRange().min, -3);
  EXPECT_EQ(chart.leftRange().min, 0);
}

TEST(ScatterChart, LogarithmicLeftAxisTakesTheRickerPoints) {
  ScatterChart chart({.bottomTitle = QStringLiteral("Accumulated Effort"),
                      .leftTitle = QStringLiteral("Catch per Unit Effort (Log scale)"),
                      .logLeft = true,
                      .sortByX = true});
  EXPECT_EQ(chart.leftRange(), (Range{1, 10}));
  // Catch per unit effort against the effort spent before each time.
  const double points[][2] = {{0, 12.5}, {30, 8.2}, {55, 3.1}};
  for (const auto& p : points) EXPECT_TRUE(chart.add(p[0], p[1]));
  EXPECT_EQ(chart.leftRange(), (Range{1, 100}));
  EXPECT_EQ(chart.leftLabels(), (QStringList{"1", "10", "100"}));
  EXPECT_NEAR(chart.bottomRange().max, 60, 1e-9);
  // A smaller point moves the start down a power of 10; an exact power stays the end.
  EXPECT_TRUE(chart.add(80, 0.45));
  EXPECT_TRUE(chart.add(90, 100));
  EXPECT_EQ(chart.leftRange(), (Range{0.1, 100}));
  // A catch per unit effort of 0 has no place on it.
  EXPECT_FALSE(chart.add(95, 0));
  EXPECT_FALSE(chart.add(96, -1));
  EXPECT_EQ(chart.points().size(), 5);
  chart.clear();
  EXPECT_EQ(chart.leftRange(), (Range{1, 10}));
}

TEST(ScatterChart, PointsStayInAscendingXWhenAsked) {
  ScatterChart::Design design;
  design.sortByX = true;
  ScatterChart sorted(design);
  ScatterChart asAdded({});
  const QPointF added[] = {{5, 1}, {2, 1}, {9, 1}, {2, 3}, {0, 4}};
  for (const QPointF& p : added) {
    sorted.add(p.x(), p.y());
    asAdded.add(p.x(), p.y());
  }
  EXPECT_EQ(sorted.points(), (QList<QPointF>{{0, 4}, {2, 1}, {2, 3}, {5, 1}, {9, 1}}));
  EXPECT_EQ(asAdded.points(), (QList<QPointF>{{5, 1}, {2, 1}, {9, 1}, {2, 3}, {0, 4}}));
}

// Red pixels of the chart as it is painted.
int redPixels(ScatterChart& chart) {
  const QImage image = chart.grab().toImage();
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
    }
  return red;
}

TEST(ScatterChart, RenderedImageShowsThePoints) {
  for (bool log : {false, true}) {
    SCOPED_TRACE(log ? "log" : "linear");
    ScatterChart chart({.bottomTitle = QStringLiteral("x"), .leftTitle = QStringLiteral("y"), .logLeft = log});
    chart.resize(400, 300);
    chart.show();
    QApplication::processEvents();
    EXPECT_EQ(redPixels(chart), 0);
    const QImage empty = chart.grab().toImage();
    for (int i = 1; i <= 6; ++i) chart.add(i * 10, i * 1.5);
    QApplication::processEvents();
    const QImage drawn = chart.grab().toImage();
    EXPECT_NE(drawn, empty);
    // Six markers of 9 pixels: a few hundred red pixels.
    EXPECT_GT(redPixels(chart), 6 * 20);
    chart.clear();
    QApplication::processEvents();
    EXPECT_EQ(redPixels(chart), 0);
  }
}

}  // namespace
