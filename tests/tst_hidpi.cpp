// The start-up picture at the scale factor ctest sets (QT_SCALE_FACTOR): the
// scene keeps its logical pixels, with hard edges and an unbroken rod.
#include "Application.h"
#include "Program.h"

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
};

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
