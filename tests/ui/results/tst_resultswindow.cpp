#include "app/Application.h"
#include "sim/RunRecorder.h"
#include "sim/RunSummary.h"
#include "sim/SeriesFigures.h"
#include "tests/Program.h"
#include "ui/plot/AccuracyPlot.h"
#include "ui/plot/PlotExport.h"
#include "ui/plot/PlotStyle.h"
#include "ui/report/TimingReport.h"
#include "ui/results/AccuracyGraph.h"
#include "ui/results/EnergyGraph.h"
#include "ui/results/PhaseGraph.h"
#include "ui/results/ResultsViews.h"
#include "ui/results/ResultsWindow.h"
#include "ui/results/ThetaGraph.h"
#include "ui/series/SeriesWindow.h"

#include <QAbstractItemModel>
#include <QBackingStore>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The readings' times as the log shows them, in seconds from the run's first.
QList<double> loggedSeconds(const MainWindow &mainWindow)
{
    QList<double> seconds;
    for (const QString &line : find<LogView>(mainWindow, "log")->text().split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral(" - ")) && line.endsWith(QStringLiteral(" s")))
            seconds << line.section(QStringLiteral(" - "), 1).chopped(2).toDouble();
    return seconds;
}

QString cell(const QTableView *table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

enum class Opening { Shortcut, LogMenu, SurfaceMenu };

// The three views that draw the swing, in the order of their tabs.
enum View { AngleView, EnergyView, PhaseView };

const PlotStyle Style = PlotStyle::print();

int countPixels(const QImage &image, const std::function<bool(const QColor &)> &accepts)
{
    int found = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            found += accepts(image.pixelColor(x, y));
    return found;
}

// The curve's blue, its antialiased edges included.
bool isCurve(const QColor &c)
{
    return c.blue() - c.red() > 60 && c.blue() - c.green() > 30;
}

// What the backing store shows of a widget against a fresh painting of it: the
// pixels that differ.
int differingFromFresh(QWidget *window, QWidget *widget)
{
    QPaintDevice *store = window->backingStore()->paintDevice();
    if (store->devType() != QInternal::Image)
        return -1;
    const qreal scale = window->devicePixelRatioF();
    const QRect onWindow(widget->mapTo(window, QPoint(0, 0)) * scale, widget->size() * scale);
    const QImage onScreen =
        static_cast<QImage *>(store)->copy(onWindow).convertToFormat(QImage::Format_RGB32);
    const QImage fresh = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (onScreen.size() != fresh.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            differing += onScreen.pixel(x, y) != fresh.pixel(x, y);
    return differing;
}

// Answers the next context menu: reads the item fromEnd places before its
// last (0: the last), then chooses it with the keyboard.
void chooseMenuItemWhenShown(int fromEnd, QString *itemText)
{
    QTimer::singleShot(0, [fromEnd, itemText] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        const QList<QAction *> actions = menu->actions();
        const QAction *item = actions.at(actions.size() - 1 - fromEnd);
        *itemText = item->text() + QLatin1Char('|') + item->shortcut().toString();
        for (int up = 0; up <= fromEnd; ++up)
            QTest::keyClick(menu, Qt::Key_Up); // the first wraps round to the last item
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// Closes whatever message box a failed save shows.
struct MessageBoxCloser {
    QTimer timer;
    MessageBoxCloser()
    {
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        timer.start(20);
    }
};

} // namespace

Q_DECLARE_METATYPE(View)

class TestResultsWindow : public QObject
{
    Q_OBJECT

    // A run with a reading at 0.1 s and then every 0.3 s, then stopped.
    static void takeReadings(Program &program, int count)
    {
        MainWindow &mainWindow = program.mainWindow;
        Experiment &experiment = program.experiment;
        QTest::mouseClick(find<PushButton>(mainWindow, "startButton"), Qt::LeftButton);
        for (int reading = 0; reading < count; ++reading) {
            experiment.runFor(reading == 0 ? 100 : 300);
            QTest::mouseClick(find<PushButton>(mainWindow, "measureButton"), Qt::LeftButton);
        }
        QTest::mouseClick(find<PushButton>(mainWindow, "stopButton"), Qt::LeftButton);
    }

    // The run goes on for ms while the window follows it as it does live: a
    // refresh, and its paint, every RefreshIntervalMs of the run.
    static void runFollowed(Program &program, ResultsWindow &results, std::uint32_t ms)
    {
        for (std::uint32_t done = 0; done < ms; done += ResultsWindow::RefreshIntervalMs) {
            program.experiment.runFor(
                std::min<std::uint32_t>(ResultsWindow::RefreshIntervalMs, ms - done));
            results.refresh();
            QCoreApplication::processEvents();
        }
    }

    // Steps the run tick by tick until reached() holds, for at most 15 s of it.
    static bool runUntil(Experiment &experiment, const std::function<bool()> &reached)
    {
        while (!reached() && experiment.isRunning() && experiment.elapsedMs() < 15'000)
            experiment.runFor(Experiment::TickMs);
        return reached();
    }

    static bool modelPeriodKnown(const Experiment &experiment)
    {
        return experiment.runRecorder().modelPeriodS().has_value();
    }

    // Enters the initial values as a person would, and OK.
    static void setInitialValues(Program &program, int speedCmPerS, int lengthCm, int angleDeg)
    {
        program.openSettings();
        InitialValuesWindow &values = program.initialValuesWindow;
        Program::typeInto(find<SpinField>(values, "speedField"), QString::number(speedCmPerS));
        Program::typeInto(find<SpinField>(values, "lengthField"), QString::number(lengthCm));
        Program::typeInto(find<SpinField>(values, "angleField"), QString::number(angleDeg));
        QTest::mouseClick(find<PushButton>(values, "okButton"), Qt::LeftButton);
        QTRY_VERIFY(program.mainWindow.isActiveWindow());
    }

    static QWidget *viewGraph(ResultsWindow &results, View view)
    {
        switch (view) {
        case EnergyView:
            return find<EnergyGraph>(results, "energyGraph");
        case PhaseView:
            return find<PhaseGraph>(results, "phaseGraph");
        default:
            return find<ThetaGraph>(results, "thetaGraph");
        }
    }

    // Alt+1, 2 or 3 in the window, as a person picks a view from the keyboard.
    static void chooseView(ResultsWindow &results, View view)
    {
        QTest::keyClick(&results, static_cast<Qt::Key>(Qt::Key_1 + int(view)), Qt::AltModifier);
    }

    static ResultsWindow *openWithShortcut(Program &program)
    {
        QTest::keyClick(&program.mainWindow, Qt::Key_R, Qt::ControlModifier);
        ResultsWindow *results = program.resultsWindowIfOpened();
        if (results && QTest::qWaitForWindowActive(results))
            results->refresh();
        return results;
    }

private slots:
    void opensThreeWays_data()
    {
        QTest::addColumn<Opening>("opening");
        QTest::addRow("Ctrl+R") << Opening::Shortcut;
        QTest::addRow("the log's menu") << Opening::LogMenu;
        QTest::addRow("the picture's menu") << Opening::SurfaceMenu;
    }

    void opensThreeWays()
    {
        QFETCH(Opening, opening);
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        QVERIFY(!program.resultsWindowIfOpened());

        QString lastItem;
        if (opening == Opening::Shortcut) {
            QTest::keyClick(find<LogView>(mainWindow, "log"), Qt::Key_R, Qt::ControlModifier);
        } else {
            QWidget *target = opening == Opening::LogMenu
                                  ? find<LogView>(mainWindow, "log")->viewport()
                                  : static_cast<QWidget *>(&mainWindow);
            const QPoint at = opening == Opening::LogMenu ? QPoint(20, 20) : QPoint(200, 300);
            // The series window's item and the handbook's come after this one.
            chooseMenuItemWhenShown(2, &lastItem);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &event);
            QCOMPARE(lastItem, QStringLiteral("Výsledky merania…|Ctrl+R"));
        }
        ResultsWindow *results = program.resultsWindowIfOpened();
        QVERIFY(results);
        QTRY_VERIFY(results->isActiveWindow());
        QCOMPARE(results->windowTitle(), QStringLiteral("Výsledky merania"));
        QVERIFY(!results->parentWidget());

        // Escape hides it; opening again brings back the same window.
        QTest::keyClick(results, Qt::Key_Escape);
        QVERIFY(!results->isVisible());
        Program::activate(mainWindow);
        QTest::keyClick(&mainWindow, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(program.resultsWindowIfOpened(), results);
        QTRY_VERIFY(results->isActiveWindow());
    }

    // On a screen lower than the window (ctest runs this on a 1024x600 one),
    // it opens smaller and whole on the screen, its buttons within reach.
    void opensWholeOnTheScreen()
    {
        Program program;
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        const QRect screen = results->screen()->availableGeometry();
        if (screen.height() >= 700)
            QSKIP("the screen is as high as the window: see the small-screen run");
        QVERIFY2(screen.contains(results->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on a %5x%6 screen")
                                .arg(results->frameGeometry().x())
                                .arg(results->frameGeometry().y())
                                .arg(results->frameGeometry().width())
                                .arg(results->frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));
        const PushButton *addToSeries = find<PushButton>(*results, "addToSeriesButton");
        QVERIFY(results->rect().contains(
            QRect(addToSeries->mapTo(results, QPoint(0, 0)), addToSeries->size())));
    }

    // On a classroom laptop's screen the results and the series open narrowed
    // beside the main window, with each of their buttons whole and apart.
    void leavesTheLabInSight()
    {
        Program program;
        const QRect screen = program.mainWindow.screen()->availableGeometry();
        if (screen.width() != 1280 && screen.width() != 1366)
            QSKIP("needs a laptop's screen: see the laptop-screen runs");
        // A run, so that the facts hold their longest lines.
        takeReadings(program, 5);
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        // Every fact readable in its column without scrolling sideways, and
        // every tab's name whole (its short one where the whole ones do not fit).
        const auto *facts = find<QScrollArea>(*results, "factsBox");
        for (const char *name : {"parametersText", "theoryText", "statisticsText"}) {
            const QLabel *text = find<QLabel>(*results, name);
            const QRect place(text->mapTo(facts->viewport(), QPoint(0, 0)), text->size());
            QVERIFY2(facts->viewport()->rect().right() >= place.right(),
                     qPrintable(QStringLiteral("%1 ends at %2 in a viewport of %3")
                                    .arg(QLatin1String(name))
                                    .arg(place.right())
                                    .arg(facts->viewport()->width())));
        }
        const QTabBar *tabs = find<QTabWidget>(*results, "graphViews")->tabBar();
        const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int index = 0; index < tabs->count(); ++index)
            QVERIFY2(tabs->tabRect(index).width() >=
                         tabs->fontMetrics().horizontalAdvance(tabs->tabText(index)) + padding,
                     qPrintable(tabs->tabText(index)));
        // One run in the series, so that its lesson says what one run gives.
        QTest::keyClick(results, Qt::Key_P, Qt::AltModifier);
        QTest::keyClick(results, Qt::Key_E, Qt::ControlModifier);
        SeriesWindow *series = program.seriesWindowIfOpened();
        QVERIFY(series);
        QVERIFY(QTest::qWaitForWindowActive(series));
        for (QWidget *window : {static_cast<QWidget *>(results), static_cast<QWidget *>(series)}) {
            const QString where = window->objectName();
            QVERIFY2(!window->frameGeometry().intersects(program.mainWindow.frameGeometry()),
                     qPrintable(where));
            QVERIFY2(screen.contains(window->frameGeometry()),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, least %6 wide")
                                    .arg(where)
                                    .arg(window->frameGeometry().x())
                                    .arg(window->frameGeometry().y())
                                    .arg(window->frameGeometry().width())
                                    .arg(window->frameGeometry().height())
                                    .arg(window->minimumSizeHint().width())));
            QVERIFY2(window->width() < 500, qPrintable(where)); // narrowed, not just moved
            QList<QRect> taken;
            for (const QWidget *control : window->findChildren<QWidget *>()) {
                if (!qobject_cast<const QAbstractButton *>(control) &&
                    !qobject_cast<const QComboBox *>(control))
                    continue;
                if (!control->isVisibleTo(window) || control->parentWidget()->inherits("QTabBar"))
                    continue;
                const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
                const QString which = where + QLatin1Char(' ') + control->objectName();
                QVERIFY2(window->rect().contains(place), qPrintable(which));
                QVERIFY2(control->width() >= control->minimumSizeHint().width(), qPrintable(which));
                for (const QRect &other : taken)
                    QVERIFY2(!other.intersects(place), qPrintable(which));
                taken << place;
            }
            QVERIFY2(taken.size() >= 6, qPrintable(where));
        }
        // The series table keeps room for five runs beside its lesson's text.
        const QTableView *runs = find<QTableView>(*series, "seriesTable");
        QVERIFY2(runs->viewport()->height() >= 5 * runs->verticalHeader()->defaultSectionSize(),
                 qPrintable(QString::number(runs->viewport()->height())));
    }

    // The log keeps Qt's own edit menu, with the new items after a separator.
    void logMenuKeepsTheEditItems()
    {
        Program program;
        QStringList texts;
        QTimer::singleShot(0, [&texts] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (const QAction *action : menu->actions())
                texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
            menu->close();
        });
        QWidget *viewport = find<LogView>(program.mainWindow, "log")->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                viewport->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(viewport, &event);
        QVERIFY2(texts.size() > 4, qPrintable(texts.join(", ")));
        QCOMPARE(texts.mid(texts.size() - 4),
                 (QStringList{QStringLiteral("|"), QStringLiteral("Výsledky merania…"),
                              QStringLiteral("Séria meraní…"), QStringLiteral("Pomocník")}));
        QVERIFY(texts.join(",").remove(QLatin1Char('&')).contains(QStringLiteral("Kopírovať")));
    }

    void tableAndStatisticsAfterARun()
    {
        Program program;
        takeReadings(program, 5);
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        const QTableView *table = find<QTableView>(*results, "readingsTable");

        const QList<double> logged = loggedSeconds(program.mainWindow);
        QCOMPARE(logged.size(), 5);
        QCOMPARE(table->model()->rowCount(), 5);
        double sum = 0;
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(cell(table, row, 0), QString::number(row + 1));
            QCOMPARE(cell(table, row, 1), withCommas(QString::number(logged[row], 'f', 2)));
            if (row == 0) {
                QVERIFY(cell(table, row, 2).isEmpty());
            } else {
                QCOMPARE(cell(table, row, 2),
                         withCommas(QString::number(logged[row] - logged[row - 1], 'f', 2)));
                sum += logged[row] - logged[row - 1];
            }
        }
        const QString statistics = find<QLabel>(*results, "statisticsText")->text();
        QVERIFY2(statistics.contains(QStringLiteral("n = 4")), qPrintable(statistics));
        const QRegularExpressionMatch mean =
            QRegularExpression(QStringLiteral("Δt̄ = (\\d+),(\\d{3}) s")).match(statistics);
        QVERIFY2(mean.hasMatch(), qPrintable(statistics));
        QVERIFY2(std::abs(mean.captured(1).toDouble() + mean.captured(2).toDouble() / 1000 -
                          sum / 4) <= 0.0005 + 1e-9,
                 qPrintable(statistics + QStringLiteral(" against %1").arg(sum / 4)));
        QVERIFY(statistics.contains(QStringLiteral("s/√n = ")));

        // The default swing: 10 degrees on 1 m. T0 and T(10 deg) from tables
        // of the complete elliptic integral; the model's own within a hair of it.
        // Before the model's second pass the ratio is to the physics' period, and says so.
        QVERIFY2(statistics.contains(QStringLiteral("T = presná perióda T(θₘ), 2,0102 s")),
                 qPrintable(statistics));
        const QString theory = find<QLabel>(*results, "theoryText")->text();
        QVERIFY2(theory.contains(QStringLiteral("T₀ = 2π√(L/g) = 2,0064 s")), qPrintable(theory));
        QVERIFY2(theory.contains(QStringLiteral("θₘ = 10,00°")), qPrintable(theory));
        QVERIFY2(theory.contains(QStringLiteral("T(θₘ) = 2,0102 s")), qPrintable(theory));
        QVERIFY2(
            find<QLabel>(*results, "parametersText")->text().contains(QStringLiteral("L = 100 cm")),
            qPrintable(find<QLabel>(*results, "parametersText")->text()));
    }

    // Readings against a clock that stands still are shown, marked, but are no
    // timings: the statistics leave them out.
    void readingsWhileTheClockStandsStill_data()
    {
        QTest::addColumn<QString>("count");    // the count field
        QTest::addColumn<int>("whileRunning"); // Meraj presses after Start
        QTest::addColumn<bool>("pressStop");
        QTest::addColumn<int>("timed");
        QTest::addRow("after the count ended the run") << "2" << 3 << false << 3;
        QTest::addRow("after Stop") << "10" << 3 << true << 3;
        QTest::addRow("before any Start") << "10" << 0 << false << 0;
    }

    void readingsWhileTheClockStandsStill()
    {
        QFETCH(QString, count);
        QFETCH(int, whileRunning);
        QFETCH(bool, pressStop);
        QFETCH(int, timed);
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        Experiment &experiment = program.experiment;
        Program::typeInto(find<SpinField>(mainWindow, "countField"), count);
        PushButton *measureButton = find<PushButton>(mainWindow, "measureButton");
        if (whileRunning > 0)
            QTest::mouseClick(find<PushButton>(mainWindow, "startButton"), Qt::LeftButton);
        for (int reading = 0; reading < whileRunning; ++reading) {
            experiment.runFor(reading == 0 ? 100 : 200);
            QTest::mouseClick(measureButton, Qt::LeftButton);
        }
        if (pressStop)
            QTest::mouseClick(find<PushButton>(mainWindow, "stopButton"), Qt::LeftButton);
        QVERIFY(!experiment.isRunning());
        const int afterStop = 3;
        for (int reading = 0; reading < afterStop; ++reading)
            QTest::mouseClick(measureButton, Qt::LeftButton);

        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        const QTableView *table = find<QTableView>(*results, "readingsTable");
        QCOMPARE(table->model()->rowCount(), timed + afterStop);
        for (int row = 0; row < timed + afterStop; ++row)
            QCOMPARE(cell(table, row, 2) == QStringLiteral("po zastavení"), row >= timed);

        const QString statistics = find<QLabel>(*results, "statisticsText")->text();
        QVERIFY2(statistics.contains(QStringLiteral("Meraní po zastavení behu: 3")),
                 qPrintable(statistics));
        if (timed < 2) {
            QVERIFY2(statistics.contains(QStringLiteral("od dvoch meraní")),
                     qPrintable(statistics));
            return;
        }
        QVERIFY2(statistics.contains(QStringLiteral("n = %1").arg(timed - 1)),
                 qPrintable(statistics));
        const QList<double> logged = loggedSeconds(mainWindow);
        const QRegularExpressionMatch mean =
            QRegularExpression(QStringLiteral("Δt̄ = (\\d+),(\\d{3}) s")).match(statistics);
        QVERIFY2(mean.hasMatch(), qPrintable(statistics));
        QVERIFY2(std::abs(mean.captured(1).toDouble() + mean.captured(2).toDouble() / 1000 -
                          logged[timed - 1] / (timed - 1)) <= 0.0005 + 1e-9,
                 qPrintable(statistics));
    }

    void theModelsPeriodOnceTwoPassesAreSeen()
    {
        Program program;
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        QVERIFY(find<QLabel>(*results, "theoryText")->text().endsWith(QStringLiteral("—")));
        QTest::mouseClick(find<PushButton>(program.mainWindow, "startButton"), Qt::LeftButton);
        Experiment &experiment = program.experiment;
        QVERIFY(runUntil(experiment, [&experiment] { return modelPeriodKnown(experiment); }));
        QTest::mouseClick(find<PushButton>(program.mainWindow, "stopButton"), Qt::LeftButton);
        QTRY_VERIFY(
            find<QLabel>(*results, "theoryText")
                ->text()
                .contains(QRegularExpression(QStringLiteral("prechodov θ = 0\\):  2,01\\d\\d s"))));
    }

    // Focus coming back from the results window is not focus coming back from
    // the initial values: the swing goes on.
    void activatingTheMainWindowFromItKeepsTheSwing()
    {
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        Experiment &experiment = program.experiment;
        for (int step = 0; step < 30; ++step)
            experiment.step();
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        QTRY_VERIFY(results->isActiveWindow());
        const PendulumState before = experiment.pendulum();
        Program::activate(mainWindow);
        QCOMPARE(experiment.pendulum().theta[0], before.theta[0]);
        QCOMPARE(experiment.pendulum().omega[0], before.omega[0]);
    }

    // Hidden, it does no work; shown again, it catches up at once.
    void refreshesOnlyWhileShown()
    {
        Program program;
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        const QTimer *refreshTimer = find<QTimer>(*results, "refreshTimer");
        QVERIFY(refreshTimer->isActive());
        QTest::keyClick(results, Qt::Key_Escape);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "measureButton"), Qt::LeftButton);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "measureButton"), Qt::LeftButton);
        // Three refreshes' worth of the lab and every event it posted: nothing
        // is left to refresh the hidden window.
        QVERIFY(!refreshTimer->isActive());
        program.experiment.runFor(3 * ResultsWindow::RefreshIntervalMs);
        QCoreApplication::processEvents();
        QCOMPARE(find<QTableView>(*results, "readingsTable")->model()->rowCount(), 0);
        Program::activate(program.mainWindow);
        QTest::keyClick(&program.mainWindow, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(find<QTableView>(*results, "readingsTable")->model()->rowCount(), 2);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "measureButton"), Qt::LeftButton);
        QTRY_COMPARE(find<QTableView>(*results, "readingsTable")->model()->rowCount(), 3);
    }

    // For a spreadsheet of the user's locale: its decimal separator, no grouping.
    void copiedTextFollowsTheLocale()
    {
        Program program;
        takeReadings(program, 3);
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        const QStringList slovak =
            results->tabSeparatedText(QLocale(QLocale::Slovak)).split(QLatin1Char('\n'));
        QCOMPARE(slovak.first(), QStringLiteral("n\tt [s]\tΔt [s]"));
        QCOMPARE(slovak[1], QStringLiteral("1\t0,00\t"));
        QVERIFY(slovak[2].contains(
            QRegularExpression(QStringLiteral("^2\t\\d+,\\d\\d\t\\d+,\\d\\d$"))));
        QVERIFY(slovak.contains(QStringLiteral("g [m/s²]\t9,80665")));
        QVERIFY(slovak.contains(QStringLiteral("L [cm]\t100")));
        QVERIFY(slovak.contains(QStringLiteral("počet intervalov\t2")));
        const QString english = results->tabSeparatedText(QLocale(QLocale::English));
        QVERIFY(english.contains(QStringLiteral("\n1\t0.00\t\n")));

        // Ctrl+C in the window, with the table focused, copies all of it.
        find<QTableView>(*results, "readingsTable")->setFocus();
        QTest::keyClick(find<QTableView>(*results, "readingsTable"), Qt::Key_C,
                        Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 results->tabSeparatedText(QLocale::system()));
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(find<QPushButton>(*results, "copyButton"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 results->tabSeparatedText(QLocale::system()));
    }

    void savesCsvAndGraph()
    {
        Program program;
        takeReadings(program, 3);
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        QCOMPARE(results->proposedFileName(QStringLiteral("csv")),
                 QStringLiteral("kyvadlo-L100-u10-v0.csv"));
        QTemporaryDir folder;
        const QString csvPath = folder.filePath(QStringLiteral("run.csv"));
        QVERIFY(results->saveCsv(csvPath));
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = csv.readAll().split('\n');
        QCOMPARE(rows.first(), QByteArray("n,t_s,dt_s,length_cm,angle_deg,speed_cm_s\r"));
        QCOMPARE(rows[1], QByteArray("1,0.00,,100,10,0\r"));
        QCOMPARE(rows.size(), 5); // three readings and the empty rest after the last CRLF

        const QString pngPath = folder.filePath(QStringLiteral("graph.png"));
        QVERIFY(results->saveGraph(pngPath));
        const QImage image(pngPath);
        // The graph under its title line, at twice the screen's density.
        const QSize graphSize = find<ThetaGraph>(*results, "thetaGraph")->size();
        QCOMPARE(image.size(),
                 QSize(graphSize.width(), graphSize.height() + exportTitleHeight(results->font())) *
                     2 * results->devicePixelRatioF());
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
    }

    // Each view's picture has a name of its own, so saving one keeps another.
    void graphFileNamePerView_data()
    {
        QTest::addColumn<int>("tabKey");
        QTest::addColumn<QString>("name");
        QTest::addRow("angle") << int(Qt::Key_1) << "kyvadlo-L100-u10-v0-uhol.png";
        QTest::addRow("energy") << int(Qt::Key_2) << "kyvadlo-L100-u10-v0-energia.png";
        QTest::addRow("phase portrait") << int(Qt::Key_3) << "kyvadlo-L100-u10-v0-faza.png";
        QTest::addRow("timing accuracy") << int(Qt::Key_4) << "kyvadlo-L100-u10-v0-presnost.png";
    }

    void graphFileNamePerView()
    {
        QFETCH(int, tabKey);
        QFETCH(QString, name);
        Program program;
        takeReadings(program, 2);
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        // The tab is chosen away from the one asked for first, so that the name follows the choice.
        QTest::keyClick(results, tabKey == Qt::Key_3 ? Qt::Key_1 : Qt::Key_3, Qt::AltModifier);
        QTest::keyClick(results, Qt::Key(tabKey), Qt::AltModifier);
        QCOMPARE(find<QTabWidget>(*results, "graphViews")->currentIndex(), tabKey - Qt::Key_1);
        QCOMPARE(results->proposedGraphFileName(), name);
        QCOMPARE(results->proposedFileName(QStringLiteral("csv")),
                 QStringLiteral("kyvadlo-L100-u10-v0.csv"));
    }

    // Meraj pressed a known time after the first tick past each pass through
    // the bottom: the fourth view (Alt+4) finds the passes, the lag and its
    // scatter, says so beneath, and draws the points and the band where they belong.
    void accuracyOfKnownPresses()
    {
        Program program;
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        QTest::keyClick(results, Qt::Key_4, Qt::AltModifier);
        auto *views = find<QTabWidget>(*results, "graphViews");
        QCOMPARE(views->currentIndex(), 3);
        QCOMPARE(views->tabText(3), QStringLiteral("Presnosť merania"));
        const QLabel *text = find<QLabel>(*results, "accuracyText");
        QCOMPARE(text->text(),
                 QStringLiteral("Presnosť merania sa zobrazí od troch meraní počas kyvu."));

        Experiment &experiment = program.experiment;
        QTest::mouseClick(find<PushButton>(program.mainWindow, "startButton"), Qt::LeftButton);
        // Each tick followed as the window follows it live, ten times less often.
        int ticks = 0;
        const auto tick = [&] {
            experiment.runFor(Experiment::TickMs);
            if (++ticks % 10 == 0)
                results->refresh();
        };
        const int lagsMs[] = {150, 250, 200, 150, 250};
        for (const int lagMs : lagsMs) {
            const double before = experiment.pendulum().theta[0];
            while ((experiment.pendulum().theta[0] < 0) == (before < 0))
                tick();
            for (int ms = 0; ms < lagMs; ms += Experiment::TickMs)
                tick();
            QTest::mouseClick(find<PushButton>(program.mainWindow, "measureButton"),
                              Qt::LeftButton);
        }
        for (int ms = 0; ms < 1000; ms += Experiment::TickMs)
            tick();
        QTest::mouseClick(find<PushButton>(program.mainWindow, "stopButton"), Qt::LeftButton);
        results->refresh();

        // What the window shows is the timing of the whole run, worked out afresh.
        const HandTiming timing = handTiming(experiment.runRecorder());
        const RunSummary summary = summarize(experiment.runRecorder());
        QCOMPARE(text->text(), withCommas(TimingReport::sentences(timing, summary.readingLine,
                                                                  guessPeriods(summary))
                                              .join(QLatin1Char(' '))));
        QCOMPARE(timing.events, HandTiming::Events::BottomPasses);
        // Each press came 0 to 10 ms after its pass, and then its lag.
        QVERIFY2(timing.lagS >= 0.2 && timing.lagS <= 0.21, qPrintable(text->text()));
        QVERIFY2(std::abs(timing.scatterS - 0.05) <= 0.006, qPrintable(text->text()));
        for (const char *words :
             {"Merania zodpovedajú prechodom kyvadla dolnou polohou (jeden každých 1,00",
              "Ruka meria v priemere o 0,20", "s neskôr (oneskorenie).",
              "smerodajnou odchýlkou σ = 0,0", "0 % z nich prišlo skôr ako kyvadlo.",
              "Oneskorenie sa v perióde odčíta", "z neho je neistota u(T).",
              // The same scatter from the line through the readings, and what
              // timing every whole period instead of every half would do.
              "dávajú σ = 0,0", "(p = 1 namiesto ½) by pri rovnakom počte meraní znížil u(T)"})
            QVERIFY2(text->text().contains(QString::fromUtf8(words)), qPrintable(text->text()));

        auto *graph = find<AccuracyGraph>(*results, "accuracyGraph");
        QVERIFY(graph->isVisible());
        const QImage frame = graph->grab().toImage();
        const qreal scale = frame.devicePixelRatio();
        const PlotFrame plot = AccuracyPlot::frameFor(graph->rect(), timing, graph->font());
        const PlotStyle screen = PlotStyle::screen(graph->palette());
        const auto colourAt = [&](double n, double offsetS) {
            return frame.pixelColor(int(plot.mapX(n) * scale), int(plot.mapY(offsetS) * scale));
        };
        for (const HandTiming::Offset &offset : timing.offsets)
            QVERIFY2(isCurve(colourAt(double(offset.number), offset.offsetS)),
                     qPrintable(QStringLiteral("reading %1").arg(offset.number)));
        const QColor band = screen.lightCurvePen(1).color();
        // Left of the first point: the band within one s of the lag, not past it.
        QCOMPARE(colourAt(0.5, timing.lagS + 0.7 * timing.scatterS), band);
        QCOMPARE(colourAt(0.5, timing.lagS - 0.7 * timing.scatterS), band);
        QVERIFY(colourAt(0.5, timing.lagS + 1.5 * timing.scatterS) != band);
        QVERIFY(colourAt(0.5, timing.lagS - 1.5 * timing.scatterS) != band);
        QVERIFY(colourAt(0.5, 0) != band);
        // The copied text carries the same figures, as rows of a name and a value.
        const QStringList copied =
            results->tabSeparatedText(QLocale(QLocale::English)).split(QLatin1Char('\n'));
        QVERIFY(copied.contains(QStringLiteral("oneskorenie ruky [s]\t") +
                                QString::number(timing.lagS, 'f', 3)));
        QVERIFY(copied.contains(QStringLiteral("rozptyl ruky σ [s]\t") +
                                QString::number(timing.scatterS, 'f', 3)));
        QVERIFY(copied.contains(QStringLiteral("podiel skorých meraní\t0.00")));
        QVERIFY(copied.contains(QStringLiteral("merané okamihy\tprechody dolnou polohou")));
        // The saved picture's name says which view it is.
        QCOMPARE(results->proposedGraphFileName(),
                 QStringLiteral("kyvadlo-L100-u10-v0-presnost.png"));
    }

    void failedSaveLeavesNoFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::addRow("a folder's name") << "taken"
                                         << "priečinku";
        QTest::addRow("a missing folder") << "missing/run.csv"
                                          << "neexistuje";
    }

    void failedSaveLeavesNoFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        Program program;
        takeReadings(program, 2);
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken")));
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);

        MessageBoxCloser closer;
        QSignalSpy failures(results, &ResultsWindow::saveFailed);
        QVERIFY(!results->saveCsv(folder.filePath(name)));
        QVERIFY(!results->saveGraph(folder.filePath(name)));
        QCOMPARE(failures.count(), 2);
        const QString message = failures.first().first().toString();
        QVERIFY2(message.contains(QStringLiteral("sa nepodarilo uložiť")) &&
                     message.contains(reason),
                 qPrintable(message));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        QVERIFY(QDir(folder.filePath(QStringLiteral("taken"))).isEmpty());
        // The program goes on.
        QTest::mouseClick(find<PushButton>(program.mainWindow, "measureButton"), Qt::LeftButton);
        QTRY_COMPARE(find<QTableView>(*results, "readingsTable")->model()->rowCount(), 3);
    }

    // The graph follows a run by repainting only its newest columns; what
    // that leaves on the screen must be what a full painting shows.
    void liveGraphEqualsAFreshOne()
    {
        Program program;
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "startButton"), Qt::LeftButton);
        // The time axis runs to 2.5 s from 2 s on: stopped before that, the
        // last few refreshes were partial.
        runFollowed(program, *results, 2300);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "stopButton"), Qt::LeftButton);
        QCOMPARE(program.experiment.elapsedMs(), 2300u);
        results->refresh();
        QCoreApplication::processEvents();

        ThetaGraph *graph = find<ThetaGraph>(*results, "thetaGraph");
        QPaintDevice *store = results->backingStore()->paintDevice();
        QCOMPARE(store->devType(), int(QInternal::Image));
        const qreal scale = results->devicePixelRatioF();
        const QRect onWindow(graph->mapTo(results, QPoint(0, 0)) * scale, graph->size() * scale);
        const QImage onScreen =
            static_cast<QImage *>(store)->copy(onWindow).convertToFormat(QImage::Format_RGB32);
        const QImage fresh = graph->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen.size(), fresh.size());
        int differing = 0;
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                differing += onScreen.pixel(x, y) != fresh.pixel(x, y);
        QCOMPARE(differing, 0);
    }

    void eachViewDrawsTheRun_data()
    {
        QTest::addColumn<View>("view");
        QTest::addRow("the angle") << AngleView;
        QTest::addRow("the energy") << EnergyView;
        QTest::addRow("the phase portrait") << PhaseView;
    }

    // Chosen by its key, a view shows the run that is going on: its curve,
    // and what only it draws (the lighter shares of the energy, the current
    // state's dot); the others stay as they were.
    void eachViewDrawsTheRun()
    {
        QFETCH(View, view);
        Program program;
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        auto *views = find<QTabWidget>(*results, "graphViews");
        QCOMPARE(views->currentIndex(), int(AngleView));
        QCOMPARE(views->tabText(AngleView), QStringLiteral("Uhol θ v čase"));
        QCOMPARE(views->tabText(EnergyView), QStringLiteral("Energia"));
        QCOMPARE(views->tabText(PhaseView), QStringLiteral("Fázový portrét"));
        chooseView(*results, view);
        QCOMPARE(views->currentIndex(), int(view));

        QTest::mouseClick(find<PushButton>(program.mainWindow, "startButton"), Qt::LeftButton);
        // Past the first whole period, so that the energy's loss a period is known.
        runFollowed(program, *results, 3000);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "stopButton"), Qt::LeftButton);
        results->refresh();
        QWidget *graph = viewGraph(*results, view);
        QVERIFY(graph->isVisible());
        const QImage frame = graph->grab().toImage();
        QVERIFY2(countPixels(frame, isCurve) > frame.width() / 2,
                 qPrintable(QString::number(countPixels(frame, isCurve))));
        const auto light = [](int index) {
            const QColor colour = Style.lightCurvePen(index).color();
            return [colour](const QColor &c) { return c == colour; };
        };
        const QColor dot = Style.marker;
        const auto dotRed = [dot](const QColor &c) {
            return std::abs(c.red() - dot.red()) < 20 && c.green() < 90 && c.blue() < 90;
        };
        if (view == EnergyView) {
            QVERIFY(countPixels(frame, light(1)) > frame.width() / 2);
            QVERIFY(countPixels(frame, light(2)) > frame.width() / 2);
            const QString note = find<EnergyGraph>(*results, "energyGraph")->note();
            QVERIFY2(note.startsWith(QStringLiteral("Strata energie za periódu 0,00")),
                     qPrintable(note));
            // The line is written under the plot: ink in the strip below the axis's title.
            const QImage strip = frame.copy(0, frame.height() - 14 * frame.devicePixelRatio(),
                                            frame.width(), 14 * frame.devicePixelRatio());
            QVERIFY(countPixels(strip, [](const QColor &c) { return c.lightness() < 80; }) > 100);
        }
        if (view == PhaseView)
            QVERIFY2(countPixels(frame, dotRed) >= 30,
                     qPrintable(QString::number(countPixels(frame, dotRed))));
        // What the view's live refreshes left on the screen is what it paints afresh.
        QCoreApplication::processEvents();
        QCOMPARE(differingFromFresh(results, graph), 0);
    }

    // The views share the run: switching among them while it goes on stops
    // nothing and loses nothing, and the one chosen stays chosen.
    void switchingViewsKeepsTheRun()
    {
        Program program;
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        auto *views = find<QTabWidget>(*results, "graphViews");
        const RunRecorder &recorder = program.experiment.runRecorder();
        QTest::mouseClick(find<PushButton>(program.mainWindow, "startButton"), Qt::LeftButton);
        const std::uint64_t run = recorder.runNumber();
        int presses = 0;
        for (View view : {EnergyView, PhaseView, AngleView, PhaseView, EnergyView, AngleView}) {
            runFollowed(program, *results, 300);
            chooseView(*results, view);
            QCOMPARE(views->currentIndex(), int(view));
            QTest::mouseClick(find<PushButton>(program.mainWindow, "measureButton"),
                              Qt::LeftButton);
            ++presses;
            QVERIFY(program.experiment.isRunning());
        }
        QTest::mouseClick(find<PushButton>(program.mainWindow, "stopButton"), Qt::LeftButton);
        QCOMPARE(recorder.runNumber(), run);
        QCOMPARE(recorder.data().readings().size(), std::size_t(presses));
        // Every 10 ms step of the run is there, from 0 ms on.
        const RunData &data = recorder.data();
        QCOMPARE(data.sample(0).clockMs, 0u);
        QCOMPARE(std::size_t(data.sample(data.sampleCount() - 1).clockMs / 10 + 1),
                 data.sampleCount());
        results->refresh();
        QTRY_COMPARE(find<QTableView>(*results, "readingsTable")->model()->rowCount(), presses);
        QCoreApplication::processEvents();
        QCOMPARE(differingFromFresh(results, viewGraph(*results, AngleView)), 0);

        // Hidden and opened again, the window shows the view last chosen.
        chooseView(*results, PhaseView);
        QTest::keyClick(results, Qt::Key_Escape);
        QVERIFY(!results->isVisible());
        Program::activate(program.mainWindow);
        QTest::keyClick(&program.mainWindow, Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY(results->isActiveWindow());
        QCOMPARE(views->currentIndex(), int(PhaseView));
    }

    // Over the top the angle wraps from 180 to -180 degrees: the phase
    // portrait's wave must break there, not join its ends by a line across.
    void phasePortraitBreaksAtTheWrap()
    {
        Program program;
        setInitialValues(program, 200, 10, 0);
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        // Chosen with the mouse this time.
        auto *views = find<QTabWidget>(*results, "graphViews");
        QTabBar *tabs = views->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(PhaseView).center());
        QCOMPARE(views->currentIndex(), int(PhaseView));
        QTest::mouseClick(find<PushButton>(program.mainWindow, "startButton"), Qt::LeftButton);
        runFollowed(program, *results, 2000);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "stopButton"), Qt::LeftButton);
        results->refresh();
        QVERIFY(find<QLabel>(*results, "theoryText")->text().contains(QStringLiteral("horný bod")));

        const QImage frame = find<PhaseGraph>(*results, "phaseGraph")->grab().toImage();
        int columnsWithCurve = 0;
        for (int x = 0; x < frame.width(); ++x) {
            bool any = false;
            for (int y = 0; y < frame.height() && !any; ++y)
                any = isCurve(frame.pixelColor(x, y));
            columnsWithCurve += any;
        }
        // The wave runs across the whole circle of angles...
        QVERIFY2(columnsWithCurve > frame.width() * 3 / 4,
                 qPrintable(QString::number(columnsWithCurve)));
        // ...and no row holds a line across it.
        int longestRun = 0;
        for (int y = 0; y < frame.height(); ++y) {
            int run = 0;
            for (int x = 0; x < frame.width(); ++x) {
                run = isCurve(frame.pixelColor(x, y)) ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
            }
        }
        QVERIFY2(longestRun < frame.width() / 4, qPrintable(QString::number(longestRun)));
    }

    void savedGraphIsTheViewShown_data()
    {
        QTest::addColumn<View>("view");
        QTest::addRow("the angle") << AngleView;
        QTest::addRow("the energy") << EnergyView;
        QTest::addRow("the phase portrait") << PhaseView;
    }

    // The picture saved is the view shown, drawn afresh for print under a
    // title line; its curves are smooth and wider than a pixel.
    void savedGraphIsTheViewShown()
    {
        QFETCH(View, view);
        Program program;
        takeReadings(program, 4);
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        chooseView(*results, view);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("graph.png"));
        QVERIFY(results->saveGraph(path));
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);

        const qreal scale = 2 * results->devicePixelRatioF();
        const int titleHeight = int(exportTitleHeight(results->font()) * scale);
        // Each view drawn for export on the area of the one shown.
        const QSize size = viewGraph(*results, view)->size();
        const auto exportOf = [&](View which) {
            QImage image(size * scale, QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::white);
            QPainter painter(&image);
            resultsViews()[which].paint(painter, QRect(QPoint(), size),
                                        {program.experiment.runRecorder()},
                                        viewGraph(*results, which)->font());
            painter.end();
            return image;
        };
        const QImage graphPart =
            saved.copy(0, titleHeight, saved.width(), saved.height() - titleHeight);
        for (View which : {AngleView, EnergyView, PhaseView}) {
            const QImage drawn = exportOf(which);
            QCOMPARE(drawn.size(), graphPart.size());
            QCOMPARE(drawn == graphPart, which == view);
        }
        // Dark text in the title line.
        QVERIFY(countPixels(saved.copy(0, 0, saved.width(), titleHeight),
                            [](const QColor &c) { return c.lightness() < 60; }) > 50);

        // A line one pixel wide leaves one pixel of its colour in a column it
        // crosses flat, as most of an energy's or a swing's turning columns:
        // the wider line leaves two or more in nearly every column.
        std::vector<int> perColumn;
        for (int x = 0; x < graphPart.width(); ++x) {
            int inColumn = 0;
            for (int y = 0; y < graphPart.height(); ++y)
                inColumn += graphPart.pixelColor(x, y) == Style.curveColours[0];
            if (inColumn > 0)
                perColumn.push_back(inColumn);
        }
        QVERIFY(perColumn.size() > std::size_t(graphPart.width() / 3));
        std::sort(perColumn.begin(), perColumn.end());
        QVERIFY2(perColumn[perColumn.size() / 10] >= 2,
                 qPrintable(QString::number(perColumn[perColumn.size() / 10])));
        QVERIFY(countPixels(graphPart, [](const QColor &c) {
                    return isCurve(c) && c != Style.curveColours[0] && c != QColor(Qt::white);
                }) > 100);
    }

    // Past 1 % between the model's period and the physics', a sentence says
    // why; and the ratio's line names the period it divides by.
    void saysWhyThePeriodsDiffer()
    {
        Program program;
        setInitialValues(program, 198, 20, 90);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "startButton"), Qt::LeftButton);
        for (int reading = 0; reading < 3; ++reading) {
            program.experiment.runFor(reading == 0 ? 300 : 1300);
            QTest::mouseClick(find<PushButton>(program.mainWindow, "measureButton"),
                              Qt::LeftButton);
        }
        // The model's period, and the period at the energy of its latest swing,
        // which the sentence quotes: the model times its period a step before that.
        Experiment &experiment = program.experiment;
        QVERIFY(runUntil(experiment, [&experiment] {
            return modelPeriodKnown(experiment) &&
                   summarize(experiment.runRecorder()).periodAtPresentEnergyS.has_value();
        }));
        QTest::mouseClick(find<PushButton>(program.mainWindow, "stopButton"), Qt::LeftButton);
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        const QLabel *note = find<QLabel>(*results, "periodNote");
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(QRegularExpression(
                     QStringLiteral("^Perióda modelu je o \\d+,\\d % kratšia, lebo výpočet "
                                    "po krokoch stráca energiu \\(od nastavenia stratil "
                                    "[0-9,]+ % energie; pri terajšej "
                                    "energii je perióda presne \\d,\\d{4} s\\)"))) &&
                     note->text().contains(QStringLiteral("(θₘ = 178,05°)")),
                 qPrintable(note->text()));
        const QString statistics = find<QLabel>(*results, "statisticsText")->text();
        const QString modelPeriod =
            withCommas(QString::number(*program.experiment.runRecorder().modelPeriodS(), 'f', 4));
        QVERIFY2(statistics.contains(QStringLiteral("T = posledná perióda modelu, ") + modelPeriod),
                 qPrintable(statistics));
    }

    // A bob at rest at the bottom has no energy to compare with: the view
    // says so instead of dividing by zero.
    void energyOfABobAtRest()
    {
        Program program;
        setInitialValues(program, 0, 100, 0);
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        chooseView(*results, EnergyView);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "startButton"), Qt::LeftButton);
        runFollowed(program, *results, 500);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "stopButton"), Qt::LeftButton);
        results->refresh();
        QCOMPARE(find<EnergyGraph>(*results, "energyGraph")->note(),
                 QStringLiteral("Kyvadlo visí v pokoji: nemá energiu, a tak ani čo strácať."));
        const QImage frame = find<EnergyGraph>(*results, "energyGraph")->grab().toImage();
        QCOMPARE(countPixels(frame, isCurve), 0);
    }

    // Over the top the angle wraps at +-180 degrees, and the curve breaks
    // there instead of drawing a line across the whole plot.
    void noLineAcrossTheWrap()
    {
        Program program;
        program.openSettings();
        Program::typeInto(find<SpinField>(program.initialValuesWindow, "speedField"),
                          QStringLiteral("200"));
        Program::typeInto(find<SpinField>(program.initialValuesWindow, "lengthField"),
                          QStringLiteral("10"));
        QTest::mouseClick(find<PushButton>(program.initialValuesWindow, "okButton"),
                          Qt::LeftButton);
        QTRY_VERIFY(program.mainWindow.isActiveWindow());
        QTest::mouseClick(find<PushButton>(program.mainWindow, "startButton"), Qt::LeftButton);
        program.experiment.runFor(1500);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "stopButton"), Qt::LeftButton);

        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        QVERIFY(find<QLabel>(*results, "theoryText")->text().contains(QStringLiteral("horný bod")));
        const QImage frame = find<ThetaGraph>(*results, "thetaGraph")->grab().toImage();
        // The curve's own blue, antialiased edges included.
        const auto isCurve = [](const QColor &c) { return c.blue() - c.red() > 60; };
        int columnsWithCurve = 0;
        int longestRun = 0;
        for (int x = 0; x < frame.width(); ++x) {
            int run = 0;
            bool any = false;
            for (int y = 0; y < frame.height(); ++y) {
                const bool ink = isCurve(frame.pixelColor(x, y));
                any = any || ink;
                run = ink ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
            }
            columnsWithCurve += any;
        }
        QVERIFY2(columnsWithCurve > frame.width() / 10,
                 qPrintable(QString::number(columnsWithCurve)));
        QVERIFY2(longestRun < frame.height() / 3, qPrintable(QString::number(longestRun)));
    }
};

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    TestResultsWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resultswindow.moc"
