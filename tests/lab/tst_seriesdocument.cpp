#include "lab/SeriesDocument.h"
#include "sim/ExactSwing.h"
#include "sim/PendulumLab.h"
#include "sim/RunCsv.h"
#include "sim/SeriesFigures.h"
#include "sim/SwingTheory.h"
#include "sim/seriesfile/SeriesFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <csignal>
#include <functional>
#include <memory>
#include <numbers>
#include <numeric>
#include <sys/resource.h>

namespace {

// Two runs as a lesson holds them, one with its p and in-fit mark changed.
std::vector<SeriesRun> twoRuns()
{
    SeriesRun first{{10, 0, 40}, {0, 634, 1269, 1903}, PeriodsPerInterval{1}, true};
    SeriesRun second{{10, 0, 100}, {0, 1004, 2007, 3011, 4014}, PeriodsPerInterval{2}, false};
    return {first, second};
}

QString writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray seriesText(std::span<const SeriesRun> runs)
{
    return QByteArray::fromStdString(writeSeriesCsv(runs));
}

// Two runs no lesson file holds yet, on other lengths than twoRuns().
std::vector<SeriesRun> twoOtherRuns()
{
    SeriesRun first{{10, 0, 70}, {0, 840, 1679, 2519}, PeriodsPerInterval{1}, true};
    SeriesRun second{{10, 0, 25}, {0, 1005, 2009, 3014}, PeriodsPerInterval{2}, true};
    return {first, second};
}

QStringList recoveryFiles(const QTemporaryDir &folder)
{
    return QDir(folder.path())
        .entryList({QStringLiteral("series-*.csv*")}, QDir::Files, QDir::Name);
}

// The one recovery copy in the folder; null when there is none.
QByteArray recoveryCopy(const QTemporaryDir &folder)
{
    const QStringList copies = recoveryFiles(folder);
    if (copies.size() != 1)
        return {};
    QFile copy(QDir(folder.path()).filePath(copies.front()));
    return copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
}

std::vector<SeriesRun> runsOf(const SeriesDocument &document)
{
    return {document.runs().begin(), document.runs().end()};
}

// count runs of a period each, on every length in turn: none like another,
// so none is skipped as one already there, and each timed as its pendulum
// swings, a few ms late, so none comes in out of the fit.
QByteArray distinctRuns(std::size_t count, std::int64_t lateMs)
{
    std::vector<SeriesRun> runs;
    for (std::size_t i = 0; i < count; ++i) {
        const auto lengthCm = static_cast<std::int32_t>(MinLengthCm + i % 121);
        const double periodMs = exactPeriodS(lengthCm, 10 * std::numbers::pi / 180) * 1000;
        const auto late = lateMs + static_cast<std::int64_t>(i / 121);
        runs.push_back(
            {{10, 0, lengthCm}, {0, std::llround(periodMs) + late}, PeriodsPerInterval{2}, true});
    }
    return seriesText(runs);
}

// The undo stack's own actions, as the series window makes them.
struct History {
    explicit History(const SeriesDocument &document)
        : undo(document.undoStack().createUndoAction(nullptr, QStringLiteral("Späť:"))),
          redo(document.undoStack().createRedoAction(nullptr, QStringLiteral("Znova:")))
    {
    }
    std::unique_ptr<QAction> undo;
    std::unique_ptr<QAction> redo;
};

using Edit = std::function<void(SeriesDocument &)>;

// A run of the lab itself: started, timed, stopped.
void recordRun(PendulumLab &lab, int lengthCm)
{
    lab.setInitialValuesSource([lengthCm] { return RunParameters{10, 0, lengthCm}; });
    lab.applyInitialValues();
    lab.start();
    for (int reading = 0; reading < 4; ++reading) {
        for (int tick = 0; tick < 50; ++tick)
            lab.tick();
        lab.measure(10);
    }
    lab.stop();
}

// The system refuses to let any file grow past a few bytes while it lives,
// as a full disk would refuse: a real failed write, not a stand-in for one.
class FileSizeLimit
{
public:
    FileSizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tight{64, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit before{};
};

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a user does in the lab before adding its run: values are what the
// initial-values window holds from then on; apply resets the swing from them.
struct LabSteps {
    PendulumLab lab;
    RunParameters values{10, 0, 60};
    LabSteps()
    {
        lab.setInitialValuesSource([this] { return values; });
        lab.applyInitialValues();
    }
    void readings(int count, int ticksApart = 40)
    {
        for (int reading = 0; reading < count; ++reading) {
            for (int tick = 0; tick < ticksApart; ++tick)
                lab.tick();
            lab.measure(1000);
        }
    }
    void apply(RunParameters newValues)
    {
        values = newValues;
        lab.applyInitialValues();
    }
};
using LabScript = std::function<void(LabSteps &)>;

} // namespace

Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(LabScript)

// What befalls a write: the disk fills up, or the stick it goes to is pulled out.
enum class Fault { DiskFull, StickPulled, StickPulledNoFolderMade };
Q_DECLARE_METATYPE(Fault)

class TestSeriesDocument : public QObject
{
    Q_OBJECT

    QTemporaryDir files;

private slots:
    // Opening fills an empty series as its file holds it; appending adds runs
    // no file holds; saving makes the series its file's again.
    void openAppendSave()
    {
        QTemporaryDir recovery;
        SeriesDocument document(recovery.path());
        QSignalSpy changed(&document, &SeriesDocument::changed);
        const QString lesson = writeFile(files.filePath("lesson.csv"), seriesText(twoRuns()));

        QVERIFY(!document.open({lesson}));
        QCOMPARE(document.size(), 2u);
        QVERIFY(std::ranges::equal(document.runs(), twoRuns()));
        QVERIFY(!document.hasUnsavedRuns());
        QCOMPARE(document.filePath(), lesson);
        QCOMPARE(changed.count(), 1);

        const QString more = writeFile(files.filePath("more.csv"), seriesText(twoOtherRuns()));
        QVERIFY(!document.append({more}));
        QCOMPARE(document.size(), 4u);
        QVERIFY(document.hasUnsavedRuns());

        const QString saved = files.filePath("saved.csv");
        QVERIFY(!document.save(saved, CsvDialect::Semicolon));
        QVERIFY(!document.hasUnsavedRuns());
        QCOMPARE(document.filePath(), saved);
        QCOMPARE(document.fileDialect(), CsvDialect::Semicolon);

        // Appended into an empty series, runs are still in no file of it.
        document.clear();
        QVERIFY(document.filePath().isEmpty());
        QVERIFY(!document.append({lesson}));
        QVERIFY(document.hasUnsavedRuns());
    }

    // The runs of a file opened again, or of another holding them, are
    // skipped and counted: the fit would take each twice and shrink u(g).
    // Their p and fit mark are the user's judgement, not another timing.
    void runsAlreadyInTheSeriesAreSkipped()
    {
        QTemporaryDir recovery;
        SeriesDocument document(recovery.path());
        const QString lesson = writeFile(files.filePath("lesson.csv"), seriesText(twoRuns()));
        QVERIFY(!document.open({lesson}));
        QSignalSpy changed(&document, &SeriesDocument::changed);

        SeriesFileTaking taken;
        QVERIFY(!document.append({lesson}, &taken));
        QCOMPARE(taken.added, 0u);
        QCOMPARE(taken.skipped, 2u);
        QCOMPARE(document.size(), 2u);
        QVERIFY(!document.hasUnsavedRuns());
        QCOMPARE(changed.count(), 0);

        std::vector<SeriesRun> edited = twoRuns();
        edited[0].periodsPerInterval = PeriodsPerInterval{2};
        edited[1].inFit = true;
        // A millisecond makes another run.
        SeriesRun other = twoRuns().front();
        other.timesMs.back() += 1;
        edited.push_back(other);
        const QString mixed = writeFile(files.filePath("mixed.csv"), seriesText(edited));
        // The same file twice in one go: its runs are taken once.
        QVERIFY(!document.append({mixed, mixed}, &taken));
        QCOMPARE(taken.added, 1u);
        QCOMPARE(taken.skipped, 5u);
        QCOMPARE(document.size(), 3u);
        QCOMPARE(document.runs()[2], other);
        QVERIFY(document.hasUnsavedRuns());
        QCOMPARE(changed.count(), 1);
    }

    void implausibleRunsComeInOutOfTheFit_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("inFit");
        // 40 cm at 10 degrees: T(θₘ) = 1.2714 s.
        const SeriesRun timed{{10, 0, 40}, {0, 1271, 2543, 3814}, PeriodsPerInterval{2}, true};
        const auto withTimes = [&timed](std::vector<std::int64_t> timesMs) {
            SeriesRun run = timed;
            run.timesMs = std::move(timesMs);
            return seriesText({&run, 1});
        };
        const auto oneRun = [](std::vector<std::uint32_t> readingsMs) {
            return QByteArray::fromStdString(readingsCsv(readingsMs, 10, 0, 40));
        };
        QTest::addRow("a period as its pendulum swings") << seriesText({&timed, 1}) << true;
        QTest::addRow("24 per cent long") << withTimes({0, 1576, 3152, 4728}) << true;
        QTest::addRow("34 per cent long") << withTimes({0, 1700, 3400, 5100}) << false;
        QTest::addRow("40 per cent short") << withTimes({0, 763, 1526, 2289}) << false;
        QTest::addRow("a 50-day gap")
            << withTimes({0, 1271, 2543, 2543 + 50LL * 24 * 3600 * 1000}) << false;
        // p guessed: two periods between readings is a plausible timing...
        QTest::addRow("one run, two periods apart") << oneRun({5000, 7543, 10086, 12628}) << true;
        // ...1.4 periods is not, whatever p is.
        QTest::addRow("one run, 1.4 periods apart") << oneRun({5000, 6780, 8560, 10340}) << false;
    }

    // A run whose timing its pendulum cannot have given comes in out of the
    // fit and is counted; the series then differs from its file.
    void implausibleRunsComeInOutOfTheFit()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, inFit);
        QTemporaryDir recovery;
        SeriesDocument document(recovery.path());
        const QString path = writeFile(files.filePath("run.csv"), file);
        SeriesFileTaking taken;
        QVERIFY(!document.open({path}, &taken));
        QCOMPARE(document.size(), 1u);
        QCOMPARE(document.runs()[0].inFit, inFit);
        QCOMPARE(taken.outOfFit, inFit ? 0u : 1u);
        QCOMPARE(document.hasUnsavedRuns(), !inFit);

        // A run the user left out stays out and is not counted again.
        QVERIFY(!document.append({path}, &taken));
        QCOMPARE(taken.skipped, 1u);
        QCOMPARE(taken.outOfFit, 0u);
    }

    void refusalsTakeNothing_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("kind");
        QTest::addRow("not a series")
            << QByteArray("hello\r\n") << int(SeriesFileFailure::Kind::Refused);
        QTest::addRow("no such file") << QByteArray() << int(SeriesFileFailure::Kind::Unreadable);
    }

    // Every file is read before any run is taken: one refused file leaves the
    // series as it was, and the failure names that file.
    void refusalsTakeNothing()
    {
        QFETCH(QByteArray, second);
        QFETCH(int, kind);
        QTemporaryDir recovery;
        SeriesDocument document(recovery.path());
        const QString good = writeFile(files.filePath("good.csv"), seriesText(twoRuns()));
        const QString bad = files.filePath("bad.csv");
        QFile::remove(bad);
        if (!second.isNull())
            writeFile(bad, second);
        QSignalSpy changed(&document, &SeriesDocument::changed);
        const std::optional<SeriesFileFailure> failure = document.open({good, bad});
        QVERIFY(failure);
        QCOMPARE(int(failure->kind), kind);
        QCOMPARE(failure->path, bad);
        QCOMPARE(document.size(), 0u);
        QCOMPARE(changed.count(), 0);
    }

    // A run added from the lab keeps how late and how scattered its readings
    // were against the bob's real passes, which only its samples tell: Meraj
    // pressed 150, 250 and 200 ms after the first ticks past three passes. A
    // run timed every quarter period keeps to neither passes nor turns: none.
    void aRecordedRunKeepsItsHandLag()
    {
        QTemporaryDir recovery;
        SeriesDocument document(recovery.path());
        PendulumLab lab;
        lab.setInitialValuesSource([] { return RunParameters{10, 0, 100}; });
        lab.applyInitialValues();
        lab.start();
        for (const int lagMs : {150, 250, 200, 150, 250}) {
            const bool left = lab.pendulum().theta[0] < 0;
            while ((lab.pendulum().theta[0] < 0) == left)
                lab.tick();
            for (int ms = 0; ms < lagMs; ms += PendulumLab::TickMs)
                lab.tick();
            lab.measure(10);
        }
        for (int tick = 0; tick < 100; ++tick)
            lab.tick();
        QCOMPARE(document.addRun(lab.runRecorder()), Series::AddResult::Added);
        const std::optional<HandLag> lag = document.runs()[0].handLag;
        QVERIFY(lag);
        // Each press also came up to one tick after its pass.
        QVERIFY2(lag->lagS >= 0.2 && lag->lagS <= 0.21, qPrintable(QString::number(lag->lagS)));
        QVERIFY2(std::abs(lag->scatterS - 0.05) <= 0.006,
                 qPrintable(QString::number(lag->scatterS)));

        PendulumLab quarters;
        recordRun(quarters, 70);
        QCOMPARE(document.addRun(quarters.runRecorder()), Series::AddResult::Added);
        QVERIFY(!document.runs()[1].handLag);

        // Saved and opened again, the run has lost nothing.
        const QString path = files.filePath("hand.csv");
        QVERIFY(!document.save(path, CsvDialect::Comma));
        SeriesDocument reopened(recovery.path());
        QVERIFY(!reopened.open({path}));
        QCOMPARE(reopened.size(), 2u);
        QVERIFY(reopened.runs()[0] == document.runs()[0]);
        QVERIFY(!reopened.runs()[1].handLag);
    }

    // Adding the lab's run guesses p as the timing suggests; each edit is signalled.
    void aRunIsAddedWithItsOwnValues_data()
    {
        QTest::addColumn<LabScript>("script");
        QTest::addColumn<int>("result");
        QTest::addColumn<RunParameters>("parameters");
        QTest::addColumn<int>("readingCount");
        QTest::addColumn<bool>("continued");
        const auto added = static_cast<int>(Series::AddResult::Added);
        QTest::addRow("settings changed after Stop are the next run's")
            << LabScript([](LabSteps &steps) {
                   steps.lab.start();
                   steps.readings(4);
                   steps.lab.stop();
                   steps.apply({20, 0, 100});
               })
            << added << RunParameters{10, 0, 60} << 4 << false;
        QTest::addRow("a second Start after Stop goes on from the swing")
            << LabScript([](LabSteps &steps) {
                   steps.lab.start();
                   steps.readings(2, 37);
                   steps.lab.stop();
                   steps.lab.start();
                   steps.readings(3);
               })
            << added << RunParameters{10, 0, 60} << 3 << true;
        QTest::addRow("new values before the second Start are its start")
            << LabScript([](LabSteps &steps) {
                   steps.lab.start();
                   steps.readings(2);
                   steps.lab.stop();
                   steps.apply({-15, 0, 80});
                   steps.lab.start();
                   steps.readings(3);
               })
            << added << RunParameters{-15, 0, 80} << 3 << false;
        QTest::addRow("values changed during the run: the part after the change")
            << LabScript([](LabSteps &steps) {
                   steps.lab.start();
                   steps.readings(3);
                   steps.apply({20, 0, 100});
                   steps.readings(4);
                   steps.apply({5, 0, 40});
                   steps.readings(2);
               })
            << added << RunParameters{5, 0, 40} << 2 << false;
        QTest::addRow("values changed during the run: too few readings after the change")
            << LabScript([](LabSteps &steps) {
                   steps.lab.start();
                   steps.readings(5);
                   steps.apply({20, 0, 100});
                   steps.readings(1);
               })
            << static_cast<int>(Series::AddResult::TooFewReadingsSinceChange) << RunParameters{}
            << 0 << false;
        QTest::addRow("a reading at the tick of the change belongs to the swing before")
            << LabScript([](LabSteps &steps) {
                   steps.lab.start();
                   steps.readings(3);
                   steps.apply({20, 0, 100});
                   steps.lab.measure(1000);
                   steps.readings(1);
               })
            << added << RunParameters{20, 0, 100} << 2 << false;
    }

    // A run is added with what it was started with, or changed to while it
    // went on, never with values set after it stopped; readings taken on two
    // swings are never timed as one.
    void aRunIsAddedWithItsOwnValues()
    {
        QFETCH(LabScript, script);
        QFETCH(int, result);
        QFETCH(RunParameters, parameters);
        QFETCH(int, readingCount);
        QFETCH(bool, continued);
        QTemporaryDir recovery;
        SeriesDocument document(recovery.path());
        LabSteps steps;
        script(steps);
        QCOMPARE(static_cast<int>(document.addRun(steps.lab.runRecorder())), result);
        if (result != static_cast<int>(Series::AddResult::Added)) {
            QCOMPARE(document.size(), 0u);
            return;
        }
        const SeriesRun &run = document.runs()[0];
        QCOMPARE(run.parameters, parameters);
        QCOMPARE(run.timesMs.size(), std::size_t(readingCount));
        QCOMPARE(run.continuedFrom.has_value(), continued);
        // The readings are 400 ms apart, whatever came before them.
        QCOMPARE(run.timesMs.back(), std::int64_t(400) * (readingCount - 1));
        if (continued) {
            // The bob let go at 10° on 60 cm: a step on OK, one at Start, 74
            // ticks, one at the second Start; where the frictionless swing
            // is then, to the step's small loss.
            const double tS = 0.77;
            const ExactSwing exact(10 * std::numbers::pi / 180, 0, 60,
                                   static_cast<double>(Gravity));
            QVERIFY2(std::abs(run.continuedFrom->thetaRad - exact.thetaRad(tS)) < 2e-3,
                     qPrintable(QString::number(run.continuedFrom->thetaRad)));
            QVERIFY2(std::abs(run.continuedFrom->omegaRadPerS - exact.omegaRadPerS(tS)) < 1e-2,
                     qPrintable(QString::number(run.continuedFrom->omegaRadPerS)));
            // Its amplitude is the swing's, from its energy: still 10°.
            const SeriesRowFigures row = seriesRowFigures(run);
            QVERIFY2(std::abs(row.amplitudeRad * 180 / std::numbers::pi - 10) < 0.05,
                     qPrintable(QString::number(row.amplitudeRad * 180 / std::numbers::pi)));
        }

        // Saved and opened again, the run is the run it was.
        const QString path = QDir(recovery.path()).filePath("own.csv");
        QVERIFY(!document.save(path, CsvDialect::Semicolon));
        SeriesDocument reopened(recovery.path());
        QVERIFY(!reopened.open({path}));
        // Readings 400 ms apart time no swing of these lengths: the file's run
        // comes in out of the fit, which is no part of what is checked here.
        SeriesRun back = reopened.runs()[0];
        back.inFit = run.inFit;
        QVERIFY(back == run);
    }

    void addingAndEditingAreSignalled()
    {
        QTemporaryDir recovery;
        SeriesDocument document(recovery.path());
        QSignalSpy changed(&document, &SeriesDocument::changed);
        PendulumLab lab;
        recordRun(lab, 100);
        QCOMPARE(document.addRun(lab.runRecorder()), Series::AddResult::Added);
        QCOMPARE(document.addRun(lab.runRecorder()), Series::AddResult::AlreadyInSeries);
        // Readings 0.5 s apart on a 2 s swing: a quarter period rounds to the half offered.
        QCOMPARE(document.runs()[0].periodsPerInterval, PeriodsPerInterval{1});
        QCOMPARE(changed.count(), 1);
        QVERIFY(document.setPeriodsPerInterval(0, PeriodsPerInterval{4}));
        QVERIFY(document.setPeriodsPerInterval(0, PeriodsPerInterval{4})); // the same: no change
        QVERIFY(document.setInFit(0, false));
        QVERIFY(document.setInFit(0, false));                               // the same: no change
        QVERIFY(!document.setPeriodsPerInterval(0, PeriodsPerInterval{5})); // 2½
        QVERIFY(!document.setPeriodsPerInterval(1, PeriodsPerInterval{4}));
        QVERIFY(!document.setInFit(1, false));
        QCOMPARE(document.undoStack().count(), 3); // nothing to undo for what changed nothing
        QCOMPARE(document.deleteRuns({0}), 1u);
        History(document).undo->trigger();
        QCOMPARE(changed.count(), 5);
        QCOMPARE(document.runs()[0].periodsPerInterval, PeriodsPerInterval{4});
        QVERIFY(!document.runs()[0].inFit);
    }

    // While runs are unsaved a copy of them is on disk by the time the change
    // returns, before any window can show it; once they are saved, or
    // dropped, it goes.
    void recoveryCopyFollowsUnsavedRuns()
    {
        QTemporaryDir recovery;
        SeriesDocument document(recovery.path());
        const QString lesson = writeFile(files.filePath("lesson.csv"), seriesText(twoRuns()));
        QVERIFY(!document.open({lesson}));
        QVERIFY(recoveryFiles(recovery).isEmpty());
        QVERIFY(document.setInFit(0, false));
        const QString copy = QDir(recovery.path()).filePath("series-1.csv");
        QVERIFY(QFile::exists(copy));
        QFile written(copy);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), seriesText(document.runs()));

        QVERIFY(!document.save(files.filePath("saved.csv"), CsvDialect::Comma));
        QVERIFY(!QFile::exists(copy));

        QVERIFY(document.setInFit(0, true));
        QVERIFY(QFile::exists(copy));
        document.clear();
        QVERIFY(!QFile::exists(copy));
    }

    void editsUndoAndRedo_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("undone"); // what the actions name
        const auto deleting = [](std::vector<std::size_t> rows) {
            return [rows](SeriesDocument &document) { QCOMPARE(document.deleteRuns(rows), 1u); };
        };
        QTest::addRow("delete the first run") << Edit(deleting({0})) << "odstránenie behov: 1";
        QTest::addRow("delete the last run") << Edit(deleting({1, 7})) << "odstránenie behov: 1";
        QTest::addRow("change p") << Edit([](SeriesDocument &document) {
            QVERIFY(document.setPeriodsPerInterval(1, PeriodsPerInterval{6}));
        }) << "zmena p v riadku 2";
        QTest::addRow("leave a run out of the fit")
            << Edit([](SeriesDocument &document) { QVERIFY(document.setInFit(0, false)); })
            << "vyradenie riadku 1 z výpočtu";
        QTest::addRow("take a run into the fit")
            << Edit([](SeriesDocument &document) { QVERIFY(document.setInFit(1, true)); })
            << "zaradenie riadku 2 do výpočtu";
        QTest::addRow("add the lab's run") << Edit([](SeriesDocument &document) {
            PendulumLab lab;
            recordRun(lab, 70);
            QCOMPARE(document.addRun(lab.runRecorder()), Series::AddResult::Added);
        }) << "pridanie behu 3";
        QTest::addRow("add a real run") << Edit([](SeriesDocument &document) {
            SeriesRun run{{}, {14210, 14180, 14250}, PeriodsPerInterval{2}, true};
            run.real = RealPendulum{};
            QCOMPARE(document.addRealRun(run), Series::AppendResult::Appended);
        }) << "pridanie skutočného merania (beh 3)";
        const QString other = writeFile(files.filePath("other.csv"), seriesText(twoOtherRuns()));
        QTest::addRow("append a file")
            << Edit([other](SeriesDocument &document) { QVERIFY(!document.append({other})); })
            << "pridanie behov zo súborov: 2";
    }

    // Every edit of a series undoes to the series before it and redoes to
    // the series after it, with the table's, graph's and lesson's signal;
    // "saved" and the recovery copy follow both ways.
    void editsUndoAndRedo()
    {
        QFETCH(Edit, edit);
        QFETCH(QString, undone);
        QTemporaryDir recovery;
        SeriesDocument document(recovery.path());
        History history(document);
        QVERIFY(!document.open({writeFile(files.filePath("lesson.csv"), seriesText(twoRuns()))}));
        QVERIFY(!history.undo->isEnabled()); // opening is no edit
        const std::vector<SeriesRun> before = runsOf(document);

        edit(document);
        const std::vector<SeriesRun> after = runsOf(document);
        QVERIFY(after != before);
        QVERIFY(document.hasUnsavedRuns());
        QCOMPARE(history.undo->text(), "Späť: " + undone);
        QVERIFY(!history.redo->isEnabled());
        QCOMPARE(recoveryCopy(recovery), seriesText(after));

        QSignalSpy changed(&document, &SeriesDocument::changed);
        history.undo->trigger();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(seriesText(document.runs()), seriesText(before));
        QVERIFY(runsOf(document) == before);
        // As opened: the file holds it, and no copy is kept.
        QVERIFY(!document.hasUnsavedRuns());
        QVERIFY(recoveryFiles(recovery).isEmpty());
        QCOMPARE(history.redo->text(), "Znova: " + undone);

        history.redo->trigger();
        QCOMPARE(changed.count(), 2);
        QVERIFY(runsOf(document) == after);
        QVERIFY(document.hasUnsavedRuns());
        QCOMPARE(recoveryCopy(recovery), seriesText(after));

        // Saved after the edit, undone it is no longer what the file holds,
        // and the copy keeps the series as it is; redone, it is again.
        QVERIFY(!document.save(files.filePath("saved.csv"), CsvDialect::Comma));
        QVERIFY(!document.hasUnsavedRuns());
        history.undo->trigger();
        QVERIFY(runsOf(document) == before);
        QVERIFY(document.hasUnsavedRuns());
        QCOMPARE(recoveryCopy(recovery), seriesText(before));
        history.redo->trigger();
        QVERIFY(runsOf(document) == after);
        QVERIFY(!document.hasUnsavedRuns());
        QVERIFY(recoveryFiles(recovery).isEmpty());
    }

    // Several edits undo in the order opposite to theirs, each to the series
    // it was made on: a deletion's runs go back to their rows, a run deleted
    // once its p was changed comes back with that p, and one that came in
    // again since is taken back first.
    void editsUndoInTurn()
    {
        QTemporaryDir recovery;
        SeriesDocument document(recovery.path());
        History history(document);
        QVERIFY(!document.open({writeFile(files.filePath("lesson.csv"), seriesText(twoRuns()))}));
        std::vector<std::vector<SeriesRun>> states{runsOf(document)};
        const auto edited = [&] { states.push_back(runsOf(document)); };
        QVERIFY(
            !document.append({writeFile(files.filePath("other.csv"), seriesText(twoOtherRuns()))}));
        edited();
        QVERIFY(document.setPeriodsPerInterval(3, PeriodsPerInterval{4}));
        edited();
        QCOMPARE(document.deleteRuns({3, 0}), 2u);
        edited();
        QVERIFY(!document.append({files.filePath("other.csv")}));
        edited();
        QCOMPARE(document.size(), 3u);
        QVERIFY(document.setInFit(2, false));
        edited();
        QCOMPARE(history.undo->text(), QStringLiteral("Späť: vyradenie riadku 3 z výpočtu"));

        for (std::size_t state = states.size() - 1; state-- > 0;) {
            history.undo->trigger();
            QVERIFY2(runsOf(document) == states[state], qPrintable(QString::number(state)));
        }
        QVERIFY(!history.undo->isEnabled());
        QVERIFY(!document.hasUnsavedRuns());
        for (std::size_t state = 1; state < states.size(); ++state) {
            history.redo->trigger();
            QVERIFY2(runsOf(document) == states[state], qPrintable(QString::number(state)));
        }
        QVERIFY(!history.redo->isEnabled());
    }

    // A new series, a file opened into an empty series and a left-behind
    // series restored each start a history of their own: what came before
    // is not undone into them. Opened as the file holds it, the series is
    // saved; restored, or opened with runs left out, no undo makes it so.
    void historyStartsAfresh()
    {
        QTemporaryDir recovery;
        SeriesDocument document(recovery.path());
        History history(document);
        const QString lesson = writeFile(files.filePath("lesson.csv"), seriesText(twoRuns()));
        QVERIFY(!document.append({lesson}));
        QCOMPARE(document.deleteRuns({0, 1}), 2u);
        QVERIFY(history.undo->isEnabled());
        // Emptied, it is opened into: the file's series, saved, nothing to undo.
        QVERIFY(!document.open({lesson}));
        QVERIFY(!history.undo->isEnabled());
        QVERIFY(!document.hasUnsavedRuns());

        QVERIFY(document.setInFit(0, false));
        document.clear();
        QCOMPARE(document.size(), 0u);
        QVERIFY(!history.undo->isEnabled() && !history.redo->isEnabled());
        QVERIFY(!document.hasUnsavedRuns());

        // One run twice in the file: the second is skipped, and no file holds what is left.
        std::vector<SeriesRun> twice = twoRuns();
        twice.push_back(twice.front());
        QVERIFY(!document.open({writeFile(files.filePath("twice.csv"), seriesText(twice))}));
        QVERIFY(document.hasUnsavedRuns());
        QVERIFY(document.setInFit(0, false));
        history.undo->trigger();
        QVERIFY(!history.undo->isEnabled());
        QVERIFY(document.hasUnsavedRuns());
        document.clear();

        writeFile(QDir(recovery.path()).filePath("series-9.csv"), seriesText(twoRuns()));
        std::vector<SeriesRecovery::LeftBehind> left = document.leftBehind();
        QCOMPARE(left.size(), 1u);
        QVERIFY(!document.restore(left.front()));
        QVERIFY(!history.undo->isEnabled());
        QVERIFY(document.hasUnsavedRuns());
        QVERIFY(document.setPeriodsPerInterval(0, PeriodsPerInterval{2}));
        history.undo->trigger();
        QVERIFY(document.hasUnsavedRuns());
        QCOMPARE(recoveryCopy(recovery), seriesText(twoRuns()));
    }

    // Edits since a deletion are undone before it, so its runs always have
    // room to come back, even in a full series.
    void undoAlwaysHasRoom()
    {
        QTemporaryDir recovery;
        SeriesDocument document(recovery.path());
        History history(document);
        QVERIFY(!document.open(
            {writeFile(files.filePath("full.csv"), distinctRuns(MaxSeriesRuns, 0))}));
        QCOMPARE(document.size(), MaxSeriesRuns);
        QCOMPARE(document.deleteRuns({0}), 1u);
        SeriesRun real{{}, {14210}, PeriodsPerInterval{2}, true};
        real.real = RealPendulum{};
        QCOMPARE(document.addRealRun(real), Series::AppendResult::Appended);
        QCOMPARE(document.addRealRun(real), Series::AppendResult::TooManyRuns);
        history.undo->trigger();
        history.undo->trigger();
        QCOMPARE(document.size(), MaxSeriesRuns);
        QVERIFY(!document.runs().back().real);
        QVERIFY(!history.undo->isEnabled());
        QVERIFY(!document.hasUnsavedRuns());
    }

    void historyHoldsAtMostAFullSeries_data()
    {
        QTest::addColumn<bool>("savedBefore");
        QTest::addRow("saved before the deletion") << true;
        QTest::addRow("not saved") << false;
    }

    // The runs deleted and not yet put back stay within one full series: a
    // deletion that would hold more forgets the edits before it, and the
    // series it undoes to is saved only if it was.
    void historyHoldsAtMostAFullSeries()
    {
        QFETCH(bool, savedBefore);
        QTemporaryDir recovery;
        SeriesDocument document(recovery.path());
        History history(document);
        QVERIFY(!document.open(
            {writeFile(files.filePath("full.csv"), distinctRuns(MaxSeriesRuns, 0))}));
        QVERIFY(!document.hasUnsavedRuns());
        std::vector<std::size_t> first600(600);
        std::iota(first600.begin(), first600.end(), std::size_t{0});
        QCOMPARE(document.deleteRuns(first600), 600u);
        QVERIFY(!document.append({writeFile(files.filePath("more.csv"), distinctRuns(600, 20))}));
        QCOMPARE(document.size(), MaxSeriesRuns);
        QCOMPARE(document.undoStack().count(), 2);
        if (savedBefore)
            QVERIFY(!document.save(files.filePath("saved.csv"), CsvDialect::Comma));
        QCOMPARE(document.deleteRuns(first600), 600u);
        QCOMPARE(document.undoStack().count(), 1);
        history.undo->trigger();
        QCOMPARE(document.size(), MaxSeriesRuns);
        QVERIFY(!history.undo->isEnabled());
        QCOMPARE(document.hasUnsavedRuns(), !savedBefore);
    }

    // A program that ends without saving, as a session's end or a kill ends
    // it, leaves its copy; the next finds it and gets back the same runs,
    // p and in-fit marks included, as runs not saved.
    void restoreGivesTheSameSeries()
    {
        QTemporaryDir recovery;
        const QString lesson = writeFile(files.filePath("lesson.csv"), seriesText(twoRuns()));
        {
            SeriesDocument ended(recovery.path());
            QVERIFY(!ended.append({lesson}));
        }
        QCOMPARE(recoveryFiles(recovery), QStringList{"series-1.csv"});

        SeriesDocument next(recovery.path());
        std::vector<SeriesRecovery::LeftBehind> left = next.leftBehind();
        QCOMPARE(left.size(), 1u);
        QVERIFY(!next.restore(left.front()));
        QVERIFY(std::ranges::equal(next.runs(), twoRuns()));
        QVERIFY(next.hasUnsavedRuns());
        // Its own copy took over from the one it came from.
        QCOMPARE(recoveryFiles(recovery), QStringList{"series-2.csv"});
        QVERIFY(next.leftBehind().empty());
    }

    // Two programs running side by side each keep a copy of their own and
    // offer none of the other's.
    void runningCopiesKeepTheirOwnFiles()
    {
        QTemporaryDir recovery;
        const QString lesson = writeFile(files.filePath("lesson.csv"), seriesText(twoRuns()));
        SeriesDocument first(recovery.path());
        SeriesDocument second(recovery.path());
        QVERIFY(!first.append({lesson}));
        QVERIFY(!second.append({lesson}));
        QCOMPARE(recoveryFiles(recovery), (QStringList{"series-1.csv", "series-2.csv"}));
        QVERIFY(first.leftBehind().empty());
        QVERIFY(second.leftBehind().empty());
    }

    // A lock whose process is gone is no owner: a copy a killed program held
    // is offered.
    void aDeadProgramsLockIsStale()
    {
        QTemporaryDir recovery;
        writeFile(QDir(recovery.path()).filePath("series-3.csv"), seriesText(twoRuns()));
        // QLockFile's own format: process id, program name, host name.
        writeFile(QDir(recovery.path()).filePath("series-3.lock"),
                  QByteArray("2147483646\ntorvela\n") + QSysInfo::machineHostName().toUtf8() +
                      "\n");
        SeriesDocument next(recovery.path());
        std::vector<SeriesRecovery::LeftBehind> left = next.leftBehind();
        QCOMPARE(left.size(), 1u);
        QVERIFY(left.front().path().endsWith("series-3.csv"));
    }

    void damagedCopyIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("reason"); // in the reader's Slovak
        const QByteArray whole = seriesText(twoRuns());
        QTest::addRow("cut short in a row")
            << whole.left(whole.size() - 9) << QStringLiteral("počet polí");
        QTest::addRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                 << QStringLiteral("UTF-8");
        QTest::addRow("a time going back")
            << QByteArray(whole).replace(",0.634,", ",9.634,") << QStringLiteral("späť");
    }

    // A copy that cannot be read is said to be so, with the reader's reason,
    // and kept under another name rather than deleted; it is offered no more.
    void damagedCopyIsSetAside()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        QTemporaryDir recovery;
        writeFile(QDir(recovery.path()).filePath("series-1.csv"), contents);
        SeriesDocument next(recovery.path());
        std::vector<SeriesRecovery::LeftBehind> left = next.leftBehind();
        QCOMPARE(left.size(), 1u);
        const std::optional<SeriesFileFailure> failure = next.restore(left.front());
        QVERIFY(failure);
        QCOMPARE(failure->kind, SeriesFileFailure::Kind::Refused);
        const QString said = QString::fromStdString(failure->error.sentence());
        QVERIFY2(said.contains(reason), qPrintable(said));
        QCOMPARE(next.size(), 0u);

        const QString aside = left.front().setAside();
        QVERIFY(aside.contains("series-1.csv.damaged-"));
        QFile kept(aside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), contents);
        left.clear();
        QVERIFY(next.leftBehind().empty());
    }

    void aFailedWriteLosesNothing_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("saving"); // else the recovery copy, at an edit
        QTest::addColumn<QString>("reason");
        const QString full = "väčší, ako systém dovoľuje";
        QTest::addRow("disk full, saving") << Fault::DiskFull << true << full;
        QTest::addRow("disk full, the copy") << Fault::DiskFull << false << full;
        QTest::addRow("stick pulled, saving") << Fault::StickPulled << true << "neexistuje";
        QTest::addRow("stick pulled, the copy")
            << Fault::StickPulledNoFolderMade << false << "sa nedá zapisovať";
    }

    // A series saved on a stick and its copy beside it: a write that fails
    // says why, leaves the series as it is and unsaved, leaves the file and
    // the copy that were there whole, and writes no part of a file anywhere;
    // the next edit once the stick is back writes the copy again.
    void aFailedWriteLosesNothing()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, saving);
        QFETCH(QString, reason);
        std::signal(SIGXFSZ, SIG_IGN);
        QTemporaryDir stick;
        const QString recovery = QDir(stick.path()).filePath("recovery");
        const QString copy = QDir(recovery).filePath("series-1.csv");
        const QString saved = QDir(stick.path()).filePath("lesson.csv");
        SeriesDocument document(recovery);
        QVERIFY(!document.append({writeFile(files.filePath("lesson.csv"), seriesText(twoRuns()))}));
        QVERIFY(!document.save(saved, CsvDialect::Comma));
        QVERIFY(document.setInFit(0, false));
        QVERIFY(!document.recoveryFailure());
        const std::vector<SeriesRun> edited = runsOf(document);
        const QByteArray savedBefore = contentsOf(saved);
        const auto onTheStick = [&stick] {
            return QDir(stick.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        };
        const QStringList filesBefore = onTheStick();

        std::optional<QString> said;
        {
            std::optional<FileSizeLimit> full;
            if (fault == Fault::DiskFull)
                full.emplace();
            else
                QVERIFY(QDir(stick.path()).removeRecursively());
            // Where the stick was, a name no folder can be made under.
            if (fault == Fault::StickPulledNoFolderMade)
                writeFile(stick.path(), "");
            if (saving) {
                said = document.save(saved, CsvDialect::Comma);
            } else {
                QVERIFY(document.setPeriodsPerInterval(1, PeriodsPerInterval{6}));
                said = document.recoveryFailure();
            }
        }
        QVERIFY(said);
        QVERIFY2(said->contains(reason), qPrintable(*said));
        QVERIFY(document.hasUnsavedRuns());
        if (saving)
            QVERIFY(runsOf(document) == edited);
        if (fault == Fault::DiskFull) {
            QCOMPARE(contentsOf(saved), savedBefore);
            QCOMPARE(onTheStick(), filesBefore);
            QCOMPARE(contentsOf(copy), seriesText(edited));
        } else {
            QVERIFY(!QFileInfo(stick.path()).isDir());
        }

        QFile::remove(stick.path());
        QVERIFY(QDir().mkpath(stick.path()));
        QVERIFY(document.setInFit(1, true));
        QVERIFY(!document.recoveryFailure());
        QCOMPARE(contentsOf(copy), seriesText(runsOf(document)));
    }
};

QTEST_MAIN(TestSeriesDocument)
#include "tst_seriesdocument.moc"
