// The Experiment and its windows wired as start-up wires them, shown and active, for the
// GUI tests (offscreen platform). The run is paced by hand: no timer ticks, and a test
// moves the run on with experiment.runFor(ms), each tick as the timer gives it, so what
// it asserts of the run does not depend on how busy the machine is. A test of the
// timer's own pacing asks for Experiment::Pacing::ByTimer.
#pragma once

#include "app/Laboratory.h"
#include "ui/main/LogView.h"
#include "ui/widgets/PushButton.h"
#include "ui/widgets/SpinField.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// A window's part, found as accessibility tools find it: by its object name.
template <class T> T *find(const QObject &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(window.objectName()),
               T::staticMetaObject.className(), name);
    return found;
}

// Each program of a test keeps its series' recovery copy in a folder of its
// own, gone with it, so no test finds another's.
struct TemporaryRecoveryFolder {
    QTemporaryDir recoveryFolder;
};

struct Program : TemporaryRecoveryFolder, Laboratory {
    explicit Program(Experiment::Pacing pacing = Experiment::Pacing::ByHand)
        : Laboratory(pacing, recoveryFolder.path())
    {
        mainWindow.show();
        activate(mainWindow);
    }

    // On the offscreen platform a synthetic click activates nothing.
    static void activate(QWidget &window)
    {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    void openSettings()
    {
        QTest::mouseClick(find<PushButton>(mainWindow, "settingsButton"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&initialValuesWindow));
    }

    static void typeInto(SpinField *field, const QString &text)
    {
        field->editor()->setFocus();
        field->editor()->selectAll();
        QTest::keyClicks(field->editor(), text);
    }
};

// contents as the file name in folder, whole, or the test stops.
inline QString writeFile(const QTemporaryDir &folder, const QString &name,
                         const QByteArray &contents)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A point-written number or sentence as the windows show it in Slovak, the
// language ctest runs the tests in: a comma for each point between two digits.
inline QString withCommas(QString pointWritten)
{
    static const QRegularExpression decimalPoint(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    return pointWritten.replace(decimalPoint, QStringLiteral(","));
}

// The box after one step from these initial values, as the model computes it.
inline QRect firstBoxFrom(int angleDeg, int speedCmPerS, int lengthCm)
{
    PendulumState pendulum;
    reset(pendulum, angleDeg, speedCmPerS, lengthCm);
    advance(pendulum, 10);
    return {pixelOf(pendulum.bobLeft), pixelOf(pendulum.bobTop), 40, 40};
}
