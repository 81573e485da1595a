// The program's language: which one the desktop's settings choose, that the
// translations are built in and used (Qt's own texts too), that every
// translated text of the fixed layouts fits where its Slovak text stands, and
// that the windows write numbers with the language's decimal mark.
#include "app/Application.h"
#include "sim/seriesfile/SeriesFile.h"
#include "tests/Program.h"
#include "tests/Translators.h"
#include "ui/common/Language.h"
#include "ui/common/NumberFormat.h"
#include "ui/common/Wording.h"
#include "ui/protocol/RunFigures.h"
#include "ui/report/SeriesReport.h"
#include "ui/report/SeriesTableText.h"
#include "ui/results/EnergyGraph.h"
#include "ui/results/ResultsWindow.h"
#include "ui/series/SeriesWindow.h"

#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QTableView>
#include <QTranslator>
#include <algorithm>

namespace {

// A button's text keeps clear of its bevel on either side.
constexpr int ButtonPadding = 4;

QString shown(QString text)
{
    return text.remove(QLatin1Char('&'));
}

struct Measured {
    QString where;
    QString text;
    int width;
    int room;
};

// Every text of the main and the initial-values window with the width it takes
// in its own font and the width its place in the layout has.
QList<Measured> measureFixedLayouts()
{
    Laboratory laboratory;
    QList<Measured> measured;
    for (const PendulumScene::PaintedText &painted : laboratory.mainWindow.scene().paintedTexts())
        measured.append({QStringLiteral("main window"), painted.text,
                         QFontMetrics(painted.font).horizontalAdvance(painted.text),
                         painted.box.width()});
    for (const QWidget *window : {static_cast<QWidget *>(&laboratory.mainWindow),
                                  static_cast<QWidget *>(&laboratory.initialValuesWindow)}) {
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->text().isEmpty())
                continue;
            measured.append({button->objectName(), shown(button->text()),
                             button->fontMetrics().horizontalAdvance(shown(button->text())),
                             button->width() - 2 * ButtonPadding});
        }
        for (const QLabel *label : window->findChildren<QLabel *>())
            measured.append({label->objectName(), label->text(),
                             label->fontMetrics().horizontalAdvance(label->text()),
                             label->width()});
    }
    return measured;
}

// A page that keeps only the texts painted on it, in the order drawn: what a
// graph writes, whatever font and pixels it writes it in.
class WrittenTexts : public QPaintDevice
{
public:
    QStringList texts;

    QPaintEngine *paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 640;
        case PdmHeight:
            return 380;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(QStringList &texts) : QPaintEngine(AllFeatures), texts(texts) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override { texts << item.text(); }
        Type type() const override { return User; }

    private:
        QStringList &texts;
    };
    mutable Engine engine{texts};
};

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { removeTranslators(); }

    void chosenFromTheDesktopsLanguages_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        // As QLocale::uiLanguages() lists them for LANG, LANGUAGE and the rest.
        QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << "en";
        QTest::newRow("British English") << QStringList{"en-GB", "en-Latn-GB"} << "en";
        QTest::newRow("Czech") << QStringList{"cs-CZ", "cs-Latn-CZ", "cs"} << "cs";
        QTest::newRow("Slovak") << QStringList{"sk-SK", "sk"} << "sk";
        QTest::newRow("C locale") << QStringList{"C"} << "sk";
        QTest::newRow("nothing") << QStringList{} << "sk";
        QTest::newRow("German only") << QStringList{"de", "de-Latn-DE", "de-DE"} << "sk";
        QTest::newRow("German, then English") << QStringList{"de", "de-DE", "en", "en-US"} << "en";
        QTest::newRow("Slovak before English") << QStringList{"sk", "en"} << "sk";
        QTest::newRow("Czech before Slovak") << QStringList{"cs", "sk"} << "cs";
        QTest::newRow("locale name form") << QStringList{"cs_CZ.UTF-8"} << "cs";
    }
    void chosenFromTheDesktopsLanguages()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QCOMPARE(chooseLanguage(uiLanguages), language);
    }

    void translationsAreBuiltInAndUsed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("folder");
        QTest::newRow("sk") << "sk"
                            << "Meraj"
                            << "Zrušiť"
                            << "Priečinok";
        QTest::newRow("en") << "en"
                            << "Measure"
                            << "Cancel"
                            << "Folder";
        QTest::newRow("cs") << "cs"
                            << "Měř"
                            << "Zrušit"
                            << "Složka";
    }
    void translationsAreBuiltInAndUsed()
    {
        QFETCH(QString, language);
        QFETCH(QString, measure);
        QFETCH(QString, cancel);
        QFETCH(QString, folder);
        useLanguage(*qApp, language);
        Laboratory laboratory;
        QCOMPARE(find<PushButton>(laboratory.mainWindow, "measureButton")->text(), measure);
        // Qt's own dialogs ask for their buttons and their file types so.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder",
                                             "All other platforms"),
                 folder);
    }

    // A refused file is explained in the user's language, its own data as it stands.
    void fileRefusalsTranslated()
    {
        const SeriesFileContents read =
            readSeriesCsv("run,n,t_s,length_cm,angle_deg,speed_cm_s,periods_per_interval,in_fit\n"
                          "1,1,%2x,100,10,0,1,1\n");
        QVERIFY(read.error);
        QCOMPARE(seriesFileSentence(*read.error),
                 QString::fromStdString(read.error->sentence())); // no translator: the Slovak
        useLanguage(*qApp, QStringLiteral("en"));
        const QString english = seriesFileSentence(*read.error);
        QVERIFY2(english.startsWith(QStringLiteral("Line 2")), qPrintable(english));
        QVERIFY2(english.contains(QStringLiteral("%2x")), qPrintable(english));
    }

    void slovakCountsTakeTheirForms()
    {
        // The texts are written with the form for five and more; the Slovak
        // file gives the ones for one and for two to four.
        useLanguage(*qApp, QStringLiteral("sk"));
        const auto periods = [](int n) {
            return QCoreApplication::translate(
                "RunReport",
                "Strata energie za periódu %1 % (priemer za %n periód), od nastavenia spolu %2 %; "
                "presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.",
                nullptr, n);
        };
        QVERIFY(periods(1).contains(QStringLiteral("(priemer za 1 periódu)")));
        QVERIFY(periods(3).contains(QStringLiteral("(priemer za 3 periódy)")));
        QVERIFY(periods(5).contains(QStringLiteral("(priemer za 5 periód)")));
    }

    void everyTextFitsTheFixedLayout_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : spokenLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextFitsTheFixedLayout()
    {
        QFETCH(QString, language);
        // The layouts were made for the Slovak texts, and the heading's reaches
        // a little past its box, drawn unclipped: a translation may take the
        // room its Slovak text takes.
        const QList<Measured> slovak = measureFixedLayouts();
        useLanguage(*qApp, language);
        const QList<Measured> translated = measureFixedLayouts();
        QCOMPARE(translated.size(), slovak.size());
        QStringList overflowing;
        for (qsizetype i = 0; i < translated.size(); ++i) {
            const Measured &text = translated[i];
            const int room = std::max(text.room, slovak[i].width);
            if (text.width > room)
                overflowing << QStringLiteral("%1: \"%2\" takes %3 px of %4 (\"%5\")")
                                   .arg(text.where, text.text)
                                   .arg(text.width)
                                   .arg(room)
                                   .arg(slovak[i].text);
        }
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1Char('\n'))));
    }

    void datesTakeTheLanguagesForm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("dateTime");
        QTest::newRow("sk") << "sk"
                            << "8. 3. 2026"
                            << "8. 3. 2026 13:05";
        QTest::newRow("cs") << "cs"
                            << "8. 3. 2026"
                            << "8. 3. 2026 13:05";
        QTest::newRow("en") << "en"
                            << "3/8/2026"
                            << "3/8/2026 1:05 PM";
    }
    // Dates as schools write them in each language, in the protocol and in
    // the question that offers a series back.
    void datesTakeTheLanguagesForm()
    {
        QFETCH(QString, language);
        QFETCH(QString, date);
        QFETCH(QString, dateTime);
        useLanguage(*qApp, language);
        const QDate march(2026, 3, 8);
        QCOMPARE(shownDate(march), date);
        QCOMPARE(shownDateTime(QDateTime(march, QTime(13, 5))), dateTime);
    }

    // The results and series windows and their graphs write a decimal comma
    // in Slovak and Czech and a point in English; the log's lines and the
    // files written stay as they always were.
    void numbersTakeTheLanguagesDecimalMark_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("smallSwingPeriod"); // of the default 1 m pendulum
        QTest::addColumn<QString>("thirdReading");     // the table's t and Δt
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("energyTick"); // the energy graph's first step
        QTest::newRow("sk") << "sk"
                            << "2,0064"
                            << "0,60"
                            << "0,30"
                            << "0,2";
        QTest::newRow("cs") << "cs"
                            << "2,0064"
                            << "0,60"
                            << "0,30"
                            << "0,2";
        QTest::newRow("en") << "en"
                            << "2.0064"
                            << "0.60"
                            << "0.30"
                            << "0.2";
    }
    void numbersTakeTheLanguagesDecimalMark()
    {
        QFETCH(QString, language);
        QFETCH(QString, smallSwingPeriod);
        QFETCH(QString, thirdReading);
        QFETCH(QString, interval);
        QFETCH(QString, energyTick);
        useLanguage(*qApp, language);
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        QTest::mouseClick(find<PushButton>(mainWindow, "startButton"), Qt::LeftButton);
        for (int reading = 0; reading < 3; ++reading) {
            program.experiment.runFor(reading == 0 ? 100 : 300);
            QTest::mouseClick(find<PushButton>(mainWindow, "measureButton"), Qt::LeftButton);
        }
        program.experiment.runFor(2500); // a whole period: the energy note has its figures
        QTest::mouseClick(find<PushButton>(mainWindow, "stopButton"), Qt::LeftButton);
        const QString log = find<LogView>(mainWindow, "log")->text();
        QVERIFY2(log.contains(QStringLiteral("3 - 0.60 s")), qPrintable(log));

        QTest::keyClick(&mainWindow, Qt::Key_R, Qt::ControlModifier);
        ResultsWindow *results = program.resultsWindowIfOpened();
        QVERIFY(results && QTest::qWaitForWindowActive(results));
        const QString theory = find<QLabel>(*results, "theoryText")->text();
        QVERIFY2(theory.contains(QStringLiteral(" = %1 s").arg(smallSwingPeriod)),
                 qPrintable(theory));
        const QAbstractItemModel *readings = find<QTableView>(*results, "readingsTable")->model();
        QCOMPARE(readings->index(2, 1).data().toString(), thirdReading);
        QCOMPARE(readings->index(2, 2).data().toString(), interval);

        WrittenTexts page;
        {
            QPainter painter(&page);
            paintEnergyFigure(painter, QRect(0, 0, page.width(), page.height()),
                              {program.experiment.runRecorder()},
                              find<EnergyGraph>(*results, "energyGraph")->font());
        }
        // Its ticks and the note under it alike: never the other mark.
        const QString written = page.texts.join(QLatin1Char('|'));
        QVERIFY2(page.texts.contains(energyTick), qPrintable(written));
        const QChar otherMark = energyTick.at(1) == QLatin1Char(',') ? u'.' : u',';
        QVERIFY2(!written.contains(QRegularExpression(QStringLiteral("\\d\\%1\\d").arg(otherMark))),
                 qPrintable(written));

        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("run.csv"));
        QVERIFY(results->saveCsv(csv, CsvDialect::Comma));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY2(saved.contains("\n3,0.60,0.30,"), saved.constData());

        QTest::mouseClick(find<QPushButton>(*results, "addToSeriesButton"), Qt::LeftButton);
        QTest::keyClick(results, Qt::Key_E, Qt::ControlModifier);
        SeriesWindow *series = program.seriesWindowIfOpened();
        QVERIFY(series && QTest::qWaitForWindowActive(series));
        const QString period = find<QTableView>(*series, "seriesTable")
                                   ->model()
                                   ->index(0, int(SeriesColumn::Mean))
                                   .data()
                                   .toString();
        QCOMPARE(period, interval + QLatin1Char('0')); // three decimals
    }
};

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    removeTranslators(); // whatever the machine's locale chose
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
