/*
 * Zeroes or blanks a window's registered result widgets together with its note line, through
 * pointers it does not own, so each must stay valid while clear() can run.
 */
#include "window_results.h"

#include "data_table.h"
#include "fields.h"

namespace vw {

WindowResults::WindowResults(ResultNote* note, std::function<void()> cleared)
    : note_(note), cleared_(std::move(cleared)) {}

void WindowResults::add(vp::NumberField* field) { fields_.push_back(field); }

void WindowResults::add(ResultTable* table) { tables_.push_back(table); }

void WindowResults::clear() {
  if (held_) return;
  for (vp::NumberField* f : fields_) f->setValue(0.0);
  for (ResultTable* t : tables_) t->clear();
  note_->clearNote();
  // Calling an empty std::function throws, so a window with nothing of its own passes none.
  if (cleared_) cleared_();
}

void WindowResults::notEstimable(const std::vector<vp::NumberField*>& fields, const QString& reason) {
  showBlank(fields);
  note_->add(reason);
}

void WindowResults::notEstimable(vp::StringGrid* table, const std::vector<ResultCell>& cells, const QString& reason) {
  showBlank(table, cells);
  note_->add(reason);
}

}  // namespace vw
