// Expected values: none (messages, focus and values as typed or loaded; no result computed to compare).
// Impossible inputs of the community windows, each the window's own sample file with one
// value changed: refused at the run with the field (or the table, or the cell and its
// row) named, the focus there, no engine called and no result shown. Then the input that
// still runs but leaves results the data cannot give: shown blank with one line that
// says why.
#include <gtest/gtest.h>

#include "form_divboot.h"
#include "form_logser.h"
#include "form_nicheb.h"
#include "form_nicheo.h"
#include "form_rodgers.h"
#include "form_select.h"
#include "form_similar.h"
#include "form_similar1.h"
#include "refusal_cases.h"

using namespace vw::testing;

namespace {

constexpr int kField = Edit::kField;

const QString kSixZeros = QStringLiteral("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");

const Refusal kRefusals[] = {
    // N = S gave alpha 3,958,495,153.69 and x 0.000000 as results.
    {"as many individuals as species", [] { return new TFormLogSer; }, "LogSer.in", {{"XNNum", kField, 0, "98"}},
     "With as many individuals as species (N = S) Fisher's alpha is infinite: the total number of individuals must be "
     "greater than the number of species.",
     "XNNum"},
    {"fewer individuals than species", [] { return new TFormLogSer; }, "LogSer.in", {{"XNNum", kField, 0, "90"}},
     "Total number of species cannot be greater than the number of individuals.", "SNum"},
    // A used column of zeros gave w = 1.17 / 2.33 / 0.58 and P = 1.0000.
    {"no use recorded", [] { return new TFormSelect; }, "Select.in",
     {{"AdvStringGrid1", 2, 1, "0\r\n0\r\n0\r\n0\r\n0\r\n"}}, "No use was recorded.", "AdvStringGrid1"},
    {"nothing available", [] { return new TFormSelect; }, "Select.in",
     {{"AdvStringGrid1", 1, 1, "0\r\n0\r\n0\r\n0\r\n0\r\n"}}, "No amount available was recorded.", "AdvStringGrid1"},
    {"a resource used where none is available", [] { return new TFormSelect; }, "Select.in",
     {{"AdvStringGrid1", 1, 3, "0"}},
     "Row 3 (Willow shrubland) has an amount used of 74.000 but nothing available: the amount available of a "
     "resource that was used must be greater than 0.",
     "AdvStringGrid1", {1, 3}},
    {"niche breadth without use", [] { return new TFormNicheB; }, "NicheB.in",
     {{"AdvStringGrid1", 1, 1, "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"}}, "No use was recorded.", "AdvStringGrid1"},
    {"niche overlap without use", [] { return new TFormNicheO; }, "NicheO.in",
     {{"NSNum", kField, 0, "2"}, {"AdvStringGrid1", 2, 1, "0\t0\r\n0\t0\r\n0\t0\r\n0\t0\r\n0\t0\r\n0\t0\r\n"}},
     "No use was recorded.", "AdvStringGrid1"},
    {"a single individual in the bootstrap", [] { return new TFormDivBoot; }, "DiveBoot.in",
     {{"NSPNum", kField, 0, "2"}, {"AdvStringGrid1", 1, 1, "1\r\n0\r\n"}},
     "The counts add up to 1: the indices need at least 2 individuals.", "AdvStringGrid1"},
    {"an empty community", [] { return new TFormSimilar(5); }, "Similar5.in",
     {{"RadioGroup1", Edit::kOption, 1, {}}, {"AdvStringGridX", 3, 2, kSixZeros}},
     "Every value of Community # 2 is 0: a community sample needs at least one value above 0 to be compared with the "
     "others.",
     "AdvStringGridX"},
    // Horn's index takes proportions as well (Bray-Curtis compares an empty sample: see
    // test_similar.cpp).
    {"an empty community for Horn's index", [] { return new TFormSimilar(7); }, "Similar7.in",
     {{"AdvStringGridX", 2, 2, "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"}},
     "Every value of Community # 1 is 0: a community sample needs at least one value above 0 to be compared with the "
     "others.",
     "AdvStringGridX"},
    {"a single individual for Morisita's index", [] { return new TFormSimilar(6); }, "Similar6.in",
     {{"AdvStringGridX", 5, 2, "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"}},
     "Community # 4 holds a single individual: Morisita's index of numbers of individuals needs 2 or more in every "
     "community sample.",
     "AdvStringGridX"},
    {"no species counted", [] { return new TFormSimilar1; }, "Similar1.in",
     {{"ANum", kField, 0, "0"}, {"BNum", kField, 0, "0"}, {"C4Num", kField, 0, "0"}, {"D4Num", kField, 0, "0"}},
     "No species was counted (a + b + c + d = 0): at least one of the four numbers must be greater than 0.", "ANum"},
};

class CommunityRefusals : public RefusalWindow {};

TEST_F(CommunityRefusals, ImpossibleInputsAreRefusedWithTheirFieldOrCell) { expectRefusals(kRefusals); }

class RodgersRuns : public WindowFixture<TFormRodgers> {};

// Every check at hour 0: each area under a curve is 0, and each index (its area over the
// largest) 0 / 0.
TEST_F(RodgersRuns, CurvesWithoutAreaLeaveTheIndicesBlank) {
  load(sample("Rodgers.in"));
  paste(w->AdvStringGrid1, 1, 1, "0\r\n0\r\n0\r\n0\r\n0\r\n");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(w->AdvStringGrid3->cells(1, i), "") << i;
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            "Every area under the curves of food eaten is 0 (nothing eaten, or no time between the checks), so the "
            "indices cannot be estimated.");
}

}  // namespace
