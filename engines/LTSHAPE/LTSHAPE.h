#pragma once
// LTSHAPE: shape-restricted line-transect density estimate with simulated confidence
// limits. Reals are 32-bit; arrays have the fixed extents given. Texts are passed
// without terminator, their lengths after the declared arguments.
#include <cstdint>

#include "common_api.h"

VERDALIS_ENGINE_ENTRY LTSHAPE(const char* FILEZ,          // report path, 255 characters
                              const std::int32_t* NGROUP,  // 1 raw distances, 2 frequency distribution
                              const std::int32_t* MEASUR,  // 1 meters, 2 feet, 3 miles
                              const std::int32_t* NTRAN,   // number of transects, 1..20
                              const float* RLONG,          // (20) transect lengths
                              const float* RNUMOB,         // (20) sightings per transect
                              const float* DIST,           // (900) raw perpendicular distances
                              float* SEEMAX,               // in-out: largest observed distance
                              float* RNOC,                 // in-out: number of classes as a real
                              const float* GRSIZE,         // grouped: class width (sign tested)
                              float* FQ,                   // (20) in-out: class frequencies
                              std::int32_t* NOC,           // in-out: number of classes
                              float* TL,                   // in-out: printed; 0.7 on return
                              float* TU,                   // in-out: printed; 1.0 on return
                              const std::int32_t* NFLAT,   // shoulder width in classes
                              const float* TAILX,          // least tail height, per cent of the shoulder
                              const float* BOUND,          // largest possible sighting distance
                              float* TRANSL,               // out: total transect length
                              std::int32_t* NALL,          // out: total number of sightings
                              float* DEST, float* LEST, float* UEST,  // out: density and limits
                              float* HECTRE, float* KMETER, float* ACREFT, float* ACREMI, float* SQMI,
                              float* LHECTRE, float* LKMETER, float* LACREFT, float* LACREMI, float* LSQMI,
                              float* UHECTRE, float* UKMETER, float* UACREFT, float* UACREMI, float* USQMI,
                              const std::int32_t* LCL,     // confidence code 1, 2, 3
                              const char* FMT,             // study title
                              std::int32_t lenFILEZ, std::int32_t lenFMT);
