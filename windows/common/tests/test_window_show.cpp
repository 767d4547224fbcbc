// The showing of a window (window_show.h) on a bare window with a frame: the caption with
// the version, the focus, the options and lists back at their defaults, the window's own
// defaults last, Tab in the order of reading, and the one key the window takes without
// acting on it.
// Expected values: by hand (the caption's text).
#include <gtest/gtest.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <vector>

#include "drop_down_list.h"
#include "fields.h"
#include "option_group.h"
#include "window_frame.h"
#include "window_show.h"
#include "window_test_support.h"

using namespace vw::testing;

namespace {

// A window laid out as a procedure window is: its button made before its inputs.
class WindowShowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    frame = new vw::WindowFrame(window.get());
    title = new vp::TextField(window.get());
    frame->titleRow()->addWidget(title);
    run = new QPushButton(QStringLiteral("Run Program"), window.get());
    frame->buttons()->addWidget(run);
    count = new vp::NumberField(vp::NumberField::Whole, 0, window.get());
    frame->inputs()->addRow(QStringLiteral("Count"), count);
    list = new vp::DropDownList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, {1, 2, 3}, 1,
                                window.get());
    frame->inputs()->addRow(QStringLiteral("List"), list);
    group = new vp::OptionGroup(QStringLiteral("Level"), {QStringLiteral("90 %"), QStringLiteral("95 %")}, {1, 2},
                                1, window.get());
    frame->options()->addWidget(group);
  }
  void TearDown() override {
    window.reset();
    flushDeletes();
  }
  std::unique_ptr<vw::WindowShow> makeShow(vp::TextField* studyTitle) {
    auto show = std::make_unique<vw::WindowShow>(window.get(), *frame,
                                                 vw::WindowShow::Design{.caption = QStringLiteral("Tally"),
                                                                        .title = studyTitle},
                                                 [this] {
                                                   // The window's own defaults come after the resets.
                                                   defaultsSaw = group->code();
                                                 });
    show->resets(group);
    show->resets(list);
    return show;
  }

  std::unique_ptr<QWidget> window;
  vw::WindowFrame* frame = nullptr;
  vp::TextField* title = nullptr;
  QPushButton* run = nullptr;
  vp::NumberField* count = nullptr;
  vp::DropDownList* list = nullptr;
  vp::OptionGroup* group = nullptr;
  std::int32_t defaultsSaw = 0;
};

TEST_F(WindowShowTest, OpeningSetsTheCaptionFocusesTheTitleAndPutsOptionsBackBeforeTheWindowsDefaults) {
  const auto show = makeShow(title);
  group->choose(0);
  list->choose(2);
  show->opening();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tally,  Version 7.4"));
  EXPECT_EQ(window->focusWidget(), title);
  EXPECT_EQ(group->code(), 2);
  EXPECT_EQ(list->code(), 2);
  EXPECT_EQ(defaultsSaw, 2);
}

TEST_F(WindowShowTest, WithoutAStudyTitleTheFirstInputTakesTheFocus) {
  title->hide();
  const auto show = makeShow(nullptr);
  show->opening();
  EXPECT_EQ(window->focusWidget(), count);
}

TEST_F(WindowShowTest, TabGoesFromTheTitleThroughInputsOptionsAndButtonsWhateverTheOrderOfMaking) {
  const auto show = makeShow(title);
  show->orderTabStops();
  std::vector<QWidget*> stops;
  QWidget* w = title;
  do {
    if (w->focusPolicy() & Qt::TabFocus) stops.push_back(w);
    w = w->nextInFocusChain();
  } while (w != title && stops.size() < 20);
  const std::vector<QWidget*> expected = {title, count, list, group->button(0), group->button(1), run};
  EXPECT_EQ(stops, expected);
}

TEST(WindowShow, OnlyABareEscapeIsTakenWithoutActing) {
  const struct {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool kept;
  } cases[] = {
      {"Escape", Qt::Key_Escape, Qt::NoModifier, true},
      {"Shift+Escape", Qt::Key_Escape, Qt::ShiftModifier, false},
      {"Enter", Qt::Key_Return, Qt::NoModifier, false},
      {"a letter", Qt::Key_A, Qt::NoModifier, false},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(vw::WindowShow::keepsOpenOn(&event), c.kept) << c.what;
  }
}

}  // namespace
