#include "Application.h"
#include "Button.h"
#include "Program.h"

#include <QClipboard>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>
#include <cmath>

namespace {

bool isBlack(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::black);
}

// Some pixel of row y within one pixel of x is black.
bool blackNear(const QImage &image, int x, int y)
{
    return isBlack(image, x - 1, y) || isBlack(image, x, y) || isBlack(image, x + 1, y);
}

QStringList logLines(const TForm1 &form1)
{
    return form1.Memo1->toPlainText().split(QLatin1Char('\n'));
}

// Records the regions the main window paints.
struct PaintRecorder : QObject {
    QList<QRegion> regions;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent *>(event)->region());
        return false;
    }
};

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

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startUpFrame()
    {
        Program program;
        TForm1 &form1 = program.form1;
        QCOMPARE(form1.size(), TForm1::ClientSize);
        QCOMPARE(form1.BobBox(), QRect(340, 323, 40, 40));
        QCOMPARE(QApplication::focusWidget(), form1.Button2);
        QVERIFY(!form1.Timer1->isActive());
        QCOMPARE(form1.Memo1->toPlainText(), QStringLiteral("Memo1"));

        const QImage frame = form1.grab().toImage();
        QVERIFY(isBlack(frame, 360, 343));      // bob
        QVERIFY(isBlack(frame, 308, 48));       // pivot
        QVERIFY(!isBlack(frame, 360, 323 - 2)); // just above the bob's box
        QVERIFY(!isBlack(frame, 381, 343));     // just right of it
        for (int y = 70; y <= 300; y += 23) {
            const int x = 308 + (360 - 308) * (y - 48) / (343 - 48);
            QVERIFY2(blackNear(frame, x, y), qPrintable(QStringLiteral("rod at row %1").arg(y)));
            QVERIFY(!blackNear(frame, x + 6, y));
        }
        // No trace of a rod towards the model's zero box before the first step.
        QVERIFY(!isBlack(frame, 100, 28));
    }

    // The count caption is painted over the bob; the log box hides it.
    void labelsCoverTheBob()
    {
        Program program;
        program.form2.SpinEdit3->setText(QStringLiteral("-35"));
        program.form2.SpinEdit2->setText(QStringLiteral("130"));
        program.openSettings();
        QTest::mouseClick(program.form2.Button1, Qt::LeftButton);
        QTRY_VERIFY(program.form1.isActiveWindow());
        QCOMPARE(program.form1.BobBox(), QRect(64, 348, 40, 40));
        const QImage frame = program.form1.grab().toImage();
        QVERIFY(isBlack(frame, 84, 386));  // bob below the caption
        QVERIFY(!isBlack(frame, 80, 383)); // inside the bob's circle, under the caption
    }

    // Without a window manager a click can start a run before the window
    // was ever activated; the model must still start from the fields.
    void stepBeforeTheFirstActivation()
    {
        TForm1 form1;
        TForm2 form2(form1);
        form1.SetInitialValuesWindow(&form2);
        QTest::mouseClick(form1.Button1, Qt::LeftButton);
        form1.Timer1->stop();
        QCOMPARE(form1.Pendulum().LengthCm, 100.0);
        QCOMPARE(form1.BobBox(), FirstBoxFrom(10, 0, 100));
    }

    void aTickRepaintsOnlyWhatChanged()
    {
        Program program;
        PaintRecorder recorder;
        program.form1.installEventFilter(&recorder);
        const QRect before = program.form1.BobBox();
        program.form1.StepPendulum();
        program.form1.removeEventFilter(&recorder);
        QVERIFY(!recorder.regions.isEmpty());
        const QRect painted = recorder.regions.first().boundingRect();
        const QRect rod = QRect(TForm1::Pivot, before.center()).normalized();
        QVERIFY(painted.contains(before) && painted.contains(program.form1.BobBox()));
        QVERIFY(painted.united(rod.united(before).adjusted(-3, -3, 3, 3)) ==
                rod.united(before).adjusted(-3, -3, 3, 3));
        QVERIFY(!painted.contains(QPoint(560, 450)));
    }

    void okAppliesNewValues_data()
    {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QRect>("box");
        QTest::addRow("left, short, pushed right") << "50"
                                                   << "60"
                                                   << "-30" << FirstBoxFrom(-30, 50, 60);
        QTest::addRow("right, long, pushed left") << "-100"
                                                  << "130"
                                                  << "45" << FirstBoxFrom(45, -100, 130);
        QTest::addRow("at rest below the pivot") << "0"
                                                 << "100"
                                                 << "0" << QRect(288, 328, 40, 40);
        // A click on OK takes the focus first, which clamps the field being edited.
        QTest::addRow("angle clamped by the click") << "0"
                                                    << "100"
                                                    << "200" << FirstBoxFrom(90, 0, 100);
    }

    void okAppliesNewValues()
    {
        QFETCH(QString, speed);
        QFETCH(QString, length);
        QFETCH(QString, angle);
        QFETCH(QRect, box);
        Program program;
        program.openSettings();
        QCOMPARE(QApplication::focusWidget(), program.form2.Button1);
        Program::typeInto(program.form2.SpinEdit1, speed);
        Program::typeInto(program.form2.SpinEdit2, length);
        Program::typeInto(program.form2.SpinEdit3, angle);
        QTest::mouseClick(program.form2.Button1, Qt::LeftButton);
        QTRY_VERIFY(program.form1.isActiveWindow());
        QVERIFY(!program.form2.isVisible());
        QCOMPARE(program.form1.BobBox(), box);
        // Exactly one step from the new values: the swing restarted.
        PendulumState expected;
        Reset(expected, program.form2.SpinEdit3->Value(), program.form2.SpinEdit1->Value(),
              program.form2.SpinEdit2->Value());
        Advance(expected, 10);
        QCOMPARE(program.form1.Pendulum().Theta[0], expected.Theta[1]);
        QCOMPARE(program.form1.Pendulum().Omega[0], expected.Omega[1]);
    }

    // Enter applies the field's text as typed; whatever is typed or pasted,
    // the model only ever sees a length inside the field's range.
    void enterAppliesTypedLength_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<double>("modelLength");
        QTest::addRow("inside the range") << "70" << false << 70.0;
        QTest::addRow("zero") << "0" << false << 10.0;
        QTest::addRow("negative") << "-5" << false << 10.0;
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
        TSpinEdit *length = program.form2.SpinEdit2;
        if (pasted) {
            QGuiApplication::clipboard()->setText(typed);
            length->editor()->setFocus();
            length->editor()->selectAll();
            QTest::keyClick(length->editor(), Qt::Key_V, Qt::ControlModifier);
        } else {
            Program::typeInto(length, typed);
        }
        QCOMPARE(length->text(), typed);
        QSignalSpy beeps(length, &TSpinEdit::characterRefused);
        QTest::keyClick(length->editor(), Qt::Key_Return);
        QTRY_VERIFY(program.form1.isActiveWindow());
        QVERIFY(!program.form2.isVisible());
        QCOMPARE(beeps.count(), 1);
        QCOMPARE(length->text(), typed);
        QCOMPARE(program.form1.Pendulum().LengthCm, modelLength);
    }

    void closeBoxAppliesWithoutOk()
    {
        Program program;
        program.openSettings();
        Program::typeInto(program.form2.SpinEdit3, QStringLiteral("0"));
        Program::typeInto(program.form2.SpinEdit1, QStringLiteral("0"));
        program.form2.close();
        QTRY_VERIFY(program.form1.isActiveWindow());
        QCOMPARE(program.form1.BobBox(), QRect(288, 328, 40, 40));

        // Shown again, the window gives the focus back to the field that had it.
        program.openSettings();
        QCOMPARE(QApplication::focusWidget(), program.form2.SpinEdit1->editor());
    }

    // The main window resets the swing when the focus comes from the
    // initial-values window, even without OK, and not when it comes from elsewhere.
    void activationSource()
    {
        Program program;
        TForm1 &form1 = program.form1;
        program.openSettings();
        Program::typeInto(program.form2.SpinEdit3, QStringLiteral("20"));
        Program::activate(form1);
        QVERIFY(program.form2.isVisible());
        QCOMPARE(form1.BobBox(), FirstBoxFrom(20, 0, 100));

        QWidget otherProgram;
        otherProgram.show();
        Program::activate(otherProgram);
        const PendulumState before = form1.Pendulum();
        Program::activate(form1);
        QCOMPARE(form1.Pendulum().Theta[0], before.Theta[0]);
        QCOMPARE(form1.BobBox(), FirstBoxFrom(20, 0, 100));
    }

    void readingsAndStop()
    {
        Program program;
        TForm1 &form1 = program.form1;
        QTest::mouseClick(form1.Button3, Qt::LeftButton);
        QTest::mouseClick(form1.Button3, Qt::LeftButton);
        QTest::mouseClick(form1.Button4, Qt::LeftButton);
        QTest::mouseClick(form1.Button4, Qt::LeftButton);
        QCOMPARE(logLines(form1), (QStringList{"Memo1", "1 - 0.00 s", "2 - 0.00 s",
                                               "---------------", "---------------"}));
    }

    void countFieldEndsTheRun()
    {
        Program program;
        TForm1 &form1 = program.form1;
        QTest::mouseClick(form1.Button1, Qt::LeftButton);
        QVERIFY(form1.Timer1->isActive());
        for (int reading = 1; reading <= 10; ++reading) {
            QTRY_VERIFY(form1.Elapsed() >= std::uint32_t(reading) * 30);
            QTest::mouseClick(form1.Button3, Qt::LeftButton);
            QVERIFY(form1.Timer1->isActive());
        }
        QTest::mouseClick(form1.Button3, Qt::LeftButton);
        QVERIFY(!form1.Timer1->isActive());
        const QString stoppedAt = logLines(form1).last().section(QStringLiteral(" - "), 1);
        QVERIFY(logLines(form1).last().startsWith(QStringLiteral("11 - ")));
        QVERIFY(stoppedAt != QStringLiteral("0.00 s"));

        const QRect box = form1.BobBox();
        QTest::mouseClick(form1.Button3, Qt::LeftButton);
        QTest::mouseClick(form1.Button3, Qt::LeftButton);
        const QStringList lines = logLines(form1);
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{"12 - " + stoppedAt, "13 - " + stoppedAt}));
        QCOMPARE(form1.BobBox(), box);
    }

    // Start again: the clock and the readings start over, the swing goes on.
    void startStopStart()
    {
        Program program;
        TForm1 &form1 = program.form1;
        QTest::mouseClick(form1.Button1, Qt::LeftButton);
        QTRY_VERIFY(form1.Elapsed() >= 50);
        QTest::mouseClick(form1.Button4, Qt::LeftButton);
        QTest::mouseClick(form1.Button3, Qt::LeftButton);
        QCOMPARE(form1.Record().MeasureCount, 1);

        PendulumState expected = form1.Pendulum();
        Advance(expected, 10);
        CommitStep(expected);
        QTest::mouseClick(form1.Button1, Qt::LeftButton);
        QCOMPARE(form1.Elapsed(), 0u);
        QCOMPARE(form1.Record().MeasureCount, 0);
        QCOMPARE(form1.Pendulum().Theta[0], expected.Theta[0]);
        QTest::mouseClick(form1.Button3, Qt::LeftButton);
        QCOMPARE(logLines(form1).last(), QStringLiteral("1 - 0.00 s"));
        QTest::mouseClick(form1.Button4, Qt::LeftButton);
    }

    void keyboard_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("effect");
        QTest::addRow("Alt+N from the log")
            << "Memo1" << int(Qt::Key_N) << int(Qt::AltModifier) << "settings";
        QTest::addRow("Alt+S from the count field")
            << "SpinEdit2" << int(Qt::Key_S) << int(Qt::AltModifier) << "running";
        QTest::addRow("S alone on a button") << "Button4" << int(Qt::Key_S) << 0 << "running";
        QTest::addRow("N alone on a button") << "Button3" << int(Qt::Key_N) << 0 << "settings";
        QTest::addRow("S alone in the log types") << "Memo1" << int(Qt::Key_S) << 0 << "nothing";
        QTest::addRow("Enter on Meraj") << "Button3" << int(Qt::Key_Return) << 0 << "reading";
        QTest::addRow("keypad Enter on Meraj")
            << "Button3" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "reading";
        QTest::addRow("Shift+Enter on Meraj")
            << "Button3" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "nothing";
        QTest::addRow("Space on Nastavenia") << "Button2" << int(Qt::Key_Space) << 0 << "settings";
        QTest::addRow("Enter at start-up") << "" << int(Qt::Key_Return) << 0 << "settings";
    }

    void keyboard()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        Program program;
        TForm1 &form1 = program.form1;
        const QHash<QString, QWidget *> controls{{"Memo1", form1.Memo1},
                                                 {"SpinEdit2", form1.SpinEdit2->editor()},
                                                 {"Button2", form1.Button2},
                                                 {"Button3", form1.Button3},
                                                 {"Button4", form1.Button4}};
        QWidget *target = focus.isEmpty() ? QApplication::focusWidget() : controls.value(focus);
        target->setFocus();
        const int linesBefore = logLines(form1).size();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(program.form2.isVisible(), effect == "settings");
        QCOMPARE(form1.Timer1->isActive(), effect == "running");
        QCOMPARE(logLines(form1).size() - linesBefore, effect == "reading" ? 1 : 0);
        form1.Timer1->stop();
    }

    void tabOrder()
    {
        Program program;
        TForm1 &form1 = program.form1;
        const QList<QWidget *> order{
            form1.Button1, form1.Memo1, form1.Button3, form1.Button4, form1.SpinEdit2->editor(),
            form1.Button2};
        for (QWidget *next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void closingTheMainWindowEndsTheProgram()
    {
        Program program;
        program.openSettings();
        QTimer::singleShot(0, &program.form1, &QWidget::close);
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        deadline.start(10'000);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // A failure escaping a handler is reported, and the event loop goes on.
    void failureIsReportedAndTheLoopGoesOn()
    {
        Program program;
        auto *application = qobject_cast<TApplication *>(qApp);
        QVERIFY(application);
        QSignalSpy reports(application, &TApplication::failureReported);
        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        closer.start(20);
        Thrower thrower;
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QTRY_COMPARE(reports.count(), 1);
        QCOMPARE(reports.first().first().toString(), QStringLiteral("handler failed"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::mouseClick(program.form1.Button3, Qt::LeftButton);
        QCOMPARE(logLines(program.form1).last(), QStringLiteral("1 - 0.00 s"));
    }
};

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
