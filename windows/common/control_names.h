#pragma once
// The names a window's fields, lists and tables have for assistive tools, from what a
// reader sees around them:
//   * a field the label whose buddy it is, or its form label;
//   * in a grid of fields its row's caption and its column's heading (the labels stacked
//     right above it, else the grid's first row), and in a row of a caption and fields
//     the caption; a field between limits with the limit it is ("Shannon's H', lower
//     limit", "95% Confidence Limits, upper limit"), any other field after the first of
//     its row with the words right before it, or its place;
//   * a table, where nothing names it, its headings ("Table: Sample, Value").
// Leader dots and markup are not read. No two controls of a window keep one name: those
// that would share one are told apart by what stands around each, the first of these that
// differs among them: the heading of their section (a caption row without fields, a
// result page's title), the other words of their row ("per hectare", "(Moment
// Estimator)"), the result their row of limits follows; else by their place ("(2)").
// A control that its window names itself keeps its name.
class QWidget;

namespace vw {

// Names every field, list and table under `content` that its window has not named, and
// renews the names it gave before (the labels may have changed).
void nameControls(QWidget* content);

}  // namespace vw
