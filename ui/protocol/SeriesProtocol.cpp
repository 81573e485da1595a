// The protocol of a series: the task and the procedure of its first lesson,
// the table of its runs, the hand's errors, each lesson's processing with a
// run worked through, its graph and its result, and the conclusion.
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

} // namespace

LabProtocol LabProtocol::ofSeries(const SeriesFigures &figures, const QList<SeriesLesson> &lessons,
                                  bool withGraphs, const ProtocolHeader &filled)
{
    const SeriesLesson first = lessons.value(0, SeriesLesson::GravityFromLength);
    const bool gravityFirst = first == SeriesLesson::GravityFromLength;
    LabProtocol protocol(gravityFirst ? tr("Určenie tiažového zrýchlenia matematickým kyvadlom")
                                      : tr("Závislosť periódy matematického kyvadla od amplitúdy"));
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
    const bool anyReal = std::any_of(figures.rows.begin(), figures.rows.end(),
                                     [](const SeriesRowFigures &row) { return row.real; });
    protocol.equipment(anyReal);

    protocol.heading(tr("Teória"));
    protocol.lines({smallSwingPeriod(),
                    tr("Po umocnení T² = (4π²/g)·L: T² je priamo úmerné L, priamka T² = b·L "
                       "má smernicu b = 4π²/g, a teda g = 4π²/b."),
                    amplitudePeriod() + QLatin1Char(' ') +
                        tr("Delením T pomerom T(θₘ)/T₀ sa meranie opraví na malé kmity."),
                    tr("Neistota: u(T²) = 2·T·u(T), u(g) = g·u(b)/b.")});

    protocol.heading(tr("Postup"));
    protocol.lines(
        {gravityFirst ? tr("1. V okne Nastavenia sme nastavili uhol do 10°, rýchlosť 0 a prvú "
                           "dĺžku kyvadla.")
                      : tr("1. V okne Nastavenia sme nastavili jednu dĺžku kyvadla, rýchlosť 0 "
                           "a prvý z uhlov (napríklad 10°, 30°, 60°, 90°)."),
         tr("2. Stlačili sme Start a tlačidlo Meraj pri každom prechode závažia najnižším "
            "bodom (alebo po každom celom kmite)."),
         tr("3. V okne výsledkov sme beh pridali do série (Pridať do série)."),
         tr("4. V tabuľke série sme skontrolovali p, počet celých periód v jednom meranom "
            "intervale: ½ pri každom prechode najnižším bodom, 1 pri každom celom kmite."),
         gravityFirst ? tr("5. Meranie sme zopakovali pre ďalšie dĺžky.")
                      : tr("5. Meranie sme zopakovali pre ďalšie uhly.")});
    if (anyReal)
        protocol.lines({tr("6. Skutočné kyvadlo sme vychýlili o odhadnutý uhol a pustili; "
                           "stopkami sme merali čas N periód, niekoľkokrát (alebo medzičasy "
                           "kôl), a časy s dĺžkou a jej neistotou sme zapísali v okne "
                           "Pridať skutočné meranie.")});

    protocol.heading(tr("Namerané hodnoty"));
    const QList<SeriesColumn> columns{SeriesColumn::Run,       SeriesColumn::Length,
                                      SeriesColumn::Amplitude, SeriesColumn::Intervals,
                                      SeriesColumn::Mean,      SeriesColumn::Periods,
                                      SeriesColumn::Period,    SeriesColumn::Uncertainty};
    QStringList header;
    QList<bool> numeric;
    for (const SeriesColumn column : columns) {
        header << SeriesTableText::columnTitle(column);
        numeric << (column != SeriesColumn::Periods);
    }
    header << QStringLiteral("T² [s²]") << SeriesTableText::columnTitle(SeriesColumn::InFit);
    numeric << true << false;
    QList<QStringList> rows;
    rows.reserve(static_cast<qsizetype>(figures.rows.size()));
    for (std::size_t i = 0; i < figures.rows.size(); ++i) {
        QStringList cells;
        for (const SeriesColumn column : columns)
            cells << SeriesTableText::cellText(figures.rows[i], static_cast<int>(i), column,
                                               numbers);
        cells << SeriesTableText::periodSquaredText(figures.rows[i], numbers)
              << SeriesTableText::cellText(figures.rows[i], static_cast<int>(i),
                                           SeriesColumn::InFit, numbers);
        rows << cells;
    }
    if (rows.isEmpty())
        protocol.paragraph(tr("Séria zatiaľ nemá žiadny beh."));
    else
        protocol.table(header, rows, numeric);

    // A page has no room for more columns: what only a real pendulum has
    // stands in a table of its own.
    const QList<SeriesColumn> realColumns{SeriesColumn::Run, SeriesColumn::Kind,
                                          SeriesColumn::Length, SeriesColumn::LengthUncertainty,
                                          SeriesColumn::Periods};
    const QList<QStringList> realRows = cellsOfRows(
        figures, [](const SeriesRowFigures &row) { return row.real.has_value(); }, realColumns,
        numbers);
    if (!realRows.isEmpty()) {
        protocol.paragraph(tr("Skutočné kyvadlá, merané stopkami (ostatné behy sú behy modelu; "
                              "θₘ skutočného kyvadla je odhad):"));
        QStringList realHeader;
        for (const SeriesColumn column : realColumns)
            realHeader << SeriesTableText::columnTitle(column);
        protocol.table(realHeader, realRows, {true, false, true, true, false});
    }

    // The hand's own errors, where the run was timed in this session.
    const QList<QStringList> lagRows = cellsOfRows(
        figures, [](const SeriesRowFigures &row) { return row.handLag.has_value(); },
        {SeriesColumn::Run, SeriesColumn::Lag, SeriesColumn::Scatter}, numbers);
    protocol.heading(tr("Oneskorenie a rozptyl ruky"));
    if (lagRows.isEmpty()) {
        protocol.paragraph(SeriesRowNotes::noHandLagExplanation());
    } else {
        protocol.paragraph(SeriesTableText::columnToolTip(SeriesColumn::Lag) + QLatin1Char(' ') +
                           SeriesTableText::columnToolTip(SeriesColumn::Scatter));
        protocol.table({SeriesTableText::columnTitle(SeriesColumn::Run),
                        SeriesTableText::columnTitle(SeriesColumn::Lag),
                        SeriesTableText::columnTitle(SeriesColumn::Scatter)},
                       lagRows, {true, true, true});
    }

    const SeriesConclusion said(report, numbers);
    QStringList conclusion;
    for (const SeriesLesson lesson : lessons) {
        if (lesson == SeriesLesson::GravityFromLength) {
            const GravityLesson &gravity = report.gravity();
            protocol.heading(tr("Spracovanie: g z dĺžky kyvadla"));
            // One row worked through, as a student would on paper.
            protocol.lines(WorkedExample(figures, gravity, numbers).lines());
            protocol.lines(report.lessonLines(SeriesLesson::GravityFromLength));
            if (withGraphs)
                protocol.figure(
                    tr("T² v závislosti od L"), [gravity](QPainter &painter, const QRect &area) {
                        paintGravityPlot(painter, area, gravity, PlotStyle::print(), plotFont());
                    });
            protocol.heading(tr("Výsledok"));
            for (const QString &line : said.gravityResult())
                protocol.paragraph(line);
            conclusion << said.gravityConclusion();
        } else {
            const std::vector<AmplitudePoint> &points = report.amplitude();
            protocol.heading(tr("Spracovanie: perióda a amplitúda"));
            protocol.lines(report.lessonLines(SeriesLesson::PeriodAgainstAmplitude));
            if (withGraphs)
                protocol.figure(
                    tr("T/T₀ v závislosti od θₘ"), [points](QPainter &painter, const QRect &area) {
                        paintAmplitudePlot(painter, area, points, PlotStyle::print(), plotFont());
                    });
            conclusion << said.amplitudeConclusion();
        }
    }

    protocol.heading(tr("Záver"));
    protocol.lines(conclusion.isEmpty() ? QStringList{tr("Zhrňte, čo meranie ukázalo.")}
                                        : conclusion);
    protocol.discussion();
    return protocol;
}
