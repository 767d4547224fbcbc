#include "scatter_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLogValueAxis>
#include <QScatterSeries>

#include <algorithm>
#include <cmath>

#include "number_format.h"

namespace vp {

namespace {

// Intervals an axis is divided into, about.
constexpr double kIntervals = 5;
// Tolerance of a tick against the end of its axis, in steps.
constexpr double kSlack = 1e-9;
// More ticks than an axis ever has (about kIntervals + 1).
constexpr int kMaxTicks = 100;

// The step of round ticks for an axis of this length: 1, 2, 2.5 or 5 times a power of 10.
double tickStep(double length) {
  const double raw = length / kIntervals;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double norm = raw / magnitude;
  const double factor = norm <= 1 ? 1 : norm <= 2 ? 2 : norm <= 2.5 ? 2.5 : norm <= 5 ? 5 : 10;
  return factor * magnitude;
}

// The power of 10 at or below v (above: at or above), for v > 0.
double powerOf10(double v, bool above) {
  double p = std::pow(10.0, above ? std::ceil(std::log10(v)) : std::floor(std::log10(v)));
  // log10 of a value near a power of 10 may land on the wrong side of it.
  if (!above && p > v) p /= 10;
  if (!above && p * 10 <= v) p *= 10;
  if (above && p < v) p *= 10;
  if (above && p / 10 >= v) p /= 10;
  return p;
}

// Axis titles in the window's font, a little smaller and not bold, so that a long title
// beside a short axis stays whole.
void setTitle(QAbstractAxis* axis, const QString& title, const QFont& font) {
  QFont f = font;
  f.setPointSizeF(font.pointSizeF() * 0.9);
  axis->setTitleFont(f);
  axis->setTitleText(title);
}

QCategoryAxis* valueAxis(const QString& title, const QFont& font) {
  auto* axis = new QCategoryAxis;
  setTitle(axis, title, font);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  return axis;
}

}  // namespace

void ScatterChart::Extent::take(double v) {
  lo = any ? std::min(lo, v) : v;
  hi = any ? std::max(hi, v) : v;
  any = true;
}

ScatterChart::ScatterChart(Design design, QWidget* parent)
    : QChartView(new QChart, parent), design_(std::move(design)) {
  QChart* c = chart();
  c->legend()->hide();
  c->setTitle(QString());
  c->setMargins(QMargins(4, 4, 4, 4));
  c->setBackgroundRoundness(0);

  series_ = new QScatterSeries;
  series_->setColor(Qt::red);
  series_->setBorderColor(Qt::red);
  series_->setMarkerShape(design_.marker == Marker::Diamond ? QScatterSeries::MarkerShapeRotatedRectangle
                                                            : QScatterSeries::MarkerShapeCircle);
  series_->setMarkerSize(9);
  series_->setPointLabelsVisible(false);
  c->addSeries(series_);

  bottom_ = valueAxis(design_.bottomTitle, font());
  c->addAxis(bottom_, Qt::AlignBottom);
  series_->attachAxis(bottom_);
  if (design_.logLeft) {
    logLeft_ = new QLogValueAxis;
    setTitle(logLeft_, design_.leftTitle, font());
    logLeft_->setBase(10);
    logLeft_->setLabelFormat(QStringLiteral("%g"));
    logLeft_->setMinorTickCount(-1);  // a minor tick at each whole multiple
    c->addAxis(logLeft_, Qt::AlignLeft);
    series_->attachAxis(logLeft_);
  } else {
    left_ = valueAxis(design_.leftTitle, font());
    c->addAxis(left_, Qt::AlignLeft);
    series_->attachAxis(left_);
  }
  setRenderHint(QPainter::Antialiasing);
  setFocusPolicy(Qt::NoFocus);
  // Room for the axes, their titles and a plot; Qt's own minimum leaves no plot.
  setMinimumSize(minimumSizeHint());
  widen();
}

bool ScatterChart::add(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y) || (logLeft_ && y <= 0)) return false;
  const QPointF p(x, y);
  if (design_.sortByX) {
    const QList<QPointF> now = series_->points();
    const auto at = std::upper_bound(now.begin(), now.end(), p,
                                     [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    series_->insert(static_cast<int>(at - now.begin()), p);
  } else {
    series_->append(p);
  }
  x_.take(x);
  y_.take(y);
  widen();
  return true;
}

void ScatterChart::clear() {
  series_->clear();
  x_ = {};
  y_ = {};
  widen();
}

void ScatterChart::widen() {
  setValueAxis(bottom_, x_, design_.bottomLabelFormat);
  if (logLeft_)
    setLogAxis();
  else
    setValueAxis(left_, y_, design_.leftLabelFormat);
}

void ScatterChart::setValueAxis(QCategoryAxis* axis, const Extent& extent, const QString& format) {
  double lo = extent.any ? std::min(0.0, extent.lo) : 0.0;
  double hi = extent.any ? std::max(0.0, extent.hi) : 1.0;
  if (!(hi > lo)) hi = lo + 1;
  double step = tickStep(hi - lo);
  const double roundLo = std::floor(lo / step + kSlack) * step;
  const double roundHi = std::ceil(hi / step - kSlack) * step;
  if (std::isfinite(step) && step > 0 && std::isfinite(roundLo) && std::isfinite(roundHi)) {
    lo = roundLo;
    hi = roundHi;
  } else {
    step = hi - lo;  // at the end of the range of doubles: the two ends alone
  }

  for (const QString& label : axis->categoriesLabels()) axis->remove(label);
  // Each label stands at the end of its category, so the first category ends at `lo`.
  axis->setStartValue(lo - step);
  QStringList labels;
  for (int k = 0; k <= kMaxTicks; ++k) {
    const double v = lo + k * step;
    if (v > hi + kSlack * step) break;
    // Labels are the categories' names and must differ: a tick whose label would repeat
    // the one before (too few decimals in the pattern) stays unlabelled.
    const QString label = patternForm(v, format);
    if (labels.contains(label)) continue;
    labels << label;
    axis->append(label, v);
  }
  axis->setRange(lo, hi);
}

void ScatterChart::setLogAxis() {
  double lo = 1, hi = 10;
  if (y_.any) {
    lo = powerOf10(y_.lo, false);
    hi = std::max(powerOf10(y_.hi, true), lo * 10);
  }
  logLeft_->setRange(lo, hi);
}

QList<QPointF> ScatterChart::points() const { return series_->points(); }

ScatterChart::Range ScatterChart::bottomRange() const { return {bottom_->min(), bottom_->max()}; }

ScatterChart::Range ScatterChart::leftRange() const {
  if (logLeft_) return {logLeft_->min(), logLeft_->max()};
  return {left_->min(), left_->max()};
}

QStringList ScatterChart::bottomLabels() const { return bottom_->categoriesLabels(); }

QStringList ScatterChart::leftLabels() const {
  if (!logLeft_) return left_->categoriesLabels();
  QStringList labels;
  for (double p = logLeft_->min(); p <= logLeft_->max() * (1 + kSlack); p *= 10)
    labels << QString::asprintf("%g", p);
  return labels;
}

QSize ScatterChart::sizeHint() const { return QSize(360, 240).expandedTo(minimumSizeHint()); }

QSize ScatterChart::minimumSizeHint() const {
  // The left title stands upwards beside the plot: the chart is at least as high as it
  // is long, with room for the bottom axis's labels and title below it; the bottom title
  // as wide, with room for the left axis beside it.
  const QAbstractAxis* left = logLeft_ ? static_cast<QAbstractAxis*>(logLeft_) : left_;
  const QFontMetrics leftTitle(left->titleFont());
  const QFontMetrics bottomTitle(bottom_->titleFont());
  // (The chart elides a title longer than the plot beside it, and keeps a little room at
  // its ends.)
  const int axisRoom = 6 * fontMetrics().height() + 24;
  const auto length = [](const QFontMetrics& fm, const QString& t) { return fm.horizontalAdvance(t) * 6 / 5; };
  return {std::max(240, length(bottomTitle, bottom_->titleText()) + axisRoom),
          std::max(200, length(leftTitle, left->titleText()) + axisRoom)};
}

}  // namespace vp
