#pragma once
// The message of a confidence code read from an input file that names no level, shared
// by every window that keeps a confidence option in its file:
//     fileCode(file, RadioGroup2, "...% Confidence Limits  1=90, 2=95, 3=99", vw::kConfidenceCode);
#include <QString>

namespace vw {

inline const QString kConfidenceCode = QStringLiteral("The confidence code must be 1, 2 or 3.");

}  // namespace vw
