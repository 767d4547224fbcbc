// The string grid with the largest table the windows use (500 lines by 500 plants plus
// two header rows and columns): filling every cell, showing it, fitting the columns.
// Run off screen: QT_QPA_PLATFORM=offscreen build-test/bin/grid_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include "string_grid.h"

namespace {

constexpr int kSide = 500;

void fill(vp::StringGrid& g) {
  g.beginUpdate();
  for (int c = 2; c < kSide + 2; ++c) g.setCells(c, 1, QString::number(c - 1));
  for (int r = 2; r < kSide + 2; ++r) {
    g.setCells(1, r, QString::number(r - 1));
    for (int c = 2; c < kSide + 2; ++c) g.setCells(c, r, QStringLiteral("0"));
  }
  g.endUpdate();
}

vp::StringGrid* makeGrid() {
  auto* g = new vp::StringGrid;
  g->setFixedRows(2);
  g->setFixedCols(2);
  g->setColCount(kSide + 2);
  g->setRowCount(kSide + 2);
  g->setCells(2, 0, "<p align=\"left\"> Line Number</p>");
  g->mergeCells(2, 0, kSide, 1);
  g->setCells(0, 2, "Width  ");
  g->mergeCells(0, 2, 1, kSide);
  g->setRotated(0, 2, true);
  g->resize(800, 600);
  return g;
}

// Every cell written (fresh texts each time, so every write stores).
void BM_FillAllCells(benchmark::State& state) {
  std::unique_ptr<vp::StringGrid> g(makeGrid());
  int round = 0;
  for (auto _ : state) {
    const QString v = QString::number(++round);
    g->beginUpdate();
    for (int r = 2; r < kSide + 2; ++r)
      for (int c = 2; c < kSide + 2; ++c) g->setCells(c, r, v);
    g->endUpdate();
  }
}
BENCHMARK(BM_FillAllCells)->Unit(benchmark::kMillisecond);

// Painting the visible part, headers included.
void BM_Render(benchmark::State& state) {
  std::unique_ptr<vp::StringGrid> g(makeGrid());
  fill(*g);
  g->show();
  for (auto _ : state) benchmark::DoNotOptimize(g->grab().toImage());
}
BENCHMARK(BM_Render)->Unit(benchmark::kMillisecond);

// Fitting all 502 columns to their texts.
void BM_AutoSizeColumns(benchmark::State& state) {
  std::unique_ptr<vp::StringGrid> g(makeGrid());
  fill(*g);
  for (auto _ : state) g->autoSizeColumns();
}
BENCHMARK(BM_AutoSizeColumns)->Unit(benchmark::kMillisecond);

// Shrinking to 10 lines and growing back (the window's size field).
void BM_ShrinkAndGrow(benchmark::State& state) {
  std::unique_ptr<vp::StringGrid> g(makeGrid());
  fill(*g);
  for (auto _ : state) {
    g->setColCount(12);
    g->setRowCount(12);
    g->setColCount(kSide + 2);
    g->setRowCount(kSide + 2);
  }
}
BENCHMARK(BM_ShrinkAndGrow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
