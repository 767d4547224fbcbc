// The help window: topics, the missing-topic flow, pagination, printing, Save As,
// modal and modeless showing, and the topic files themselves.
#include <gtest/gtest.h>

#include <QDialog>
#include <QScreen>
#include <QFileInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

#include "dialogs.h"
#include "folders.h"
#include "form_help.h"
#include "rtf_reader.h"
#include "shell_test_support.h"
#include "window_registry.h"

using namespace vs;
using vs::testing::pdfPageCount;
using vs::testing::Profile;
using vs::testing::readAll;
using vs::testing::writeAll;

namespace {

// A topic of `pages` short pages, each ended by \page but the last.
QByteArray pagedTopic(int pages) {
  QByteArray rtf = "{\\rtf1\\ansi ";
  for (int p = 1; p <= pages; ++p) {
    rtf += "Page " + QByteArray::number(p) + " of the topic.\\par";
    if (p < pages) rtf += "\\page ";
  }
  return rtf + "}";
}

class Help : public ::testing::Test {
 protected:
  void SetUp() override {
    help_ = FormHelp();
    help_->hide();
    help_->detach();
  }
  void TearDown() override { help_->hide(); }

  // Shows a topic file that is not in the help folder, located through the open dialog.
  void showLocated(const QString& path) {
    help_->SetHelpTopic("No_Such_Topic");
    dialogs_.fileAnswers.push_back(path);
    help_->show();
    help_->hide();
  }

  Profile profile_;
  vp::AnsweringDialogs dialogs_;
  TFormHelp* help_ = nullptr;
};

struct PressCounter : QObject {
  int count = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) ++count;
    return false;
  }
};

}  // namespace

TEST_F(Help, SetHelpTopicNamesTheFileInTheHelpFolder) {
  help_->SetHelpTopic("Petersen");
  EXPECT_EQ(help_->HelpFolder(), GetHelpFolder());
  EXPECT_EQ(help_->HelpFilePath(), GetHelpFolder() + "Petersen.rtf");
  EXPECT_EQ(help_->HelpFileName(), "Petersen.rtf");
  help_->SetHelpTopic("Significant_Digits_For_ Data");
  EXPECT_EQ(help_->HelpFileName(), "Significant_Digits_For_ Data.rtf");
  EXPECT_TRUE(dialogs_.asked.empty());
}

TEST_F(Help, ShowingLoadsTheTopicAndCountsItsPages) {
  help_->SetHelpTopic("Petersen");
  help_->show();
  EXPECT_TRUE(dialogs_.asked.empty());
  EXPECT_EQ(help_->windowTitle(), "Verdalis Help");
  EXPECT_TRUE(help_->richEdit()->toPlainText().startsWith("Petersen Method"));
  EXPECT_EQ(help_->statusPath(), GetHelpFolder() + "Petersen.rtf");
  EXPECT_EQ(help_->statusPages(), QString("%1 pages").arg(help_->pageCount()));
  EXPECT_GE(help_->pageCount(), 2);  // the topic has a page break
  // Typed changes are never kept: the next showing reloads the file.
  help_->richEdit()->setPlainText("typed");
  help_->hide();
  help_->show();
  EXPECT_TRUE(help_->richEdit()->toPlainText().startsWith("Petersen Method"));
}

TEST_F(Help, PageBreaksPaginate) {
  for (int pages : {1, 3, 5}) {
    const QString topic = profile_.folder("topics") + QString("/paged%1.rtf").arg(pages);
    writeAll(topic, pagedTopic(pages));
    showLocated(topic);
    EXPECT_EQ(help_->pageCount(), pages);
    EXPECT_EQ(help_->statusPages(), QString("%1 pages").arg(pages));
  }
}

TEST_F(Help, AMissingTopicIsLocatedOrGivenUp) {
  // An earlier topic sets the status bar.
  help_->SetHelpTopic("Petersen");
  help_->show();
  help_->hide();
  const QString before = help_->statusPath();

  help_->SetHelpTopic("No_Such_Topic");
  dialogs_.fileAnswers.push_back(std::nullopt);
  help_->show();
  const auto messages = dialogs_.messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "Cannot find file: \n\n" + GetHelpFolder() + "No_Such_Topic.rtf\n\nPlease locate No_Such_Topic.rtf");
  EXPECT_EQ(messages[0].caption, "Verdalis Programs");
  EXPECT_EQ(messages[1].text, "Help file not found.");
  EXPECT_EQ(dialogs_.asked[1].file.initialFolder, GetHelpFolder());
  EXPECT_TRUE(help_->richEdit()->toPlainText().isEmpty());
  EXPECT_EQ(help_->HelpFilePath(), "");
  EXPECT_EQ(help_->statusPath(), before);
  help_->hide();

  // Located: any file, shown (a plain text file as plain text), its path in panel 0.
  const QString located = profile_.folder("elsewhere") + "/notes.txt";
  writeAll(located, "plain notes");
  showLocated(located);
  EXPECT_EQ(help_->richEdit()->toPlainText(), "plain notes");
  EXPECT_EQ(help_->statusPath(), located);
  EXPECT_EQ(help_->HelpFileName(), "No_Such_Topic.rtf");
}

TEST_F(Help, LongPathsShowRightAligned) {
  const QString shortPath = profile_.folder("s") + "/t.rtf";
  QString deep = profile_.folder("d");
  while (deep.size() < 130) deep += "/folder";
  QDir().mkpath(deep);
  const QString longPath = deep + "/t.rtf";
  for (const QString& path : {shortPath, longPath}) {
    writeAll(path, pagedTopic(1));
    showLocated(path);
    EXPECT_EQ(help_->statusPathAlignment(), path.size() > 120 ? Qt::AlignRight : Qt::AlignLeft) << path.size();
  }
}

TEST_F(Help, PrintsTheChosenPagesCopiesAndCollation) {
  const QString topic = profile_.folder("topics") + "/three.rtf";
  writeAll(topic, pagedTopic(3));
  showLocated(topic);
  ASSERT_EQ(help_->pageCount(), 3);
  struct Case {
    int from, to, copies;
    bool collate;
    int pages;
  };
  const Case cases[] = {{0, 0, 1, true, 3}, {2, 3, 1, true, 2}, {2, 2, 1, true, 1}, {0, 0, 2, true, 6}, {1, 2, 3, false, 6}};
  int n = 0;
  for (const Case& c : cases) {
    const QString pdf = profile_.folder("pdf") + QString("/help%1.pdf").arg(++n);
    auto answer = vp::AnsweringDialogs::PrintAnswer::to(pdf);
    answer.fromPage = c.from;
    answer.toPage = c.to;
    answer.copies = c.copies;
    answer.collate = c.collate;
    dialogs_.printAnswers.push_back(answer);
    help_->Print1Click();
    EXPECT_EQ(pdfPageCount(pdf), c.pages) << n;
    const auto& offered = dialogs_.asked.back().print;
    EXPECT_TRUE(offered.allowPageRange);
    EXPECT_EQ(offered.minPage, 1);
    EXPECT_EQ(offered.maxPage, 3);
  }
  // Cancelled: nothing printed.
  dialogs_.printAnswers.push_back(vp::AnsweringDialogs::PrintAnswer::cancel());
  help_->Print1Click();
}

TEST_F(Help, SaveAsCopiesTheTopicAndMovesTheDefaultFolder) {
  const QString folder = profile_.folder("defaults");
  SetDefaultFolder(folder);  // stored without a trailing separator
  help_->SetHelpTopic("Petersen");
  help_->show();
  const QString target = profile_.folder("saved") + "/Petersen.rtf";
  dialogs_.fileAnswers.push_back(target);
  help_->SaveAs1Click();
  const auto& asked = dialogs_.asked.back().file;
  EXPECT_EQ(asked.fileName, folder + "/Petersen.rtf");
  EXPECT_EQ(asked.initialFolder, folder + "/");
  EXPECT_EQ(readAll(target), readAll(GetHelpFolder() + "Petersen.rtf"));
  EXPECT_EQ(GetDefaultFolder(), profile_.root() + "/saved/");
  // With a trailing separator stored, none is added.
  dialogs_.fileAnswers.push_back(std::nullopt);
  help_->SaveAs1Click();
  EXPECT_EQ(dialogs_.asked.back().file.fileName, profile_.root() + "/saved/Petersen.rtf");
  EXPECT_EQ(GetDefaultFolder(), profile_.root() + "/saved/");
}

TEST_F(Help, SaveAsAsksBeforeReplacingAndCopiesALocatedFileUnchanged) {
  // A located file that is not RTF, with lines ending in LF only and no last line end.
  const QString located = profile_.folder("elsewhere") + "/notes.txt";
  const QByteArray content = "line one\nline two\n\x01\xff no end";
  writeAll(located, content);
  showLocated(located);
  const QString target = profile_.folder("saved") + "/copy.rtf";
  writeAll(target, "precious");
  SetDefaultFolder(profile_.folder("defaults"));
  dialogs_.fileAnswers.push_back(target);
  dialogs_.messageAnswers.push_back(vp::Answer::No);
  help_->SaveAs1Click();
  EXPECT_EQ(readAll(target), "precious");
  EXPECT_EQ(GetDefaultFolder(), profile_.root() + "/defaults");
  dialogs_.fileAnswers.push_back(target);
  dialogs_.messageAnswers.push_back(vp::Answer::Yes);
  help_->SaveAs1Click();
  EXPECT_EQ(readAll(target), content);
  EXPECT_EQ(GetDefaultFolder(), profile_.root() + "/saved/");
}

TEST_F(Help, SaveAsOntoTheTopicItselfCopiesNothing) {
  const QString topicFolder = profile_.folder("topics");
  const QString topic = topicFolder + "/three.rtf";
  writeAll(topic, pagedTopic(3));
  showLocated(topic);
  QFile::link(topic, topicFolder + "/alias.rtf");
  for (const QString& onto : {topic, topicFolder + "/alias.rtf"}) {
    dialogs_.fileAnswers.push_back(onto);
    dialogs_.messageAnswers.push_back(vp::Answer::Yes);  // "replace it?"
    help_->SaveAs1Click();
    EXPECT_EQ(readAll(topic), pagedTopic(3));
    EXPECT_EQ(GetDefaultFolder(), topicFolder + "/");
  }
}

TEST_F(Help, ModalShowingGoesThroughTheModalRunner) {
  QDialog caller;
  QString shownText;
  bool wasVisible = false;
  ModalRunner previous = setModalRunner([&](QDialog* d) {
    d->show();
    wasVisible = d->isVisible();
    shownText = static_cast<TFormHelp*>(d)->richEdit()->toPlainText();
    d->close();
    return 0;
  });
  ShowHelp(&caller, "Petersen", HelpShowing::Modal);
  setModalRunner(previous);
  EXPECT_TRUE(wasVisible);
  EXPECT_TRUE(shownText.startsWith("Petersen Method"));
  EXPECT_FALSE(help_->isVisible());
  EXPECT_EQ(help_->HelpFileName(), "Petersen.rtf");
}

TEST_F(Help, ModelessShowingTakesInputBesideAModalWindow) {
  auto* caller = new QDialog;
  caller->setWindowModality(Qt::ApplicationModal);
  caller->show();
  ASSERT_EQ(QApplication::activeModalWidget(), caller);
  ShowHelp(caller, "Petersen", HelpShowing::Modeless);
  ASSERT_TRUE(help_->isVisible());
  EXPECT_EQ(help_->attachedTo(), caller);
  // A click into the text reaches it: the help window is not blocked by the modal caller.
  // (The click goes through the window system, where blocking happens.)
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help_));
  PressCounter presses;
  QWidget* viewport = help_->richEdit()->viewport();
  viewport->installEventFilter(&presses);
  const QPoint inWindow = viewport->mapTo(help_, viewport->rect().center());
  QTest::mouseClick(help_->windowHandle(), Qt::LeftButton, {}, inWindow);
  EXPECT_EQ(presses.count, 1);
  // The check itself: a window outside the modal caller gets no click.
  QWidget outside(nullptr, Qt::Window);
  outside.resize(100, 100);
  outside.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&outside));
  outside.installEventFilter(&presses);
  QTest::mouseClick(outside.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(presses.count, 1);
  outside.hide();
  // Closing the caller hides the help window and keeps it.
  caller->close();
  EXPECT_FALSE(help_->isVisible());
  EXPECT_EQ(help_->attachedTo(), nullptr);
  EXPECT_NE(help_->parentWidget(), caller);
  // Destroying a caller the help window is attached to does not destroy it.
  QPointer<TFormHelp> alive = help_;
  auto* second = new QDialog;
  second->setWindowModality(Qt::ApplicationModal);
  second->show();
  ShowHelp(second, "Petersen", HelpShowing::Modeless);
  delete second;
  delete caller;
  ASSERT_FALSE(alive.isNull());
  EXPECT_EQ(help_->attachedTo(), nullptr);
}

// Beside the caller on a screen of 1600 by 1000 (free area from y = 0), the help window
// 780 by 600, at its smallest 500 wide; the caller's controls fill its frame unless a case
// says where they are.
TEST(HelpPlacement, BesideTheCallerWhereTheScreenHasRoom) {
  const QRect screen(0, 0, 1600, 1000);
  const QSize help(780, 600), smallest(500, 200);
  struct Case {
    const char* name;
    QRect caller;
    QRect want;
    QRect controls = {};
  };
  const Case cases[] = {
      {"room on the right", QRect(10, 50, 700, 500), QRect(710, 50, 780, 600)},
      {"room on the left only", QRect(800, 50, 700, 500), QRect(20, 50, 780, 600)},
      {"the bottom moves it up", QRect(10, 700, 700, 250), QRect(710, 400, 780, 600)},
      // Neither side holds it whole: the wider side, narrowed to its room.
      {"narrowed on the right", QRect(300, 0, 700, 900), QRect(1000, 0, 600, 600)},
      {"narrowed on the left", QRect(650, 0, 900, 900), QRect(0, 0, 650, 600)},
      // Over the window's empty margin, right of its controls: whole, as near the caller
      // as the screen lets it, or narrowed to the room there.
      {"whole over the margin", QRect(400, 0, 1000, 800), QRect(820, 0, 780, 600), QRect(400, 30, 300, 700)},
      {"narrowed over the margin", QRect(400, 0, 1000, 800), QRect(900, 0, 700, 600), QRect(400, 30, 500, 700)},
      // Not even its smallest fits beside the controls: over the window's right part, at
      // the screen's right edge.
      {"over the caller at the edge", QRect(200, 0, 1200, 900), QRect(1100, 0, 500, 600)},
  };
  for (const Case& c : cases) {
    const QRect controls = c.controls.isNull() ? c.caller : c.controls;
    const QRect got = helpPlacement(c.caller, controls, help, smallest, screen);
    EXPECT_EQ(got, c.want) << c.name;
    EXPECT_TRUE(screen.contains(got)) << c.name;
  }
  // A screen lower than the help window: as tall as the screen.
  const QRect low(0, 0, 1600, 500), caller(0, 0, 400, 300);
  EXPECT_EQ(helpPlacement(caller, caller, help, smallest, low), QRect(400, 0, 780, 500));
}

// The screens of a desk and of a laptop, 1280 x 900 and 1366 x 768 (a task bar of 40 at
// the bottom), with the help window at its opening size (784 x 620) and its smallest width
// (360), beside procedure windows as they open there: centred, or as wide as the screen.
// Where the screen has room beside the controls the help covers none of them; it always
// lies wholly on the screen's free area.
TEST(HelpPlacement, OnADeskAndALaptopScreen) {
  const QSize help(784, 620), smallest(360, 200);
  struct Case {
    const char* name;
    QRect screen, caller, controls;
    QRect want;
    bool coversControls = false;
  };
  const QRect desk(0, 0, 1280, 860), laptop(0, 0, 1366, 728);
  const Case cases[] = {
      // Petersen, centred at 361..920 with its controls to x 884: right of them.
      {"desk, a narrow window", desk, QRect(361, 120, 560, 520), QRect(365, 150, 520, 480), QRect(885, 120, 395, 620)},
      // A window whose controls leave more room on their left.
      {"desk, room on the left", desk, QRect(500, 100, 700, 600), QRect(500, 130, 680, 560), QRect(0, 100, 500, 620)},
      // Adaptive Sampling, wide, its controls to x 1100: over its right part.
      {"desk, a wide window", desk, QRect(100, 20, 1080, 820), QRect(104, 50, 1000, 780), QRect(920, 20, 360, 620),
       true},
      {"laptop, a narrow window", laptop, QRect(403, 60, 560, 560), QRect(407, 90, 520, 520),
       QRect(927, 60, 439, 620)},
      {"laptop, low on the screen", laptop, QRect(403, 300, 560, 400), QRect(407, 330, 520, 360),
       QRect(927, 108, 439, 620)},
      // As wide as the screen: at the right edge, not beyond it.
      {"laptop, a window as wide as the screen", laptop, QRect(0, 0, 1366, 728), QRect(4, 30, 1300, 690),
       QRect(1006, 0, 360, 620), true},
  };
  for (const Case& c : cases) {
    const QRect got = helpPlacement(c.caller, c.controls, help, smallest, c.screen);
    EXPECT_EQ(got, c.want) << c.name;
    EXPECT_TRUE(c.screen.contains(got)) << c.name;
    EXPECT_EQ(got.intersects(c.controls), c.coversControls) << c.name;
  }
}

TEST_F(Help, ShownBesideTheCallerItStandsOnTheSideWithRoom) {
  QDialog caller;
  caller.resize(200, 150);
  caller.move(0, 40);
  caller.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&caller));
  ShowHelp(&caller, "Petersen");
  ASSERT_TRUE(help_->isVisible());
  const QRect help = help_->frameGeometry(), screen = caller.screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(help)) << help.x() << "," << help.y() << " " << help.width() << "x" << help.height();
  EXPECT_GT(help.left(), caller.frameGeometry().left());  // on the right, where the screen has more room
  EXPECT_EQ(help.top(), std::min(caller.frameGeometry().top(), screen.bottom() + 1 - help.height()));
  caller.close();
}

TEST(HelpTopics, EveryTopicOfAnExistingWindowHasItsFileAndLoads) {
  WindowFactories factories;
  registerAllWindows(factories);
  for (const WindowClass& c : windowClasses()) {
    if (!factories.has(c.className) || !*c.helpTopic) continue;
    const QString path = GetHelpFolder() + c.helpTopic + ".rtf";
    ASSERT_TRUE(QFileInfo(path).isFile()) << c.className << ": " << path.toStdString();
    QTextDocument doc;
    EXPECT_TRUE(loadRtf(doc, readAll(path))) << path.toStdString();
    EXPECT_FALSE(doc.toPlainText().trimmed().isEmpty()) << path.toStdString();
  }
}

TEST(HelpTopics, EveryShippedTopicIsRtfNamedForAWindow) {
  QSet<QString> topics;
  for (const WindowClass& c : windowClasses()) topics.insert(QString(c.helpTopic) + ".rtf");
  const QStringList files = QDir(GetHelpFolder()).entryList(QDir::Files);
  EXPECT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    EXPECT_TRUE(topics.contains(name)) << name.toStdString();
    QTextDocument doc;
    EXPECT_TRUE(loadRtf(doc, readAll(GetHelpFolder() + name))) << name.toStdString();
    EXPECT_GT(doc.toPlainText().size(), 200) << name.toStdString();
  }
}

// A word must not run into the next where the format changes back: "{\b Amount}and" or
// "p{\sub j}of" read "Amountand" and "pⱼof" (the blank after a control word belongs to
// it). Flags the end of bold, of italics and of a subscript or superscript directly
// followed by a letter (or, after bold, by an opening parenthesis).
TEST(HelpTopics, NoWordRunsIntoTheNextWhereTheFormatChanges) {
  const QStringList files = QDir(GetHelpFolder()).entryList({QStringLiteral("*.rtf")}, QDir::Files);
  for (const QString& name : files) {
    QTextDocument doc;
    ASSERT_TRUE(loadRtf(doc, readAll(GetHelpFolder() + name))) << name.toStdString();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
      QTextFragment previous;
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (previous.isValid() && !previous.text().isEmpty() && !f.text().isEmpty()) {
          const QTextCharFormat a = previous.charFormat(), b = f.charFormat();
          const QChar last = previous.text().back(), next = f.text().front();
          const bool wordEnds = last.isLetterOrNumber() || last == u')' || last == u'\'';
          const bool boldEnds = a.fontWeight() > QFont::Normal && b.fontWeight() <= QFont::Normal;
          const bool italicEnds = a.fontItalic() && !b.fontItalic();
          const bool scriptEnds = a.verticalAlignment() != QTextCharFormat::AlignNormal &&
                                  b.verticalAlignment() == QTextCharFormat::AlignNormal;
          const bool glued = wordEnds && ((boldEnds && (next.isLetter() || next == u'(')) ||
                                          ((italicEnds || scriptEnds) && next.isLetter()));
          EXPECT_FALSE(glued) << name.toStdString() << ": \"" << (previous.text().right(20) + f.text().left(20)).toStdString()
                              << "\"";
        }
        previous = f;
      }
    }
  }
}
