#pragma once
// Set-up shared by the GoogleTest mains of the programs that test widgets: windows are
// drawn off screen unless the caller chose a platform, and Qt gets a private runtime
// folder when the session has none (it warns otherwise).
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>

namespace vdtest {

inline void prepareOffscreen() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QByteArray runtime = "/tmp/verdalis-test-runtime-" + QByteArray::number(getuid());
    mkdir(runtime.constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", runtime);
  }
}

}  // namespace vdtest
