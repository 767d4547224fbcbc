// Fields bound to engine arguments and results (result_binding.h), through a small window
// made for these tests: what each kind of argument receives, the order of the bound copies
// and the window's own read and show, and which results an option clears.
// Expected values: by hand (32-bit values are the nearest float to the decimal typed).
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>

#include "column_major.h"
#include "dialogs.h"
#include "procedure_window.h"
#include "result_binding.h"
#include "shell_test_support.h"
#include "window_test_support.h"

using vs::testing::Profile;
using namespace vw::testing;

namespace {

// ---- what an argument receives --------------------------------------------------------

struct FieldCase {
  // Appended to each expectation: the cases share one EXPECT_EQ in a loop, so this text is what
  // tells a failing row from the others.
  const char* what;
  vp::NumberField::Kind kind;
  const char* text;
};

// The comparisons are exact, with no tolerance. 16777217 is 2^24 + 1, halfway between the floats
// 16777216 and 16777218, and the tie goes to the one with the even significand. Text that is no
// number gives 0 rather than an error, so a window's own checks cannot tell "abc" from a typed 0
// by the argument alone.
TEST(ArgumentValue, ARealArgumentOf32BitsTakesTheValueCutTo32Bits) {
  struct Case : FieldCase {
    // A float, so that the literal is rounded by the compiler to the same 32-bit value the
    // argument must hold; against a double 2.675 the equality would fail.
    float expected;
  };
  const Case cases[] = {
      {{"a decimal", vp::NumberField::Decimal, "2.675"}, 2.675f},
      {{"a negative decimal", vp::NumberField::Decimal, "-0.1"}, -0.1f},
      {{"beyond 24 bits: the nearest float, the even one", vp::NumberField::Whole, "16777217"}, 16777216.0f},
      {{"beyond the 32-bit range", vp::NumberField::Decimal, "1E39"}, std::numeric_limits<float>::infinity()},
      {{"not a number reads as 0", vp::NumberField::Decimal, "abc"}, 0.0f},
  };
  for (const Case& c : cases) {
    // A fresh field for each case, so no text or state is carried from one row to the next.
    vp::NumberField field(c.kind, 3);
    field.setText(QString::fromLatin1(c.text));
    EXPECT_EQ(vw::argumentValue<float>(field), c.expected) << c.what;
  }
}

// The 1 given to the field does not limit what is read: 2.675 comes back with all its decimals. A
// detour through 32 bits on the way would give 2.67499995 and fail the exact comparison.
TEST(ArgumentValue, ARealArgumentOf64BitsTakesTheValueWhole) {
  vp::NumberField field(vp::NumberField::Decimal, 1);
  field.setText(QStringLiteral("2.675"));
  EXPECT_EQ(vw::argumentValue<double>(field), 2.675);
  field.setText(QStringLiteral("1E39"));
  // The same text that becomes infinity in a 32-bit argument is an ordinary finite number here.
  EXPECT_EQ(vw::argumentValue<double>(field), 1e39);
}

// A value outside the range becomes 0; it neither wraps round to -2147483648 nor stops at
// 2147483647. Fractions are dropped, not rounded: 7.9 gives 7, and -7.9 gives -7, where rounding
// down would give -8.
TEST(ArgumentValue, AWholeArgumentTakesTheWholeValueAnd0Beyond32Bits) {
  struct Case : FieldCase {
    std::int32_t expected;
  };
  // The smallest value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int
  // literal: the minus sign is applied after the literal has its type.
  const Case cases[] = {
      {{"the largest", vp::NumberField::Whole, "2147483647"}, 2147483647},
      {{"the smallest", vp::NumberField::Whole, "-2147483648"}, -2147483647 - 1},
      {{"one beyond", vp::NumberField::Whole, "2147483648"}, 0},
      {{"a whole value written as a real", vp::NumberField::Whole, "14.0"}, 14},
      {{"a decimal field cut towards zero", vp::NumberField::Decimal, "7.9"}, 7},
      {{"a negative decimal cut towards zero", vp::NumberField::Decimal, "-7.9"}, -7},
  };
  for (const Case& c : cases) {
    vp::NumberField field(c.kind, 1);
    field.setText(QString::fromLatin1(c.text));
    EXPECT_EQ(vw::argumentValue<std::int32_t>(field), c.expected) << c.what;
  }
}

// ---- a window with bound arguments and results ----------------------------------------

// Engines with the same arguments share them in a base (vb::StoppingRuleArgs): A is bound
// as a member of the base.
struct BoundArgs {
  // &BoundEngine::A has the type float BoundArgs::*, not float BoundEngine::*, so the binding has
  // to accept a pointer to a member of a base. Moving A into BoundEngine would still compile but
  // leave that case untested.
  float A = 0;
};

// Stands in for an engine by holding arguments, results and the computation together. The window
// fills the inputs, call() derives the outputs from them, and the bound fields show those outputs.
// The mix of float, double and 32-bit whole members makes the bindings go through each conversion.
struct BoundEngine : BoundArgs {
  static constexpr const char* kLibraryFile = "BOUNDTEST.DLL";
  // Inputs.
  double B = 0;
  std::int32_t N = 0;
  // Receives the position of the chosen confidence option, counted from 1: the third button gives
  // 3, and the untouched group gives 2. call() uses it as the plain half width of the limits.
  std::int32_t LCL = 0;
  // METHOD and UNIT enter no output. The tests see them only in the copy of the arguments that the
  // window keeps in `read`.
  std::int32_t METHOD = 0;
  std::int32_t UNIT = 0;
  // Outputs.
  float SUM = 0;        // A + 1
  double SCALED = 0;    // B * N
  std::int32_t TWICE = 0;
  float XLL = 0;        // A - LCL
  float XUL = 0;        // A + LCL
  // The stream is a temporary, so the report is written and closed at the end of its statement,
  // before the outputs are set. Binary mode keeps the \r\n as it is on every platform.
  void call(const std::string& report, const std::string& title) {
    std::ofstream(report, std::ios::binary) << title << "\r\n";
    // Kept in 32 bits on purpose of the expected texts: 1.675 is held as 1.67499995, the sum is
    // 2.67499995, and two decimals give 2.67.
    SUM = A + 1.0f;
    SCALED = B * N;
    TWICE = 2 * N;
    // With A = 1.675 and LCL = 2 this is -0.32500005, which shows as -0.33, while the upper limit
    // 3.67499995 shows as 3.67. The two texts are therefore not 4 apart, though the limits
    // themselves are.
    XLL = A - static_cast<float>(LCL);
    XUL = A + static_cast<float>(LCL);
  }
};

// Has one field of each bindable kind and overrides both the read and the show, so a test can see
// what is already in place when each of them runs. `read` and `sumShown` are the records of those
// two moments; the widgets are public so that tests can type, click and look directly.
class TFormBoundTest : public vw::EngineWindow<BoundEngine> {
 public:
  explicit TFormBoundTest(QWidget* parent = nullptr)
      : EngineWindow({.className = "TFormPetersen",  // any class of the window table
                      .title = QStringLiteral("Bound Test"),
                      .inputFile = QString(),
                      .waitText = QString()},
                     parent) {
    ANum = addInput("ANum", QStringLiteral("A"), vp::NumberField::Decimal, 3);
    BNum = addInput("BNum", QStringLiteral("B"), vp::NumberField::Decimal, 3);
    NNum = addInput("NNum", QStringLiteral("N"), vp::NumberField::Whole);
    // The list carries its own values, and the bound argument receives the value, not the
    // position: the second entry gives UNIT 7, where an index would give 1 or 2.
    ComboBox1 = addList("ComboBox1", QStringLiteral("Unit"), {QStringLiteral("m"), QStringLiteral("km")}, {5, 7}, 0);
    // No values are given here, so the argument receives the position counted from 1: button(0)
    // gives METHOD 1 and button(1) gives METHOD 2.
    RadioGroup1 = addOptions("RadioGroup1", QStringLiteral("Method"), {QStringLiteral("One"), QStringLiteral("Two")},
                             {}, 0);
    RadioGroup2 = addConfidenceOptions();
    // The number is the count of decimals shown, which the expected texts depend on: 2.50, 6.000
    // and 6 for the three fields of this row.
    SumNum = resultField("SumNum", 2);
    ScaledNum = resultField("ScaledNum", 3);
    TwiceNum = resultField("TwiceNum", 0);
    XLLNum = resultField("XLLNum", 2);
    XULNum = resultField("XULNum", 2);
    SpreadNum = resultField("SpreadNum", 2);
    addResultRow(label("LabelSum", QStringLiteral("Sum")), {SumNum, ScaledNum, TwiceNum});
    addResultRow(label("LabelCL", QStringLiteral("Limits")), {XLLNum, XULNum, SpreadNum});

    // The type of the member decides the conversion, not the field: ANum and BNum are set up
    // alike, but A arrives in 32 bits and B in 64.
    bindArgument(ANum, &BoundEngine::A);
    bindArgument(BNum, &BoundEngine::B);
    bindArgument(NNum, &BoundEngine::N);
    bindArgument(RadioGroup1, &BoundEngine::METHOD);
    bindArgument(RadioGroup2, &BoundEngine::LCL);
    bindArgument(ComboBox1, &BoundEngine::UNIT);
    bindResult(SumNum, &BoundEngine::SUM);
    bindResult(ScaledNum, &BoundEngine::SCALED);
    bindResult(TwiceNum, &BoundEngine::TWICE);
    // Naming the option here narrows what a change of it clears: the limits go to 0, and the sum,
    // the scaled value and the doubled value stay.
    bindResult(XLLNum, &BoundEngine::XLL, clearedBy(RadioGroup2));
    bindResult(XULNum, &BoundEngine::XUL, clearedBy(RadioGroup2));
    // SpreadNum is not bound, since showResults fills it, so it must be named separately. Without
    // this line a new confidence level would clear the limits and leave the old spread standing
    // beside them.
    optionClears(RadioGroup2, {SpreadNum});
  }
  vp::NumberField* ANum;
  vp::NumberField* BNum;
  vp::NumberField* NNum;
  vp::DropDownList* ComboBox1;
  vp::OptionGroup* RadioGroup1;
  vp::OptionGroup* RadioGroup2;
  vp::NumberField* SumNum;
  vp::NumberField* ScaledNum;
  vp::NumberField* TwiceNum;
  vp::NumberField* XLLNum;
  vp::NumberField* XULNum;
  vp::NumberField* SpreadNum;
  // Empty until readInput has run, so a test can tell a run that never reached the read from one
  // that read zeros.
  std::optional<BoundEngine> read;  // the arguments as the window's own read found them
  QString sumShown;                 // the sum as the window's own show found it

 protected:
  // The copy is taken before N is changed, which lets one run show both sides: with -7 typed,
  // read->N is -7 while the engine gets 7. Swapping the two statements would hide what the binding
  // delivered.
  bool readInput(BoundEngine& call) override {
    read = call;
    if (call.N < 0) call.N = -call.N;  // the window's own read has the last word
    return true;
  }
  // Accepts whatever was read, so that no check stops a run and the tests see the bindings alone.
  vw::Check validateInput(const BoundEngine&) override { return vw::Check::Valid; }
  void showResults(const BoundEngine& call) override {
    // Takes the text from the field and not from call.SUM: it is the right number only if the
    // bound results were written before this method started.
    sumShown = SumNum->text();
    // Subtracted in 32 bits and then widened, so the field gets the float difference of the two
    // limits.
    SpreadNum->setValue(static_cast<double>(call.XUL - call.XLL));
    // Runs after the bound copy and so replaces the number already shown: B = -0.5 and N = 3 would
    // show -1.500, and the field ends up blank. An earlier blanking would be overwritten by the
    // binding.
    if (call.B < 0) notEstimable({ScaledNum}, QStringLiteral("No scaled value below 0."));
  }
};

// The least a window with bound fields writes: its checks.
class TFormBareTest : public vw::EngineWindow<BoundEngine> {
 public:
  explicit TFormBareTest(QWidget* parent = nullptr)
      : EngineWindow({.className = "TFormPetersen",
                      .title = QStringLiteral("Bare Test"),
                      .inputFile = QString(),
                      .waitText = QString()},
                     parent) {
    ANum = addInput("ANum", QStringLiteral("A"), vp::NumberField::Decimal, 3);
    SumNum = resultField("SumNum", 2);
    addResultRow(label("LabelSum", QStringLiteral("Sum")), {SumNum});
    bindArgument(ANum, &BoundEngine::A);
    bindResult(SumNum, &BoundEngine::SUM);
  }
  vp::NumberField* ANum;
  vp::NumberField* SumNum;

 protected:
  // The one override here. The inherited read and show have to be enough for the bound pair to
  // work: 0.25 typed in ANum must reach the engine and come back as 1.25 in SumNum.
  vw::Check validateInput(const BoundEngine&) override { return vw::Check::Valid; }
};

// TEST_F pastes the fixture's name into identifiers, so it cannot take a name with template
// arguments. Each window gets a plain alias, which is also the suite name in the test report.
template <class Window>
using BoundWindow = WindowFixture<Window>;

using BoundTest = BoundWindow<TFormBoundTest>;
using BareTest = BoundWindow<TFormBareTest>;

// Each control is moved off its starting state, so a binding that did nothing would show:
// button(1) gives METHOD 2, button(2) gives LCL 3, and list index 1 gives UNIT 7. A and B are
// compared exactly, each in the precision of its own member.
TEST_F(BoundTest, TheBoundArgumentsAreReadBeforeTheWindowsOwnRead) {
  type(w->ANum, QStringLiteral("2.675"));
  type(w->BNum, QStringLiteral("0.1"));
  type(w->NNum, QStringLiteral("-7"));
  clickOption(w->RadioGroup1->button(1));
  clickOption(w->RadioGroup2->button(2));
  w->ComboBox1->setCurrentIndex(1);
  run();
  // ASSERT and not EXPECT: the lines below look into the optional and must not be reached when it
  // is empty.
  ASSERT_TRUE(w->read);
  EXPECT_EQ(w->read->A, 2.675f);
  EXPECT_EQ(w->read->B, 0.1);
  EXPECT_EQ(w->read->N, -7);
  EXPECT_EQ(w->read->METHOD, 2);
  EXPECT_EQ(w->read->LCL, 3);
  EXPECT_EQ(w->read->UNIT, 7);
  // The window's own read changed N after the bound copy: the engine got 7.
  EXPECT_EQ(w->TwiceNum->text(), QStringLiteral("14"));
}

// B is negative so that the window's own show has something to blank, and the level is left alone,
// which makes LCL 2.
TEST_F(BoundTest, TheBoundResultsAreShownBeforeTheWindowsOwn) {
  type(w->ANum, QStringLiteral("1.675"));
  type(w->BNum, QStringLiteral("-0.5"));
  type(w->NNum, QStringLiteral("3"));
  run();
  // 1.675 as a 32-bit real lies below 1.675 (1.67499995...): the sum shows 2.67, where
  // the decimal 2.675 would round either way.
  EXPECT_EQ(w->SumNum->text(), QStringLiteral("2.67"));
  EXPECT_EQ(w->sumShown, QStringLiteral("2.67"));
  EXPECT_EQ(w->TwiceNum->text(), QStringLiteral("6"));
  // 1.675 -/+ 2 at 95 %.
  EXPECT_EQ(w->XLLNum->text(), QStringLiteral("-0.33"));
  EXPECT_EQ(w->XULNum->text(), QStringLiteral("3.67"));
  EXPECT_EQ(w->SpreadNum->text(), QStringLiteral("4.00"));
  // The window's own show blanked a bound result after it was shown.
  EXPECT_EQ(w->ScaledNum->text(), QString());
  // Blanking a result with a reason must not raise a message to the user.
  EXPECT_TRUE(messages().empty());
}

TEST_F(BoundTest, AnOptionNamedWithSomeResultsClearsOnlyThoseAnotherClearsThemAll) {
  type(w->ANum, QStringLiteral("1.5"));
  type(w->BNum, QStringLiteral("2"));
  type(w->NNum, QStringLiteral("3"));
  // Joins the six results into one text. A blank field would leave two spaces side by side or one
  // at an end, so a blank cannot pass for a cleared 0.00.
  const auto shown = [this] {
    QStringList texts;
    for (vp::NumberField* f : {w->SumNum, w->ScaledNum, w->TwiceNum, w->XLLNum, w->XULNum, w->SpreadNum})
      texts << f->text();
    return texts.join(QLatin1Char(' '));
  };
  run();
  ASSERT_EQ(shown(), QStringLiteral("2.50 6.000 6 -0.50 3.50 4.00"));
  // The first level sets LCL to 1, but nothing is computed until the next run: the zeros come from
  // the click alone. Cleared fields keep their decimals and are not blank.
  clickOption(w->RadioGroup2->button(0));
  EXPECT_EQ(shown(), QStringLiteral("2.50 6.000 6 0.00 0.00 0.00"));
  // Fills the fields again, now 1.5 -/+ 1, so that the zeros after the next click cannot be left
  // over from the first one.
  run();
  ASSERT_EQ(shown(), QStringLiteral("2.50 6.000 6 0.50 2.50 2.00"));
  // No result is bound with clearedBy for this option, so changing it clears them all, including
  // the limits and the spread that are named with the other option.
  clickOption(w->RadioGroup1->button(1));
  EXPECT_EQ(shown(), QStringLiteral("0.00 0.000 0 0.00 0.00 0.00"));
}

// 0.25 and 1.25 are exact in binary, so the text depends on the bindings and not on rounding.
TEST_F(BareTest, AWindowWithOnlyBoundFieldsNeedsNoReadNorShowOfItsOwn) {
  type(w->ANum, QStringLiteral("0.25"));
  run();
  EXPECT_EQ(w->SumNum->text(), QStringLiteral("1.25"));
  EXPECT_TRUE(messages().empty());
}

// ---- results the data leave undefined ---------------------------------------------------

// B * N beyond the largest 64-bit real is Inf; A + 1 stays a number.
struct UndefinedEngine {
  static constexpr const char* kLibraryFile = "UNDEFINEDTEST.DLL";
  static constexpr bool kReal64Only = true;
  double A = 0;
  // Must be 64 bits: 1e308 typed into a 32-bit argument would already be infinite before the
  // engine multiplied it.
  double B = 0;
  std::int32_t N = 0;
  double SUM = 0;
  double SCALED = 0;
  void call(const std::string& report, const std::string& title) {
    std::ofstream(report, std::ios::binary) << title << "\r\n";
    SUM = A + 1.0;
    // 1e308 * 10 is infinite, 2 * 10 is 20: the same window can be taken from an undefined result
    // to a defined one by changing B only.
    SCALED = B * N;
  }
};

// `explained` says whether the window declares undefined results, and with which reason.
class TFormUndefinedTest : public vw::EngineWindow<UndefinedEngine> {
 public:
  // No leaves the window without a declaration, ByDefault uses the stock sentence, and OwnReason
  // passes a function that builds the sentence from the call, so that it can quote the N of that
  // run.
  enum class Explained { No, ByDefault, OwnReason };
  explicit TFormUndefinedTest(Explained explained, QWidget* parent = nullptr)
      : EngineWindow({.className = "TFormPetersen",
                      .title = QStringLiteral("Undefined Test"),
                      .inputFile = QString(),
                      .waitText = QString()},
                     parent) {
    ANum = addInput("ANum", QStringLiteral("A"), vp::NumberField::Decimal, 3);
    BNum = addInput("BNum", QStringLiteral("B"), vp::NumberField::Decimal, 3);
    NNum = addInput("NNum", QStringLiteral("N"), vp::NumberField::Whole);
    SumNum = resultField("SumNum", 2);
    ScaledNum = resultField("ScaledNum", 3);
    addResultRow(label("LabelSum", QStringLiteral("Sum")), {SumNum, ScaledNum});
    bindArgument(ANum, &UndefinedEngine::A);
    bindArgument(BNum, &UndefinedEngine::B);
    bindArgument(NNum, &UndefinedEngine::N);
    bindResult(SumNum, &UndefinedEngine::SUM);
    bindResult(ScaledNum, &UndefinedEngine::SCALED);
    // Declared after the bindings, once for the whole window and not for a single field.
    if (explained == Explained::ByDefault) explainUndefined();
    if (explained == Explained::OwnReason)
      explainUndefined([](const UndefinedEngine& c) { return QStringLiteral("B times %1 is too large.").arg(c.N); });
  }
  vp::NumberField* ANum;
  vp::NumberField* BNum;
  vp::NumberField* NNum;
  vp::NumberField* SumNum;
  vp::NumberField* ScaledNum;

 protected:
  vw::Check validateInput(const UndefinedEngine&) override { return vw::Check::Valid; }
};

// A class and not an alias like the other fixtures, because this window's constructor needs an
// argument that changes from case to case.
class UndefinedResults : public BoundWindow<TFormUndefinedTest> {
 protected:
  // Reads `explained` at the moment the window is made. A test must set it before open(); a later
  // change has no effect on the window already there.
  TFormUndefinedTest* make() override { return new TFormUndefinedTest(explained); }
  TFormUndefinedTest::Explained explained = TFormUndefinedTest::Explained::No;
};

TEST_F(UndefinedResults, ADeclaredWindowShowsThemBlankWithTheReasonAndTheNextRunShowsNumbersAgain) {
  using Explained = TFormUndefinedTest::Explained;
  struct Case {
    const char* name;
    Explained explained;
    const char* scaled;  // what the field shows for 1e308 * 10
    const char* note;
  };
  // The undeclared window is the contrast: the field then shows the text Inf and the note stays
  // empty, so the blanks of the other two cases come from the declaration.
  const Case cases[] = {
      {"not_declared", Explained::No, "Inf", ""},
      {"default_reason", Explained::ByDefault, "", "A result left blank cannot be computed from these values: they are too large or too small."},
      {"own_reason", Explained::OwnReason, "", "B times 10 is too large."},
  };
  for (const Case& c : cases) {
    // Adds the case's name to any failure below, which the repeated expectations would not tell
    // apart.
    SCOPED_TRACE(c.name);
    explained = c.explained;
    open();
    type(w->ANum, QStringLiteral("1.5"));
    type(w->BNum, QStringLiteral("1e308"));
    type(w->NNum, QStringLiteral("10"));
    run();
    // The undefined result blanks its own field only; its neighbour in the same row still shows
    // 1.5 + 1.
    EXPECT_EQ(w->SumNum->text(), QStringLiteral("2.50"));
    EXPECT_EQ(w->ScaledNum->text(), QString::fromLatin1(c.scaled));
    EXPECT_EQ(w->ResultNoteLabel->reasons(), QString::fromLatin1(c.note));
    EXPECT_TRUE(messages().empty());
    // A run whose results are all numbers shows them all, and no note.
    type(w->BNum, QStringLiteral("2"));
    // The same window runs again, so both the blank and the reason of the run before have to be
    // taken back.
    run();
    EXPECT_EQ(w->ScaledNum->text(), QStringLiteral("20.000"));
    EXPECT_EQ(w->ResultNoteLabel->reasons(), QString());
  }
}

// ---- bindings under a condition, and columns ------------------------------------------

struct WhenEngine {
  static constexpr const char* kLibraryFile = "WHENTEST.DLL";
  // Inputs.
  float A = 0;
  float B = 0;  // read only under the second method
  std::int32_t METHOD = 0;
  std::int32_t N = 0;
  // Outputs.
  float SUM = 0;                    // A + B
  std::array<float, 4> MULT{};      // A x 1, A x 2, ...
  std::array<double, 4> HALF{};     // 0.5, 1.0, 1.5, 2.0
  // Fills all four elements of both arrays whatever N is. N is just the count that the window's
  // column binding reads, so a short column on screen comes from the binding.
  void call(const std::string& report, const std::string& title) {
    std::ofstream(report, std::ios::binary) << title << "\r\n";
    // Adds B under either method. The first method gives A alone only because the binding leaves B
    // at its initial 0.
    SUM = A + B;
    for (std::size_t i = 0; i < MULT.size(); ++i) {
      MULT[i] = A * static_cast<float>(i + 1);
      HALF[i] = static_cast<double>(i + 1) / 2.0;
    }
  }
};

class TFormWhenTest : public vw::EngineWindow<WhenEngine> {
 public:
  explicit TFormWhenTest(QWidget* parent = nullptr)
      : EngineWindow({.className = "TFormPetersen",
                      .title = QStringLiteral("When Test"),
                      .inputFile = QString(),
                      .waitText = QString()},
                     parent) {
    ANum = addInput("ANum", QStringLiteral("A"), vp::NumberField::Decimal, 3);
    BNum = addInput("BNum", QStringLiteral("B"), vp::NumberField::Decimal, 3);
    NNum = addInput("NNum", QStringLiteral("N"), vp::NumberField::Whole);
    RadioGroup1 = addOptions("RadioGroup1", QStringLiteral("Method"), {QStringLiteral("A"), QStringLiteral("A + B")},
                             {}, 0);
    SumNum = resultField("SumNum", 2);
    addResultRow(label("LabelSum", QStringLiteral("Sum")), {SumNum});
    // Column 0 holds the row labels, so the bound columns start at 1, and rows are counted from 1
    // too. The table is not set to zero on clearing, unlike those of the computed window below, so
    // tests compare untouched cells with what they showed before.
    Table = addResultTable("Table", {.headers = {QString(), QStringLiteral("A x i"), QStringLiteral("i / 2")},
                                     .rows = 4,
                                     .columns = {{},
                                                 {vw::ResultTableDesign::Form::Fixed, 2},
                                                 {vw::ResultTableDesign::Form::Fixed, 1}}});
    bindArgument(ANum, &WhenEngine::A);
    bindArgument(RadioGroup1, &WhenEngine::METHOD);
    bindArgument(NNum, &WhenEngine::N);
    // The 2 is the option's value as METHOD receives it, which is button(1), not button(2).
    bindArgument(BNum, &WhenEngine::B, whenChosen(RadioGroup1, 2));
    // Looks at the call after the engine has run, so the condition can use an output. When it
    // fails, the field is not written and keeps what it showed.
    bindResult(SumNum, &WhenEngine::SUM, when([](const WhenEngine& call) { return call.SUM > 0; }));
    // The number of rows is taken from the call at each run: N = 2 fills two rows, N = 9 stops at
    // the four elements, and N = -1 writes none.
    bindColumn(Table, 1, &WhenEngine::MULT, rowsFrom(&WhenEngine::N));
    bindColumn(Table, 2, &WhenEngine::HALF, rows(3, 2));  // rows 2..4: the first three
  }
  vp::NumberField* ANum;
  vp::NumberField* BNum;
  vp::NumberField* NNum;
  vp::OptionGroup* RadioGroup1;
  vp::NumberField* SumNum;
  vw::ResultTable* Table;
  std::optional<WhenEngine> read;

 protected:
  bool readInput(WhenEngine& call) override {
    read = call;
    return true;
  }
  vw::Check validateInput(const WhenEngine&) override { return vw::Check::Valid; }
};

using WhenTest = BoundWindow<TFormWhenTest>;

// 2.5 stands in BNum during both runs, so the 0 of the first run shows that the field was passed
// over, not that it was empty.
TEST_F(WhenTest, AnArgumentUnderAnOptionIsReadOnlyWhenItIsChosen) {
  type(w->ANum, QStringLiteral("1"));
  type(w->BNum, QStringLiteral("2.5"));
  run();
  ASSERT_TRUE(w->read);
  EXPECT_EQ(w->read->METHOD, 1);
  EXPECT_EQ(w->read->B, 0.0f);
  EXPECT_EQ(w->SumNum->text(), QStringLiteral("1.00"));
  clickOption(w->RadioGroup1->button(1));
  run();
  EXPECT_EQ(w->read->B, 2.5f);
  EXPECT_EQ(w->SumNum->text(), QStringLiteral("3.50"));
}

// The sum of the first run is -1. The field shows 0.00 and not a blank: a condition that fails is
// not treated as an undefined result.
TEST_F(WhenTest, AResultUnderAConditionIsShownOnlyWhenTheCallMeetsIt) {
  type(w->ANum, QStringLiteral("-1"));
  run();
  EXPECT_EQ(w->SumNum->text(), QStringLiteral("0.00"));  // -1 is not shown
  type(w->ANum, QStringLiteral("0.25"));
  run();
  EXPECT_EQ(w->SumNum->text(), QStringLiteral("0.25"));
}

TEST_F(WhenTest, AColumnTakesTheArrayIntoItsRowsAsManyAsTheCountAndTheArraySay) {
  const auto column = [this](int col) {
    QStringList texts;
    for (int r = 1; r <= 4; ++r) texts << w->Table->cells(col, r);
    return texts.join(QLatin1Char('|'));
  };
  type(w->ANum, QStringLiteral("1.5"));
  type(w->NNum, QStringLiteral("2"));
  // Taken after typing and before the run, so any effect of the typing itself is included. Lists
  // count from 0, so col1[2] is row 3. Splitting keeps empty cells, which is why index 3 exists
  // even when the table is blank.
  const QStringList col1 = column(1).split(QLatin1Char('|')), col2 = column(2).split(QLatin1Char('|'));
  run();
  EXPECT_EQ(column(1), QStringLiteral("1.50|3.00|") + col1[2] + QLatin1Char('|') + col1[3]);
  // Three of the four elements go into rows 2 to 4; the fourth, 2.0, is not shown, and row 1 is
  // left as it was.
  EXPECT_EQ(column(2), col2[0] + QStringLiteral("|0.5|1.0|1.5"));
  // No more than the array holds.
  type(w->NNum, QStringLiteral("9"));
  run();
  EXPECT_EQ(column(1), QStringLiteral("1.50|3.00|4.50|6.00"));
  // No row at all: the column keeps what it shows.
  type(w->NNum, QStringLiteral("-1"));
  // Read after the new N is typed, so the comparison covers the run alone.
  const QString shown = column(1);
  run();
  EXPECT_EQ(column(1), shown);
}

// ---- results computed from the call, columns from an element, columns by option ------

struct ComputedEngine {
  static constexpr const char* kLibraryFile = "COMPUTEDTEST.DLL";
  // Inputs.
  float A = 0;
  // M, N and METHOD enter no output of the engine. The window uses M and N in a computed result,
  // and N also as a count of rows.
  std::int32_t M = 0;
  std::int32_t N = 0;
  std::int32_t METHOD = 0;
  std::int32_t LCL = 0;
  // Outputs.
  float LOW = 0;                  // A - LCL
  float HIGH = 0;                 // A + LCL
  std::array<float, 5> SERIES{};  // A x 1, A x 2, ... A x 5
  // Indexed from 1 in both directions. Row and column can be told apart in each value: (1, 2)
  // holds 12 and (2, 1) holds 21, so a transposed table would show.
  vb::ColumnMajor<float, 3, 3> GRID{};  // element (i, j): 10 i + j
  void call(const std::string& report, const std::string& title) {
    std::ofstream(report, std::ios::binary) << title << "\r\n";
    LOW = A - static_cast<float>(LCL);
    HIGH = A + static_cast<float>(LCL);
    for (std::size_t i = 0; i < SERIES.size(); ++i) SERIES[i] = A * static_cast<float>(i + 1);
    for (std::size_t i = 1; i <= 3; ++i)
      for (std::size_t j = 1; j <= 3; ++j) GRID(i, j) = static_cast<float>(10 * i + j);
  }
};

class TFormComputedTest : public vw::EngineWindow<ComputedEngine> {
 public:
  explicit TFormComputedTest(QWidget* parent = nullptr)
      : EngineWindow({.className = "TFormPetersen",
                      .title = QStringLiteral("Computed Test"),
                      .inputFile = QString(),
                      .waitText = QString()},
                     parent) {
    ANum = addInput("ANum", QStringLiteral("A"), vp::NumberField::Decimal, 3);
    MNum = addInput("MNum", QStringLiteral("M"), vp::NumberField::Whole);
    NNum = addInput("NNum", QStringLiteral("N"), vp::NumberField::Whole);
    RadioGroup1 = addOptions("RadioGroup1", QStringLiteral("Method"), {QStringLiteral("One"), QStringLiteral("Two")},
                             {}, 0);
    RadioGroup2 = addConfidenceOptions();
    ProductNum = resultField("ProductNum", 0);
    RealNum = resultField("RealNum", 2);
    SpreadNum = resultField("SpreadNum", 2);
    ChosenNum = resultField("ChosenNum", 2);
    PositiveNum = resultField("PositiveNum", 2);
    addResultRow(label("LabelProduct", QStringLiteral("Product")), {ProductNum, RealNum});
    addResultRow(label("LabelSpread", QStringLiteral("Spread")), {SpreadNum, ChosenNum, PositiveNum});
    Table = addResultTable("Table", {.headers = {QString(), QStringLiteral("From 3rd"), QStringLiteral("From 4th"),
                                                 QStringLiteral("Method 2")},
                                     .rows = 5,
                                     .columns = {{},
                                                 {vw::ResultTableDesign::Form::Fixed, 2},
                                                 {vw::ResultTableDesign::Form::Fixed, 2},
                                                 {vw::ResultTableDesign::Form::Fixed, 2}},
                                     .zeroOnClear = true});
    bindArgument(ANum, &ComputedEngine::A);
    bindArgument(MNum, &ComputedEngine::M);
    bindArgument(NNum, &ComputedEngine::N);
    bindArgument(RadioGroup1, &ComputedEngine::METHOD);
    bindArgument(RadioGroup2, &ComputedEngine::LCL);
    // Whole numbers multiplied in 64 bits; a 32-bit real kept as it is; a difference of
    // two outputs that a new level clears with the limits.
    bindResult(ProductNum, [](const ComputedEngine& c) { return static_cast<std::int64_t>(c.M) * c.N; });
    // The function returns a float, and the field is given it as one: 1.675 shows as 1.67.
    bindResult(RealNum, [](const ComputedEngine& c) { return c.A; });
    // A result from a function takes the same clearedBy as one bound to a member, so a new level
    // clears it and leaves ProductNum and RealNum.
    bindResult(SpreadNum, [](const ComputedEngine& c) { return c.HIGH - c.LOW; }, clearedBy(RadioGroup2));
    // One field, the output the option picks.
    bindResult(ChosenNum, &ComputedEngine::LOW, whenChosen(RadioGroup1, 1));
    // The two bindings of this field do not compete: the option has one value at a time, so a run
    // writes LOW or HIGH, not both.
    bindResult(ChosenNum, &ComputedEngine::HIGH, whenChosen(RadioGroup1, 2));
    // A computed result under a condition on the call.
    bindResult(PositiveNum, [](const ComputedEngine& c) { return -c.LOW; },
               when([](const ComputedEngine& c) { return c.LOW < 0; }));
    // Rows 2..4 from the third element; rows 1.. from the fourth, as many as N says and
    // the array holds; column 3 only under the second method.
    bindColumn(Table, 1, &ComputedEngine::SERIES, rows(3, 2).fromElement(2));
    // fromElement counts from 0, so 3 is the fourth of five elements and at most two rows can be
    // filled, however large N is.
    bindColumn(Table, 2, &ComputedEngine::SERIES, rowsFrom(&ComputedEngine::N).fromElement(3));
    // Starts at row 1, as no first row is given. The option decides whether the column is written
    // at all.
    bindColumn(Table, 3, &ComputedEngine::SERIES, rows(5), whenChosen(RadioGroup1, 2));
    Grid = addResultTable("Grid", {.headers = {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                                   .rows = 3,
                                   .zeroOnClear = true});
    // N is the count of rows and of columns alike, cut to the three the matrix has: N = 2 fills
    // the upper left 2 x 2, and N = 7 fills the whole 3 x 3.
    bindMatrix(Grid, &ComputedEngine::GRID, &ComputedEngine::N);
  }
  vp::NumberField* ANum;
  vp::NumberField* MNum;
  vp::NumberField* NNum;
  vp::OptionGroup* RadioGroup1;
  vp::OptionGroup* RadioGroup2;
  vp::NumberField* ProductNum;
  vp::NumberField* RealNum;
  vp::NumberField* SpreadNum;
  vp::NumberField* ChosenNum;
  vp::NumberField* PositiveNum;
  vw::ResultTable* Table;
  vw::ResultTable* Grid;

  // cells() takes the column first and the row second; the text is built row by row, so it reads
  // like the table.
  QString grid() const {
    QStringList rows;
    for (int r = 1; r <= 3; ++r) rows << Grid->cells(1, r) + QLatin1Char(' ') + Grid->cells(2, r) + QLatin1Char(' ') +
                                            Grid->cells(3, r);
    return rows.join(QLatin1Char('|'));
  }
  QString column(int col) const {
    QStringList texts;
    for (int r = 1; r <= 5; ++r) texts << Table->cells(col, r);
    return texts.join(QLatin1Char('|'));
  }

 protected:
  vw::Check validateInput(const ComputedEngine&) override { return vw::Check::Valid; }
};

using ComputedTest = BoundWindow<TFormComputedTest>;

// N is also the row count of column 2 and the size of the matrix, so 100000 goes through both
// limits in the same run, and the last line checks that no message comes of it.
TEST_F(ComputedTest, AComputedResultIsShownAsAValueOfItsType) {
  type(w->ANum, QStringLiteral("1.675"));
  type(w->MNum, QStringLiteral("100000"));
  type(w->NNum, QStringLiteral("100000"));
  run();
  // 10^10: beyond 32 bits, the product is taken in 64.
  EXPECT_EQ(w->ProductNum->text(), QStringLiteral("10000000000"));
  // 1.675 as a 32-bit real lies below 1.675: 1.67, where the decimal would round up.
  EXPECT_EQ(w->RealNum->text(), QStringLiteral("1.67"));
  // 95 %: 1.675 -/+ 2, 4 apart.
  EXPECT_EQ(w->SpreadNum->text(), QStringLiteral("4.00"));
  EXPECT_TRUE(messages().empty());
}

TEST_F(ComputedTest, AnOptionOrTheCallPicksWhichOutputAFieldShows) {
  type(w->ANum, QStringLiteral("1.5"));
  run();
  EXPECT_EQ(w->ChosenNum->text(), QStringLiteral("-0.50"));  // the first method: 1.5 - 2
  EXPECT_EQ(w->PositiveNum->text(), QStringLiteral("0.50"));
  clickOption(w->RadioGroup1->button(1));
  // The click does not switch the field to the other output by itself; the value for the new
  // method comes with a run.
  run();
  EXPECT_EQ(w->ChosenNum->text(), QStringLiteral("3.50"));  // the second: 1.5 + 2
  // With A = 3 the lower limit is 1: the condition fails and the field keeps the 0 of the
  // change's clearing.
  type(w->ANum, QStringLiteral("3"));
  run();
  EXPECT_EQ(w->ChosenNum->text(), QStringLiteral("5.00"));
  EXPECT_EQ(w->PositiveNum->text(), QStringLiteral("0.00"));
}

TEST_F(ComputedTest, AComputedResultNamedWithAnOptionIsClearedByItAlone) {
  type(w->ANum, QStringLiteral("1.5"));
  type(w->MNum, QStringLiteral("2"));
  type(w->NNum, QStringLiteral("3"));
  run();
  ASSERT_EQ(w->SpreadNum->text(), QStringLiteral("4.00"));
  // There is no run after this click, so 6 and 1.50 are still the texts of the run before.
  clickOption(w->RadioGroup2->button(2));
  EXPECT_EQ(w->SpreadNum->text(), QStringLiteral("0.00"));
  EXPECT_EQ(w->ProductNum->text(), QStringLiteral("6"));
  EXPECT_EQ(w->RealNum->text(), QStringLiteral("1.50"));
}

TEST_F(ComputedTest, AColumnFromAnElementStopsAtTheArraysEnd) {
  type(w->ANum, QStringLiteral("1.5"));
  type(w->NNum, QStringLiteral("1"));
  run();
  // A x 3, A x 4, A x 5 in rows 2..4; row 1 and row 5 keep the 0 of the clearing.
  EXPECT_EQ(w->column(1), QStringLiteral("0|4.50|6.00|7.50|0"));
  // N = 1 shows just A x 4. Cells that were cleared and not written show a bare 0, which sets them
  // apart from written values with two decimals.
  EXPECT_EQ(w->column(2), QStringLiteral("6.00|0|0|0|0"));
  // N = 9 asks for more than the two elements from the fourth: only those are shown.
  type(w->NNum, QStringLiteral("9"));
  run();
  EXPECT_EQ(w->column(2), QStringLiteral("6.00|7.50|0|0|0"));
}

TEST_F(ComputedTest, AColumnUnderAnOptionIsWrittenOnlyWhenItIsChosenAndClearedWhenItChanges) {
  type(w->ANum, QStringLiteral("0.5"));
  run();
  EXPECT_EQ(w->column(3), QStringLiteral("0|0|0|0|0"));
  clickOption(w->RadioGroup1->button(1));
  run();
  EXPECT_EQ(w->column(3), QStringLiteral("0.50|1.00|1.50|2.00|2.50"));
  // whenChosen does not narrow the clearing as clearedBy does: column 1 is under no option, held
  // 1.50, 2.00 and 2.50 in rows 2 to 4, and is cleared as well.
  clickOption(w->RadioGroup1->button(0));
  EXPECT_EQ(w->column(3), QStringLiteral("0|0|0|0|0"));
  EXPECT_EQ(w->column(1), QStringLiteral("0|0|0|0|0"));
}

// A is not typed because the matrix does not depend on it. With N = 2 the third row and the third
// column must stay at 0, although the engine has filled all nine elements.
TEST_F(ComputedTest, AMatrixFillsTheSquareOfItsCountWithinItsExtents) {
  type(w->NNum, QStringLiteral("2"));
  run();
  // Element (i, j) in row i, column j: 10 i + j.
  EXPECT_EQ(w->grid(), QStringLiteral("11 12 0|21 22 0|0 0 0"));
  type(w->NNum, QStringLiteral("7"));
  run();
  EXPECT_EQ(w->grid(), QStringLiteral("11 12 13|21 22 23|31 32 33"));
}

}  // namespace
