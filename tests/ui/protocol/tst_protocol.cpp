// The lab protocol as a student gets it: its figures read back from the PDF
// (pdftotext) and from the ODT (converted by LibreOffice) are the series
// window's copied figures in the language's notation; its fonts are embedded
// and its graphs are vectors; odd input still makes a protocol; a file that
// cannot be written is reported and leaves nothing behind; and the dialog
// behind the windows' "Protokol…".
#include "sim/RunRecorder.h"
#include "sim/SeriesFigures.h"
#include "sim/SwingTheory.h"
#include "sim/seriesfile/SeriesFile.h"
#include "tests/Program.h"
#include "tests/Translators.h"
#include "ui/common/Language.h"
#include "ui/protocol/LabProtocol.h"
#include "ui/protocol/ProtocolDialog.h"
#include "ui/protocol/ProtocolTable.h"
#include "ui/report/SeriesClipboardText.h"
#include "ui/report/SeriesReport.h"
#include "ui/report/SeriesTableText.h"
#include "ui/report/TimingReport.h"
#include "ui/results/ResultsViews.h"
#include "ui/results/ResultsWindow.h"
#include "ui/series/SeriesWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>
#include <QTranslator>
#include <cmath>
#include <csignal>
#include <numbers>
#include <numeric>
#include <optional>
#include <sys/resource.h>

namespace {

// RunParameters hold angles in degrees while exactPeriodS and the recorder's samples take radians,
// so each angle is multiplied by this on its way there.
constexpr double DegToRad = std::numbers::pi / 180;

// Runs at 10 degrees on these lengths, each timed at every pass through the
// bottom exactly, as the series window's tests build their lesson.
std::vector<SeriesRun> exactRuns(const QList<int> &lengthsCm)
{
    std::vector<SeriesRun> runs;
    for (const int lengthCm : lengthsCm) {
        // A swing passes the bottom twice a period, so the passes are half a period apart: a
        // period of 2 s gives 1000 ms here.
        const double halfPeriodMs = exactPeriodS(lengthCm, 10 * DegToRad) * 1000 / 2;
        SeriesRun run;
        run.parameters = {10, 0, lengthCm};
        // Eleven passes, counted from 0, bound ten intervals, or five periods. Each time is
        // rounded from its own product rather than added to the one before, so the rounding stays
        // within half a millisecond and doesn't build up along the run.
        for (int pass = 0; pass <= 10; ++pass)
            run.timesMs.push_back(std::llround(pass * halfPeriodMs));
        // The 1 goes with intervals of half a period; laps() gives 2 for intervals of a whole one.
        // A value that doesn't fit the times would scale every period worked out from them.
        run.periodsPerInterval = PeriodsPerInterval{1};
        runs.push_back(run);
    }
    return runs;
}

// A real pendulum timed N = 10 periods three times, each time 20 ms either
// side of the mean, so that the group's pooled scatter of one time is 0.02 s.
SeriesRun repeatedTimes(int lengthHundredthsCm, std::int64_t meanMs)
{
    // The squares of the deviations are 0, 400 and 400; over 3 - 1 they make 400, whose root is
    // the 20 ms of scatter. All three times are whole hundredths of a second if the mean is, so a
    // stopwatch's two decimals show them exactly.
    SeriesRun run{{}, {meanMs, meanMs + 20, meanMs - 20}, PeriodsPerInterval{}, true};
    // The run has to hold a real pendulum before a length can be written through the arrow on the
    // next line. Its presence is also what the appendix check goes by when it expects two decimals
    // rather than three.
    run.real = RealPendulum{};
    run.real->lengthHundredthsCm = lengthHundredthsCm;
    return run;
}

// Laps of a stopwatch, one a period of periodMs, rounded to its hundredths.
SeriesRun laps(int lengthHundredthsCm, double periodMs, int lapCount)
{
    SeriesRun run{{}, {}, PeriodsPerInterval{2}, true};
    // Counts from 0, so 29 laps make 30 times. Dividing by 10 before rounding and multiplying
    // after keeps whole hundredths: at 2000.4 ms a lap, lap 12 is 2400.48 hundredths and becomes
    // 24000 ms, while lap 13 is 2600.52 and becomes 26010 ms.
    for (int lap = 0; lap <= lapCount; ++lap)
        run.timesMs.push_back(std::llround(lap * periodMs / 10) * 10);
    run.real = RealPendulum{};
    run.real->lengthHundredthsCm = lengthHundredthsCm;
    run.real->timing = RealTiming::SplitTimes;
    return run;
}

// Looks the program up on the PATH. The tests skip the row when it isn't there, so that a machine
// without the tools doesn't report a fault in the protocol.
bool toolMissing(const QString &tool)
{
    return QStandardPaths::findExecutable(tool).isEmpty();
}

// The program's standard output, or a null string when it failed.
QString output(const QString &program, const QStringList &arguments, int timeoutMs = 30000)
{
    QProcess process;
    process.start(program, arguments);
    // The wait also returns false when the program could not be started at all, so a missing tool,
    // a time-out, a crash and a non-zero exit code end in the same null string. A process still
    // running at the time-out is killed when the QProcess goes out of scope.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // The program's own words go to the test log, as the caller sees only that nothing came
        // back.
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString &path)
{
    // The closing dash sends the text to standard output, where output() picks it up. The encoding
    // is named because the checks look for characters such as ², ± and Slovak letters, and
    // output() decodes UTF-8.
    return output(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

// The ODT as LibreOffice reads it, turned into a PDF by it; null when it failed.
QString convertedOdt(const QTemporaryDir &folder, const QString &odtPath)
{
    // Waits up to 180 s instead of the usual 30, since LibreOffice starts up and builds a new
    // profile within this call. Profile and result both lie in the test's temporary folder and go
    // away with it.
    const QString converted = output(
        QStringLiteral("soffice"),
        {QStringLiteral("--headless"),
         // A profile of its own, so that parallel runs do not share one.
         QStringLiteral("-env:UserInstallation=file://") + folder.filePath(QStringLiteral("lo")),
         QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
         folder.filePath(QStringLiteral("converted")), odtPath},
        180000);
    if (converted.isNull())
        return {};
    // LibreOffice names its result after the input and puts it in the output folder, so p.odt
    // becomes converted/p.pdf. The path is built, not looked up: if no file were there, pdftotext
    // would fail and the caller's check for empty text would catch it.
    return folder.filePath(QStringLiteral("converted/") + QFileInfo(odtPath).completeBaseName() +
                           QStringLiteral(".pdf"));
}

// The copied text's cells by their column title, row by row, and its results
// by their row's label.
struct CopiedText {
    QStringList header;
    QList<QStringList> rows;
    // Each row is a line's cells, the label first and the value second. An uncertainty has a row
    // of its own right after its value's.
    QList<QStringList> results;
};

// The first blank line parts the table from the results, and whatever follows a second one is
// ignored. Missing blocks and cells are read with value(), which gives an empty string instead of
// asserting, so a text without results ends in one row with an empty label, which no lookup by
// name finds.
CopiedText readCopied(const QString &text)
{
    CopiedText copied;
    const QStringList blocks = text.split(QStringLiteral("\n\n"));
    const QStringList tableLines = blocks.value(0).split(QLatin1Char('\n'));
    copied.header = tableLines.value(0).split(QLatin1Char('\t'));
    for (qsizetype i = 1; i < tableLines.size(); ++i)
        copied.rows << tableLines[i].split(QLatin1Char('\t'));
    for (const QString &line : blocks.value(1).split(QLatin1Char('\n')))
        copied.results << line.split(QLatin1Char('\t'));
    return copied;
}

// The decimals a number is written with.
int decimalsOf(const QString &number, const QLocale &locale)
{
    // In a locale with a decimal comma "9,81" has its mark at 1 and a size of 4, which gives 2
    // decimals; "10" has no mark and gives 0. The number must be written in the locale passed in,
    // or its mark isn't found.
    const qsizetype mark = number.indexOf(locale.decimalPoint());
    return mark < 0 ? 0 : static_cast<int>(number.size() - mark - 1);
}

// Every "symbol = (value ± uncertainty) unit" of the text, in order.
QList<QStringList> schoolResults(const QString &text, const QString &symbol, const QString &unit)
{
    QList<QStringList> found;
    // Symbol and unit are escaped so that their characters are matched literally. The groups take
    // both comma and point, so one pattern serves every language: "g = (9,81 ± 0,02) m/s²" gives
    // "9,81" and "0,02". Only the value may carry a minus.
    const QRegularExpression form(QRegularExpression::escape(symbol) +
                                  QStringLiteral(" = \\(([-0-9.,]+) ± ([0-9.,]+)\\) ") +
                                  QRegularExpression::escape(unit));
    for (auto match = form.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch one = match.next();
        found << QStringList{one.captured(1), one.captured(2)};
    }
    return found;
}

// A reading run of RunRecorder: reset, samples of a swing of that amplitude
// and period every 10 ms, readings at each pass through the bottom.
void recordSwing(RunRecorder &recorder, const RunParameters &start, int readings)
{
    // The start's speed reaches the recorder through this call alone. The samples below follow
    // from the angle and the length, whatever the speed is.
    recorder.swingReset(start);
    recorder.runStarted();
    const double periodS = exactPeriodS(start.lengthCm, start.angleDeg * DegToRad);
    // Runs for (readings + 1) / 2 periods, which leaves time for the last reading: with 12
    // readings the run lasts 6.5 periods and the last one is due at 5.75. With none it still
    // samples half a period.
    const int lastMs = static_cast<int>(periodS * 1000 * (readings + 1) / 2);
    int nextReading = 0;
    for (int ms = 0; ms <= lastMs; ms += 10) {
        // The swing starts at full amplitude, a cosine at phase 0, so it first passes the bottom a
        // quarter of a period in and then every half period.
        const double phase = 2 * std::numbers::pi * ms / 1000 / periodS;
        const double theta = start.angleDeg * DegToRad * std::cos(phase);
        recorder.stepped(0.01, theta);
        // The third argument is the angle's derivative, -A · 2π/T · sin(phase), so that angle and
        // angular velocity belong to the same motion.
        recorder.sampleTaken(static_cast<std::uint32_t>(ms), theta,
                             -start.angleDeg * DegToRad * std::sin(phase) * 2 * std::numbers::pi /
                                 periodS);
        // Reading k, counted from 0, is due at (2k + 1) quarters of a period and is taken at the
        // first sample at or after that, so up to 10 ms late. With a period of 1.69 s the first is
        // due at 422.5 ms and taken at 430. No sample takes more than one, as passes are much
        // further apart than samples.
        if (nextReading < readings && ms >= (2 * nextReading + 1) * periodS * 1000 / 4) {
            recorder.readingTaken(static_cast<std::uint32_t>(ms));
            ++nextReading;
        }
    }
    recorder.runStopped();
}

// A series of five lengths, four of the model and a real pendulum timed by
// stopwatch: the widest table the protocol has.
std::vector<SeriesRun> fiveLengthSeries()
{
    std::vector<SeriesRun> runs = exactRuns({40, 70, 100, 130});
    // Three times of about 14.2 s for N = 10 periods, which is about 1.42 s a period. The length
    // 5025 is in hundredths of a centimetre, so 50.25 cm, a fifth length beside the model's four.
    SeriesRun real{{}, {14210, 14180, 14250}, PeriodsPerInterval{}, true};
    real.real = RealPendulum{};
    real.real->lengthHundredthsCm = 5025;
    real.real->group = "3.A";
    runs.push_back(real);
    return runs;
}

// With both lessons chosen the protocol has two graphs, the number the caption checks count on for
// a series.
LabProtocol bothLessons(const std::vector<SeriesRun> &runs)
{
    return LabProtocol::ofSeries(
        runs, seriesFigures(runs),
        {SeriesLesson::GravityFromLength, SeriesLesson::PeriodAgainstAmplitude}, true,
        {QStringLiteral("Eva")});
}

// Body text has heading level 0, so what is kept is the title and the section headings, in the
// order they stand in the document.
QStringList headingsOf(const QTextDocument &document)
{
    QStringList headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            headings << block.text();
    return headings;
}

// Each page's lines as pdftotext reads them, blank lines and the page number left out.
QList<QStringList> pageLines(const QString &pdfText)
{
    // pdftotext ends each page with a form feed, which makes it the page separator here.
    QList<QStringList> pages;
    for (const QString &page : pdfText.split(QLatin1Char('\f'), Qt::SkipEmptyParts)) {
        QStringList lines;
        for (const QString &line : page.split(QLatin1Char('\n'))) {
            // Runs of spaces that pdftotext uses to imitate the layout shrink to one, so that a
            // line can be compared with a heading or with a line on another page.
            const QString text = line.simplified();
            if (!text.isEmpty() && !text.startsWith(QStringLiteral("Strana ")))
                lines << text;
        }
        if (!lines.isEmpty())
            pages << lines;
    }
    return pages;
}

// Answers the next message box with OK, keeping its text.
void answerNextMessageBox(QString *text)
{
    // The timer fires once an event loop runs, which is the message box's own loop while the box
    // blocks its caller. So this has to be called before the action that opens the box, and the
    // string must live until then. If no message box is the active modal window, nothing is
    // answered and the text stays empty.
    QTimer::singleShot(0, [text] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *text = box->text();
            // The text is taken first, as accepting ends the box's loop and lets the blocked call
            // go on.
            box->accept();
        }
    });
}

} // namespace

// Each slot ending in _data lists the rows for the slot of the same name, which runs once a row.
// Most tests build a series with exactRuns or a run with recordSwing, make a LabProtocol of it and
// read the written file back with outside tools, so that what is checked is what a reader would
// get, not the program's own idea of it.
class TestProtocol : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every row. A language left installed would change the words of the next row, and
    // several tests set none and expect the Slovak source texts.
    void cleanup() { removeTranslators(); }

    // The protocol's figures are the copied text's, in the language's
    // notation, in the PDF and in the ODT as LibreOffice reads it.
    void seriesFiguresAreTheCopiedOnes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("odt");
        for (const bool odt : {false, true}) {
            const char *format = odt ? "odt" : "pdf";
            QTest::addRow("sk %s", format) << QStringLiteral("sk") << QStringLiteral(",") << odt;
            QTest::addRow("cs %s", format) << QStringLiteral("cs") << QStringLiteral(",") << odt;
            QTest::addRow("en %s", format) << QStringLiteral("en") << QStringLiteral(".") << odt;
        }
    }
    void seriesFiguresAreTheCopiedOnes()
    {
        QFETCH(QString, language);
        QFETCH(QString, mark);
        QFETCH(bool, odt);
        // A PDF row needs pdftotext alone; an ODT row needs LibreOffice as well, since it is first
        // turned into a PDF. Only the row that lacks its tool is skipped.
        if (toolMissing(QStringLiteral("pdftotext")) ||
            (odt && toolMissing(QStringLiteral("soffice"))))
            QSKIP("needs poppler-utils and LibreOffice Writer (tools/packages.txt)");
        // Has to come before the locale is taken and the protocol is made: both follow the
        // language set at that moment.
        useLanguage(*qApp, language);
        const QLocale locale = displayLocale();
        // Shows that the language really took effect, before any figure is compared in it.
        QCOMPARE(locale.decimalPoint(), mark);

        const std::vector<SeriesRun> runs = exactRuns({40, 70, 100, 130});
        const SeriesFigures figures = seriesFigures(runs);
        // The protocol gets the same figures object as the copied text further down, so a
        // difference between the two can only come from how they are written out.
        const LabProtocol protocol = LabProtocol::ofSeries(
            runs, figures, {SeriesLesson::GravityFromLength}, true, {QStringLiteral("Eva")});
        QTemporaryDir folder;
        QString pdfPath;
        if (odt) {
            // The ODT takes a detour through LibreOffice, and from here on both formats are read
            // as a PDF by the same code.
            pdfPath =
                convertedOdt(folder, writeFile(folder, QStringLiteral("p.odt"), protocol.odt()));
            QVERIFY(!pdfPath.isEmpty());
        } else {
            pdfPath = writeFile(folder, QStringLiteral("p.pdf"), protocol.pdf());
        }
        const QString text = pdfText(pdfPath);
        QVERIFY(!text.isEmpty());
        // The title may wrap on the page, so line ends are turned into spaces before it is looked
        // for.
        QVERIFY(text.simplified().contains(protocol.title()));
        // Timed to the ms, T² has error bars of about 0.001 s², far inside
        // their 2.5 px marks: the caption says so rather than show none.
        if (language == QStringLiteral("sk"))
            QVERIFY(text.simplified().contains(
                QStringLiteral("T² v závislosti od L (neistoty sú menšie ako značky)")));

        const CopiedText copied =
            readCopied(SeriesClipboardText::tabSeparatedText(figures, locale));
        QCOMPARE(copied.rows.size(), 4);
        for (const SeriesColumn column :
             {SeriesColumn::Length, SeriesColumn::Amplitude, SeriesColumn::Mean,
              SeriesColumn::Period, SeriesColumn::Uncertainty}) {
            // The column is found by its title and not by a fixed place, so the check survives a
            // change in the order of the columns.
            const qsizetype at = copied.header.indexOf(SeriesTableText::columnTitle(column));
            QVERIFY(at >= 0);
            for (const QStringList &row : copied.rows)
                QVERIFY2(text.contains(row.value(at)),
                         qPrintable(copied.header[at] + QLatin1Char(' ') + row.value(at)));
        }

        // The amplitude-corrected g, the result, then the uncorrected one beside
        // it, rounded to u's digits, as school guides round.
        const auto rowNamed = [&copied](const QString &name) {
            // Gives the row's index, or the number of rows when no label matches; the size checks
            // below must therefore come before either index is used.
            return std::find_if(
                       copied.results.begin(), copied.results.end(),
                       [&name](const QStringList &cells) { return cells.value(0) == name; }) -
                   copied.results.begin();
        };
        const qsizetype gRow = rowNamed(QStringLiteral("g [m/s²]"));
        // Named in the language the protocol is made in.
        const qsizetype correctedRow =
            rowNamed(SeriesReport::tr("g s korekciou na amplitúdu [m/s²]"));
        QVERIFY(gRow < copied.results.size() && correctedRow < copied.results.size());
        // The order matters: the first match is taken for the corrected g and the second for the
        // uncorrected one, and each is paired with its copied row below.
        const QList<QStringList> results =
            schoolResults(text, QStringLiteral("g"), QStringLiteral("m/s²"));
        QVERIFY2(results.size() >= 2, qPrintable(text));
        for (const auto &[found, valueRow] :
             {std::pair{results[0], correctedRow}, std::pair{results[1], gRow}}) {
            const double value = locale.toDouble(copied.results[valueRow].value(1));
            // The row after a value holds its uncertainty, so the copied text has to keep the two
            // next to each other.
            const double uncertainty = locale.toDouble(copied.results[valueRow + 1].value(1));
            bool valueRead = false;
            bool uncertaintyRead = false;
            const double shownValue = locale.toDouble(found[0], &valueRead);
            const double shownUncertainty = locale.toDouble(found[1], &uncertaintyRead);
            QVERIFY2(valueRead && uncertaintyRead, qPrintable(found.join(QLatin1Char(' '))));
            const int decimals = decimalsOf(found[1], locale);
            // Value and uncertainty must end at the same decimal place: 9,81 with 0,02 passes, 9,8
            // with 0,02 doesn't.
            QCOMPARE(decimalsOf(found[0], locale), decimals);
            // A correctly rounded number is at most half a unit of its last decimal away from the
            // full one. For an uncertainty shown as 0,02 that is 0.005; the 1e-12 only takes up
            // floating-point noise when the value lies right on the border.
            const double half = 0.5 * std::pow(10.0, -decimals) + 1e-12;
            QVERIFY2(std::abs(shownValue - value) <= half, qPrintable(found[0]));
            QVERIFY2(std::abs(shownUncertainty - uncertainty) <= half, qPrintable(found[1]));
            // At most two significant digits of the uncertainty.
            QVERIFY(shownUncertainty * std::pow(10.0, decimals) < 100);
        }
    }

    // A real pendulum timed beside the model says so: its equipment and step,
    // and its row with its kind, length and N in the table.
    void realPendulumsInTheSeries()
    {
        if (toolMissing(QStringLiteral("pdftotext")))
            QSKIP("needs poppler-utils (tools/packages.txt)");
        useLanguage(*qApp, QStringLiteral("sk"));
        std::vector<SeriesRun> runs = exactRuns({40, 100});
        SeriesRun real{{}, {14210, 14180, 14250}, PeriodsPerInterval{}, true};
        real.real = RealPendulum{};
        real.real->lengthHundredthsCm = 5025;
        real.real->group = "3.A";
        runs.push_back(real);
        const LabProtocol protocol =
            LabProtocol::ofSeries(runs, seriesFigures(runs), {SeriesLesson::GravityFromLength},
                                  true, {QStringLiteral("Eva")});
        QTemporaryDir folder;
        const QString text = pdfText(writeFile(folder, QStringLiteral("p.pdf"), protocol.pdf()));
        for (const QString &part : {QStringLiteral("čas meraný stopkami s krokom 0,01 s"),
                                    QStringLiteral("6. Kyvadlo sme vychýlili o odhadnutý uhol"),
                                    QStringLiteral("skutočné: 3.A"), QStringLiteral("50,25"),
                                    QStringLiteral("N = 10"), QStringLiteral("u(L) [cm]")})
            QVERIFY2(
                text.simplified().contains(part),
                qPrintable(part + QLatin1Char('\n') + text.mid(text.indexOf("Namerané"), 1500)));
        // Without a real pendulum, none of it.
        const std::vector<SeriesRun> modelRuns = exactRuns({40, 100});
        // The counter-check: the same model lengths without the real pendulum, so the stopwatch
        // and the length's uncertainty have to go from the text with it.
        const LabProtocol modelOnly =
            LabProtocol::ofSeries(modelRuns, seriesFigures(modelRuns),
                                  {SeriesLesson::GravityFromLength}, true, {QStringLiteral("Eva")});
        const QString plain = pdfText(writeFile(folder, QStringLiteral("m.pdf"), modelOnly.pdf()));
        QVERIFY(!plain.contains(QStringLiteral("stopkami")));
        QVERIFY(!plain.contains(QStringLiteral("u(L) [cm]")));
    }

    // The protocol says only what the series holds: the simulator, the
    // stopwatch and the hand's lag each where such runs are; it counts the
    // lengths, not the runs; and every time measured stands in its appendix
    // (a time left out in parentheses). Five real lengths, 99.39 cm timed
    // twice (fifteen times and 29 laps), as a class measures them.
    void textTrueToTheSeries_data()
    {
        QTest::addColumn<bool>("model");
        QTest::addColumn<bool>("handTimedHere");
        QTest::addColumn<bool>("real");
        QTest::addColumn<int>("lengths"); // 70 cm is both the model's and a real one's
        QTest::addRow("model, from a file") << true << false << false << 3;
        QTest::addRow("model, timed here") << true << true << false << 3;
        QTest::addRow("real only") << false << false << true << 5;
        // The model's 40, 70 and 100 cm and the real 50, 70, 99.39, 120 and 140 cm are eight
        // entries but seven lengths, as 70 cm counts once.
        QTest::addRow("mixed") << true << true << true << 7;
    }
    void textTrueToTheSeries()
    {
        QFETCH(bool, model);
        QFETCH(bool, handTimedHere);
        QFETCH(bool, real);
        QFETCH(int, lengths);
        useLanguage(*qApp, QStringLiteral("sk"));
        // QString::arg warns when a text has no place left for its argument. Such a sentence would
        // lose a figure without any other sign, so the warning itself fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QString::arg")));
        std::vector<SeriesRun> runs;
        if (model) {
            runs = exactRuns({40, 70, 100});
            // One run with a hand's lag is enough for the text to speak of it; the other two stay
            // exact.
            if (handTimedHere)
                runs[1].handLag = HandLag{0.05, 0.02};
        }
        if (real) {
            runs.push_back(repeatedTimes(9939, 20000));
            SeriesRun leftOut = repeatedTimes(5000, 14190);
            // The fourth time lies 0.46 s above the mean of the first three. Its index, 3, goes
            // into leftOut, which counts positions in timesMs from 0, so the time stays in the run
            // but has to appear in parentheses.
            leftOut.timesMs.push_back(14650);
            leftOut.leftOut = {3};
            runs.push_back(leftOut);
            runs.push_back(repeatedTimes(7000, 16790));
            runs.push_back(repeatedTimes(12000, 21980));
            runs.push_back(repeatedTimes(14000, 23740));
            // Laps at the length of the first real run: a sixth run but no sixth length, which is
            // how the test tells counting lengths from counting runs.
            runs.push_back(laps(9939, 2000.4, 29));
        }
        const LabProtocol protocol = LabProtocol::ofSeries(
            runs, seriesFigures(runs), {SeriesLesson::GravityFromLength}, false, {});
        // Reads the document itself, so this test needs no outside tool. Simplified, the cells of
        // a table row stand one after another with single spaces between, which the check of
        // neighbouring figures at the end relies on.
        const QString text =
            protocol.textDocument(LabProtocol::Graphs::Pictures)->toPlainText().simplified();

        // Each phrase must be there exactly when its kind of run is, so a phrase that is always
        // printed fails as surely as one that is missing.
        QCOMPARE(text.contains(QStringLiteral("Simulované matematické kyvadlo")), model);
        QCOMPARE(text.contains(QStringLiteral("Stlačili sme Start")), model);
        QCOMPARE(text.contains(QStringLiteral("stopkami")), real);
        QCOMPARE(text.contains(QStringLiteral("ostatné behy sú behy modelu")), model && real);
        QCOMPARE(text.contains(QStringLiteral("Oneskorenie a rozptyl ruky")), handTimedHere);
        QCOMPARE(text.contains(QStringLiteral("čas N periód")), real);
        QCOMPARE(text.contains(QStringLiteral("medzičasy kôl")), real);
        QVERIFY2(text.contains(QStringLiteral("pri %1 dĺžkach kyvadla sme").arg(lengths)),
                 qPrintable(text.mid(text.indexOf(QStringLiteral("Záver")), 400)));

        // The appendix alone is searched, since a time might turn up elsewhere by chance. The
        // space added at the end lets the last time be found in the form "time and a space" like
        // all the others.
        const QString times =
            text.mid(text.indexOf(QStringLiteral("Príloha: namerané časy"))) + QLatin1Char(' ');
        // Fails when the appendix's heading is missing: indexOf then gives -1, mid returns the
        // whole text, and with the added space it is longer than the text, not shorter.
        QVERIFY(times.size() < text.size());
        const QLocale locale = displayLocale();
        for (const SeriesRun &run : runs)
            for (std::size_t i = 0; i < run.timesMs.size(); ++i) {
                // The model's clock here in ms, a stopwatch's in hundredths.
                const QString time =
                    locale.toString(run.timesMs[i] / 1000.0, 'f', run.real ? 2 : 3);
                const bool left =
                    std::find(run.leftOut.begin(), run.leftOut.end(), i) != run.leftOut.end();
                // The bracket or the space after the number keeps it from matching the start of a
                // longer one, and keeps a left-out time from passing as a counted one: "(14,65)"
                // doesn't contain "14,65 ".
                QVERIFY2(times.contains(left ? QStringLiteral("(%1)").arg(time) : time + ' '),
                         qPrintable(time));
            }
        if (real) {
            // T = 2.000 s, u(T) = 0.02 s / √3 / 10: u(T²) = 2·T·u(T) = 0.0046 s².
            QVERIFY(text.contains(QStringLiteral("u(T²) [s²]")));
            QVERIFY2(text.contains(QStringLiteral("2,0000 0,0012 4,0000 0,0046")),
                     qPrintable(text.mid(text.indexOf(QStringLiteral("Namerané")), 900)));
        }
    }

    // Every font is in the file, and the graphs are drawn, not pictures.
    void fontsEmbeddedAndGraphsVector_data()
    {
        QTest::addColumn<bool>("series");
        QTest::addRow("series") << true;
        QTest::addRow("run with its three graphs") << false;
    }
    void fontsEmbeddedAndGraphsVector()
    {
        QFETCH(bool, series);
        // pdfimages and pdftotext, used further down, come in the same package, so one check
        // stands for all three.
        if (toolMissing(QStringLiteral("pdffonts")))
            QSKIP("needs poppler-utils (tools/packages.txt)");
        RunRecorder recorder;
        // Twelve readings on the bottom passes give the run's protocol a hand timing to report,
        // which the end of the test looks for.
        recordSwing(recorder, {20, 0, 70}, 12);
        const std::vector<SeriesRun> runs = exactRuns({40, 70, 100});
        const SeriesFigures figures = seriesFigures(runs);
        const LabProtocol protocol =
            series ? LabProtocol::ofSeries(
                         runs, figures,
                         {SeriesLesson::GravityFromLength, SeriesLesson::PeriodAgainstAmplitude},
                         true, {})
                   : LabProtocol::ofRun(
                         {recorder, true},
                         protocolFigures({RunView::Angle, RunView::Energy, RunView::Phase}), {});
        QTemporaryDir folder;
        const QString path = writeFile(folder, QStringLiteral("p.pdf"), protocol.pdf());

        const QStringList fonts =
            output(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(fonts.size() > 2); // two lines of heading, then a font a line
        // The column is found by where its title starts in the heading line. Splitting at spaces
        // would not do, as a font's type can itself be of several words.
        const qsizetype emb = fonts[0].indexOf(QStringLiteral("emb"));
        for (qsizetype i = 2; i < fonts.size(); ++i)
            QVERIFY2(fonts[i].mid(emb, 3) == QStringLiteral("yes"), qPrintable(fonts[i]));

        // With -list, pdfimages prints two heading lines even when there is no picture. A third
        // line would mean a graph was put in as a bitmap.
        const QStringList images =
            output(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2); // the heading alone
        const QString text = pdfText(path);
        if (!series) {
            // The readings were taken on the bottom passes: the hand's lag in words.
            const HandTiming timing = handTiming(recorder);
            // Without this, an unavailable timing would make the sentence looked for next
            // meaningless.
            QVERIFY(timing.available());
            const QString lag =
                NumberFormat(displayLocale()).prose(TimingReport::sentences(timing).at(1));
            QVERIFY2(text.simplified().contains(lag), qPrintable(lag));
        }
        QStringList captions;
        // Collects the figure numbers in the order of the text, so that a missing, repeated or
        // misnumbered caption shows up in one comparison.
        for (auto match = QRegularExpression(QStringLiteral("Graf (\\d): ")).globalMatch(text);
             match.hasNext();)
            captions << match.next().captured(1);
        // Each graph once, under its caption, numbered in order.
        const QStringList numbered =
            QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}.mid(
                0, series ? 2 : 3);
        QCOMPARE(captions, numbered);
    }

    // The table's numbers each on one line, its titles broken only between
    // words, the table within the text's width: laid out on a PDF's page.
    void tableNumbersNeverWrap_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"sk", "cs", "en"})
            QTest::addRow("%s", language) << QString::fromLatin1(language);
    }
    void tableNumbersNeverWrap()
    {
        QFETCH(QString, language);
        useLanguage(*qApp, language);
        const LabProtocol protocol = bothLessons(fiveLengthSeries());
        // The buffer only gives the writer somewhere to write; nothing is read from it. It is
        // declared first, so it outlives the writer, as the writer outlives the document laid out
        // for it.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        // Line breaks depend on the font's measures on the device and on the page's width, so the
        // layout to look at is the one made for a PDF's page, not one for the screen.
        const std::unique_ptr<QTextDocument> document = protocol.pagedDocument(writer);
        static const QRegularExpression digit(QStringLiteral("[0-9½]"));
        int tables = 0;
        for (QTextFrame *frame : document->rootFrame()->childFrames()) {
            // The root's child frames need not be tables, and a table without header rows is not
            // one of figures, so both are passed over.
            auto *table = qobject_cast<QTextTable *>(frame);
            if (!table || table->format().headerRowCount() == 0)
                continue;
            ++tables;
            for (int row = 0; row < table->rows(); ++row) {
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextBlock cell =
                        table->cellAt(row, column).firstCursorPosition().block();
                    const QTextLayout *layout = cell.layout();
                    // The cell's right edge must lie within the page, or its end would be cut off.
                    QVERIFY(document->documentLayout()->blockBoundingRect(cell).right() <=
                            document->pageSize().width());
                    // Row 0 holds the titles, which may wrap; below it, any cell with a digit must
                    // stay on one line.
                    if (row > 0 && cell.text().contains(digit))
                        QVERIFY2(layout->lineCount() == 1, qPrintable(cell.text()));
                    // All lines but the last are looked at. The space at which a line breaks still
                    // belongs to that line, so a line ending in any other character was broken
                    // inside a word. A cell of one line has nothing to check.
                    for (int line = 0; line + 1 < layout->lineCount(); ++line) {
                        const QTextLine broken = layout->lineAt(line);
                        QVERIFY2(cell.text().at(broken.textStart() + broken.textLength() - 1) ==
                                     QLatin1Char(' '),
                                 qPrintable(cell.text()));
                    }
                }
            }
        }
        QCOMPARE(tables, 7); // the runs, the real pendulum's, and each of the five runs' times
    }

    // A table wider than the page: set smaller down to the floor, then split
    // into parts that each repeat the first column and fit the width.
    void wideTablesShrinkThenSplit_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<int>("leastParts");
        QTest::addColumn<int>("mostParts");
        QTest::addRow("fits") << 4 << false << 1 << 1;
        QTest::addRow("smaller") << 9 << true << 1 << 1;
        QTest::addRow("split") << 16 << true << 2 << 2;
        QTest::addRow("split more") << 40 << true << 3 << 40;
    }
    void wideTablesShrinkThenSplit()
    {
        QFETCH(int, columns);
        QFETCH(bool, smaller);
        QFETCH(int, leastParts);
        QFETCH(int, mostParts);
        // One pixel is enough: the image is never drawn on and serves only as the device whose
        // resolution the text is measured with.
        QImage screen(1, 1, QImage::Format_RGB32);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(10.5);
        // The room is given as sixty digits of the same font on the same device, so the rows come
        // out alike whatever the screen's resolution is.
        const double width =
            QFontMetricsF(font, &screen).horizontalAdvance(QStringLiteral("0")) * 60;
        QStringList header;
        QStringList cells;
        for (int column = 0; column < columns; ++column) {
            // All columns have the same title and number, so only how many there are decides
            // whether the table fits, shrinks or is split.
            header << QStringLiteral("u(T) [s]");
            cells << QStringLiteral("−1,2345");
        }
        const TableColumns planned = tableColumns(header, {cells}, font, screen, width, 4);
        QCOMPARE(planned.pointSize < 10.5, smaller);
        QVERIFY(planned.pointSize >= SmallestTablePointSize);
        QVERIFY(planned.parts.size() >= leastParts && planned.parts.size() <= mostParts);
        QList<int> shown;
        for (const TablePart &part : planned.parts) {
            QCOMPARE(part.columns.value(0), 0);
            // The widths are sums of fractions, hence the hundredth allowed over the limit.
            QVERIFY(std::accumulate(part.widths.begin(), part.widths.end(), 0.0) <= width + 0.01);
            // The first part adds all its columns, the later ones leave out the first column they
            // repeat. Parts {0, 1, 2} and {0, 3, 4} give 0, 1, 2, 3, 4, so the comparison below
            // catches a column lost, doubled or out of order.
            shown << part.columns.mid(shown.isEmpty() ? 0 : 1);
        }
        QCOMPARE(shown.size(), columns);
        for (int column = 0; column < columns; ++column)
            QCOMPARE(shown[column], column);
    }

    // No page ends with a heading, and no line of the text is on two pages,
    // drawn whole on one and clipped away on the other.
    void pagesKeepHeadingsAndLinesWhole_data()
    {
        QTest::addColumn<bool>("series");
        QTest::addColumn<QString>("language");
        for (const char *language : {"sk", "cs", "en"}) {
            QTest::addRow("series %s", language) << true << QString::fromLatin1(language);
            QTest::addRow("run %s", language) << false << QString::fromLatin1(language);
        }
    }
    void pagesKeepHeadingsAndLinesWhole()
    {
        QFETCH(bool, series);
        QFETCH(QString, language);
        if (toolMissing(QStringLiteral("pdftotext")))
            QSKIP("needs poppler-utils (tools/packages.txt)");
        useLanguage(*qApp, language);
        RunRecorder recorder;
        recordSwing(recorder, {20, 0, 70}, 12);
        const LabProtocol protocol =
            series ? bothLessons(fiveLengthSeries())
                   : LabProtocol::ofRun(
                         {recorder, true},
                         protocolFigures({RunView::Angle, RunView::Energy, RunView::Phase}), {});
        QTemporaryDir folder;
        const QList<QStringList> pages =
            pageLines(pdfText(writeFile(folder, QStringLiteral("p.pdf"), protocol.pdf())));
        QVERIFY(pages.size() > 2);
        // The headings are taken from the document of the same protocol, in the language set
        // above, so no list of them has to be kept here.
        const QStringList headings = headingsOf(*protocol.textDocument(LabProtocol::Graphs::Drawn));
        // Guards the loop below, which would pass without checking anything if no headings were
        // found.
        QVERIFY(headings.size() > 8);
        // A page may end with the discussion's heading: the blank lines for the
        // student's writing that follow it show no text.
        const QString discussion = LabProtocol::tr("Diskusia");
        for (qsizetype page = 0; page < pages.size(); ++page) {
            QVERIFY2(
                page + 1 == pages.size() || pages[page].last() == discussion ||
                    !headings.contains(pages[page].last()),
                qPrintable(
                    QStringLiteral("page %1 ends with %2").arg(page + 1).arg(pages[page].last())));
            // A line drawn on two pages is read from both, as the last of one and the first of the
            // next, so two equal neighbours give it away.
            if (page + 1 < pages.size())
                QVERIFY2(pages[page].last() != pages[page + 1].first(),
                         qPrintable(QStringLiteral("on pages %1 and %2: %3")
                                        .arg(page + 1)
                                        .arg(page + 2)
                                        .arg(pages[page].last())));
        }
    }

    // The ODT in the program's language, with headings a word processor's
    // outline lists; LibreOffice opens it, and puts each graph's caption on
    // its graph's page.
    void odtHasLanguageHeadingsAndCaptionsByGraphs()
    {
        if (toolMissing(QStringLiteral("unzip")) || toolMissing(QStringLiteral("soffice")) ||
            toolMissing(QStringLiteral("pdfimages")))
            QSKIP("needs unzip, poppler-utils and LibreOffice Writer (tools/packages.txt)");
        // The country is part of what is checked, as the document's styles name language and
        // country together.
        const QList<QPair<QString, QString>> languages{
            {QStringLiteral("sk"), QStringLiteral("SK")},
            {QStringLiteral("cs"), QStringLiteral("CZ")},
            {QStringLiteral("en"), QStringLiteral("US")}};
        QTemporaryDir folder;
        QStringList written;
        // One recorded run serves all three languages; only the words around its numbers change.
        RunRecorder recorder;
        recordSwing(recorder, {20, 0, 70}, 12);
        for (const auto &[language, country] : languages) {
            // The cleanup slot runs only when the whole test is over, while three languages follow
            // one another here, so the previous one is taken out by hand.
            removeTranslators();
            useLanguage(*qApp, language);
            for (const bool series : {true, false}) {
                const LabProtocol protocol =
                    series ? bothLessons(fiveLengthSeries())
                           : LabProtocol::ofRun(
                                 {recorder, true},
                                 protocolFigures({RunView::Angle, RunView::Energy, RunView::Phase}),
                                 {});
                // The name tells the six files apart, and its first word decides further down how
                // many captions are expected.
                const QString path = writeFile(
                    folder, QStringLiteral("%1-%2.odt").arg(series ? "series" : "run", language),
                    protocol.odt());
                written << path;
                // An ODT is a zip archive; unzip -p writes one member to standard output, with no
                // need to unpack it to disk.
                const QString content =
                    output(QStringLiteral("unzip"),
                           {QStringLiteral("-p"), path, QStringLiteral("content.xml")});
                const QString styles =
                    output(QStringLiteral("unzip"),
                           {QStringLiteral("-p"), path, QStringLiteral("styles.xml")});
                QVERIFY2(styles.contains(QStringLiteral("fo:language=\"%1\" fo:country=\"%2\"")
                                             .arg(language, country)),
                         qPrintable(styles));
                QVERIFY(styles.contains(QStringLiteral("style:name=\"Heading_20_2\"")));
                const QStringList headings =
                    headingsOf(*protocol.textDocument(LabProtocol::Graphs::Pictures));
                // The title is the one heading of level 1, so all the others have to be of level
                // 2: ten headings would give nine here.
                QCOMPARE(content.count(QStringLiteral("text:outline-level=\"2\"")),
                         headings.size() - 1);
                QCOMPARE(content.count(QStringLiteral("text:outline-level=\"1\"")), 1);
            }
        }
        // One LibreOffice for all the files: it takes seconds to start.
        QStringList arguments{QStringLiteral("--headless"),
                              QStringLiteral("-env:UserInstallation=file://") +
                                  folder.filePath(QStringLiteral("lo")),
                              QStringLiteral("--convert-to"),
                              QStringLiteral("pdf"),
                              QStringLiteral("--outdir"),
                              folder.filePath(QStringLiteral("converted"))};
        // Up to 300 s, as all six files are converted in this one call.
        QVERIFY(!output(QStringLiteral("soffice"), arguments + written, 300000).isNull());
        for (const QString &odt : written) {
            const QString pdf =
                folder.filePath(QStringLiteral("converted/") + QFileInfo(odt).completeBaseName() +
                                QStringLiteral(".pdf"));
            const QList<QStringList> pages = pageLines(pdfText(pdf));
            QVERIFY2(!pages.isEmpty(), qPrintable(pdf));
            int captions = 0;
            // Counts from 1, as the tools' -f and -l options do; the same number for both picks a
            // single page.
            for (int page = 1; page <= pages.size(); ++page) {
                const QString text =
                    output(QStringLiteral("pdftotext"),
                           {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                            QString::number(page), pdf, QStringLiteral("-")});
                // The caption's word is Graf in Slovak and Czech and Graph in English; one pattern
                // covers the three.
                const qsizetype pageCaptions =
                    text.count(QRegularExpression(QStringLiteral("(Graf|Graph) \\d+:")));
                // In the ODT the graphs are pictures, so pdfimages can count them. The 2 taken off
                // is its heading, which leaves 0 for a page without a graph.
                const qsizetype images =
                    output(QStringLiteral("pdfimages"),
                           {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                            QString::number(page), QStringLiteral("-list"), pdf})
                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                        .size() -
                    2;
                // The counts are compared page by page: a caption pushed over to the next page
                // would still give the right total but fails on both pages.
                QVERIFY2(pageCaptions == images,
                         qPrintable(QStringLiteral("%1, page %2: %3 captions, %4 graphs")
                                        .arg(QFileInfo(pdf).fileName())
                                        .arg(page)
                                        .arg(pageCaptions)
                                        .arg(images)));
                captions += static_cast<int>(pageCaptions);
            }
            // A series made with both lessons has two graphs, a run with its three views has
            // three.
            QCOMPARE(captions, odt.contains(QStringLiteral("series")) ? 2 : 3);
        }
    }

    // Odd input still makes a whole protocol, which says what it cannot work out.
    void badInputStillMakesAProtocol_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("runCount");    // a series of so many runs; 0 for a run
        QTest::addColumn<int>("speedCmPerS"); // the run's
        QTest::addColumn<int>("readings");    // the run's
        QTest::addColumn<QString>("expected");
        QTest::addRow("a name of 10,000 characters")
            << QString(10000, QChar(0x0436)) << 3 << 0 << 0 << QString();
        QTest::addRow("right to left and emoji") << QStringLiteral("שרה כהן 🙂 مريم")
                                                 << 0 << 0 << 6 << QStringLiteral("Meno:");
        QTest::addRow("1,000 runs") << QString() << 1000 << 0 << 0 << QStringLiteral("1000");
        QTest::addRow("a run with no reading")
            << QString() << 0 << 0 << 0
            << QStringLiteral("Periódu z meraní sa určiť nedá: na interval treba aspoň dve "
                              "merania.");
        QTest::addRow("a run over the top")
            << QString() << 0 << 1000 << 6
            << QStringLiteral("Periódu z meraní sa určiť nedá: kyvadlo nekmitá");
    }
    void badInputStillMakesAProtocol()
    {
        QFETCH(QString, name);
        QFETCH(int, runCount);
        QFETCH(int, speedCmPerS);
        QFETCH(int, readings);
        QFETCH(QString, expected);
        if (toolMissing(QStringLiteral("pdftotext")))
            QSKIP("needs poppler-utils (tools/packages.txt)");
        QList<int> lengths;
        // Lengths go from 20 to 119 cm and then start again, so 1,000 runs give each length ten
        // times.
        for (int run = 0; run < runCount; ++run)
            lengths << 20 + run % 100;
        const std::vector<SeriesRun> runs = exactRuns(lengths);
        const SeriesFigures figures = seriesFigures(runs);
        RunRecorder recorder;
        // The recorder is filled for the series rows too, where it goes unused. The speed is what
        // makes the row "over the top": the samples are an ordinary swing there as well.
        recordSwing(recorder, {10, speedCmPerS, 50}, readings);
        // The same text goes into all four fields, which is why the long name's letter is expected
        // four times 10,000 times below.
        const ProtocolHeader header{name, name, name, name};
        const LabProtocol protocol =
            runCount > 0
                ? LabProtocol::ofSeries(runs, figures, {SeriesLesson::GravityFromLength}, true,
                                        header)
                : LabProtocol::ofRun(
                      {recorder, false},
                      protocolFigures({RunView::Angle, RunView::Energy, RunView::Phase}), header);
        QVERIFY(!protocol.odt().isEmpty());
        QTemporaryDir folder;
        const QString text = pdfText(writeFile(folder, QStringLiteral("p.pdf"), protocol.pdf()));
        QVERIFY(!text.isEmpty());
        // Wrapped, a long word comes back in pieces, between pages' feet too.
        if (name.size() == 10000)
            QVERIFY(text.count(name.at(0)) >= 4 * 10000);
        else
            QVERIFY2(
                QString(text)
                    .remove(QRegularExpression(QStringLiteral("\\s")))
                    .contains(QString(expected).remove(QRegularExpression(QStringLiteral("\\s")))),
                qPrintable(text.left(3000)));
        // With a form feed after every page, their number is the number of pages.
        const int pages = static_cast<int>(text.count(QLatin1Char('\f')));
        if (runCount == 1000) {
            // The table's header heads each page the table runs over, before
            // the measured times' appendix.
            const QString beforeTimes = text.left(text.indexOf(QStringLiteral("Príloha")));
            // Counts the pages that end before the appendix begins. The check after next lets two
            // of them be without the table's header, for a page on which the table has not begun
            // or has already ended.
            const int tablePages = static_cast<int>(beforeTimes.count(QLatin1Char('\f')));
            QVERIFY(tablePages > 10);
            QVERIFY(beforeTimes.count(QStringLiteral("T² [s²]")) >= tablePages - 2);
        }
        // arg() fills both places with the same number, so with 12 pages "Strana 12 z 12" is
        // looked for: the last page must know both its own number and the total.
        QVERIFY(text.contains(QStringLiteral("Strana %1 z %1").arg(pages)));
    }

    // A file that cannot be written: the window's message in the user's
    // language, and no file, not even a part of one.
    void failedWriteLeavesNoFile_data()
    {
        QTest::addColumn<QString>("target"); // within the test's folder
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("reason");
        for (const bool pdf : {true, false}) {
            QTest::addRow("a folder, %s", pdf ? "pdf" : "odt")
                << QStringLiteral("folder") << pdf
                << QStringLiteral("Zadaný názov patrí priečinku, nie súboru.");
            QTest::addRow("a missing folder, %s", pdf ? "pdf" : "odt")
                << QStringLiteral("missing/p") << pdf << QStringLiteral("neexistuje");
            QTest::addRow("a read-only folder, %s", pdf ? "pdf" : "odt")
                << QStringLiteral("readonly/p") << pdf
                << QStringLiteral("Do priečinka nie je povolené zapisovať.");
            // The system lets no file grow past a few bytes, as a full disk would not.
            QTest::addRow("a full disk, %s", pdf ? "pdf" : "odt")
                << QStringLiteral("full/p") << pdf << QStringLiteral("väčší, ako systém dovoľuje");
        }
    }
    void failedWriteLeavesNoFile()
    {
        QFETCH(QString, target);
        QFETCH(bool, pdf);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        // The first row's target is this folder itself, so the file's name is already taken by a
        // folder. "missing" is deliberately never made.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("readonly")));
        QFile::setPermissions(folder.filePath(QStringLiteral("readonly")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (target.startsWith(QStringLiteral("readonly")) &&
            QFileInfo(folder.filePath(QStringLiteral("readonly"))).isWritable())
            QSKIP("the user may write anywhere (root): no folder is read-only to it");
        // The dialog's function holds the runs and figures by reference and is called only when
        // something is saved, so both are declared before the dialog and outlive it.
        const std::vector<SeriesRun> runs = exactRuns({40, 70});
        const SeriesFigures figures = seriesFigures(runs);
        ProtocolDialog dialog(nullptr, QStringLiteral("p"), {},
                              [&runs, &figures](const ProtocolHeader &header, const QList<bool> &) {
                                  return LabProtocol::ofSeries(runs, figures,
                                                               {SeriesLesson::GravityFromLength},
                                                               true, header);
                              });
        QSignalSpy failed(&dialog, &ProtocolDialog::saveFailed);
        QString shown;
        // Set up before saving: the save call shows its message and doesn't return until that is
        // answered, so afterwards would be too late.
        answerNextMessageBox(&shown);
        const QString path = folder.filePath(target);
        {
            rlimit before{};
            getrlimit(RLIMIT_FSIZE, &before);
            const bool full = target.startsWith(QStringLiteral("full"));
            if (full) {
                QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("full")));
                // Going over the size limit raises SIGXFSZ, which by default ends the process.
                // Ignored, it lets the write fail with an error, which is the case to be tested.
                std::signal(SIGXFSZ, SIG_IGN);
                // Only the soft limit goes down to 64 bytes. The hard one stays, since an ordinary
                // user could not raise it again to restore the old state.
                const rlimit tight{64, before.rlim_max};
                setrlimit(RLIMIT_FSIZE, &tight);
            }
            const bool saved = pdf ? dialog.savePdf(path) : dialog.saveOdt(path);
            // The limit holds for the whole process, so it is lifted straight after the save and
            // before the check, which leaves the function when it fails.
            setrlimit(RLIMIT_FSIZE, &before);
            QVERIFY(!saved);
        }
        QCOMPARE(failed.size(), 1);
        // The signal and the message box must carry the same text, and there must be exactly one
        // of each failure reported.
        QCOMPARE(shown, failed.at(0).at(0).toString());
        QVERIFY2(shown.contains(QStringLiteral("sa nepodarilo uložiť")) && shown.contains(reason),
                 qPrintable(shown));
        // Write permission is given back before the folder is cleared away, as a file left inside
        // a read-only folder could not be deleted.
        QFile::setPermissions(folder.filePath(QStringLiteral("readonly")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
        // Looks in the test's folder and in each subfolder, hidden files included, so that a
        // temporary file under another name counts as a leftover too. A subfolder the row didn't
        // make simply lists nothing.
        QStringList left;
        for (const QString &sub : {QString(), QStringLiteral("folder"), QStringLiteral("readonly"),
                                   QStringLiteral("full")})
            left << QDir(folder.filePath(sub)).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList());
    }

    // Ctrl+P or the button opens the dialog over either window; its header
    // is kept for the next protocol while the program runs, today's date to
    // begin with, and Escape closes it.
    void dialogOverEitherWindow_data()
    {
        QTest::addColumn<bool>("series");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QStringList>("choices"); // their object names, ticked ones marked *
        QTest::addRow("series, Ctrl+P")
            << true << true
            << QStringList{QStringLiteral("gravityLessonBox*"),
                           QStringLiteral("amplitudeLessonBox"), QStringLiteral("graphBox*")};
        QTest::addRow("series, button")
            << true << false
            << QStringList{QStringLiteral("gravityLessonBox*"),
                           QStringLiteral("amplitudeLessonBox"), QStringLiteral("graphBox*")};
        QTest::addRow("results, Ctrl+P")
            << false << true
            << QStringList{QStringLiteral("angleGraphBox*"), QStringLiteral("energyGraphBox"),
                           QStringLiteral("phaseGraphBox")};
        QTest::addRow("results, button")
            << false << false
            << QStringList{QStringLiteral("angleGraphBox*"), QStringLiteral("energyGraphBox"),
                           QStringLiteral("phaseGraphBox")};
    }
    void dialogOverEitherWindow()
    {
        QFETCH(bool, series);
        QFETCH(bool, byKey);
        QFETCH(QStringList, choices);
        Program program;
        QTest::keyClick(&program.mainWindow, series ? Qt::Key_E : Qt::Key_R, Qt::ControlModifier);
        // The casts give both branches one type. The accessors return the window only if the
        // shortcut above has opened it, which the next check makes sure of.
        QWidget *window = series ? static_cast<QWidget *>(program.seriesWindowIfOpened())
                                 : static_cast<QWidget *>(program.resultsWindowIfOpened());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));

        // Returns the dialog as a child of the window it was opened over, or null when none is
        // there, so it serves for the first opening and the second alike.
        const auto open = [&] {
            if (byKey)
                QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
            else
                QTest::mouseClick(find<QPushButton>(*window, "protocolButton"), Qt::LeftButton);
            return window->findChild<ProtocolDialog *>();
        };
        ProtocolDialog *dialog = open();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        for (const QString &choice : choices) {
            // The star is the row's mark for "ticked" and no part of the object name, so it is cut
            // off before the box is looked up.
            const QString name = QString(choice).remove(QLatin1Char('*'));
            QCOMPARE(find<QCheckBox>(*dialog, qPrintable(name))->isChecked(),
                     choice.endsWith(QLatin1Char('*')));
        }
        auto *name = find<QLineEdit>(*dialog, "nameField");
        const QDate today = QDate::currentDate();
        // Day and month are written without leading zeros, each with a point and a space after it.
        QCOMPARE(
            find<QLineEdit>(*dialog, "dateField")->text(),
            QStringLiteral("%1. %2. %3").arg(today.day()).arg(today.month()).arg(today.year()));
        QTRY_VERIFY(name->hasFocus());
        // What an earlier row left is kept: typed over.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Ema Novak"));
        auto *schoolClass = find<QLineEdit>(*dialog, "classField");
        schoolClass->selectAll();
        QTest::keyClicks(schoolClass, QStringLiteral("3.B"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Waits for the dialog to be gone from the window's children. If the old one were still
        // there, open() could find it instead of a new one, and the kept header would prove
        // nothing.
        QTRY_VERIFY(!window->findChild<ProtocolDialog *>());
        // Shortcuts go to the active window, so the window has to be made active again before the
        // next Ctrl+P.
        Program::activate(*window);

        dialog = open();
        QVERIFY(dialog);
        QCOMPARE(find<QLineEdit>(*dialog, "nameField")->text(), QStringLiteral("Ema Novak"));
        QCOMPARE(find<QLineEdit>(*dialog, "classField")->text(), QStringLiteral("3.B"));
        // The title tells which kind of protocol the dialog makes, and so that each window passed
        // it its own.
        QCOMPARE(dialog->protocol().title(),
                 series ? QStringLiteral("Určenie tiažového zrýchlenia matematickým kyvadlom")
                        : QStringLiteral("Meranie periódy matematického kyvadla"));
        dialog->close();
    }

    // Qt's print support is loaded by the first print, not by every start; the
    // preview then opens, titled in the program's words.
    void printSupportLoadedByThePrint()
    {
        // On Linux this file lists every library mapped into the running process, so the search
        // tells whether the module is loaded at this moment.
        const auto printSupportLoaded = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
        };
        // Also holds the rest of the program to it: any earlier test in this process that loaded
        // the module would make this fail.
        QVERIFY(!printSupportLoaded());
        const std::vector<SeriesRun> runs = exactRuns({40, 70});
        const SeriesFigures figures = seriesFigures(runs);
        ProtocolDialog dialog(nullptr, QStringLiteral("p"), {},
                              [&runs, &figures](const ProtocolHeader &header, const QList<bool> &) {
                                  return LabProtocol::ofSeries(runs, figures,
                                                               {SeriesLesson::GravityFromLength},
                                                               true, header);
                              });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QString previewTitle;
        // Whatever opens is closed, a message that the module was not found too.
        QTimer::singleShot(0, [&previewTitle] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                // Object name and title are kept together, so one comparison shows what kind of
                // window opened and what it was called. If nothing modal came up, the string stays
                // empty and the comparison fails.
                previewTitle = modal->objectName() + QLatin1Char(':') + modal->windowTitle();
                modal->close();
            }
        });
        // The preview is modal and holds this click until it is closed, which is why the timer
        // that closes it is started first.
        QTest::mouseClick(find<QPushButton>(dialog, "printButton"), Qt::LeftButton);
        QCOMPARE(previewTitle, QStringLiteral("printPreview:Náhľad tlače"));
        QVERIFY(printSupportLoaded());
    }
};

// Sets up the QApplication that qApp, the fonts and the windows need, and runs the slots. The moc
// file is included below because the class is declared in this source file and not in a header.
QTEST_MAIN(TestProtocol)
#include "tst_protocol.moc"
