#pragma once
// A test over every window of the window table, each made by its chapter's registration
// as the main menu makes it:
//     class EveryInputFile : public vw::testing::RegisteredWindows { ... };
//     ASSERT_TRUE(make(QStringLiteral("TFormPetersen")));
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include <utility>
#include <vector>

#include "procedure_window.h"
#include "window_registry.h"
#include "window_test_support.h"

namespace vw::testing {

class RegisteredWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { vs::registerAllWindows(factories()); }
  static vs::WindowFactories& factories() {
    static vs::WindowFactories f;
    return f;
  }
  void TearDown() override { closeWindow(); }

  // A fresh window of the class, shown and active (the one open before closed); null for
  // a class the table does not hold.
  ProcedureWindow* make(const QString& className) {
    closeWindow();
    const vs::WindowFactory* factory = factories().find(className);
    if (!factory) return nullptr;
    w = qobject_cast<ProcedureWindow*>((*factory)(nullptr));
    if (!w) return nullptr;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  void closeWindow() {
    if (w) w->close();
    flushDeletes();
  }
  // The classes with an input file, each with its sample files (the window table).
  static std::vector<std::pair<QString, QStringList>> samples() {
    std::vector<std::pair<QString, QStringList>> out;
    for (const vs::WindowClass& c : vs::windowClasses())
      if (*c.inputFile) out.emplace_back(QString::fromLatin1(c.className), vs::sampleFiles(c));
    return out;
  }

  // The number fields of the window a user types into, by name (shown, enabled, not a
  // result).
  QStringList inputFields() const {
    QStringList out;
    for (vp::NumberField* f : w->findChildren<vp::NumberField*>())
      if (!f->isReadOnly() && f->isEnabled() && f->isVisibleTo(w) && !f->objectName().isEmpty())
        out << f->objectName();
    return out;
  }

  QPointer<ProcedureWindow> w;
};

}  // namespace vw::testing
