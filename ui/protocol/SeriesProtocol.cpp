// The protocol of a series: the task and the procedure of its first lesson
// for the kinds of run it holds, the table of its runs, the hand's errors
// where there is a hand to judge, each lesson's processing with a run worked
// through, its graph and its result, the conclusion, and every measured time.
#include "ui/protocol/LabProtocol.h"

#include "sim/Gravity.h"
#include "sim/SeriesFigures.h"
#include "ui/plot/PlotStyle.h"
#include "ui/plot/SeriesPlot.h"
#include "ui/protocol/ProtocolFigure.h"
#include "ui/report/SeriesConclusion.h"
#include "ui/report/SeriesReport.h"
#include "ui/report/SeriesRowNotes.h"
#include "ui/report/SeriesTableText.h"
#include "ui/report/SeriesTimesText.h"
#include "ui/report/WorkedExample.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// The cells of these columns for each row that has what `takes` asks of it.
QList<QStringList> cellsOfRows(const SeriesFigures &figures,
                               const std::function<bool(const SeriesRowFigures &)> &takes,
                               const QList<SeriesColumn> &columns, const NumberFormat &numbers)
{
    QList<QStringList> rows;
    // The index counts all rows, the skipped ones too, and goes to cellText as it stands: if only
    // rows 0 and 2 are taken, they are still passed as 0 and 2. A run so keeps the place it has in
    // the main table, and a reader can match the two.
    for (std::size_t i = 0; i < figures.rows.size(); ++i) {
        if (!takes(figures.rows[i]))
            continue;
        QStringList cells;
        for (const SeriesColumn column : columns)
            cells << SeriesTableText::cellText(figures.rows[i], static_cast<int>(i), column,
                                               numbers);
        rows << cells;
    }
    return rows;
}

// What the series holds decides what its protocol describes: a simulator
// only where the model was timed, a stopwatch only where a real pendulum
// was, and the hand's lag only where a run recorded here can show it.
struct SeriesKinds {
    bool model = false;
    bool repeatedTimes = false;
    bool laps = false;
    bool handLag = false;
    bool real() const { return repeatedTimes || laps; }
};

// One pass over the rows in which flags are only ever raised, so a mixed series ends with several
// set and the protocol describes each kind it holds. Two model runs and one timed by laps give
// model and laps, and real() is then true.
SeriesKinds kindsOf(const SeriesFigures &figures)
{
    SeriesKinds kinds;
    for (const SeriesRowFigures &row : figures.rows) {
        // This test has to come first, since the branches after it read through row.real. A row
        // without it counts as the model's; a real one with any timing but RepeatedPeriods counts
        // as laps.
        if (!row.real)
            kinds.model = true;
        else if (row.real->timing == RealTiming::RepeatedPeriods)
            kinds.repeatedTimes = true;
        else
            kinds.laps = true;
        // One row with a lag is enough; later rows without one must not clear the flag.
        kinds.handLag = kinds.handLag || row.handLag.has_value();
    }
    // An empty series is about to be measured in the program.
    if (!kinds.model && !kinds.real())
        kinds.model = true;
    return kinds;
}

// Builds the steps without their numbers, because how many there are depends on the kinds:
// numbered() counts them afterwards. The model's steps come before the stopwatch's, and
// gravityFirst picks the wording of the model's first step and of the closing one. A series of
// model runs alone gets five steps; one that also holds laps gets nine.
QStringList procedure(const SeriesKinds &kinds, bool gravityFirst)
{
    QStringList steps;
    if (kinds.model) {
        steps << (gravityFirst ? LabProtocol::tr("V okne Nastavenia sme nastavili uhol do 10°, "
                                                 "rýchlosť 0 a prvú dĺžku kyvadla.")
                               : LabProtocol::tr("V okne Nastavenia sme nastavili jednu dĺžku "
                                                 "kyvadla, rýchlosť 0 a prvý z uhlov (napríklad "
                                                 "10°, 30°, 60°, 90°)."))
              << LabProtocol::tr("Stlačili sme Start a tlačidlo Meraj pri každom prechode "
                                 "závažia najnižším bodom (alebo po každom celom kmite).")
              << LabProtocol::tr("V okne výsledkov sme beh pridali do série (Pridať do série).")
              << LabProtocol::tr("V tabuľke série sme skontrolovali p, počet celých periód v "
                                 "jednom meranom intervale: ½ pri každom prechode najnižším "
                                 "bodom, 1 pri každom celom kmite.");
    }
    if (kinds.real()) {
        steps << LabProtocol::tr("Dĺžku skutočného kyvadla od bodu závesu po stred závažia sme "
                                 "zmerali metrom a odhadli jej neistotu.")
              << LabProtocol::tr("Kyvadlo sme vychýlili o odhadnutý uhol a pustili.");
        // Not an else-if pair: a series may hold both ways of timing, and then both steps are
        // printed, between the shared ones on setting up the pendulum and on writing down the
        // values.
        if (kinds.repeatedTimes)
            steps << LabProtocol::tr("Stopkami sme merali čas N periód, niekoľkokrát za sebou.");
        if (kinds.laps)
            steps << LabProtocol::tr("Stopkami sme merali medzičasy kôl, vždy po p periódach, "
                                     "bez zastavenia stopiek.");
        steps << LabProtocol::tr("Časy, dĺžku s jej neistotou a odhadnutý uhol sme zapísali v "
                                 "okne Pridať skutočné meranie.");
    }
    // Added whatever the kinds are, so the list is never empty and ends with the quantity that the
    // first lesson varies: length or angle.
    steps << (gravityFirst ? LabProtocol::tr("Meranie sme zopakovali pre ďalšie dĺžky.")
                           : LabProtocol::tr("Meranie sme zopakovali pre ďalšie uhly."));
    return steps;
}

// A bar hidden by its mark would read as no uncertainty at all.
QString withBarsNote(const QString &caption, BarsInMarks hidden)
{
    // There is no default case, and None leaves the switch to return the caption unchanged. The
    // caption goes in as an argument, after translation, so the translated sentence may place it
    // where its grammar wants it.
    switch (hidden) {
    case BarsInMarks::None:
        break;
    case BarsInMarks::Some:
        //: %1: what the graph shows
        return LabProtocol::tr("%1 (niektoré neistoty sú menšie ako značky)").arg(caption);
    case BarsInMarks::All:
        //: %1: what the graph shows
        return LabProtocol::tr("%1 (neistoty sú menšie ako značky)").arg(caption);
    }
    return caption;
}

QStringList numbered(const QStringList &steps)
{
    QStringList lines;
    // Counts from 1 for the reader. The step's text is put in last, so a percent sign followed by
    // a digit inside it would not be taken for a place to fill.
    for (qsizetype i = 0; i < steps.size(); ++i)
        lines << QStringLiteral("%1. %2").arg(i + 1).arg(steps[i]);
    return lines;
}

} // namespace

LabProtocol LabProtocol::ofSeries(std::span<const SeriesRun> runs, const SeriesFigures &figures,
                                  const QList<SeriesLesson> &lessons, bool withGraphs,
                                  const ProtocolHeader &filled)
{
    // The first lesson sets the title, the task and the wording of the procedure; the others only
    // add their processing and conclusion further down. With no lessons chosen, value() falls back
    // to gravity from length.
    const SeriesLesson first = lessons.value(0, SeriesLesson::GravityFromLength);
    const bool gravityFirst = first == SeriesLesson::GravityFromLength;
    LabProtocol protocol(gravityFirst ? tr("Určenie tiažového zrýchlenia matematickým kyvadlom")
                                      : tr("Závislosť periódy matematického kyvadla od amplitúdy"));
    // A reference into the protocol being built, passed to the tables, the worked example and the
    // conclusion alike, so that a value is written in the same format wherever it appears.
    const NumberFormat &numbers = protocol.numbers;
    const SeriesReport report(figures);
    protocol.header(filled);

    protocol.heading(tr("Úloha"));
    if (gravityFirst)
        protocol.paragraph(tr("Zmerať periódu matematického kyvadla pri niekoľkých dĺžkach, z "
                              "priamky T² = b·L určiť tiažové zrýchlenie g s jeho neistotou a "
                              "porovnať ho s tabuľkovou hodnotou 9,80665 m/s²."));
    else
        protocol.paragraph(tr("Zmerať periódu matematického kyvadla pri rôznych amplitúdach a "
                              "zistiť, do akej amplitúdy platí, že perióda od amplitúdy "
                              "nezávisí."));
    // Taken from the rows once and used for the equipment, the procedure, the words above the real
    // pendulums' table and the choice to print the hand's errors, so these sections agree on what
    // the series holds.
    const SeriesKinds kinds = kindsOf(figures);
    protocol.equipment(kinds.model, kinds.real());

    protocol.heading(tr("Teória"));
    protocol.lines({smallSwingPeriod(),
                    tr("Po umocnení T² = (4π²/g)·L: T² je priamo úmerné L, priamka T² = b·L "
                       "má smernicu b = 4π²/g, a teda g = 4π²/b."),
                    amplitudePeriod() + QLatin1Char(' ') +
                        tr("Delením T pomerom T(θₘ)/T₀ sa meranie opraví na malé kmity."),
                    tr("Neistota: u(T²) = 2·T·u(T), u(g) = g·u(b)/b.")});

    protocol.heading(tr("Postup"));
    protocol.lines(numbered(procedure(kinds, gravityFirst)));

    protocol.heading(tr("Namerané hodnoty"));
    // Run has to stay first: the mark of a run left out of the fits is added to cell 0 below.
    const QList<SeriesColumn> columns{SeriesColumn::Run,       SeriesColumn::Length,
                                      SeriesColumn::Amplitude, SeriesColumn::Intervals,
                                      SeriesColumn::Mean,      SeriesColumn::Periods,
                                      SeriesColumn::Period,    SeriesColumn::Uncertainty};
    QStringList header;
    QList<bool> numeric;
    // Titles and numeric flags grow together, one of each per column, and the two squared-period
    // columns are appended to both after the loop. Eight and two make ten, the same order and
    // count as the cells of each row. Periods is the one column not flagged numeric.
    for (const SeriesColumn column : columns) {
        header << SeriesTableText::columnTitle(column);
        numeric << (column != SeriesColumn::Periods);
    }
    // A page holds ten columns: a run left out of the fits is marked by its
    // number rather than by a column of its own.
    header << QStringLiteral("T² [s²]") << QStringLiteral("u(T²) [s²]");
    numeric << true << true;
    bool anyLeftOut = false;
    QList<QStringList> rows;
    rows.reserve(static_cast<qsizetype>(figures.rows.size()));
    for (std::size_t i = 0; i < figures.rows.size(); ++i) {
        QStringList cells;
        for (const SeriesColumn column : columns)
            cells << SeriesTableText::cellText(figures.rows[i], static_cast<int>(i), column,
                                               numbers);
        cells << SeriesTableText::periodSquaredText(figures.rows[i], numbers)
              << SeriesTableText::periodSquaredUncertaintyText(figures.rows[i], numbers);
        // The row stays in the table and only its first cell gains an asterisk. The flag remembers
        // that at least one was marked, so the footnote explaining the sign is printed only when
        // the sign is there.
        if (!figures.rows[i].inFit) {
            cells[0] += QLatin1Char('*');
            anyLeftOut = true;
        }
        rows << cells;
    }
    if (rows.isEmpty()) {
        protocol.paragraph(tr("Séria zatiaľ nemá žiadny beh."));
    } else {
        protocol.table(header, rows, numeric);
        if (anyLeftOut)
            protocol.paragraph(tr("* Beh sme do výpočtu nezahrnuli."));
    }

    // A page has no room for more columns: what only a real pendulum has
    // stands in a table of its own.
    const QList<SeriesColumn> realColumns{SeriesColumn::Run, SeriesColumn::Kind,
                                          SeriesColumn::Length, SeriesColumn::LengthUncertainty,
                                          SeriesColumn::Periods};
    // Empty exactly when no row has a real pendulum, and then the paragraph and the table are both
    // left out.
    const QList<QStringList> realRows = cellsOfRows(
        figures, [](const SeriesRowFigures &row) { return row.real.has_value(); }, realColumns,
        numbers);
    if (!realRows.isEmpty()) {
        // With model runs in the series too, the sentence has to say that the remaining rows are
        // the model's; without them it would speak of runs that do not exist.
        protocol.paragraph(kinds.model
                               ? tr("Skutočné kyvadlá, merané stopkami (ostatné behy sú behy "
                                    "modelu; θₘ skutočného kyvadla je odhad):")
                               : tr("Kyvadlá merané stopkami (θₘ je odhad):"));
        QStringList realHeader;
        for (const SeriesColumn column : realColumns)
            realHeader << SeriesTableText::columnTitle(column);
        // The flags follow the order of realColumns: Kind and Periods are the two not numeric. A
        // column added there needs its flag here.
        protocol.table(realHeader, realRows, {true, false, true, true, false});
    }

    // The hand's own errors, where a run was timed by hand in this session:
    // a stopwatch's times or a file's readings hold no moment to judge it by.
    if (kinds.handLag) {
        // Picks rows by the same test that set kinds.handLag, so at least one row is found and the
        // table is never printed empty.
        const QList<QStringList> lagRows = cellsOfRows(
            figures, [](const SeriesRowFigures &row) { return row.handLag.has_value(); },
            {SeriesColumn::Run, SeriesColumn::Lag, SeriesColumn::Scatter}, numbers);
        protocol.heading(tr("Oneskorenie a rozptyl ruky"));
        // The explanation is the text of the columns' own tooltips, so the protocol and the table
        // describe lag and scatter in the same words.
        protocol.paragraph(SeriesTableText::columnToolTip(SeriesColumn::Lag) + QLatin1Char(' ') +
                           SeriesTableText::columnToolTip(SeriesColumn::Scatter));
        protocol.table({SeriesTableText::columnTitle(SeriesColumn::Run),
                        SeriesTableText::columnTitle(SeriesColumn::Lag),
                        SeriesTableText::columnTitle(SeriesColumn::Scatter)},
                       lagRows, {true, true, true});
    }

    const SeriesConclusion said(report, numbers);
    // Gathered over all lessons and printed once after the last, so a series with two lessons has
    // both processing sections first and then a single conclusion, in the order of the lessons.
    QStringList conclusion;
    for (const SeriesLesson lesson : lessons) {
        if (lesson == SeriesLesson::GravityFromLength) {
            const GravityLesson &gravity = report.gravity();
            protocol.heading(tr("Spracovanie: g z dĺžky kyvadla"));
            // One row worked through, as a student would on paper.
            protocol.lines(WorkedExample(figures, gravity, numbers).lines());
            protocol.lines(report.lessonLines(SeriesLesson::GravityFromLength));
            // Whether a mark hides its bar depends on the size drawn, so the caption's note is
            // worked out for GraphSize with the font the painter uses. The painter captures a copy
            // of the lesson, not a reference into the report, which ends with this function.
            // Without graphs the section keeps its text and loses just the figure.
            if (withGraphs)
                protocol.figure(withBarsNote(tr("T² v závislosti od L"),
                                             gravityBarsInMarks(QRect(QPoint(), GraphSize), gravity,
                                                                plotFont())),
                                [gravity](QPainter &painter, const QRect &area) {
                                    paintGravityPlot(painter, area, gravity, PlotStyle::print(),
                                                     plotFont());
                                });
            protocol.heading(tr("Výsledok"));
            for (const QString &line : said.gravityResult())
                protocol.paragraph(line);
            conclusion << said.gravityConclusion();
        } else {
            // Reached by every lesson other than gravity from length, so a new kind of lesson
            // would need a branch of its own. This one has no worked example and no result
            // heading; its findings go straight to the conclusion.
            const std::vector<AmplitudePoint> &points = report.amplitude();
            protocol.heading(tr("Spracovanie: perióda a amplitúda"));
            protocol.lines(report.lessonLines(SeriesLesson::PeriodAgainstAmplitude));
            if (withGraphs)
                protocol.figure(withBarsNote(tr("T/T₀ v závislosti od θₘ"),
                                             amplitudeBarsInMarks(QRect(QPoint(), GraphSize),
                                                                  points, plotFont())),
                                [points](QPainter &painter, const QRect &area) {
                                    paintAmplitudePlot(painter, area, points, PlotStyle::print(),
                                                       plotFont());
                                });
            conclusion << said.amplitudeConclusion();
        }
    }

    protocol.heading(tr("Záver"));
    // With no lessons, or none that gave a line, the heading would stand over nothing: a prompt to
    // sum up what the measurement showed takes its place.
    protocol.lines(conclusion.isEmpty() ? QStringList{tr("Zhrň, čo meranie ukázalo.")}
                                        : conclusion);
    protocol.discussion();

    // Every time the figures were made from, last, where it keeps the
    // processing together but is at hand to check any row by.
    if (!runs.empty()) {
        protocol.heading(tr("Príloha: namerané časy"));
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const ReportTable times =
                SeriesTimesText::runTimes(runs[i], static_cast<int>(i), numbers);
            protocol.paragraph(times.title);
            // Parentheses matter here: they make a list of as many true values as the header has
            // columns, four titles giving four flags, where braces would be read as the list's
            // elements. It hides the ten flags of the main table inside this loop.
            QList<bool> numeric(times.header.size(), true);
            protocol.table(times.header, times.rows, numeric);
        }
    }
    return protocol;
}
