// The start-up picture at the scale factor ctest sets (QT_SCALE_FACTOR): the
// scene keeps its logical pixels, with hard edges and an unbroken rod.
#include "app/Application.h"
#include "tests/Program.h"

#include <QBackingStore>
#include <QPalette>
#include <cmath>

class TestHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void startUpPicture()
    {
        Program program;
        const QPixmap grabbed = program.mainWindow.grab();
        const double scale = grabbed.devicePixelRatio();
        QCOMPARE(scale, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
        const QImage frame = grabbed.toImage();
        QCOMPARE(frame.size(), QSize(std::lround(592 * scale), std::lround(466 * scale)));

        const auto at = [&](double x, double y) {
            return frame.pixelColor(int(std::floor(x * scale)), int(std::floor(y * scale)));
        };
        const QColor black(Qt::black);
        const QColor background = program.mainWindow.palette().color(QPalette::Window);

        // The bob's disc fills its box (340, 323, 40 x 40) and no more.
        QCOMPARE(at(360.5, 343.5), black);
        QCOMPARE(at(360.5, 324), black);
        QCOMPARE(at(341, 343.5), black);
        QCOMPARE(at(360.5, 321), background);
        QCOMPARE(at(382, 343.5), background);

        // Hard edges: around the bob, nothing but black and the background.
        for (int y = std::lround(318 * scale); y < std::lround(368 * scale); ++y)
            for (int x = std::lround(335 * scale); x < std::lround(385 * scale); ++x) {
                const QColor pixel = frame.pixelColor(x, y);
                QVERIFY2(pixel == black || pixel == background,
                         qPrintable(QStringLiteral("grey pixel at %1, %2").arg(x).arg(y)));
            }

        // The rod runs unbroken from the pivot's centre into the bob.
        const QPointF pivot(308.5, 48.5), bob(360.5, 343.5);
        const int samples = int(std::ceil(QLineF(pivot, bob).length() * scale));
        for (int i = 0; i <= samples; ++i) {
            const QPointF p = pivot + (bob - pivot) * (double(i) / samples);
            const int x = int(std::floor(p.x() * scale)), y = int(std::floor(p.y() * scale));
            bool black1 = false;
            for (int dx = -2; dx <= 2; ++dx)
                black1 = black1 || frame.pixelColor(x + dx, y) == black;
            QVERIFY2(black1, qPrintable(QStringLiteral("gap at %1, %2").arg(x).arg(y)));
        }
    }

    // Every step repaints only what changed; whatever it leaves on the screen
    // must be what a full repaint would show, at any scale: no ink of an
    // earlier frame outside the boxes a step repaints.
    void steppedPictureEqualsAFreshOne_data()
    {
        QTest::addColumn<int>("angleDeg");
        QTest::addColumn<int>("speedCmPerS");
        QTest::addColumn<int>("lengthCm");
        QTest::addRow("the default swing") << 10 << 0 << 100;
        QTest::addRow("over the top on a short rod") << 0 << 200 << 10;
        QTest::addRow("wide on a long rod") << -80 << 150 << 130;
    }

    void steppedPictureEqualsAFreshOne()
    {
        QFETCH(int, angleDeg);
        QFETCH(int, speedCmPerS);
        QFETCH(int, lengthCm);
        Program program;
        InitialValuesWindow &values = program.initialValuesWindow;
        find<SpinField>(values, "angleField")->setText(QString::number(angleDeg));
        find<SpinField>(values, "speedField")->setText(QString::number(speedCmPerS));
        find<SpinField>(values, "lengthField")->setText(QString::number(lengthCm));
        program.openSettings();
        QTest::mouseClick(find<PushButton>(values, "okButton"), Qt::LeftButton);
        QTRY_VERIFY(program.mainWindow.isActiveWindow());

        MainWindow &mainWindow = program.mainWindow;

        Experiment &experiment = program.experiment;
        for (int step = 1; step <= 120; ++step) {
            experiment.step();
            if (step % 20 != 0)
                continue;
            // What the steps left in the window's backing store, against a fresh painting.
            QPaintDevice *store = mainWindow.backingStore()->paintDevice();
            QCOMPARE(store->devType(), int(QInternal::Image));
            const QImage onScreen =
                static_cast<QImage *>(store)->convertToFormat(QImage::Format_RGB32);
            const QImage fresh = mainWindow.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(onScreen.size(), fresh.size());
            for (int y = 0; y < fresh.height(); ++y)
                for (int x = 0; x < fresh.width(); ++x)
                    if (onScreen.pixel(x, y) != fresh.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("step %1: device pixel %2, %3 is %4, "
                                                        "freshly painted %5")
                                             .arg(step)
                                             .arg(x)
                                             .arg(y)
                                             .arg(QColor(onScreen.pixel(x, y)).name(),
                                                  QColor(fresh.pixel(x, y)).name())));
        }
    }
};

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
