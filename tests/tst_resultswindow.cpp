/*
 * Drives the results window from outside, with simulated clicks and keys, and compares what it
 * shows, copies and saves with the log and with known pendulum values. A test builds its own
 * Program, usually takes readings through the main window's buttons, then opens the window with
 * Ctrl+R and reads its labels, table and graph by object name. The experiment's clock runs in real
 * time, so the tests wait for elapsed milliseconds rather than for fixed delays. Expected texts
 * are the Slovak ones of the user interface. The helpers that answer menus and message boxes work
 * from timers that have to be set before the blocking call.
 */
#include "Application.h"
#include "Program.h"
#include "ResultsWindow.h"
#include "RunRecorder.h"
#include "ThetaGraph.h"

#include <QAbstractItemModel>
#include <QBackingStore>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The readings' times as the log shows them, in seconds from the run's first.
QList<double> loggedSeconds(const MainWindow &mainWindow)
{
    QList<double> seconds;
    // Takes what follows the first " - " and cuts the trailing " s": a line ending in " - 0.31 s"
    // gives 0.31. Lines without both marks are skipped, so other log entries do not shift the
    // indexes.
    for (const QString &line : find<LogView>(mainWindow, "log")->text().split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral(" - ")) && line.endsWith(QStringLiteral(" s")))
            seconds << line.section(QStringLiteral(" - "), 1).chopped(2).toDouble();
    return seconds;
}

// Reads the display role, so the tests compare the text a user sees and not the numbers behind it.
// Column 0 is the reading's number, 1 its time, 2 the interval since the one before.
QString cell(const QTableView *table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

enum class Opening { Shortcut, LogMenu, SurfaceMenu };

// Answers the next context menu: reads the item fromEnd places before its
// last (0: the last), then chooses it with the keyboard.
void chooseMenuItemWhenShown(int fromEnd, QString *itemText)
{
    // Must be called before the menu is opened: sending the context menu event does not return
    // until the menu closes, and this zero timer fires inside the menu's own event loop. itemText
    // has to live until then.
    QTimer::singleShot(0, [fromEnd, itemText] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // With no popup open, itemText stays empty and the caller's comparison fails.
        if (!menu)
            return;
        const QList<QAction *> actions = menu->actions();
        // With fromEnd 1 and six actions this is index 4, the last but one. fromEnd has to be
        // smaller than the number of actions.
        const QAction *item = actions.at(actions.size() - 1 - fromEnd);
        *itemText = item->text() + QLatin1Char('|') + item->shortcut().toString();
        // One press more than fromEnd: for 1, the first Up lands on the last item and the second
        // on the one before it. Up skips separators while the index above counts them, so the two
        // agree only if no separator is among these last items.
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
        // The timer is a member, so the connection ends with the object and no box is closed after
        // the scope that holds it.
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        // Repeats, because one test can provoke several boxes in turn. It ticks inside a modal
        // box's event loop, where the test itself is blocked.
        timer.start(20);
    }
};

} // namespace

// The private slots are the tests. A slot whose name ends in _data fills the table for its
// namesake, which then runs once per row and picks up the values with QFETCH.
class TestResultsWindow : public QObject
{
    Q_OBJECT

    // A run with readings about every 0.3 s, then stopped.
    static void takeReadings(Program &program, int count)
    {
        // QTRY_VERIFY returns only from this helper when it times out, so the calling test goes on
        // with fewer readings and without the Stop click; its own row counts then fail.
        MainWindow &mainWindow = program.mainWindow;
        Experiment &experiment = program.experiment;
        QTest::mouseClick(find<PushButton>(mainWindow, "startButton"), Qt::LeftButton);
        for (int reading = 0; reading < count; ++reading) {
            // The thresholds are 100, 400, 700 ms and so on, measured on the experiment's clock,
            // so a slow machine delays a reading but does not make two of them coincide.
            QTRY_VERIFY(experiment.elapsedMs() >= std::uint32_t(reading) * 300 + 100);
            QTest::mouseClick(find<PushButton>(mainWindow, "measureButton"), Qt::LeftButton);
        }
        QTest::mouseClick(find<PushButton>(mainWindow, "stopButton"), Qt::LeftButton);
    }

    // Returns null if the shortcut opened nothing, so callers verify the pointer first. The
    // explicit refresh fills the labels and table at once, sparing the tests a wait for the
    // refresh timer.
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
        // The window is created on first use, so there is none before the shortcut or menu item is
        // used.
        QVERIFY(!program.resultsWindowIfOpened());

        QString lastItem;
        if (opening == Opening::Shortcut) {
            // Sent to the log and not to the main window itself, so the shortcut also has to work
            // while a child widget receives the keys.
            QTest::keyClick(find<LogView>(mainWindow, "log"), Qt::Key_R, Qt::ControlModifier);
        } else {
            // A scroll area gets its context menu events through its viewport, so the log's event
            // goes there; the picture belongs to the main window itself.
            QWidget *target = opening == Opening::LogMenu
                                  ? find<LogView>(mainWindow, "log")->viewport()
                                  : static_cast<QWidget *>(&mainWindow);
            const QPoint at = opening == Opening::LogMenu ? QPoint(20, 20) : QPoint(200, 300);
            // The series window's item comes last, after this one.
            chooseMenuItemWhenShown(1, &lastItem);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
            // Returns after the timer's lambda has chosen the item and the menu has closed, so
            // lastItem is filled by the next line.
            QApplication::sendEvent(target, &event);
            QCOMPARE(lastItem, QStringLiteral("Výsledky merania…|Ctrl+R"));
        }
        ResultsWindow *results = program.resultsWindowIfOpened();
        QVERIFY(results);
        // Activation comes from the window system some time after the window is shown, hence the
        // retry.
        QTRY_VERIFY(results->isActiveWindow());
        QCOMPARE(results->windowTitle(), QStringLiteral("Výsledky merania"));
        QVERIFY(!results->parentWidget());

        // Escape hides it; opening again brings back the same window.
        QTest::keyClick(results, Qt::Key_Escape);
        QVERIFY(!results->isVisible());
        // The main window has to be active again before the key press, since shortcuts are matched
        // against the active window.
        Program::activate(mainWindow);
        QTest::keyClick(&mainWindow, Qt::Key_R, Qt::ControlModifier);
        // The same pointer as before: Escape only hides the window and does not destroy it.
        QCOMPARE(program.resultsWindowIfOpened(), results);
        QTRY_VERIFY(results->isActiveWindow());
    }

    // The log keeps Qt's own edit menu, with the new item after a separator.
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
            // Unblocks the sendEvent below, which waits for the menu to close.
            menu->close();
        });
        QWidget *viewport = find<LogView>(program.mainWindow, "log")->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                viewport->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(viewport, &event);
        // Guards the slice below, which needs three entries, and demands that something stands
        // before them.
        QVERIFY2(texts.size() > 4, qPrintable(texts.join(", ")));
        QCOMPARE(texts.mid(texts.size() - 3),
                 (QStringList{QStringLiteral("|"), QStringLiteral("Výsledky merania…"),
                              QStringLiteral("Séria meraní…")}));
        // The ampersands that mark keyboard mnemonics are taken out, as one may stand inside the
        // word.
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
            // The log and the table both show two decimals, so the parsed values agree without a
            // tolerance of their own.
            QCOMPARE(cell(table, row, 1).toDouble(), logged[row]);
            if (row == 0) {
                // The first reading has no predecessor and therefore no interval.
                QVERIFY(cell(table, row, 2).isEmpty());
            } else {
                // The interval is the difference of the times as displayed: 0.31 and 0.63 must
                // give "0.32", so that a user who subtracts the columns by hand gets the same.
                // Formatting to two decimals also hides binary rounding noise.
                QCOMPARE(cell(table, row, 2),
                         QString::number(logged[row] - logged[row - 1], 'f', 2));
                sum += logged[row] - logged[row - 1];
            }
        }
        const QString statistics = find<QLabel>(*results, "statisticsText")->text();
        // n counts intervals, not readings: five readings make four.
        QVERIFY2(statistics.contains(QStringLiteral("n = 4")), qPrintable(statistics));
        const QRegularExpressionMatch mean =
            QRegularExpression(QStringLiteral("Δt̄ = (\\d+\\.\\d{3}) s")).match(statistics);
        QVERIFY2(mean.hasMatch(), qPrintable(statistics));
        // The label rounds to three decimals, so it may be off by half of the last one: a sum of
        // 1.23 s gives 0.3075, shown as 0.307 or 0.308. The 1e-9 absorbs floating-point error at
        // that very limit.
        QVERIFY2(std::abs(mean.captured(1).toDouble() - sum / 4) <= 0.0005 + 1e-9,
                 qPrintable(statistics + QStringLiteral(" against %1").arg(sum / 4)));
        QVERIFY(statistics.contains(QStringLiteral("s/√n = ")));

        // The default swing: 10 degrees on 1 m. T0 and T(10 deg) from tables
        // of the complete elliptic integral; the model's own within a hair of it.
        const QString theory = find<QLabel>(*results, "theoryText")->text();
        QVERIFY2(theory.contains(QStringLiteral("T₀ = 2π√(L/g) = 2.0064 s")), qPrintable(theory));
        QVERIFY2(theory.contains(QStringLiteral("θₘ = 10.00°")), qPrintable(theory));
        // To first order the period grows by θ²/16: 10° is 0.1745 rad, the factor 1.0019, and
        // 2.0064 s becomes 2.0102 s.
        QVERIFY2(theory.contains(QStringLiteral("T(θₘ) = 2.0102 s")), qPrintable(theory));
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
        // A count of 2 means two intervals, so the third press ends the run by itself and no Stop
        // is needed.
        QTest::addRow("after the count ended the run") << "2" << 3 << false << 3;
        // Three presses do not reach a count of 10, so here the Stop button has to end the run.
        QTest::addRow("after Stop") << "10" << 3 << true << 3;
        // Without a Start the clock has not moved, and none of the readings is a timing.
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
            QTRY_VERIFY(experiment.elapsedMs() >= std::uint32_t(reading) * 200 + 100);
            QTest::mouseClick(measureButton, Qt::LeftButton);
        }
        if (pressStop)
            QTest::mouseClick(find<PushButton>(mainWindow, "stopButton"), Qt::LeftButton);
        // Checks the row's precondition: the presses that follow must meet a standing clock.
        QVERIFY(!experiment.isRunning());
        const int afterStop = 3;
        for (int reading = 0; reading < afterStop; ++reading)
            QTest::mouseClick(measureButton, Qt::LeftButton);

        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        const QTableView *table = find<QTableView>(*results, "readingsTable");
        QCOMPARE(table->model()->rowCount(), timed + afterStop);
        // Compares two truth values, so it checks both directions: with timed 3, rows 0 to 2 must
        // not carry the mark and rows 3 to 5 must.
        for (int row = 0; row < timed + afterStop; ++row)
            QCOMPARE(cell(table, row, 2) == QStringLiteral("po zastavení"), row >= timed);

        const QString statistics = find<QLabel>(*results, "statisticsText")->text();
        // The 3 in this text is afterStop; the two have to change together.
        QVERIFY2(statistics.contains(QStringLiteral("Meraní po zastavení behu: 3")),
                 qPrintable(statistics));
        // Fewer than two timed readings leave no interval, so the label explains this instead of
        // giving a mean. Returning here also keeps the index timed - 1 below from becoming
        // negative.
        if (timed < 2) {
            QVERIFY2(statistics.contains(QStringLiteral("od dvoch meraní")),
                     qPrintable(statistics));
            return;
        }
        QVERIFY2(statistics.contains(QStringLiteral("n = %1").arg(timed - 1)),
                 qPrintable(statistics));
        const QList<double> logged = loggedSeconds(mainWindow);
        const QRegularExpressionMatch mean =
            QRegularExpression(QStringLiteral("Δt̄ = (\\d+\\.\\d{3}) s")).match(statistics);
        QVERIFY2(mean.hasMatch(), qPrintable(statistics));
        // The first logged time is zero, so the last timed one is the sum of the intervals: 0.42 s
        // after three readings gives a mean of 0.21 s. The index timed - 1 ignores whatever was
        // logged after the stop.
        QVERIFY2(std::abs(mean.captured(1).toDouble() - logged[timed - 1] / (timed - 1)) <=
                     0.0005 + 1e-9,
                 qPrintable(statistics));
    }

    void theModelsPeriodOnceTwoPassesAreSeen()
    {
        Program program;
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        // Before the model has swung there is no measured period, and a dash ends the text.
        QVERIFY(find<QLabel>(*results, "theoryText")->text().endsWith(QStringLiteral("—")));
        QTest::mouseClick(find<PushButton>(program.mainWindow, "startButton"), Qt::LeftButton);
        // Needs real swinging with a period of about 2 s, so the limit is longer than
        // QTRY_VERIFY's default of 5 s.
        QTRY_VERIFY_WITH_TIMEOUT(program.experiment.runRecorder().modelPeriodS().has_value(),
                                 15'000);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "stopButton"), Qt::LeftButton);
        // The label changes only with the window's next refresh, hence the retry. The pattern
        // accepts 2.0100 to 2.0199 s, around the 2.0102 s expected for 10 degrees.
        QTRY_VERIFY(find<QLabel>(*results, "theoryText")
                        ->text()
                        .contains(QRegularExpression(
                            QStringLiteral("prechodov θ = 0\\):  2\\.01\\d\\d s"))));
    }

    // Focus coming back from the results window is not focus coming back from
    // the initial values: the swing goes on.
    void activatingTheMainWindowFromItKeepsTheSwing()
    {
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        Experiment &experiment = program.experiment;
        // Moves the pendulum away from its initial values by hand; without that, a swing put back
        // to its start could not be told from one that went on.
        for (int step = 0; step < 30; ++step)
            experiment.step();
        ResultsWindow *results = openWithShortcut(program);
        QVERIFY(results);
        // The main window must really have lost the focus, or activating it below would bring no
        // focus change to test.
        QTRY_VERIFY(results->isActiveWindow());
        // A copy of the state, so it keeps the old angle and speed for the comparison.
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
        QTest::keyClick(results, Qt::Key_Escape);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "measureButton"), Qt::LeftButton);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "measureButton"), Qt::LeftButton);
        // Long enough for several refreshes, had the timer kept running while the window was
        // hidden.
        QTest::qWait(3 * ResultsWindow::RefreshIntervalMs);
        QCOMPARE(find<QTableView>(*results, "readingsTable")->model()->rowCount(), 0);
        Program::activate(program.mainWindow);
        QTest::keyClick(&program.mainWindow, Qt::Key_R, Qt::ControlModifier);
        // Compared without a retry on purpose: showing the window has to refresh it by itself. The
        // third reading below may wait for the timer.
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
        // The tab after the time stays although the first interval is empty, which keeps the
        // columns aligned when pasted.
        QCOMPARE(slovak[1], QStringLiteral("1\t0,00\t"));
        QVERIFY(slovak[2].contains(
            QRegularExpression(QStringLiteral("^2\t\\d+,\\d\\d\t\\d+,\\d\\d$"))));
        QVERIFY(slovak.contains(QStringLiteral("g [m/s²]\t9,80665")));
        QVERIFY(slovak.contains(QStringLiteral("L [cm]\t100")));
        QVERIFY(slovak.contains(QStringLiteral("počet intervalov\t2")));
        const QString english = results->tabSeparatedText(QLocale(QLocale::English));
        // The same row with a decimal point: only the locale passed in decides the separator.
        QVERIFY(english.contains(QStringLiteral("\n1\t0.00\t\n")));

        // Ctrl+C in the window, with the table focused, copies all of it.
        find<QTableView>(*results, "readingsTable")->setFocus();
        // A table view answers Ctrl+C itself by copying its current cell, so the window's own
        // handling has to win over it.
        QTest::keyClick(find<QTableView>(*results, "readingsTable"), Qt::Key_C,
                        Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 results->tabSeparatedText(QLocale::system()));
        // Emptied so that the text left by Ctrl+C cannot make the button's check pass.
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
        // The name is built from length, angle and speed, here the defaults of 100 cm, 10 degrees
        // and 0 cm/s.
        QCOMPARE(results->proposedFileName(QStringLiteral("csv")),
                 QStringLiteral("kyvadlo-L100-u10-v0.csv"));
        QTemporaryDir folder;
        const QString csvPath = folder.filePath(QStringLiteral("run.csv"));
        QVERIFY(results->saveCsv(csvPath));
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // Opened without text mode, so the carriage return of each CRLF stays at the end of the
        // row and is part of the comparisons below. Unlike the copied text, the file has commas
        // between fields and a decimal point.
        const QList<QByteArray> rows = csv.readAll().split('\n');
        QCOMPARE(rows.first(), QByteArray("n,t_s,dt_s,length_cm,angle_deg,speed_cm_s\r"));
        QCOMPARE(rows[1], QByteArray("1,0.00,,100,10,0\r"));
        QCOMPARE(rows.size(), 5); // three readings and the empty rest after the last CRLF

        const QString pngPath = folder.filePath(QStringLiteral("graph.png"));
        QVERIFY(results->saveGraph(pngPath));
        const QImage image(pngPath);
        // The picture has twice the widget's resolution on top of the screen's scale: a graph of
        // 400 by 200 at ratio 1 is saved as 800 by 400.
        QCOMPARE(image.size(), find<ThetaGraph>(*results, "thetaGraph")->size() * 2 *
                                   results->devicePixelRatioF());
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
    }

    void failedSaveLeavesNoFile_data()
    {
        // reason is a fragment of the message expected for that kind of failure.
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
        // Hidden entries are listed too, so that a temporary file left behind by a failed save
        // would show up.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);

        // Has to exist before the saves: a modal message box would otherwise hold the test until
        // someone closed it.
        MessageBoxCloser closer;
        QSignalSpy failures(results, &ResultsWindow::saveFailed);
        QVERIFY(!results->saveCsv(folder.filePath(name)));
        QVERIFY(!results->saveGraph(folder.filePath(name)));
        QCOMPARE(failures.count(), 2);
        // Only the first failure's message is read, the one from saveCsv.
        const QString message = failures.first().first().toString();
        QVERIFY2(message.contains(QStringLiteral("sa nepodarilo uložiť")) &&
                     message.contains(reason),
                 qPrintable(message));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        // The listing above does not descend into folders, so the inside of this one is checked
        // separately.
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
        QTRY_VERIFY(program.experiment.elapsedMs() >= 2300);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "stopButton"), Qt::LeftButton);
        // Past 2.5 s the axis would have been extended and the whole graph repainted, and the
        // comparison would say nothing about partial painting.
        if (program.experiment.elapsedMs() > 2500)
            QSKIP("the machine was too slow to stop within the time axis");
        // Brings in the last readings of the curve; processing events then carries out the repaint
        // that the refresh only requested.
        results->refresh();
        QCoreApplication::processEvents();

        ThetaGraph *graph = find<ThetaGraph>(*results, "thetaGraph");
        QPaintDevice *store = results->backingStore()->paintDevice();
        // Makes sure the window is painted into a raster image, which the static_cast below relies
        // on.
        QCOMPARE(store->devType(), int(QInternal::Image));
        const qreal scale = results->devicePixelRatioF();
        // Widget positions are in logical pixels and the backing store in device pixels, so both
        // corner and size are scaled: at ratio 2 a graph at (10, 20) begins at (20, 40).
        const QRect onWindow(graph->mapTo(results, QPoint(0, 0)) * scale, graph->size() * scale);
        // Both images are brought to the same format without alpha, so that only visible colours
        // can differ.
        const QImage onScreen =
            static_cast<QImage *>(store)->copy(onWindow).convertToFormat(QImage::Format_RGB32);
        // grab() makes the widget paint itself completely into a new pixmap, the reference for the
        // pieced-together one.
        const QImage fresh = graph->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen.size(), fresh.size());
        // Counts the differing pixels instead of stopping at the first, so a failure reports how
        // far apart the pictures are.
        int differing = 0;
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                differing += onScreen.pixel(x, y) != fresh.pixel(x, y);
        QCOMPARE(differing, 0);
    }

    // Over the top the angle wraps at +-180 degrees, and the curve breaks
    // there instead of drawing a line across the whole plot.
    void noLineAcrossTheWrap()
    {
        Program program;
        program.openSettings();
        // 200 cm/s on 10 cm is just enough to go over the top: v²/2 is 2.00 m²/s², while rising
        // from the bottom to the top takes 2gL = 1.96.
        Program::typeInto(find<SpinField>(program.initialValuesWindow, "speedField"),
                          QStringLiteral("200"));
        Program::typeInto(find<SpinField>(program.initialValuesWindow, "lengthField"),
                          QStringLiteral("10"));
        QTest::mouseClick(find<PushButton>(program.initialValuesWindow, "okButton"),
                          Qt::LeftButton);
        // Waits until confirming the values has handed the focus back, before the run is started.
        QTRY_VERIFY(program.mainWindow.isActiveWindow());
        QTest::mouseClick(find<PushButton>(program.mainWindow, "startButton"), Qt::LeftButton);
        QTRY_VERIFY(program.experiment.elapsedMs() >= 1500);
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
                // Counts touching curve pixels down one column and starts again at each gap. A
                // line joining +180 to -180 degrees between neighbouring samples would be nearly
                // vertical and give a run close to the plot's height.
                run = ink ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
            }
            columnsWithCurve += any;
        }
        // Without this check an empty plot would pass, since its longest run is 0.
        QVERIFY2(columnsWithCurve > frame.width() / 10,
                 qPrintable(QString::number(columnsWithCurve)));
        // In a picture 300 pixels high a run must stay under 100, which leaves room for the steep
        // parts of the real curve.
        QVERIFY2(longestRun < frame.height() / 3, qPrintable(QString::number(longestRun)));
    }
};

// The application object has to exist before any widget is built, so it comes first. qExec returns
// the number of failed tests, which makes the exit code zero only on success.
int main(int argc, char *argv[])
{
    Application application(argc, argv);
    TestResultsWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resultswindow.moc"
