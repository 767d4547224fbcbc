#pragma once
// What the windows of counts in quadrats (the Poisson and negative binomial fits) say
// when the counts give no mean to work from: every estimate there divides by the number
// of quadrats or by the mean count.
#include <QString>

namespace vw {

inline const QString kNoQuadratCounted =
    QStringLiteral("The frequencies are all 0: at least one quadrat must have been counted.");
// One quadrat counted: the mean stands, but there is no variance to work from.
inline const QString kOneQuadrat = QStringLiteral(
    "One quadrat gives no variance: the variance, the variance-to-mean ratio and what is built on them need two "
    "quadrats or more.");
inline const QString kAllQuadratsEmpty = QStringLiteral(
    "Every quadrat holds 0 individuals: the mean count is 0, and the variance-to-mean ratio cannot be computed.");

}  // namespace vw
