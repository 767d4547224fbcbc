// What every survival window shares with the program around it (menu entries, help
// topic, report and input file names, layout at every size, in each state of its controls
// named here): chapter_window_checks.h, over the window table's rows of this folder.
// Expected values: none (the test computes no result to compare).
#include <QTest>

#include "chapter_window_checks.h"
#include "form_binomial.h"
#include "form_convert.h"
#include "form_life.h"
#include "form_means.h"
#include "form_repeat.h"

using namespace vw::testing;

namespace {

// The sample file `name` opened and, when `andRun`, run: no box may be shown.
std::function<void(vw::ProcedureWindow*)> sample(const char* name, bool andRun) {
  return [name, andRun](vw::ProcedureWindow* w) {
    vp::AnsweringDialogs dialogs;
    dialogs.fileAnswers.push_back(vs::GetDataFolder() + QString::fromLatin1(name));
    QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
    if (andRun) QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << name << ": " << dialogs.messageTexts().join("|").toStdString();
  };
}

// The means window on data input `item` with result page `page` shown.
vw::testing::ChapterWindowState meansPage(const char* name, int item, int page) {
  return {name, [name, item, page](vw::ProcedureWindow* w) {
            auto* m = static_cast<TFormMeans*>(w);
            clickOption(m->RadioGroup2->button(item));
            EXPECT_TRUE(m->resultPages()->isTabVisible(page)) << name;
            m->resultPages()->setCurrentIndex(page);
          }};
}

// Repeated measurements whose items show no component of their own: the warning stands
// under the results.
void repeatWithItsWarning(vw::ProcedureWindow* window) {
  auto* w = static_cast<TFormRepeat*>(window);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  vp::AnsweringDialogs dialogs;
  type(w->NNum, QStringLiteral("3"));
  QTest::keyClick(w->NNum, Qt::Key_Tab);
  const char* values[] = {"1", "3", "2", "2", "3", "1"};
  for (int g = 1; g <= 3; ++g) typeCell(w->AdvStringGrid1, 1, g, QStringLiteral("2"));
  for (int row = 1; row <= 6; ++row) typeCell(w->AdvStringGrid2, 1, row, QString::fromLatin1(values[row - 1]));
  QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
  EXPECT_TRUE(w->WarningLabel->isVisible());
}

const std::vector<ChapterWindowStates> kStates = {
    {"TFormBinomial", {optionState("finite population", &TFormBinomial::RadioGroup1, 0)}},
    {"TFormConvert", {optionState("instantaneous rate", &TFormConvert::RadioGroup1, 1)}},
    {"TFormLife",
     {optionState("method-4", &TFormLife::RadioGroup1, 3), optionState("method-6", &TFormLife::RadioGroup1, 5)}},
    {"TFormLikeRat", {{"four-time-tables", sample("LikeRat.in", false)}}},
    {"TFormLogRank", {{"sample-run", sample("LogRank.in", true)}}},
    {"TFormMayfiel", {{"sample-run", sample("Mayfield.in", true)}}},
    {"TFormMeans",
     {meansPage("frequencies-page-1", 1, 1), meansPage("frequencies-page-2", 1, 2),
      meansPage("frequencies-page-3", 1, 3), meansPage("frequencies-page-4", 1, 4), meansPage("raw-page-0", 0, 0),
      meansPage("raw-page-1", 0, 1), meansPage("raw-page-2", 0, 2), meansPage("raw-page-3", 0, 3)}},
    {"TFormPollock", {{"sample-run", sample("Kaplan.in", true)}}},
    {"TFormRepeat", {{"warning", repeatWithItsWarning}}},
};

VERDALIS_CHAPTER_WINDOW_TESTS(SurvivalWindows, "survival", vs::registerSurvivalWindows, kStates);

}  // namespace
