// The bindings of the niche and preference engines and of the multinomial limits engine,
// called through the real engine libraries.
//
// Expected values: those of the engines' own tests (base R and vegan, see
// tools/oracles/niche_preference.R; CATLIMIT's limits worked out in R from Bailey's
// formula with the tabled deviate 2.4981).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "CATLIMIT_binding.h"
#include "DIETPICK_binding.h"
#include "FOODRANK_binding.h"
#include "RESUSE_binding.h"
#include "USEAVAIL_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

// Slots are numbered from 1 to 100, and set reports whether the whole name fitted: false means it
// was cut.
TEST(CategoryNames, KeepTwentyThreeCharactersOfEachNameInOneBlock) {
  vb::CategoryNames names;
  EXPECT_TRUE(names.set(1, "Grassland"));
  EXPECT_FALSE(names.set(2, "Riparian willow and alder thicket"));
  EXPECT_TRUE(names.set(100, "Scree"));
  EXPECT_EQ(names.name(1), vdtest::padded("Grassland", 24));
  EXPECT_EQ(names.name(2), "Riparian willow and ald ");
  EXPECT_EQ(names.name(3), std::string(24, ' '));
  // Slot 100 starts at byte 99 x 24 = 2376, so the names lie end to end with no separators between
  // them.
  EXPECT_EQ(std::string(names.data() + 99 * 24, 24), vdtest::padded("Scree", 24));
  EXPECT_EQ(vb::CategoryNames::width(), 24);
  // A cut never splits a character: "é" is two bytes, at the 23rd and 24th.
  names.set(4, std::string(22, 'a') + "\xC3\xA9");
  // Keeping 23 bytes would leave half of the two-byte character, so both bytes go and two blanks
  // fill the 24.
  EXPECT_EQ(names.name(4), std::string(22, 'a') + "  ");
  EXPECT_THROW(names.set(0, "x"), std::out_of_range);
  EXPECT_THROW(names.set(101, "x"), std::out_of_range);
}

TEST(RESUSEBinding, BreadthAndOverlapLeaveTheInputsAsGiven) {
  vdtest::Report report;
  auto breadth = std::make_unique<vb::RESUSE>();
  breadth->IOPT = 1;
  breadth->NR = 4;
  breadth->IRES = 2;
  breadth->XPRO = 0.25f;
  breadth->LCL = 2;
  breadth->NNN = 100;
  vbtest::fill(breadth->R, {10, 20, 30, 40});
  vbtest::fill(breadth->A, {5, 10, 20, 65});
  breadth->call(report.path(), "Lizard perches");
  // Shares 0.1, 0.2, 0.3, 0.4 have squares summing to 0.3, so B = 3.3333 and the standardized
  // breadth is (3.3333 - 1) / (4 - 1).
  EXPECT_NEAR(breadth->BA, 0.777778, 1e-6);
  EXPECT_NEAR(breadth->FT, 0.966983, 1e-6);
  // Availability shares are 0.05, 0.1, 0.2, 0.65: 1 / (0.01/0.05 + 0.04/0.1 + 0.09/0.2 +
  // 0.16/0.65) = 1 / 1.296154.
  EXPECT_NEAR(breadth->BP, 0.771513, 1e-6);
  EXPECT_NEAR(breadth->XUBPA, 0.904058, 1e-6);
  EXPECT_EQ(breadth->J, 2);
  EXPECT_EQ(breadth->R[0], 10.0f);  // not the proportion the engine made of its copy
  EXPECT_EQ(breadth->A[3], 65.0f);

  auto overlap = std::make_unique<vb::RESUSE>();
  overlap->IOPT = 2;
  overlap->NR = 4;
  overlap->NS = 3;
  overlap->IRES = 2;
  overlap->IOPT2 = 1;
  // Each row is a species and each column a resource; the row totals are all 20, giving shares
  // such as 0.5, 0.25, 0, 0.25.
  vbtest::fillRows(overlap->RR, {{10, 5, 0, 5}, {2, 8, 8, 2}, {0, 0, 10, 10}});
  vbtest::fill(overlap->A, {1, 2, 3, 4});
  overlap->call(report.path(), "Warblers");
  // The result tables are indexed by species pair from 1: 0.175 / sqrt(0.375 x 0.34).
  EXPECT_NEAR(overlap->OP(1, 2), 0.490098, 1e-6);
  EXPECT_NEAR(overlap->PS(3, 1), 25.0, 1e-4);
  // This index needs the raw counts, not just shares: 2 x 0.25 / (116/380 + 180/380).
  EXPECT_NEAR(overlap->C1(2, 3), 0.641892, 1e-6);
  EXPECT_NEAR(overlap->CH(1, 3), 0.285714, 1e-6);
  EXPECT_NEAR(overlap->RO(3, 2), 0.640991, 1e-6);
  // The only overlap checked here that uses A: 0.5 x 0.1 / 0.1 + 0.25 x 0.4 / 0.2 + 0 + 0.25 x 0.1
  // / 0.4.
  EXPECT_NEAR(overlap->HL(1, 2), 1.0625, 1e-6);
  EXPECT_EQ(overlap->HL(4, 4), 0.0f);
  EXPECT_EQ(overlap->RR(2, 2), 8.0f);
  EXPECT_EQ(overlap->A[1], 2.0f);
  EXPECT_TRUE(report.contains("    * PIANKA'S SYMMETRICAL NICHE OVERLAP (From MacArthur-Levins, Eq.13.13)"));

  // Counts beyond the arrays are held to them.
  overlap->NS = 1000;
  // The added species and resources are all zero, so they add nothing to the sums for species 1
  // and 2 and the overlap must not move.
  overlap->NR = 100000;
  overlap->call(report.path(), "Warblers");
  EXPECT_NEAR(overlap->OP(1, 2), 0.490098, 1e-6);
}

TEST(USEAVAILBinding, NamesReachTheReportAndTheInputsStay) {
  vdtest::Report report;
  auto call = std::make_unique<vb::USEAVAIL>();
  call->ITYPE = 1;
  call->NF = 3;
  call->HABIT.set(1, "Grassland");
  call->HABIT.set(2, "Open woodland");
  call->HABIT.set(3, "Riparian willow and alder thicket");
  vbtest::fill(call->P, {0.3, 0.5, 0.2});
  vbtest::fill(call->U, {0, 30, 40});
  call->call(report.path(), "Elk winter range");
  // W is the used share over the available share; 70 is the total of U.
  EXPECT_NEAR(call->W[1], (30.0 / 70.0) / 0.5, 1e-6);
  EXPECT_EQ(call->NDF, 2);
  // The 0.05 level is split over the three habitats.
  EXPECT_NEAR(call->ZBON, 0.05 / 3, 1e-8);
  EXPECT_EQ(call->U[0], 0.0);   // the engine's 1E-14 stays in its copy
  EXPECT_EQ(call->P[1], 0.5);
  EXPECT_EQ(call->UO[3], 0.0);
  EXPECT_TRUE(report.contains(" Riparian willow and ald 0.2000"));

  // Being held to 100 habitats shows in the corrected level: 0.05 / 100 = 0.0005, where 500 would
  // give 0.0001.
  call->NF = 500;
  call->call(report.path(), "Elk winter range");
  EXPECT_TRUE(report.contains("(Alpha corrected to 0.0005)"));
}

TEST(CATLIMITBinding, LimitsByCategory) {
  vdtest::Report report;
  auto call = std::make_unique<vb::CATLIMIT>();
  call->NF = 4;
  const char* names[4] = {"Grassland", "Marsh", "Open forest", "Scrub"};
  for (int i = 0; i < 4; ++i) {
    // Names count from 1 but U from 0, so name i + 1 belongs to U[i]; the counts 10, 20, 30, 40
    // total 100.
    call->HABIT.set(static_cast<std::size_t>(i + 1), names[i]);
    call->U[i] = 10.0 * (i + 1);
  }
  call->call(report.path(), "Moose habitat");
  EXPECT_NEAR(call->P[1], 0.2, 1e-9);
  EXPECT_NEAR(call->CLL[0], 0.036655, 2e-6);
  EXPECT_NEAR(call->GLU[3], 0.529685, 2e-6);
  EXPECT_EQ(call->U[2], 30.0);
  // The name fills its 24-character field, 5 letters and 19 blanks, before the count.
  EXPECT_TRUE(report.contains("    2  Marsh" + std::string(19, ' ') + "    20."));
}

TEST(DIETPICKAndFOODRANKBindings, IndicesByFoodType) {
  vdtest::Report report;
  auto diet = std::make_unique<vb::DIETPICK>();
  diet->NF = 3;
  diet->J = 2;
  vbtest::fill(diet->XN, {100, 200, 700});
  vbtest::fill(diet->R, {30, 30, 40});
  vbtest::fill(diet->RR, {0.5, 0.8, 0.9});
  diet->call(report.path(), "Trout stomachs");
  EXPECT_NEAR(diet->FR[0], 3.0, 1e-6);
  // This comes from RR, the proportions left, not from R: ln 0.5 / (ln 0.5 + ln 0.8 + ln 0.9) =
  // 0.693147 / 1.021651. AM is the value for no preference, 1 / NF.
  EXPECT_NEAR(diet->A[0], 0.678458, 1e-6);
  EXPECT_NEAR(diet->AM, 1.0 / 3, 1e-7);

  auto rank = std::make_unique<vb::FOODRANK>();
  rank->NF = 2;
  rank->NT = 3;
  vbtest::fill(rank->T, {1, 2, 3});
  vbtest::fillRows(rank->XP, {{0.2, 0.5, 0.9}, {0.1, 0.2, 0.3}});
  rank->call(report.path(), "Cafeteria trial");
  EXPECT_EQ(rank->A[0], 1.0f);
  // Areas under the curves, starting from 0 at time 0, are 0.1 + 0.35 + 0.7 = 1.15 and 0.05 + 0.15
  // + 0.25 = 0.45; each is divided by the largest, so the top food scores 1 and the other 0.45 /
  // 1.15.
  EXPECT_NEAR(rank->A[1], 0.391304, 1e-6);
  EXPECT_TRUE(report.contains("      2     0.100 0.200 0.300"));
}

}  // namespace
