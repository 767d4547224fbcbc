#pragma once
// What the windows of counts in quadrats (the Poisson and negative binomial fits) say
// when the counts give no mean to work from: every estimate there divides by the number
// of quadrats or by the mean count.
#include <QString>

namespace vw {

inline const QString kNoQuadratCounted =
    QStringLiteral("The frequencies are all 0: at least one quadrat must have been counted.");
inline const QString kAllQuadratsEmpty = QStringLiteral(
    "Every quadrat holds 0 individuals: the mean count is 0, and the variance-to-mean ratio cannot be computed.");

}  // namespace vw
