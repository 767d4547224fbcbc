// The five sample size windows of one design each, driven as a user drives them.
// Expected values: by hand, in the comments of this file.
// Expected sizes by hand from the methods, with the t table at four significant digits
// (t(100) 1.984, t(12) 1.782, t(13) 1.771 ...) and the approximate t 1.7, 2.0, 2.6:
//   means, absolute, 95 %, s 10, error 2: (2.0 * 10 / 2)^2 = 100, then t(100) = 1.984
//     gives (1.984 * 5)^2 = 98.4064 twice: 98.4; finite N 500: 98.4064 / 1.1968128 = 82.22.
//   means, relative, 90 %, CV 0.4, 20 %: (100 * 1.7 * 0.4 / 20)^2 = 11.56, t(12) 1.782 gives
//     12.702096, t(13) 1.771 gives 12.545764 (third and last pass): 12.5; N 100: 11.147.
//   variances, 95 %, 25 %: r 0.25, 1/r + sqrt(1/r^2 - 1) = 7.872983, 1.96^2 (7.872983 / 0.25
//     - 0.5) + 1.5 = 120.5586; N 1000: 107.588.
//   proportions, 95 %, p 0.3, error 0.05: 4 * 0.21 / 0.0025 = 336; N 2000: 287.671 (a
//     proportion above 1 is refused: test_pattern_refusals.cpp).
//   Poisson counts, 90 %, mean 4, 25 %: CV 0.5, (100 * 0.5 * 1.7 / 25)^2 = 11.56.
//   negative binomial, 95 %, mean 2, k 1, 50 %: (200 / 50)^2 * 1.5 = 24, then t(24) 2.064:
//     25.560576, t(26) 2.056: 25.362816, t(25) 2.060: 25.4616, t(25) again: 25.4616 (within
//     0.1 of the pass before): 25.5.
#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

#include "form_sample.h"
#include "variant_fixture.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// `open(window)` opens a fresh window of another of the class's windows.
class SampleWindows : public VariantFixture<TFormSample, 1> {
 protected:
  vp::NumberField* field(const QString& name) const { return w->findChild<vp::NumberField*>(name); }
  QLabel* labelOf(QWidget* field) const {
    for (QLabel* l : w->findChildren<QLabel*>())
      if (l->buddy() == field) return l;
    return nullptr;
  }
  void enterAll(const std::map<QString, QString>& values) {
    for (const auto& [name, text] : values) {
      ASSERT_TRUE(field(name)) << name.toStdString();
      type(field(name), text);
    }
  }
  void chooseFinite(const QString& size) {
    clickOption(w->RadioGroup3->button(0));
    type(w->XFINNum, size);
  }
  QStringList results() const { return {w->XNNum->text(), w->XNNNum->text()}; }
  std::vector<vp::NumberField*> inputs() const {
    std::vector<vp::NumberField*> out;
    for (auto* f : {w->DNum, w->CVSDNum, w->VNum, w->PNum, w->VVNum, w->XKNum, w->XFINNum})
      if (f) out.push_back(f);
    return out;
  }
  QString badFile() const { return vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder())); }
};

struct ShownCase {
  int window;
  const char* caption;
  std::vector<std::pair<const char*, const char*>> fields;  // name, label
  std::vector<int> decimals;
  int finiteDecimals;
  const char* equation;
};

const ShownCase kShown[] = {
    {1,
     "Continuous Variables Means,  Version 7.4",
     {{"DNum", "Desired Absolute Error Level"}, {"CVSDNum", "Standard Deviation of the\nvariable being studied"}},
     {4, 5},
     2,
     "(Eq. 7.1)"},
    {2, "Continuous Variables - Variances,  Version 7.4",
     {{"VNum", "Desired size of confidence interval as a +/- percent"}}, {3}, 1, "(Eq. 7.12)"},
    {3,
     "Discrete Variables - Proportions,  Version 7.4",
     {{"DNum", "Desired Margin of Error as a +/- Proportion\n(width of confidence interval)"},
      {"PNum", "Expected Proportion of X-types"}},
     {3, 3},
     1,
     "(Eq. 7.14)"},
    {4,
     "Discrete Variables - Poisson Counts,  Version 7.4",
     {{"DNum", "Desired Margin of Error as a +/- Percent\n(width of confidence interval)"},
      {"VVNum", "Expected Mean Value"}},
     {3, 3},
     1,
     "(Eq. 7.16)"},
    {5,
     "Discrete Variables - Negative Binomial Counts,  Version 7.4",
     {{"DNum", "Desired width of confidence interval as +/- percent"},
      {"VVNum", "Estimated Mean of data"},
      {"XKNum", "Expected Negative Binomial Exponent k"}},
     {3, 3, 3},
     1,
     "(Eq. 7.17)"},
};

TEST_F(SampleWindows, EachWindowShowsItsFieldsOptionsAndResults) {
  for (const ShownCase& c : kShown) {
    SCOPED_TRACE(c.window);
    open(c.window);
    EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_EQ(w->objectName(), QStringLiteral("TFormSample%1").arg(c.window));
    ASSERT_EQ(inputs().size(), c.fields.size() + 1);
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      vp::NumberField* f = field(QString::fromLatin1(c.fields[i].first));
      ASSERT_TRUE(f) << c.fields[i].first;
      EXPECT_EQ(f, inputs()[i]);
      EXPECT_EQ(labelOf(f)->text(), QString::fromLatin1(c.fields[i].second));
      EXPECT_EQ(f->decimals(), c.decimals[i]);
      EXPECT_EQ(f->text(), QStringLiteral("0"));
      if (i > 0) {
        EXPECT_GT(f->y(), inputs()[i - 1]->y());  // in the table's order
      }
    }
    EXPECT_EQ(w->LabelXFIN->text(), QStringLiteral("Size of Finite Population"));
    EXPECT_EQ(w->XFINNum->decimals(), c.finiteDecimals);
    EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral("Confidence Limits"));
    EXPECT_EQ(w->RadioGroup1->code(), 2);
    EXPECT_EQ(w->RadioGroup3->title(), QStringLiteral(" Population Size "));
    EXPECT_EQ(w->RadioGroup3->itemText(0), QStringLiteral("Finite"));
    EXPECT_EQ(w->RadioGroup3->itemText(1), QStringLiteral("Infinite"));
    EXPECT_EQ(w->RadioGroup3->code(), 2);
    EXPECT_TRUE(w->RadioGroup3->button(1)->isChecked());
    EXPECT_EQ(w->RadioGroup2 != nullptr, c.window == 1);
    EXPECT_EQ(w->XNEqLabel->text(), QString::fromLatin1(c.equation));
    EXPECT_EQ(w->XNNEqLabel->text(), QStringLiteral("(Eq. 7.6)"));
    EXPECT_EQ(w->LabelXNN->text(), QStringLiteral("Sample Size Needed for Finite Population Size "));
    EXPECT_EQ(results(), QStringList({"0.0", "0.0"}));
    // The population is infinite: its controls are disabled.
    for (QWidget* c2 : std::initializer_list<QWidget*>{w->LabelXFIN, w->XFINNum, w->LabelXNN, w->XNNNum, w->XNNEqLabel})
      EXPECT_FALSE(c2->isEnabled()) << c2->objectName().toStdString();
    clickOption(w->RadioGroup3->button(0));
    EXPECT_EQ(w->RadioGroup3->code(), 1);
    for (QWidget* c2 : std::initializer_list<QWidget*>{w->LabelXFIN, w->XFINNum, w->LabelXNN, w->XNNNum, w->XNNEqLabel})
      EXPECT_TRUE(c2->isEnabled()) << c2->objectName().toStdString();
  }
}

TEST_F(SampleWindows, MeansWindowOffersAbsoluteAndRelativePrecision) {
  EXPECT_EQ(w->RadioGroup2->title(), QStringLiteral(" Precision Required "));
  EXPECT_EQ(w->RadioGroup2->itemText(0), QStringLiteral("Absolute"));
  EXPECT_EQ(w->RadioGroup2->itemText(1), QStringLiteral("Relative"));
  EXPECT_EQ(w->precision(), 1);
  type(w->DNum, "2.5");
  type(w->CVSDNum, "0.35");
  struct Case {
    int item;
    const char *error, *spread;
  };
  const Case cases[] = {
      {1, "Desired Relative Error Level\n(width of confidence interval as %)",
       "Desired Coefficient of Variation\n(S.D./Mean as a proportion)"},
      {0, "Desired Absolute Error Level", "Standard Deviation of the\nvariable being studied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    w->XNNum->setValue(5.0);
    clickOption(w->RadioGroup2->button(c.item));
    EXPECT_EQ(w->precision(), c.item + 1);
    EXPECT_EQ(labelOf(w->DNum)->text(), QString::fromLatin1(c.error));
    EXPECT_EQ(labelOf(w->CVSDNum)->text(), QString::fromLatin1(c.spread));
    EXPECT_EQ(w->DNum->text(), QStringLiteral("2.5"));  // the values stay
    EXPECT_EQ(w->CVSDNum->text(), QStringLiteral("0.35"));
    EXPECT_EQ(w->XNEqLabel->text(), QStringLiteral("(Eq. 7.1)"));  // whatever the precision
    EXPECT_EQ(results(), QStringList({"0.0", "0.0"}));
    // The longer labels push the fields right; nothing overlaps.
    QApplication::processEvents();
    expectNaturalLayout(w, "precision item " + std::to_string(c.item));
  }
}

TEST_F(SampleWindows, MeansWithEitherPrecisionForAnInfiniteOrAFinitePopulation) {
  struct Case {
    const char* name;
    int precisionItem, confidenceItem;
    const char *error, *spread, *finite;
    QStringList expected;
    const char* reportLine;
  };
  const Case cases[] = {
      {"absolute_infinite", 0, 1, "2", "10", nullptr, {"98.4", "0.0"},
       "   ** Sample Size Needed =        98.4    (Eq. 7.1)\r\n"},
      {"absolute_finite", 0, 1, "2", "10", "500", {"98.4", "82.2"},
       "   ** Sample Size Needed =        98.4    (Eq. 7.1)\r\n"},
      // The label stays "(Eq. 7.1)"; the report names the relative-precision equation.
      {"relative_infinite", 1, 0, "20", "0.4", nullptr, {"12.5", "0.0"},
       "   ** Sample Size Needed =        12.5    (Eq. 7.4)\r\n"},
      {"relative_finite", 1, 0, "20", "0.4", "100", {"12.5", "11.1"},
       "   ** Sample Size Needed =        12.5    (Eq. 7.4)\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    clickOption(w->RadioGroup2->button(c.precisionItem));
    clickOption(w->RadioGroup1->button(c.confidenceItem));
    type(w->DNum, c.error);
    type(w->CVSDNum, c.spread);
    if (c.finite) chooseFinite(c.finite);
    run();
    EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
    EXPECT_EQ(results(), c.expected);
    EXPECT_TRUE(report().contains(QString::fromLatin1(c.reportLine))) << report().toStdString();
    EXPECT_EQ(report().contains(QStringLiteral("  ** FINITE POPULATION CORRECTION\r\n")), c.finite != nullptr);
    EXPECT_EQ(w->XNEqLabel->text(), QStringLiteral("(Eq. 7.1)"));
  }
}

TEST_F(SampleWindows, EachOtherDesignRunsItsMethod) {
  struct Case {
    int window, confidenceItem;
    std::map<QString, QString> values;
    const char* finite;
    QStringList expected;
    const char* reportLine;
  };
  const Case cases[] = {
      {2, 1, {{"VNum", "25"}}, "1000", {"120.6", "107.6"}, "   ** Sample Size Needed =       120.6    (Eq. 7.12)\r\n"},
      {3, 1, {{"DNum", "0.05"}, {"PNum", "0.3"}}, "2000", {"336.0", "287.7"},
       "   ** Sample Size Needed =       336.0    (Eq. 7.14)\r\n"},
      {4, 0, {{"DNum", "25"}, {"VVNum", "4"}}, nullptr, {"11.6", "0.0"},
       "   ** Sample Size Needed =        11.6    (Eq. 7.16)\r\n"},
      {5, 1, {{"DNum", "50"}, {"VVNum", "2"}, {"XKNum", "1"}}, nullptr, {"25.5", "0.0"},
       "   ** Sample Size Needed =        25.5    (Eq. 7.17)\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    open(c.window);
    clickOption(w->RadioGroup1->button(c.confidenceItem));
    enterAll(c.values);
    if (c.finite) chooseFinite(c.finite);
    run();
    EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
    EXPECT_EQ(results(), c.expected);
    EXPECT_TRUE(report().contains(QString::fromLatin1(c.reportLine))) << report().toStdString();
  }
}

// Window `window` with the relative error chosen if `relative`, the fields typed (not left,
// in the order of their names) and the population made finite with `finite` (nullptr:
// not).
Refusal refused(const char* name, int window, bool relative, std::vector<std::pair<const char*, const char*>> values,
                const char* finite, const char* message, const char* focus) {
  std::vector<Edit> edits;
  if (relative) edits.push_back(chosen("RadioGroup2", 1));
  std::sort(values.begin(), values.end(),
            [](const auto& a, const auto& b) { return std::strcmp(a.first, b.first) < 0; });
  for (const auto& [field, text] : values) edits.push_back(keyed(field, text));
  if (finite) edits.insert(edits.end(), {chosen("RadioGroup3", 0), keyed("XFINNum", finite)});
  return {name, [window] { return new TFormSample(window); }, nullptr, edits, message, focus};
}

const Refusal kRefused[] = {
    refused("means_fresh", 1, false, {}, nullptr, "Value for Desired Absolute Error Level must be positive.", "DNum"),
    refused("means_relative_fresh", 1, true, {}, nullptr, "Value for Desired Absolute Error Level must be positive.",
            "DNum"),
    refused("means_negative_error", 1, false, {{"DNum", "-1"}, {"CVSDNum", "2"}}, nullptr,
            "Value for Desired Absolute Error Level must be positive.", "DNum"),
    refused("means_no_spread", 1, false, {{"DNum", "1"}}, nullptr, "Value for Standard Deviation must be positive.",
            "CVSDNum"),
    refused("means_relative_no_spread", 1, true, {{"DNum", "10"}, {"CVSDNum", "-0.2"}}, nullptr,
            "Value for Standard Deviation must be positive.", "CVSDNum"),
    refused("means_finite_size_last", 1, false, {{"DNum", "1"}, {"CVSDNum", "2"}}, "0",
            "Value for Size of Finite Population must be positive.", "XFINNum"),
    refused("means_error_before_finite_size", 1, false, {{"CVSDNum", "2"}}, "0",
            "Value for Desired Absolute Error Level must be positive.", "DNum"),
    refused("variances_zero", 2, false, {}, nullptr, "Value for Confidence Interval must be positive.", "VNum"),
    refused("variances_negative_finite_size", 2, false, {{"VNum", "25"}}, "-5",
            "Value for Size of Finite Population must be positive.", "XFINNum"),
    refused("proportions_error", 3, false, {{"PNum", "0.3"}}, nullptr,
            "Value for Desired Margin of Error must be positive.", "DNum"),
    refused("proportions_no_proportion", 3, false, {{"DNum", "0.05"}}, nullptr,
            "Value for Expected Proportion must be positive.", "PNum"),
    refused("poisson_error", 4, false, {{"VVNum", "3"}}, nullptr, "Value for Desired Margin of Error must be positive.",
            "DNum"),
    refused("poisson_negative_mean", 4, false, {{"DNum", "20"}, {"VVNum", "-1"}}, nullptr,
            "Value for Expected Mean must be positive.", "VVNum"),
    // (100 x 2.0 / 20)^2 / 1E-30 = 1E32 samples: more than the program holds.
    refused("poisson_mean_too_small", 4, false, {{"DNum", "20"}, {"VVNum", "1e-30"}}, nullptr,
            "The expected mean is too small for this margin of error: the sample size needed would be larger than "
            "2147483647.",
            "VVNum"),
    refused("negbin_width", 5, false, {{"VVNum", "3"}, {"XKNum", "1"}}, nullptr,
            "Value for Desired Width of Confidence Interval must be positive.", "DNum"),
    refused("negbin_mean", 5, false, {{"DNum", "25"}, {"XKNum", "1"}}, nullptr,
            "Value for Estimated Mean must be positive.", "VVNum"),
    refused("negbin_k", 5, false, {{"DNum", "25"}, {"VVNum", "3"}}, nullptr,
            "Value for Expected Negative Binomial must be positive.", "XKNum"),
    // Positive as typed, but 0 as the engine's 32-bit real.
    refused("negbin_k_below_32_bits", 5, false, {{"DNum", "25"}, {"VVNum", "3"}, {"XKNum", "1e-50"}}, nullptr,
            "Value for Expected Negative Binomial must be positive.", "XKNum"),
    refused("negbin_finite_size_last", 5, false, {{"DNum", "25"}, {"VVNum", "3"}, {"XKNum", "1"}}, "0",
            "Value for Size of Finite Population must be positive.", "XFINNum"),
};

class SampleRefused : public SampleWindows, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SampleRefused, NamesTheFirstFieldThatIsNotPositiveAndDoesNotRun) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, SampleRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(SampleWindows, AnInfinitePopulationNeitherChecksNorCorrectsItsSize) {
  type(w->DNum, "2");
  type(w->CVSDNum, "10");
  chooseFinite("0");
  clickOption(w->RadioGroup3->button(1));  // the size stays 0, its field disabled
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(results(), QStringList({"98.4", "0.0"}));
  EXPECT_FALSE(report().contains(QStringLiteral("FINITE POPULATION CORRECTION")));
}

TEST_F(SampleWindows, EveryFieldOptionAndLoadClearsBothResults) {
  for (int window = 1; window <= 5; ++window) {
    SCOPED_TRACE(window);
    // The design's own code on line 3: a file of another design is refused.
    const QString file =
        dataFile("any.in", "Any\r\n2\r\n" + QByteArray::number(window) + "\r\n1\r\n1\r\n1\r\n1\r\n2\r\n");
    open(window);
    chooseFinite("100");
    const auto filled = [&] {
      w->XNNum->setValue(5.0);
      w->XNNNum->setValue(4.0);
    };
    for (vp::NumberField* f : inputs()) {
      filled();
      QTest::keyClick(f, Qt::Key_End);
      QTest::keyClick(f, Qt::Key_1);
      EXPECT_EQ(results(), QStringList({"0.0", "0.0"})) << f->objectName().toStdString();
    }
    std::vector<vp::OptionGroup*> groups = {w->RadioGroup1, w->RadioGroup3};
    if (w->RadioGroup2) groups.push_back(w->RadioGroup2);
    for (vp::OptionGroup* g : groups)
      for (int item = g->count() - 1; item >= 0; --item) {
        filled();
        clickOption(g->button(item));
        EXPECT_EQ(results(), QStringList({"0.0", "0.0"})) << g->objectName().toStdString() << " " << item;
      }
    filled();
    load(file);
    EXPECT_EQ(results(), QStringList({"0.0", "0.0"}));
  }
}

struct FileCase {
  const char* name;
  int window;
  bool relative;
  int confidenceItem;
  std::map<QString, QString> values;
  const char* finite;
  QByteArray file;
};

const FileCase kFiles[] = {
    {"means_absolute_finite", 1, false, 1, {{"DNum", "1"}, {"CVSDNum", "3.2"}}, "250",
     "Deer mouse mass\r\n"
     "2\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
     "1\t...Data type: 1=Means from Normal Distribution\r\n"
     "1\t...Precision:  1=Absolute  2=Relative\r\n"
     "1.0000\t...Desired size of confidence interval\r\n"
     "3.20000\t...Standard Deviation of data\r\n"
     "1\t...1=Finite population  2=Infinite population\r\n"
     "250.000\t...Finite population size\r\n"},
    // The field's own decimals are kept (4 and 5 in this window).
    {"means_relative_infinite", 1, true, 2, {{"DNum", "12.5"}, {"CVSDNum", "0.04875"}}, nullptr,
     "Deer mouse mass\r\n"
     "3\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
     "1\t...Data type: 1=Means from Normal Distribution\r\n"
     "2\t...Precision:  1=Absolute  2=Relative\r\n"
     "12.5000\t...Desired size of confidence interval\r\n"
     "0.04875\t...Desired Coefficient of Variation\r\n"
     "2\t...1=Finite population  2=Infinite population\r\n"},
    // Five lines: no population size for an infinite population.
    {"variances_infinite", 2, false, 0, {{"VNum", "30"}}, nullptr,
     "Deer mouse mass\r\n"
     "1\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
     "2\t...Data type: 2= Variances from Normal Distribution\r\n"
     "30.000\t...Desired size of confidence interval as percentage\r\n"
     "2\t...1= Finite population  2= Infinite population\r\n"},
    {"variances_finite", 2, false, 1, {{"VNum", "30"}}, "812.5",
     "Deer mouse mass\r\n"
     "2\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
     "2\t...Data type: 2= Variances from Normal Distribution\r\n"
     "30.000\t...Desired size of confidence interval as percentage\r\n"
     "1\t...1= Finite population  2= Infinite population\r\n"
     "812.500\t...Finite population size\r\n"},
    {"proportions_finite", 3, false, 1, {{"DNum", "0.03"}, {"PNum", "0.12"}}, "2500",
     "Deer mouse mass\r\n"
     "2\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
     "3\t...Data type: 3=Discrete Variables - Proportions\r\n"
     "0.030\t...Desired Margin of Error as Proportion\r\n"
     "0.120\t...Expected Proportion in data\r\n"
     "1\t...1= Finite population  2= Infinite population\r\n"
     "2500.000\t...Finite population size\r\n"},
    {"poisson_infinite", 4, false, 2, {{"DNum", "20"}, {"VVNum", "3.5"}}, nullptr,
     "Deer mouse mass\r\n"
     "3\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
     "4\t...Data type: 4=Poisson Distribution Means\r\n"
     "20.000\t...Desired width of confidence interval as percentage\r\n"
     "3.500\t...Expected Mean of data\r\n"
     "2\t...1= Finite population  2= Infinite population\r\n"},
    {"negbin_finite", 5, false, 1, {{"DNum", "25"}, {"VVNum", "8.3"}, {"XKNum", "1.4"}}, "600",
     "Deer mouse mass\r\n"
     "2\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
     "5\t...Data type: 5= Means from Negative Binomial Distribution\r\n"
     "25.000\t...Desired width of confidence interval as percentage\r\n"
     "8.300\t...Estimated mean of data\r\n"
     "1.400\t...Estimated exponent k of negative binomial data\r\n"
     "1\t...1= Finite population  2= Infinite population\r\n"
     "600.000\t...Finite population size\r\n"},
};

class SampleFiles : public SampleWindows, public ::testing::WithParamInterface<FileCase> {};

TEST_P(SampleFiles, SavedFileHasTheLayoutAndReopensToTheSameRun) {
  const FileCase& c = GetParam();
  open(c.window);
  type(w->FMTEdit, "Deer mouse mass");
  if (c.relative) clickOption(w->RadioGroup2->button(1));
  clickOption(w->RadioGroup1->button(c.confidenceItem));
  enterAll(c.values);
  if (c.finite) chooseFinite(c.finite);
  run();
  ASSERT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  const QStringList before = results();
  std::vector<double> values;
  for (vp::NumberField* f : inputs()) values.push_back(f->value());
  // A fresh window whose population size was typed before: an infinite population's file
  // leaves it as it was.
  EXPECT_EQ(saveAndReopen("sample.in",
                          [&] {
                            chooseFinite("77");
                            clickOption(w->RadioGroup3->button(1));
                            w->XNNum->setValue(5.0);
                          }),
            c.file);
  EXPECT_EQ(results(), QStringList({"0.0", "0.0"}));
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Deer mouse mass"));
  EXPECT_EQ(w->RadioGroup1->code(), c.confidenceItem + 1);
  EXPECT_EQ(w->RadioGroup3->code(), c.finite ? 1 : 2);
  EXPECT_EQ(w->XFINNum->isEnabled(), c.finite != nullptr);  // as a click would
  if (w->RadioGroup2) {
    EXPECT_EQ(w->precision(), c.relative ? 2 : 1);
    EXPECT_EQ(labelOf(w->DNum)->text(), c.relative ? QStringLiteral("Desired Relative Error Level\n(width of confidence interval as %)")
                                                  : QStringLiteral("Desired Absolute Error Level"));
  }
  for (std::size_t i = 0; i + 1 < values.size(); ++i) EXPECT_DOUBLE_EQ(inputs()[i]->value(), values[i]) << i;
  EXPECT_DOUBLE_EQ(w->XFINNum->value(), c.finite ? values.back() : 77.0);
  run();
  EXPECT_EQ(results(), before);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SampleFiles, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SampleWindows, CodeWithNoItemMakesTheFileOneOfAnotherLayout) {
  struct Case {
    const char* name;
    QByteArray file;
    const char* error;  // DNum as the bad file leaves it
    int confidence, precision;
  };
  const Case cases[] = {
      {"confidence_4", "Bad confidence\r\n4\r\n1\r\n2\r\n5\r\n", "0", 2, 1},
      {"confidence_0", "Bad confidence\r\n0\r\n1\r\n2\r\n5\r\n", "0", 2, 1},
      {"precision_3", "Bad precision\r\n3\r\n1\r\n3\r\n5\r\n", "0", 3, 1},
      {"population_0", "Bad population\r\n1\r\n1\r\n2\r\n5\r\n0.5\r\n0\r\n40\r\n", "5.0000", 1, 2},
      {"population_beyond_32_bits", "Bad population\r\n1\r\n1\r\n1\r\n5\r\n0.5\r\n4294967297\r\n", "5.0000", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    const QString title = w->FMTEdit->text(), d = w->DNum->text();
    const int confidence = w->RadioGroup1->code(), precision = w->precision();
    load(dataFile("bad.in", c.file));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].first, vp::MessageKind::Plain);
    EXPECT_EQ(messages()[0].second, badFile());
    // Nothing of the file stays.
    EXPECT_EQ(w->FMTEdit->text(), title);
    EXPECT_EQ(w->RadioGroup1->code(), confidence);
    EXPECT_EQ(w->precision(), precision);
    EXPECT_EQ(w->DNum->text(), d);
    EXPECT_EQ(w->RadioGroup3->code(), 2);
    EXPECT_EQ(w->XFINNum->text(), QStringLiteral("0"));
    dialogs.asked.clear();
  }
}

TEST_F(SampleWindows, SampleFilesLoadAndRun) {
  // The worked examples of the help topics.
  //   Sample1.in: relative precision, 95 %, CV 0.62, 15 %: (100 * 2.0 * 0.62 / 15)^2 =
  //     68.34, t(80) 1.990: 67.656 twice; 400 plots: 67.656 / 1.16914 = 57.87.
  //   Sample2.in: variances, 90 %, 30 %: r 0.3, 3.3333 + sqrt(10.1111) = 6.51313,
  //     1.645^2 (21.7104 - 0.5) + 1.5 = 58.896.
  //   Sample3.in: proportions, 95 %, p 0.12, error 0.03: 4 * 0.1056 / 0.0009 = 469.33;
  //     2500 ticks: 469.33 / 1.18773 = 395.15.
  //   Sample4.in: Poisson, 95 %, mean 3.5, 20 %: 100^2 (4 / 3.5) / 400 = 28.571.
  //   Sample5.in: negative binomial, 95 %, mean 8.3, k 1.4, 25 %: 200^2 / 625 (1/8.3 + 1/1.4)
  //     = 53.425, t(53) = t(60) 2.000: the same again.
  struct Case {
    int window;
    const char* file;
    QStringList expected;
  };
  const Case cases[] = {
      {1, "Sample1.in", {"67.7", "57.9"}}, {2, "Sample2.in", {"58.9", "0.0"}}, {3, "Sample3.in", {"469.3", "395.2"}},
      {4, "Sample4.in", {"28.6", "0.0"}},  {5, "Sample5.in", {"53.4", "0.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    open(c.window);
    load(sample(QString::fromLatin1(c.file)));
    run();
    EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
    EXPECT_EQ(results(), c.expected);
  }
}

// Means, absolute, 95 %, error 100 and SD 1: (2.0 x 1 / 100)^2 = 0.0004 rounds to 0 degrees
// of freedom, whose t is 0, so the method gives 0 (by hand); its report says to use the
// minimum sample size of 2, and so does the window, for an infinite and a finite population.
TEST_F(SampleWindows, VeryLowVariabilityShowsTheMinimumSampleSizeOfTwo) {
  for (const char* finite : {static_cast<const char*>(nullptr), "400"}) {
    SCOPED_TRACE(finite ? finite : "infinite");
    open(1);
    type(w->DNum, "100");
    type(w->CVSDNum, "1");
    if (finite) chooseFinite(finite);
    run();
    EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
    EXPECT_EQ(results(), QStringList({"2.0", finite ? "2.0" : "0.0"}));
    EXPECT_EQ(w->ResultNoteLabel->reasons(),
              "You have very low variability in your data: you can use the minimum sample size (n = 2) for these data.");
    EXPECT_TRUE(report().contains("   ** Sample Size Needed =         0.0    (Eq. 7.1)\r\n")) << report().toStdString();
    EXPECT_TRUE(report().contains("minimum sample size (n = 2) for these data.")) << report().toStdString();
  }
}

// A precision so fine that the size needed passes the largest 32-bit real the engine keeps
// it in: Sample1.in with 1E-20 % in place of 15 %, (100 * 2.0 * 0.62 / 1E-20)^2 = 1.5E43 (and
// the finite correction of it 1.5E43 / (1 + 1.5E43 / 400), beyond it too). Both blank, with
// the reason, never "Inf" or "NaN".
TEST_F(SampleWindows, ASizeBeyondAnyNumberShowsBlankWithTheReason) {
  open(1);
  load(sample("Sample1.in"));
  enter(w->DNum, "1e-20");
  run();
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(results(), QStringList({"", ""}));
  EXPECT_EQ(w->ResultNoteLabel->reasons(), "The sample size needed is too large to be computed.");
}

}  // namespace
