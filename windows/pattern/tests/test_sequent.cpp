// The four decision-line windows (means, variances, proportions, negative binomial
// counts), one class with a member per plan, driven as a user drives them.
//
// Expected values from Wald's sequential probability ratio test, alpha the risk of
// deciding for H(2) when H(1) holds and beta that of deciding for H(1) when H(2) holds:
// the lower line at ln(beta/(1 - alpha)), the upper at ln((1 - beta)/alpha) of the log
// likelihood ratio, and the expected sample sizes by Wald's approximation through the
// operating characteristic, computed in R by a root search
// (tools/oracles/sequential_plans.R):
//   means      alpha = beta = 0.05, means 10 and 12, variance 4: slope 11, intercepts
//              -+ 4 ln 19 / 2 = -+ 5.888878; n = 5.29999 at 10 and 12, 8.669721 at 11.
//   variances  4 and 9: slope 5.838698, intercepts -+ 42.39992; n = 20.75378 at 4,
//              12.07095 at 9, 26.36745 at the slope.
//   proportions 0.2 and 0.4: slope 0.2933049, intercepts -+ 3.001989; n = 28.95656 at
//              0.2, 25.32255 at 0.4, 43.15501 at 0.3, 4.247928 at 1 and 10.23505 at 0.
//   counts     means 2 and 4, k 1.5: slope 2.811295, intercepts -+ 12.20938; n =
//              13.54432 at 2, 9.244044 at 4, 17.36173 at 3, 2.352077 at 8, 4.342973 at 0.
// The sample files and each member with unequal risks were worked the same way (numbers in
// kSamples and kUnequalRisks below).
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRegularExpression>

#include <cmath>
#include <string>

#include "form_sequent.h"
#include "notice.h"
#include "number_read.h"
#include "application.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

template <int Plan>
class Member : public TFormSequent {
 public:
  static constexpr int kPlan = Plan;
  explicit Member(QWidget* parent = nullptr) : TFormSequent(Plan, parent) {}
};
using Means = Member<1>;
using Variances = Member<2>;
using Proportions = Member<3>;
using Counts = Member<4>;

const QString kAlpha = QStringLiteral("Alpha must be between 0 and 1.");
const QString kBeta = QStringLiteral("Beta must be between 0 and 1.");
const QString kLower = QStringLiteral("Critical Lower Value must be a positive number.");
const QString kUpper = QStringLiteral("Critical Upper Value must be a positive number.");
const QString kVariance = QStringLiteral("Variance must be a positive number.");
const QString kExponent = QStringLiteral("Exponent k must be a positive number.");
const QString kRiskSum = QStringLiteral("Alpha + Beta must be less than 1.");
const QString kOrder = QStringLiteral("Critical Upper Value must be greater than the Critical Lower Value.");
const QString kLowerProportion = QStringLiteral("Critical Lower Value must be a proportion above 0 and below 1.");
const QString kUpperProportion = QStringLiteral("Critical Upper Value must be a proportion above 0 and below 1.");

// A shown number: its decimals, and its value within the rounding of the text (the
// decimals, or the 7 significant digits of a table cell) and of a 32-bit result.
void expectShown(const QString& text, double value, int decimals) {
  SCOPED_TRACE(text.toStdString());
  const qsizetype point = text.indexOf(u'.');
  EXPECT_EQ(point < 0 ? 0 : text.size() - point - 1, decimals);
  const double magnitude = value == 0 ? 0 : std::floor(std::log10(std::fabs(value)));
  const double tolerance = std::max(0.5 * std::pow(10.0, -decimals), 0.5 * std::pow(10.0, magnitude - 6)) +
                           3e-7 * std::fabs(value);
  EXPECT_NEAR(text.toDouble(), value, tolerance);
}

// What each member's run of its sample file gives, by hand.
struct Sample {
  const char* file;
  double h0, b, h1;
  double lines[5][3];        // sample size, lower line, upper line
  double expected[5][2];     // parameter, expected sample size (3 or 5 rows)
  const char* reportHeading; // the plan's own line in the report
};

const Sample kSamples[] = {
    // Aphids: alpha 0.05, beta 0.10, means 8 and 12, variance 36.
    {"Sequent1.in", -20.2616262, 10, 26.0133458,
     {{0, -20.2616262, 26.0133458}, {10, 79.7383738, 126.013346}, {50, 479.738374, 526.013346},
      {100, 979.738374, 1026.01335}, {300, 2979.73837, 3026.01335}},
     {{8, 8.97393879}, {12, 10.6929243}, {10, 14.640908}},
     "  * MEANS FROM A NORMAL DISTRIBUTION"},
    // Trout lengths: alpha = beta = 0.05, variances 2.5 and 6.
    {"Sequent2.in", -25.2380484, 3.75200887, 25.2380484,
     {{0, -25.2380484, 25.2380484}, {10, 12.2820404, 62.7581371}, {50, 162.362395, 212.838492},
      {100, 349.962839, 400.438936}, {300, 1100.36461, 1150.84071}},
     {{2.5, 18.1422385}, {6, 10.1042408}, {3.75200887, 22.6231892}},
     "  * VARIANCES FROM A NORMAL DISTRIBUTION"},
    // Browsed seedlings: alpha 0.05, beta 0.10, proportions 0.1 and 0.3.
    {"Sequent3.in", -1.66771408, 0.186168942, 2.14113235,
     {{0, -1.66771408, 2.14113235}, {10, 0.193975333, 4.00282176}, {50, 7.640733, 11.4495794},
      {100, 16.9491801, 20.7580265}, {300, 54.1829684, 57.9918149}},
     {{0.1, 17.1439005}, {0.3, 15.4636857}, {0.2, 23.2478981}, {1, 2.63092975}, {0, 8.95806824}},
     "  PROPORTIONS FROM BINOMIAL DISTRIBUTION"},
    // Budworm larvae: alpha = beta = 0.10, means 5 and 10, k 2.2.
    {"Sequent4.in", -13.2528783, 6.99779877, 13.2528783,
     {{0, -13.2528783, 13.2528783}, {10, 56.7251094, 83.230866}, {50, 336.63706, 363.142817},
      {100, 686.526998, 713.032755}, {300, 2086.08675, 2112.59251}},
     {{5, 5.30699228}, {10, 3.53150966}, {7.5, 5.67334272}, {20, 1.01493609}, {0, 1.89386388}},
     "  COUNTS FROM A NEGATIVE BINOMIAL DISTRIBUTION"},
};

// Inputs that run in every member: alpha, beta, the critical values, the extra field.
struct Inputs {
  const char *alpha, *beta, *lower, *upper, *extra;
};
const Inputs kValid[] = {{"0.05", "0.05", "10", "12", "4"},
                         {"0.05", "0.05", "4", "9", ""},
                         {"0.05", "0.05", "0.2", "0.4", ""},
                         {"0.05", "0.05", "2", "4", "1.5"}};

template <class W>
class SequentWindow : public WindowFixture<W> {
 protected:
  const TFormSequent::Member& kind() const { return this->w->kind(); }
  int plan() const { return kind().plan; }
  vp::NumberField* extra() const { return this->w->SSNum ? this->w->SSNum : this->w->XKNum; }
  void enterAll(const Inputs& in) {
    type(this->w->ALNum, QString::fromLatin1(in.alpha));
    type(this->w->BENum, QString::fromLatin1(in.beta));
    type(this->w->XONENum, QString::fromLatin1(in.lower));
    type(this->w->XTWONum, QString::fromLatin1(in.upper));
    if (extra()) type(extra(), QString::fromLatin1(in.extra));
  }
  std::vector<vp::NumberField*> resultFields() const {
    std::vector<vp::NumberField*> out{this->w->H0Num, this->w->B0Num, this->w->H1Num, this->w->B1Num,
                                      this->w->X0Num, this->w->XN1Num, this->w->X1Num, this->w->XN2Num,
                                      this->w->X3Num, this->w->XN3Num};
    if (this->w->X4Num) out.insert(out.end(), {this->w->X4Num, this->w->XN4Num, this->w->X5Num, this->w->XN5Num});
    return out;
  }
  QStringList resultTexts() const {
    QStringList out;
    for (auto* f : resultFields()) out << f->text();
    return out;
  }
  QStringList tableRow(int r) const {
    return {this->w->AdvStringGrid1->cells(0, r), this->w->AdvStringGrid1->cells(1, r),
            this->w->AdvStringGrid1->cells(2, r)};
  }
  // Every result field at 0 with its decimals, "0" in every cell of the table.
  void expectCleared() const {
    for (auto* f : resultFields()) {
      EXPECT_EQ(f->value(), 0.0) << f->objectName().toStdString();
      EXPECT_EQ(f->text(), QString::number(0.0, 'f', f->decimals())) << f->objectName().toStdString();
    }
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(tableRow(r), QStringList(3, "0")) << r;
  }
  // The pairs (parameter field, expected-size field) in the window's order.
  std::vector<std::pair<vp::NumberField*, vp::NumberField*>> expectedRows() const {
    std::vector<std::pair<vp::NumberField*, vp::NumberField*>> out{
        {this->w->X0Num, this->w->XN1Num}, {this->w->X1Num, this->w->XN2Num}, {this->w->X3Num, this->w->XN3Num}};
    if (this->w->X4Num) out.insert(out.end(), {{this->w->X4Num, this->w->XN4Num}, {this->w->X5Num, this->w->XN5Num}});
    return out;
  }
  // The two lines, the table of points and every expected sample size with its parameter
  // value, as the window shows them after a run.
  void expectLinesAndSizes(double h0, double b, double h1, const double (&lines)[5][3],
                           const double (&expected)[5][2]) const {
    expectShown(this->w->H0Num->text(), h0, 5);
    expectShown(this->w->B0Num->text(), b, 5);
    expectShown(this->w->B1Num->text(), b, 5);
    expectShown(this->w->H1Num->text(), h1, 5);
    for (int r = 1; r <= 5; ++r) {
      SCOPED_TRACE(r);
      expectShown(this->w->AdvStringGrid1->cells(0, r), lines[r - 1][0], 0);
      expectShown(this->w->AdvStringGrid1->cells(1, r), lines[r - 1][1], 4);
      expectShown(this->w->AdvStringGrid1->cells(2, r), lines[r - 1][2], 4);
    }
    const auto rows = expectedRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(i);
      expectShown(rows[i].first->text(), expected[i][0], rows[i].first->decimals());
      expectShown(rows[i].second->text(), expected[i][1], 1);
    }
  }
};

struct MemberNames {
  template <typename T>
  static std::string GetName(int) {
    return "TFormSequent" + std::to_string(T::kPlan);
  }
};

using Members = ::testing::Types<Means, Variances, Proportions, Counts>;
TYPED_TEST_SUITE(SequentWindow, Members, MemberNames);

TYPED_TEST(SequentWindow, ShowsItsMember) {
  TFormSequent* w = this->w.data();
  const int plan = this->plan();
  const char* captions[] = {"Means - Normal Distribution", "Variances - Normal Distribution",
                            "Proportions - Binomial Distribution", "Counts - Negative Binomial Distribution"};
  const char* equations[] = {"(Eqs. 9.1 - 9.5)", "(Eqs. 9.10 - 9.12)", "(Eqs. 9.17 - 9.19)", "(Eqs. 9.26 - 9.28)"};
  EXPECT_EQ(w->objectName(), QStringLiteral("TFormSequent%1").arg(plan));
  EXPECT_EQ(w->windowTitle(),
            QStringLiteral("Sequential Sampling:  ") + captions[plan - 1] + QStringLiteral(",  Version 7.4"));
  EXPECT_EQ(w->EquationLabel->text(), QString::fromLatin1(equations[plan - 1]));
  EXPECT_EQ(w->libraryFile(), QStringLiteral("STEPSAMP.DLL"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  // Inputs: four for all, the variance for means and k for counts.
  for (auto* f : {w->ALNum, w->BENum, w->XONENum, w->XTWONum}) {
    EXPECT_EQ(f->text(), QStringLiteral("0"));
    EXPECT_EQ(f->decimals(), 3);
  }
  EXPECT_EQ(w->SSNum != nullptr, plan == 1);
  EXPECT_EQ(w->XKNum != nullptr, plan == 4);
  if (this->extra()) {
    EXPECT_EQ(this->extra()->decimals(), 4);
  }
  // Results: 5 decimals on the lines, 1 on the sizes, 4 or 3 on the parameters.
  EXPECT_EQ(this->expectedRows().size(), plan <= 2 ? 3u : 5u);
  for (auto* f : {w->H0Num, w->B0Num, w->H1Num, w->B1Num}) EXPECT_EQ(f->decimals(), 5);
  for (auto [x, n] : this->expectedRows()) {
    EXPECT_EQ(x->decimals(), plan <= 2 ? 4 : 3);
    EXPECT_EQ(n->decimals(), 1);
  }
  EXPECT_EQ(w->findChild<QLabel*>("LabelTimes0")->text(), QString(QChar(0x00D7)));
  EXPECT_EQ(w->findChild<QLabel*>("LabelWhen1")->text(), QStringLiteral("When parameter ="));
  EXPECT_EQ(w->findChild<QLabel*>("LabelAverage1")->text(), QStringLiteral("n will average"));
  // The table: a header row and no fixed column.
  EXPECT_EQ(this->tableRow(0), (QStringList{"Sample Size", "Lower Line Y", "Upper Line Y"}));
  EXPECT_EQ(w->AdvStringGrid1->fixedCols(), 0);
  EXPECT_EQ(w->AdvStringGrid1->dataRows(), 5);
  EXPECT_FALSE(w->AdvStringGrid1->editable());
  // On show: means zero everything; variances zero the fields and leave the cells empty;
  // proportions and counts leave both as made.
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(this->tableRow(r), QStringList(3, plan == 1 ? "0" : "")) << r;
  for (auto* f : this->resultFields())
    EXPECT_EQ(f->text(), plan <= 2 ? QString::number(0.0, 'f', f->decimals()) : QStringLiteral("0"))
        << f->objectName().toStdString();
}

TYPED_TEST(SequentWindow, AnyInputChangeZeroesEveryResultAndTheTable) {
  std::vector<vp::NumberField*> inputs{this->w->ALNum, this->w->BENum, this->w->XONENum, this->w->XTWONum};
  if (this->extra()) inputs.push_back(this->extra());
  // The first change writes "0" into the cells that were empty.
  QTest::keyClick(this->w->ALNum, Qt::Key_5);
  this->expectCleared();
  for (vp::NumberField* f : inputs) {
    SCOPED_TRACE(f->objectName().toStdString());
    this->enterAll(kValid[this->plan() - 1]);
    this->run();
    ASSERT_TRUE(this->messages().empty()) << this->dialogs.messageTexts().join("|").toStdString();
    ASSERT_NE(this->w->H1Num->value(), 0.0);
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClick(f, Qt::Key_0);
    this->expectCleared();
  }
}

struct CheckCase {
  const char* name;
  Inputs in;          // "*": the member's valid value; "_", "^": its lower, its upper value
  const char* fault;  // "alpha", "beta", "sum", "lower", "upper", "order", "extra"; "": runs
};

const CheckCase kChecks[] = {
    {"alpha_zero", {"0", "*", "*", "*", "*"}, "alpha"},
    {"alpha_one", {"1", "*", "*", "*", "*"}, "alpha"},
    {"alpha_negative", {"-0.05", "*", "*", "*", "*"}, "alpha"},
    // Text is named as such before the window's checks.
    {"alpha_not_a_number", {"abc", "*", "*", "*", "*"}, "text"},
    {"beta_zero", {"*", "0", "*", "*", "*"}, "beta"},
    {"beta_one", {"*", "1", "*", "*", "*"}, "beta"},
    {"beta_above_one", {"*", "1.5", "*", "*", "*"}, "beta"},
    {"lower_negative", {"*", "*", "-0.001", "*", "*"}, "lower"},
    {"upper_negative", {"*", "*", "*", "-1", "*"}, "upper"},
    {"extra_zero", {"*", "*", "*", "*", "0"}, "extra"},
    {"extra_negative", {"*", "*", "*", "*", "-2"}, "extra"},
    // The first fault only, in the order alpha, beta, lower, upper, the extra field.
    {"all_wrong", {"0", "0", "-1", "-1", "0"}, "alpha"},
    {"beta_then_the_rest", {"*", "1", "-1", "-1", "0"}, "beta"},
    {"lower_then_the_rest", {"*", "*", "-1", "-1", "0"}, "lower"},
    {"upper_then_extra", {"*", "*", "*", "-1", "0"}, "upper"},
    // Wald's lines cross unless alpha + beta < 1 and the upper value lies above the lower.
    {"risks_sum_to_one", {"0.5", "0.5", "*", "*", "*"}, "sum"},
    {"risks_above_one", {"0.6", "0.7", "*", "*", "*"}, "sum"},
    {"equal_critical_values", {"*", "*", "*", "_", "*"}, "order"},
    {"critical_values_reversed", {"*", "*", "^", "_", "*"}, "order"},
    {"order_before_extra", {"*", "*", "^", "_", "0"}, "order"},
    // Almost 0 and almost 1 are inside.
    {"alpha_small", {"0.001", "*", "*", "*", "*"}, ""},
    {"risks_just_below_one", {"0.001", "0.998", "*", "*", "*"}, ""},
};

TYPED_TEST(SequentWindow, ChecksRunInOrderAndTheFirstFaultStopsTheRun) {
  const int plan = this->plan();
  const char* extra = this->w->SSNum ? "SSNum" : this->w->XKNum ? "XKNum" : nullptr;
  for (const CheckCase& c : kChecks) {
    SCOPED_TRACE(c.name);
    const Inputs& valid = kValid[plan - 1];
    const auto pick = [&valid](const char* given, const char* fallback) {
      return *given == '*' ? fallback : *given == '_' ? valid.lower : *given == '^' ? valid.upper : given;
    };
    std::vector<Edit> edits{keyed("ALNum", pick(c.in.alpha, valid.alpha)), keyed("BENum", pick(c.in.beta, valid.beta)),
                            keyed("XONENum", pick(c.in.lower, valid.lower)),
                            keyed("XTWONum", pick(c.in.upper, valid.upper))};
    if (extra) edits.push_back(keyed(extra, pick(c.in.extra, valid.extra)));
    edits.push_back(keyed("FMTEdit", "title"));  // the focus starts elsewhere
    const std::string fault = c.fault;
    // A member without a variance or k field has no fifth check.
    const bool runs = fault.empty() || (fault == "extra" && !extra);
    QString message;
    const char* field = nullptr;
    if (!runs) {
      message = fault == "text"    ? QStringLiteral("Probability of Type I error (alpha): 'abc' is not a number.")
                : fault == "alpha" ? kAlpha
                : fault == "beta"  ? kBeta
                : fault == "sum"   ? kRiskSum
                : fault == "lower" ? (plan == 3 ? kLowerProportion : kLower)
                : fault == "upper" ? (plan == 3 ? kUpperProportion : kUpper)
                : fault == "order" ? kOrder
                : plan == 1        ? kVariance
                                   : kExponent;
      field = fault == "alpha" || fault == "text"    ? "ALNum"
              : fault == "beta" || fault == "sum"    ? "BENum"
              : fault == "lower"                     ? "XONENum"
              : fault == "upper" || fault == "order" ? "XTWONum"
                                                     : extra;
    }
    this->open();
    this->expectRefused(Refusal{c.name, {}, nullptr, edits, message, field}.showingWhileEditing(std::nullopt));
    if (runs) {
      EXPECT_NE(this->w->H1Num->value(), 0.0);
    } else {
      this->expectCleared();
    }
  }
}

// A mean of 0 is a mean; variances, proportions and counts are divided by their critical
// values or taken logarithms of, so 0 is refused there.
TYPED_TEST(SequentWindow, ZeroLowerValuePassesOnlyForMeans) {
  const int plan = this->plan();
  Inputs in = kValid[plan - 1];
  in.lower = "0";
  this->enterAll(in);
  this->run();
  if (plan == 1) {
    EXPECT_TRUE(this->messages().empty()) << this->dialogs.messageTexts().join("|").toStdString();
    EXPECT_TRUE(this->reportExists());
    EXPECT_EQ(this->w->X0Num->text(), QStringLiteral("0.0000"));
  } else {
    EXPECT_EQ(this->messages(), this->errors({plan == 3 ? kLowerProportion : kLower}));
    EXPECT_EQ(this->focusName(), this->w->XONENum->objectName());
    EXPECT_FALSE(this->reportExists());
  }
}

// No result shown is infinite or undefined, and no size is negative, for any input
// the checks let through: extreme but valid risks and critical values.
TYPED_TEST(SequentWindow, ExtremeValidInputsGiveFiniteResults) {
  const int plan = this->plan();
  const Inputs cases[][4] = {
      {{"0.001", "0.001", "10", "10.01", "400"}, {"0.001", "0.001", "1", "1.001", ""},
       {"0.001", "0.001", "0.001", "0.999", ""}, {"0.001", "0.001", "0.01", "1000", "0.01"}},
      {{"0.4", "0.5", "0", "1000", "0.0001"}, {"0.4", "0.5", "0.001", "1000", ""},
       {"0.4", "0.5", "0.5", "0.501", ""}, {"0.4", "0.5", "100", "100.5", "50"}},
  };
  for (const auto& set : cases) {
    const Inputs& in = set[plan - 1];
    SCOPED_TRACE(std::string(in.alpha) + " " + in.lower + " " + in.upper);
    this->open();
    this->dialogs.asked.clear();
    this->enterAll(in);
    this->run();
    ASSERT_TRUE(this->messages().empty()) << this->dialogs.messageTexts().join("|").toStdString();
    for (auto* f : this->resultFields()) {
      EXPECT_TRUE(std::isfinite(f->value())) << f->objectName().toStdString() << " " << f->text().toStdString();
    }
    for (auto [x, n] : this->expectedRows()) {
      EXPECT_GE(n->value(), 0.0) << n->objectName().toStdString();
      EXPECT_FALSE(n->text().startsWith(u'-')) << n->objectName().toStdString();
    }
  }
}

TYPED_TEST(SequentWindow, SampleFileLoadsAndRunsToTheWorkedValues) {
  const Sample& s = kSamples[this->plan() - 1];
  this->load(this->sample(QString::fromLatin1(s.file)));
  EXPECT_TRUE(this->messages().empty()) << this->dialogs.messageTexts().join("|").toStdString();
  this->run();
  EXPECT_TRUE(this->messages().empty()) << this->dialogs.messageTexts().join("|").toStdString();
  this->expectLinesAndSizes(s.h0, s.b, s.h1, s.lines, s.expected);
  EXPECT_TRUE(this->report().contains(QString::fromLatin1(s.reportHeading) + "\r\n"));
}

// Each member's worked inputs with alpha 0.10 and beta 0.05 typed. With alpha = beta the
// two lines lie as far below the slope as above it, so a line built from the other risk
// shows the same numbers; here the lower line comes from beta / (1 - alpha) alone and the
// upper from (1 - beta) / alpha alone, and the expected sizes follow them
// (tools/oracles/sequential_plans.R).
struct UnequalRisks {
  Inputs in;
  double h0, b, h1;
  double lines[5][3];     // sample size, lower line, upper line
  double expected[5][2];  // in the window's order: both critical values, their midpoint (or
                          // the slope), then above the upper value and 0
};

const UnequalRisks kUnequalRisks[] = {
    {{"0.10", "0.05", "10", "12", "4"}, -5.78074352, 11, 4.5025836,
     {{0, -5.78074352, 4.5025836}, {10, 104.219256, 114.502584}, {50, 544.219256, 554.502584},
      {100, 1094.21926, 1104.50258}, {300, 3294.21926, 3304.50258}},
     {{10, 4.7524108}, {12, 3.98841724}, {11, 6.50707023}}},
    {{"0.10", "0.05", "4", "9", ""}, -41.6213533, 5.83869756, 32.4186019,
     {{0, -41.6213533, 32.4186019}, {10, 16.7656223, 90.8055775}, {50, 250.313525, 324.35348},
      {100, 542.248402, 616.288358}, {300, 1709.98791, 1784.02787}},
     {{4, 18.6095629}, {9, 9.08378893}, {5.83869756, 19.7901244}}},
    {{"0.10", "0.05", "0.2", "0.4", ""}, -2.94686537, 0.293304947, 2.2952943,
     {{0, -2.94686537, 2.2952943}, {10, -0.0138158944, 5.22834378}, {50, 11.718382, 16.9605417},
      {100, 26.3836294, 31.625789}, {300, 85.0446188, 90.2867785}},
     {{0.2, 25.9648547}, {0.4, 19.0560506}, {0.3, 32.1888757}, {1, 3.24792751}, {0, 10.0471042}}},
    {{"0.10", "0.05", "2", "4", "1.5"}, -11.9851846, 2.811295, 9.33518244,
     {{0, -11.9851846, 9.33518244}, {10, 16.1277655, 37.4481325}, {50, 128.579566, 149.899933},
      {100, 269.144316, 290.464683}, {300, 831.403317, 852.723684}},
     {{2, 12.144963}, {4, 6.95644767}, {3, 12.8517928}, {8, 1.79812536}, {0, 4.2632255}}},
};

TYPED_TEST(SequentWindow, UnequalRisksPlaceEachLineByItsOwnRisk) {
  const UnequalRisks& u = kUnequalRisks[this->plan() - 1];
  this->enterAll(u.in);
  this->run();
  ASSERT_TRUE(this->messages().empty()) << this->dialogs.messageTexts().join("|").toStdString();
  this->expectLinesAndSizes(u.h0, u.b, u.h1, u.lines, u.expected);
  // Alpha goes to the engine as alpha, beta as beta.
  EXPECT_TRUE(this->report().contains(QStringLiteral("     Alpha = 0.100   Beta = 0.050\r\n")));
}

// The help topic's worked example is the run of the sample file: its lines, a point on
// them and every expected sample size with its parameter value.
TYPED_TEST(SequentWindow, HelpTopicsWorkedExampleIsWhatTheSampleFileShows) {
  const Sample& s = kSamples[this->plan() - 1];
  this->load(this->sample(QString::fromLatin1(s.file)));
  this->run();
  ASSERT_TRUE(this->messages().empty()) << this->dialogs.messageTexts().join("|").toStdString();
  const char* topics[] = {"Sequential_Sampling_Means", "Sequential_Sampling_Variances",
                          "Sequential_Sampling_Proportions", "Sequential_Sampling_Negative_Binomial"};
  const QString help = helpTopicText(QString::fromLatin1(topics[this->plan() - 1]));
  const auto match = [&help](const QString& pattern) {
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(help);
    EXPECT_TRUE(m.hasMatch()) << pattern.toStdString();
    return m;
  };
  QRegularExpressionMatch m = match(QStringLiteral("Lower Sequential Line = +(\\S+) \\+ (\\S+) "));
  EXPECT_EQ(m.captured(1), this->w->H0Num->text());
  EXPECT_EQ(m.captured(2), this->w->B0Num->text());
  m = match(QStringLiteral("Upper Sequential Line = +(\\S+) \\+ (\\S+) "));
  EXPECT_EQ(m.captured(1), this->w->H1Num->text());
  EXPECT_EQ(m.captured(2), this->w->B1Num->text());
  m = match(QStringLiteral("After (\\d+) \\w+: lower line (\\S+), upper line (\\S+)\\n"));
  int row = 0;
  for (int r = 1; r <= 5; ++r)
    if (this->w->AdvStringGrid1->cells(0, r) == m.captured(1)) row = r;
  ASSERT_NE(row, 0) << m.captured(1).toStdString();
  EXPECT_EQ(m.captured(2), this->w->AdvStringGrid1->cells(1, row));
  EXPECT_EQ(m.captured(3), this->w->AdvStringGrid1->cells(2, row));
  // "9.0 at a mean of 8, 10.7 at 12, ...": the sizes as shown, in the window's order, at
  // the parameter values shown.
  const QString sizes = match(QStringLiteral("Expected sample size: ([^\\n]+)")).captured(1);
  const QStringList pairs = sizes.split(QStringLiteral(", "));
  const auto rows = this->expectedRows();
  ASSERT_EQ(pairs.size(), static_cast<qsizetype>(rows.size())) << sizes.toStdString();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const QRegularExpressionMatch p =
        QRegularExpression(QStringLiteral("^(\\S+) at (?:a mean of )?(\\S+)$")).match(pairs[static_cast<qsizetype>(i)]);
    ASSERT_TRUE(p.hasMatch()) << pairs[static_cast<qsizetype>(i)].toStdString();
    EXPECT_EQ(p.captured(1), rows[i].second->text());
    EXPECT_EQ(p.captured(2).toDouble(), rows[i].first->value()) << p.captured(2).toStdString();
  }
}

TYPED_TEST(SequentWindow, SavedFileIsTheLayoutAndReopensToTheSameResults) {
  const int plan = this->plan();
  type(this->w->FMTEdit, QStringLiteral("Plot 4, second visit"));
  this->enterAll(kValid[plan - 1]);
  this->run();
  const QStringList results = this->resultTexts();
  const QByteArray saved = this->saveAndReopen(QStringLiteral("sequent.in"));
  const char* lines[] = {"1\t... Type of data 1=Means from a normal distribution",
                         "2\t... Type of data 2=Variances from a normal distribution",
                         "3\t... Type of data 3=Proportions, binomial distribution",
                         "4\t... Type of data 4=Counts, negative binomial distribution"};
  const char* criticals[][2] = {{"10.000", "12.000"}, {"4.000", "9.000"}, {"0.200", "0.400"}, {"2.000", "4.000"}};
  QByteArray expected = QByteArray("Plot 4, second visit\r\n") + lines[plan - 1] +
                        "\r\n0.050\t...Alpha\r\n0.050\t...Beta\r\n" + criticals[plan - 1][0] +
                        "\t...Critical lower value for H(1)\r\n" + criticals[plan - 1][1] +
                        "\t...Critical upper value for H(2)\r\n";
  if (plan == 1) expected += "4.000\t...Variance for measurements\r\n";
  if (plan == 4) expected += "1.500\t...Negative Binomial Exponent k\r\n";
  EXPECT_EQ(saved, expected);
  EXPECT_EQ(this->w->FMTEdit->text(), QStringLiteral("Plot 4, second visit"));
  EXPECT_EQ(this->w->XONENum->text(), QString::fromLatin1(criticals[plan - 1][0]));
  this->expectCleared();  // a load clears the results, empty cells included
  this->run();
  EXPECT_EQ(this->resultTexts(), results);
}

// Means, the worked case: every shown text.
class MeansWindow : public SequentWindow<Means> {};

TEST_F(MeansWindow, WorkedCaseShowsTheLinesThePointsAndTheSizes) {
  type(w->FMTEdit, QStringLiteral("Snail shells, Pond 2"));
  enterAll(kValid[0]);
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->H0Num->text(), QStringLiteral("-5.88888"));
  EXPECT_EQ(w->H1Num->text(), QStringLiteral("5.88888"));
  EXPECT_EQ(w->B0Num->text(), QStringLiteral("11.00000"));
  EXPECT_EQ(w->B1Num->text(), QStringLiteral("11.00000"));
  // Rounded to 7 significant digits before the 4 decimals are written.
  EXPECT_EQ(tableRow(1), (QStringList{"0", "-5.8889", "5.8889"}));
  EXPECT_EQ(tableRow(2), (QStringList{"10", "104.1111", "115.8889"}));
  EXPECT_EQ(tableRow(3), (QStringList{"50", "544.1111", "555.8889"}));
  EXPECT_EQ(tableRow(4), (QStringList{"100", "1094.1110", "1105.8890"}));
  EXPECT_EQ(tableRow(5), (QStringList{"300", "3294.1110", "3305.8890"}));
  // The critical values are the typed ones, with 4 decimals.
  EXPECT_EQ(resultTexts().mid(4), (QStringList{"10.0000", "5.3", "12.0000", "5.3", "11.0000", "8.7"}));
  const QString r = report();
  EXPECT_TRUE(r.contains(QStringLiteral("     ** Snail shells, Pond 2")));
  EXPECT_TRUE(r.contains(QStringLiteral("     Lower Sequential Line:  Y =       -5.88888 +        11.00000 N\r\n")));
}

// The risks where they belong: alpha moves the upper line, beta the lower one.
TEST_F(MeansWindow, UnequalRisksMoveTheIntercepts) {
  enterAll({"0.05", "0.10", "10", "12", "4"});
  run();
  // h0 = 4 ln(0.1/0.95) / 2 = -4.502584, h1 = 4 ln(0.9/0.05) / 2 = 5.780744; Wald's n at
  // 10 = (0.95 h0 + 0.05 h1) / (10 - 11) = 3.988417, at 12 = (0.1 h0 + 0.9 h1) / (12 - 11)
  // = 4.752411, at 11 = -h0 h1 / 4 = 6.507070.
  expectShown(w->H0Num->text(), -4.502584, 5);
  expectShown(w->H1Num->text(), 5.780744, 5);
  EXPECT_EQ(resultTexts().mid(4), (QStringList{"10.0000", "4.0", "12.0000", "4.8", "11.0000", "6.5"}));
}

// Equal critical values would divide by zero: refused, and no line is drawn.
TEST_F(MeansWindow, EqualCriticalValuesAreRefused) {
  enterAll({"0.05", "0.05", "10", "10", "4"});
  run();
  EXPECT_EQ(messages(), errors({kOrder}));
  EXPECT_EQ(focusName(), QStringLiteral("XTWONum"));
  EXPECT_FALSE(reportExists());
  expectCleared();
}

// A file's values show as read, as typed ones do, whatever a 32-bit real holds (16777217
// is not one, 0.30000000000000004 needs 17 digits), and are saved as read, so open, save,
// open and save again writes the same file.
TEST_F(MeansWindow, LoadedValuesShowAndSaveAsRead) {
  load(dataFile("wide.in", "Wide\r\n1\r\n0.30000000000000004\r\n0.05\r\n16777217\r\n20000000\r\n4\r\n"));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->ALNum->text(), QStringLiteral("0.30000000000000004"));
  EXPECT_EQ(vp::parseRealNumber(w->XONENum->text()), 16777217.0) << w->XONENum->text().toStdString();
  EXPECT_EQ(vp::parseRealNumber(w->XTWONum->text()), 20000000.0) << w->XTWONum->text().toStdString();
  const QString first = profile.folder(QStringLiteral("saved")) + "/first.in";
  const QString second = profile.folder(QStringLiteral("saved")) + "/second.in";
  save(first);
  load(first);
  save(second);
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  const QByteArray saved = vs::testing::readAll(first);
  EXPECT_TRUE(saved.contains("0.30000000000000004\t...Alpha\r\n")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("16777217\t...Critical lower value for H(1)\r\n")) << saved.toStdString();
  EXPECT_EQ(vs::testing::readAll(second), saved);
}

// Line 2 names the plan: another plan's file is refused and nothing of it loads.
TEST_F(MeansWindow, AnotherMembersFileIsRefused) {
  const QString title = w->FMTEdit->text(), alpha = w->ALNum->text();
  load(sample("Sequent4.in"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))});
  EXPECT_EQ(w->FMTEdit->text(), title);
  EXPECT_EQ(w->ALNum->text(), alpha);
  // A file that ends early leaves 0 for what it lacks, and says how many.
  dialogs.asked.clear();
  load(dataFile("short.in", "Short\r\n1\r\n0.05\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{vp::missingValuesMessage(4)});
  EXPECT_EQ(w->ALNum->text(), QStringLiteral("0.050"));
  EXPECT_EQ(w->BENum->text(), QStringLiteral("0.000"));
  EXPECT_EQ(w->SSNum->text(), QStringLiteral("0.0000"));
}

TEST_F(MeansWindow, BadNumberInAFileChangesNothing) {
  const QString title = w->FMTEdit->text(), alpha = w->ALNum->text();
  load(dataFile("bad.in", "Bad\r\n1\r\n0.05\r\n0.1O\r\n8\r\n"));
  EXPECT_EQ(dialogs.messageTexts(), QStringList{vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))});
  EXPECT_EQ(w->FMTEdit->text(), title);
  EXPECT_EQ(w->ALNum->text(), alpha);
  EXPECT_EQ(w->XONENum->text(), QStringLiteral("0"));
}

class VariancesWindow : public SequentWindow<Variances> {};

TEST_F(VariancesWindow, WorkedCase) {
  enterAll(kValid[1]);
  run();
  EXPECT_EQ(w->B0Num->text(), QStringLiteral("5.83870"));
  EXPECT_EQ(w->H0Num->text(), QStringLiteral("-42.39992"));
  EXPECT_EQ(w->H1Num->text(), QStringLiteral("42.39992"));
  EXPECT_EQ(resultTexts().mid(4), (QStringList{"4.0000", "20.8", "9.0000", "12.1", "5.8387", "26.4"}));
  EXPECT_TRUE(report().contains(QStringLiteral("       * NOTE - Y axis is Accumulated Sum of Squares.\r\n")));
}

class ProportionsWindow : public SequentWindow<Proportions> {};

TEST_F(ProportionsWindow, WorkedCaseShowsFiveParametersInTheEnginesOrder) {
  enterAll(kValid[2]);
  run();
  EXPECT_EQ(w->B0Num->text(), QStringLiteral("0.29330"));
  EXPECT_EQ(w->H0Num->text(), QStringLiteral("-3.00199"));
  EXPECT_EQ(w->H1Num->text(), QStringLiteral("3.00199"));
  // The midpoint row is computed at the midpoint, 0.3, not at the slope 0.2933.
  EXPECT_EQ(resultTexts().mid(4), (QStringList{"0.200", "29.0", "0.400", "25.3", "0.300", "43.2", "1.000", "4.2",
                                               "0.000", "10.2"}));
}

// A proportion is above 0 and below 1: 1.2 gave a notice and then lines, 30 meant as a
// per cent the same.
TEST_F(ProportionsWindow, ProportionsOutsideZeroToOneAreRefused) {
  vs::installEngineNoticeHook();
  const struct {
    const char *lower, *upper;
    QString message;
    const char* focus;
  } cases[] = {{"0.2", "1", kUpperProportion, "XTWONum"},
               {"0.2", "1.2", kUpperProportion, "XTWONum"},
               {"10", "30", kLowerProportion, "XONENum"},
               {"0", "0.4", kLowerProportion, "XONENum"},
               {"-0.1", "0.4", kLowerProportion, "XONENum"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lower) + " " + c.upper);
    open();
    dialogs.asked.clear();
    QFile::remove(reportPath());
    enterAll({"0.05", "0.05", c.lower, c.upper, ""});
    run();
    EXPECT_EQ(messages(), errors({c.message}));
    EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
    EXPECT_FALSE(reportExists());
  }
  verdalis_set_notice_hook(nullptr, nullptr);
}

class CountsWindow : public SequentWindow<Counts> {};

// The expected sample sizes at both critical values, their midpoint, twice the upper
// value and 0.
TEST_F(CountsWindow, WorkedCaseShowsBothCriticalValuesAndBetween) {
  enterAll(kValid[3]);
  run();
  EXPECT_EQ(w->B0Num->text(), QStringLiteral("2.81130"));
  EXPECT_EQ(w->H0Num->text(), QStringLiteral("-12.20938"));
  EXPECT_EQ(resultTexts().mid(4), (QStringList{"2.000", "13.5", "4.000", "9.2", "3.000", "17.4", "8.000", "2.4",
                                               "0.000", "4.3"}));
  EXPECT_TRUE(report().contains(QStringLiteral("       NOTE - Y-axis is Accumulated Counts\r\n")));
}

}  // namespace
