// Every help topic's worked example against its window: the sample files the example
// names are opened in the window, or the values it types are typed into it (the table of
// typed examples below), "Run Program" is pressed, and every number with decimals that
// the example's text quotes must be one the window then shows (in a field, a label, a
// table or the report), to the example's decimals. Equation numbers ("Eq. 4.32") are no
// results and are not looked for. The fixed-pitch listings of an example hold its data
// and, often, the results as the window shows them: a number with decimals in a listing
// must be shown too, unless it is one of the example's inputs (a value of the sample file
// opened, or a value typed).
//
// A topic without a worked example, and one whose example can only be typed and is not in
// the table (random numbers differ from run to run), are skipped.
//
// The sign of a number is part of it: an example that writes "Y = 0.5114 X - 1.623" quotes
// 1.623, which the window shows as -1.623; such numbers are listed below.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs.h"
#include "option_group.h"
#include "folders.h"
#include "report_output.h"
#include "rtf_reader.h"
#include "scatter_chart.h"
#include "shell_test_support.h"
#include "string_grid.h"
#include "window_registry.h"

using namespace vs;
using vs::testing::Profile;
using vs::testing::readAll;

namespace {

// A number as a text shows it: its value and its decimals. Thousands separators are read
// over; a sign belongs to the number.
struct Number {
  double value;
  int decimals;
  QString text;
};

const QRegularExpression kNumber(QStringLiteral(R"((?<![\w.])(-?\d{1,3}(?:,\d{3})+(?:\.\d+)?|-?\d+(?:\.\d+)?)(?![\w]))"));

std::vector<Number> numbersIn(const QString& text, bool decimalsOnly) {
  std::vector<Number> out;
  for (auto it = kNumber.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    QString t = m.captured(1);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (decimalsOnly && point < 0) continue;
    // Equation and page references are no results.
    const QString before = text.mid(std::max<qsizetype>(0, m.capturedStart(1) - 5), std::min<qsizetype>(5, m.capturedStart(1)));
    if (before.contains(QStringLiteral("Eq.")) || before.contains(QStringLiteral("Eqs")) || before.endsWith(QStringLiteral("Eq ")))
      continue;
    const QString plain = QString(t).remove(QLatin1Char(','));
    out.push_back({plain.toDouble(), point < 0 ? 0 : static_cast<int>(t.size() - point - 1), t});
  }
  return out;
}

// The text after the heading "A worked example": its prose, and its fixed-pitch listings.
struct ExampleText {
  QString prose;
  QString listings;
};

ExampleText workedExample(const QString& topic) {
  QTextDocument document;
  loadRtf(document, readAll(GetHelpFolder() + topic + QStringLiteral(".rtf")));
  ExampleText text;
  bool inExample = false;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    static const QRegularExpression heading(QStringLiteral("^(A )?[Ww]orked examples?$"));
    if (heading.match(block.text().trimmed()).hasMatch()) {
      inExample = true;
      continue;
    }
    if (!inExample) continue;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QTextCharFormat format = f.charFormat();
      const bool fixed = format.fontFixedPitch() || format.fontFamilies().toStringList().join(' ').contains("Courier");
      (fixed ? text.listings : text.prose) += f.text();
      (fixed ? text.prose : text.listings) += QLatin1Char(' ');
    }
    text.prose += QLatin1Char('\n');
    text.listings += QLatin1Char('\n');
  }
  return text;
}

// The sample files the text names ("Similar2.in").
QStringList sampleFilesNamed(const QString& text) {
  QStringList files;
  static const QRegularExpression name(QStringLiteral(R"(\b([A-Za-z][\w-]*\.in)\b)"));
  for (auto it = name.globalMatch(text); it.hasNext();) {
    const QString f = it.next().captured(1);
    if (!files.contains(f) && QFile::exists(GetDataFolder() + f)) files << f;
  }
  return files;
}

// The sample file that the topic says holds its example ("The sample file Catch.in in the
// Data Files folder is the example below"), for an example that does not name it itself.
QStringList sampleFilesOfTopic(const QString& topic) {
  QTextDocument document;
  loadRtf(document, readAll(GetHelpFolder() + topic + QStringLiteral(".rtf")));
  static const QRegularExpression says(QStringLiteral(R"(\b([A-Za-z][\w-]*\.in)\b[^.]*\b(?:is|holds) (?:the|this) example)"));
  QStringList files;
  for (auto it = says.globalMatch(document.toPlainText()); it.hasNext();) {
    const QString f = it.next().captured(1);
    if (!files.contains(f) && QFile::exists(GetDataFolder() + f)) files << f;
  }
  return files;
}

// Every text the window shows: fields, labels, list items chosen and table cells, and the
// points of its plots (an example reads values off a plot).
QStringList shownTexts(QWidget* window) {
  QStringList texts;
  for (auto* e : window->findChildren<QLineEdit*>()) texts << e->text();
  for (auto* l : window->findChildren<QLabel*>()) texts << l->text();
  for (auto* g : window->findChildren<vp::StringGrid*>())
    for (int r = 0; r < g->rowCount(); ++r)
      for (int c = 0; c < g->colCount(); ++c) texts << g->cells(c, r);
  for (auto* chart : window->findChildren<vp::ScatterChart*>())
    for (const QPointF& p : chart->points())
      texts << QString::number(p.x(), 'f', 10) + QLatin1Char(' ') + QString::number(p.y(), 'f', 10);
  return texts;
}

// Whether `shown` holds `n` to n's decimals: the help rounds what the window shows.
bool shows(const std::vector<Number>& shown, const Number& n) {
  const double half = 0.5 * std::pow(10.0, -n.decimals) * (1 + 1e-9);
  for (const Number& s : shown)
    if (s.decimals >= n.decimals && std::fabs(s.value - n.value) <= half) return true;
  return false;
}

// Whether `n` is one of the example's inputs, to n's decimals (a file may write 24 where
// the listing writes 24.0).
bool feeds(const std::vector<Number>& inputs, const Number& n) {
  const double half = 0.5 * std::pow(10.0, -n.decimals) * (1 + 1e-9);
  return std::any_of(inputs.begin(), inputs.end(), [&](const Number& s) { return std::fabs(s.value - n.value) <= half; });
}

// Numbers an example quotes that are not results of the run it describes: steps of the
// hand calculation that leads to a result (a mean, a t value, a first pass), limits at
// another confidence level than the sample file's, bootstrap results (another run differs).
// Anything else the example quotes must be shown.
const std::map<std::string, std::set<QString>> kNotShown = {
    {"Aerial_Survey", {"3.5", "7.9091", "2.201"}},
    {"Bootstrap_Heterogeneity_Measures", {"0.79", "0.76", "0.82", "4.76", "4.1", "5.5", "2.64", "2.46", "2.80", "6.2",
                                          "7.0", "2.52", "2.35", "2.68", "0.796", "2.67"}},
    {"Central_Trend_Lines_Regression", {"1.623", "1.820"}},  // intercepts, quoted with their sign in the equation
    {"Change_In_Ratio", {"40.9", "17.7"}},
    {"Correction_for_Means_with_Logarithmic_Transform", {"40.3"}},
    {"Line_Intercept", {"29.18", "486.3", "2.571"}},
    {"Mean_Ratio", {"438.0", "25.0"}},
    {"Resource_Selection", {"9.5", "26.4"}},
    {"Sample_Size_Means", {"2.0", "68.3", "1.990"}},
    {"Sample_Size_Negative_Binomial", {"2.0", "2.000"}},
    {"Sample_Size_Poisson", {"0.5345", "2.0"}},
    {"Sample_Size_Proportions", {"2.0", "0.88"}},
    {"Sample_Size_Specialized_Variables", {"0.2", "2.0"}},
    {"Sample_Size_Variances", {"0.3", "1.645", "6.513", "0.5", "1.5"}},
    {"Significant_Digits_For_ Data", {"0.01"}},  // the rule's advice, a text of the report
    {"Quadrat_Size", {"14.44", "8.41", "4.84", "26.01", "19.36"}},  // the standard deviations squared
    {"Hayne", {"0.4229"}},
    {"Byth_Ripley", {"132.43", "65.85"}},
    {"Ordered-Distance", {"240.54", "3.14159"}},
    {"Variable_Area_Transect", {"115.4"}},
    {"Likelihood_Ratio_Test_Survival", {"3.84"}},  // the critical value the report's decision uses
    {"Bootstrap_Confidence_Intervals_Mean", {"20.48"}},  // the bootstrap mean, "a run gives"
    {"Multistage_Sampling", {"2.571", "2.776", "3.5"}},  // t values and a step of the calculation
    {"Jolly", {"54.5"}},                                   // the marked animals at risk, a step
    {"Adaptive_Sampling", {"2.201"}},                      // the t value
    {"Ranked_Set_Sampling", {"2.093"}},                    // the t value
    {"Sequential_Sampling_Means", {"3.5"}},                // a rate of wrong decisions in simulated fields
    {"Sequential_Stopping_Rule_Green", {"0.2"}},           // D = standard error / mean
    {"Sequential_Stopping_Rule_Kuno", {"0.2"}},            // D = standard error / mean
    {"Sequential_Sampling_Iwao_Method", {"0.322", "15.04", "2.71"}},  // intercept, variance, t squared
    {"Radio_Telemetry_Survival", {"38.5", "22.5", "17.5"}},  // exposure days of the hand calculation
    {"Log_Rank_Survival_Test", {"11.50", "3.84"}},         // expected deaths, the critical value
};

// A value an example has the user type: into a field, a table cell (col, row of the grid)
// or an option group (the item of that text), found by the control's object name.
struct Step {
  const char* control;
  QString text;
  int col = -1;
  int row = -1;
};

// The examples that are typed into their windows: one list of steps a run, "Run Program"
// pressed after each. For an example read from a sample file, the runs that follow it
// (another confidence level the example quotes).
const std::map<std::string, std::vector<std::vector<Step>>> kTyped = {
    {"Expectation_Life", {{{"RadioGroup1", "99 %"}}}},
    {"Petersen", {{{"XMNum", "90"}, {"CNum", "120"}, {"RNum", "24"}}}},
    {"Binomial_Confidence_Intervals",
     {{{"YNNum", "40"}, {"XNum", "7"}},
      {{"YNNum", "40"}, {"XNum", "7"}, {"RadioGroup1", "Finite Population"}, {"TNNum", "120"}}}},
    {"Conversion_Survival_Rates",
     {{{"XNum", "0.92"}, {"YNum", "30"}, {"ZNum", "365"}},
      {{"RadioGroup1", "Convert an Instantaneous Mortality Rate to a Finite Rate"}, {"XNum", "-0.35"}}}},
    {"Poisson_Confidence_Intervals", {{{"MNum", "10"}}, {{"MNum", "0"}}, {{"MNum", "350"}}}},
    // Six sessions of voles: the session table (marked caught, released), then the
    // re-recaptures of the Method B table, cell (capture + 1, last capture + 1).
    {"Leslie_Chitty",
     {{{"NTIMENum", "6"},
       {"AdvStringGrid1", "0", 1, 1}, {"AdvStringGrid1", "0", 2, 1},
       {"AdvStringGrid1", "24", 1, 2}, {"AdvStringGrid1", "24", 2, 2},
       {"AdvStringGrid1", "26", 1, 3}, {"AdvStringGrid1", "26", 2, 3},
       {"AdvStringGrid1", "29", 1, 4}, {"AdvStringGrid1", "29", 2, 4},
       {"AdvStringGrid1", "30", 1, 5}, {"AdvStringGrid1", "28", 2, 5},
       {"AdvStringGrid1", "22", 1, 6}, {"AdvStringGrid1", "21", 2, 6},
       {"AdvStringGrid2", "8", 4, 3}, {"AdvStringGrid2", "2", 5, 3}, {"AdvStringGrid2", "1", 6, 3},
       {"AdvStringGrid2", "1", 7, 3},
       {"AdvStringGrid2", "10", 5, 4}, {"AdvStringGrid2", "3", 6, 4}, {"AdvStringGrid2", "0", 7, 4},
       {"AdvStringGrid2", "11", 6, 5}, {"AdvStringGrid2", "0", 7, 5},
       {"AdvStringGrid2", "9", 7, 6}}}},
};

// Types one step into `w` as a user does.
void typeStep(QWidget* w, const Step& step) {
  const QString name = QString::fromLatin1(step.control);
  if (step.col >= 0) {
    auto* grid = w->findChild<vp::StringGrid*>(name);
    ASSERT_TRUE(grid) << step.control;
    grid->setFocus();
    grid->setCurrentCell(step.col, step.row);
    for (QChar ch : step.text) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();  // the editor commits through the event queue
    QApplication::processEvents();
    return;
  }
  if (auto* group = w->findChild<vp::OptionGroup*>(name)) {
    for (int i = 0; i < group->count(); ++i) {
      QRadioButton* item = group->button(i);
      if (item->text().trimmed() != step.text) continue;
      QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
      return;
    }
    FAIL() << step.control << " has no item " << step.text.toStdString();
  }
  auto* field = w->findChild<QLineEdit*>(name);
  ASSERT_TRUE(field) << step.control;
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, step.text);
}

// A topic and the windows that show it (the two multistage windows share theirs).
struct Example {
  std::string topic;
  std::vector<std::string> classNames;
};

void PrintTo(const Example& e, std::ostream* os) { *os << e.topic; }

std::vector<Example> examples() {
  std::vector<Example> out;
  for (const WindowClass& c : windowClasses()) {
    if (!*c.helpTopic) continue;
    auto same = std::find_if(out.begin(), out.end(), [&](const Example& e) { return e.topic == c.helpTopic; });
    if (same == out.end()) same = out.insert(out.end(), Example{c.helpTopic, {}});
    same->classNames.push_back(c.className);
  }
  return out;
}

class WorkedExample : public ::testing::TestWithParam<Example> {
 protected:
  Profile profile;
  vp::AnsweringDialogs dialogs;
};

// The numbers of what `w` shows now: its fields, labels, tables and the report.
void collectShown(QWidget* w, std::vector<Number>& shown) {
  QStringList texts = shownTexts(w);
  texts << ReportText(readAll(CurrentReportPath()));
  for (const QString& t : texts)
    for (const Number& n : numbersIn(t, false)) shown.push_back(n);
}

// What `window` shows after each file of `files` it opens without a message is run; the
// numbers of those files are the example's inputs.
void showsForFiles(QDialog* w, const QStringList& files, vp::AnsweringDialogs& dialogs, std::vector<Number>& shown,
                   std::vector<Number>& inputs) {
  auto* open = w->findChild<QPushButton*>(QStringLiteral("OpenBitBtn1"));
  auto* run = w->findChild<QPushButton*>(QStringLiteral("RunBitBtn1"));
  if (!open || !run) return;
  for (const QString& file : files) {
    dialogs.asked.clear();
    dialogs.fileAnswers.push_back(GetDataFolder() + file);
    QTest::mouseClick(open, Qt::LeftButton);
    if (dialogs.messageTexts().size() > 0) continue;  // a file of the topic's other window
    for (const Number& n : numbersIn(QString::fromLatin1(readAll(GetDataFolder() + file)), false)) inputs.push_back(n);
    QTest::mouseClick(run, Qt::LeftButton);
    collectShown(w, shown);
  }
}

// What `window` shows after each typed run of `runs`; the typed values are the inputs.
void showsForTyped(QDialog* w, const std::vector<std::vector<Step>>& runs, vp::AnsweringDialogs& dialogs,
                   std::vector<Number>& shown, std::vector<Number>& inputs, QStringList& messages) {
  auto* run = w->findChild<QPushButton*>(QStringLiteral("RunBitBtn1"));
  ASSERT_TRUE(run);
  for (const std::vector<Step>& steps : runs) {
    dialogs.asked.clear();
    for (const Step& step : steps) {
      typeStep(w, step);
      for (const Number& n : numbersIn(step.text, false)) inputs.push_back(n);
    }
    QTest::mouseClick(run, Qt::LeftButton);
    messages << dialogs.messageTexts();
    collectShown(w, shown);
  }
}

TEST_P(WorkedExample, QuotesWhatTheWindowShows) {
  const Example& e = GetParam();
  WindowFactories factories;
  registerAllWindows(factories);
  const ExampleText example = workedExample(QString::fromStdString(e.topic));
  if (example.prose.trimmed().isEmpty()) GTEST_SKIP() << "no worked example";
  QStringList files = sampleFilesNamed(example.prose + example.listings);
  if (files.isEmpty()) files = sampleFilesOfTopic(QString::fromStdString(e.topic));
  const auto typed = kTyped.find(e.topic);
  if (files.isEmpty() && typed == kTyped.end()) GTEST_SKIP() << "the example is typed, and not in the table of typed examples";

  std::vector<Number> shown, inputs;
  QStringList messages;
  int windows = 0;
  for (const std::string& className : e.classNames) {
    const WindowFactory* make = factories.find(QString::fromStdString(className));
    if (!make) continue;
    QPointer<QDialog> w = (*make)(nullptr);
    ASSERT_TRUE(w);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    if (!files.isEmpty()) {
      if (w->findChild<QPushButton*>(QStringLiteral("OpenBitBtn1"))) ++windows;
      showsForFiles(w, files, dialogs, shown, inputs);
      if (typed != kTyped.end() && !shown.empty()) showsForTyped(w, typed->second, dialogs, shown, inputs, messages);
    } else {
      ++windows;
      showsForTyped(w, typed->second, dialogs, shown, inputs, messages);
    }
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  if (windows == 0) GTEST_SKIP() << "no window with Open Data File";
  EXPECT_FALSE(shown.empty()) << "no sample file of the example opened without a message";
  EXPECT_TRUE(messages.isEmpty()) << e.topic << ": typing the example brought messages: "
                                  << messages.join(" | ").toStdString();
  const auto notShown = kNotShown.find(e.topic);
  const auto listed = [&](const Number& n) { return notShown != kNotShown.end() && notShown->second.count(n.text); };
  std::vector<std::string> missing;
  for (const Number& n : numbersIn(example.prose, true))
    if (!shows(shown, n) && !listed(n)) missing.push_back(n.text.toStdString());
  // A listing's number is a result unless the example feeds it in.
  for (const Number& n : numbersIn(example.listings, true))
    if (!shows(shown, n) && !feeds(inputs, n) && !listed(n)) missing.push_back(n.text.toStdString());
  EXPECT_TRUE(missing.empty()) << e.topic << " (" << (files.isEmpty() ? "typed" : files.join(", ").toStdString())
                               << ") quotes numbers the window does not show: " << ::testing::PrintToString(missing);
}

INSTANTIATE_TEST_SUITE_P(Topics, WorkedExample, ::testing::ValuesIn(examples()),
                         [](const ::testing::TestParamInfo<Example>& info) {
                           std::string name = info.param.topic;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
