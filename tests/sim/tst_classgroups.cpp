// A class's groups: each group's g from its own runs, the class's weighted g,
// and the group whose g stands apart named only when the data say which.
#include "sim/ClassGroups.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {

constexpr double StandardG = 9.80665;

// Three lengths timed as a pendulum under gravityMPerS2 swings, small enough
// that the amplitude changes nothing.
std::vector<LessonRun> groupRuns(double gravityMPerS2, double periodUncertaintyS)
{
    std::vector<LessonRun> runs;
    for (const double lengthCm : {40.0, 60.0, 80.0}) {
        LessonRun run;
        run.lengthCm = lengthCm;
        run.periodS = 2 * std::numbers::pi * std::sqrt(lengthCm / 100 / gravityMPerS2);
        run.periodUncertaintyS = periodUncertaintyS;
        run.usable = true;
        run.real = true;
        runs.push_back(run);
    }
    return runs;
}

struct Class {
    std::vector<LessonRun> runs;
    std::vector<std::string> groups;
    void add(const std::string &group, const std::vector<LessonRun> &its)
    {
        for (const LessonRun &run : its) {
            runs.push_back(run);
            groups.push_back(group);
        }
    }
};

} // namespace

class TestClassGroups : public QObject
{
    Q_OBJECT

private slots:
    void groupsSideBySide_data()
    {
        QTest::addColumn<QList<double>>("groupG"); // each group's true g, in m/s²
        QTest::addColumn<QList<int>>("apart");     // the groups named as standing apart
        QTest::newRow("one of three 2 % off") << QList<double>{StandardG, StandardG, 1.02 * StandardG}
                                              << QList<int>{2};
        QTest::newRow("three that agree") << QList<double>{StandardG, StandardG, StandardG}
                                          << QList<int>{};
        // Of two that disagree, nothing says which one is off.
        QTest::newRow("two that disagree") << QList<double>{StandardG, 1.02 * StandardG}
                                           << QList<int>{};
    }
    void groupsSideBySide()
    {
        QFETCH(QList<double>, groupG);
        QFETCH(QList<int>, apart);
        Class lesson;
        const std::vector<std::string> names{"A", "B", "C"};
        for (qsizetype i = 0; i < groupG.size(); ++i)
            lesson.add(names[static_cast<std::size_t>(i)], groupRuns(groupG[i], 0.0005));
        const ClassGravity found = classGravity(lesson.runs, lesson.groups);

        QCOMPARE(found.groups.size(), static_cast<std::size_t>(groupG.size()));
        double sumWeights = 0;
        double sumWeighted = 0;
        for (qsizetype i = 0; i < groupG.size(); ++i) {
            const GroupGravity &group = found.groups[static_cast<std::size_t>(i)];
            QCOMPARE(group.group, names[static_cast<std::size_t>(i)]);
            QCOMPARE(group.runs.size(), std::size_t{3});
            QVERIFY(group.gravity && group.gravity->uGMPerS2);
            // Periods made exactly from g give g back.
            QVERIFY(std::abs(group.gravity->gMPerS2 - groupG[i]) < 1e-9);
            const double u = *group.gravity->uGMPerS2;
            sumWeights += 1 / (u * u);
            sumWeighted += group.gravity->gMPerS2 / (u * u);
        }
        QVERIFY(found.gMPerS2 && found.uGMPerS2);
        QVERIFY(std::abs(*found.gMPerS2 - sumWeighted / sumWeights) < 1e-12);
        QVERIFY(std::abs(*found.uGMPerS2 - 1 / std::sqrt(sumWeights)) < 1e-12);
        QVERIFY(found.spreadMPerS2);

        QList<int> named;
        for (const std::size_t i : found.apart)
            named << static_cast<int>(i);
        QCOMPARE(named, apart);
        if (groupG.size() == 2)
            // Still said of each: far apart in their uncertainties.
            QVERIFY(std::abs(*found.groups[0].fromOthersInU) > GroupApartInU);
    }

    // Runs without a group's name stay out; a group of one length still has
    // its g, from that length.
    void unnamedRunsAndOneLength()
    {
        Class lesson;
        lesson.add("A", groupRuns(StandardG, 0.0005));
        lesson.add("", groupRuns(2 * StandardG, 0.0005));
        std::vector<LessonRun> single = groupRuns(StandardG, 0.001);
        single.resize(1);
        lesson.add("B", single);
        const ClassGravity found = classGravity(lesson.runs, lesson.groups);
        QCOMPARE(found.groups.size(), std::size_t{2});
        QCOMPARE(found.groups[1].runs, std::vector<std::size_t>{6});
        QVERIFY(found.groups[1].lesson.oneLength);
        QVERIFY(found.groups[1].gravity);
        QVERIFY(std::abs(found.groups[1].gravity->gMPerS2 - StandardG) < 1e-9);
        // Its points are numbered as the series numbers its runs.
        QCOMPARE(found.groups[1].lesson.points.front().run, std::size_t{6});
        QVERIFY(std::abs(*found.gMPerS2 - StandardG) < 1e-9);
    }
};

QTEST_APPLESS_MAIN(TestClassGroups)
#include "tst_classgroups.moc"
