// The numeric field, the text field's typed limit and exit notification, the option
// group, the wait panel, the data table's rows for a size and the tables with a column of
// names.
// Expected values: none (the test computes no result to compare).
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "data_table.h"
#include "dialogs.h"
#include "fields.h"
#include "option_group.h"
#include "result_panel.h"

namespace {

using vp::NumberField;

TEST(NumberField, ReadsLeniently) {
  struct Case {
    const char* text;
    double decimal;       // as a decimal field reads it
    std::int64_t whole;   // as a whole-number field reads it: a whole value in any form
  };
  const Case cases[] = {
      {"", 0, 0},           {"0", 0, 0},           {"12", 12, 12},        {"-4", -4, -4},
      {"+7", 7, 7},         {" 5 ", 5, 5},         {"3.5", 3.5, 0},       {"-0.5", -0.5, 0},
      {"12.", 12, 12},      {"1e3", 1000, 1000},  {"14.0", 14, 14},      {"abc", 0, 0},         {"1,5", 0, 0},
      {"12abc", 0, 0},      {"nan", 0, 0},         {"inf", 0, 0},         {"1e999", 0, 0},
      {"9223372036854775807", 9223372036854775807.0, 9223372036854775807LL},
      {"99999999999999999999", 1e20, 0},  // beyond 64 bits: not a whole number
  };
  for (const Case& c : cases) {
    NumberField d(NumberField::Decimal, 2), w(NumberField::Whole);
    d.setText(c.text);
    w.setText(c.text);
    EXPECT_DOUBLE_EQ(d.value(), c.decimal) << c.text;
    EXPECT_EQ(w.whole(), c.whole) << c.text;
    EXPECT_DOUBLE_EQ(w.value(), static_cast<double>(c.whole)) << c.text;
  }
}

TEST(NumberField, WholeNumbersOutsideThirtyTwoBitsAreNotNarrowed) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> expected;
  };
  const Case cases[] = {
      {"2147483647", 2147483647},   {"-2147483648", -2147483647 - 1}, {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt}, {"4294967297", std::nullopt},    {"50", 50},
  };
  for (const Case& c : cases) {
    NumberField w(NumberField::Whole);
    w.setText(c.text);
    EXPECT_EQ(w.int32(), c.expected) << c.text;
  }
  // A decimal field cut towards zero, and saturated rather than wrapped.
  NumberField d(NumberField::Decimal, 1);
  d.setText("-7.9");
  EXPECT_EQ(d.int32(), -7);
  d.setText("1e300");
  EXPECT_EQ(d.whole(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(d.int32(), std::nullopt);
}

TEST(NumberField, ShowsValuesWithItsDecimals) {
  struct Case {
    NumberField::Kind kind;
    int decimals;
    double value;
    const char* shown;
  };
  const Case cases[] = {
      {NumberField::Decimal, 1, 12.26, "12.3"},
      {NumberField::Decimal, 1, 990.8196721, "990.8"},
      {NumberField::Decimal, 3, 0, "0.000"},     {NumberField::Decimal, 0, 2.7, "3"},
      {NumberField::Decimal, 2, -1.005, "-1.00"},  // -1.005 is stored as -1.00499999...
      {NumberField::Whole, 0, 41.9, "41"},       {NumberField::Whole, 0, -3, "-3"},
      // Results an engine may return: no negative zero, a value too small for the
      // decimals in at most 6 decimals or the exponent form (never shown as 0), the report's
      // texts for values that are not finite, and exponent form where the digits would not fit.
      {NumberField::Decimal, 1, -0.0, "0.0"},    {NumberField::Decimal, 1, -0.04, "-0.04"},
      {NumberField::Decimal, 5, 0.000004, "4E-06"}, {NumberField::Decimal, 3, 0.00012345678, "1.234568E-04"},
      {NumberField::Decimal, 1, -0.05, "-0.1"},
      {NumberField::Decimal, 1, NAN, "NaN"},     {NumberField::Decimal, 1, INFINITY, "Inf"},
      {NumberField::Decimal, 1, -INFINITY, "-Inf"}, {NumberField::Decimal, 1, 2.5e20, "2.5E+20"},
  };
  for (const Case& c : cases) {
    NumberField f(c.kind, c.decimals);
    f.setValue(c.value);
    EXPECT_EQ(f.text(), QString::fromLatin1(c.shown)) << c.value;
  }
  NumberField w(NumberField::Whole);
  w.setValue(std::int64_t{5000000000});
  EXPECT_EQ(w.text(), "5000000000");
  EXPECT_EQ(NumberField().text(), "0");
}

TEST(TextField, TypedLimitDoesNotCutTextSetByCode) {
  QWidget window;
  auto* f = new vp::TextField(&window);
  f->setTypedLimit(5);
  window.show();

  QTest::keyClicks(f, "abcdefgh");
  EXPECT_EQ(f->text(), "abcde");

  f->setText("0123456789");  // by code: kept whole
  EXPECT_EQ(f->text(), "0123456789");
  f->setCursorPosition(10);
  QTest::keyClicks(f, "x");  // cannot grow while too long
  EXPECT_EQ(f->text(), "0123456789");
  QTest::keyClick(f, Qt::Key_Backspace);  // but can shrink
  EXPECT_EQ(f->text(), "012345678");

  // Typing over a selection of the same length is not growing.
  f->setText("abc");
  QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(f, "vwxyz12");
  EXPECT_EQ(f->text(), "vwxyz");
}

TEST(TextField, ChangeFiresForTypingAndForCode) {
  vp::TextField f;
  QSignalSpy changed(&f, &vp::TextField::changed);
  f.setText("x");
  QTest::keyClicks(&f, "yz");
  EXPECT_EQ(changed.count(), 3);
}

TEST(TextField, ExitHandlerThatLosesTheFocusAgainDoesNotExitTwice) {
  QWidget window;
  auto* f = new vp::TextField(&window);
  auto* other = new vp::TextField(&window);
  window.show();
  int exits = 0;
  QObject::connect(f, &vp::TextField::exited, [&] {
    ++exits;
    // What a message box opened here does: the field loses the focus once more.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f, &out);
  });
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(f, &out);
  EXPECT_EQ(exits, 1);
  // The guard is released afterwards: the next exit fires again.
  QApplication::sendEvent(f, &out);
  EXPECT_EQ(exits, 2);
  (void)other;
}

TEST(OptionGroup, ClickAndCodeTakeTheSameRoad) {
  QWidget window;
  auto* g = new vp::OptionGroup("Sampling", {"With Replacement", "Without Replacement"}, {2, 1}, 1, &window);
  window.show();
  std::vector<std::int32_t> chosen;
  QObject::connect(g, &vp::OptionGroup::chosen, [&](std::int32_t code) { chosen.push_back(code); });
  EXPECT_EQ(g->code(), 1);
  EXPECT_TRUE(g->button(1)->isChecked());

  QTest::mouseClick(g->button(0), Qt::LeftButton, {}, QPoint(8, g->button(0)->height() / 2));
  EXPECT_EQ(g->code(), 2);
  EXPECT_TRUE(g->chooseCode(1));  // from a file
  EXPECT_TRUE(g->button(1)->isChecked());
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{2, 1}));

  for (std::int32_t bad : {0, 3, -1}) {
    EXPECT_FALSE(g->chooseCode(bad));
    EXPECT_EQ(g->code(), 1);
  }
  EXPECT_FALSE(g->choose(2));
  EXPECT_EQ(chosen.size(), 2u);

  g->chooseCode(2);
  g->reset();  // defaults at show: no notification
  EXPECT_EQ(g->code(), 1);
  EXPECT_EQ(chosen.size(), 3u);
}

TEST(OptionGroup, WithoutCodesItemsCountFromOne) {
  vp::OptionGroup g("Confidence Limits", {"90 %", "95 %", "99 %"}, {}, 1);
  EXPECT_EQ(g.code(), 2);
  g.choose(2);
  EXPECT_EQ(g.code(), 3);
  EXPECT_EQ(g.indexOf(1), 0);
  EXPECT_EQ(g.indexOf(4), std::nullopt);
}

// A chooser's group: nothing selected when it opens, a click selects and notifies, and
// the choice is cleared again without a notification (nor a click).
TEST(OptionGroup, WithoutADefaultItemOpensAndClearsWithNothingSelected) {
  QWidget window;
  auto* g = new vp::OptionGroup(" Primary Sampling Units ", {"Equal Size", "Unequal Size"}, {}, -1, &window);
  window.show();
  std::vector<std::int32_t> chosen;
  QObject::connect(g, &vp::OptionGroup::chosen, [&](std::int32_t code) { chosen.push_back(code); });
  const auto noneChecked = [g] { return !g->button(0)->isChecked() && !g->button(1)->isChecked(); };
  EXPECT_EQ(g->index(), -1);
  EXPECT_EQ(g->code(), 0);
  EXPECT_TRUE(noneChecked());

  QTest::mouseClick(g->button(1), Qt::LeftButton, {}, QPoint(8, g->button(1)->height() / 2));
  EXPECT_EQ(g->code(), 2);
  EXPECT_TRUE(g->button(1)->isChecked());
  g->clear();
  EXPECT_EQ(g->index(), -1);
  EXPECT_EQ(g->code(), 0);
  EXPECT_TRUE(noneChecked());
  EXPECT_EQ(chosen, std::vector<std::int32_t>{2});

  // The same item can be chosen again after the clear, and the defaults are no item.
  QTest::mouseClick(g->button(1), Qt::LeftButton, {}, QPoint(8, g->button(1)->height() / 2));
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{2, 2}));
  g->reset();
  EXPECT_EQ(g->code(), 0);
  EXPECT_TRUE(noneChecked());
  EXPECT_EQ(chosen.size(), 2u);

  // Clearing a group with a default item leaves it with none until the next choice.
  vp::OptionGroup confidence("Confidence Limits", {"90 %", "95 %", "99 %"}, {}, 1);
  confidence.clear();
  EXPECT_EQ(confidence.code(), 0);
  confidence.reset();
  EXPECT_EQ(confidence.code(), 2);
}

// Long items broken into lines for a narrow window keep their words, and the group
// keeps its codes and clicks.
TEST(OptionGroup, WrappedItemsKeepTheirTextsAndFitTheWidth) {
  QWidget window;
  const QStringList items = {"Units selected with equal probabilities regardless of size (Cochran Method I)",
                             "Short", "Averyveryveryveryveryverylongwordthatcannotbebroken here"};
  auto* g = new vp::OptionGroup(" Method ", items, {}, 0, &window);
  window.show();
  const int before = g->sizeHint().width();
  const QFontMetrics fm(g->button(0)->font());
  const int width = fm.horizontalAdvance(QStringLiteral("Units selected with equal probabilities"));
  g->wrapItems(width);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g->itemText(i), items[i]);
  EXPECT_EQ(g->button(0)->text(),
            QStringLiteral("Units selected with equal probabilities\nregardless of size (Cochran Method I)"));
  EXPECT_EQ(g->button(1)->text(), QStringLiteral("Short"));
  EXPECT_EQ(g->button(2)->text(), QStringLiteral("Averyveryveryveryveryverylongwordthatcannotbebroken\nhere"));
  for (const QString& line : g->button(0)->text().split(u'\n')) EXPECT_LE(fm.horizontalAdvance(line), width);
  EXPECT_LT(g->sizeHint().width(), before);
  EXPECT_GT(g->button(0)->sizeHint().height(), g->button(1)->sizeHint().height());
  QTest::mouseClick(g->button(0), Qt::LeftButton, {}, QPoint(8, g->button(0)->height() / 2));
  EXPECT_EQ(g->code(), 1);
}

TEST(MessageBox, QuotedTextIsShownAsItIsNeverAsMarkup) {
  // Texts that quote what the user typed or a file's name: markup must stay visible and
  // the line breaks must stay breaks.
  const QString texts[] = {
      QStringLiteral("'<b>5</b>' is not a valid floating point value."),
      vp::lineBreaks(QStringLiteral("Cannot open file \"<i>plot</i>.in\".\r\rNo such file")),
      QStringLiteral("'5 &lt; 6' is not a valid integer value."),
  };
  for (const QString& text : texts) {
    vp::MessageRequest request;
    request.kind = vp::MessageKind::Error;
    request.text = text;
    const auto box = vp::messageBox(nullptr, request);
    box->show();  // not exec: nothing waits on it
    QLabel* shown = nullptr;
    for (QLabel* l : box->findChildren<QLabel*>())
      if (l->text() == text) shown = l;
    ASSERT_TRUE(shown) << text.toStdString();
    EXPECT_EQ(shown->textFormat(), Qt::PlainText) << text.toStdString();
    box->close();
  }
}

TEST(ResultPanel, WaitTextOnYellowThenBackToTheFaceColour) {
  QWidget window;
  auto* p = new vp::ResultPanel(&window);
  window.show();
  EXPECT_EQ(p->text(), "Program Output");
  EXPECT_EQ(p->colour(), vp::ResultPanel::skyBlue());
  {
    vp::WaitingPanel waiting(p, "Computing ... please wait");
    EXPECT_EQ(p->text(), "Computing ... please wait");
    EXPECT_EQ(p->colour(), QColor(Qt::yellow));
    waiting.done();
  }
  EXPECT_EQ(p->text(), "Program Output");
  EXPECT_EQ(p->colour(), window.palette().color(QPalette::Window));
  {
    // A call that failed never reaches done(): the wait text stays.
    vp::WaitingPanel waiting(p, "Computing ... please wait");
  }
  EXPECT_EQ(p->text(), "Computing ... please wait");
  // No wait text: the panel is left alone.
  p->endWait();
  vp::WaitingPanel none(p, QString());
  EXPECT_EQ(p->text(), "Program Output");
}

TEST(DataTable, RowsForASizeFollowItsRowsPerUnitWithinTheMaximum) {
  // Four quarters a point, 500 rows at most.
  vw::DataTable quarters({.headers = {"", "Label", "Distance"}, .maxRows = 500, .size = nullptr,
                          .columns = {vw::Column::Integer, vw::Column::Real}, .column0AtTop = false,
                          .rowsPerSize = 4});
  struct Case {
    int n;
    int rows;
  };
  for (const Case c : {Case{1, 4}, Case{2, 8}, Case{125, 500}, Case{126, 500}, Case{0, 0}, Case{-3, 0},
                       Case{std::numeric_limits<int>::max(), 500}}) {
    quarters.setRowsForSize(c.n);
    EXPECT_EQ(quarters.dataRows(), c.rows) << c.n;
  }
  EXPECT_EQ(quarters.rowsPerSize(), 4);
  // One row a unit unless said otherwise.
  vw::DataTable plain({.headers = {"", "x"}, .maxRows = 10, .size = nullptr, .columns = {}});
  plain.setRowsForSize(7);
  EXPECT_EQ(plain.dataRows(), 7);
  EXPECT_EQ(plain.rowsPerSize(), 1);
}

// A column of names: column 0 is an ordinary text column, empty, at the left; clearing a
// result table of names empties the names and zeroes the numbers.
TEST(DataTable, AColumnOfNamesIsTextAtTheLeft) {
  const auto horizontal = [](const vp::StringGrid& t, int col, int row) {
    return Qt::Alignment(t.model()->data(t.model()->index(row, col), Qt::TextAlignmentRole).toInt()) &
           Qt::AlignHorizontal_Mask;
  };
  vw::DataTable names({.headers = {"Name", "Amount"}, .maxRows = 4, .size = nullptr,
                       .columns = {vw::Column::Real}, .namesInColumn0 = true});
  EXPECT_EQ(names.fixedCols(), 0);
  EXPECT_EQ(names.kind(0), vw::Column::Text);
  EXPECT_EQ(names.kind(1), vw::Column::Real);
  EXPECT_EQ(QStringList({names.cells(0, 1), names.cells(1, 1), names.cells(0, 4), names.cells(1, 4)}),
            QStringList({"", "0", "", "0"}));
  EXPECT_EQ(horizontal(names, 0, 0), Qt::AlignLeft);
  EXPECT_EQ(horizontal(names, 0, 3), Qt::AlignLeft);
  EXPECT_EQ(horizontal(names, 1, 3), Qt::AlignHCenter);
  names.zeroBlankCells(4);
  EXPECT_EQ(names.cells(0, 2), "");  // names are not numbers

  // Without names column 0 numbers the rows, and reads as a real where it is typed into.
  vw::DataTable numbered({.headers = {"", "x"}, .maxRows = 2, .size = nullptr, .columns = {}, .fixedColumn = false});
  EXPECT_EQ(numbered.kind(0), vw::Column::Real);
  EXPECT_EQ(numbered.cells(0, 2), "2");

  vw::ResultTable out({.headers = {"Name", "Lower", "Upper"}, .rows = 3, .zeroOnClear = true, .headerRows = 2,
                       .namesInColumn0 = true});
  EXPECT_EQ(out.fixedCols(), 0);
  EXPECT_EQ(out.fixedRows(), 2);
  out.setCells(0, 2, "Heath");
  out.setValue(1, 2, 0.5);
  out.clear();
  EXPECT_EQ(QStringList({out.cells(0, 2), out.cells(1, 2), out.cells(2, 4)}), QStringList({"", "0", "0"}));
  EXPECT_EQ(horizontal(out, 0, 2), Qt::AlignLeft);
  EXPECT_EQ(horizontal(out, 2, 2), Qt::AlignHCenter);
}

}  // namespace
