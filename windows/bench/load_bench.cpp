// "Open Data File" in the line intercept window, as a user does it: the click, the file
// read into the tables, and the window repainted. The sample file (6 lines, 24 plants)
// and the largest file the window takes (500 lines of 500 plants: 250500 values).
// Run off screen: build-test/bin/load_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <string>

#include "application.h"
#include "dialogs.h"
#include "folders.h"
#include "form_line.h"

namespace {

// 500 lines, each 100.00 long and crossing 500 plants whose widths run through 0.05 to
// 3.00 (every cell a value of its own kind: two decimals, some with fewer).
QByteArray largestLineFile() {
  QByteArray f = "Largest line intercept file: 500 lines of 500 plants\r\n";
  f += "2\t...% Confident Limits 1=90%, 2=95%, 3=99%\r\n";
  f += "1\t...Type of data 1=known area 2=unknown total area\r\n";
  f += "250000.00\t...Size of known area\r\n";
  f += "500.00\t...Width of baseline from which transects begin\r\n";
  f += "500\t...Total number of transect lines counted\r\n";
  for (int j = 1; j <= 500; ++j) f += QByteArray::number(j) + "\t500\t100.00\r\n";
  unsigned seed = 12345;
  for (int j = 1; j <= 500; ++j)
    for (int k = 1; k <= 500; ++k) {
      seed = seed * 1103515245u + 12345u;
      const int hundredths = 5 + static_cast<int>((seed >> 16) % 296);
      f += QByteArray::number(j) + '\t' + QByteArray::number(hundredths / 100) + '.' +
           QByteArray::number(hundredths % 100).rightJustified(2, '0') + "\r\n";
    }
  return f;
}

struct Setup {
  QTemporaryDir home;
  QString sample, largest;
  Setup() {
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    sample = vs::GetDataFolder() + "/Line.in";
    largest = home.path() + "/Largest.in";
    QFile f(largest);
    if (f.open(QIODevice::WriteOnly)) f.write(largestLineFile());
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

void open(benchmark::State& state, const QString& path) {
  vp::AnsweringDialogs dialogs;
  TFormLine w;
  w.show();
  QApplication::processEvents();
  for (auto _ : state) {
    dialogs.fileAnswers.push_back(path);
    w.OpenBitBtn1->click();
    QApplication::processEvents();  // the repaint that shows what was read
  }
  if (!dialogs.messageTexts().isEmpty()) {
    const std::string message = dialogs.messageTexts().first().toStdString();
    state.SkipWithError(message.c_str());
  }
}

void BM_OpenLineSample(benchmark::State& state) { open(state, setup().sample); }
BENCHMARK(BM_OpenLineSample)->Unit(benchmark::kMillisecond);

void BM_OpenLine500x500(benchmark::State& state) { open(state, setup().largest); }
BENCHMARK(BM_OpenLine500x500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  vs::VerdalisApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
