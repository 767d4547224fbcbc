// The result rows a window declares as such (procedure_window.h): a row of limits, a test
// statistic with its degrees of freedom beside it or under it, and the probability of a
// chi-squared, through a small window made for these tests: the widgets of each row in
// order, the words and names of the labels the declarations make, and the probability
// shown to its decimals only.
// Expected values: by hand (4E-06 to 3 decimals, and in the general form).
#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QLabel>

#include <string>
#include <vector>

#include "procedure_window.h"
#include "shell_test_support.h"
#include "window_test_support.h"

using namespace vw::testing;

namespace {

struct RowsEngine {
  static constexpr const char* kLibraryFile = "ROWSTEST.DLL";
  float X = 0;
  void call(const std::string&, const std::string&) {}
};

class TFormRowsTest : public vw::EngineWindow<RowsEngine> {
 public:
  TFormRowsTest()
      : EngineWindow({.className = "TFormPetersen",  // any class of the window table
                      .title = QStringLiteral("Rows Test"),
                      .inputFile = QString(),
                      .waitText = QString()},
                     nullptr) {
    LowNum = resultField("LowNum", 2);
    HighNum = resultField("HighNum", 2);
    Low2Num = resultField("Low2Num", 2);
    High2Num = resultField("High2Num", 2);
    ChiNum = resultField("ChiNum", 3);
    DfNum = resultField("DfNum", 0);
    GNum = resultField("GNum", 3);
    GDfNum = resultField("GDfNum", 0);
    PNum = resultField("PNum", 3);
    PlainNum = resultField("PlainNum", 3);
    Caption = label("LabelCL", QStringLiteral("95% Confidence Limits"));
    To = addLimitsRow(Caption, LowNum, HighNum);
    Caption2 = label("LabelCL2", QStringLiteral("90% Confidence Limits"));
    Eq = label("LabelEq", QStringLiteral("(Eq. 1)"), true);
    Note = label("LabelNote", QStringLiteral("too few"));
    To2 = addLimitsRow(Caption2, Low2Num, High2Num, {.to = "LabelTo2", .before = {Eq}, .after = {Note}});
    Chi = label("LabelChi", QStringLiteral("Chi-squared"));
    Beside = addTestRow(Chi, {ChiNum}, DfNum, {.with = "LabelWith1", .degrees = "LabelDF1"});
    G = label("LabelG", QStringLiteral("G-test"));
    Below = addTestRow(G, {GNum}, GDfNum, {.with = "LabelWith2", .degrees = "LabelDF2", .degreesBelow = true});
    P = addProbabilityRow("LabelP", PNum);
    addResultRow(label("LabelPlain", QStringLiteral("Plain")), {PlainNum});
  }

  // The widgets of each row of the result area, in order.
  std::vector<std::vector<QWidget*>> rows() const {
    std::vector<std::vector<QWidget*>> out;
    for (int i = 0; i < resultArea()->count(); ++i) {
      QLayout* row = resultArea()->itemAt(i)->layout();
      if (!row) continue;
      std::vector<QWidget*> widgets;
      for (int j = 0; j < row->count(); ++j)
        if (QWidget* w = row->itemAt(j)->widget()) widgets.push_back(w);
      out.push_back(widgets);
    }
    return out;
  }

  vp::NumberField *LowNum, *HighNum, *Low2Num, *High2Num, *ChiNum, *DfNum, *GNum, *GDfNum, *PNum, *PlainNum;
  QLabel *Caption, *Caption2, *Eq, *Note, *To, *To2, *Chi, *G, *P;
  vw::TestRowLabels Beside{}, Below{};

 protected:
  vw::Check validateInput(const RowsEngine&) override { return vw::Check::Valid; }
};

using ResultRows = WindowFixture<TFormRowsTest>;

TEST_F(ResultRows, EachDeclaredRowHoldsItsWidgetsInOrder) {
  const std::vector<std::vector<QWidget*>> expected = {
      {w->Caption, w->LowNum, w->To, w->HighNum},
      {w->Caption2, w->Eq, w->Low2Num, w->To2, w->High2Num, w->Note},
      {w->Chi, w->ChiNum, w->Beside.with, w->DfNum, w->Beside.degrees},
      {w->G, w->GNum},
      {w->Below.with, w->GDfNum, w->Below.degrees},
      {w->P, w->PNum},
      {w->findChild<QLabel*>(QStringLiteral("LabelPlain")), w->PlainNum},
  };
  EXPECT_EQ(w->rows(), expected);
}

TEST_F(ResultRows, TheLabelsTheRowsMakeCarryTheirWordsAndNames) {
  const struct {
    QLabel* label;
    const char* name;
    const char* text;
  } cases[] = {
      {w->To, "LabelTo", "to"},
      {w->To2, "LabelTo2", "to"},
      {w->Beside.with, "LabelWith1", "with"},
      {w->Beside.degrees, "LabelDF1", "Degrees of Freedom"},
      {w->Below.with, "LabelWith2", "with"},
      {w->Below.degrees, "LabelDF2", "Degrees of Freedom"},
      {w->P, "LabelP", "Probability of getting this Chi-squared"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.label, nullptr) << c.name;
    EXPECT_EQ(c.label->objectName(), QString::fromLatin1(c.name));
    EXPECT_EQ(c.label->text(), QString::fromLatin1(c.text)) << c.name;
  }
}

TEST_F(ResultRows, AProbabilityShowsToItsDecimalsWhereAPlainResultShowsItsDigits) {
  w->PNum->setValue(0.000004);
  w->PlainNum->setValue(0.000004);
  EXPECT_EQ(w->PNum->text(), QStringLiteral("0.000"));
  EXPECT_EQ(w->PlainNum->text(), QStringLiteral("4E-06"));
}

}  // namespace
