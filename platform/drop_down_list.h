#pragma once
// A drop-down list whose items stand for 32-bit codes (a time unit, a transformation).
//
//     auto* units = new vp::DropDownList({"Days", "Weeks", "Months", "Years", "Other"}, {}, 0, this);
//     connect(units, &vp::DropDownList::chosen, this, [](std::int32_t code) { ... });
//
// As with an option group, a choice of the user and a code set by the program (from an
// input file) take the same road: `choose` selects the item, stores the code and emits
// `chosen`. Without a code table the codes are item index + 1. The list is only chosen
// from, never typed into.
#include <QComboBox>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <optional>

namespace vp {

class DropDownList : public QComboBox {
  Q_OBJECT
 public:
  DropDownList(const QStringList& items, const QVector<std::int32_t>& codes, int defaultItem,
               QWidget* parent = nullptr);

  std::int32_t code() const { return codes_.value(currentIndex()); }
  int index() const { return currentIndex(); }
  int defaultIndex() const { return default_; }
  // The item of a code, or nothing when no item has it.
  std::optional<int> indexOf(std::int32_t code) const;
  // Selects item `index` (out of range: nothing happens, returns false) and emits `chosen`.
  bool choose(int index);
  // Selects the item of `code` as `choose` does; false (and no change) for an unknown code.
  bool chooseCode(std::int32_t code);
  // Selects the item of `code`, or, for a code that no item has, the item of the nearest
  // code below or above the list's codes (the first item below the smallest code, the last
  // above the largest), as `choose` does: a code read from a file lands in the list.
  void chooseNearest(std::int64_t code);
  // Back to the default item without emitting `chosen` (the window's show sets defaults).
  void reset();

 signals:
  void chosen(std::int32_t code);

 private:
  QVector<std::int32_t> codes_;
  int default_ = 0;
};

}  // namespace vp
