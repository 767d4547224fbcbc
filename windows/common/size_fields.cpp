#include "size_fields.h"

#include <algorithm>
#include <limits>

#include "data_table.h"
#include "dialogs.h"
#include "fields.h"
#include "string_grid.h"

namespace vw {

SizeFields::SizeFields(QWidget* window, Applied applied) : window_(window), applied_(std::move(applied)) {}

void SizeFields::add(vp::NumberField* field, int lo, int hi, const QString& rangeMessage, const QString& clickMessage,
                     bool warnOnExit) {
  sizes_.push_back({field, lo, hi, rangeMessage, clickMessage, warnOnExit, {}, {}});
}

SizeFields::Size* SizeFields::find(const vp::NumberField* field) {
  for (Size& s : sizes_)
    if (s.field == field) return &s;
  return nullptr;
}

const SizeFields::Size* SizeFields::find(const vp::NumberField* field) const {
  return const_cast<SizeFields*>(this)->find(field);
}

bool SizeFields::isSize(const vp::NumberField* field) const { return field && find(field); }

std::vector<SizeFields::Declared> SizeFields::declared() const {
  std::vector<Declared> out;
  for (const Size& s : sizes_) out.push_back({s.field, s.lo, s.hi, s.warnOnExit ? s.rangeMessage : QString()});
  return out;
}

std::optional<std::int32_t> SizeFields::inRange(const Size& s) const {
  const auto n = s.field->int32();
  if (!n || *n < s.lo || *n > s.hi) return std::nullopt;
  return n;
}

std::optional<std::int32_t> SizeFields::inRange(const vp::NumberField* field) const {
  const Size* s = find(field);
  return s ? inRange(*s) : std::nullopt;
}

void SizeFields::asksFirst(vp::NumberField* size, vp::StringGrid* table) {
  Size* s = size ? find(size) : nullptr;
  if (s && std::find(s->asksFirst.begin(), s->asksFirst.end(), table) == s->asksFirst.end())
    s->asksFirst.push_back(table);
}

void SizeFields::follow(vp::NumberField* size, DataTable* table, Extent extent) {
  Size* s = size ? find(size) : nullptr;
  if (!s) return;
  // Out of range, a data table shows rows up to the size's maximum (a size may stand for
  // several rows each), and its most columns.
  if (extent == Extent::Columns)
    s->followers.push_back([table](std::optional<std::int32_t> n) { table->setDataCols(n ? *n : table->maxCols()); });
  else
    s->followers.push_back([table, hi = s->hi](std::optional<std::int32_t> n) { table->setRowsForSize(n ? *n : hi); });
  // A click into a data table that follows the size asks for it first.
  asksFirst(size, table);
}

void SizeFields::follow(vp::NumberField* size, ResultTable* table, Extent extent) {
  Size* s = size ? find(size) : nullptr;
  if (!s) return;
  // Out of range, a result table shows all of its rows or columns; in range it may show a
  // few rows more than the size (its `sizeExtraRows`).
  if (extent == Extent::Columns)
    s->followers.push_back([table](std::optional<std::int32_t> n) { table->setDataCols(n ? *n : table->maxCols()); });
  else
    s->followers.push_back([table](std::optional<std::int32_t> n) {
      table->setDataRows(
          n ? static_cast<int>(std::min<std::int64_t>(std::int64_t{*n} + table->sizeExtraRows(), table->maxRows()))
            : table->maxRows());
    });
}

void SizeFields::follow(vp::NumberField* size, vp::StringGrid* table, Extent extent, int offset) {
  Size* s = size ? find(size) : nullptr;
  if (!s || !table) return;
  // Out of range, the count of the largest size.
  auto follower = [table, extent, offset, hi = s->hi](std::optional<std::int32_t> n) {
    const int count = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{n ? *n : hi} + offset, 0, std::numeric_limits<int>::max()));
    if (extent == Extent::Rows)
      table->setRowCount(count);
    else
      table->setColCount(count);
  };
  follower(inRange(*s));
  s->followers.push_back(std::move(follower));
}

bool SizeFields::apply(vp::NumberField* field, bool warn) {
  Size* s = find(field);
  if (!s) return true;
  const auto n = inRange(*s);
  for (const auto& follower : s->followers) follower(n);
  if (applied_) applied_(s->field, n);
  if (!n && warn && !s->rangeMessage.isEmpty()) vp::showError(window_, s->rangeMessage);
  return n.has_value();
}

void SizeFields::reapplyAll() {
  for (Size& s : sizes_) apply(s.field, false);
}

std::optional<QString> SizeFields::leave(vp::NumberField* field) {
  const Size* s = find(field);
  if (!s) return std::nullopt;
  // Its tables follow it whatever the focus does; the range message is the exit check.
  if (apply(field, false) || !s->warnOnExit || s->rangeMessage.isEmpty()) return std::nullopt;
  return s->rangeMessage;
}

bool SizeFields::refusesLoad(const vp::NumberField* field) const {
  const Size* s = find(field);
  return s && !s->rangeMessage.isEmpty();
}

QStringList SizeFields::clickMessages(const vp::StringGrid* table) const {
  QStringList shown;
  for (const Size& s : sizes_)
    if (std::find(s.asksFirst.begin(), s.asksFirst.end(), table) != s.asksFirst.end() && !inRange(s) &&
        !s.clickMessage.isEmpty() && !shown.contains(s.clickMessage))
      shown.push_back(s.clickMessage);
  return shown;
}

}  // namespace vw
