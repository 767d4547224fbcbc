#pragma once
// The fixture of a class that serves several windows, the one made chosen by its
// constructor's argument: the fixture opens `First`; `open(variant)` opens a fresh window
// of another.
//
//     class DistanceWindow : public vw::testing::VariantFixture<TFormByth, TFormByth::BythRipley> {};
//     TEST_F(DistanceWindow, TSquare) {
//       open(TFormByth::TSquare);
//       ...
//     }
#include "window_fixture.h"

namespace vw::testing {

template <class Window, auto First>
class VariantFixture : public WindowFixture<Window> {
 protected:
  using Variant = decltype(First);
  using WindowFixture<Window>::open;

  // A fresh window of `variant` in place of the one open.
  void open(Variant variant) {
    variant_ = variant;
    WindowFixture<Window>::open();
  }
  Window* make() override { return new Window(variant_); }
  Variant variant() const { return variant_; }

 private:
  Variant variant_ = First;
};

}  // namespace vw::testing
