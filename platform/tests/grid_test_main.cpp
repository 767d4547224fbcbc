// GoogleTest main for the grid tests: one QApplication, off screen.
#include <gtest/gtest.h>

#include <QApplication>

#include "offscreen.h"

int main(int argc, char** argv) {
  vdtest::prepareOffscreen();
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
