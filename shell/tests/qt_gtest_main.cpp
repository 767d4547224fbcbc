// GoogleTest main for the shell tests: one QApplication, off screen.
#include <gtest/gtest.h>

#include "application.h"
#include "offscreen.h"

int main(int argc, char** argv) {
  vdtest::prepareOffscreen();
  testing::InitGoogleTest(&argc, argv);
  vs::VerdalisApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
