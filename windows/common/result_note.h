#pragma once
// The note line of a window's results: results that cannot be estimated from data the
// checks accepted are shown blank, never as NaN, Inf or a made-up number, and the note
// line under the "Program Output" band says why. Clearing the results empties it.
//
//     notEstimable({XNNum, XLLNum, XULNum}, "No animal was recaptured, so the population cannot be estimated.");
//     notEstimable(AdvStringGrid2, {{4, 2}}, "The upper limit is unbounded: ...");   // cells of a result table
#include <QLabel>
#include <QString>
#include <utility>
#include <vector>

namespace vp {
class NumberField;
class StringGrid;
}

namespace vw {

class ResultNote : public QLabel {
  Q_OBJECT
 public:
  explicit ResultNote(QWidget* parent);
  // Adds a reason on a line of its own (a reason already shown is not repeated) and
  // shows the note.
  void add(const QString& reason);
  // Empties and hides the note.
  void clearNote();
  // The reasons shown, one a line; empty when there is none.
  QString reasons() const;

 private:
  QStringList reasons_;
};

// The reason shown where an upper confidence limit is infinite: the limits come from those
// of the reciprocal of the estimate, and the reciprocal's interval reaches 0.
inline const QString kUnboundedUpperLimit = QStringLiteral(
    "The upper confidence limit is unbounded: the confidence interval of the reciprocal of the estimate reaches 0.");

// A cell of a result table, (col, row) as the string grid addresses it.
struct ResultCell {
  int col;
  int row;
};

// Shows each field blank: a result the run could not estimate.
void showBlank(const std::vector<vp::NumberField*>& fields);
// Shows each cell of `table` blank, the same way.
void showBlank(vp::StringGrid* table, const std::vector<ResultCell>& cells);

}  // namespace vw
