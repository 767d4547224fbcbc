// The survival rate conversion window, driven as a user drives it. Expected values by
// hand: a finite rate s per t1 time units is s^(t2 / t1) per t2 units, 0.92^(365/30) =
// 0.362592; an instantaneous rate i gives the finite rate e^i, e^-0.35 = 0.704688.
// Expected values: by hand, in the comments of this file.
#include <gtest/gtest.h>

#include <QFile>
#include <QFormLayout>
#include <QLabel>

#include "form_convert.h"
#include "saved_report.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kFinite = QStringLiteral("You cannot have a FINITE SURVIVAL RATE of less than 0 or greater than 1!");
const QString kTimeBase = QStringLiteral("The TIME BASE must be a positive number!");
const QString kInstantaneous = QStringLiteral("The INSTANTANEOUS MORTALITY RATE must be a negative number!");

class ConvertWindow : public WindowTest<TFormConvert> {
 protected:
  void finite(const QString& rate, const QString& from, const QString& to) {
    type(w->XNum, rate);
    type(w->YNum, from);
    type(w->ZNum, to);
  }
  void instantaneous(const QString& rate) {
    clickOption(w->RadioGroup1->button(1));
    type(w->XNum, rate);
  }
  bool timeBasesShown() const {
    const bool shown = w->YNum->isVisible();
    for (QWidget* c : std::initializer_list<QWidget*>{w->ZNum, w->LabelFinite1, w->LabelFinite2})
      EXPECT_EQ(c->isVisible(), shown);
    return shown;
  }
};

TEST_F(ConvertWindow, ShowsItsDefaults) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Conversion of Survival Rates,  Version 7.4"));
  EXPECT_EQ(w->focusWidget(), w->FMTEdit);
  EXPECT_EQ(w->FMTEdit->toolTip(), QStringLiteral("Enter a descriptive lable for this data set "));
  EXPECT_EQ(w->OpenBitBtn1, nullptr);
  EXPECT_EQ(w->SaveInputBitBtn1, nullptr);
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral("Conversion"));
  EXPECT_EQ(w->RadioGroup1->itemText(0), QStringLiteral("Convert a Finite Survival Rate to a New Time Base"));
  EXPECT_EQ(w->RadioGroup1->itemText(1), QStringLiteral("Convert an Instantaneous Mortality Rate to a Finite Rate"));
  EXPECT_TRUE(w->RadioGroup1->button(0)->isChecked());
  EXPECT_EQ(w->ICODE, 1);
  EXPECT_EQ(w->Labelin->text(), QStringLiteral("Finite Survival Rate"));
  EXPECT_EQ(w->LabelFinite1->text(), QStringLiteral("Original Time Base"));
  EXPECT_EQ(w->LabelFinite2->text(), QStringLiteral("New Time Base"));
  EXPECT_TRUE(timeBasesShown());
  EXPECT_EQ(w->findChild<QLabel*>("LabelOut")->text(), QStringLiteral("Finite Rate of Survival"));
  EXPECT_EQ(w->StaticTextOut->text(), QStringLiteral("(Eq. 14.2)"));
  EXPECT_EQ(w->OutNum->value(), 0);
}

TEST_F(ConvertWindow, FiniteRateToANewTimeBase) {
  type(w->FMTEdit, QStringLiteral("Monthly survival of adult voles"));
  finite("0.92", "30", "365");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->OutNum->text(), "0.362592");
  EXPECT_TRUE(report().contains(QStringLiteral("** Monthly survival of adult voles")));
  EXPECT_TRUE(report().contains(QStringLiteral("0.362592  (Eq. 14.2)")));
  // Any input change clears the result.
  type(w->ZNum, "36");
  EXPECT_EQ(w->OutNum->value(), 0);
  // The limits of the range pass: 0 and 1 stay what they are.
  for (const char* rate : {"0", "1"}) {
    finite(rate, "30", "365");
    run();
    EXPECT_TRUE(texts().isEmpty()) << rate;
    EXPECT_EQ(w->OutNum->value(), QString::fromLatin1(rate).toDouble()) << rate;
  }
}

TEST_F(ConvertWindow, InstantaneousRateToAFiniteRate) {
  finite("0.5", "7", "14");
  instantaneous("-0.35");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->OutNum->text(), "0.704688");
  EXPECT_TRUE(report().contains(QStringLiteral("0.704688  (Eq. 14.6)")));
}

// The option relabels the rate and the equation, hides the time bases and starts the
// inputs and the result afresh.
TEST_F(ConvertWindow, ConversionOptionRelabelsAndHidesTheTimeBases) {
  finite("0.92", "30", "365");
  run();
  ASSERT_NE(w->OutNum->value(), 0);
  clickOption(w->RadioGroup1->button(1));
  EXPECT_EQ(w->ICODE, 2);
  EXPECT_EQ(w->Labelin->text(), QStringLiteral("Instantaneous Mortality Rate"));
  EXPECT_EQ(w->StaticTextOut->text(), QStringLiteral("(Eq. 14.6)"));
  EXPECT_FALSE(timeBasesShown());
  for (vp::NumberField* f : {w->XNum, w->YNum, w->ZNum, w->OutNum}) EXPECT_EQ(f->value(), 0) << f->objectName().toStdString();
  clickOption(w->RadioGroup1->button(0));
  EXPECT_EQ(w->ICODE, 1);
  EXPECT_EQ(w->Labelin->text(), QStringLiteral("Finite Survival Rate"));
  EXPECT_EQ(w->StaticTextOut->text(), QStringLiteral("(Eq. 14.2)"));
  EXPECT_TRUE(timeBasesShown());
}

// Each check with its message, in order; none moves the focus.
TEST_F(ConvertWindow, ChecksInOrderWithTheirMessages) {
  struct Case {
    const char* name;
    int conversion;  // item
    const char *rate, *from, *to;
    QString message;
  };
  const Case cases[] = {
      {"rate_above_1_before_time_base", 0, "1.2", "0", "365", kFinite},
      {"negative_rate", 0, "-0.1", "30", "365", kFinite},
      {"original_time_base_0", 0, "0.9", "0", "365", kTimeBase},
      {"new_time_base_negative", 0, "0.9", "30", "-365", kTimeBase},
      {"instantaneous_rate_0", 1, "0", "", "", kInstantaneous},
      {"instantaneous_rate_positive", 1, "0.2", "", "", kInstantaneous},
  };
  for (const Case& c : cases) {
    open();
    if (c.conversion == 1) {
      instantaneous(QString::fromLatin1(c.rate));
    } else {
      finite(QString::fromLatin1(c.rate), QString::fromLatin1(c.from), QString::fromLatin1(c.to));
    }
    type(w->FMTEdit, QStringLiteral("checks"));  // the focus starts in the title
    dialogs.asked.clear();
    run();
    EXPECT_EQ(texts(), QStringList{c.message}) << c.name;
    EXPECT_EQ(focusName(), "RunBitBtn1") << c.name;
    EXPECT_FALSE(reportExists()) << c.name;
    EXPECT_EQ(w->OutNum->value(), 0) << c.name;
  }
}

TEST_F(ConvertWindow, SaveOutputPrintAndTheHelpTopicsExamples) {
  finite("0.92", "30", "365");
  run();
  expectReportSavedAndPrinted(w, dialogs, profile.folder(QStringLiteral("out")), reportPath());

  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + QStringLiteral("Conversion_Survival_Rates.rtf"));
  // The help's examples are the two conversions above.
  EXPECT_TRUE(help.contains("0.362592"));
  EXPECT_TRUE(help.contains("0.704688"));
}

// The help names the fields as the window labels them, each name a word of its own.
TEST(ConvertHelp, NamesTheFieldsWithTheirWordsApart) {
  const QString help = helpTopicText(QStringLiteral("Conversion_Survival_Rates"));
  EXPECT_TRUE(help.contains(QStringLiteral("Finite Survival Rate (or Instantaneous Mortality Rate): ")));
  EXPECT_TRUE(help.contains(QStringLiteral("Original Time Base and New Time Base: ")));
}

TEST(ConvertMenu, BothEntriesOpenAFreshWindow) {
  vs::testing::Profile profile;
  vp::AnsweringDialogs dialogs;
  EXPECT_EQ(openFromMenus<TFormConvert>("TFormConvert", vs::registerSurvivalWindows,
                                        [](TFormConvert* w) {
                                          EXPECT_EQ(w->ICODE, 1);
                                          clickOption(w->RadioGroup1->button(1));
                                        }),
            2);
}

}  // namespace
