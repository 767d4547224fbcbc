#include "text_size_cache.h"

namespace vp {

namespace {

// Up to 7 characters below 256 with the length in the lowest byte; false otherwise.
bool packed(const QString& text, std::uint64_t& key) {
  const qsizetype n = text.size();
  if (n < 1 || n > 7) return false;
  const QChar* p = text.constData();
  std::uint64_t k = static_cast<std::uint64_t>(n);
  for (qsizetype i = 0; i < n; ++i) {
    if (p[i].unicode() > 0xFF) return false;
    k |= static_cast<std::uint64_t>(p[i].unicode()) << (8 * (i + 1));
  }
  key = k;
  return true;
}

}  // namespace

TextSizeCache::TextSizeCache(std::function<QSize(const QString&)> measure)
    : measure_(std::move(measure)), slots_(std::size_t{1} << kSlotBits) {}

QSize TextSizeCache::operator()(const QString& text) {
  std::uint64_t key = 0;
  if (packed(text, key)) {
    constexpr std::size_t mask = (std::size_t{1} << kSlotBits) - 1;
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
    for (;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.key == key) return slot.size;
      if (slot.key == 0) break;
    }
    // Filled at most half, so that every search ends soon at an empty slot; beyond that
    // the texts go through the hash.
    if (2 * (used_ + 1) <= static_cast<int>(slots_.size())) {
      const QSize s = measure_(text);
      slots_[i] = {key, s};
      ++used_;
      return s;
    }
  }
  if (auto it = others_.constFind(text); it != others_.constEnd()) return *it;
  const QSize s = measure_(text);
  others_.insert(text, s);
  return s;
}

}  // namespace vp
