#include "lab/SeriesDocument.h"
#include "sim/PendulumLab.h"
#include "sim/RunCsv.h"
#include "sim/seriesfile/SeriesFile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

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

} // namespace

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
        QCOMPARE(document.deleteRuns({0}), 1u);
        QVERIFY(document.undoDeletion());
        QCOMPARE(changed.count(), 5);
        QCOMPARE(document.runs()[0].periodsPerInterval, PeriodsPerInterval{4});
        QVERIFY(!document.runs()[0].inFit);
    }

    // While runs are unsaved a copy of them is on disk within a second; once
    // they are saved, or dropped, it goes.
    void recoveryCopyFollowsUnsavedRuns()
    {
        QTemporaryDir recovery;
        SeriesDocument document(recovery.path());
        const QString lesson = writeFile(files.filePath("lesson.csv"), seriesText(twoRuns()));
        QVERIFY(!document.open({lesson}));
        QVERIFY(document.setInFit(0, false));
        QVERIFY(QDir(recovery.path()).isEmpty() || recoveryFiles(recovery).isEmpty());
        const QString copy = QDir(recovery.path()).filePath("series-1.csv");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy), 1000);
        QFile written(copy);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), seriesText(document.runs()));

        QVERIFY(!document.save(files.filePath("saved.csv"), CsvDialect::Comma));
        QVERIFY(!QFile::exists(copy));

        QVERIFY(document.setInFit(0, true));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy), 1000);
        document.clear();
        QVERIFY(!QFile::exists(copy));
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
        QTRY_COMPARE_WITH_TIMEOUT(recoveryFiles(recovery),
                                  (QStringList{"series-1.csv", "series-2.csv"}), 1000);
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
};

QTEST_GUILESS_MAIN(TestSeriesDocument)
#include "tst_seriesdocument.moc"
