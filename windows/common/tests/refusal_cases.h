#pragma once
// A table of refusals for the windows of one chapter: each case opens a fresh window,
// loads its sample file, changes what the case says (a field typed and left, an option
// chosen, a block pasted into a table) and presses "Run Program". The run must show one
// error box with the case's text, put the focus on the field or table cell named, call no
// engine (no report is written) and leave every result as it stood.
//
//     const vw::testing::Refusal kRefusals[] = {
//         {"proportion as a per cent", [] { return new TFormSample(3); }, "Sample3.in",
//          {{"PNum", vw::testing::Edit::kField, 0, "50"}},
//          "Value for Expected Proportion must lie between 0 and 1 (a proportion, not a per cent).", "PNum"},
//     };
//     TEST_F(RefusalWindow, ImpossibleInputsAreRefused) { expectRefusals(kRefusals); }
#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <functional>
#include <vector>

#include "window_fixture.h"

namespace vw::testing {

// One change a case makes before the run.
struct Edit {
  static constexpr int kField = -1;   // `object` is a field: `text` typed, then Tab
  static constexpr int kOption = -2;  // `object` is an option group: item `row` chosen
  static constexpr int kList = -3;    // `object` is a drop-down list: item `row` chosen by the user
  const char* object;
  int col;  // a table's column, or kField / kOption
  int row;  // a table's row, or the item of an option group
  QString text;  // typed, or pasted into the table from (col, row) on
};

struct Refusal {
  const char* name;
  std::function<ProcedureWindow*()> make;
  const char* sample;  // the sample data file loaded first
  std::vector<Edit> edits;
  QString message;
  const char* focus;      // the object name of the widget that has the focus
  QPoint cell = {-1, -1};  // for a table: its current cell
};

class RefusalWindow : public WindowFixture<ProcedureWindow> {
 protected:
  // Each case opens its own window.
  void SetUp() override {}
  ProcedureWindow* make() override { return making_ ? making_() : nullptr; }

  template <class T>
  T* child(const char* name) const {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(c) << name;
    return c;
  }

  // The texts of every result field, in order.
  QStringList results() const {
    QStringList out;
    for (vp::NumberField* f : w->findChildren<vp::NumberField*>())
      if (f->isReadOnly()) out << f->objectName() + QLatin1Char('=') + f->text();
    return out;
  }

  void apply(const Edit& e) {
    if (e.col == Edit::kField) {
      enter(child<vp::NumberField>(e.object), e.text);
    } else if (e.col == Edit::kOption) {
      QTest::mouseClick(child<vp::OptionGroup>(e.object)->button(e.row), Qt::LeftButton);
    } else if (e.col == Edit::kList) {
      auto* list = child<QComboBox>(e.object);
      list->setCurrentIndex(e.row);
      emit list->activated(e.row);
    } else {
      paste(child<vp::StringGrid>(e.object), e.col, e.row, e.text);
    }
  }

  template <std::size_t N>
  void expectRefusals(const Refusal (&cases)[N]) {
    for (const Refusal& c : cases) {
      SCOPED_TRACE(c.name);
      making_ = c.make;
      open();
      load(sample(QString::fromLatin1(c.sample)));
      ASSERT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
      for (const Edit& e : c.edits) apply(e);
      ASSERT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
      const QStringList before = results();
      QFile::remove(reportPath());
      run();
      EXPECT_EQ(messages(), errors({c.message}));
      EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
      if (c.cell.x() >= 0) {
        EXPECT_EQ(child<vp::StringGrid>(c.focus)->currentCell(), c.cell);
      }
      EXPECT_FALSE(reportExists()) << "the engine ran";
      EXPECT_EQ(results(), before);
      EXPECT_TRUE(w->ResultNoteLabel->reasons().isEmpty());
      dialogs.asked.clear();
    }
  }

 private:
  std::function<ProcedureWindow*()> making_;
};

}  // namespace vw::testing
