// The logarithmic series window, driven as a user drives it. Independent values (R,
// tools/oracles/diversity_windows.R): x is the first point of the search's grid past the
// root of S/N = -((1 - x)/x) ln(1 - x), alpha = N (1 - x)/x by hand,
// var = alpha ln 2 / (ln(x/(1 - x)) - 1)^2, limits alpha -+ z SE.
//   N 100, S 20: x 0.9301, alpha 7.5153, var 2.0651, SE 1.4371; limits 5.1514 to 9.8793
//   (90 %), 4.6987 to 10.3320 (95 %), 3.8135 to 11.2172 (99 %) (uniroot: alpha 7.5177).
//   N 250, S 31: x 0.964060, alpha 9.3200.
//   N = S: x stays 0.5, alpha = N.
//   The sample file, N 1563, S 98: x 0.985378, alpha 23.1933, var 1.5597, SE 1.2489,
//   95 % limits 20.7455 to 25.6411.
//   N 10^9, S 100 (beyond the search's steps): the root alpha 5.2449, var 0.0111.
#include <gtest/gtest.h>

#include <QLabel>

#include "confidence_code.h"
#include "form_logser.h"
#include "number_read.h"
#include "window_fixture.h"

using namespace vw::testing;

namespace {

const QString kSpecies = QStringLiteral("Total number of species must be between 3 and 9000.");
const QString kIndividuals = QStringLiteral("Total number of individuals must be at least 3.");
const QString kMoreSpecies = QStringLiteral("Total number of species cannot be greater than the number of individuals.");
const QString kEqual = QStringLiteral(
    "With as many individuals as species (N = S) Fisher's alpha is infinite: the total number of individuals must be "
    "greater than the number of species.");

class LogSerWindow : public WindowFixture<TFormLogSer> {
 protected:
  void fill(const QString& n, const QString& s) {
    enter(w->XNNum, n);
    enter(w->SNum, s);
    dialogs.asked.clear();
  }
  QStringList results() const {
    return {w->ALPHANum->text(), w->VARNum->text(), w->SENum->text(),
            w->XLCLNum->text(),  w->XUCLNum->text(), w->XNum->text()};
  }
  double cellValue(int col, int row) const {
    QString t = w->AdvStringGrid1->cells(col, row);
    return vp::parseRealNumber(t.remove(u',')).value_or(-1.0);
  }
};

const QStringList kCleared = {"0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.000000"};

TEST_F(LogSerWindow, ShowsItsFieldsAndTheWhittakerTable) {
  EXPECT_EQ(w->windowTitle(), "Logarithmic Series,  Version 7.4");
  EXPECT_EQ(w->FMTEdit->text(), "Study Name");
  EXPECT_EQ(w->RadioGroup1->title(), "Confidence Limits");
  EXPECT_EQ(w->RadioGroup1->code(), 2);
  EXPECT_EQ(w->CLLabel->text(), "95% Confidence Limits for alpha");
  EXPECT_EQ(results(), QStringList({"0", "0", "0", "0", "0", "0"}));
  vw::ResultTable* t = w->AdvStringGrid1;
  EXPECT_EQ(t->colCount(), 3);
  EXPECT_EQ(t->rowCount(), 9001);
  EXPECT_EQ(QStringList({t->cells(0, 0), t->cells(1, 0), t->cells(2, 0)}),
            QStringList({"Species Rank", "Number of Individuals", "Proportions"}));
  EXPECT_EQ(QStringList({t->cells(0, 1), t->cells(1, 1), t->cells(2, 1)}), QStringList({"1", "0", "0"}));
  EXPECT_EQ(QStringList({t->cells(0, 9000), t->cells(1, 9000), t->cells(2, 9000)}), QStringList({"9000", "0", "0"}));
  const QStringList labels = {"Total number of individuals in sample", "Total number of species in sample",
                              "Fisher's alpha (index of diversity)", "(Eq. 12.13)", "Variance of alpha",
                              "Standard Error of alpha", "Parameter of log series", "(Eq. 12.10)",
                              "Theoretical Whittaker plot of species abundances"};
  QStringList shown;
  for (QLabel* l : w->findChildren<QLabel*>()) shown << l->text();
  for (const QString& l : labels) EXPECT_TRUE(shown.contains(l)) << l.toStdString();
}

TEST_F(LogSerWindow, AlphaWithItsLimitsAtEachLevelAndThePlotAddingUpToN) {
  fill("100", "20");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 21);
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), QStringList({"7.5153", "2.0651", "1.4371", "4.6987", "10.3320", "0.930100"}));
  EXPECT_TRUE(report().contains("     Alpha =   7.5153    (Eq. 12.13)\r\n")) << report().toStdString();

  // The plot: the ranks' individuals fall with the rank and add up to N, their
  // proportions to 1 (each cell rounded to 1 and 5 decimals).
  double individuals = 0, proportions = 0;
  for (int d = 1; d <= 20; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(w->AdvStringGrid1->cells(0, d), QString::number(d));
    if (d > 1) {
      EXPECT_LE(cellValue(1, d), cellValue(1, d - 1));
    }
    EXPECT_NEAR(cellValue(2, d), cellValue(1, d) / 100.0, 0.05 / 100.0 + 0.000005);
    individuals += cellValue(1, d);
    proportions += cellValue(2, d);
  }
  EXPECT_NEAR(individuals, 100.0, 20 * 0.05 + 1e-6);
  EXPECT_NEAR(proportions, 1.0, 20 * 0.000005 + 1e-9);
  EXPECT_GT(cellValue(1, 20), 0.0);

  struct Case {
    int item;
    const char* label;
    QStringList limits;
  };
  for (const Case& c : {Case{0, "90% Confidence Limits for alpha", {"5.1514", "9.8793"}},
                        Case{2, "99% Confidence Limits for alpha", {"3.8135", "11.2172"}},
                        Case{1, "95% Confidence Limits for alpha", {"4.6987", "10.3320"}}}) {
    SCOPED_TRACE(c.label);
    const QString first = w->AdvStringGrid1->cells(1, 1);
    clickOption(w->RadioGroup1->button(c.item));
    EXPECT_EQ(w->CLLabel->text(), QString::fromLatin1(c.label));
    // Only the limits are cleared.
    EXPECT_EQ(results(), QStringList({"7.5153", "2.0651", "1.4371", "0.0000", "0.0000", "0.930100"}));
    EXPECT_EQ(w->AdvStringGrid1->cells(1, 1), first);
    run();
    EXPECT_EQ(QStringList({w->XLCLNum->text(), w->XUCLNum->text()}), c.limits);
  }
}

// As many species as individuals: every species a singleton, which no finite alpha fits
// (S = alpha ln(1 + N/alpha) < N for every alpha). The run is made; the engine takes x
// down to its last step above 0, so alpha comes out huge, and its report says x was not
// resolved.
// N = S has no finite alpha (it showed 3,958,495,153.69, x 0.000000): refused, no engine.
TEST_F(LogSerWindow, AsManySpeciesAsIndividualsAreRefused) {
  fill("50", "50");
  run();
  EXPECT_EQ(texts(), QStringList{kEqual});
  EXPECT_EQ(focusName(), "XNNum");
  EXPECT_FALSE(reportExists());
  EXPECT_EQ(results(), kCleared);
}

TEST_F(LogSerWindow, AChangeOfNOrSClearsEveryResultAndTheWholePlot) {
  for (QLineEdit* field : {static_cast<QLineEdit*>(w->XNNum), static_cast<QLineEdit*>(w->SNum)}) {
    SCOPED_TRACE(field->objectName().toStdString());
    fill("100", "20");
    run();
    ASSERT_EQ(w->ALPHANum->text(), "7.5153");
    ASSERT_NE(w->AdvStringGrid1->cells(1, 1), "0");
    type(field, "1");
    EXPECT_EQ(results(), kCleared);
    for (int d : {1, 20, 9000}) {
      EXPECT_EQ(w->AdvStringGrid1->cells(1, d), "0");
      EXPECT_EQ(w->AdvStringGrid1->cells(2, d), "0");
    }
  }
}

TEST_F(LogSerWindow, LeavingSShowsItsRowsOrAllOfThemWithoutAMessage) {
  const std::pair<const char*, int> cases[] = {{"25", 26}, {"3", 4}, {"9000", 9001}, {"2", 9001}, {"9001", 9001},
                                               {"", 9001}};
  for (const auto& [s, rows] : cases) {
    SCOPED_TRACE(s);
    enter(w->SNum, QString::fromLatin1(s));
    EXPECT_EQ(w->AdvStringGrid1->rowCount(), rows);
    EXPECT_TRUE(messages().empty());
  }
}

// `n` individuals of `s` species, the focus left in the title.
Refusal refused(const char* name, const char* n, const char* s, const QString& message, const char* focus) {
  return {name, {}, nullptr, {typed("XNNum", n), typed("SNum", s), focused("FMTEdit")}, message, focus};
}

const Refusal kRefused[] = {
    refused("two_species", "100", "2", kSpecies, "SNum"),
    refused("no_species", "100", "", kSpecies, "SNum"),
    refused("too_many_species", "100000", "9001", kSpecies, "SNum"),
    refused("species_before_individuals", "2", "2", kSpecies, "SNum"),
    refused("two_individuals", "2", "3", kIndividuals, "XNNum"),
    refused("no_individuals", "", "20", kIndividuals, "XNNum"),
    refused("not_a_number", "abc", "20", "Total number of individuals in sample: 'abc' is not a number.", "XNNum"),
    refused("more_species_than_individuals", "19.5", "20", kMoreSpecies, "SNum"),
    refused("as_many_is_refused", "20", "20", kEqual, "XNNum"),
    refused("largest_table", "20000", "9000", QString(), nullptr),
};

class LogSerRefused : public LogSerWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LogSerRefused, ChecksInOrderAndRunsOnlyWhenAllPass) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, LogSerRefused, ::testing::ValuesIn(kRefused), refusalName);

// Numbers far outside any sample still run to an end: the searches are bounded.
TEST_F(LogSerWindow, ExtremeNumbersOfIndividualsRunToAnEnd) {
  for (const auto& [n, s] : {std::pair{"1e300", "3"}, std::pair{"1e30", "9000"}, std::pair{"3.5", "3"}}) {
    SCOPED_TRACE(n);
    fill(QString::fromLatin1(n), QString::fromLatin1(s));
    run();
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_TRUE(reportExists());
  }
}

// N/S beyond the steps of the search of x (x lies closer to 1 than they go): alpha is the
// root of S = alpha ln(1 + N/alpha) in double precision (R), never the alpha of the last
// step below 1 (6.7902 for N = 10^9, S = 100), and x shows as 1 to its decimals.
TEST_F(LogSerWindow, NumbersOfIndividualsBeyondTheSearchGiveTheRootOfTheSeries) {
  fill("1e9", "100");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), QStringList({"5.2449", "0.0111", "0.1055", "5.0381", "5.4518", "1.000000"}));
  EXPECT_EQ(w->ResultNoteLabel->reasons(), QString());
  EXPECT_TRUE(report().contains("alpha is the root of S = alpha ln(1 + N/alpha) in double")) << report().toStdString();
}

// N near the largest double: alpha is the root in double precision (0.1378, its variance
// 1.893819104e-07 too small for 4 decimals), but the plot's 32-bit abundances (each up to N)
// lie beyond any number. They show blank with the reason, never "Inf" or "NaN".
TEST_F(LogSerWindow, ResultsBeyondAnyNumberShowBlankWithTheReason) {
  fill("1e308", "98");
  run();
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  const QStringList shown = results();
  EXPECT_EQ(shown[0], "0.1378");
  EXPECT_NEAR(vp::parseRealNumber(shown[1]).value_or(0), 1.893819104e-07, 1e-12) << shown[1].toStdString();
  EXPECT_EQ(shown.mid(2, 4), QStringList({"0.0004", "0.1369", "0.1387", "1.000000"}));
  for (int row : {1, 50, 98})
    for (int col : {1, 2}) EXPECT_EQ(w->AdvStringGrid1->cells(col, row), QString()) << col << " " << row;
  EXPECT_EQ(w->ResultNoteLabel->reasons(),
            "The total number of individuals is too large for these results to be computed.");
}

TEST_F(LogSerWindow, SavedFileKeepsNInTheWideExponentFormAndReopensToTheSameResults) {
  type(w->FMTEdit, "Moth trap, one night");
  fill("100", "20");
  clickOption(w->RadioGroup1->button(2));
  EXPECT_EQ(expectRoundTrip("moths.in"),
            QByteArray("Moth trap, one night\r\n"
                       " 1.00000000000000E+0002\t...Total number of individuals in sample\r\n"
                       "20\t...Total number of species in sample\r\n"
                       "3\t...% Confidence Limits 1=90, 2=95, 3=99\r\n"));
  EXPECT_EQ(w->FMTEdit->text(), "Moth trap, one night");
  EXPECT_EQ(w->XNNum->value(), 100.0);
  EXPECT_EQ(w->SNum->text(), "20");
  EXPECT_EQ(w->RadioGroup1->code(), 3);
  EXPECT_EQ(w->CLLabel->text(), "99% Confidence Limits for alpha");
  EXPECT_EQ(w->AdvStringGrid1->rowCount(), 21);
  run();
  EXPECT_EQ(results(), QStringList({"7.5153", "2.0651", "1.4371", "3.8135", "11.2172", "0.930100"}));
}

TEST_F(LogSerWindow, NLoadsTheSameInAnyNotation) {
  for (const char* n : {"250", "250.0", " 2.50000000000000E+0002", "2.5e2"}) {
    SCOPED_TRACE(n);
    open();
    load(dataFile("n.in", QByteArray("Notation\r\n") + n + "\t...N\r\n31\t...S\r\n2\t...CL\r\n"));
    EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
    EXPECT_EQ(w->XNNum->value(), 250.0);
    run();
    EXPECT_EQ(w->ALPHANum->text(), "9.3200");
    EXPECT_EQ(w->XNum->text(), "0.964060");
  }
  // A confidence code naming no level ends the load with its message.
  load(dataFile("code.in", "Code\r\n250\r\n31\r\n4\r\n"));
  EXPECT_EQ(texts(), QStringList{vw::kConfidenceCode});
}

TEST_F(LogSerWindow, SampleFileRunsToTheHelpTopicsNumbers) {
  load(sample("LogSer.in"));
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(w->SNum->text(), "98");
  run();
  EXPECT_TRUE(messages().empty()) << texts().join("|").toStdString();
  EXPECT_EQ(results(), QStringList({"23.1933", "1.5597", "1.2489", "20.7455", "25.6411", "0.985378"}));
  // The plot, against the roots of alpha E1(n ln(1 + alpha/N)) = i scaled to N in R:
  // 153.858, 117.749 ... rank 98 0.6089. The engine's search ends within a step of 0.1
  // of each root (before scaling), so the ranks are compared within half an individual.
  EXPECT_NEAR(cellValue(1, 1), 153.858, 0.5);
  EXPECT_NEAR(cellValue(1, 2), 117.749, 0.5);
  EXPECT_NEAR(cellValue(1, 98), 0.6089, 0.2);
  EXPECT_LT(cellValue(1, 98), 1.0);
  const QByteArray help = vs::testing::readAll(vs::GetHelpFolder() + "Logarithmic_Series.rtf");
  for (const char* quoted : {"23.1933", "1.5597", "1.2489", "20.7455 to 25.6411", "0.985378", "about 154 individuals",
                             "second about 118", "rarest ranks expect less than one"})
    EXPECT_TRUE(help.contains(quoted)) << quoted;
}

}  // namespace
