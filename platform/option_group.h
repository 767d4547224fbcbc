#pragma once
// A captioned group of radio buttons whose selection stands for a 32-bit code.
//
//     auto* g = new vp::OptionGroup("Sampling", {"With Replacement", "Without Replacement"},
//                                   {2, 1}, 1, this);   // codes per item, default item 1
//     connect(g, &vp::OptionGroup::chosen, this, [](int code) { ... });
//
// A click of the user and a code set by the program (from an input file) take the same
// road: `choose` selects the item, stores the code and emits `chosen`, so labels and
// controls that follow the option are switched the same way in both cases.
// Without a code table the codes are item index + 1 (a confidence group: 1, 2, 3).
// A negative default item makes a group that opens with no item selected (a chooser):
// until an item is chosen its index is -1 and its code 0.
#include <QGroupBox>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <optional>

class QButtonGroup;
class QRadioButton;

namespace vp {

class OptionGroup : public QGroupBox {
  Q_OBJECT
 public:
  OptionGroup(const QString& caption, const QStringList& items, const QVector<std::int32_t>& codes,
              int defaultItem, QWidget* parent = nullptr);

  // Breaks the item texts into lines no wider than `width` pixels, at blanks (a word
  // wider than that stands alone on its line), so that a group of long items fits a
  // narrow window. The words stay the items' own: `itemText` gives each text as made.
  void wrapItems(int width);

  // The code of the selected item; 0 while no item is selected.
  std::int32_t code() const { return index_ < 0 ? 0 : codes_.value(index_); }
  int index() const { return index_; }
  int defaultIndex() const { return default_; }
  int count() const { return static_cast<int>(codes_.size()); }
  QString itemText(int index) const;
  QRadioButton* button(int index) const;
  // The item of a code, or nothing when no item has it.
  std::optional<int> indexOf(std::int32_t code) const;

  // Selects item `index` (out of range: nothing happens, returns false) and emits `chosen`.
  bool choose(int index);
  // Selects the item of `code` as `choose` does; false (and no change) for an unknown code.
  bool chooseCode(std::int32_t code);
  // Back to the default item (none for a group without one), without emitting `chosen`
  // (the window's show sets defaults).
  void reset();
  // No item selected, without emitting `chosen`: a chooser clears its choice once the
  // window it opened has closed.
  void clear();

 signals:
  void chosen(std::int32_t code);

 private:
  void select(int index);

  QVector<std::int32_t> codes_;
  QStringList texts_;
  QButtonGroup* buttons_ = nullptr;
  int index_ = 0;
  int default_ = 0;
};

// Codes 1..n for n items.
QVector<std::int32_t> sequentialCodes(int n);

}  // namespace vp
