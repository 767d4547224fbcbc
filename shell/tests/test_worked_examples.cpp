// Every help topic's worked example against its window: the sample files the example
// names are opened in the window, "Run Program" is pressed, and every number with
// decimals that the example's text quotes must be one the window then shows (in a field,
// a label, a table or the report), to the example's decimals. A number in the fixed-pitch
// listings of the example (the sample data themselves) and equation numbers ("Eq. 4.32")
// are not results and are not looked for.
//
// A topic whose example names no sample file (its inputs are typed) is checked by its
// window's own tests; so is a window without "Open Data File".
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
#include <string>
#include <vector>

#include "dialogs.h"
#include "folders.h"
#include "report_output.h"
#include "rtf_reader.h"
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

// The text after the heading "A worked example", without the fixed-pitch listings.
QString workedExample(const QString& topic) {
  QTextDocument document;
  loadRtf(document, readAll(GetHelpFolder() + topic + QStringLiteral(".rtf")));
  QString text;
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
      if (!fixed) text += f.text();
      else text += QLatin1Char(' ');
    }
    text += QLatin1Char('\n');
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

// Every text the window shows: fields, labels, list items chosen and table cells.
QStringList shownTexts(QWidget* window) {
  QStringList texts;
  for (auto* e : window->findChildren<QLineEdit*>()) texts << e->text();
  for (auto* l : window->findChildren<QLabel*>()) texts << l->text();
  for (auto* g : window->findChildren<vp::StringGrid*>())
    for (int r = 0; r < g->rowCount(); ++r)
      for (int c = 0; c < g->colCount(); ++c) texts << g->cells(c, r);
  return texts;
}

// Whether `shown` holds `n` to n's decimals: the help rounds what the window shows.
bool shows(const std::vector<Number>& shown, const Number& n) {
  const double half = 0.5 * std::pow(10.0, -n.decimals) * (1 + 1e-9);
  for (const Number& s : shown)
    if (s.decimals >= n.decimals && std::fabs(s.value - n.value) <= half) return true;
  return false;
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
    {"Expectation_Life", {"2.282", "3.107"}},  // the 99 % limits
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
};

// A topic and the windows that show it (the two multistage windows share theirs).
struct Example {
  std::string topic;
  std::vector<std::string> classNames;
};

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

// What `window` shows after each file of `files` it opens without a message is run.
void showsForFiles(QDialog* w, const QStringList& files, vp::AnsweringDialogs& dialogs, std::vector<Number>& shown) {
  auto* open = w->findChild<QPushButton*>(QStringLiteral("OpenBitBtn1"));
  auto* run = w->findChild<QPushButton*>(QStringLiteral("RunBitBtn1"));
  if (!open || !run) return;
  for (const QString& file : files) {
    dialogs.asked.clear();
    dialogs.fileAnswers.push_back(GetDataFolder() + file);
    QTest::mouseClick(open, Qt::LeftButton);
    if (dialogs.messageTexts().size() > 0) continue;  // a file of the topic's other window
    QTest::mouseClick(run, Qt::LeftButton);
    QStringList texts = shownTexts(w);
    texts << ReportText(readAll(CurrentReportPath()));
    for (const QString& t : texts)
      for (const Number& n : numbersIn(t, false)) shown.push_back(n);
  }
}

TEST_P(WorkedExample, QuotesWhatTheWindowShowsForItsSampleFiles) {
  const Example& e = GetParam();
  WindowFactories factories;
  registerAllWindows(factories);
  const QString example = workedExample(QString::fromStdString(e.topic));
  if (example.trimmed().isEmpty()) GTEST_SKIP() << "no worked example";
  const QStringList files = sampleFilesNamed(example);
  if (files.isEmpty()) GTEST_SKIP() << "the example is typed, not read from a sample file";

  std::vector<Number> shown;
  int windows = 0;
  for (const std::string& className : e.classNames) {
    const WindowFactory* make = factories.find(QString::fromStdString(className));
    if (!make) continue;
    QPointer<QDialog> w = (*make)(nullptr);
    ASSERT_TRUE(w);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    if (w->findChild<QPushButton*>(QStringLiteral("OpenBitBtn1"))) ++windows;
    showsForFiles(w, files, dialogs, shown);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  if (windows == 0) GTEST_SKIP() << "no window with Open Data File";
  EXPECT_FALSE(shown.empty()) << "no sample file of the example opened without a message";
  const auto notShown = kNotShown.find(e.topic);
  std::vector<std::string> missing;
  for (const Number& n : numbersIn(example, true))
    if (!shows(shown, n) && (notShown == kNotShown.end() || !notShown->second.count(n.text)))
      missing.push_back(n.text.toStdString());
  EXPECT_TRUE(missing.empty()) << e.topic << " (" << files.join(", ").toStdString()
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
