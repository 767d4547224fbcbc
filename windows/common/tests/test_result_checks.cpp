// What a window's results mean, checked after a run (result_checks.h): a test with fewer
// than 1 degree of freedom shows blank with its reason, a lower limit below what is known
// shows raised to it with the note; first on the part itself, then through a small window
// whose engine gives what the tests ask for.
// Expected values: by hand.
#include <gtest/gtest.h>

#include <QWidget>

#include <fstream>
#include <memory>
#include <string>

#include "fields.h"
#include "procedure_window.h"
#include "result_checks.h"
#include "result_note.h"
#include "window_fixture.h"
#include "window_test_support.h"

using namespace vw::testing;

namespace {

// Drives the checks at two levels. The fixture here sets up bare number fields, registers a test
// or a lower bound on them, calls check() and reads back the field texts and the note's reasons.
// Further down, a small window takes the same route through a run: typed text goes into the
// engine's inputs, its outputs fill the result fields, and the window's own declarations tell the
// checks what to look at. The table-driven tests rebuild the fixture for each case, so no field,
// declaration or reason carries over to the next.
class ResultChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    note = new vw::ResultNote(window.get());
    checks = std::make_unique<vw::ResultChecks>(note);
  }
  // The checks go before the window: they were built on the note, which has the window as its
  // parent and goes with it.
  void TearDown() override {
    checks.reset();
    window.reset();
    flushDeletes();
  }
  // The decimals matter once a check writes a number into the field: a bound of 39 reads "39.00"
  // with two decimals. The window is the parent, so no test deletes a field itself.
  vp::NumberField* field(int decimals, const QString& text) {
    auto* f = new vp::NumberField(vp::NumberField::Decimal, decimals, window.get());
    f->setText(text);
    return f;
  }

  std::unique_ptr<QWidget> window;
  vw::ResultNote* note = nullptr;
  std::unique_ptr<vw::ResultChecks> checks;
};

TEST_F(ResultChecksTest, ATestWithFewerThanOneDegreeOfFreedomShowsBlankWithItsReason) {
  struct Case {
    const char* name;
    const char* degrees;
    bool hidden;
    const char* statistic;  // as shown before the check
    const char* reason;     // the test's own; nullptr: none
    bool blank;             // the test shows blank after the check
    QString note;
  };
  const QString pooled = QStringLiteral("Pooling leaves no degree of freedom.");
  // The limit is exactly 1: degrees of 0 and -1 blank the test, 1 leaves it alone. Empty degrees
  // do not count as 0, so "2.50" stays. A reason given with the test takes the place of the
  // general one and is not added to it.
  const Case cases[] = {
      {"none", "0", false, "0.00", nullptr, true, vw::kNoDegreeOfFreedom},
      {"negative_with_own_reason", "-1", false, "0.001", "Pooling leaves no degree of freedom.", true, pooled},
      {"one_is_enough", "1", false, "3.84", nullptr, false, QString()},
      // The window left the statistic blank and said why: the rest goes blank quietly.
      {"statistic_already_blank", "0", false, "", nullptr, true, QString()},
      {"degrees_blank", "", false, "2.50", nullptr, false, QString()},
      {"hidden_by_the_window", "0", true, "0.00", nullptr, false, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    vp::NumberField* chi = field(2, QString::fromLatin1(c.statistic));
    vp::NumberField* df = field(0, QString::fromLatin1(c.degrees));
    vp::NumberField* p = field(4, QStringLiteral("0.5000"));
    // The window is never shown, so being visible on screen cannot tell the cases apart; this
    // marks the field itself, one way or the other.
    df->setHidden(c.hidden);
    // An empty reason makes the note fall back on the general text, kNoDegreeOfFreedom.
    checks->addTest({.statistics = {chi}, .degrees = df, .probability = p,
                     .reason = c.reason ? QString::fromLatin1(c.reason) : QString()});
    checks->check();
    if (c.blank) {
      // The degrees field is cleared too, not just the statistic and the probability that depend
      // on it.
      EXPECT_EQ(QStringList({chi->text(), df->text(), p->text()}), QStringList({"", "", ""}));
    } else {
      EXPECT_EQ(QStringList({chi->text(), df->text(), p->text()}),
                QStringList({QString::fromLatin1(c.statistic), QString::fromLatin1(c.degrees), "0.5000"}));
    }
    EXPECT_EQ(note->reasons(), c.note);
    EXPECT_EQ(checks->probabilities(), std::vector<vp::NumberField*>{p});  // a test's probability is one
    TearDown();
  }
  // The last pass left the fixture torn down; this gives the TearDown that gtest runs after the
  // body a fresh one to take apart.
  SetUp();
}

TEST_F(ResultChecksTest, ALowerLimitBelowItsBoundShowsRaisedToItWithTheNote) {
  struct Case {
    const char* name;
    const char* shown;
    double bound;
    bool hidden;
    const char* after;
    QString note;
  };
  const QString removed = QStringLiteral("A lower confidence limit below 39 is shown raised to 39, the number of "
                                         "animals already removed; the report gives the formula's value.");
  const QString density = QStringLiteral("A lower confidence limit below 0 is shown raised to 0, as a density cannot "
                                         "be negative; the report gives the formula's value.");
  // The comparison is strict: 38.99 is raised to 39.00 with a note, while 39.00 stays and says
  // nothing. The value counts, not its size on screen: -4E-06 is still below 0, so it becomes 0.00
  // and is noted. A blank limit is not taken for 0.
  const Case cases[] = {
      {"below_the_animals_removed", "-34.13", 39, false, "39.00", removed},
      {"just_below", "38.99", 39, false, "39.00", removed},
      {"at_the_bound", "39.00", 39, false, "39.00", QString()},
      {"above", "127.45", 39, false, "127.45", QString()},
      {"below_zero", "-0.51", 0, false, "0.00", density},
      {"a_tiny_negative_value", "-4E-06", 0, false, "0.00", density},
      {"blank", "", 0, false, "", QString()},
      {"hidden_by_the_window", "-3.00", 0, true, "-3.00", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    vp::NumberField* lower = field(2, QString::fromLatin1(c.shown));
    lower->setHidden(c.hidden);
    const double bound = c.bound;
    // The bound is handed over as a function, which lets a window read it from its latest run. The
    // words are set into the note's sentence right after the bound, as in "raised to 39, the
    // number of animals already removed".
    checks->addLowerBound(lower, [bound] { return bound; },
                          bound > 0 ? QStringLiteral("the number of animals already removed")
                                    : QStringLiteral("as a density cannot be negative"));
    checks->check();
    EXPECT_EQ(lower->text(), QString::fromLatin1(c.after));
    EXPECT_EQ(note->reasons(), c.note);
    TearDown();
  }
  SetUp();
}

// An engine that raises the limit in its report too: the note says so, not that the report
// gives the formula's value.
TEST_F(ResultChecksTest, ALimitTheReportRaisesAsWellSaysSo) {
  vp::NumberField* lower = field(1, QStringLiteral("-12.5"));
  checks->addLowerBound(lower, [] { return 0.0; }, QStringLiteral("as a population cannot be negative"),
                        vw::InReport::RaisedToo);
  checks->check();
  EXPECT_EQ(lower->text(), QStringLiteral("0.0"));
  EXPECT_EQ(note->reasons(), QStringLiteral("A lower confidence limit below 0 is shown raised to 0, as a population "
                                            "cannot be negative; so does the report."));
}

// ---- through a window -----------------------------------------------------------------

struct CheckedEngine {
  static constexpr const char* kLibraryFile = "CHECKTEST.DLL";
  // Inputs.
  double N = 0;        // the estimate; its limits N -+ 2 SE, SE = 30
  double REMOVED = 0;  // known to lie below N
  std::int32_t DF = 0;
  // Outputs.
  double EST = 0, XLL = 0, XUL = 0, CHI = 0, P = 0;
  std::int32_t NDF = 0;
  // The statistic and the probability are the same whatever the degrees, so when the window shows
  // them blank, the checks did it and not the engine.
  void call(const std::string& report, const std::string& title) {
    std::ofstream(report, std::ios::binary) << title << "\r\n";
    EST = N;
    XLL = N - 60.0;
    XUL = N + 60.0;
    CHI = 1.5;
    NDF = DF;
    P = 0.25;
  }
};

class TFormCheckedTest : public vw::EngineWindow<CheckedEngine> {
 public:
  explicit TFormCheckedTest(QWidget* parent = nullptr)
      : EngineWindow({.className = "TFormPetersen",  // any class of the window table
                      .title = QStringLiteral("Checked Test"),
                      .inputFile = QString(),
                      .waitText = QString()},
                     parent) {
    NNum = addInput("NNum", QStringLiteral("N"), vp::NumberField::Decimal, 1);
    RemovedNum = addInput("RemovedNum", QStringLiteral("Removed"), vp::NumberField::Decimal, 1);
    DFNum = addInput("DFNum", QStringLiteral("D.F."), vp::NumberField::Whole);
    EstNum = resultField("EstNum", 1);
    XLLNum = resultField("XLLNum", 1);
    XULNum = resultField("XULNum", 1);
    ChiNum = resultField("ChiNum", 2);
    NDFNum = resultField("NDFNum", 0);
    PNum = resultField("PNum", 4);
    addResultRow(label("LabelEst", QStringLiteral("Population")), {EstNum});
    addLimitsRow(label("LabelCL", QStringLiteral("95% Confidence Limits")), XLLNum, XULNum);
    // This one declaration lays out the row and also registers the test with the checks; PNum is
    // named here as its probability although it stands in a row of its own.
    addTestRow(label("LabelChi", QStringLiteral("Chi-squared")), {ChiNum}, NDFNum,
               {.with = "LabelWith", .degrees = "LabelDF", .probability = PNum});
    addProbabilityRow("LabelP", PNum);
    bindArgument(NNum, &CheckedEngine::N);
    bindArgument(RemovedNum, &CheckedEngine::REMOVED);
    bindArgument(DFNum, &CheckedEngine::DF);
    bindResult(EstNum, &CheckedEngine::EST);
    bindResult(XLLNum, &CheckedEngine::XLL);
    bindResult(XULNum, &CheckedEngine::XUL);
    bindResult(ChiNum, &CheckedEngine::CHI);
    bindResult(NDFNum, &CheckedEngine::NDF);
    bindResult(PNum, &CheckedEngine::P);
    // The function receives the engine struct of the run, so the bound follows what was typed for
    // that run.
    lowerLimitAtLeast(XLLNum, [](const CheckedEngine& call) { return call.REMOVED; },
                      QStringLiteral("the number of animals already removed"));
  }
  vp::NumberField* NNum;
  vp::NumberField* RemovedNum;
  vp::NumberField* DFNum;
  vp::NumberField* EstNum;
  vp::NumberField* XLLNum;
  vp::NumberField* XULNum;
  vp::NumberField* ChiNum;
  vp::NumberField* NDFNum;
  vp::NumberField* PNum;

 protected:
  // Everything is accepted, so 0 degrees of freedom reach the engine and its results reach the
  // checks.
  vw::Check validateInput(const CheckedEngine&) override { return vw::Check::Valid; }
};

using CheckedWindow = WindowFixture<TFormCheckedTest>;

// The bound comes from the call of the run shown; the declared test and probability stand
// in the window's declarations; the next run with sound results shows them, without a note.
TEST_F(CheckedWindow, TheRunRaisesALimitToItsBoundFromTheCallAndBlanksATestWithoutADegreeOfFreedom) {
  // The engine gives 50 - 60 = -10 for the lower limit, which is below 39 and is raised; the upper
  // limit, 50 + 60 = 110, and the estimate stay as computed.
  type(w->NNum, QStringLiteral("50"));
  type(w->RemovedNum, QStringLiteral("39"));
  type(w->DFNum, QStringLiteral("0"));
  run();
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(QStringList({w->EstNum->text(), w->XLLNum->text(), w->XULNum->text()}),
            QStringList({"50.0", "39.0", "110.0"}));
  EXPECT_EQ(QStringList({w->ChiNum->text(), w->NDFNum->text(), w->PNum->text()}), QStringList({"", "", ""}));
  // Both reasons stand in the one note, a line each, with the blanked test ahead of the raised
  // limit.
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            vw::kNoDegreeOfFreedom + QStringLiteral("\nA lower confidence limit below 39 is shown raised to 39, the "
                                                    "number of animals already removed; the report gives the "
                                                    "formula's value."));
  const vw::ResultChecks& declared = w->resultChecks();
  // An ASSERT, because the next line reads the first element and must not run on an empty list.
  ASSERT_EQ(declared.tests().size(), 1u);
  EXPECT_EQ(declared.tests()[0].degrees, w->NDFNum);
  EXPECT_EQ(declared.limits().size(), 1u);
  EXPECT_EQ(declared.limits()[0].lower, w->XLLNum);
  EXPECT_EQ(declared.lowerBounds().size(), 1u);

  // The 39 removed stays typed from the first run: 100 - 60 = 40 lies above it, so the limit is
  // shown as computed.
  type(w->NNum, QStringLiteral("100"));
  type(w->DFNum, QStringLiteral("2"));
  run();
  EXPECT_EQ(QStringList({w->XLLNum->text(), w->ChiNum->text(), w->NDFNum->text(), w->PNum->text()}),
            QStringList({"40.0", "1.50", "2", "0.2500"}));
  // The reasons of the first run are gone: the note holds those of the latest run only.
  EXPECT_EQ(w->ResultNoteLabel->reasons(), QString());
}

}  // namespace
