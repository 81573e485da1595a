// The cost of one step of the swing with its repaint, on the offscreen
// platform: the model, the paint of the changed rectangle, and Qt's repaint
// machinery, without an X server. Reports only.
#include "app/Laboratory.h"

#include <QTest>
#include <benchmark/benchmark.h>

static void BM_StepWithRepaint(benchmark::State &run)
{
    Laboratory laboratory;
    MainWindow &window = laboratory.mainWindow;
    Experiment &experiment = laboratory.experiment;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        run.SkipWithError("the main window never became active");
        return;
    }
    for (auto _ : run)
        experiment.step();
}
BENCHMARK(BM_StepWithRepaint);
