// The two windows wired as start-up wires them, shown and active, for the
// GUI tests (offscreen platform).
#pragma once

#include "Button.h"
#include "Data.h"
#include "Main.h"
#include "Spin.h"

#include <QLineEdit>
#include <QTest>

struct Program {
    TForm1 form1;
    TForm2 form2{form1};

    Program()
    {
        form1.SetInitialValuesWindow(&form2);
        form1.show();
        activate(form1);
    }

    // On the offscreen platform a synthetic click activates nothing.
    static void activate(QWidget &window)
    {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    void openSettings()
    {
        QTest::mouseClick(form1.Button2, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&form2));
    }

    static void typeInto(TSpinEdit *field, const QString &text)
    {
        field->editor()->setFocus();
        field->editor()->selectAll();
        QTest::keyClicks(field->editor(), text);
    }
};

// The box after one step from these initial values, as the model computes it.
inline QRect FirstBoxFrom(int angleDeg, int speedCmPerS, int lengthCm)
{
    PendulumState pendulum;
    Reset(pendulum, angleDeg, speedCmPerS, lengthCm);
    Advance(pendulum, 10);
    return {PixelOf(pendulum.BobLeft), PixelOf(pendulum.BobTop), 40, 40};
}
