#pragma once
// What a window's results mean, where the run checks them after the window has shown
// them, so that no window shows a result the data cannot give:
// - a test: its statistics, its degrees of freedom and its probability. A test with fewer
//   than 1 degree of freedom cannot be made: its fields show blank, and the note line
//   (result_note.h) says why;
// - a lower confidence limit that cannot lie below what is known (the animals already
//   removed, 0 for a density, a cover or a count): one that the formula puts below it is
//   shown at that bound, and the note line says it was raised to it. The report keeps the
//   formula's value;
// - the rows of limits and the probabilities, for the checks of every window's results.
//
//     checks.addTest({.statistics = {CHI2Num}, .degrees = NDFNum, .probability = ALPHA8Num});
//     checks.addLowerBound(XLLNum, [this] { return removed(); }, QStringLiteral("the animals already removed"));
//     checks.check();   // after the window has shown its results
//
// The window base declares the test of `addTestRow` and the probability of
// `addProbabilityRow`; `EngineWindow::lowerLimitAtLeast` declares a bound from the call.
#include <QString>

#include <functional>
#include <utility>
#include <vector>

#include "result_note.h"

namespace vp {
class NumberField;
}

namespace vw {

// The fields of one test.
struct TestFields {
  std::vector<vp::NumberField*> statistics;
  vp::NumberField* degrees = nullptr;
  vp::NumberField* probability = nullptr;
  // Why the test is blank when it has fewer than 1 degree of freedom; empty: kNoDegreeOfFreedom.
  QString reason{};
};

// The note of a test left blank for want of a degree of freedom.
inline const QString kNoDegreeOfFreedom =
    QStringLiteral("A test with fewer than 1 degree of freedom cannot be made: it is left blank.");

// What the report shows of a lower limit that the window shows raised to its bound: the
// formula's value, or (an engine that raises it itself) the bound as well.
enum class InReport { FormulasValue, RaisedToo };

// The note of a lower limit shown raised to its bound: the bound in the general form and
// what it is ("the number of animals already removed", "as a density cannot be negative").
QString raisedLimitNote(double bound, const QString& what, InReport report = InReport::FormulasValue);

class ResultChecks {
 public:
  explicit ResultChecks(ResultNote* note) : note_(note) {}

  // A lower limit and its bound, worked out from the run shown (a function of the call).
  struct LowerBound {
    vp::NumberField* limit;
    std::function<double()> bound;
    QString what;
    InReport report = InReport::FormulasValue;
  };
  struct Limits {
    vp::NumberField* lower;
    vp::NumberField* upper;
  };

  void addTest(TestFields test) {
    if (test.probability) probabilities_.push_back(test.probability);
    tests_.push_back(std::move(test));
  }
  void addProbability(vp::NumberField* field) { probabilities_.push_back(field); }
  void addLimits(vp::NumberField* lower, vp::NumberField* upper) { limits_.push_back({lower, upper}); }
  void addLowerBound(vp::NumberField* limit, std::function<double()> bound, QString what,
                     InReport report = InReport::FormulasValue) {
    bounds_.push_back({limit, std::move(bound), std::move(what), report});
  }

  // After the window has shown the results of a run: a test shown with fewer than 1 degree
  // of freedom blank with its reason (none when the window left its statistics blank: the
  // note says why already), a lower limit shown below its bound raised to it with the
  // note. A field shown blank or hidden is left as it is.
  void check() const;

  // What the window declared (the tests over every window read them).
  const std::vector<TestFields>& tests() const { return tests_; }
  const std::vector<vp::NumberField*>& probabilities() const { return probabilities_; }
  const std::vector<Limits>& limits() const { return limits_; }
  const std::vector<LowerBound>& lowerBounds() const { return bounds_; }

 private:
  ResultNote* note_;
  std::vector<TestFields> tests_;
  std::vector<vp::NumberField*> probabilities_;
  std::vector<Limits> limits_;
  std::vector<LowerBound> bounds_;
};

}  // namespace vw
