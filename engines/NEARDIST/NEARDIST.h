#pragma once
// NEARDIST: population density from distances measured at random points.
//
// JJJ = 2 runs the T-square procedure, any other value the Byth and Ripley procedure.
// X (5000 elements) holds the distance from each random point to the nearest organism,
// R (5000) the distance from that organism to its nearest neighbour. LCL is the
// confidence code (1, 2, 3 = 90, 95, 99 %).
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY NEARDIST(const char* FILEZ, const std::int32_t* JJJ, const double* X, const double* R,
                               const std::int32_t* N, double* H, std::int32_t* IDF, double* PI, double* X1,
                               double* SE1, double* U1, double* U2, double* X2, double* SE2, double* U3,
                               double* U4, double* X3, double* SE3, double* U5, double* U6, double* X4,
                               double* SE4, double* U7, double* U8, float* CREG, float* CAGG,
                               const std::int32_t* LCL, const char* FMT, std::int32_t lenFILEZ,
                               std::int32_t lenFMT);

namespace neardist {
constexpr int kMaxPoints = 5000;
}
