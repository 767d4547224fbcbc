#pragma once
// The confidence code of the windows (1, 2, 3 for 90, 95, 99 per cent): its level as the
// labels show it, and the messages of a code read from an input file that names no level.
//     limitsLabel->setText(vw::confidenceLevel(code) + "% Confidence Limits");
//     fileCode(file, RadioGroup2, "...% Confidence Limits  1=90, 2=95, 3=99", vw::kConfidenceCode);
#include <QString>
#include <cstdint>

namespace vw {

// "90", "95" or "99" for the codes 1, 2, 3; a code outside 1..3 reads as 95.
inline QString confidenceLevel(std::int32_t code) {
  static const char* const levels[] = {"90", "95", "99"};
  return QString::fromLatin1(levels[code >= 1 && code <= 3 ? code - 1 : 1]);
}

// The label of limits at a code: "90% Confidence Limits" ..., then `more` where a
// window's label goes on (" for the Mean").
inline QString confidenceLimitsLabel(std::int32_t code, const QString& more = QString()) {
  return confidenceLevel(code) + QStringLiteral("% Confidence Limits") + more;
}

// The message of a code with no level. Most windows say it one way; the quadrat and
// capture-frequency windows name the file, and the shape-restricted transect window
// names the levels.
inline const QString kConfidenceCode = QStringLiteral("The confidence code must be 1, 2 or 3.");
inline const QString kConfidenceCodeInFile = QStringLiteral("The confidence code in the file must be 1, 2 or 3.");
inline const QString kConfidenceCodeLevels =
    QStringLiteral("The confidence code must be 1 (90 %), 2 (95 %) or 3 (99 %).");

}  // namespace vw
