#pragma once
// A table of refusals for the windows of one chapter: each case opens a fresh window,
// loads its sample file, changes what the case says (a field typed and left, an option
// chosen, a block pasted into a table) and presses "Run Program". The run must show one
// error box with the case's text, put the focus on the field or table cell named, call no
// engine (no report is written) and leave every result as it stood (the shared case and
// its checks: refusal_case.h, `WindowFixture::expectRefused`).
//
//     const vw::testing::Refusal kRefusals[] = {
//         {"proportion as a per cent", [] { return new TFormSample(3); }, "Sample3.in",
//          {typed("PNum", "50")},
//          "Value for Expected Proportion must lie between 0 and 1 (a proportion, not a per cent).", "PNum"},
//     };
//     TEST_F(RefusalWindow, ImpossibleInputsAreRefused) { expectRefusals(kRefusals); }
#include "window_fixture.h"

namespace vw::testing {

class RefusalWindow : public WindowFixture<ProcedureWindow> {
 protected:
  // Each case opens its own window.
  void SetUp() override {}

  template <std::size_t N>
  void expectRefusals(const Refusal (&cases)[N]) {
    for (const Refusal& c : cases) {
      SCOPED_TRACE(c.name);
      ASSERT_TRUE(c.make && c.sample) << "a chapter's case names its window and sample file";
      expectRefused(c);
      dialogs.asked.clear();
    }
  }
};

}  // namespace vw::testing
