#include <gtest/gtest.h>
#include "NEARDIST.h"
TEST(NEARDIST, Builds) {}
