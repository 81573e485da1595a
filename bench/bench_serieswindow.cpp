// What the series window costs a lesson's class: opening a large series file
// (read, worked out, shown) and working everything out again after a change
// of p, on the offscreen platform. Reports only.
#include "Laboratory.h"
#include "SeriesFile.h"
#include "SeriesWindow.h"
#include "SwingTheory.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// 100 runs of 1,000 readings, each a pass through the bottom with a little scatter.
QByteArray largeSeries()
{
    std::vector<SeriesRun> runs;
    for (int i = 0; i < 100; ++i) {
        SeriesRun run;
        run.parameters = {10, 0, 10 + 120 * i / 99};
        const double halfPeriodMs = exactPeriodS(run.parameters.lengthCm, 0.1745) * 500;
        for (int pass = 0; pass < 1000; ++pass)
            run.timesMs.push_back(std::llround(pass * halfPeriodMs) + (pass * 7919) % 13 * 10);
        run.periodsPerInterval = PeriodsPerInterval{1};
        runs.push_back(std::move(run));
    }
    return QByteArray::fromStdString(writeSeriesCsv(runs));
}

struct OpenSeries {
    QTemporaryDir folder;
    QString path = folder.filePath("large.csv");
    Laboratory laboratory;
    SeriesWindow *window = nullptr;

    OpenSeries()
    {
        QFile file(path);
        const QByteArray contents = largeSeries();
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            qFatal("cannot write %s", qPrintable(path));
        file.close();
        laboratory.mainWindow.show();
        laboratory.mainWindow.activateWindow();
        if (!QTest::qWaitForWindowActive(&laboratory.mainWindow))
            qFatal("the main window never became active");
        QTest::keyClick(&laboratory.mainWindow, Qt::Key_E, Qt::ControlModifier);
        window = laboratory.seriesWindowIfOpened();
        if (!window)
            qFatal("the series window did not open");
    }
};

} // namespace

static void BM_OpenSeriesFile(benchmark::State &state)
{
    OpenSeries lesson;
    for (auto _ : state) {
        if (!lesson.window->openFiles({lesson.path}))
            state.SkipWithError("the file was refused");
        state.PauseTiming();
        lesson.laboratory.seriesDocument.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSeriesFile)->Unit(benchmark::kMillisecond);

static void BM_RefitAfterAChangeOfP(benchmark::State &state)
{
    OpenSeries lesson;
    lesson.window->openFiles({lesson.path});
    QAbstractItemModel *model = lesson.window->findChild<QTableView *>("seriesTable")->model();
    int halves = 2;
    for (auto _ : state) {
        halves = halves == 2 ? 4 : 2;
        model->setData(model->index(50, 7), halves, Qt::EditRole);
    }
}
BENCHMARK(BM_RefitAfterAChangeOfP)->Unit(benchmark::kMillisecond);
