// The shape-restricted line-transect binding, called through the real engine library.
//
// Oracle, by hand: a flat histogram (the same count in every class) already has every
// shape the fit asks for (flat shoulder, non-increasing, tail as high as the shoulder),
// so the fit keeps it and the density is the height of class 1:
//   count / (2 x total length x class width) = NALL / (2 x total length x bound).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LTSHAPE_binding.h"
#include "binding_checks.h"
#include "engine_harness.h"

namespace {

TEST(LTSHAPEBinding, RawDistancesFlatOverTenClasses) {
  // Transects of 400 and 600 m with 10 sightings each; bound 20 m, so the engine's 10
  // classes are 2 m wide and two distances fall in each: 20 / (2 x 1000 x 20) = 5E-4
  // per square meter, 5 per hectare, 500 per square kilometre.
  vdtest::Report report;
  auto call = std::make_unique<vb::LTSHAPE>();
  call->NGROUP = 1;
  call->MEASUR = 1;
  call->NTRAN = 2;
  vbtest::fill(call->RLONG, {400, 600});
  vbtest::fill(call->RNUMOB, {10, 10});
  for (int i = 0; i < 10; ++i) {
    call->DIST[2 * i] = 2.0f * i + 0.5f;
    call->DIST[2 * i + 1] = 2.0f * i + 1.5f;
  }
  call->SEEMAX = 19.5f;
  call->NOC = 15;  // the engine groups raw distances into 10 classes whatever it is told
  call->TL = 50;
  call->TU = 90;
  call->NFLAT = 2;
  call->TAILX = 10;
  call->BOUND = 20;
  call->LCL = 2;
  call->call(report.path(), "Skylarks, east fields");
  EXPECT_FLOAT_EQ(call->TRANSL, 1000.0f);
  EXPECT_EQ(call->NALL, 20);
  EXPECT_FLOAT_EQ(call->DEST, 5e-4f);
  EXPECT_FLOAT_EQ(call->HECTRE, 5.0f);
  EXPECT_FLOAT_EQ(call->KMETER, 500.0f);
  EXPECT_LT(call->LEST, call->DEST);
  EXPECT_GT(call->UEST, call->DEST);
  EXPECT_FLOAT_EQ(call->LHECTRE, call->LEST * 10000.0f);
  EXPECT_FLOAT_EQ(call->UKMETER, call->UEST * 1000000.0f);
  for (float v : {call->ACREFT, call->ACREMI, call->SQMI, call->LSQMI, call->UACREFT}) EXPECT_EQ(v, 0.0f);
  EXPECT_TRUE(report.contains(" 1) NUMBER OF CLASSES = 10"));
  EXPECT_TRUE(report.contains(" 2) INFLECTION PT. is between  50.0 th %tile"));
  EXPECT_TRUE(report.contains(" * " + vdtest::padded("Skylarks, east fields", 72)));
  // The engine's write-backs went to copies.
  EXPECT_EQ(call->NOC, 15);
  EXPECT_EQ(call->SEEMAX, 19.5f);
  EXPECT_EQ(call->TL, 50.0f);
  EXPECT_EQ(call->TU, 90.0f);
  EXPECT_EQ(call->RNOC, 0.0f);
  for (float f : call->FQ) EXPECT_EQ(f, 0.0f);

  // A transect count beyond the arrays is held to them; the member keeps what was set.
  call->NTRAN = 21;
  call->RNUMOB[1] = 0;  // the 10 distances of transect 1 then make the whole survey
  for (int k = 2; k < 20; ++k) call->RLONG[k] = 50;
  call->call(report.path(), "Skylarks, east fields");
  EXPECT_EQ(call->NTRAN, 21);
  EXPECT_FLOAT_EQ(call->TRANSL, 1000.0f + 18 * 50.0f);
  EXPECT_EQ(call->NALL, 10);
}

TEST(LTSHAPEBinding, FrequencyClassesInFeet) {
  // Three transects of 4000 ft with 16 sightings each, 8 classes of 10 ft with 6 each,
  // bound 80 ft: 48 / (2 x 12000 x 80) = 2.5E-5 per square foot, x 43560 = 1.089 per
  // acre, x 640 = 696.96 per square mile.
  vdtest::Report report;
  auto call = std::make_unique<vb::LTSHAPE>();
  call->NGROUP = 2;
  call->MEASUR = 2;
  call->NTRAN = 3;
  vbtest::fill(call->RLONG, {4000, 4000, 4000});
  vbtest::fill(call->RNUMOB, {16, 16, 16});
  call->RNOC = 8;
  call->GRSIZE = 10;
  vbtest::fill(call->FQ, {6, 6, 6, 6, 6, 6, 6, 6});
  call->SEEMAX = 8;
  call->NFLAT = 1;
  call->TAILX = 5;
  call->BOUND = 80;
  call->LCL = 3;
  call->call(report.path(), "Quail, Ridge Road");
  EXPECT_FLOAT_EQ(call->TRANSL, 12000.0f);
  EXPECT_EQ(call->NALL, 48);
  EXPECT_FLOAT_EQ(call->DEST, 2.5e-5f);
  EXPECT_FLOAT_EQ(call->ACREFT, 1.089f);
  EXPECT_FLOAT_EQ(call->ACREMI, 696.96f);
  EXPECT_LT(call->LACREFT, call->ACREFT);
  EXPECT_GT(call->UACREMI, call->ACREMI);
  for (float v : {call->HECTRE, call->KMETER, call->SQMI}) EXPECT_EQ(v, 0.0f);
  EXPECT_TRUE(report.contains("  99 % Confidence Limits:"));
  EXPECT_EQ(call->RNOC, 8.0f);
  EXPECT_EQ(call->NOC, 0);
}

}  // namespace
