#include "app/Application.h"
#include "sim/SwingTheory.h"
#include "sim/seriesfile/SeriesFile.h"
#include "tests/Program.h"
#include "ui/plot/PlotExport.h"
#include "ui/plot/PlotStyle.h"
#include "ui/plot/SeriesPlot.h"
#include "ui/report/SeriesRowNotes.h"
#include "ui/report/SeriesTableText.h"
#include "ui/results/ResultsWindow.h"
#include "ui/series/SeriesWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int RunColumn = int(::SeriesColumn::Run);
constexpr int LengthColumn = int(::SeriesColumn::Length);
constexpr int PeriodsColumn = int(::SeriesColumn::Periods);
constexpr int PeriodColumn = int(::SeriesColumn::Period);
constexpr int DeviationColumn = int(::SeriesColumn::Deviation);
constexpr int LagColumn = int(::SeriesColumn::Lag);
constexpr int ScatterColumn = int(::SeriesColumn::Scatter);
constexpr int InFitColumn = int(::SeriesColumn::InFit);

// The lesson's result as a reader reads it: the no-break spaces and word
// joiners that keep its formulas whole on screen read as plain text.
QString resultText(const QWidget &series)
{
    QString text = series.findChild<QLabel *>(QStringLiteral("resultText"))->text();
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    text.remove(QChar(0x2060));
    return text;
}

QString cell(const QTableView *table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

QStringList rowTexts(const QTableView *table)
{
    QStringList rows;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->model()->columnCount(); ++column)
            cells << cell(table, row, column);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Three runs at 10 degrees on three lengths, each timed at every pass through
// the bottom exactly: the lesson must find g = 9.80665 once it corrects for
// the amplitude.
QByteArray exactLesson(CsvDialect dialect = CsvDialect::Comma)
{
    std::vector<SeriesRun> runs;
    for (const int lengthCm : {40, 70, 100}) {
        const double halfPeriodMs = exactPeriodS(lengthCm, 10 * std::numbers::pi / 180) * 1000 / 2;
        SeriesRun run;
        run.parameters = {10, 0, lengthCm};
        for (int pass = 0; pass <= 10; ++pass)
            run.timesMs.push_back(std::llround(pass * halfPeriodMs));
        run.periodsPerInterval = PeriodsPerInterval{1};
        runs.push_back(run);
    }
    return QByteArray::fromStdString(writeSeriesCsv(runs, dialect));
}

// How many device pixels across a line of this colour is: the median run of
// the colour down a column or along a row, whichever is less, so that a line
// one pixel wide measures 1 however steep it is.
int lineWidthPx(const QImage &image, const QColor &colour)
{
    std::vector<int> down(image.width()), along(image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) {
                ++down[x];
                ++along[y];
            }
    const auto median = [](std::vector<int> counts) {
        std::erase(counts, 0);
        if (counts.empty())
            return 0;
        std::sort(counts.begin(), counts.end());
        return counts[counts.size() / 2];
    };
    return std::min(median(down), median(along));
}

// Answers the next message box with the given button.
void answerNextMessageBox(QMessageBox::StandardButton answer, QString *text = nullptr)
{
    QTimer::singleShot(0, [answer, text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (text)
            *text = box->text();
        box->button(answer)->click();
    });
}

// The table's menu as it opens over the table: each item's text, "(off)"
// after one that cannot be chosen. Closed, it leaves the window active again,
// which the offscreen platform does not do itself.
QStringList tableMenu(QTableView *table)
{
    QStringList items;
    QTimer::singleShot(0, [&items] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : menu->actions())
            items << action->text() + (action->isEnabled() ? "" : " (off)");
        menu->close();
    });
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &event);
    table->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(table->window()))
        qFatal("the series window did not become active again");
    return items;
}

} // namespace

class TestSeriesWindow : public QObject
{
    Q_OBJECT

    static SeriesWindow *openSeries(Program &program)
    {
        QTest::keyClick(&program.mainWindow, Qt::Key_E, Qt::ControlModifier);
        SeriesWindow *series = program.seriesWindowIfOpened();
        if (series && !QTest::qWaitForWindowActive(series))
            return nullptr;
        return series;
    }

    // A run with a reading at 0.1 s and then every 0.2 s, then stopped.
    static void takeReadings(Program &program, int count)
    {
        MainWindow &mainWindow = program.mainWindow;
        QTest::mouseClick(find<PushButton>(mainWindow, "startButton"), Qt::LeftButton);
        for (int reading = 0; reading < count; ++reading) {
            program.experiment.runFor(reading == 0 ? 100 : 200);
            QTest::mouseClick(find<PushButton>(mainWindow, "measureButton"), Qt::LeftButton);
        }
        QTest::mouseClick(find<PushButton>(mainWindow, "stopButton"), Qt::LeftButton);
    }

private slots:
    void opensFromBothWindowsAndHides()
    {
        Program program;
        QVERIFY(!program.seriesWindowIfOpened());
        SeriesWindow *series = openSeries(program);
        QVERIFY(series);
        QCOMPARE(series->windowTitle(), QStringLiteral("Séria meraní"));
        QVERIFY(!series->parentWidget());
        QTest::keyClick(series, Qt::Key_Escape);
        QVERIFY(!series->isVisible());

        Program::activate(program.mainWindow);
        QTest::keyClick(&program.mainWindow, Qt::Key_R, Qt::ControlModifier);
        ResultsWindow *results = program.resultsWindowIfOpened();
        QVERIFY(results && QTest::qWaitForWindowActive(results));
        QTest::keyClick(results, Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY(series->isActiveWindow());
        series->close();
        QVERIFY(!series->isVisible());
        Program::activate(*results);
        QTest::mouseClick(find<QPushButton>(*results, "seriesButton"), Qt::LeftButton);
        QTRY_VERIFY(series->isVisible());
        QCOMPARE(program.seriesWindowIfOpened(), series);
    }

    // The results window adds the run it shows; the same run again, with no
    // new reading, adds nothing and says so.
    void addingTheCurrentRun()
    {
        Program program;
        takeReadings(program, 4);
        QTest::keyClick(&program.mainWindow, Qt::Key_R, Qt::ControlModifier);
        ResultsWindow *results = program.resultsWindowIfOpened();
        QVERIFY(results && QTest::qWaitForWindowActive(results));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        SeriesWindow *series = program.seriesWindowIfOpened();
        QVERIFY(series);
        QTRY_VERIFY(series->isVisible());
        const QTableView *table = find<QTableView>(*series, "seriesTable");
        QCOMPARE(table->model()->rowCount(), 1);
        QCOMPARE(cell(table, 0, LengthColumn), QStringLiteral("100"));
        QVERIFY(find<QLabel>(*series, "statusLine")->text().contains(QStringLiteral("pridaný")));

        Program::activate(*results);
        QTest::mouseClick(find<QPushButton>(*results, "addToSeriesButton"), Qt::LeftButton);
        QCOMPARE(table->model()->rowCount(), 1);
        QVERIFY2(find<QLabel>(*series, "statusLine")->text().contains(QStringLiteral("už v sérii")),
                 qPrintable(find<QLabel>(*series, "statusLine")->text()));
    }

    // Values changed while the run goes on start the swing over on another
    // rod: Alt+P adds only the readings since, at their length, and says why
    // while there are too few of them.
    void aRunChangedWhileGoingOnAddsItsLastPart()
    {
        Program program;
        takeReadings(program, 4);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "startButton"), Qt::LeftButton);
        program.experiment.runFor(300);
        QTest::mouseClick(find<PushButton>(program.mainWindow, "measureButton"), Qt::LeftButton);
        find<SpinField>(program.initialValuesWindow, "lengthField")->setText(QStringLiteral("60"));
        program.openSettings();
        QTest::mouseClick(find<PushButton>(program.initialValuesWindow, "okButton"),
                          Qt::LeftButton);
        Program::activate(program.mainWindow);
        const auto measure = [&program] {
            program.experiment.runFor(400);
            QTest::mouseClick(find<PushButton>(program.mainWindow, "measureButton"),
                              Qt::LeftButton);
        };
        measure();
        QTest::keyClick(&program.mainWindow, Qt::Key_R, Qt::ControlModifier);
        ResultsWindow *results = program.resultsWindowIfOpened();
        QVERIFY(results && QTest::qWaitForWindowActive(results));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        SeriesWindow *series = program.seriesWindowIfOpened();
        QVERIFY(series);
        QTRY_VERIFY(series->isVisible());
        const QTableView *table = find<QTableView>(*series, "seriesTable");
        QCOMPARE(table->model()->rowCount(), 0);
        const QString refused = find<QLabel>(*series, "statusLine")->text();
        QVERIFY2(refused.contains(QStringLiteral("zmenili počiatočné hodnoty")),
                 qPrintable(refused));

        Program::activate(program.mainWindow);
        measure();
        measure();
        Program::activate(*results);
        QTest::mouseClick(find<QPushButton>(*results, "addToSeriesButton"), Qt::LeftButton);
        QCOMPARE(table->model()->rowCount(), 1);
        QCOMPARE(cell(table, 0, LengthColumn), QStringLiteral("60"));
    }

    void measureKeyFromTheOtherWindows_data()
    {
        QTest::addColumn<bool>("fromSeries"); // else from the results window's accuracy view
        QTest::addRow("results window") << false;
        QTest::addRow("series window") << true;
    }

    // F5 takes a reading while a run goes on from the results window, its
    // accuracy view included, and from the series window: one a press, and
    // the focus stays where it was.
    void measureKeyFromTheOtherWindows()
    {
        QFETCH(bool, fromSeries);
        Program program;
        Experiment &experiment = program.experiment;
        QTest::mouseClick(find<PushButton>(program.mainWindow, "startButton"), Qt::LeftButton);
        experiment.runFor(100);
        QTest::keyClick(&program.mainWindow, fromSeries ? Qt::Key_E : Qt::Key_R,
                        Qt::ControlModifier);
        QWidget *window = fromSeries ? static_cast<QWidget *>(program.seriesWindowIfOpened())
                                     : program.resultsWindowIfOpened();
        QVERIFY(window && QTest::qWaitForWindowActive(window));
        if (!fromSeries)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_4, Qt::AltModifier);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == window);

        QTest::keyClick(focus, Qt::Key_F5);
        experiment.runFor(200);
        QTest::keyClick(focus, Qt::Key_F5);
        QCOMPARE(experiment.measureRecord().readingCount, 2);
        QCOMPARE(QApplication::focusWidget(), focus);
        QVERIFY(experiment.isRunning());
    }

    void lessonsOfAnExactSeries()
    {
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series);
        QVERIFY(series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        const QTableView *table = find<QTableView>(*series, "seriesTable");
        QCOMPARE(table->model()->rowCount(), 3);
        // Every pass through the bottom was timed: p = 1/2.
        QCOMPARE(cell(table, 0, PeriodsColumn), QStringLiteral("½"));
        QCOMPARE(
            cell(table, 0, PeriodColumn),
            withCommas(QString::number(exactPeriodS(40, 10 * std::numbers::pi / 180), 'f', 4)));

        // The readings are whole milliseconds: g within what that rounding allows.
        const QString gravity = resultText(*series);
        const QRegularExpressionMatch corrected =
            QRegularExpression(QStringLiteral("S korekciou na amplitúdu .*g = (\\d),(\\d+) ±"))
                .match(gravity);
        QVERIFY2(corrected.hasMatch(), qPrintable(gravity));
        QVERIFY2(std::abs(QStringLiteral("%1.%2")
                                  .arg(corrected.captured(1), corrected.captured(2))
                                  .toDouble() /
                              9.80665 -
                          1) < 2e-4,
                 qPrintable(gravity));
        // A shown negative number carries the minus sign of print, not a hyphen.
        QVERIFY2(gravity.contains(QStringLiteral("Vplyv amplitúdy na g: \u22120,38 %")),
                 qPrintable(gravity));
        // Whole milliseconds scatter far less than the clock's 10 ms tick:
        // the hand's pooled scatter is next to nothing, the uncertainties
        // rest on the tick, and χ²/ν says they are larger than the scatter.
        QVERIFY2(
            gravity.contains(QStringLiteral("Rozptyl jedného merania ruky σ = 0,000 s (z "
                                            "odchýlok meraní od priamky, spoločne za 3 behy)")),
            qPrintable(gravity));
        QVERIFY2(gravity.contains(QStringLiteral("χ²/ν je oveľa menšie ako 1")),
                 qPrintable(gravity));
        QVERIFY(series->tabSeparatedText(QLocale::c())
                    .contains(QStringLiteral("\nσ merania ruky [s]\t0.0003\n")));

        find<QComboBox>(*series, "lessonSelector")->setCurrentIndex(1);
        const QString amplitude = resultText(*series);
        QVERIFY2(amplitude.contains(QStringLiteral("Beh 3: θₘ = 10,0°")), qPrintable(amplitude));
        const QImage graph = find<QWidget>(*series, "seriesGraph")->grab().toImage();
        QVERIFY(!graph.isNull());
    }

    // A run over the top has no swing period: it stays in the table, says
    // why, and the fits are those of the other runs.
    void aRunOverTheTopStaysOutOfTheFits()
    {
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        const QString fits = resultText(*series);
        SeriesRun round;
        round.parameters = {0, 200, 10};
        round.timesMs = {0, 690, 1380, 2070};
        QVERIFY(series->openFiles({writeFile(
            folder, "round.csv", QByteArray::fromStdString(writeSeriesCsv({&round, 1})))}));
        const QTableView *table = find<QTableView>(*series, "seriesTable");
        QCOMPARE(table->model()->rowCount(), 4);
        QCOMPARE(cell(table, 3, DeviationColumn), QStringLiteral("cez horný bod"));
        QVERIFY(table->model()
                    ->index(3, DeviationColumn)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("nepočíta")));
        QCOMPARE(resultText(*series), fits);
    }

    // However long the status, it wraps within the window's width rather than
    // widening the window.
    void longStatusDoesNotWidenTheWindow()
    {
        Program program;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series);
        const QString status =
            QStringLiteral("This run is in the series already, with the same values and times; "
                           "it was not added again, so that it does not count twice in the fit.");
        series->showStatus(status);
        series->layout()->activate();
        QVERIFY2(series->minimumSizeHint().width() <= series->width(),
                 qPrintable(QStringLiteral("%1 > %2")
                                .arg(series->minimumSizeHint().width())
                                .arg(series->width())));
        auto *line = series->findChild<QLabel *>(QStringLiteral("statusLine"));
        QCOMPARE(line->toolTip(), status);
    }

    // p's editor fits its cell, and its list of 51 values scrolls within a
    // dozen rows instead of covering a small screen.
    void periodsEditorFitsItsCell()
    {
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        auto *table = find<QTableView>(*series, "seriesTable");
        const QModelIndex cell = table->model()->index(0, PeriodsColumn);
        table->setCurrentIndex(cell);
        QTest::keyClick(table->viewport(), Qt::Key_F2);
        auto *editor = qobject_cast<QComboBox *>(table->indexWidget(cell));
        if (!editor)
            editor = table->viewport()->findChild<QComboBox *>();
        QVERIFY(editor);
        QTRY_VERIFY(editor->isVisible());
        QVERIFY2(
            editor->width() >= editor->sizeHint().width(),
            qPrintable(
                QStringLiteral("%1 < %2").arg(editor->width()).arg(editor->sizeHint().width())));
        editor->showPopup();
        QWidget *popup = editor->view()->window();
        QTRY_VERIFY(popup->isVisible());
        const int row = editor->view()->sizeHintForRow(0);
        QVERIFY2(popup->height() <= 13 * row,
                 qPrintable(QStringLiteral("%1 > 13 x %2").arg(popup->height()).arg(row)));
        editor->hidePopup();
    }

    // A real pendulum's stopwatch times, typed in the dialog Ctrl+M opens, come
    // in as a run of their own kind beside the model's, and the lesson fits both.
    void aRealPendulumJoinsTheSeries()
    {
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        QTest::keyClick(series, Qt::Key_M, Qt::ControlModifier);
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog && dialog->inherits("RealRunDialog"));
        auto *length = dialog->findChild<QWidget *>(QStringLiteral("lengthField"));
        length->setFocus();
        QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(length, QStringLiteral("50"));
        QTest::keyClicks(dialog->findChild<QWidget *>(QStringLiteral("timesField")),
                         QStringLiteral("14.21 14.18 14.25"));
        QTest::keyClicks(dialog->findChild<QWidget *>(QStringLiteral("groupField")),
                         QStringLiteral("3.A"));
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);

        const QTableView *table = find<QTableView>(*series, "seriesTable");
        QCOMPARE(table->model()->rowCount(), 4);
        const QAbstractItemModel *model = table->model();
        const auto real = [model](::SeriesColumn column) {
            return model->index(3, int(column)).data().toString();
        };
        QCOMPARE(real(::SeriesColumn::Kind), QStringLiteral("skutočné: 3.A"));
        QCOMPARE(real(::SeriesColumn::Length), QStringLiteral("50,00"));
        QCOMPARE(real(::SeriesColumn::LengthUncertainty), QStringLiteral("0,50"));
        QCOMPARE(real(::SeriesColumn::Intervals), QStringLiteral("3"));
        QCOMPARE(real(::SeriesColumn::Periods), QStringLiteral("N = 10"));
        QCOMPARE(real(::SeriesColumn::Period), QStringLiteral("1,4213"));
        QCOMPARE(model->index(0, int(::SeriesColumn::Kind)).data().toString(),
                 QStringLiteral("model"));
        // Each time of ten periods stands alone: no p to choose.
        QVERIFY(!(model->flags(model->index(3, PeriodsColumn)) & Qt::ItemIsEditable));
        QVERIFY(model->flags(model->index(0, PeriodsColumn)) & Qt::ItemIsEditable);
        QVERIFY(series->findChild<QLabel *>(QStringLiteral("statusLine"))
                    ->text()
                    .contains(QStringLiteral("beh 4")));
        const QString lesson = resultText(*series);
        QVERIFY2(lesson.contains(QStringLiteral("plné body) a 1 skutočné meranie")),
                 qPrintable(lesson));
        QVERIFY2(lesson.contains(QStringLiteral("w = 1/(u(T²)² + (b·u(L))²)")), qPrintable(lesson));
        QVERIFY(series->isVisible());
    }

    // The saved graph is the lesson shown, at twice the density, under its title line.
    // A file keeps no samples: its runs' lag and scatter cells stay empty and
    // say why; the other cells' tooltips are the row's.
    void aFilesRunsHaveNoHandLag()
    {
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        const QTableView *table = find<QTableView>(*series, "seriesTable");
        for (const int column : {LagColumn, ScatterColumn}) {
            QCOMPARE(cell(table, 0, column), QString());
            QCOMPARE(table->model()->index(0, column).data(Qt::ToolTipRole).toString(),
                     SeriesRowNotes::noHandLagExplanation());
        }
        QVERIFY(table->model()->index(0, LengthColumn).data(Qt::ToolTipRole).isNull());
    }

    void savedGraph()
    {
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        const QString path = folder.filePath("graph.png");
        QVERIFY(series->saveGraph(path));
        const QImage saved(path);
        const QWidget *graph = find<QWidget>(*series, "seriesGraph");
        QCOMPARE(saved.width(), 2 * graph->width());
        QVERIFY(saved.height() > 2 * graph->height());
        // The three runs' points, black on the white plot.
        int dark = 0;
        for (int y = 0; y < saved.height(); ++y)
            for (int x = 0; x < saved.width(); ++x)
                dark += qGray(saved.pixel(x, y)) < 64;
        QVERIFY(dark > 100);
        // Its title gives the lesson's result, and a legend below the plot
        // says what its marks are: the fitted line's colour in the last rows.
        QVERIFY2(series->graphTitle().contains(QStringLiteral("g = 4π²/b = ")),
                 qPrintable(series->graphTitle()));
        const QImage rgb = saved.convertToFormat(QImage::Format_RGB32);
        const QColor line = PlotStyle::print().curveColours.at(2);
        int legendLine = 0;
        for (int y = saved.height() - 2 * SeriesLegend::height(series->font()); y < saved.height();
             ++y)
            for (int x = 0; x < saved.width(); ++x)
                legendLine += rgb.pixelColor(x, y) == line;
        QVERIFY2(legendLine > 20, qPrintable(QString::number(legendLine)));
        // A title wider than the graph wraps onto a second line, not cut off.
        const int titleHeight =
            exportTitleHeight(series->font(), series->graphTitle(), graph->width());
        QVERIFY(titleHeight > exportTitleHeight(series->font()));
        QCOMPARE(saved.height(),
                 2 * (titleHeight + graph->height() + SeriesLegend::height(series->font())));
    }

    void savedGraphDrawsLinesAsTheResultsWindowDoes_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("curve"); // of the style's colours
        QTest::addRow("the fitted line of T² against L") << 0 << 2;
        QTest::addRow("the exact curve of T/T₀") << 1 << 0;
    }

    // A saved graph's lines are as wide as the results window's saved graphs
    // draw them: 1.5 px, three device pixels at the saved density, where the
    // screen's one-pixel lines would be a hairline in a report.
    void savedGraphDrawsLinesAsTheResultsWindowDoes()
    {
        QFETCH(int, lesson);
        QFETCH(int, curve);
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        find<QComboBox>(*series, "lessonSelector")->setCurrentIndex(lesson);
        const QString path = folder.filePath("graph.png");
        QVERIFY(series->saveGraph(path));
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
        const PlotStyle print = PlotStyle::print();
        const int widthPx = lineWidthPx(saved, print.curveColours.at(curve));
        QVERIFY2(widthPx >= 2, qPrintable(QString::number(widthPx)));
        // On the screen the same line stays one device pixel wide.
        const QImage shown = find<QWidget>(*series, "seriesGraph")->grab().toImage();
        QCOMPARE(
            lineWidthPx(shown.convertToFormat(QImage::Format_RGB32), print.curveColours.at(curve)),
            1);
    }

    // p and the fit flag change what is worked out at once.
    void editsRecompute()
    {
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        QTableView *table = find<QTableView>(*series, "seriesTable");
        const double halfP = cell(table, 0, PeriodColumn).toDouble();
        QVERIFY(table->model()->setData(table->model()->index(0, PeriodsColumn), 2, Qt::EditRole));
        QCOMPARE(cell(table, 0, PeriodsColumn), QStringLiteral("1"));
        QCOMPARE(cell(table, 0, PeriodColumn).toDouble(), std::round(halfP * 5000) / 10000);

        for (int row : {0, 1})
            QVERIFY(table->model()->setData(table->model()->index(row, InFitColumn), Qt::Unchecked,
                                            Qt::CheckStateRole));
        // One run left: g from its length, and the line waits for a second length.
        QVERIFY2(resultText(*series).contains(QStringLiteral("Vo výpočte je jeden beh")) &&
                     resultText(*series).contains(QStringLiteral("g = 4π²L/T² = ")) &&
                     resultText(*series).contains(QStringLiteral("ukáže až druhá dĺžka")),
                 qPrintable(resultText(*series)));
    }

    void deleteAndUndo()
    {
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        QTableView *table = find<QTableView>(*series, "seriesTable");
        const QStringList before = rowTexts(table);
        table->setFocus();
        table->selectRow(1);
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(table->model()->rowCount(), 2);
        QCOMPARE(cell(table, 1, LengthColumn), QStringLiteral("100"));
        QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rowTexts(table), before);
    }

    // The copy that keeps unsaved runs through a crash cannot be written: the
    // window says so as the edit shows, and stops saying it once a copy is
    // written again.
    void aFailedRecoveryCopyIsSaid()
    {
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        QLabel *warning = find<QLabel>(*series, "recoveryWarning");
        QVERIFY(!warning->isVisible());
        // Where the copy's folder was, a file: no folder can be made there.
        const QString recovery = program.recoveryFolder.path();
        QVERIFY(QDir(recovery).removeRecursively());
        QFile blocker(recovery);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QTableView *table = find<QTableView>(*series, "seriesTable");
        table->setFocus();
        table->selectRow(1);
        QTest::keyClick(table, Qt::Key_Delete);
        QVERIFY(warning->isVisible());
        QVERIFY2(warning->text().contains(QStringLiteral("sa nedá zapisovať")),
                 qPrintable(warning->text()));

        QVERIFY(QFile::remove(recovery));
        QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(table, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(!warning->isVisible());
        QCOMPARE(QDir(recovery).entryList({QStringLiteral("series-*.csv")}).size(), 1);
    }

    void undoAndRedoAChangeOfP_data()
    {
        QTest::addColumn<int>("redoModifiers");
        QTest::addColumn<int>("redoKey");
        QTest::addRow("Ctrl+Shift+Z")
            << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
        QTest::addRow("Ctrl+Y") << int(Qt::ControlModifier) << int(Qt::Key_Y);
    }

    // p chosen in its editor, Ctrl+Z brings the old p back, with the row's
    // figures and the lesson's result, and redo the new one; the table's menu
    // names what either would do.
    void undoAndRedoAChangeOfP()
    {
        QFETCH(int, redoModifiers);
        QFETCH(int, redoKey);
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        auto *table = find<QTableView>(*series, "seriesTable");
        auto *status = find<QLabel>(*series, "statusLine");
        const QStringList before = rowTexts(table);
        const QString result = resultText(*series);
        QCOMPARE(cell(table, 1, PeriodsColumn), QStringLiteral("½"));
        // After Odstrániť: undo and redo, with nothing to do yet.
        QCOMPARE(tableMenu(table).mid(1), (QStringList{"Späť (off)", "Znova (off)", "Pomocník"}));

        table->setFocus();
        table->setCurrentIndex(table->model()->index(1, PeriodsColumn));
        QTest::keyClick(table->viewport(), Qt::Key_F2);
        auto *editor = table->viewport()->findChild<QComboBox *>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Down); // the next value offered: 1
        QCOMPARE(cell(table, 1, PeriodsColumn), QStringLiteral("1"));
        const QStringList after = rowTexts(table);
        QVERIFY(resultText(*series) != result);
        QCOMPARE(tableMenu(table).mid(1),
                 (QStringList{"Späť: zmena p v riadku 2", "Znova (off)", "Pomocník"}));

        QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(table, 1, PeriodsColumn), QStringLiteral("½"));
        QCOMPARE(rowTexts(table), before);
        QCOMPARE(resultText(*series), result);
        QCOMPARE(status->text(), QStringLiteral("Vrátené späť: zmena p v riadku 2."));
        QCOMPARE(tableMenu(table).mid(1),
                 (QStringList{"Späť (off)", "Znova: zmena p v riadku 2", "Pomocník"}));

        QTest::keyClick(table, Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QCOMPARE(cell(table, 1, PeriodsColumn), QStringLiteral("1"));
        QCOMPARE(rowTexts(table), after);
        QCOMPARE(status->text(), QStringLiteral("Znova urobené: zmena p v riadku 2."));
    }

    // Saved, started anew and opened again, the series shows the same, in
    // either type of file.
    void saveAndOpenRoundTrip_data()
    {
        QTest::addColumn<CsvDialect>("dialect");
        QTest::addRow("comma") << CsvDialect::Comma;
        QTest::addRow("spreadsheet") << CsvDialect::Semicolon;
    }

    void saveAndOpenRoundTrip()
    {
        QFETCH(CsvDialect, dialect);
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        QTableView *table = find<QTableView>(*series, "seriesTable");
        QVERIFY(table->model()->setData(table->model()->index(2, PeriodsColumn), 4, Qt::EditRole));
        // A p four times too large makes the run's T implausible: left in the
        // fit, it would come back out of it.
        QVERIFY(table->model()->setData(table->model()->index(2, InFitColumn), Qt::Unchecked,
                                        Qt::CheckStateRole));
        const QStringList rows = rowTexts(table);
        const QString result = resultText(*series);

        const QString saved = folder.filePath("saved.csv");
        QVERIFY(series->saveSeries(saved, dialect));
        QTest::keyClick(series, Qt::Key_N, Qt::ControlModifier); // saved: no question
        QCOMPARE(table->model()->rowCount(), 0);
        QVERIFY(series->openFiles({saved}));
        QCOMPARE(rowTexts(table), rows);
        QCOMPARE(resultText(*series), result);
    }

    // One bad file among several: nothing is added, and the message names it
    // and its line.
    void aRefusedFileChangesNothing()
    {
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        QTableView *table = find<QTableView>(*series, "seriesTable");
        const QStringList before = rowTexts(table);
        QByteArray bad = exactLesson();
        bad.replace("\r\n1,3,", "\r\n1,3,x");
        QSignalSpy failures(series, &SeriesWindow::openFailed);
        answerNextMessageBox(QMessageBox::Ok);
        QVERIFY(!series->openFiles(
            {writeFile(folder, "good.csv", exactLesson()), writeFile(folder, "bad.csv", bad)}));
        QCOMPARE(rowTexts(table), before);
        QCOMPARE(failures.size(), 1);
        const QString message = failures.first().first().toString();
        QVERIFY2(message.contains(QStringLiteral("bad.csv")) &&
                     message.contains(QStringLiteral("Riadok 4")),
                 qPrintable(message));

        // A file far larger than any series is refused unread, and no line of
        // it is to blame. Sparse: it takes no room on the disk.
        QFile huge(folder.filePath(QStringLiteral("huge.csv")));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(513LL * 1024 * 1024));
        huge.close();
        answerNextMessageBox(QMessageBox::Ok);
        QVERIFY(!series->openFiles({huge.fileName()}));
        QCOMPARE(rowTexts(table), before);
        QCOMPARE(failures.size(), 2);
        QCOMPARE(
            failures.last().first().toString(),
            QStringLiteral("Súbor %1 sa nedá otvoriť ako séria meraní.\nSúbor je príliš veľký.")
                .arg(QDir::toNativeSeparators(huge.fileName())));
    }

    // With runs not saved the program asks before it ends; Cancel keeps it.
    void closingWithAnUnsavedSeries_data()
    {
        QTest::addColumn<bool>("withRuns");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("copyKept"); // for a next start, should this one die
        QTest::addRow("empty series") << false << int(QMessageBox::NoButton) << true << false;
        QTest::addRow("cancel") << true << int(QMessageBox::Cancel) << false << true;
        QTest::addRow("discard") << true << int(QMessageBox::Discard) << true << false;
    }

    void closingWithAnUnsavedSeries()
    {
        QFETCH(bool, withRuns);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, copyKept);
        Program program;
        QTemporaryDir folder;
        const QDir recovery(program.recoveryFolder.path());
        const QStringList copies{QStringLiteral("series-*.csv")};
        if (withRuns) {
            SeriesWindow *series = openSeries(program);
            QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
            // Opened into an empty series, the file is the saved state: an edit makes it unsaved.
            QTableView *table = find<QTableView>(*series, "seriesTable");
            table->selectRow(0);
            QTest::keyClick(table, Qt::Key_Delete);
            QCOMPARE(recovery.entryList(copies).size(), 1);
            Program::activate(program.mainWindow);
        }
        QString question;
        if (answer != QMessageBox::NoButton)
            answerNextMessageBox(QMessageBox::StandardButton(answer), &question);
        QCOMPARE(program.mainWindow.close(), closes);
        QCOMPARE(program.mainWindow.isVisible(), !closes);
        QCOMPARE(question,
                 withRuns ? QStringLiteral("Séria má neuložené zmeny. Uložiť ju?") : QString());
        QCOMPARE(recovery.entryList(copies).size(), copyKept ? 1 : 0);
    }

    void aSeriesLeftBehindIsOffered_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("restored");
        QTest::addRow("restore") << QStringLiteral("Obnoviť") << true;
        QTest::addRow("discard") << QStringLiteral("Zahodiť") << false;
    }

    // A series a program left when it died is offered at the next start:
    // restored, it is the same table, not saved; either way its file goes.
    void aSeriesLeftBehindIsOffered()
    {
        QFETCH(QString, answer);
        QFETCH(bool, restored);
        Program program;
        QTemporaryDir folder;
        const QString left = program.recoveryFolder.filePath(QStringLiteral("series-1.csv"));
        QFile::copy(writeFile(folder, "lesson.csv", exactLesson()), left);
        QString question;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            question = box->text();
            for (QAbstractButton *button : box->buttons())
                if (button->text() == answer)
                    button->click();
        });
        program.offerRecovery();
        QVERIFY2(question.startsWith(QStringLiteral("Obnoviť sériu z minulého spustenia? (3 behy, "
                                                    "naposledy zmenená ")),
                 qPrintable(question));
        QCOMPARE(program.seriesDocument.size(), restored ? 3u : 0u);
        QCOMPARE(program.seriesDocument.hasUnsavedRuns(), restored);
        QVERIFY(!QFile::exists(left));
        if (restored) {
            SeriesWindow *series = program.seriesWindowIfOpened();
            QVERIFY(series && series->isVisible());
            QCOMPARE(find<QTableView>(*series, "seriesTable")->model()->rowCount(), 3);
        }
    }

    // A damaged copy does not hold the start up: it is said beside the lab,
    // with the reader's reason, and kept under another name.
    void aDamagedCopyIsReportedNotOffered()
    {
        Program program;
        QTemporaryDir folder;
        const QString left = program.recoveryFolder.filePath(QStringLiteral("series-1.csv"));
        writeFile(folder, "cut.csv", exactLesson().left(200));
        QFile::copy(folder.filePath("cut.csv"), left);
        program.offerRecovery();
        QVERIFY(!QApplication::activeModalWidget());
        auto *notice = program.mainWindow.findChild<QMessageBox *>("recoveryDamaged");
        QVERIFY(notice && notice->isVisible());
        QVERIFY2(notice->text().contains(QStringLiteral("Riadok ")) &&
                     notice->text().contains(QStringLiteral("series-1.csv.damaged-")),
                 qPrintable(notice->text()));
        QVERIFY(!QFile::exists(left));
        QCOMPARE(program.seriesDocument.size(), 0u);
        // The lab goes on.
        QTest::mouseClick(find<PushButton>(program.mainWindow, "startButton"), Qt::LeftButton);
        QVERIFY(program.experiment.isRunning());
    }

    void copiedPIsANumber_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("halves");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("copied");
        const QLocale slovak(QLocale::Slovak), english(QLocale::English), czech(QLocale::Czech);
        QTest::addRow("½ in Slovak") << slovak << 1 << QStringLiteral("½") << QStringLiteral("0,5");
        QTest::addRow("½ in English")
            << english << 1 << QStringLiteral("½") << QStringLiteral("0.5");
        QTest::addRow("1 in Slovak") << slovak << 2 << QStringLiteral("1") << QStringLiteral("1");
        QTest::addRow("3 in Czech") << czech << 6 << QStringLiteral("3") << QStringLiteral("3");
    }

    // A spreadsheet reads "½" as text: the copied table writes p as the
    // number it is, as it writes its other numbers, while the table on the
    // screen keeps the list's "½".
    void copiedPIsANumber()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, halves);
        QFETCH(QString, shown);
        QFETCH(QString, copied);
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        QTableView *table = find<QTableView>(*series, "seriesTable");
        QVERIFY(
            table->model()->setData(table->model()->index(0, PeriodsColumn), halves, Qt::EditRole));
        QCOMPARE(cell(table, 0, PeriodsColumn), shown);
        const QStringList lines = series->tabSeparatedText(locale).split(QLatin1Char('\n'));
        QCOMPARE(lines.at(0).split(QLatin1Char('\t')).at(PeriodsColumn), QStringLiteral("p"));
        QCOMPARE(lines.at(1).split(QLatin1Char('\t')).at(PeriodsColumn), copied);
    }

    // Opening a file whose runs are in the series already adds none of them
    // twice, says so, and leaves a saved series saved.
    void openingTheSameFileAgainSkipsItsRuns()
    {
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        const QString lesson = writeFile(folder, "lesson.csv", exactLesson());
        QVERIFY(series && series->openFiles({lesson}));
        const QTableView *table = find<QTableView>(*series, "seriesTable");
        const QStringList before = rowTexts(table);
        const QString fits = resultText(*series);
        QVERIFY(series->openFiles({lesson}));
        QCOMPARE(rowTexts(table), before);
        QCOMPARE(resultText(*series), fits);
        const QString status = find<QLabel>(*series, "statusLine")->text();
        QVERIFY2(status.contains(QStringLiteral("zo súborov: 0.")) &&
                     status.contains(QStringLiteral("Preskočené 3 behy")),
                 qPrintable(status));
        QVERIFY(!program.seriesDocument.hasUnsavedRuns());
    }

    void implausibleRunComesInOutOfTheFit_data()
    {
        QTest::addColumn<QList<qint64>>("timesMs");
        QTest::addColumn<QString>("reason");
        // 100 cm at 10 degrees, p = 1: T(θₘ) = 2.0102 s.
        QTest::addRow("T a third too long")
            << QList<qint64>{0, 2680, 5360, 8040}
            << QStringLiteral("T = 2,6800 s sa od T(θₘ) = 2,0102 s líši o +33,3 %, viac ako 25 %");
        QTest::addRow("a 50-day gap")
            << QList<qint64>{0, 2010, 4020, 4020 + 50LL * 24 * 3600 * 1000}
            << QStringLiteral("Medzi dvoma meraniami je 50,0 dňa, dlhšie, ako hodiny behu vôbec "
                              "namerajú (49,7 dňa)");
    }

    // A run its pendulum cannot have timed comes in unticked, its row's
    // tooltip gives the reason from its figures, the status line counts it,
    // and the fits are those of the other runs.
    void implausibleRunComesInOutOfTheFit()
    {
        QFETCH(QList<qint64>, timesMs);
        QFETCH(QString, reason);
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        const QString fits = resultText(*series);
        SeriesRun odd;
        odd.parameters = {10, 0, 100};
        odd.timesMs.assign(timesMs.begin(), timesMs.end());
        QVERIFY(series->openFiles(
            {writeFile(folder, "odd.csv", QByteArray::fromStdString(writeSeriesCsv({&odd, 1})))}));
        const QTableView *table = find<QTableView>(*series, "seriesTable");
        QCOMPARE(table->model()->rowCount(), 4);
        QCOMPARE(table->model()->index(3, InFitColumn).data(Qt::CheckStateRole).toInt(),
                 int(Qt::Unchecked));
        for (const int column : {RunColumn, PeriodColumn}) {
            const QString tip = table->model()->index(3, column).data(Qt::ToolTipRole).toString();
            QVERIFY2(tip.contains(reason), qPrintable(tip));
        }
        QVERIFY(table->model()->index(2, PeriodColumn).data(Qt::ToolTipRole).toString().isEmpty());
        const QString status = find<QLabel>(*series, "statusLine")->text();
        QVERIFY2(status.contains(QStringLiteral("1 beh mimo výpočtu")), qPrintable(status));
        QCOMPARE(resultText(*series), fits);
    }

    void copiedTextFollowsTheLocale()
    {
        Program program;
        QTemporaryDir folder;
        SeriesWindow *series = openSeries(program);
        QVERIFY(series && series->openFiles({writeFile(folder, "lesson.csv", exactLesson())}));
        const QString slovak = series->tabSeparatedText(QLocale(QLocale::Slovak));
        const QStringList lines = slovak.split(QLatin1Char('\n'));
        QVERIFY(lines.first().startsWith(QStringLiteral("beh\tL [cm]\t")));
        QCOMPARE(lines.at(1).split(QLatin1Char('\t')).at(PeriodColumn),
                 QLocale(QLocale::Slovak)
                     .toString(exactPeriodS(40, 10 * std::numbers::pi / 180), 'f', 4));
        QVERIFY2(slovak.contains(QStringLiteral("g s korekciou na amplitúdu [m/s²]\t9,80")),
                 qPrintable(slovak));
    }
};

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    TestSeriesWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_serieswindow.moc"
