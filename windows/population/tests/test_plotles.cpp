// The ordered distance and variable area transect windows (one class, procedure codes
// 1 and 2), driven as a user drives them.
// Reference values: tools/oracles/population_engines.R re-derives the fields shown.
//
// Expected values were worked out by hand from the methods, with pi = 3.14159 and
// 2.47105 acres to the hectare:
//   ordered distance: density (3n - 1) / (pi sum r^2), variance density^2 / (3n - 2),
//   limits ((sqrt(12n - 1) -+ z) / sqrt(4 pi sum r^2))^2, z = 1.960 at 95 %;
//   variable area transect: density (3n - 1) / (w sum l), limits chi-square(6n) quantiles
//   / (2 w sum l) (qchisq in R: 40.4817 and 83.2977 on 60 D.F.), Kolmogorov-Smirnov
//   maximum of |i/n - (l1 + ... + li) / sum l|.
#include <QLabel>

#include "bad_file_case.h"
#include "form_plotles.h"
#include "variant_fixture.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kSize = QStringLiteral("Sample size must be between 3 and 500.");
const QString kClick = QStringLiteral("You must enter the sample size (3-500) before entering data.");
const QString kPositive = QStringLiteral("Numbers must be positive.");
const QString kWidth = QStringLiteral("You must enter a positive value for width of transect.");

// `open(procedure)` opens a fresh window of another procedure.
class PlotlessWindow : public VariantFixture<TFormPlotles, TFormPlotles::OrderedDistance> {
 protected:
  void choose(vp::OptionGroup* group, int item) { clickOption(group->button(item)); }
  // Result fields as shown, in a fixed order.
  QStringList shown(const std::vector<vp::NumberField*>& fields) const {
    QStringList out;
    for (vp::NumberField* f : fields) out << f->text();
    return out;
  }
  std::vector<vp::NumberField*> limits() const {
    return {w->XLCLNum, w->XUCLNum, w->AISSNum, w->BISSNum, w->AIKKNum, w->BIKKNum};
  }
};

TEST_F(PlotlessWindow, EachProcedureShowsItsDefaults) {
  open(TFormPlotles::OrderedDistance);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Ordered Distance,  Version 7.4"));
  EXPECT_EQ(w->objectName(), QStringLiteral("TFormPlotles1"));
  EXPECT_EQ(w->I74, 1);
  EXPECT_EQ(w->LCL, 2);
  EXPECT_EQ(w->WIDTHNum, nullptr);
  EXPECT_EQ(w->identity().inputFile, QStringLiteral("PlotOrd.in"));
  EXPECT_EQ(w->XMAXDFNum, nullptr);
  EXPECT_EQ(w->RadioGroup1->title(), QStringLiteral(" Confidence Limits "));
  EXPECT_TRUE(w->RadioGroup1->button(1)->isChecked());
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), QStringLiteral("Distance to 3rd Nearest Organism"));
  EXPECT_EQ(w->AdvStringGrid1->cells(0, 0), QStringLiteral("Sample No."));
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 501);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 500), QStringLiteral("0"));
  for (QLabel* l : {w->CL1Label, w->CL2Label, w->CL3Label}) EXPECT_EQ(l->text(), QStringLiteral("with 95% Confidence Limits "));
  EXPECT_EQ(w->VAR1Num->decimals(), 11);
  EXPECT_EQ(w->SENNum->decimals(), 8);

  open(TFormPlotles::VariableAreaTransect);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Variable Area Transect,  Version 7.4"));
  EXPECT_EQ(w->objectName(), QStringLiteral("TFormPlotles2"));
  EXPECT_EQ(w->I74, 2);
  ASSERT_NE(w->WIDTHNum, nullptr);
  EXPECT_EQ(w->identity().inputFile, QStringLiteral("PlotVar.in"));
  EXPECT_EQ(w->WIDTHNum->decimals(), 2);
  EXPECT_EQ(w->DISNum, nullptr);
  EXPECT_EQ(w->VAR1Num, nullptr);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 0), QStringLiteral("Lengths to find 3 Individuals"));
  EXPECT_EQ(w->XMAXDFNum->decimals(), 4);
  EXPECT_EQ(w->XCRITNum->decimals(), 4);
}

TEST_F(PlotlessWindow, OrderedDistanceGivesTheHandWorkedThreePoints) {
  open(TFormPlotles::OrderedDistance);
  enter(w->NNum, QStringLiteral("3"));
  for (int r = 1; r <= 3; ++r) typeCell(w->AdvStringGrid1, 1, r, QString::number(r + 1));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // Distances 2, 3, 4: sum of squares 29, density 8 / (pi 29) = 0.0878097, variance
  // density^2 / 7, limits ((sqrt 35 -+ 1.96) / sqrt(4 pi 29))^2.
  EXPECT_EQ(shown({w->DISNum, w->DISSNum, w->DI67Num, w->DIZZNum, w->VAR1Num, w->SENNum}),
            (QStringList{"3.000", "1.000", "0.577", "0.087810", "0.00110150615", "0.03318895"}));
  EXPECT_EQ(shown(limits()), (QStringList{"0.042946", "0.170221", "429.46", "1702.21", "173.80", "688.86"}));
  EXPECT_EQ(shown({w->DISS2Num, w->DIKKNum}), (QStringList{"878.10", "355.35"}));
  EXPECT_TRUE(report().contains(QStringLiteral("ORDERED DISTANCE ESTIMATOR")));

  // A new level zeroes the six limits only, and renames the three labels.
  choose(w->RadioGroup1, 0);
  EXPECT_EQ(w->LCL, 1);
  for (QLabel* l : {w->CL1Label, w->CL2Label, w->CL3Label}) EXPECT_EQ(l->text(), QStringLiteral("with 90% Confidence Limits"));
  for (vp::NumberField* f : limits()) EXPECT_EQ(f->value(), 0) << f->objectName().toStdString();
  EXPECT_EQ(w->DIZZNum->text(), QStringLiteral("0.087810"));
  // A change of the size clears everything.
  enter(w->NNum, QStringLiteral("4"));
  EXPECT_EQ(w->DIZZNum->value(), 0);
  EXPECT_EQ(w->DISNum->value(), 0);
}

TEST_F(PlotlessWindow, VariableAreaTransectGivesDensityLimitsAndTheTest) {
  open(TFormPlotles::VariableAreaTransect);
  enter(w->NNum, QStringLiteral("10"));
  enter(w->WIDTHNum, QStringLiteral("2"));
  paste(w->AdvStringGrid1, 1, 1, QStringLiteral("1\r\n1\r\n1\r\n1\r\n1\r\n100\r\n100\r\n100\r\n100\r\n100\r\n"));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // Density 29 / (2 x 505); limits 40.4817 / 2020 and 83.2977 / 2020; the largest
  // difference |5/10 - 5/505| = 0.4901 against 0.40925 for 10 samples.
  EXPECT_EQ(shown({w->DIZZNum, w->XLCLNum, w->XUCLNum, w->XMAXDFNum, w->XCRITNum}),
            (QStringList{"0.028713", "0.020040", "0.041236", "0.4901", "0.4092"}));
  EXPECT_TRUE(report().contains(QStringLiteral("REJECT null hypothesis of random pattern")));
  // A change of the width clears the results.
  enter(w->WIDTHNum, QStringLiteral("3"));
  EXPECT_EQ(w->DIZZNum->value(), 0);
  EXPECT_EQ(w->XMAXDFNum->value(), 0);
}

// The window of `procedure` with the size and (for the variable area transect) the width
// typed and left (their boxes are not what the case checks), `block` pasted from row 1.
Refusal refused(const char* name, TFormPlotles::Procedure procedure, const QString& n, const QString& width,
                const QString& block, const QStringList& expected, const char* focus) {
  std::vector<Edit> edits = {typed("NNum", n)};
  if (procedure == TFormPlotles::VariableAreaTransect) edits.push_back(typed("WIDTHNum", width));
  if (!block.isEmpty()) edits.push_back(pasted("AdvStringGrid1", 1, 1, block));
  return Refusal{name, [procedure] { return new TFormPlotles(procedure); }, nullptr, edits, expected, focus}.showingWhileEditing(std::nullopt);
}

const Refusal kRefused[] = {
    // Ordered distance: the distances first, then the size; both stop.
    refused("od_two_positive", TFormPlotles::OrderedDistance, "2", "", "1\r\n2\r\n", {kSize}, "NNum"),
    refused("od_two_with_a_zero", TFormPlotles::OrderedDistance, "2", "", "0\r\n2\r\n", {kPositive}, "RunBitBtn1"),
    refused("od_negative_in_row_three", TFormPlotles::OrderedDistance, "3", "", "1\r\n2\r\n-3\r\n", {kPositive},
            "RunBitBtn1"),
    refused("od_empty_cell_is_not_a_number", TFormPlotles::OrderedDistance, "3", "", "1\r\n\r\n3\r\n",
            {QStringLiteral("Sample No. 2, Distance to 3rd Nearest Organism is empty; it needs a number.")},
            "RunBitBtn1"),
    refused("od_above_the_maximum", TFormPlotles::OrderedDistance, "501", "", "", {kPositive}, "RunBitBtn1"),
    // Variable area transect: width and size mark the input not valid around the
    // stopping check of the lengths.
    refused("vat_width_zero", TFormPlotles::VariableAreaTransect, "3", "0", "1\r\n2\r\n3\r\n", {kWidth}, "WIDTHNum"),
    refused("vat_width_zero_and_size_two", TFormPlotles::VariableAreaTransect, "2", "0", "1\r\n2\r\n", {kWidth, kSize},
            "NNum"),
    refused("vat_width_zero_and_a_zero_length", TFormPlotles::VariableAreaTransect, "3", "0", "1\r\n0\r\n3\r\n",
            {kWidth, kPositive}, "WIDTHNum"),
    refused("vat_size_two", TFormPlotles::VariableAreaTransect, "2", "1.5", "1\r\n2\r\n", {kSize}, "NNum"),
    refused("vat_negative_width", TFormPlotles::VariableAreaTransect, "3", "-2", "1\r\n2\r\n3\r\n", {kWidth},
            "WIDTHNum"),
};

class PlotlessRefused : public PlotlessWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PlotlessRefused, NamesTheFaultsInOrderAndDoesNotRun) {
  expectRefused(GetParam());
  EXPECT_EQ(w->DIZZNum->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotlessRefused, ::testing::ValuesIn(kRefused), refusalName);

TEST_F(PlotlessWindow, TypedValuesMustBePositiveAndTheSizeComesFirst) {
  open(TFormPlotles::OrderedDistance);
  clickCell(w->AdvStringGrid1, 1, 1);
  EXPECT_EQ(messages(), (errors({kClick})));
  enter(w->NNum, QStringLiteral("2"));
  EXPECT_EQ(messages().back(), errors({kSize}).front());
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 501);
  enter(w->NNum, QStringLiteral("5"));
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 6);
  paste(w->AdvStringGrid1, 1, 2, QStringLiteral("7"));
  struct Case {
    QString typed;
    bool kept;
  };
  for (const Case& c : {Case{"2.5", true}, Case{"0", false}, Case{"-1", false}}) {
    paste(w->AdvStringGrid1, 1, 2, QStringLiteral("7"));
    dialogs.asked.clear();
    typeCell(w->AdvStringGrid1, 1, 2, c.typed);
    EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), c.kept ? c.typed : QStringLiteral("7")) << c.typed.toStdString();
    EXPECT_EQ(messages(), c.kept ? errors({}) : errors({kPositive}));
  }
}

TEST_F(PlotlessWindow, SampleFilesGiveTheHelpTopicsWorkedExamples) {
  open(TFormPlotles::OrderedDistance);
  load(sample(QStringLiteral("PlotOrd.in")));
  EXPECT_EQ(w->FMTEdit->text(), QStringLiteral("White oaks, Thompson woodlot"));
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 13);
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), QStringLiteral("3.4200"));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // 12 distances, sum of squares 240.5486: density 35 / (pi x 240.5486).
  EXPECT_EQ(shown({w->DISNum, w->DISSNum, w->DI67Num, w->DIZZNum, w->VAR1Num, w->SENNum}),
            (QStringList{"4.353", "1.093", "0.315", "0.046314", "0.00006308883", "0.00794285"}));
  EXPECT_EQ(shown(limits()), (QStringList{"0.033070", "0.064085", "330.70", "640.85", "133.83", "259.34"}));
  EXPECT_EQ(shown({w->DISS2Num, w->DIKKNum}), (QStringList{"463.14", "187.43"}));

  open(TFormPlotles::VariableAreaTransect);
  load(sample(QStringLiteral("PlotVar.in")));
  EXPECT_EQ(w->WIDTHNum->text(), QStringLiteral("2.00"));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // 10 lengths adding up to 115.4 on strips 2 wide: density 29 / 230.8.
  EXPECT_EQ(shown({w->DIZZNum, w->DISS2Num, w->DIKKNum, w->XMAXDFNum, w->XCRITNum}),
            (QStringList{"0.125650", "1256.50", "508.49", "0.0364", "0.4092"}));
  EXPECT_EQ(shown(limits()), (QStringList{"0.087699", "0.180454", "876.99", "1804.54", "354.90", "730.27"}));
}

TEST_F(PlotlessWindow, SavedFileIsTheLayoutAndReopensToTheSameRun) {
  for (TFormPlotles::Procedure p : {TFormPlotles::OrderedDistance, TFormPlotles::VariableAreaTransect}) {
    const QString name = p == TFormPlotles::OrderedDistance ? QStringLiteral("PlotOrd.in") : QStringLiteral("PlotVar.in");
    SCOPED_TRACE(name.toStdString());
    open(p);
    load(sample(name));
    run();
    const QString density = w->DIZZNum->text();
    EXPECT_EQ(saveAndReopen(name), vs::testing::readAll(sample(name)));
    run();
    EXPECT_EQ(w->DIZZNum->text(), density);
  }
}

TEST_F(PlotlessWindow, LoadedValuesKeepTheirDecimals) {
  open(TFormPlotles::VariableAreaTransect);
  // Line 2 is skipped whole; a width of 0.004, a length of 0.00004 and one of 1.23456
  // keep every digit the file gives, more than the column shows.
  load(file(QStringLiteral("small.in"), "Small\r\n1\t...method\r\n3\t...n\r\n3\t...level\r\n0.004000\t...width\r\n"
                                        "1\t1.23456\r\n2\t0.00004\r\n3\t2\r\n"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->I74, 2);
  EXPECT_EQ(w->LCL, 3);
  EXPECT_EQ(w->CL1Label->text(), QStringLiteral("with 99% Confidence Limits"));
  EXPECT_EQ(w->WIDTHNum->text(), QStringLiteral("0.004"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), QStringLiteral("1.23456"));
  EXPECT_EQ(w->AdvStringGrid1->cells(1, 2), QStringLiteral("0.00004"));
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  // Density 8 / (0.004 x (1.23456 + 0.00004 + 2)), all as 32-bit values.
  const double sum = double(1.23456f) + double(0.00004f) + 2.0;
  EXPECT_NEAR(w->DIZZNum->value(), 8.0 / (double(0.004f) * sum), 5e-7);
  // The width is written back with 6 decimals.
  const QByteArray small = saved(QStringLiteral("small.in"));
  EXPECT_TRUE(small.contains("\r\n0.004000\t...Width of transect\r\n"));
  EXPECT_TRUE(small.startsWith("Small\r\n2\t...1=Ordered Distance Method, 2=Variable Area Method\r\n"));

  expectFilesRefused(
      w, dialogs, profile.folder("data"),
      {
          {"size_above", "Big\r\n2\r\n600\r\n2\r\n", kSize},
          {"level_zero", "Level\r\n2\r\n3\r\n0\r\n", QStringLiteral("The confidence code must be 1, 2 or 3.")},
          {"letters", "Letters\r\n2\r\n3\r\n2\r\nwide\r\n",
           vp::lineBreaks(vp::incorrectFormatMessage(vs::GetDataFolder()))},
      });
}

}  // namespace
