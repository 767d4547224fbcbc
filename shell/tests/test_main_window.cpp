// The main window: caption, menus, opening windows, Tips, About, Change Default Folder,
// failures of handlers and engine notices.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QGuiApplication>
#include <QWidgetAction>

#include "dialogs.h"
#include "folders.h"
#include "form_main.h"
#include "notice.h"
#include "application.h"
#include "shell_test_support.h"
#include "window_registry.h"
#include "failure.h"
#include <QTest>

using namespace vs;
using vs::testing::Profile;

namespace {

// A stand-in procedure window: one input field with a default.
class FakeWindow : public QDialog {
 public:
  explicit FakeWindow(QWidget* parent) : QDialog(parent) {
    // The field is a child of the dialog, so it is freed together with it, and the default text
    // lets a test tell a fresh window from one that was typed into.
    input = new QLineEdit(QStringLiteral("Study Name"), this);
  }
  QLineEdit* input;
};

// Factories for every class of the table.
WindowFactories everyClass() {
  WindowFactories f;
  for (const WindowClass& c : windowClasses())
    f.add(c.className, [](QWidget* parent) { return new FakeWindow(parent); });
  return f;
}

// Records which windows were opened; closes each at once. `inspect` sees the window first.
struct Opened {
  Opened() {
    // The replacement runner captures this object, so it must not stay installed once the object
    // is gone. The old runner is kept here and put back by the destructor.
    previous = setModalRunner([this](QDialog* d) {
      names << d->objectName();
      // An empty function is skipped, so tests that need only the names can leave it unset.
      if (inspect) inspect(d);
      d->close();
      return 0;
    });
  }
  ~Opened() { setModalRunner(previous); }
  QStringList names;
  std::function<void(QDialog*)> inspect;
  ModalRunner previous;
};

QStringList menuTitles(QMenuBar* bar) {
  QStringList out;
  for (QAction* a : bar->actions()) out << a->text();
  return out;
}

}  // namespace

TEST(Registry, HoldsEveryWindowClassOnce) {
  EXPECT_EQ(windowClasses().size(), 87u);
  // A set drops duplicates, so 87 names in the set from 87 rows in the table means that no class
  // name occurs twice.
  QSet<QString> names;
  for (const WindowClass& c : windowClasses()) names.insert(c.className);
  EXPECT_EQ(names.size(), 87);
  EXPECT_EQ(allProgramsOrder().size(), 85u);
  const WindowClass* anscomb = findWindowClass("TFormAnscomb");
  ASSERT_TRUE(anscomb);
  // These fields are C strings: the STREQ form compares the characters, where EXPECT_EQ would
  // compare addresses.
  EXPECT_STREQ(anscomb->menuCaption, "Goodness-of-Fit to a Negative Binomial Distribution");
  EXPECT_STREQ(anscomb->allProgramsCaption, "Goodness-of-Fit to a Negative Binomial");
  EXPECT_STREQ(findWindowClass("TFormDigits")->helpTopic, "Significant_Digits_For_ Data");
  EXPECT_STREQ(findWindowClass("TFormTwostag2")->reportName, "Twostag2.out");
  // The name is checked when a factory is registered, so a misspelt class name fails at once and
  // not when a menu entry is used.
  EXPECT_THROW(WindowFactories().add("TFormNoSuchWindow", nullptr), std::invalid_argument);
}

TEST(MainWindow, FirstStartCreatesTheSettingsFileAndSetsTheCaption) {
  Profile profile;
  vp::AnsweringDialogs dialogs;
  TFormMain main;
  // Constructing the window must not write the settings yet; the file is expected only after the
  // window is shown.
  EXPECT_FALSE(QFileInfo::exists(profile.settingsFile()));
  main.show();
  EXPECT_EQ(main.windowTitle(), "Main Menu - Verdalis, Version 7.4");
  EXPECT_TRUE(QFileInfo::exists(profile.settingsFile()));
  EXPECT_EQ(GetDefaultFolder(), profile.documents());
  // A first start settles on the documents folder without asking the user anything.
  EXPECT_TRUE(dialogs.asked.empty());
}

// The menus are wider than a small screen: the window keeps inside the screen, and the
// caption stays the program's own (no application name appended by the desktop).
TEST(MainWindow, StaysInsideTheScreen) {
  Profile profile;
  vp::AnsweringDialogs dialogs;
  TFormMain main;
  main.show();
  ASSERT_NE(main.screen(), nullptr);
  const QRect area = main.screen()->availableGeometry();
  // This is a precondition, not a result: on a screen wider than the menus the checks below would
  // prove nothing, so the test stops with a failure instead.
  ASSERT_LT(area.width(), main.menuBar()->sizeHint().width());  // the case that matters
  EXPECT_LE(main.geometry().width(), area.width());
  EXPECT_GE(main.geometry().left(), area.left());
  // Qt returns the application name when no display name has been set, so equality is accepted as
  // well as an empty string.
  EXPECT_TRUE(QGuiApplication::applicationDisplayName().isEmpty() ||
              QGuiApplication::applicationDisplayName() == QGuiApplication::applicationName());
}

TEST(MainWindow, MenuBarHoldsTheMenusInOrder) {
  Profile profile;
  TFormMain main;
  EXPECT_EQ(menuTitles(main.menuBar()),
            QStringList({"File", "Options", "Mark-Recapture", "Quadrat Sampling", "Line Transects", "Distance Methods",
                         "Spatial Pattern", "Sample Size", "Sampling", "Sequential Sampling", "Similarity Coefficients",
                         "Species Diversity", "Niche Measures", "Survival", "Extras", "All Programs", "Help"}));
  // Captions exactly, the trailing blank included.
  EXPECT_EQ(main.actionsFor("TFormSimilar2").at(0)->text(), "Euclidean Distance ");
  EXPECT_EQ(main.actionsFor("TFormSimilar6").at(0)->text(), "Morrisita's Index");
  // Counted from zero in the list above, 14 is Extras; a menu inserted before it shifts this
  // index.
  QMenu* extras = main.menuBar()->actions().at(14)->menu();
  EXPECT_EQ(extras->actions().size(), 13);
  EXPECT_EQ(extras->actions().last()->text(), "Significant Digits for Recording Data (Chapter 1)");
}

TEST(MainWindow, AllProgramsShowsTwoColumnsTheSecondFromEntry44) {
  Profile profile;
  TFormMain main;
  const auto& actions = main.allProgramsActions();
  ASSERT_EQ(actions.size(), 85);
  EXPECT_EQ(actions.first()->text(), "Adaptive Sampling");
  // The entries keep an order of their own. An alphabetical sort would put this caption ahead of
  // the "Logarithmic" ones at indexes 42 and 43.
  EXPECT_EQ(actions.at(64)->text(), "Change-in-Ratio Estimators for Exploited Populations");
  // The list is made when the menu first opens.
  EXPECT_TRUE(main.allProgramsMenu()->actions().isEmpty());
  // Emitting the signal by hand makes the list without putting a popup on the screen. The whole
  // list is then a single widget action at the end of the menu.
  emit main.allProgramsMenu()->aboutToShow();
  auto* list = qobject_cast<QWidgetAction*>(main.allProgramsMenu()->actions().last());
  ASSERT_TRUE(list);
  auto* grid = list->defaultWidget()->findChild<QGridLayout*>();
  ASSERT_TRUE(grid);
  auto textAt = [grid](int row, int column) {
    auto* item = grid->itemAtPosition(row, column);
    // A cell without an item gives an empty string, which the last check of this test relies on.
    return item ? qobject_cast<QPushButton*>(item->widget())->text() : QString();
  };
  EXPECT_EQ(textAt(0, 0), "Adaptive Sampling");
  // Rows count from zero, so row 42 holds entry 43, the end of the first column. Entry 44 starts
  // the second column, and 43 + 42 = 85 puts the last entry in row 41 there.
  EXPECT_EQ(textAt(42, 0), "Logarithmic Series");
  EXPECT_EQ(textAt(0, 1), "Logarithmic Transformation Constant in log (X + c) Transformations");
  EXPECT_EQ(textAt(41, 1), "Zero-truncated Poisson Test of Equal Catchability");
  EXPECT_EQ(textAt(43, 0), "");
}

TEST(MainWindow, AllProgramsFitsTheScreenAndScrolls) {
  // The off-screen platform's screen (600 pixels high) is shorter than the 43 rows.
  Profile profile;
  TFormMain main;
  QMenu* menu = main.allProgramsMenu();
  ASSERT_NE(menu->screen(), nullptr);
  const QRect area = menu->screen()->availableGeometry();
  // Opening the menu makes its list.
  menu->popup(area.topLeft());
  EXPECT_LE(menu->sizeHint().height(), area.height());
  EXPECT_LE(menu->height(), area.height());
  // The upper limits alone would also pass for a menu collapsed to almost nothing, so a minimum
  // height is asked for too.
  EXPECT_GT(menu->height(), 100);
  // Every entry stays reachable: the list scrolls to the last one.
  auto* scroll = menu->findChild<QScrollArea*>();
  ASSERT_TRUE(scroll);
  const QList<QPushButton*> buttons = scroll->widget()->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 85);
  QPushButton* last = nullptr;
  // This caption is at the foot of the first column, the longer of the two, so no entry lies lower
  // in the list.
  for (QPushButton* b : buttons)
    if (b->text() == "Logarithmic Series") last = b;
  ASSERT_TRUE(last);
  scroll->ensureWidgetVisible(last);
  // The button's rectangle is converted to viewport coordinates, so the check below demands that
  // the whole button is visible, not just a part of it.
  const QRect shown = QRect(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size());
  EXPECT_TRUE(scroll->viewport()->rect().contains(shown));
  menu->hide();
}

TEST(MainWindow, EveryAllProgramsEntryOpensTheClassOfItsChapterEntry) {
  Profile profile;
  // The main window receives the factories by pointer, so they are declared before it and outlive
  // it.
  const WindowFactories factories = everyClass();
  TFormMain main(&factories);
  Opened opened;
  for (QAction* all : main.allProgramsActions()) {
    // An action carries the class name as its object name. That name finds both entries of the
    // class, the one in its chapter menu and the one in All Programs.
    const QString cls = all->objectName();
    QList<QAction*> both = main.actionsFor(cls);
    ASSERT_EQ(both.size(), 2) << cls.toStdString();
    opened.names.clear();
    both[0]->trigger();
    all->trigger();
    EXPECT_EQ(opened.names, QStringList({cls, cls})) << all->text().toStdString();
  }
  // The caption without "Distribution" opens the goodness-of-fit window.
  opened.names.clear();
  // The expected list has one name, so exactly one action may carry this caption.
  for (QAction* all : main.allProgramsActions())
    if (all->text() == "Goodness-of-Fit to a Negative Binomial") all->trigger();
  EXPECT_EQ(opened.names, QStringList({"TFormAnscomb"}));
  // The popup's buttons trigger the same actions.
  main.allProgramsList();
  auto* list = qobject_cast<QWidgetAction*>(main.allProgramsMenu()->actions().last());
  auto* first = qobject_cast<QPushButton*>(list->defaultWidget()->findChild<QGridLayout*>()->itemAtPosition(0, 0)->widget());
  opened.names.clear();
  first->click();
  EXPECT_EQ(opened.names, QStringList({"TFormAdapt"}));
}

TEST(MainWindow, EntriesWithoutAWindowAreDisabled) {
  Profile profile;
  WindowFactories factories;
  factories.add("TFormPetersen", [](QWidget* parent) { return new FakeWindow(parent); });
  TFormMain main(&factories);
  for (QAction* a : main.actionsFor("TFormPetersen")) EXPECT_TRUE(a->isEnabled());
  for (QAction* a : main.actionsFor("TFormSchnabel")) EXPECT_FALSE(a->isEnabled());
  Opened opened;
  // Qt ignores a trigger on a disabled action, so even a direct call must open nothing.
  main.actionsFor("TFormSchnabel")[0]->trigger();
  EXPECT_TRUE(opened.names.isEmpty());
}

TEST(MainWindow, EachOpeningStartsFromAFreshWindowAndFreesIt) {
  Profile profile;
  const WindowFactories factories = everyClass();
  TFormMain main(&factories);
  Opened opened;
  // A QPointer turns null when its object is destroyed, which shows the freeing without owning the
  // window.
  QPointer<QDialog> first;
  QStringList seen;
  opened.inspect = [&](QDialog* d) {
    auto* w = static_cast<FakeWindow*>(d);
    seen << w->input->text();
    // The window is registered as current while the runner has it, and the registry is empty again
    // once it has closed.
    EXPECT_EQ(currentWindow("TFormPetersen"), d);
    EXPECT_TRUE(d->isModal() || d->testAttribute(Qt::WA_DeleteOnClose));
    w->input->setText("typed by the user");
    // After the first window is freed this pointer is null again, so the second opening sets it
    // anew. The check for null therefore has to stand between the two openings.
    if (!first) first = d;
  };
  main.actionsFor("TFormPetersen")[0]->trigger();
  EXPECT_TRUE(first.isNull());  // freed on close
  main.actionsFor("TFormPetersen")[1]->trigger();
  EXPECT_EQ(seen, QStringList({"Study Name", "Study Name"}));
  EXPECT_EQ(currentWindow("TFormPetersen"), nullptr);
}

TEST(MainWindow, TipsAndAbout) {
  Profile profile;
  vp::AnsweringDialogs dialogs;
  TFormMain main;
  main.tipsAction()->trigger();
  main.aboutAction()->trigger();
  const auto messages = dialogs.messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].caption, "Verdalis Programs");
  EXPECT_EQ(messages[0].kind, vp::MessageKind::Plain);
  // Tips are separated by blank lines, so three separators give the four parts expected here.
  const QStringList tips = messages[0].text.split("\n\n");
  ASSERT_EQ(tips.size(), 4);
  EXPECT_EQ(tips[1], "Within a data table you may also use the ENTER key to move to the next item. ");
  EXPECT_TRUE(messages[1].text.contains("Verdalis"));
  EXPECT_TRUE(messages[1].text.endsWith("\n\nVersion 7.4\n23 Nov 2019"));
}

TEST(MainWindow, ChangeDefaultFolder) {
  Profile profile;
  vp::AnsweringDialogs dialogs;
  TFormMain main;
  const QString chosen = profile.folder("field data");
  // Cancelled: nothing changes.
  SetDefaultFolder(profile.root() + "/gone/");
  dialogs.folderAnswers.push_back(std::nullopt);
  main.changeDefaultFolderAction()->trigger();
  EXPECT_EQ(GetDefaultFolder(), profile.root() + "/gone/");
  // A stored folder that no longer exists: the chooser starts at the documents folder.
  EXPECT_EQ(dialogs.asked.back().folder.initialFolder, profile.documents());
  // Chosen: stored without a trailing separator.
  dialogs.folderAnswers.push_back(chosen + "/");
  main.changeDefaultFolderAction()->trigger();
  EXPECT_EQ(GetDefaultFolder(), chosen);
  // The chooser's start is fixed before the answer is stored: this time the missing folder was
  // still the stored one. Only the next opening starts at the chosen folder.
  EXPECT_EQ(dialogs.asked.back().folder.initialFolder, profile.documents());
  dialogs.folderAnswers.push_back(chosen);
  main.changeDefaultFolderAction()->trigger();
  EXPECT_EQ(dialogs.asked.back().folder.initialFolder, chosen);
  // A typed new folder: asked, then created (No: nothing happens).
  const QString fresh = profile.root() + "/new/sub";
  dialogs.folderAnswers.push_back(fresh);
  dialogs.messageAnswers.push_back(vp::Answer::No);
  main.changeDefaultFolderAction()->trigger();
  EXPECT_FALSE(QFileInfo::exists(fresh));
  EXPECT_EQ(GetDefaultFolder(), chosen);
  dialogs.folderAnswers.push_back(fresh);
  dialogs.messageAnswers.push_back(vp::Answer::Yes);
  main.changeDefaultFolderAction()->trigger();
  // Neither "new" nor "sub" existed, so a Yes has to create the missing parent as well.
  EXPECT_TRUE(QFileInfo(fresh).isDir());
  EXPECT_EQ(GetDefaultFolder(), fresh);
  EXPECT_EQ(dialogs.messages().back().kind, vp::MessageKind::Question);
}

TEST(MainWindow, AFailingHandlerShowsTheErrorBoxAndTheProgramGoesOn) {
  Profile profile;
  vp::AnsweringDialogs dialogs;
  WindowFactories factories;
  // The body only throws, so the return type must be written out; otherwise it would be deduced as
  // void and not fit a factory.
  factories.add("TFormPetersen", [](QWidget*) -> QDialog* { throw std::runtime_error("Disk full"); });
  factories.add("TFormSchnabel", [](QWidget* parent) { return new FakeWindow(parent); });
  TFormMain main(&factories);
  main.actionsFor("TFormPetersen")[0]->trigger();
  ASSERT_EQ(dialogs.messages().size(), 1u);
  // The box shows the exception's text with a full stop added, by the rule that the failureText
  // checks below spell out.
  EXPECT_EQ(dialogs.messages()[0].text, "Disk full.");
  EXPECT_EQ(dialogs.messages()[0].kind, vp::MessageKind::Error);
  EXPECT_EQ(dialogs.messages()[0].caption, "Verdalis Programs");
  Opened opened;
  main.actionsFor("TFormSchnabel")[0]->trigger();
  EXPECT_EQ(opened.names, QStringList({"TFormSchnabel"}));
  // No full stop after a message that ends in one (or in a closing bracket).
  EXPECT_EQ(failureText("Stop."), "Stop.");
  EXPECT_EQ(failureText("(x)"), "(x)");
  EXPECT_EQ(failureText("code 7"), "code 7.");
}

TEST(MainWindow, AWindowWhoseShowingFailsIsReleasedAllTheSame) {
  Profile profile;
  vp::AnsweringDialogs dialogs;
  WindowFactories factories;
  QPointer<QDialog> made;
  factories.add("TFormPetersen", [&made](QWidget* parent) { return made = new FakeWindow(parent); });
  const ModalRunner previous = setModalRunner([](QDialog*) -> int { throw std::runtime_error("No display"); });
  // Calling openWindow directly lets the exception reach the test; through a menu action it would
  // end in the error box.
  EXPECT_THROW(openWindow(factories, "TFormPetersen", nullptr), std::runtime_error);
  setModalRunner(previous);
  // The window was made without a parent, so nothing but openWindow itself could have freed it.
  EXPECT_TRUE(made.isNull());
  EXPECT_EQ(currentWindow("TFormPetersen"), nullptr);
}

TEST(MainWindow, AFailureEscapingAnEventHandlerIsShownByTheEventLoop) {
  struct Failing : QObject {
    bool event(QEvent* e) override {
      if (e->type() == QEvent::User) throw std::runtime_error("File access denied");
      return QObject::event(e);
    }
  } receiver;
  vp::AnsweringDialogs dialogs;
  QEvent event(QEvent::User);
  // sendEvent delivers at once through the application's notify, where the exception has to be
  // caught. The event then counts as not handled, hence false.
  EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, "File access denied.");
  EXPECT_EQ(dialogs.messages()[0].kind, vp::MessageKind::Error);
}

TEST(MainWindow, EngineNoticesAreShownAsMessageBoxes) {
  vp::AnsweringDialogs dialogs;
  installEngineNoticeHook();
  vd::notice(vd::NoticeKind::Information, "Math error", "Square root of a negative number");
  vd::notice(vd::NoticeKind::Error, "Verdalis", "Cannot write /x/Verdalis.tmp");
  // Clears the hook, which would otherwise stay installed after this test.
  verdalis_set_notice_hook(nullptr, nullptr);
  const auto messages = dialogs.messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].kind, vp::MessageKind::Information);
  EXPECT_EQ(messages[0].caption, "Math error");
  EXPECT_EQ(messages[1].kind, vp::MessageKind::Error);
  // A notice's text is shown as it came, without the full stop that a failure message gets.
  EXPECT_EQ(messages[1].text, "Cannot write /x/Verdalis.tmp");
}

TEST(Dialogs, LineBreaksOfMessages) {
  // Each lone CR becomes one line feed and a CR LF pair becomes one, not two; the blank before the
  // break is kept.
  EXPECT_EQ(vp::lineBreaks("a \r\rb\r\nc"), "a \n\nb\nc");
}

TEST(MainWindow, ExitClosesTheMainWindow) {
  Profile profile;
  TFormMain main;
  main.show();
  main.exitAction()->trigger();
  EXPECT_FALSE(main.isVisible());
}
