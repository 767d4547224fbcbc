// The four decision-line windows (means, variances, proportions, negative binomial
// counts), one class with a member per plan, driven as a user drives them.
//
// Expected values by hand from the closed forms of Wald's sequential probability ratio
// test, with C = ln((1 - beta)/alpha)... as each plan states it:
//   means      slope (m1 + m2)/2, intercepts -+ s2 ln((1 - a)/b or (1 - b)/a) / (m2 - m1);
//              alpha = beta = 0.05, means 10 and 12, variance 4: slope 11, intercepts
//              -+ 4 ln 19 / 2 = -+ 5.888878; n at 10 = (0.95 (h0 - h1) + h1) / (10 - 12)
//              = 2.649995, at 11 = h0 h1 / -4 = 8.669721.
//   variances  G = 1/v1 - 1/v2, slope ln(v2/v1)/G, intercepts -+ 2 ln 19 / G: 4 and 9 give
//              5.838698 and -+ 42.39992; n = 20.75378 at 4 and 9, 26.36745 at the slope.
//   proportions 0.2 and 0.4: slope 0.2933049, intercepts -+ 3.001989; n = 28.95656 at 0.2,
//              25.32255 at 0.4, 43.47773 at 0.3, 4.247928 at 1 and 10.23505 at 0.
//   counts     means 2 and 4, k 1.5: slope 2.811295, intercepts -+ 12.20938; at
//              h = -1 ... -5 the operating characteristic's means 4, 5.76, 8.390658,
//              12.35584, 18.37635 with n = 9.244044, 4.117714, 2.187673, 1.279181,
//              0.7844091.
// The sample files were worked the same way (numbers in kSamples below).
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include <cmath>
#include <string>

#include "form_sequent.h"
#include "notice.h"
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
    {"Sequent1.in", -26.01334582, 10, 20.26162619,
     {{0, -26.01334582, 20.26162619}, {10, 73.98665418, 120.2616262}, {50, 473.9866542, 520.2616262},
      {100, 973.9866542, 1020.261626}, {300, 2973.986654, 3020.261626}},
     {{8, 5.924899305}, {12, 3.908532247}, {10, 14.64090803}},
     "  * MEANS FROM A NORMAL DISTRIBUTION"},
    // Trout lengths: alpha = beta = 0.05, variances 2.5 and 6.
    {"Sequent2.in", -25.23804839, 3.752008874, 25.23804839,
     {{0, -25.23804839, 25.23804839}, {10, 12.28204035, 62.75813714}, {50, 162.3623953, 212.8384921},
      {100, 349.962839, 400.4389358}, {300, 1100.364614, 1150.840711}},
     {{2.5, 18.14223846}, {6, 18.14223846}, {3.752008874, 22.62318922}},
     "  * VARIANCES FROM A NORMAL DISTRIBUTION"},
    // Browsed seedlings: alpha 0.05, beta 0.10, proportions 0.1 and 0.3.
    {"Sequent3.in", -1.667714084, 0.1861689417, 2.141132346,
     {{0, -1.667714084, 2.141132346}, {10, 0.1939753328, 4.002821763}, {50, 7.640733001, 11.44957943},
      {100, 16.94918009, 20.75802652}, {300, 54.18296843, 57.99181486}},
     {{0.1, 17.1439005}, {0.3, 15.46368565}, {0.2, 23.56804827}, {1, 2.630929754}, {0, 8.958068241}},
     "  PROPORTIONS FROM BINOMIAL DISTRIBUTION"},
    // Budworm larvae: alpha = beta = 0.10, means 5 and 10, k 2.2.
    {"Sequent4.in", -13.2528783, 6.997798767, 13.2528783,
     {{0, -13.2528783, 13.2528783}, {10, 56.72510937, 83.23086598}, {50, 336.6370601, 363.1428167},
      {100, 686.5269984, 713.032755}, {300, 2086.086752, 2112.592509}},
     {{10, 3.531509657}, {14.58646617, 1.703808678}, {21.6981274, 0.8990662306}, {32.87155564, 0.512057027},
      {50.62980906, 0.3037318094}},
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
  Inputs in;          // "*": the member's valid value
  const char* fault;  // "alpha", "beta", "lower", "upper", "extra"; "": the run goes on
};

const CheckCase kChecks[] = {
    {"alpha_zero", {"0", "*", "*", "*", "*"}, "alpha"},
    {"alpha_one", {"1", "*", "*", "*", "*"}, "alpha"},
    {"alpha_negative", {"-0.05", "*", "*", "*", "*"}, "alpha"},
    {"alpha_not_a_number", {"abc", "*", "*", "*", "*"}, "alpha"},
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
    // Almost 0 and almost 1 are inside.
    {"alpha_small", {"0.001", "*", "*", "*", "*"}, ""},
    {"beta_almost_one", {"*", "0.999", "*", "*", "*"}, ""},
};

TYPED_TEST(SequentWindow, ChecksRunInOrderAndTheFirstFaultStopsTheRun) {
  const int plan = this->plan();
  for (const CheckCase& c : kChecks) {
    SCOPED_TRACE(c.name);
    this->open();
    this->dialogs.asked.clear();
    QFile::remove(this->reportPath());
    const Inputs& valid = kValid[plan - 1];
    const auto pick = [](const char* given, const char* fallback) { return *given == '*' ? fallback : given; };
    this->enterAll({pick(c.in.alpha, valid.alpha), pick(c.in.beta, valid.beta), pick(c.in.lower, valid.lower),
                    pick(c.in.upper, valid.upper), pick(c.in.extra, valid.extra)});
    type(this->w->FMTEdit, QStringLiteral("title"));  // the focus starts elsewhere
    this->run();
    const std::string fault = c.fault;
    // A member without a variance or k field has no fifth check.
    const bool runs = fault.empty() || (fault == "extra" && !this->extra());
    if (runs) {
      EXPECT_TRUE(this->messages().empty()) << this->dialogs.messageTexts().join("|").toStdString();
      EXPECT_TRUE(this->reportExists());
      EXPECT_NE(this->w->H1Num->value(), 0.0);
      continue;
    }
    const QString message = fault == "alpha"   ? kAlpha
                            : fault == "beta"  ? kBeta
                            : fault == "lower" ? kLower
                            : fault == "upper" ? kUpper
                            : plan == 1        ? kVariance
                                               : kExponent;
    vp::NumberField* field = fault == "alpha"   ? this->w->ALNum
                             : fault == "beta"  ? this->w->BENum
                             : fault == "lower" ? this->w->XONENum
                             : fault == "upper" ? this->w->XTWONum
                                                : this->extra();
    EXPECT_EQ(this->messages(), this->errors({message}));
    EXPECT_EQ(this->focusName(), field->objectName());
    EXPECT_FALSE(this->reportExists());
    this->expectCleared();
  }
}

// A critical value of 0 passes the checks; the engine computes with it.
TYPED_TEST(SequentWindow, ZeroCriticalValuesPass) {
  Inputs in = kValid[this->plan() - 1];
  in.lower = "0";
  this->enterAll(in);
  this->run();
  EXPECT_TRUE(this->reportExists());
  in.upper = "0";
  this->enterAll(in);
  this->run();
  EXPECT_TRUE(this->reportExists());
  for (const QString& m : this->dialogs.messageTexts())
    EXPECT_FALSE(m.contains("must be")) << m.toStdString();
}

TYPED_TEST(SequentWindow, SampleFileLoadsAndRunsToTheWorkedValues) {
  const Sample& s = kSamples[this->plan() - 1];
  this->load(this->sample(QString::fromLatin1(s.file)));
  EXPECT_TRUE(this->messages().empty()) << this->dialogs.messageTexts().join("|").toStdString();
  this->run();
  EXPECT_TRUE(this->messages().empty()) << this->dialogs.messageTexts().join("|").toStdString();
  expectShown(this->w->H0Num->text(), s.h0, 5);
  expectShown(this->w->B0Num->text(), s.b, 5);
  expectShown(this->w->B1Num->text(), s.b, 5);
  expectShown(this->w->H1Num->text(), s.h1, 5);
  for (int r = 1; r <= 5; ++r) {
    SCOPED_TRACE(r);
    expectShown(this->w->AdvStringGrid1->cells(0, r), s.lines[r - 1][0], 0);
    expectShown(this->w->AdvStringGrid1->cells(1, r), s.lines[r - 1][1], 4);
    expectShown(this->w->AdvStringGrid1->cells(2, r), s.lines[r - 1][2], 4);
  }
  const auto rows = this->expectedRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    expectShown(rows[i].first->text(), s.expected[i][0], rows[i].first->decimals());
    expectShown(rows[i].second->text(), s.expected[i][1], 1);
  }
  EXPECT_TRUE(this->report().contains(QString::fromLatin1(s.reportHeading) + "\r\n"));
}

TYPED_TEST(SequentWindow, SavedFileIsTheLayoutAndReopensToTheSameResults) {
  const int plan = this->plan();
  type(this->w->FMTEdit, QStringLiteral("Plot 4, second visit"));
  this->enterAll(kValid[plan - 1]);
  this->run();
  const QStringList results = this->resultTexts();
  const QString path = this->profile.folder("kept") + QStringLiteral("/sequent.in");
  this->save(path);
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
  EXPECT_EQ(vs::testing::readAll(path), expected);
  EXPECT_EQ(vs::GetDefaultFolder(), vs::folderOf(path));

  this->open();
  this->load(path);
  EXPECT_TRUE(this->messages().empty()) << this->dialogs.messageTexts().join("|").toStdString();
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
  EXPECT_EQ(resultTexts().mid(4), (QStringList{"10.0000", "2.6", "12.0000", "2.6", "11.0000", "8.7"}));
  const QString r = report();
  EXPECT_TRUE(r.contains(QStringLiteral("     ** Snail shells, Pond 2")));
  EXPECT_TRUE(r.contains(QStringLiteral("     Lower Sequential Line:  Y =       -5.88888 +        11.00000 N\r\n")));
}

TEST_F(MeansWindow, UnequalRisksMoveTheIntercepts) {
  enterAll({"0.05", "0.10", "10", "12", "4"});
  run();
  // h0 = 4 ln(0.9/0.05) / -2 = -5.780744, h1 = 4 ln(0.95/0.1) / 2 = 4.502584; n at 10 =
  // (0.95 (h0 - h1) + h1) / -2 = 2.633289, at 12 = (0.1 (h0 - h1) + h1) / 2 = 1.737125,
  // at 11 = -h0 h1 / 4 = 6.507070.
  expectShown(w->H0Num->text(), -5.780744, 5);
  expectShown(w->H1Num->text(), 4.502584, 5);
  EXPECT_EQ(resultTexts().mid(4), (QStringList{"10.0000", "2.6", "12.0000", "1.7", "11.0000", "6.5"}));
}

// Equal critical values divide by zero: the run goes to its end and shows what came of it.
TEST_F(MeansWindow, EqualCriticalValuesRunToTheEnd) {
  enterAll({"0.05", "0.05", "10", "10", "4"});
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->H0Num->text(), QStringLiteral("Inf"));
  EXPECT_TRUE(report().contains(QStringLiteral("Inf")));
}

// A file's values reach their fields through a 32-bit real, as the engine takes them.
TEST_F(MeansWindow, LoadedValuesPassThroughThirtyTwoBits) {
  load(dataFile("wide.in", "Wide\r\n1\r\n0.05\r\n0.05\r\n16777217\r\n20000000\r\n4\r\n"));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(w->XONENum->text(), QStringLiteral("16777216.000"));
  EXPECT_EQ(w->XTWONum->text(), QStringLiteral("20000000.000"));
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
  EXPECT_EQ(resultTexts().mid(4), (QStringList{"4.0000", "20.8", "9.0000", "20.8", "5.8387", "26.4"}));
  EXPECT_TRUE(report().contains(QStringLiteral("       * NOTE - Y axis is Accumulated Sum of Squares.\r\n")));
}

class ProportionsWindow : public SequentWindow<Proportions> {};

TEST_F(ProportionsWindow, WorkedCaseShowsFiveParametersInTheEnginesOrder) {
  enterAll(kValid[2]);
  run();
  EXPECT_EQ(w->B0Num->text(), QStringLiteral("0.29330"));
  EXPECT_EQ(w->H0Num->text(), QStringLiteral("-3.00199"));
  EXPECT_EQ(w->H1Num->text(), QStringLiteral("3.00199"));
  EXPECT_EQ(resultTexts().mid(4), (QStringList{"0.200", "29.0", "0.400", "25.3", "0.300", "43.5", "1.000", "4.2",
                                               "0.000", "10.2"}));
}

// A proportion of 1 passes the checks: the engine names the logarithm it could not take
// and goes on.
TEST_F(ProportionsWindow, ProportionOfOnePassesAndTheEngineGoesOn) {
  vs::installEngineNoticeHook();
  enterAll({"0.05", "0.05", "0.2", "1", ""});
  run();
  verdalis_set_notice_hook(nullptr, nullptr);
  for (const QString& m : dialogs.messageTexts()) EXPECT_FALSE(m.contains("must be")) << m.toStdString();
  EXPECT_FALSE(dialogs.messageTexts().isEmpty());  // the engine's notice
  EXPECT_TRUE(reportExists());
  EXPECT_EQ(w->X1Num->text(), QStringLiteral("1.000"));
}

class CountsWindow : public SequentWindow<Counts> {};

// The parameter fields show the means the engine evaluated, not the critical values.
TEST_F(CountsWindow, WorkedCaseShowsTheEnginesMeans) {
  enterAll(kValid[3]);
  run();
  EXPECT_EQ(w->B0Num->text(), QStringLiteral("2.81130"));
  EXPECT_EQ(w->H0Num->text(), QStringLiteral("-12.20938"));
  EXPECT_EQ(resultTexts().mid(4), (QStringList{"4.000", "9.2", "5.760", "4.1", "8.391", "2.2", "12.356", "1.3",
                                               "18.376", "0.8"}));
  EXPECT_TRUE(report().contains(QStringLiteral("       NOTE - Y-axis is Accumulated Counts\r\n")));
}

}  // namespace
