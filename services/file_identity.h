#pragma once
#include <QString>

namespace vs {
// True when both paths name one existing file (the same path, a link to it, or another
// hard link of it).
bool sameFile(const QString& a, const QString& b);
}  // namespace vs
