#include <gtest/gtest.h>
#include "FLUSHLT.h"
TEST(FLUSHLT, Builds) {}
