// Expected values: none (messages, focus and values as typed or loaded; no result computed to compare).
// What a spatial pattern window takes from its fields and files: an area beyond what the
// engine's 32-bit reals hold, or text, is named at the run and no engine runs; a file of
// the other nearest-neighbour method or one cut short is told as such.
#include "form_clark.h"
#include "window_fixture.h"

namespace {

using vw::testing::Refusal;
using vw::testing::WindowFixture;

class ClarkChecks : public WindowFixture<TFormClark> {};

TEST_F(ClarkChecks, AreaThatIsNoNumberOrTooLargeIsNamedAndNoEngineRuns) {
  struct Case {
    const char* text;
    QString message;
  };
  const Case cases[] = {
      {"1200 m2", QStringLiteral("Area of study area: '1200 m2' is not a number.")},
      {"1e40", QStringLiteral("Area of study area holds 1e40. This value is too large.")},
  };
  // Each in a fresh window with the sample file, the area set as a file sets it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    dialogs.asked.clear();
    expectRefused(Refusal{c.text,
                          [] { return new TFormClark; },
                          "Clark.in",
                          {vw::testing::written("AREANum", c.text)},
                          c.message,
                          "AREANum"});
  }
}

TEST_F(ClarkChecks, FileCutShortWarnsAndHillsFileIsRefused) {
  QByteArray clark = vs::testing::readAll(sample("Clark.in"));
  clark.truncate(clark.lastIndexOf("\r\n", clark.size() - 3) + 2);  // the last distance gone
  load(file("cut.in", clark));
  EXPECT_EQ(texts(), QStringList{vp::missingValuesMessage(1)}) << texts().join(" | ").toStdString();
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 24), QStringLiteral("0.00000"));
  const QString area = w->AREANum->text();
  dialogs.asked.clear();
  load(sample("Hill.in"));
  EXPECT_EQ(texts(), QStringList{vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))}) << texts().join(" | ").toStdString();
  EXPECT_EQ(w->AREANum->text(), area);
}

}  // namespace
