#pragma once
// vp::TextSizeCache: the size of each text measured once while a table's columns are
// fitted to their texts. The cells of a large table repeat a few hundred short texts
// ("0", "1.25"); such a text (at most 7 characters of Latin-1) is looked up by its
// characters packed into one number, in a small table of its own, so a lookup neither
// hashes nor compares a string. Longer texts go through a QHash.
//
//     vp::TextSizeCache sizes([&](const QString& t) { return measured(t); });
//     for (...) widest = std::max(widest, sizes(text).width());
#include <QHash>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace vp {

class TextSizeCache {
 public:
  explicit TextSizeCache(std::function<QSize(const QString&)> measure);

  // The measured size of `text` (measured on its first lookup).
  QSize operator()(const QString& text);
  // The texts measured so far.
  qsizetype size() const { return used_ + others_.size(); }

 private:
  struct Slot {
    std::uint64_t key = 0;  // 0: empty (a packed key holds the text's length, never 0)
    QSize size;
  };
  static constexpr int kSlotBits = 12;

  std::function<QSize(const QString&)> measure_;
  std::vector<Slot> slots_;
  int used_ = 0;
  QHash<QString, QSize> others_;
};

}  // namespace vp
