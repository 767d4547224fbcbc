// The sample size window of specialized ecological variables, driven as a user drives
// it. Expected sizes by hand: with a margin of 25 % at 95 % the coefficient of variation
// is (25 / 100) / 2.0 = 0.125, 1 / CV^2 = 64:
//   Petersen, N 1000, M 100: C = 1000 / (100 * 0.015625) = 640; finite 500: 640 / 2.28 = 280.70.
// Expected values: by hand, in the comments of this file.
//   Schnabel: 64 recaptures; at 90 % CV = 0.25 / 1.7, 1 / CV^2 = 6.8^2 = 46.24.
//   line transect: 3 / CV^2 = 192 sightings; 2 animals a unit: 192 / 2 = 96 units.
//   plotless: (64 + 2) / 1 = 66 points, / 2 = 33, / 3 = 22.
#include <gtest/gtest.h>

#include <QLabel>

#include "form_sample6.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

// Drives the sample size window through clicks and typed keys, then reads back the enabled
// controls, the three result texts and the report. The data type picks the fields a run reads, so
// the helpers and tests first choose a type that enables a control, fill it, and end on the type
// under test. Tables of cases feed the runs, the refusals and the saved files, each with the shown
// texts it must give. Changing an input or loading a file sets the results back to 0.0, so a run
// comes after the last edit and before the results are compared.
class Sample6Window : public WindowFixture<TFormSample6> {
 protected:
  // In this order: the sample size, the size for a finite population, the transect length. Texts
  // are compared rather than values, so the one decimal and a blank result are checked as well.
  QStringList results() const { return {w->XNNum->text(), w->XNNNum->text(), w->XLENGNum->text()}; }
  // The type codes run from 6 to 9 while the buttons count from 0: type 8, the line transect, is
  // button 2.
  void chooseType(int type) { clickOption(w->RadioGroup2->button(type - 6)); }
  // The population made finite with `size`, under the Petersen type.
  void chooseFinite(const QString& size) {
    // The order matters: the population group is enabled only under the Petersen type, and the
    // size field only once the finite item is chosen. A disabled Qt widget ignores clicks and
    // keys. The window is left on the Petersen type, so a caller that wants another one chooses it
    // afterwards.
    chooseType(TFormSample6::kPetersen);
    clickOption(w->RadioGroup4->button(0));
    type(w->XFINNum, size);
  }
  // The controls that follow the type, by name, with whether each is enabled.
  QStringList enabledControls() const {
    QStringList out;
    // The names come out in the order of this list, and the expected lists are compared in that
    // order, so a control moved here has to move in them too.
    for (QWidget* c : std::initializer_list<QWidget*>{
             w->XPOPNum, w->LabelXPOP, w->XMNum, w->LabelXM, w->RadioGroup4, w->LabelXFIN, w->XFINNum, w->LabelXNN,
             w->XNNNum, w->XXNum, w->LabelXX, w->XLENGNum, w->LabelXLENG1, w->LabelXLENG2, w->RadioGroup3})
      if (c->isEnabled()) out << c->objectName();
    // These four do not depend on the type. They are checked on each call instead of being listed,
    // which keeps them out of the expected lists.
    for (QWidget* c : std::initializer_list<QWidget*>{w->DNum, w->RadioGroup1, w->RadioGroup2, w->XNNum})
      EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    return out;
  }
  // The message is built from the data folder of the current run and passed through the line break
  // step, so it is computed when asked for and not held as a constant.
  QString badFile() const { return vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder())); }
};

// Same order as the list in enabledControls(). The finite names follow directly after these there,
// which is why the two lists can simply be added for a finite population.
const QStringList kPetersenControls = {"XPOPNum", "LabelXPOP", "XMNum", "LabelXM", "RadioGroup4"};
const QStringList kFiniteControls = {"LabelXFIN", "XFINNum", "LabelXNN", "XNNNum"};
const QStringList kTransectControls = {"XXNum", "LabelXX", "XLENGNum", "LabelXLENG1", "LabelXLENG2"};

TEST_F(Sample6Window, ShowsThePetersenTypeWithAnInfinitePopulation) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Specialized Ecological Variables,  Version 7.4"));
  EXPECT_EQ(w->RadioGroup2->title(), QStringLiteral(" Type of Data "));
  const QStringList types = {"Population Size - Petersen Estimate", "Population Size - Schnabel Method",
                             "Line Transect", "Plotless Sampling"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w->RadioGroup2->itemText(i), types[i]);
  EXPECT_EQ(w->RadioGroup3->title(), QStringLiteral(" Measurements "));
  const QStringList measures = {"To nearest neighbor", "To second nearest neighbor", "To third nearest neighbor"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w->RadioGroup3->itemText(i), measures[i]);
  EXPECT_EQ(w->RadioGroup4->title(), QStringLiteral(" Population Size "));
  // Codes count from 1, so 2 is the second item: 95 % here, and an infinite population in
  // RadioGroup4. The type alone starts at 6.
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->type(), 6);
  EXPECT_EQ(w->RadioGroup3->code(), 1);
  EXPECT_EQ(w->RadioGroup4->code(), 2);
  EXPECT_EQ(enabledControls(), kPetersenControls);
  struct Label {
    QLabel* label;
    const char* text;
  };
  const Label labels[] = {
      {w->findChild<QLabel*>("LabelD"),
       "Desired Margin of Error as a +/- Percent\n(width of confidence interval)"},
      {w->LabelXPOP, "Expected Total Population Size"},
      {w->LabelXM, "Number Marked in First Petersen Sample"},
      {w->LabelXX, "Expected Number of Animals per Unit Distance of Transect Line"},
      {w->LabelXFIN, "Size of Finite Population"},
      {w->LabelXNN, "Sample Size Needed for Finite Population Size "},
      {w->LabelXLENG1, "Use a Transect of Total Length"},
      {w->LabelXLENG2, "units of measurement"},
  };
  for (const Label& l : labels) {
    // Stops the test before a null label is read: findChild gives null when no label has that
    // name.
    ASSERT_TRUE(l.label) << l.text;
    EXPECT_EQ(l.label->text(), QString::fromLatin1(l.text));
  }
  EXPECT_EQ(w->LabelXPOP->buddy(), w->XPOPNum);
  EXPECT_EQ(w->LabelXX->buddy(), w->XXNum);
  // No equation labels in this window.
  EXPECT_EQ(w->XNEqLabel, nullptr);
  EXPECT_EQ(w->XNNEqLabel, nullptr);
  EXPECT_EQ(w->XXNum->decimals(), 1);
  EXPECT_EQ(w->XFINNum->decimals(), 1);
  EXPECT_EQ(results(), QStringList({"0.0", "0.0", "0.0"}));
}

TEST_F(Sample6Window, TypeEnablesTheControlsItReadsAndTheCodesKeepTheirValues) {
  clickOption(w->RadioGroup4->button(0));  // finite, kept while the group is disabled
  // RadioGroup3 takes a click only under the plotless type, so the type has to change before its
  // third item can be chosen.
  chooseType(TFormSample6::kPlotless);
  clickOption(w->RadioGroup3->button(2));  // third nearest, kept as well
  struct Case {
    int type;
    QStringList enabled;
  };
  // Type 6 comes first and last. The second time it follows the three other types, and the finite
  // controls must come back without a new click on the population group.
  const Case cases[] = {
      {6, kPetersenControls + kFiniteControls},
      {7, {}},
      {8, kTransectControls},
      {9, {"RadioGroup3"}},
      {6, kPetersenControls + kFiniteControls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    chooseType(c.type);
    EXPECT_EQ(w->type(), c.type);
    EXPECT_EQ(enabledControls(), c.enabled);
    // Read under every type, so also while the groups are disabled: 1 is finite and 3 is third
    // nearest, as clicked before the loop.
    EXPECT_EQ(w->RadioGroup4->code(), 1);
    EXPECT_EQ(w->RadioGroup3->code(), 3);
  }
  clickOption(w->RadioGroup4->button(1));
  EXPECT_EQ(enabledControls(), kPetersenControls);
}

TEST_F(Sample6Window, EachTypeRunsItsMethod) {
  struct Case {
    const char* name;
    int type, confidenceItem, measurementItem;
    // These are typed as a user would type them. A null `finite` leaves the population infinite,
    // while "0" makes it finite with size 0; the transect case uses that to show that a size the
    // Petersen type would refuse is not looked at.
    const char *error, *population, *marked, *rate, *finite;
    QStringList expected;
    const char* reportLine;
  };
  // measurementItem counts from 0 and the divisor is one more: item 1 is the second nearest
  // neighbor, 66 / 2 = 33. At 90 % the size 46.24 is shown as 46.2.
  const Case cases[] = {
      {"petersen_finite", 6, 1, 0, "25", "1000", "100", "0", "500", {"640.0", "280.7", "0.0"},
       "   ** Total Sample Size needed in Second Sample (C) =          640.0\r\n"},
      {"petersen_infinite_size_not_checked", 6, 1, 0, "25", "1000", "100", "0", nullptr, {"640.0", "0.0", "0.0"},
       "   PETERSEN POPULATION ESTIMATE FOR POPULATION OF SIZE      1000.\r\n"},
      // Only the margin: the finite population and the other types' fields are not read.
      {"schnabel", 7, 1, 0, "25", "0", "0", "0", "500", {"64.0", "0.0", "0.0"},
       "   ** Continue recapturing until you obtain a total number of recaptures \r\n"},
      {"schnabel_90", 7, 0, 0, "25", "0", "0", "0", nullptr, {"46.2", "0.0", "0.0"},
       "        (Sum R(t)) of         46.2   (Eq. 5.13)\r\n"},
      {"transect", 8, 1, 0, "25", "0", "0", "2", "0", {"192.0", "0.0", "96.0"},
       "   Use a Transect of Total Length        96.00 units of measurement\r\n"},
      // Too few animals a unit for a length: none is worked out, and 0 is shown.
      {"transect_rare", 8, 1, 0, "25", "0", "0", "0.000005", nullptr, {"192.0", "0.0", "0.0"},
       "   ** Sample Size (RADIAL DISTANCES) =          192.0    (Eq. 7.21)\r\n"},
      {"plotless_nearest", 9, 1, 0, "25", "0", "0", "0", nullptr, {"66.0", "0.0", "0.0"},
       "   ** Sample Size Needed =        66.0 random points or random organisms\r\n"},
      {"plotless_second", 9, 1, 1, "25", "0", "0", "0", nullptr, {"33.0", "0.0", "0.0"},
       "   ** Sample Size Needed =        33.0 random points or random organisms\r\n"},
      {"plotless_third", 9, 1, 2, "25", "0", "0", "0", nullptr, {"22.0", "0.0", "0.0"},
       "   ** Sample Size Needed =        22.0 random points or random organisms\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases rely on this for an infinite population at the start: the second one follows a
    // finite one, sets nothing itself, and expects 0.0 for the finite size.
    open();
    // Population and marked number are typed while the Petersen type still holds, the rate under
    // type 8 and the measurement under type 9, since each is enabled only there. The type of the
    // case comes last, so the fields of the other types hold values that its run must not use.
    if (c.finite) chooseFinite(c.finite);
    type(w->DNum, c.error);
    type(w->XPOPNum, c.population);
    type(w->XMNum, c.marked);
    chooseType(8);
    type(w->XXNum, c.rate);
    chooseType(9);
    clickOption(w->RadioGroup3->button(c.measurementItem));
    chooseType(c.type);
    clickOption(w->RadioGroup1->button(c.confidenceItem));
    run();
    EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
    EXPECT_EQ(results(), c.expected);
    EXPECT_TRUE(report().contains(QString::fromLatin1(c.reportLine))) << report().toStdString();
  }
}

// The population made finite with `finite` under the Petersen type (nullptr: not), the
// fields typed (not left) with the transect type chosen for its rate, then type `type`.
Refusal refused(const char* name, int type, const char* error, const char* population, const char* marked,
                const char* rate, const char* finite, const char* message, const char* focus) {
  // The edits name controls by object name and are kept as data, because the table built from them
  // exists before any window does.
  const auto typeItem = [](int t) { return chosen("RadioGroup2", t - 6); };
  std::vector<Edit> edits;
  // The finite size comes first, with the Petersen type chosen for it, so that the population and
  // marked number that follow are still entered under that type.
  if (finite)
    edits.insert(edits.end(), {typeItem(TFormSample6::kPetersen), chosen("RadioGroup4", 0), keyed("XFINNum", finite)});
  edits.insert(edits.end(), {keyed("DNum", error), keyed("XPOPNum", population), keyed("XMNum", marked), typeItem(8),
                             keyed("XXNum", rate), typeItem(type)});
  return {name, {}, nullptr, edits, message, focus};
}

// Where several fields are bad at once, as in petersen_error_before_all, the margin is the one
// named and focused. petersen_finite_size_last has good values in the fields before it, so the
// check reaches the finite size.
const Refusal kRefused[] = {
    refused("fresh", 6, "0", "0", "0", "0", nullptr, "Value for Desired Margin of Error must be positive.", "DNum"),
    refused("schnabel_error", 7, "-25", "0", "0", "0", nullptr, "Value for Desired Margin of Error must be positive.",
            "DNum"),
    refused("plotless_error", 9, "0", "0", "0", "0", nullptr, "Value for Desired Margin of Error must be positive.",
            "DNum"),
    refused("petersen_population", 6, "25", "0", "100", "0", nullptr,
            "Value for Expected Total Population Size must be positive.", "XPOPNum"),
    refused("petersen_marked", 6, "25", "1000", "-1", "0", nullptr,
            "Value for Number Marked in First Petersen Sample must be positive.", "XMNum"),
    refused("petersen_finite_size_last", 6, "25", "1000", "100", "0", "0",
            "Value for Size of Finite Population must be positive.", "XFINNum"),
    refused("petersen_error_before_all", 6, "0", "0", "0", "0", "0",
            "Value for Desired Margin of Error must be positive.", "DNum"),
    refused("transect_rate", 8, "25", "0", "0", "0", nullptr,
            "Value for Expected Number of Animals per Unit Distance of Transect Line must be positive.", "XXNum"),
    refused("transect_error_first", 8, "0", "0", "0", "0", "0", "Value for Desired Margin of Error must be positive.",
            "DNum"),
};

// Takes the window and its helpers from the fixture and adds only the parameter, so each refusal
// runs as a test of its own with a name from refusalName.
class Sample6Refused : public Sample6Window, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Sample6Refused, NamesTheFirstFieldOfTheTypeThatIsNotPositive) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, Sample6Refused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(Sample6Window, EveryFieldOptionAndLoadClearsTheThreeResults) {
  // Puts nonzero values straight into the results without a run, so the inputs need not be valid
  // for the type being tried.
  const auto filled = [&] {
    w->XNNum->setValue(5.0);
    w->XNNNum->setValue(4.0);
    w->XLENGNum->setValue(3.0);
  };
  const QStringList cleared = {"0.0", "0.0", "0.0"};
  // Without a finite population the size field would be disabled under type 6, and the keys sent
  // to it below would change nothing.
  chooseFinite("100");
  struct FieldCase {
    int type;
    vp::NumberField* field;
  };
  // Each field is paired with a type that enables it.
  const FieldCase fields[] = {{6, w->DNum}, {6, w->XPOPNum}, {6, w->XMNum}, {6, w->XFINNum}, {8, w->XXNum}};
  for (const FieldCase& c : fields) {
    chooseType(c.type);
    // Filled after the type is chosen, because choosing a type clears the results itself and would
    // hide whether the key did.
    filled();
    // End puts the cursor behind the text, so the digit is added to what the field holds.
    QTest::keyClick(c.field, Qt::Key_End);
    QTest::keyClick(c.field, Qt::Key_1);
    EXPECT_EQ(results(), cleared) << c.field->objectName().toStdString();
  }
  struct OptionCase {
    int type;
    vp::OptionGroup* group;
  };
  const OptionCase options[] = {{6, w->RadioGroup1}, {6, w->RadioGroup2}, {9, w->RadioGroup3}, {6, w->RadioGroup4}};
  // Counting down from the last item makes each click in RadioGroup1, RadioGroup3 and RadioGroup4
  // a change of choice. In RadioGroup2 the final click lands on type 6, which was chosen just
  // before, and the results must be cleared even then.
  for (const OptionCase& c : options)
    for (int item = c.group->count() - 1; item >= 0; --item) {
      chooseType(c.type);
      filled();
      clickOption(c.group->button(item));
      EXPECT_EQ(results(), cleared) << c.group->objectName().toStdString() << " " << item;
    }
  filled();
  // The whole layout of a Schnabel file: title, confidence code, type, margin.
  load(dataFile("t7.in", "Schnabel\r\n2\r\n7\r\n25\r\n"));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(results(), cleared);
}

struct FileCase {
  int type;
  int confidenceItem, measurementItem;
  const char *error, *population, *marked, *rate, *finite;
  QByteArray file;
  QStringList expected;
};

// The file holds only what its type reads. The Schnabel case fills in population, marked number,
// rate and finite size, yet only the margin follows the type line. For Petersen the population and
// marked number come before the margin, and the finite code and size after it. The text behind
// each tab is a remark; files with bare values load too.
const FileCase kFiles[] = {
    {6, 1, 0, "25", "1000", "100", "0", "500",
     "Moose survey\r\n"
     "2\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
     "6\t...Data type: 6=Petersen Population Size Estimate\r\n"
     "1000.000\t...Estimated Total Population Size\r\n"
     "100.000\t...Number Marked in 1st Petersen Sample\r\n"
     "25.000\t...Desired width of confidence interval as percentage\r\n"
     "1\t...1= Finite population  2= Infinite population\r\n"
     "500.000\t...Finite population size\r\n",
     {"640.0", "280.7", "0.0"}},
    {7, 0, 0, "25", "1000", "100", "2", "500",
     "Moose survey\r\n"
     "1\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
     "7\t...Data type: 7=Schnabel Population Size Estimate\r\n"
     "25.000\t...Desired width of confidence interval as percentage\r\n",
     {"46.2", "0.0", "0.0"}},
    {8, 1, 0, "25", "0", "0", "2", nullptr,
     "Moose survey\r\n"
     "2\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
     "8\t...Data type: 8=Line Transect Population Estimate\r\n"
     "25.000\t...Desired width of confidence interval as percentage\r\n"
     "2.000\t...Expected No. of Animals per Unit Distance of Transect Line\r\n",
     {"192.0", "0.0", "96.0"}},
    {9, 1, 1, "25", "0", "0", "0", nullptr,
     "Moose survey\r\n"
     "2\t...% Confidence Limits: 1=90  2=95  3=99\r\n"
     "9\t...Data type: 9=Plotless sampling\r\n"
     "25.000\t...Desired width of confidence interval as percentage\r\n"
     "2\t...Type of Plotless data: 1=nearest neighbor\r\n",
     {"33.0", "0.0", "0.0"}},
};

class Sample6Files : public Sample6Window, public ::testing::WithParamInterface<FileCase> {};

TEST_P(Sample6Files, SavedFileHoldsTheTypesValuesAndReopensToTheSameRun) {
  const FileCase& c = GetParam();
  type(w->FMTEdit, "Moose survey");
  if (c.finite) chooseFinite(c.finite);
  type(w->DNum, c.error);
  type(w->XPOPNum, c.population);
  type(w->XMNum, c.marked);
  chooseType(8);
  type(w->XXNum, c.rate);
  chooseType(9);
  clickOption(w->RadioGroup3->button(c.measurementItem));
  chooseType(c.type);
  clickOption(w->RadioGroup1->button(c.confidenceItem));
  run();
  EXPECT_EQ(results(), c.expected);
  // Reopened in a window of another type: the type read selects its controls.
  EXPECT_EQ(saveAndReopen("sample6.in", [&] { chooseType(c.type == 9 ? 8 : 9); }), c.file);
  // Type, confidence and title must have come from the file, as the window was switched to another
  // type before it was reopened.
  EXPECT_EQ(w->type(), c.type);
  EXPECT_EQ(w->RadioGroup1->code(), c.confidenceItem + 1);
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Moose survey"));
  // The load leaves no results behind, so the equal results after the next run are worked out from
  // the values read.
  EXPECT_EQ(results(), QStringList({"0.0", "0.0", "0.0"}));
  run();
  EXPECT_EQ(results(), c.expected);
}

// Test names must be unique within a suite, so this naming allows one case per type.
INSTANTIATE_TEST_SUITE_P(Types, Sample6Files, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return "type_" + std::to_string(info.param.type); });

TEST_F(Sample6Window, LoadingALineTransectFileSwitchesTheControlsAsChoosingItDoes) {
  chooseType(TFormSample6::kTransect);
  // Taken from the window itself after a click, as the pattern the load has to match. The local
  // name hides the edit helper `chosen` used for the refusals.
  const QStringList chosen = enabledControls();
  ASSERT_EQ(chosen, kTransectControls);
  open();
  load(dataFile("transect.in", "Transect\r\n2\r\n8\r\n25\r\n2\r\n"));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(enabledControls(), chosen);
  EXPECT_TRUE(w->RadioGroup2->button(2)->isChecked());
  EXPECT_EQ(w->XXNum->text(), QStringLiteral("2.0"));
  EXPECT_EQ(w->DNum->text(), QStringLiteral("25.000"));
}

TEST_F(Sample6Window, TypeOrCodeWithNoItemMakesTheFileOneOfAnotherLayout) {
  struct Case {
    const char* name;
    QByteArray file;
  };
  // Each file breaks one code: types 5 and 10 lie just outside 6 to 9, confidence codes end at 3,
  // measurement codes at 3 and population codes at 2. In population_3 the bad code is the fourth
  // value after the type, so good values have already been read when it is met.
  const Case cases[] = {
      {"type_5", "Type five\r\n1\r\n5\r\n25\r\n"},
      {"type_10", "Type ten\r\n3\r\n10\r\n25\r\n"},
      {"type_0", "Type none\r\n3\r\n0\r\n"},
      {"confidence_7", "Level\r\n7\r\n8\r\n25\r\n2\r\n"},
      {"measurement_4", "Fourth neighbour\r\n1\r\n9\r\n25\r\n4\r\n"},
      {"population_3", "Population\r\n1\r\n6\r\n1000\r\n100\r\n25\r\n3\r\n500\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    type(w->FMTEdit, QStringLiteral("Typed before"));
    // Noted before the load, so the comparison below does not depend on what the window starts
    // with.
    const int confidence = w->RadioGroup1->code(), kind = w->type(), measurement = w->RadioGroup3->code(),
              population = w->RadioGroup4->code();
    const QString error = w->DNum->text(), finite = w->XFINNum->text();
    // Dialogs recorded earlier are dropped, so the count of one below belongs to this load.
    dialogs.asked.clear();
    load(dataFile("bad.in", c.file));
    // Must stop the test on failure: the next lines index the first message.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].first, vp::MessageKind::Plain);
    EXPECT_EQ(messages()[0].second, badFile());
    // The window is as it was before the load: nothing of the file stays.
    EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("Typed before"));
    EXPECT_EQ(w->RadioGroup1->code(), confidence);
    EXPECT_EQ(w->type(), kind);
    EXPECT_EQ(w->RadioGroup3->code(), measurement);
    EXPECT_EQ(w->RadioGroup4->code(), population);
    EXPECT_EQ(w->DNum->text(), error);
    EXPECT_EQ(w->XFINNum->text(), finite);
  }
}

TEST_F(Sample6Window, SampleFileLoadsAndRuns) {
  // Sample6.in, the help topic's example: a line transect at 95 % with a margin of 20 %
  // (CV 0.1) and 0.8 animals seen a kilometre: 3 / 0.01 = 300 sightings, 300 / 0.8 = 375 km.
  load(sample("Sample6.in"));
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(enabledControls(), kTransectControls);
  run();
  EXPECT_EQ(results(), QStringList({"300.0", "0.0", "375.0"}));
}

// A margin so narrow that the sightings needed pass the largest 32-bit real: 1E-20 % in
// place of 20 %, 300 (20 / 1E-20)^2 = 1.2E45 sightings, and the transect from them. Both
// blank with the reason; the size for a finite population, not made, stays 0.
TEST_F(Sample6Window, ASizeBeyondAnyNumberShowsBlankWithTheReason) {
  load(sample("Sample6.in"));
  enter(w->DNum, "1e-20");
  run();
  // Too large a size is not a refusal: the run goes through without a dialog, and the reason
  // appears in the note label instead.
  EXPECT_TRUE(messages().empty()) << dialogs.messageTexts().join("|").toStdString();
  EXPECT_EQ(results(), QStringList({"", "0.0", ""}));
  EXPECT_EQ(w->ResultNoteLabel->reasons(), "The sample size needed is too large to be computed.");
}

}  // namespace
