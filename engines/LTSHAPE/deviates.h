#pragma once
// Random deviates of the confidence-limit simulation. Every generator advances the one
// seed the engine entry owns; a run starts it at 140265 so identical input gives
// identical simulated surveys.
#include "real32.h"

namespace vd::ltshape {

// Next uniform deviate in (0, 1] of the multiplicative congruential sequence
// x <- 16807 x mod (2^31 - 1), computed exactly in 64-bit reals. Advances DSEED.
float SRAND(double& DSEED);

// Two independent standard normal deviates (polar method) into R[0], R[1].
void NORMAL(R4* R, double& DSEED);

// One gamma deviate of shape AVAL (> 0) and scale 1.
void RANGAM(R4& GAMMA, float AVAL, double& DSEED);

}  // namespace vd::ltshape
