// Expected values: by hand (the messages' texts, built from each field's label).
// Text and nothing in every input number field of every window: each window made from the
// window table by its chapter's registration (its first sample file loaded where it has
// one), then each number field that takes typing, in turn, given a text that is not a
// number, and emptied, and the window run, every box answered through the dialog seam (a
// question of the run with Yes, to go on as far as the window lets a user go):
//   * the text brings one box that names the field by its label, "<label>: 'abc' is not a
//     number." or "<label> must be a whole number ('abc' is not).", the focus goes to the
//     field, and nothing runs;
//   * the empty field brings a box (the window's own where it refuses 0, else "<label> is
//     empty; it needs a number.") and nothing runs: no report, no result changed. The
//     fields a window reads empty as a value of its own are listed (kEmptyMeans), and
//     there the run goes on.
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QTest>

#include <iterator>
#include <string>
#include <vector>

#include "data_table.h"
#include "dialogs.h"
#include "fields.h"
#include "folders.h"
#include "number_read.h"
#include "procedure_window.h"
#include "registered_windows.h"
#include "report_output.h"
#include "shell_test_support.h"
#include "string_grid.h"
#include "typed_values.h"
#include "window_registry.h"
#include "window_test_support.h"

using namespace vw::testing;

namespace {

// The fields a window reads empty as a value of its own, as its help says: there an empty
// field runs.
struct EmptyMeaning {
  const char* window;
  const char* field;
};
const std::vector<EmptyMeaning> kEmptyMeans = {
    // The binary similarity window's four counts start empty, and an empty count is 0.
    {"TFormSimilar1", "ANum"},
    {"TFormSimilar1", "BNum"},
    {"TFormSimilar1", "C4Num"},
    {"TFormSimilar1", "D4Num"},
};

bool emptyMeans(const QString& window, const QString& field) {
  for (const EmptyMeaning& e : kEmptyMeans)
    if (window == QLatin1String(e.window) && field == QLatin1String(e.field)) return true;
  return false;
}

class EveryFieldNamed : public RegisteredWindows {
 protected:
  // A fresh window of the class with its first sample file loaded (if any).
  bool open(const vs::WindowClass& c) {
    if (!make(QString::fromLatin1(c.className))) return false;
    const QStringList files = vs::sampleFiles(c);
    if (!files.isEmpty()) {
      dialogs.fileAnswers.push_back(vs::GetDataFolder() + files.first());
      QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
    }
    dialogs.asked.clear();
    return true;
  }
  void run() { QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton); }
  QString report() const { return vs::ReportPathIn(vs::GetDefaultFolder()); }

  // Every result the window shows, its result fields and result tables, a cleared one
  // (blank, or 0 in any form) as blank.
  QStringList results() const {
    const auto shown = [](const QString& text) {
      const auto v = vp::parseRealNumber(text);
      return v && *v == 0 ? QString() : text;
    };
    QStringList out;
    for (vp::NumberField* f : w->findChildren<vp::NumberField*>())
      if (f->isReadOnly()) out << f->objectName() + ": " + shown(f->text());
    for (vw::ResultTable* t : w->findChildren<vw::ResultTable*>())
      for (int r = t->fixedRows(); r < t->rowCount(); ++r)
        for (int c = t->fixedCols(); c < t->colCount(); ++c)
          out << QStringLiteral("%1(%2,%3): %4").arg(t->objectName()).arg(c).arg(r).arg(shown(t->cells(c, r)));
    return out;
  }

  // Each input field of each window in turn, `text` typed without leaving it (so that no
  // exit check speaks first) and the window run; `check` judges what followed.
  template <class Check>
  int forEveryField(const QString& text, Check check) {
    int fields = 0;
    for (const vs::WindowClass& c : vs::windowClasses()) {
      const QString className = QString::fromLatin1(c.className);
      SCOPED_TRACE(className.toStdString());
      if (!open(c)) continue;
      for (const QString& name : inputFields()) {
        SCOPED_TRACE(name.toStdString());
        if (!open(c)) break;
        QPointer<vp::NumberField> field = w->findChild<vp::NumberField*>(name);
        if (!field || field->isReadOnly() || !field->isEnabled() || !field->isVisibleTo(w)) continue;
        const QString caption = vw::fieldCaption(field);
        // A field is named by what the user sees, never by its name in the code.
        EXPECT_NE(caption, name);
        QFile::remove(report());
        field->setText(text);  // clears the results
        const QStringList before = results();
        run();
        ++fields;
        check(className, field, caption, before);
      }
    }
    return fields;
  }

  vs::testing::Profile profile;
  YesDialogs dialogs;
};

TEST_F(EveryFieldNamed, TextInAFieldIsNamedByItsLabelAndNothingRuns) {
  const QString text = QStringLiteral("abc");
  const int fields =
      forEveryField(text, [&](const QString&, vp::NumberField* field, const QString& caption, const QStringList& before) {
        const auto kind = field->kind() == vp::NumberField::Whole ? vp::NumberKind::Whole : vp::NumberKind::Real;
        EXPECT_EQ(dialogs.messageTexts(), QStringList{vp::notANumberMessage(caption, text, kind)});
        EXPECT_EQ(w->focusWidget(), field);
        EXPECT_FALSE(QFile::exists(report()));
        EXPECT_EQ(results(), before);
      });
  EXPECT_GT(fields, 150);
}

TEST_F(EveryFieldNamed, AnEmptiedFieldIsNeverRunAsZero) {
  int meant = 0;
  const int fields = forEveryField(
      QString(), [&](const QString& window, vp::NumberField* field, const QString& caption, const QStringList& before) {
        if (emptyMeans(window, field->objectName())) {
          ++meant;
          EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
          return;
        }
        const QStringList boxes = dialogs.messageTexts();
        EXPECT_FALSE(boxes.isEmpty());
        EXPECT_FALSE(QFile::exists(report())) << "boxes: " << boxes.join(" | ").toStdString();
        EXPECT_EQ(results(), before);
        // Where the window's own checks let it pass, the run names it.
        const auto kind = field->kind() == vp::NumberField::Whole ? vp::NumberKind::Whole : vp::NumberKind::Real;
        if (!boxes.isEmpty() && boxes.last().contains(QStringLiteral(" is empty; it needs "))) {
          EXPECT_EQ(boxes.last(), vp::notANumberMessage(caption, QString(), kind));
        }
      });
  EXPECT_GT(fields, 150);
  // Every field listed is met (a window or field renamed would hide it).
  EXPECT_EQ(meant, static_cast<int>(std::size(kEmptyMeans)));
}

}  // namespace
