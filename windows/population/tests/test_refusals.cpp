// Expected values: by hand, in the comments of this file.
// Impossible inputs of the population windows, one table for the chapter: each window opens
// with its own sample file, one value (or the values of one kind) changed as a user might;
// "Run Program" refuses it with a message that names the field or table and what it
// allows, the focus goes there, no engine runs (no report is written) and no result is
// shown. After the table, the data that the checks rightly accept but that give some
// result no estimate: those results show blank with one line saying why, the others
// stand, with values worked by hand.
//
// Hand values. Ratio.in: P1 = 180/440 = 0.409091, P2 = 52/293 = 0.177474, so a net change
// of X-type read as 0 gives N = (0 - P2 (-120)) / (P2 - P1) = -91.95 (time 2: -211.95), and
// the changes +1450, +120 give -5057.35 (time 2: -3487.35). Schnabel.in with no
// recapture: sum C M = 21 24 + 26 40 + 19 57 + 23 65 + 20 74 + 25 80 + 22 87 = 9516, the
// modified Schnabel estimate 9516 / (0 + 1), limits from the Poisson table's 0 to 3.285 for
// a count of 0 (Table 2.1): 9516 / (3.285 + 1) = 2220.8 and 9516 / (0 + 1). Caughley counts 10, 0, 3, 1: s = 14, sum i f = 23, the geometric
// estimate (23 - 1) 14 / (23 - 14) = 34.22 and Q = 9 / 22 = 0.409.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "form_byth.h"
#include "form_caughley.h"
#include "form_ratio.h"
#include "form_schnabel.h"
#include "variant_fixture.h"
#include "window_fixture.h"
#include "window_registry.h"

using namespace vw::testing;

namespace {

// The changes to the window after its sample file was loaded, made in code.
using Changes = std::vector<Edit>;

// Types `text` into the field named `name` (without leaving it).
Changes field(const char* name, const char* text) {
  return {done<vw::ProcedureWindow>([=](vw::ProcedureWindow* w) {
    auto* f = w->findChild<vp::NumberField*>(QString::fromLatin1(name));
    ASSERT_TRUE(f) << name;
    type(f, QString::fromLatin1(text));
  })};
}

// Several changes in order.
Changes all(std::vector<Changes> changes) {
  Changes out;
  for (const Changes& c : changes) out.insert(out.end(), c.begin(), c.end());
  return out;
}

// Puts `text` into column `col` of rows first..last of the table named `name`, as a paste
// or a file would (no typing check).
Changes cells(const char* name, int col, int first, int last, const char* text) {
  return {done<vw::ProcedureWindow>([=](vw::ProcedureWindow* w) {
    auto* t = w->findChild<vp::StringGrid*>(QString::fromLatin1(name));
    ASSERT_TRUE(t) << name;
    for (int r = first; r <= last; ++r) t->setCells(col, r, QString::fromLatin1(text));
  })};
}

// Clicks item `item` of the option group named `name`.
Changes option(const char* name, int item) { return {chosen(name, item)}; }

// The window of `className`, made by the chapter's registration as the menus make it.
std::function<vw::ProcedureWindow*()> made(const char* className) {
  return [className]() -> vw::ProcedureWindow* {
    vs::WindowFactories factories;
    vs::registerPopulationWindows(factories);
    const vs::WindowFactory* factory = factories.find(QString::fromLatin1(className));
    return factory ? static_cast<vw::ProcedureWindow*>((*factory)(nullptr)) : nullptr;
  };
}

const QString kRatioDoNotFit = QStringLiteral(
    " at Time 2, and a population must be above 0. Check each Net Change: negative for animals removed, positive for "
    "animals added.");

const Refusal kRefusals[] = {
    {"ratio_net_change_read_as_0", made("TFormRatio"), "Ratio.in", field("RXNum", "0"),
     QStringLiteral("The net changes (X-type 0, Y-type -120) do not fit the proportions of X-type animals (0.4091 at "
                    "Time 1, 0.1775 at Time 2): they give a population of -91.95 at Time 1 and -211.95") +
         kRatioDoNotFit,
     "RXNum"},
    {"ratio_minus_forgotten", made("TFormRatio"), "Ratio.in", all({field("RXNum", "1450"), field("RYNum", "120")}),
     QStringLiteral("The net changes (X-type 1450, Y-type 120) do not fit the proportions of X-type animals (0.4091 "
                    "at Time 1, 0.1775 at Time 2): they give a population of -5057.35 at Time 1 and -3487.35") +
         kRatioDoNotFit,
     "RXNum"},
    {"ratio_equal_proportions", made("TFormRatio"), "Ratio.in", all({field("X2Num", "90"), field("Y2Num", "130")}),
     QStringLiteral("The proportion of X-type animals is the same at Time 1 and Time 2 (0.4091): the change-in-ratio "
                    "estimate needs a proportion that changed."),
     "X2Num"},
    {"ratio_no_animals_at_time_1", made("TFormRatio"), "Ratio.in", all({field("X1Num", "0"), field("Y1Num", "0")}),
     QStringLiteral("The numbers of X-type and Y-type animals at Time 1 cannot both be 0: the proportion of X-type "
                    "animals at Time 1 needs animals counted."),
     "X1Num"},
    {"ratio_no_animals_at_time_2", made("TFormRatio"), "Ratio.in", all({field("X2Num", "0"), field("Y2Num", "0")}),
     QStringLiteral("The numbers of X-type and Y-type animals at Time 2 cannot both be 0: the proportion of X-type "
                    "animals at Time 2 needs animals counted."),
     "X2Num"},
    {"ratio_no_change", made("TFormRatio"), "Ratio.in", all({field("RXNum", "0"), field("RYNum", "0")}),
     QStringLiteral("The net changes of X-type and Y-type animals cannot both be 0: the change-in-ratio estimate "
                    "needs animals removed or added between Time 1 and Time 2."),
     "RXNum"},
    {"caughley_none_caught", made("TFormCaughley"), "Caughley.in", cells("AdvStringGrid1", 1, 1, 8, "0"),
     QStringLiteral("The numbers of individuals are all 0: at least one individual must have been captured."),
     "AdvStringGrid1"},
    {"transan_count_above_distances", made("TFormTransan"), "Transan.in", cells("AdvStringGridTrans", 2, 1, 1, "48"),
     QStringLiteral("ERROR!  The sum of No. of Observations for the 4 transects (Total = 100) does not equal the "
                    "number of perpendicular distances entered (Total = 70, to the last one that is not 0)."),
     "AdvStringGridData"},
    {"transan_distances_above_count", made("TFormTransan"), "Transan.in", cells("AdvStringGridTrans", 2, 1, 1, "10"),
     QStringLiteral("ERROR!  The sum of No. of Observations for the 4 transects (Total = 62) does not equal the "
                    "number of perpendicular distances entered (Total = 70, to the last one that is not 0)."),
     "AdvStringGridData"},
    {"resight_none_sighted", made("TFormResight"), "Resight.in", cells("AdvStringGrid1", 1, 1, 12, "0"),
     QStringLiteral("The numbers of times sighted are all 0: at least one marked individual must have been sighted."),
     "AdvStringGrid1"},
    {"zero_none_caught", made("TFormZero"), "Zero.in", cells("AdvStringGrid1", 1, 1, 8, "0"),
     QStringLiteral("The numbers of individuals caught are all 0: at least one individual must have been caught."),
     "AdvStringGrid1"},
    {"zero_class_of_none", made("TFormZero"), "Zero.in", cells("AdvStringGrid1", 0, 2, 2, "0"),
     QStringLiteral("The number of times caught must be at least 1 (row 2)."), "AdvStringGrid1"},
    {"line_no_plant", made("TFormLine"), "Line.in", cells("AdvStringGrid2", 1, 1, 6, "0"),
     QStringLiteral("No plant was intercepted: the number of plants intercepted must be above 0 on at least one "
                    "line."),
     "AdvStringGrid2"},
    {"poisson_no_quadrat", made("TFormPoisson"), "Poisson.in", cells("AdvStringGrid1", 1, 1, 7, "0"),
     QStringLiteral("The frequencies are all 0: at least one quadrat must have been counted."), "AdvStringGrid1"},
    {"poisson_every_quadrat_empty", made("TFormPoisson"), "Poisson.in", cells("AdvStringGrid1", 1, 2, 7, "0"),
     QStringLiteral("Every quadrat holds 0 individuals: the mean count is 0, and the variance-to-mean ratio cannot be "
                    "computed."),
     "AdvStringGrid1"},
    {"negbin_no_quadrat", made("TFormNegBin"), "NegBin.in", cells("AdvStringGrid2", 1, 1, 100, "0"),
     QStringLiteral("The frequencies are all 0: at least one quadrat must have been counted."), "AdvStringGrid2"},
    {"negbin_every_quadrat_empty", made("TFormNegBin"), "NegBin.in", cells("AdvStringGrid2", 1, 2, 100, "0"),
     QStringLiteral("Every quadrat holds 0 individuals: the mean count is 0, and the variance-to-mean ratio cannot be "
                    "computed."),
     "AdvStringGrid2"},
    {"negbin_raw_no_count", made("TFormNegBin"), "NegBin.in", option("RadioGroupIDATA", 0),
     QStringLiteral("No count was entered: enter the number of individuals in each quadrat."), "AdvStringGrid1"},
    {"aerial_sample_beyond_transects", made("TFormAerial"), "Aerial.in", field("TNNum", "11"),
     QStringLiteral("When sampling without replacement the total number of possible transects must be at least the "
                    "total sample size (12)."),
     "TNNum"},
};

class PopulationRefusal : public WindowFixture<vw::ProcedureWindow>, public ::testing::WithParamInterface<Refusal> {
 protected:
  // Each case opens its own window.
  void SetUp() override {}
};

// The result fields that show anything but their cleared 0.
QStringList resultsShown(vw::ProcedureWindow* w) {
  QStringList shown;
  for (vp::NumberField* f : w->findChildren<vp::NumberField*>())
    if (f->isReadOnly() && (f->text().isEmpty() || f->value() != 0)) shown << f->objectName();
  if (w->ResultNoteLabel->isVisible()) shown << QStringLiteral("ResultNote");
  return shown;
}

TEST_P(PopulationRefusal, NamesTheFaultFocusesItAndRunsNoEngine) {
  expectRefused(GetParam());
  EXPECT_EQ(resultsShown(w), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, PopulationRefusal, ::testing::ValuesIn(kRefusals), refusalName);

// ---- results that cannot be estimated ----

class SchnabelNoRecapture : public WindowFixture<TFormSchnabel> {};

TEST_F(SchnabelNoRecapture, SchumacherShowsBlankWithItsReasonAndTheModifiedSchnabelStands) {
  load(sample("Schnabel.in"));
  for (int r = 1; r <= 8; ++r) w->AdvStringGrid1->setCells(2, r, QStringLiteral("0"));
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  for (vp::NumberField* f : {w->XNNum, w->XLUNum, w->XLLNum}) EXPECT_EQ(f->text(), QString()) << f->objectName().toStdString();
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("No animal was recaptured: the Schumacher estimate and its confidence limits cannot be "
                           "computed."));
  EXPECT_EQ(w->ZNNum->text(), QStringLiteral("9516.0"));
  EXPECT_EQ(w->ZNLOWNum->text(), QStringLiteral("2220.8"));
  EXPECT_EQ(w->ZNHINum->text(), QStringLiteral("9516.0"));
}

class CaughleyNoneTwice : public WindowFixture<TFormCaughley> {};

TEST_F(CaughleyNoneTwice, UnfittedEstimatesShowBlankWithTheReportsReasons) {
  type(w->FMTEdit, "none twice");
  enterSize(w->NNum, "4");
  const char* counts[] = {"10", "0", "3", "1"};
  for (int r = 1; r <= 4; ++r) typeCell(w->AdvStringGrid1, 1, r, QString::fromLatin1(counts[r - 1]));
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  // k comes out below 0 (-0.0925) and the population -166.57: no negative binomial.
  for (vp::NumberField* f : {w->TOTNum, w->AV2Num, w->RNum, w->CHAONNum, w->XLLNum, w->XULNum, w->CHAON2Num,
                             w->XL4Num, w->XU4Num})
    EXPECT_EQ(f->text(), QString()) << f->objectName().toStdString();
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(w->AdvStringGrid2->cells(2, r), QString()) << r;
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            QStringLiteral("Unable to fit a negative binomial to these data.\n"
                           "No animals caught twice: Chao's formulae impossible to use."));
  EXPECT_TRUE(report().contains(QStringLiteral("* UNABLE TO FIT A NEGATIVE BINOMIAL TO THESE DATA *")));
  EXPECT_EQ(w->TOT2Num->text(), QStringLiteral("34.22"));
  EXPECT_EQ(w->QNum->text(), QStringLiteral("0.409"));
  EXPECT_NE(w->AdvStringGrid3->cells(2, 1), QString());
  // Any change of the inputs takes the note away.
  type(w->FMTEdit, "x");
  typeCell(w->AdvStringGrid1, 1, 2, "2");
  EXPECT_FALSE(w->ResultNoteLabel->isVisible());
  EXPECT_EQ(w->TOTNum->text(), QStringLiteral("0.00"));
}

class BythFewPoints : public VariantFixture<TFormByth, TFormByth::BythRipley> {};

// With 3 points t (2 degrees of freedom, 4.303 at 95 %) exceeds n = 3: the interval of
// each reciprocal, 1/N (1 -+ t/n), reaches 0 and the upper limits are unbounded.
TEST_F(BythFewPoints, UnboundedUpperLimitsShowBlankWithTheirReason) {
  load(sample("BythRip.in"));
  enter(w->NNum, "3");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->ResultNoteLabel->reasons(), vw::kUnboundedUpperLimit);
  for (int row = 0; row < w->AdvStringGrid2->rowCount(); ++row)
    for (int col = 0; col < w->AdvStringGrid2->colCount(); ++col) {
      const QString cell = w->AdvStringGrid2->cells(col, row);
      EXPECT_FALSE(cell.contains(QStringLiteral("Inf")) || cell.contains(QStringLiteral("NaN"))) << col << "," << row;
    }
}

}  // namespace
