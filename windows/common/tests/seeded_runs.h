#pragma once
// Runs of windows that draw from the program's generator (program_random.h): the random
// number window its numbers, the bootstrap windows the seed they pass to their engine.
// `FixedSeed` fixes the seed while it lives, so that a run is repeatable;
// `SeededRunFixture` adds to the window fixture the two checks such a window passes: two
// runs from one seed give the same report and show the same results, and the engine
// called directly with the seed the window drew writes that same report.
//
//     class BootstrWindow : public vw::testing::SeededRunFixture<TFormBootstr> {};
//     TEST_F(BootstrWindow, FixedSeedRepeats) {
//       const FixedSeed seed(12345);
//       fill(...);
//       const QString first = expectRepeatableRuns([this] { return results(); });
//       auto call = std::make_unique<vb::RESAMEAN>();
//       ...  // the data and call->IX = 192, the seed drawn from 12345
//       expectEngineWrites(*call, "Limpet shell lengths", first);
//     }
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "program_random.h"
#include "shell_test_support.h"
#include "window_fixture.h"

namespace vw::testing {

// The program's generator starts from `seed` while this lives.
class FixedSeed {
 public:
  explicit FixedSeed(std::uint32_t seed) : previous_(vp::setSeedSource([seed] { return seed; })) {}
  ~FixedSeed() { vp::setSeedSource(previous_); }
  FixedSeed(const FixedSeed&) = delete;
  FixedSeed& operator=(const FixedSeed&) = delete;

 private:
  std::function<std::uint32_t()> previous_;
};

template <class Window>
class SeededRunFixture : public WindowFixture<Window> {
 protected:
  // "Run Program" twice under the seed fixed by the test: the same report both times and
  // the same `shown` results. Returns the report.
  QString expectRepeatableRuns(const std::function<QStringList()>& shown) {
    this->run();
    const QString first = this->report();
    const QStringList before = shown();
    this->run();
    EXPECT_EQ(this->report(), first);
    EXPECT_EQ(shown(), before);
    return first;
  }

  // The engine `call` (its arguments set by the test, the seed among them) called directly
  // with `title` writes `report`.
  template <class Call>
  void expectEngineWrites(Call& call, const char* title, const QString& report) {
    const QString direct = this->profile.folder(QStringLiteral("direct")) + QStringLiteral("/direct.tmp");
    call.call(direct.toStdString(), title);
    EXPECT_EQ(QString::fromLocal8Bit(vs::testing::readAll(direct)), report);
  }
};

}  // namespace vw::testing
