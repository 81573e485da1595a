/*
 * Runs the pendulum program through its windows and checks what a user would notice: pixels, log
 * lines, focus and windows, next to the state of the model behind them. Most tests build a
 * Program, fill fields or press buttons found by object name, and move the swing on with step() or
 * runFor(). New values reach the model when the main window becomes active after the
 * initial-values window, so tests wait for that activation before they read anything. Expected
 * states come from the model's own reset() and advance(), or from geometry worked out by hand.
 */
#include "app/Application.h"
#include "tests/Program.h"
#include "ui/widgets/PushButton.h"

#include <QBackingStore>
#include <QClipboard>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>
#include <cmath>
#include <numbers>

namespace {

// Only full black counts, so a grey, smoothed edge pixel does not. A point outside the image reads
// as an invalid colour and counts as not black.
bool isBlack(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::black);
}

// Some pixel of row y within one pixel of x is black.
bool blackNear(const QImage &image, int x, int y)
{
    // The pixel of slack on both sides takes up the rounding in the rod columns the callers
    // compute.
    return isBlack(image, x - 1, y) || isBlack(image, x, y) || isBlack(image, x + 1, y);
}

// Empty parts are kept, so an empty log gives one empty line, and last() on the result has
// something to return.
QStringList logLines(const MainWindow &mainWindow)
{
    return find<LogView>(mainWindow, "log")->text().split(QLatin1Char('\n'));
}

// Records the regions the main window paints.
struct PaintRecorder : QObject {
    QList<QRegion> regions;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The region is the area the event asks to have painted, not the pixels that end up
        // changed.
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent *>(event)->region());
        // Returning false passes the event on, so the window still paints itself while it is being
        // watched.
        return false;
    }
};

// Throws out of its event handler on a QEvent::User and treats other events as a plain QObject
// would. The failure test posts it such an event to get an exception out of a handler.
class Thrower : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        return QObject::event(event);
    }
};

} // namespace

// QTest runs these slots in the order they are declared. A slot ending in _data runs before its
// namesake and fills the rows; the names and types in QFETCH must match its addColumn calls.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startUpFrame()
    {
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        Experiment &experiment = program.experiment;
        QCOMPARE(mainWindow.size(), MainWindow::ClientSize);
        // The start is 10 degrees and 100 cm, drawn at 3 px a centimetre from the pivot at (308,
        // 48): 308 + 300 sin 10 is 360 and 48 + 300 cos 10 is 343. The box reaches 20 px to each
        // side of that point.
        QCOMPARE(mainWindow.scene().bobBox(), QRect(340, 323, 40, 40));
        QCOMPARE(QApplication::focusWidget(), find<PushButton>(mainWindow, "settingsButton"));
        QVERIFY(!experiment.isRunning());
        QCOMPARE(find<LogView>(mainWindow, "log")->text(), QStringLiteral("Memo1"));

        const QImage frame = mainWindow.grab().toImage();
        QVERIFY(isBlack(frame, 360, 343));      // bob
        QVERIFY(isBlack(frame, 308, 48));       // pivot
        QVERIFY(!isBlack(frame, 360, 323 - 2)); // just above the bob's box
        QVERIFY(!isBlack(frame, 381, 343));     // just right of it
        // The rows stay between the pivot and the top of the bob's box at 323. Integer division
        // drops the fraction of the column: at row 70 it is 308 + 52 * 22 / 295 = 311, which is
        // why the neighbours count too.
        for (int y = 70; y <= 300; y += 23) {
            const int x = 308 + (360 - 308) * (y - 48) / (343 - 48);
            QVERIFY2(blackNear(frame, x, y), qPrintable(QStringLiteral("rod at row %1").arg(y)));
            // This looks at columns x + 5 to x + 7, so a rod drawn too thick fails as well as one
            // in the wrong place.
            QVERIFY(!blackNear(frame, x + 6, y));
        }
        // No trace of a rod towards the model's zero box before the first step.
        QVERIFY(!isBlack(frame, 100, 28));
    }

    // The count caption is painted over the bob; the log box hides it.
    void labelsCoverTheBob()
    {
        Program program;
        find<SpinField>(program.initialValuesWindow, "angleField")->setText(QStringLiteral("-35"));
        find<SpinField>(program.initialValuesWindow, "lengthField")->setText(QStringLiteral("130"));
        program.openSettings();
        QTest::mouseClick(find<PushButton>(program.initialValuesWindow, "okButton"),
                          Qt::LeftButton);
        // Activation arrives through the event loop some time after the click, and the swing takes
        // the new values only then. Reading the box without this wait could show the old swing.
        QTRY_VERIFY(program.mainWindow.isActiveWindow());
        // 130 cm is 390 px, so the centre is near 308 - 390 sin 35 = 84 and 48 + 390 cos 35 =
        // 367.5. The one step taken since moves it by less than a pixel.
        QCOMPARE(program.mainWindow.scene().bobBox(), QRect(64, 348, 40, 40));
        // grab() renders the child widgets over the window's own painting, so the caption can hide
        // part of the bob here.
        const QImage frame = program.mainWindow.grab().toImage();
        QVERIFY(isBlack(frame, 84, 386));  // bob below the caption
        // From the centre (84, 368) this point is 4 px across and 15 down, about 15.5 px away and
        // well within the radius of 20. Without the caption it would be black.
        QVERIFY(!isBlack(frame, 80, 383)); // inside the bob's circle, under the caption
    }

    // Without a window manager a click can start a run before the window
    // was ever activated; the model must still start from the fields.
    void stepBeforeTheFirstActivation()
    {
        // Built directly rather than through Program, and without opening or activating a window,
        // so the click on Start is the first thing to reach the model.
        Laboratory laboratory(Experiment::Pacing::ByHand);
        MainWindow &mainWindow = laboratory.mainWindow;
        Experiment &experiment = laboratory.experiment;
        QTest::mouseClick(find<PushButton>(mainWindow, "startButton"), Qt::LeftButton);
        experiment.stop();
        QCOMPARE(experiment.pendulum().lengthCm, 100.0);
        // Nothing here calls step(), so the one step in this box has to come from the start
        // itself, taken from the values in the fields.
        QCOMPARE(mainWindow.scene().bobBox(), firstBoxFrom(10, 0, 100));
    }

    void aTickRepaintsOnlyWhatChanged()
    {
        Program program;
        PaintRecorder recorder;
        program.mainWindow.installEventFilter(&recorder);
        const QRect before = program.mainWindow.scene().bobBox();
        program.experiment.step();
        // Taken off straight after the tick, so that later paints are not recorded. No events are
        // processed in between either, so the tick has to paint before step() returns.
        program.mainWindow.removeEventFilter(&recorder);
        QVERIFY(!recorder.regions.isEmpty());
        const QRect painted = recorder.regions.first().boundingRect();
        // normalized() puts the corners in order, since the bob may hang on either side of the
        // pivot.
        const QRect rod = QRect(PendulumScene::PivotCentre, before.center()).normalized();
        // The old box must be painted to wipe the bob away and the new one to draw it; leaving out
        // either would leave a trail or a clipped bob.
        QVERIFY(painted.contains(before) && painted.contains(program.mainWindow.scene().bobBox()));
        // Uniting a rectangle with a limit gives back the limit only if the rectangle lies inside
        // it. The limit is the old rod and bob with 3 px of margin, room for one tick's movement
        // and the rod's width.
        QVERIFY(painted.united(rod.united(before).adjusted(-3, -3, 3, 3)) ==
                rod.united(before).adjusted(-3, -3, 3, 3));
        QVERIFY(!painted.contains(QPoint(560, 450)));
    }

    // After a known time of a swing, the ticks leave the bob where the physics
    // puts it, 3 px a centimetre from the pivot, with the rod into it. The
    // periods are worked by hand from T = 2 pi sqrt(L / g) 2 K(sin(theta0 / 2)) / pi;
    // each time is within a tenth of a pixel of the place it expects.
    void swingAtAKnownTime_data()
    {
        QTest::addColumn<int>("angleDeg");
        QTest::addColumn<int>("lengthCm");
        // A tick is 10 ms of swing, so 204 ticks are 2.04 s.
        QTest::addColumn<int>("ticks");
        QTest::addColumn<double>("expectedDeg");
        // T = 2.0102 s; 1.00 s is 5 ms before the turn on the left.
        QTest::addRow("half a period: mirrored on the left") << 10 << 100 << 100 << -10.0;
        // T = 1.2787 s; 0.32 s is 0.3 ms past the bottom, at 1.7 rad/s.
        QTest::addRow("a quarter period: straight below the pivot") << 20 << 40 << 32 << 0.0;
        // T = 2.0413 s; 2.04 s is 1.3 ms before the turn on the right.
        QTest::addRow("a whole period: back on the right") << 30 << 100 << 204 << 30.0;
    }

    void swingAtAKnownTime()
    {
        QFETCH(int, angleDeg);
        QFETCH(int, lengthCm);
        QFETCH(int, ticks);
        QFETCH(double, expectedDeg);
        Program program;
        InitialValuesWindow &values = program.initialValuesWindow;
        find<SpinField>(values, "angleField")->setText(QString::number(angleDeg));
        find<SpinField>(values, "speedField")->setText(QStringLiteral("0"));
        find<SpinField>(values, "lengthField")->setText(QString::number(lengthCm));
        program.openSettings();
        QTest::mouseClick(find<PushButton>(values, "okButton"), Qt::LeftButton);
        QTRY_VERIFY(program.mainWindow.isActiveWindow());
        // The swing starts over with one tick; the rest make up the time.
        for (int tick = 1; tick < ticks; ++tick)
            program.experiment.step();

        // What the ticks left on the screen, not a fresh painting.
        QPaintDevice *store = program.mainWindow.backingStore()->paintDevice();
        // The cast below is valid only for an image, so a backing store of another kind must end
        // the test here.
        QCOMPARE(store->devType(), int(QInternal::Image));
        // A reference to the live store, not a copy: nothing may repaint the window before the
        // last pixel has been read.
        const QImage &screen = *static_cast<QImage *>(store);
        // Equal sizes mean one image pixel for each window pixel, which the coordinates below
        // depend on.
        QCOMPARE(screen.size(), MainWindow::ClientSize);

        const double radiusPx = 3.0 * lengthCm;
        const double expectedRad = expectedDeg * std::numbers::pi / 180;
        const QPointF pivot(308, 48);
        // The angle is measured from straight down, so the sine goes to x and the cosine to y,
        // which grows downwards. For -10 degrees at 100 cm the centre is 308 - 52.1 by 48 + 295.4,
        // rounded to (256, 343).
        const QPointF centre =
            pivot + radiusPx * QPointF(std::sin(expectedRad), std::cos(expectedRad));
        const int x = int(std::lround(centre.x())), y = int(std::lround(centre.y()));
        // The bob's disc, 40 px across, around that centre and no wider.
        QVERIFY(isBlack(screen, x, y));
        // With a radius of 20, 17 px out is inside and 22 px out is outside, which leaves a few
        // pixels for rounding and soft edges. The spot 22 px above the centre is not tested,
        // because the rod may pass through it.
        QVERIFY(isBlack(screen, x - 17, y) && isBlack(screen, x + 17, y));
        QVERIFY(isBlack(screen, x, y + 17));
        QVERIFY(!isBlack(screen, x - 22, y) && !isBlack(screen, x + 22, y));
        QVERIFY(!isBlack(screen, x, y + 22));
        // The rod from the pivot into the bob.
        for (int row = 60; row < y - 22; row += 10) {
            // The share of the way down from pivot to centre gives the same share of the way
            // across. For the centre at (256, 343), row 60 is 12 / 295 of the way, about 2 px left
            // of the pivot, at column 306.
            const double along = (row - pivot.y()) / (centre.y() - pivot.y());
            const int rodX = int(std::lround(pivot.x() + along * (centre.x() - pivot.x())));
            QVERIFY2(blackNear(screen, rodX, row),
                     qPrintable(QStringLiteral("rod at row %1").arg(row)));
        }
    }

    void okAppliesNewValues_data()
    {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QRect>("box");
        // The columns run speed, length, angle, while firstBoxFrom takes angle, speed, length; a
        // new row has to swap them accordingly.
        QTest::addRow("left, short, pushed right") << "50"
                                                   << "60"
                                                   << "-30" << firstBoxFrom(-30, 50, 60);
        QTest::addRow("right, long, pushed left") << "-100"
                                                  << "130"
                                                  << "45" << firstBoxFrom(45, -100, 130);
        // With no angle and no speed the first step moves nothing, so the box is exact: 308 - 20 =
        // 288 across and 48 + 300 - 20 = 328 down.
        QTest::addRow("at rest below the pivot") << "0"
                                                 << "100"
                                                 << "0" << QRect(288, 328, 40, 40);
        // A click on OK takes the focus first, which clamps the field being edited.
        QTest::addRow("angle clamped by the click") << "0"
                                                    << "100"
                                                    << "200" << firstBoxFrom(90, 0, 100);
    }

    void okAppliesNewValues()
    {
        QFETCH(QString, speed);
        QFETCH(QString, length);
        QFETCH(QString, angle);
        QFETCH(QRect, box);
        Program program;
        program.openSettings();
        // On its first opening the window puts the focus on OK, not on a field.
        QCOMPARE(QApplication::focusWidget(),
                 find<PushButton>(program.initialValuesWindow, "okButton"));
        Program::typeInto(find<SpinField>(program.initialValuesWindow, "speedField"), speed);
        Program::typeInto(find<SpinField>(program.initialValuesWindow, "lengthField"), length);
        Program::typeInto(find<SpinField>(program.initialValuesWindow, "angleField"), angle);
        QTest::mouseClick(find<PushButton>(program.initialValuesWindow, "okButton"),
                          Qt::LeftButton);
        QTRY_VERIFY(program.mainWindow.isActiveWindow());
        QVERIFY(!program.initialValuesWindow.isVisible());
        QCOMPARE(program.mainWindow.scene().bobBox(), box);
        // Exactly one step from the new values: the swing restarted.
        PendulumState expected;
        // Read back from the fields, not from the row, so that the expected state starts from the
        // clamped angle of 90 where 200 was typed.
        reset(expected, find<SpinField>(program.initialValuesWindow, "angleField")->value(),
              find<SpinField>(program.initialValuesWindow, "speedField")->value(),
              find<SpinField>(program.initialValuesWindow, "lengthField")->value());
        advance(expected, 10);
        // advance() leaves the new state in slot 1, and commitStep() is what moves it to slot 0.
        // The program has committed its step and the expected state has not, hence the different
        // indexes.
        QCOMPARE(program.experiment.pendulum().theta[0], expected.theta[1]);
        QCOMPARE(program.experiment.pendulum().omega[0], expected.omega[1]);
    }

    // Enter applies the field's text as typed; whatever is typed or pasted,
    // the model only ever sees a length inside the field's range.
    void enterAppliesTypedLength_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<double>("modelLength");
        // The low end of the length range is 10 and the high end 130, and the model's value must
        // be one of these or lie between them.
        QTest::addRow("inside the range") << "70" << false << 70.0;
        QTest::addRow("zero") << "0" << false << 10.0;
        QTest::addRow("negative") << "-5" << false << 10.0;
        // Too large a number for 32 bits gives the low end, not the high end as 500 does. The two
        // rows keep these cases apart.
        QTest::addRow("past 32 bits") << "99999999999" << false << 10.0;
        QTest::addRow("past the maximum") << "500" << false << 130.0;
        QTest::addRow("pasted letters") << "abc" << true << 10.0;
    }

    void enterAppliesTypedLength()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(double, modelLength);
        Program program;
        program.openSettings();
        SpinField *length = find<SpinField>(program.initialValuesWindow, "lengthField");
        if (pasted) {
            // Pasting puts the whole text in at once, without a key press for each character.
            // Selecting everything first makes the paste replace the old length instead of adding
            // to it.
            QGuiApplication::clipboard()->setText(typed);
            length->editor()->setFocus();
            length->editor()->selectAll();
            QTest::keyClick(length->editor(), Qt::Key_V, Qt::ControlModifier);
        } else {
            Program::typeInto(length, typed);
        }
        // Before Enter the field shows the text untouched, even when it is out of range or not a
        // number.
        QCOMPARE(length->text(), typed);
        // Created after the text is in, so it counts only what the Enter key sets off: one signal,
        // whether the text was valid or not.
        QSignalSpy beeps(length, &SpinField::characterRefused);
        QTest::keyClick(length->editor(), Qt::Key_Return);
        QTRY_VERIFY(program.mainWindow.isActiveWindow());
        QVERIFY(!program.initialValuesWindow.isVisible());
        QCOMPARE(beeps.count(), 1);
        // Unlike a click on OK, which takes the focus and so clamps the field, Enter leaves the
        // text alone. Only the value handed to the model is brought into range.
        QCOMPARE(length->text(), typed);
        QCOMPARE(program.experiment.pendulum().lengthCm, modelLength);
    }

    void closeBoxAppliesWithoutOk()
    {
        Program program;
        program.openSettings();
        Program::typeInto(find<SpinField>(program.initialValuesWindow, "angleField"),
                          QStringLiteral("0"));
        // Typed last, so the focus is in this field when the window closes; the check after
        // reopening relies on it.
        Program::typeInto(find<SpinField>(program.initialValuesWindow, "speedField"),
                          QStringLiteral("0"));
        program.initialValuesWindow.close();
        QTRY_VERIFY(program.mainWindow.isActiveWindow());
        QCOMPARE(program.mainWindow.scene().bobBox(), QRect(288, 328, 40, 40));

        // Shown again, the window gives the focus back to the field that had it.
        program.openSettings();
        // On a first opening the focus would be on OK, so this shows that the window remembers its
        // last focus.
        QCOMPARE(QApplication::focusWidget(),
                 find<SpinField>(program.initialValuesWindow, "speedField")->editor());
    }

    // The main window resets the swing when the focus comes from the
    // initial-values window, even without OK, and not when it comes from elsewhere.
    void activationSource()
    {
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        Experiment &experiment = program.experiment;
        program.openSettings();
        Program::typeInto(find<SpinField>(program.initialValuesWindow, "angleField"),
                          QStringLiteral("20"));
        Program::activate(mainWindow);
        // The main window took the new angle while the initial-values window was still open;
        // closing it is not a condition for the reset.
        QVERIFY(program.initialValuesWindow.isVisible());
        QCOMPARE(mainWindow.scene().bobBox(), firstBoxFrom(20, 0, 100));

        QWidget otherProgram;
        otherProgram.show();
        Program::activate(otherProgram);
        const PendulumState before = experiment.pendulum();
        Program::activate(mainWindow);
        QCOMPARE(experiment.pendulum().theta[0], before.theta[0]);
        QCOMPARE(mainWindow.scene().bobBox(), firstBoxFrom(20, 0, 100));
    }

    void readingsAndStop()
    {
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        QTest::mouseClick(find<PushButton>(mainWindow, "measureButton"), Qt::LeftButton);
        QTest::mouseClick(find<PushButton>(mainWindow, "measureButton"), Qt::LeftButton);
        QTest::mouseClick(find<PushButton>(mainWindow, "stopButton"), Qt::LeftButton);
        QTest::mouseClick(find<PushButton>(mainWindow, "stopButton"), Qt::LeftButton);
        // Readings outside a run are still numbered, at 0.00 s, and both clicks on Stop add a line
        // of dashes although nothing was running. The extra parentheses keep the macro from
        // splitting the list at its commas.
        QCOMPARE(logLines(mainWindow), (QStringList{"Memo1", "1 - 0.00 s", "2 - 0.00 s",
                                                    "---------------", "---------------"}));
    }

    void countFieldEndsTheRun()
    {
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        Experiment &experiment = program.experiment;
        QTest::mouseClick(find<PushButton>(mainWindow, "startButton"), Qt::LeftButton);
        QVERIFY(experiment.isRunning());
        // Ten readings must leave the run going; the eleventh, taken right after the loop, ends
        // it.
        for (int reading = 1; reading <= 10; ++reading) {
            experiment.runFor(30);
            QTest::mouseClick(find<PushButton>(mainWindow, "measureButton"), Qt::LeftButton);
            QVERIFY(experiment.isRunning());
        }
        QTest::mouseClick(find<PushButton>(mainWindow, "measureButton"), Qt::LeftButton);
        QVERIFY(!experiment.isRunning());
        // Keeps what follows the first separator: "11 - 0.27 s" would give "0.27 s".
        const QString stoppedAt = logLines(mainWindow).last().section(QStringLiteral(" - "), 1);
        QVERIFY(logLines(mainWindow).last().startsWith(QStringLiteral("11 - ")));
        // A clock that had not moved would also show equal times below, so the stop time has to
        // differ from zero for that comparison to mean anything.
        QVERIFY(stoppedAt != QStringLiteral("0.00 s"));

        const QRect box = mainWindow.scene().bobBox();
        QTest::mouseClick(find<PushButton>(mainWindow, "measureButton"), Qt::LeftButton);
        QTest::mouseClick(find<PushButton>(mainWindow, "measureButton"), Qt::LeftButton);
        const QStringList lines = logLines(mainWindow);
        // After the end the numbering goes on but the time stays where the run stopped, and so
        // does the bob.
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{"12 - " + stoppedAt, "13 - " + stoppedAt}));
        QCOMPARE(mainWindow.scene().bobBox(), box);
    }

    // Start again: the clock and the readings start over, the swing goes on.
    void startStopStart()
    {
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        Experiment &experiment = program.experiment;
        QTest::mouseClick(find<PushButton>(mainWindow, "startButton"), Qt::LeftButton);
        experiment.runFor(50);
        QTest::mouseClick(find<PushButton>(mainWindow, "stopButton"), Qt::LeftButton);
        // Leaves a count of 1 behind, so that the zero after the next start shows a real reset.
        QTest::mouseClick(find<PushButton>(mainWindow, "measureButton"), Qt::LeftButton);
        QCOMPARE(experiment.measureRecord().readingCount, 1);

        // Start takes one step of its own from wherever the swing is. The expected state is
        // therefore a copy of the present one, advanced by 10 ms and committed, not the initial
        // values.
        PendulumState expected = experiment.pendulum();
        advance(expected, 10);
        commitStep(expected);
        QTest::mouseClick(find<PushButton>(mainWindow, "startButton"), Qt::LeftButton);
        QCOMPARE(experiment.elapsedMs(), 0u);
        QCOMPARE(experiment.measureRecord().readingCount, 0);
        // Both sides have committed their step, so slot 0 is compared with slot 0.
        QCOMPARE(experiment.pendulum().theta[0], expected.theta[0]);
        QTest::mouseClick(find<PushButton>(mainWindow, "measureButton"), Qt::LeftButton);
        QCOMPARE(logLines(mainWindow).last(), QStringLiteral("1 - 0.00 s"));
        QTest::mouseClick(find<PushButton>(mainWindow, "stopButton"), Qt::LeftButton);
    }

    void keyboard_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("effect");
        // The effect column names the one thing that may happen: "settings" opens the
        // initial-values window, "running" starts a run, "reading" adds a log line, and "nothing"
        // allows none of the three.
        QTest::addRow("Alt+N from the log")
            << "log" << int(Qt::Key_N) << int(Qt::AltModifier) << "settings";
        QTest::addRow("Alt+S from the count field")
            << "countField" << int(Qt::Key_S) << int(Qt::AltModifier) << "running";
        // With the focus on a button the bare letter works like its Alt shortcut; in the log the
        // same letter is only text.
        QTest::addRow("S alone on a button") << "stopButton" << int(Qt::Key_S) << 0 << "running";
        QTest::addRow("N alone on a button")
            << "measureButton" << int(Qt::Key_N) << 0 << "settings";
        QTest::addRow("S alone in the log types") << "log" << int(Qt::Key_S) << 0 << "nothing";
        QTest::addRow("Enter on Meraj") << "measureButton" << int(Qt::Key_Return) << 0 << "reading";
        QTest::addRow("keypad Enter on Meraj")
            << "measureButton" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "reading";
        QTest::addRow("Shift+Enter on Meraj")
            << "measureButton" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "nothing";
        QTest::addRow("Space on Nastavenia")
            << "settingsButton" << int(Qt::Key_Space) << 0 << "settings";
        // An empty focus means the control that has it at start-up, the settings button.
        QTest::addRow("Enter at start-up") << "" << int(Qt::Key_Return) << 0 << "settings";
    }

    void keyboard()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        Experiment &experiment = program.experiment;
        // Keys for the count field go to its inner editor, because that is the widget that holds
        // the focus.
        const QHash<QString, QWidget *> controls{
            {"log", find<LogView>(mainWindow, "log")},
            {"countField", find<SpinField>(mainWindow, "countField")->editor()},
            {"settingsButton", find<PushButton>(mainWindow, "settingsButton")},
            {"measureButton", find<PushButton>(mainWindow, "measureButton")},
            {"stopButton", find<PushButton>(mainWindow, "stopButton")}};
        QWidget *target = focus.isEmpty() ? QApplication::focusWidget() : controls.value(focus);
        target->setFocus();
        const int linesBefore = logLines(mainWindow).size();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // All three effects are checked for every row, so a key that does its own job and also
        // another one fails too.
        QCOMPARE(program.initialValuesWindow.isVisible(), effect == "settings");
        QCOMPARE(experiment.isRunning(), effect == "running");
        QCOMPARE(logLines(mainWindow).size() - linesBefore, effect == "reading" ? 1 : 0);
        // Ends the run that some rows started before the program is torn down.
        experiment.stop();
    }

    // The key for Meraj: whatever has the focus, one reading and nothing else,
    // the run going on as it was.
    void measureKey_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addRow("in the log") << "log";
        QTest::addRow("on Start") << "startButton";
        QTest::addRow("in the count field") << "countField";
        QTest::addRow("on Stop") << "stopButton";
        QTest::addRow("on Nastavenia") << "settingsButton";
        QTest::addRow("on Meraj") << "measureButton";
    }

    void measureKey()
    {
        QFETCH(QString, focus);
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        Experiment &experiment = program.experiment;
        auto *countField = find<SpinField>(mainWindow, "countField");
        // The editor inside the count field takes the focus, so it stands in for the field. The
        // other names are looked up as object names, and a misspelt one gives a null pointer,
        // caught by the next check.
        QWidget *target =
            focus == "countField" ? countField->editor() : mainWindow.findChild<QWidget *>(focus);
        QVERIFY(target);
        experiment.start();
        experiment.runFor(30);
        target->setFocus();
        const QStringList before = logLines(mainWindow);
        // Kept to show that the key is not taken as input by the count field.
        const QString countText = countField->editor()->text();

        QTest::keyClick(target, Qt::Key_F5);
        experiment.runFor(50);
        QTest::keyClick(target, Qt::Key_F5);

        // The run was already 30 ms old at the first reading, yet that reads 0.00 s: times count
        // from the first reading. The second comes 50 ms later, at 0.05 s.
        const QStringList after = before + QStringList{"1 - 0.00 s", "2 - 0.05 s"};
        QCOMPARE(logLines(mainWindow), after);
        QVERIFY(experiment.isRunning());
        QVERIFY(!program.initialValuesWindow.isVisible());
        QCOMPARE(countField->editor()->text(), countText);
        QCOMPARE(QApplication::focusWidget(), target);
        experiment.stop();
    }

    // A key held down repeats; the reading is taken when it goes down.
    void heldMeasureKeyIsOneReading()
    {
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        QWidget *log = find<LogView>(mainWindow, "log");
        log->setFocus();
        const QStringList before = logLines(mainWindow);
        // keyPress without a release keeps the key down, as keyClick would not.
        QTest::keyPress(log, Qt::Key_F5);
        // The last argument marks these presses as auto-repeat. If the mark were ignored, the log
        // would gain four readings instead of one.
        for (int repeat = 0; repeat < 3; ++repeat)
            QTest::simulateEvent(log, true, Qt::Key_F5, Qt::NoModifier, QString(), true);
        QTest::keyRelease(log, Qt::Key_F5);
        const QStringList after = before + QStringList{"1 - 0.00 s"};
        QCOMPARE(logLines(mainWindow), after);
    }

    void tabOrder()
    {
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        // The list starts after the settings button, which has the focus at start-up, so six Tabs
        // go round the whole circle and end where they began.
        const QList<QWidget *> order{find<PushButton>(mainWindow, "startButton"),
                                     find<LogView>(mainWindow, "log"),
                                     find<PushButton>(mainWindow, "measureButton"),
                                     find<PushButton>(mainWindow, "stopButton"),
                                     find<SpinField>(mainWindow, "countField")->editor(),
                                     find<PushButton>(mainWindow, "settingsButton")};
        for (QWidget *next : order) {
            // The key goes to whatever has the focus by then, so the log has to pass Tab on
            // instead of inserting it as text.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void closingTheMainWindowEndsTheProgram()
    {
        Program program;
        // Left open on purpose: closing the main window has to end the program even while another
        // window is showing.
        program.openSettings();
        // The close is queued because it has to happen inside exec(); closing earlier would leave
        // no running loop to quit.
        QTimer::singleShot(0, &program.mainWindow, &QWidget::close);
        QTimer deadline;
        deadline.setSingleShot(true);
        // If the loop does not end by itself within 10 s, it exits with 1, and the test fails
        // instead of hanging.
        connect(&deadline, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        deadline.start(10'000);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // A failure escaping a handler is reported, and the event loop goes on.
    void failureIsReportedAndTheLoopGoesOn()
    {
        Program program;
        // Works only because main() below creates an Application; with a plain QApplication the
        // cast gives null.
        auto *application = qobject_cast<Application *>(qApp);
        QVERIFY(application);
        QSignalSpy reports(application, &Application::failureReported);
        QTimer closer;
        // The report is a modal box that would wait for a user, so a repeating timer closes
        // whichever modal window is up. The timer repeats because the box may appear only after
        // several rounds.
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        closer.start(20);
        Thrower thrower;
        // Posted, not sent, so that the exception is thrown while the event loop delivers the
        // event, not inside a call from this test. The event queue takes ownership of the event.
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QTRY_COMPARE(reports.count(), 1);
        QCOMPARE(reports.first().first().toString(), QStringLiteral("handler failed"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // An ordinary click afterwards shows that the window still handles events and takes
        // readings.
        QTest::mouseClick(find<PushButton>(program.mainWindow, "measureButton"), Qt::LeftButton);
        QCOMPARE(logLines(program.mainWindow).last(), QStringLiteral("1 - 0.00 s"));
    }
};

// Written out in place of QTEST_MAIN, which would create a plain QApplication: the tests need the
// program's own Application, whose failureReported signal one of them watches. It must exist
// before any widget is made and is shared by all tests in the run.
int main(int argc, char *argv[])
{
    Application application(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
