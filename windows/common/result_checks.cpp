#include "result_checks.h"

#include "fields.h"
#include "number_format.h"

namespace vw {

namespace {

// A field the window shows with a number in it (not hidden by the window, not blank).
bool showsNumber(const vp::NumberField* field) {
  return field && !field->isHidden() && !field->text().trimmed().isEmpty();
}

}  // namespace

QString raisedLimitNote(double bound, const QString& what, InReport report) {
  const QString b = vp::generalForm(bound);
  const QString inReport = report == InReport::FormulasValue ? QStringLiteral("the report gives the formula's value")
                                                             : QStringLiteral("so does the report");
  return QStringLiteral("A lower confidence limit below %1 is shown raised to %1, %2; %3.").arg(b, what, inReport);
}

void ResultChecks::check() const {
  for (const TestFields& test : tests_) {
    if (!showsNumber(test.degrees) || !(test.degrees->value() < 1.0)) continue;
    // A test whose statistics the window left blank has its reason in the note already.
    bool shown = false;
    for (const vp::NumberField* f : test.statistics) shown = shown || showsNumber(f);
    std::vector<vp::NumberField*> blank = test.statistics;
    blank.push_back(test.degrees);
    if (test.probability) blank.push_back(test.probability);
    showBlank(blank);
    if (shown) note_->add(test.reason.isEmpty() ? kNoDegreeOfFreedom : test.reason);
  }
  for (const LowerBound& b : bounds_) {
    if (!showsNumber(b.limit)) continue;
    const double bound = b.bound();
    if (!(b.limit->value() < bound)) continue;
    b.limit->setValue(bound);
    note_->add(raisedLimitNote(bound, b.what, b.report));
  }
}

}  // namespace vw
