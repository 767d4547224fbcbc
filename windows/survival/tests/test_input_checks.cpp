// Expected values: none (messages, focus and values as typed or loaded; no result computed to compare).
// What a utility window takes from its fields: text and whole numbers beyond 32 bits are
// named at the run and no engine runs; a whole value written with decimals is taken as
// that whole number; the growth engine holds its sizes as 64-bit reals, so a size beyond
// the 32-bit range runs.
#include "form_growth.h"
#include "window_fixture.h"

namespace {

using vw::testing::WindowFixture;

class GrowthChecks : public WindowFixture<TFormGrowth> {};

TEST_F(GrowthChecks, FieldsAreCheckedByTheirKindAndTheEnginesRange) {
  struct Case {
    vp::NumberField* TFormGrowth::*field;
    const char* text;
    QString message;  // empty: the engine runs
  };
  const Case cases[] = {
      {&TFormGrowth::XNum, "12,4", QStringLiteral("'12,4' is not a valid floating point value.")},
      {&TFormGrowth::ITIMENum, "sixteen", QStringLiteral("'sixteen' is not a valid integer value.")},
      {&TFormGrowth::ITIMENum, "99999999999",
       QStringLiteral("Time period between measurements holds 99999999999, more than the largest whole number "
                      "the program takes (2147483647).")},
      {&TFormGrowth::ITIMENum, "16.0", QString()},
      {&TFormGrowth::YNum, "1e40", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    open();
    dialogs.asked.clear();
    load(sample("Growth.in"));
    ASSERT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
    (w->*c.field)->setText(QString::fromLatin1(c.text));
    QFile::remove(reportPath());
    dialogs.asked.clear();
    run();
    if (c.message.isEmpty()) {
      EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
      EXPECT_TRUE(reportExists());
      continue;
    }
    EXPECT_EQ(texts(), QStringList{c.message}) << texts().join(" | ").toStdString();
    EXPECT_EQ(w->focusWidget(), w->*c.field);
    EXPECT_FALSE(reportExists());
  }
}

}  // namespace
