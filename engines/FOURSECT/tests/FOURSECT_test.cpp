#include <gtest/gtest.h>
#include "FOURSECT.h"
TEST(FOURSECT, Builds) {}
