// Expected values: none (messages, focus and values as typed or loaded; no result computed to compare).
// What a utility window takes from its fields: text and whole numbers beyond 32 bits are
// named at the run and no engine runs; a whole value written with decimals is taken as
// that whole number; the growth engine holds its sizes as 64-bit reals, so a size beyond
// the 32-bit range runs.
#include "form_growth.h"
#include "window_fixture.h"

namespace {

using vw::testing::Refusal;
using vw::testing::WindowFixture;

class GrowthChecks : public WindowFixture<TFormGrowth> {};

TEST_F(GrowthChecks, FieldsAreCheckedByTheirKindAndTheEnginesRange) {
  struct Case {
    const char* field;
    const char* text;
    QString message;  // empty: the engine runs
  };
  const Case cases[] = {
      {"XNum", "12,4", QStringLiteral("Size at Time 1: '12,4' is not a number.")},
      {"ITIMENum", "sixteen", QStringLiteral("Time period between measurements must be a whole number ('sixteen' is "
                                             "not).")},
      {"ITIMENum", "99999999999",
       QStringLiteral("Time period between measurements holds 99999999999, more than the largest whole number "
                      "the program takes (2147483647).")},
      {"ITIMENum", "16.0", QString()},
      {"YNum", "1e40", QString()},
  };
  // Each in a fresh window with the sample file, the field set as a file sets it; a refused
  // one keeps the focus.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    dialogs.asked.clear();
    expectRefused(Refusal{c.text,
                          [] { return new TFormGrowth; },
                          "Growth.in",
                          {vw::testing::written(c.field, c.text)},
                          c.message,
                          c.message.isEmpty() ? nullptr : c.field});
  }
}

}  // namespace
