// Every window the program can open, taken from the window table (so that none is left
// out), as a user first sees it on a 1280 x 900 screen: opened, its sample file loaded and
// run. Then every field, label and result lies whole in the window without scrolling;
// every shown column of every table is as wide as its heading and widest text, and every
// heading row as high as its turned or several-line headings; each table shows at least
// eight of its rows (all of them when it has fewer), and all its columns where the window
// has room for them; every field, list and table has a name for assistive tools. With
// VERDALIS_SCREENSHOTS=folder a picture of each window is left there.
// Expected values: none (the test computes no result to compare).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>
#include <string>
#include <vector>

#include "dialogs.h"
#include "folders.h"
#include "procedure_window.h"
#include "shell_test_support.h"
#include "string_grid.h"
#include "window_frame.h"
#include "window_registry.h"
#include "window_test_support.h"

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 900;

// The off-screen platform takes its screens from a configuration file: one screen of
// 1280 x 900, set before the application starts (unless another platform was chosen).
const bool kScreenConfigured = [] {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && platform != "offscreen") return false;
  static QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("screen.json"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(QStringLiteral(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": %1, "height": %2,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                 .arg(kScreenWidth)
                 .arg(kScreenHeight)
                 .toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
  return true;
}();

// Questions of a run are answered Yes (go on), every other box Ok.
class YesDialogs : public vp::AnsweringDialogs {
 public:
  vp::Answer message(QWidget* parent, const vp::MessageRequest& request) override {
    if (request.kind == vp::MessageKind::Question) messageAnswers.push_front(vp::Answer::Yes);
    return AnsweringDialogs::message(parent, request);
  }
};

std::vector<std::string> everyWindowClass() {
  std::vector<std::string> out;
  for (const vs::WindowClass& c : vs::windowClasses()) out.emplace_back(c.className);
  return out;
}

std::string controlName(const QWidget* c) {
  return c->objectName().isEmpty() ? c->metaObject()->className() : c->objectName().toStdString();
}

void settle() {
  for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

// Whether `c` and every widget it lies in are shown.
bool shown(const QWidget* c) { return c->isVisible(); }

// Every control lies whole in the window's content, and the content whole in the window.
void expectControlsWhole(QWidget* window, QWidget* content) {
  const QRect inContent = content->rect();
  for (QWidget* c : content->findChildren<QWidget*>()) {
    if (!shown(c)) continue;
    const bool field = qobject_cast<QLineEdit*>(c) && !qobject_cast<QComboBox*>(c->parentWidget());
    const bool control = field || qobject_cast<QComboBox*>(c) || qobject_cast<QPushButton*>(c) ||
                         qobject_cast<QGroupBox*>(c) || qobject_cast<vp::StringGrid*>(c) ||
                         (qobject_cast<QLabel*>(c) && !qobject_cast<QLabel*>(c)->text().isEmpty());
    if (!control) continue;
    // Items of a tab page that is not shown are not visible; those shown lie in the page.
    const std::string name = controlName(c);
    const QRect r(c->mapTo(content, QPoint(0, 0)), c->size());
    EXPECT_TRUE(inContent.contains(r)) << name << " outside the window";
    if (auto* wrapped = qobject_cast<QLabel*>(c); wrapped && wrapped->wordWrap()) {
      // A label that wraps its words (the note line) takes as many lines as its width needs.
      EXPECT_GE(wrapped->height(), wrapped->heightForWidth(wrapped->width()))
          << name << " cut: " << wrapped->text().toStdString();
    } else if (auto* l = qobject_cast<QLabel*>(c)) {
      const QSize natural = l->sizeHint().expandedTo(l->minimumSizeHint());
      EXPECT_GE(l->width(), natural.width()) << name << " cut: " << l->text().toStdString();
      EXPECT_GE(l->height(), natural.height()) << name << " cut: " << l->text().toStdString();
    } else if (field) {
      auto* f = qobject_cast<QLineEdit*>(c);
      const int frame = f->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, f);
      EXPECT_GE(f->width() - 2 * frame - 4, f->fontMetrics().horizontalAdvance(f->text()))
          << name << " clips " << f->text().toStdString();
    } else if (qobject_cast<QGroupBox*>(c) || qobject_cast<QPushButton*>(c)) {
      const QSize natural = c->sizeHint().expandedTo(c->minimumSizeHint());
      EXPECT_GE(c->width(), natural.width()) << name;
      EXPECT_GE(c->height(), natural.height()) << name;
    }
  }
  // Nothing scrolls on this screen unless what the window shows is larger than the screen.
  if (auto* area = qobject_cast<QScrollArea*>(content->parentWidget() ? content->parentWidget()->parentWidget() : nullptr)) {
    const QSize screen = window->screen()->availableGeometry().size();
    const QSize least = content->minimumSizeHint();
    if (least.height() <= screen.height())
      EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << "the window scrolls";
    else
      std::cout << "[ NOTE     ] scrolls: its smallest content is " << least.height() << " px high\n";
    if (least.width() <= screen.width())
      EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << "the window scrolls";
    else
      std::cout << "[ NOTE     ] scrolls: its smallest content is " << least.width() << " px wide\n";
  }
  const QRect screen = window->screen()->availableGeometry();
  EXPECT_LE(window->frameGeometry().width(), screen.width());
  EXPECT_LE(window->frameGeometry().height(), screen.height());
}

// Each shown table: every column as wide as its texts, every heading row as high as its
// texts, at least min(8, rows) rows in view and, where `allColumns`, every column too.
void expectTablesWhole(QWidget* content, bool allColumns) {
  for (vp::StringGrid* t : content->findChildren<vp::StringGrid*>()) {
    if (!shown(t)) continue;
    const std::string name = controlName(t);
    for (int c = 0; c < t->colCount(); ++c) {
      if (t->isColumnHidden(c)) continue;
      for (int r = 0; r < t->rowCount(); ++r) {
        const QPoint anchor = t->mergeAnchor(c, r);
        if (anchor != QPoint(c, r)) continue;  // a merged area is measured at its anchor
        const QSize text = t->textSize(c, r);
        if (text.isEmpty()) continue;
        int width = 0, height = 0;
        int cols = 1, rows = 1;
        if (const auto* m = t->mergeAt(c, r)) {
          cols = m->cols;
          rows = m->rows;
        }
        for (int i = c; i < c + cols && i < t->colCount(); ++i) width += t->effectiveColWidth(i);
        for (int i = r; i < r + rows && i < t->rowCount(); ++i) height += t->effectiveRowHeight(i);
        EXPECT_GE(width, text.width() + vp::StringGrid::kTextMargin)
            << name << " column " << c << " cuts \"" << t->cells(c, r).toStdString() << "\" (row " << r << ")";
        if (r < t->fixedRows()) {
          EXPECT_GE(height, text.height() + vp::StringGrid::kTextMargin)
              << name << " heading row " << r << " cuts \"" << t->cells(c, r).toStdString() << "\"";
        }
      }
    }
    const int dataRows = t->rowCount() - t->fixedRows();
    const int wanted = std::min(8, dataRows);
    int rowsHeight = 0;
    for (int r = t->fixedRows(); r < t->fixedRows() + wanted; ++r) rowsHeight += t->effectiveRowHeight(r);
    EXPECT_GE(t->viewport()->height(), rowsHeight) << name << " shows fewer than " << wanted << " rows";
    if (allColumns) {
      int columnsWidth = 0;
      for (int c = t->fixedCols(); c < t->colCount(); ++c) columnsWidth += t->effectiveColWidth(c);
      EXPECT_GE(t->viewport()->width(), columnsWidth) << name << " hides some of its columns";
    }
  }
}

// Every field, list and table has a name for assistive tools.
void expectAccessibleNames(QWidget* content) {
  for (QWidget* c : content->findChildren<QWidget*>()) {
    if (!shown(c)) continue;
    const bool named = (qobject_cast<QLineEdit*>(c) && !qobject_cast<QComboBox*>(c->parentWidget())) ||
                       qobject_cast<QComboBox*>(c) || qobject_cast<vp::StringGrid*>(c);
    if (named) {
      EXPECT_FALSE(c->accessibleName().isEmpty()) << controlName(c) << " has no accessible name";
    }
  }
}

class EveryWindow : public ::testing::TestWithParam<std::string> {
 protected:
  vs::testing::Profile profile;
  YesDialogs dialogs;
};

TEST_P(EveryWindow, OpensShowingItsInputsAndResultsWhole) {
  ASSERT_TRUE(kScreenConfigured) << "run on the off-screen platform";
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(kScreenWidth, kScreenHeight));
  const QString className = QString::fromStdString(GetParam());
  vs::WindowFactories factories;
  vs::registerAllWindows(factories);
  const vs::WindowFactory* make = factories.find(className);
  ASSERT_TRUE(make) << "no window is registered for " << GetParam();
  QPointer<QDialog> d = (*make)(nullptr);
  d->show();
  settle();
  auto* w = qobject_cast<vw::ProcedureWindow*>(d.data());
  if (w && !w->identity().inputFile.isEmpty()) {
    const QString sample = vs::GetDataFolder() + w->identity().inputFile;
    if (QFile::exists(sample)) {
      dialogs.fileAnswers.push_back(sample);
      QTest::mouseClick(w->OpenBitBtn1, Qt::LeftButton);
      settle();
    }
  }
  if (w) {
    QTest::mouseClick(w->RunBitBtn1, Qt::LeftButton);
    settle();
  }
  // Where pages of results stand, each page in turn.
  QTabWidget* pages = w ? w->resultPages() : nullptr;
  const int pageCount = pages ? pages->count() : 1;
  for (int page = 0; page < pageCount; ++page) {
    SCOPED_TRACE(pages ? "page " + std::to_string(page + 1) : std::string());
    if (pages) {
      pages->setCurrentIndex(page);
      settle();
    }
    vw::testing::screenshot(d, className + (pages ? QStringLiteral("-page%1").arg(page + 1) : QString()));
    QWidget* content = w ? w->frameContent() : d.data();
    expectControlsWhole(d, content);
    // Every column in view where the window shows all it would show.
    const bool room = !w || w->size().expandedTo(w->frameContent()->sizeHint()) == w->size();
    expectTablesWhole(content, room);
    expectAccessibleNames(content);
  }
  d->close();
  vw::testing::flushDeletes();
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(everyWindowClass()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
