#pragma once
// A window opened from either of its menu entries works on its own: in each fresh window
// (`openFromMenus`, window_fixture.h) the sample file opens and runs without a box, and the
// test checks what the run shows.
//
//     expectEachMenuEntryRuns<TFormGrowth>("TFormGrowth", vs::registerSurvivalWindows, "Growth.in", {},
//                                          [](TFormGrowth* w) { EXPECT_EQ(w->A6Num->text(), "10.1105"); });
#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <functional>

#include "dialogs.h"
#include "folders.h"
#include "shell_test_support.h"
#include "window_fixture.h"

namespace vw::testing {

// `opened` sees each window as it opens (may be empty), `ran` after its sample file `sample`
// is opened and run.
template <class Window>
void expectEachMenuEntryRuns(const char* className, void (*registerChapter)(vs::WindowFactories&),
                             const QString& sample, const std::function<void(Window*)>& opened,
                             const std::function<void(Window*)>& ran) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  EXPECT_EQ(openFromMenus<Window>(className, registerChapter,
                                  [&](Window* w) {
                                    if (opened) opened(w);
                                    dialogs.fileAnswers.push_back(vs::GetDataFolder() + sample);
                                    QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
                                    QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
                                    ran(w);
                                  }),
            2);
  EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
}

}  // namespace vw::testing
