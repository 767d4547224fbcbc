#include <gtest/gtest.h>
#include "ORDDIST.h"
TEST(ORDDIST, Builds) {}
