/*
 * Pairs each item with a code at the same position and reports selections by code. A user's pick
 * arrives through Qt's activated signal, a program's through choose(), and both end in chosen;
 * reset() alone selects silently.
 */
#include "drop_down_list.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "option_group.h"

namespace vp {

DropDownList::DropDownList(const QStringList& items, const QVector<std::int32_t>& codes, int defaultItem,
                           QWidget* parent)
    : QComboBox(parent), codes_(codes.isEmpty() ? sequentialCodes(static_cast<int>(items.size())) : codes),
      default_(defaultItem) {
  addItems(items);
  setEditable(false);
  setMaxVisibleItems(static_cast<int>(items.size()));
  setSizeAdjustPolicy(QComboBox::AdjustToContents);
  reset();
  // The user's choice (an item picked, or the arrow keys on the closed list).
  connect(this, &QComboBox::activated, this, [this](int index) { emit chosen(codes_.value(index)); });
}

std::optional<int> DropDownList::indexOf(std::int32_t code) const {
  const auto i = codes_.indexOf(code);
  if (i < 0) return std::nullopt;
  return static_cast<int>(i);
}

bool DropDownList::choose(int index) {
  if (index < 0 || index >= count()) return false;
  {
    // Silences Qt's own change signals. The block must end before the emit below, or chosen would
    // be swallowed too.
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
  }
  emit chosen(codes_.value(index));
  return true;
}

bool DropDownList::chooseCode(std::int32_t code) {
  const auto i = indexOf(code);
  return i && choose(*i);
}

void DropDownList::chooseNearest(std::int64_t code) {
  if (codes_.isEmpty()) return;
  // Clamping keeps the subtractions below from overflowing 64 bits.
  code = std::clamp<std::int64_t>(code, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max());
  int best = 0;
  // A tie keeps the earlier item: for codes 10 and 20, 15 selects 10.
  for (int i = 1; i < codes_.size(); ++i)
    if (std::llabs(codes_[i] - code) < std::llabs(codes_[best] - code)) best = i;
  choose(best);
}

void DropDownList::reset() {
  const QSignalBlocker quiet(this);
  // A default outside the list falls back to the first item.
  setCurrentIndex(default_ >= 0 && default_ < count() ? default_ : 0);
}

}  // namespace vp
