// What the series window costs a lesson's class: opening a large series file
// (read, worked out, shown) and working everything out again after a change
// of p, on the offscreen platform. Reports only.
#include "app/Laboratory.h"
#include "bench/LargeSeries.h"
#include "sim/seriesfile/SeriesFile.h"
#include "ui/series/SeriesWindow.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

QByteArray largeSeries()
{
    return QByteArray::fromStdString(writeSeriesCsv(largeSeriesRuns()));
}

struct OpenSeries {
    QTemporaryDir folder;
    QString path = folder.filePath("large.csv");
    // Its recovery copies go with the folder, not into the user's data.
    Laboratory laboratory{Experiment::Pacing::ByTimer, folder.filePath("recovery")};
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
