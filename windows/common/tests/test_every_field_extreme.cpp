// Expected values: none (no result is compared with a value; only what a result may look like).
// Extreme values typed into every input field of every window: each window made from the
// window table by its chapter's registration, its sample file loaded and run, then each
// number field that takes typing, in turn, given each value of a small table (0, -1, -0,
// the largest and smallest doubles, a value beyond 32 bits, a value of 40 digits, the ends
// of the 32-bit ranges) and run again, every box answered through the dialog seam (a
// question of the run with Yes, to go on as far as the window lets a user go). After each
// run no result field shows a text that is not a number, and no result field or result
// table cell shows "inf", "nan" or -0: a value the window cannot take is refused with a
// message, a result that cannot be estimated is blank with its reason. The faults known and
// not yet mended are listed (kKnownFaults).
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QRegularExpression>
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
#include "shell_test_support.h"
#include "string_grid.h"
#include "window_registry.h"
#include "window_test_support.h"

using namespace vw::testing;

namespace {

// Questions of a run are answered Yes (go on), every other box Ok.
class YesDialogs : public vp::AnsweringDialogs {
 public:
  vp::Answer message(QWidget* parent, const vp::MessageRequest& request) override {
    if (request.kind == vp::MessageKind::Question) messageAnswers.push_front(vp::Answer::Yes);
    return AnsweringDialogs::message(parent, request);
  }
};

const QString kFortyDigits = QStringLiteral("1234567890123456789012345678901234567890");

// The values typed: a whole-number field gets those a whole number can be (and the ends of
// the 32-bit range), a decimal field every one (and the ends of the 32-bit real range that
// engines compute in: the largest, and the smallest the run takes).
const QStringList kWholeValues = {QStringLiteral("0"),           QStringLiteral("-1"), QStringLiteral("-0"),
                                  QStringLiteral("99999999999"), kFortyDigits,         QStringLiteral("2147483647"),
                                  QStringLiteral("-2147483648")};
const QStringList kDecimalValues = {QStringLiteral("0"),      QStringLiteral("-1"),      QStringLiteral("-0"),
                                    QStringLiteral("1e308"),  QStringLiteral("1e-308"),  QStringLiteral("99999999999"),
                                    kFortyDigits,             QStringLiteral("3.4e38"),  QStringLiteral("-3.4e38"),
                                    QStringLiteral("1.2e-38")};

// Faults known and not yet mended (none now): a window, a field, a value and what the window
// shows. Each case still runs (no crash, no hang); only its results are not checked, and
// every case listed must be reached. Mend one, drop its line.
struct KnownFault {
  const char* window;
  const char* field;
  const char* value;
  const char* shows;
};
const std::vector<KnownFault> kKnownFaults = {
};

bool knownFault(const QString& window, const QString& field, const QString& value) {
  for (const KnownFault& f : kKnownFaults)
    if (window == QLatin1String(f.window) && field == QLatin1String(f.field) && value == QLatin1String(f.value))
      return true;
  return false;
}

// A text no result may show: not finite, or a zero with a minus sign.
bool nonsense(const QString& text) {
  static const QRegularExpression notFinite(QStringLiteral("\\b(inf|infinity|nan)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression minusZero(QStringLiteral("^-0*\\.?0*(E[+-]?\\d+)?$"),
                                            QRegularExpression::CaseInsensitiveOption);
  const QString t = text.trimmed();
  return notFinite.match(t).hasMatch() || minusZero.match(t).hasMatch();
}

// A result field's text is empty or a number (thousands separators allowed).
bool numberOrBlank(const QString& text) {
  QString t = text.trimmed();
  t.remove(u',');
  return t.isEmpty() || vp::parseRealNumber(t).has_value();
}

class EveryFieldExtreme : public RegisteredWindows {
 protected:
  void load(const QString& path) {
    dialogs.fileAnswers.push_back(path);
    QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
  }
  void run() { QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton); }

  // The number fields a user types into, by name (shown, enabled, not a result).
  QStringList inputFields() const {
    QStringList out;
    for (vp::NumberField* f : w->findChildren<vp::NumberField*>())
      if (!f->isReadOnly() && f->isEnabled() && f->isVisibleTo(w) && !f->objectName().isEmpty())
        out << f->objectName();
    return out;
  }

  // What the results show that no result may: each as "name: text".
  QStringList nonsenseShown() const {
    QStringList out;
    for (vp::NumberField* f : w->findChildren<vp::NumberField*>()) {
      if (!f->isReadOnly()) continue;
      if (nonsense(f->text()) || !numberOrBlank(f->text())) out << f->objectName() + ": " + f->text();
    }
    for (vw::ResultTable* t : w->findChildren<vw::ResultTable*>())
      for (int r = t->fixedRows(); r < t->rowCount(); ++r)
        for (int c = t->fixedCols(); c < t->colCount(); ++c)
          if (nonsense(t->cells(c, r)))
            out << QStringLiteral("%1(%2,%3): %4").arg(t->objectName()).arg(c).arg(r).arg(t->cells(c, r));
    return out;
  }

  vs::testing::Profile profile;
  YesDialogs dialogs;
};

TEST_F(EveryFieldExtreme, NoResultShowsNonsense) {
  int windows = 0, runs = 0, skipped = 0;
  for (const vs::WindowClass& c : vs::windowClasses()) {
    const QString className = QString::fromLatin1(c.className);
    const QStringList files = vs::sampleFiles(c);
    if (files.isEmpty()) continue;
    SCOPED_TRACE(className.toStdString() + " " + files.first().toStdString());
    ASSERT_TRUE(make(className));
    ++windows;
    load(vs::GetDataFolder() + files.first());
    run();
    EXPECT_TRUE(nonsenseShown().isEmpty()) << nonsenseShown().join(" | ").toStdString();
    for (const QString& name : inputFields()) {
      // Each field from the sample's values, the others as the sample has them.
      ASSERT_TRUE(make(className));
      load(vs::GetDataFolder() + files.first());
      QPointer<vp::NumberField> field = w->findChild<vp::NumberField*>(name);
      if (!field || field->isReadOnly() || !field->isEnabled() || !field->isVisibleTo(w)) continue;
      const QStringList& values = field->kind() == vp::NumberField::Whole ? kWholeValues : kDecimalValues;
      for (const QString& value : values) {
        SCOPED_TRACE((name + " = " + value).toStdString());
        type(field, value);
        QTest::keyClick(field, Qt::Key_Tab);
        dialogs.asked.clear();
        run();
        ++runs;
        if (knownFault(className, name, value)) {
          ++skipped;
          continue;
        }
        const QStringList bad = nonsenseShown();
        EXPECT_TRUE(bad.isEmpty()) << bad.join(" | ").toStdString() << "\n  boxes: "
                                   << dialogs.messageTexts().join(" | ").toStdString();
        if (!field) break;
      }
    }
  }
  EXPECT_GT(windows, 60);
  EXPECT_GT(runs, 300);
  // Every known fault is met (a window or field renamed would hide it).
  EXPECT_EQ(skipped, static_cast<int>(std::size(kKnownFaults)));
}

}  // namespace
