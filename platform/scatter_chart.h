#pragma once
// A scatter chart of results on Qt Charts: one series of red points without labels, on
// a bottom and a left axis with titles, no legend and no title.
//
//     auto* chart = new vp::ScatterChart({.bottomTitle = "No. Previously Marked",
//                                         .leftTitle = "Proportion Marked",
//                                         .leftLabelFormat = "#,##0.##"}, this);
//     chart->add(10, 0.3);   // the axes widen to take the point
//     chart->clear();        // no points; the axes back to their start
//
// Axes. A value axis starts at 0 and, on every `add`, is widened to take the largest
// point (and a point below 0, which the windows never give), ending on a round tick: Qt
// does not widen an axis by itself. Its labels follow a display pattern
// (vp::patternForm: "#,##0.##" gives thousands separators and at most two decimals).
// Without points an axis runs from 0 to 1. A logarithmic left axis (base 10) runs from
// the power of 10 at or below the smallest y to the power of 10 at or above the largest,
// 1 to 10 without points; a point whose y is 0 or below, or a point that is not finite,
// cannot be drawn and is not added.
//
// Points are kept in the order they were added, or in ascending x (`sortByX`, a point
// goes after those with the same x). `points()` and the axis ranges and labels are what
// a test reads.
#include <QChartView>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QScatterSeries;
class QCategoryAxis;
class QLogValueAxis;

namespace vp {

class ScatterChart : public QChartView {
  Q_OBJECT
 public:
  enum class Marker { Circle, Diamond };
  struct Design {
    QString bottomTitle;
    QString leftTitle;
    Marker marker = Marker::Circle;
    bool logLeft = false;  // base-10 logarithmic left axis
    bool sortByX = false;  // points kept in ascending x
    QString bottomLabelFormat = QStringLiteral("#,##0.###");
    QString leftLabelFormat = QStringLiteral("#,##0.###");  // value axis only
  };
  struct Range {
    double min = 0, max = 0;
    bool operator==(const Range&) const = default;
  };

  explicit ScatterChart(Design design, QWidget* parent = nullptr);

  // Adds a point and widens the axes to take it; false when it cannot be drawn.
  bool add(double x, double y);
  void clear();

  QList<QPointF> points() const;
  Range bottomRange() const;
  Range leftRange() const;
  // The tick labels of the value axes, from the bottom or left end.
  QStringList bottomLabels() const;
  QStringList leftLabels() const;
  const Design& design() const { return design_; }
  QScatterSeries* series() const { return series_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  // The extent of the points on one axis.
  struct Extent {
    double lo = 0, hi = 0;
    bool any = false;
    void take(double v);
  };
  void setValueAxis(QCategoryAxis* axis, const Extent& extent, const QString& format);
  void setLogAxis();
  void widen();

  Design design_;
  QScatterSeries* series_ = nullptr;
  QCategoryAxis* bottom_ = nullptr;
  QCategoryAxis* left_ = nullptr;      // value left axis
  QLogValueAxis* logLeft_ = nullptr;   // or logarithmic left axis
  Extent x_, y_;
};

}  // namespace vp
