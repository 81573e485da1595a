#include "ui/protocol/LabProtocol.h"

#include "sim/Gravity.h"
#include "sim/RunRecorder.h"
#include "sim/SeriesFigures.h"
#include "sim/SwingTheory.h"
#include "ui/plot/EnergyPlot.h"
#include "ui/plot/PhasePlot.h"
#include "ui/plot/PlotStyle.h"
#include "ui/plot/SeriesPlot.h"
#include "ui/plot/ThetaPlot.h"
#include "ui/report/RunReport.h"
#include "ui/report/SeriesReport.h"
#include "ui/report/SeriesRowNotes.h"
#include "ui/report/SeriesTableText.h"
#include "ui/report/TimingReport.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QUrl>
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

constexpr double MarginMm = 20;
constexpr double MmPerInch = 25.4;
// The plots are drawn in logical pixels of a 96 dpi screen, scaled to the page.
constexpr double LogicalDpi = 96;
constexpr double BodyPointSize = 10.5;
constexpr double TitlePointSize = 16;
constexpr double HeadingPointSize = 12.5;
// |deviation| within this many uncertainties agrees: the coverage school guides use.
constexpr double AgreementInU = 2;
constexpr int FigureObject = QTextFormat::UserObject + 1;
constexpr int FigureIndex = QTextFormat::UserProperty + 1;

QFont bodyFont()
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(BodyPointSize);
    return font;
}

// The plots measure their labels in pixels: a font sized in pixels keeps
// them in step with the painter's scale on any device.
QFont plotFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    return font;
}

QFont captionFont()
{
    QFont font = plotFont();
    font.setPixelSize(std::lround(BodyPointSize * LogicalDpi / 72));
    font.setBold(true);
    return font;
}

// The caption's line above a graph drawn in place, in logical pixels.
double captionHeight()
{
    return QFontMetricsF(captionFont()).height() * 1.6;
}

// A graph drawn into the laid-out page as an object of its own, so that it is
// painted as vectors and never split across a page break, its caption above it.
class FigureHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using Paint = std::function<void(QPainter &, const QRect &)>;
    FigureHandler(QList<QPair<QString, Paint>> figures, QObject *parent)
        : QObject(parent), figures(std::move(figures))
    {
    }

    QSizeF intrinsicSize(QTextDocument *document, int, const QTextFormat &) override
    {
        const double scale = deviceScale(document);
        const double width =
            std::min(document->pageSize().width(), LabProtocol::GraphSize.width() * scale);
        return {width, (LabProtocol::GraphSize.height() + captionHeight()) * scale};
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int,
                    const QTextFormat &format) override
    {
        // The layout draws a block whose margin reaches into a page although
        // its graph went on to the next one: clipped away, yet its caption
        // would stay in the page's text, twice.
        // A graph is never split, so it belongs to the page its top is on
        // (within a pixel of the layout's rounding).
        if (painter->hasClipping()) {
            const QRectF page = painter->clipBoundingRect();
            if (rect.top() < page.top() - 1 || rect.top() >= page.bottom() - 1)
                return;
        }
        const auto &[caption, paint] = figures.at(format.intProperty(FigureIndex));
        const double scale = deviceScale(document);
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(scale, scale);
        const QSizeF size = rect.size() / scale;
        painter->setFont(captionFont());
        painter->setPen(Qt::black);
        painter->drawText(QRectF(0, 0, size.width(), captionHeight()),
                          Qt::AlignLeft | Qt::AlignVCenter, caption);
        painter->setRenderHint(QPainter::Antialiasing);
        paint(*painter, QRect(0, std::lround(captionHeight()), std::lround(size.width()),
                              std::lround(size.height() - captionHeight())));
        painter->restore();
    }

private:
    static double deviceScale(QTextDocument *document)
    {
        const QPaintDevice *device = document->documentLayout()->paintDevice();
        return device ? device->logicalDpiY() / LogicalDpi : 1.0;
    }

    QList<QPair<QString, Paint>> figures;
};

// Decimals that give a relative uncertainty in per cent two significant digits.
int twoDigitDecimals(double value)
{
    if (!(value > 0) || !std::isfinite(value))
        return 1;
    return std::clamp(1 - static_cast<int>(std::floor(std::log10(value))), 0, 6);
}

// "(9.79 ± 0.08) m/s²": the form of a result school guides ask for.
QString schoolResult(const QString &symbol, double value, std::optional<double> uncertainty,
                     const QString &unit, const NumberFormat &numbers)
{
    const auto [shown, error] = measured(value, uncertainty, numbers);
    if (error.isEmpty())
        return QStringLiteral("%1 = %2 %3").arg(symbol, shown, unit);
    return QStringLiteral("%1 = (%2 ± %3) %4").arg(symbol, shown, error, unit);
}

} // namespace

LabProtocol::LabProtocol(const QString &title) : documentTitle(title), numbers(shownNumbers()) {}

void LabProtocol::heading(const QString &text)
{
    blocks.emplace_back(Heading{text});
}

void LabProtocol::paragraph(const QString &text)
{
    blocks.emplace_back(Paragraph{text});
}

void LabProtocol::lines(const QStringList &lines)
{
    for (const QString &line : lines)
        paragraph(numbers.prose(line.trimmed()));
}

void LabProtocol::table(const QStringList &header, const QList<QStringList> &rows,
                        const QList<bool> &numeric)
{
    blocks.emplace_back(Table{header, rows, numeric});
}

void LabProtocol::figure(const QString &name, std::function<void(QPainter &, const QRect &)> paint)
{
    //: A graph's caption above it: %1 its number in the protocol, %2 what it shows
    blocks.emplace_back(Figure{tr("Graf %1: %2").arg(++figureCount).arg(name), std::move(paint)});
}

void LabProtocol::header(const ProtocolHeader &filled)
{
    table({},
          {{tr("Meno:"), filled.name},
           {tr("Trieda:"), filled.schoolClass},
           {tr("Dátum:"), filled.date},
           {tr("Spolupracovali:"), filled.coworkers}},
          {false, false});
}

void LabProtocol::equipment(bool realPendulum)
{
    heading(tr("Pomôcky"));
    paragraph(tr("Simulované matematické kyvadlo programu Torvela: bodové závažie na nehmotnej "
                 "tyči bez trenia, pohybová rovnica riešená po krokoch 10 ms. Čas meraný rukou "
                 "tlačidlom Meraj na hodinách behu s krokom 10 ms."));
    if (realPendulum)
        paragraph(tr("Skutočné kyvadlo: závažie na tenkom vlákne, dĺžka od bodu závesu po "
                     "stred závažia meraná metrom, čas meraný stopkami s krokom 0,01 s."));
}

void LabProtocol::discussion()
{
    heading(tr("Diskusia"));
    for (int line = 0; line < 4; ++line)
        paragraph(QString());
}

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
    protocol.lines({tr("Perióda matematického kyvadla s dĺžkou L pri malých kmitoch je "
                       "T₀ = 2π√(L/g)."),
                    tr("Po umocnení T² = (4π²/g)·L: T² je priamo úmerné L, priamka T² = b·L "
                       "má smernicu b = 4π²/g, a teda g = 4π²/b."),
                    tr("Pri amplitúde θₘ je perióda dlhšia: T(θₘ) = T₀ / AGM(1, cos(θₘ/2)) ≈ "
                       "T₀·(1 + θₘ²/16), θₘ v radiánoch. Delením T pomerom T(θₘ)/T₀ sa meranie "
                       "opraví na malé kmity."),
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

    QStringList conclusion;
    for (const SeriesLesson lesson : lessons) {
        if (lesson == SeriesLesson::GravityFromLength) {
            const GravityLesson &gravity = report.gravity();
            protocol.heading(tr("Spracovanie: g z dĺžky kyvadla"));
            if (gravity.fits && !gravity.points.empty()) {
                // One row worked through, as a student would on paper.
                const LengthPoint &point = gravity.points.front();
                const SeriesRowFigures &row = figures.rows[point.run];
                //: %1: the run's number
                protocol.paragraph(tr("Výpočet pre beh %1:").arg(point.run + 1));
                QStringList worked;
                if (row.real && row.real->timing == RealTiming::RepeatedPeriods &&
                    row.meanIntervalS && row.periodS)
                    //: A worked line: t̄ is the mean of the times of N periods
                    worked << tr("T = t̄/N = %1 s / %2 = %3 s")
                                  .arg(numbers(*row.meanIntervalS, 3),
                                       QString::number(row.real->periodsTimed),
                                       numbers(*row.periodS, 4));
                if (row.summary.readingLine.intervalS && row.periodS)
                    worked << QStringLiteral("T = Δt/p = %1 s / %2 = %3 s")
                                  .arg(numbers(*row.summary.readingLine.intervalS, 4),
                                       numbers(row.periodsPerInterval.value(),
                                               row.periodsPerInterval.halves % 2 ? 1 : 0),
                                       numbers(*row.periodS, 4));
                worked << QStringLiteral("T² = (%1 s)² = %2 s²")
                              .arg(numbers(row.periodS.value_or(0), 4),
                                   numbers(point.periodSquaredS2, 4));
                if (point.periodSquaredUncertaintyS2 && row.periodUncertaintyS)
                    worked << QStringLiteral("u(T²) = 2·T·u(T) = 2 · %1 s · %2 s = %3 s²")
                                  .arg(numbers(*row.periodS, 4),
                                       numbers(*row.periodUncertaintyS, 4),
                                       numbers(*point.periodSquaredUncertaintyS2, 4));
                //: A worked line: g from this one run alone
                worked << tr("g = 4π²·L/T² = 4π² · %1 m / %2 s² = %3 m/s² (len z tohto behu)")
                              .arg(numbers(point.lengthM, 2), numbers(point.periodSquaredS2, 4),
                                   numbers(4 * std::numbers::pi * std::numbers::pi * point.lengthM /
                                               point.periodSquaredS2,
                                           3));
                protocol.lines(worked);
                const GravityFits &fits = *gravity.fits;
                protocol.paragraph(tr("Všetky behy vo výpočte:"));
                protocol.lines({QStringLiteral("b = %1").arg(
                    withUncertainty(fits.measured.fit.slope, fits.measured.fit.slopeSd,
                                    QStringLiteral("s²/m"), numbers))});
            }
            protocol.lines(report.lessonLines(SeriesLesson::GravityFromLength));
            if (withGraphs)
                protocol.figure(
                    tr("T² v závislosti od L"), [gravity](QPainter &painter, const QRect &area) {
                        paintGravityPlot(painter, area, gravity, PlotStyle::print(), plotFont());
                    });
            protocol.heading(tr("Výsledok"));
            if (gravity.fits) {
                const GravityEstimate &g = gravity.fits->measured;
                const QString result = schoolResult(QStringLiteral("g"), g.gMPerS2, g.uGMPerS2,
                                                    QStringLiteral("m/s²"), numbers);
                QStringList said{result};
                if (g.uGMPerS2) {
                    const double relative = 100 * *g.uGMPerS2 / g.gMPerS2;
                    //: %1: the relative uncertainty of g in per cent
                    said << tr("relatívna neistota %1 %")
                                .arg(numbers(relative, twoDigitDecimals(relative)));
                }
                protocol.paragraph(said.join(QStringLiteral(", ")));
                QString comparison;
                const double difference = g.gMPerS2 - StandardGravityMPerS2;
                const QString differenceText =
                    signedFixed(difference, roundingDecimals(g.uGMPerS2).value_or(4), numbers);
                if (g.deviationInU) {
                    const bool agrees = std::abs(*g.deviationInU) <= AgreementInU;
                    //: %1: g minus 9.80665 in m/s², %2: the same in uncertainties u(g)
                    comparison = (agrees ? tr("Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 "
                                              "m/s², teda o %2 u(g): v rámci dvoch neistôt sa s "
                                              "ňou zhoduje.")
                                         : tr("Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 "
                                              "m/s², teda o %2 u(g): viac, ako neistota "
                                              "pripúšťa, s ňou sa nezhoduje."))
                                     .arg(differenceText, signedFixed(*g.deviationInU, 1, numbers));
                    conclusion << (agrees ? tr("Meraním periódy pri %1 dĺžkach kyvadla sme "
                                               "určili %2. S tabuľkovou hodnotou 9,80665 m/s² "
                                               "sa zhoduje v rámci dvoch neistôt.")
                                          : tr("Meraním periódy pri %1 dĺžkach kyvadla sme "
                                               "určili %2. Od tabuľkovej hodnoty 9,80665 m/s² "
                                               "sa líši o %3 u(g), viac, ako neistota "
                                               "pripúšťa: hľadajte chybu v meraní."))
                                      .arg(gravity.points.size())
                                      .arg(result, signedFixed(*g.deviationInU, 1, numbers));
                } else {
                    //: %1: g minus 9.80665 in m/s², %2: the same in per cent
                    comparison =
                        tr("Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 m/s² (%2 "
                           "%); neistotu g sa určiť nepodarilo.")
                            .arg(differenceText, signedFixed(g.deviationPercent, 2, numbers));
                    conclusion << tr("Meraním periódy pri %1 dĺžkach kyvadla sme určili %2, "
                                     "bez neistoty.")
                                      .arg(gravity.points.size())
                                      .arg(result);
                }
                protocol.paragraph(numbers.prose(comparison));
                const GravityEstimate &corrected = gravity.fits->amplitudeCorrected;
                const QString correctedResult =
                    schoolResult(QStringLiteral("g"), corrected.gMPerS2, corrected.uGMPerS2,
                                 QStringLiteral("m/s²"), numbers);
                //: %1: g corrected for the amplitude, as "g = (… ± …) m/s²"
                protocol.paragraph(tr("S korekciou na amplitúdu: %1.").arg(correctedResult));
                if (corrected.deviationInU && std::abs(*corrected.deviationInU) <= AgreementInU)
                    conclusion << tr("Po korekcii na amplitúdu vychádza %1, čo sa s tabuľkovou "
                                     "hodnotou zhoduje v rámci dvoch neistôt.")
                                      .arg(correctedResult);
                else
                    conclusion << tr("Po korekcii na amplitúdu vychádza %1.").arg(correctedResult);
            } else {
                conclusion << tr("Tiažové zrýchlenie sa z tejto série určiť nedá.")
                           << report.lessonLines(SeriesLesson::GravityFromLength);
            }
        } else {
            const std::vector<AmplitudePoint> &points = report.amplitude();
            protocol.heading(tr("Spracovanie: perióda a amplitúda"));
            protocol.lines(report.lessonLines(SeriesLesson::PeriodAgainstAmplitude));
            if (withGraphs)
                protocol.figure(
                    tr("T/T₀ v závislosti od θₘ"), [points](QPainter &painter, const QRect &area) {
                        paintAmplitudePlot(painter, area, points, PlotStyle::print(), plotFont());
                    });
            if (points.empty()) {
                conclusion << tr("Závislosť periódy od amplitúdy sa z tejto série určiť nedá: "
                                 "žiadny beh vo výpočte nekmitá s nameranou periódou.");
            } else {
                const auto [smallest, largest] = std::minmax_element(
                    points.begin(), points.end(),
                    [](const auto &a, const auto &b) { return a.amplitudeDeg < b.amplitudeDeg; });
                //: %1, %2: the smallest and the largest amplitude in degrees
                conclusion << tr("Pomer T/T₀ sme zmerali pri amplitúdach od %1° do %2°: čím "
                                 "väčšia amplitúda, tým dlhšia perióda, ako predpovedá presná "
                                 "krivka T(θₘ)/T₀.")
                                  .arg(numbers(smallest->amplitudeDeg, 1),
                                       numbers(largest->amplitudeDeg, 1));
            }
        }
    }

    protocol.heading(tr("Záver"));
    protocol.lines(conclusion.isEmpty() ? QStringList{tr("Zhrňte, čo meranie ukázalo.")}
                                        : conclusion);
    protocol.discussion();
    return protocol;
}

LabProtocol LabProtocol::ofRun(const RunRecorder &recorder, const RunProtocolViews &views,
                               const ProtocolHeader &filled)
{
    LabProtocol protocol(tr("Meranie periódy matematického kyvadla"));
    const NumberFormat &numbers = protocol.numbers;
    const RunReport report(recorder);
    const RunSummary &summary = report.summary();
    protocol.header(filled);

    protocol.heading(tr("Úloha"));
    protocol.paragraph(tr("Zmerať periódu kyvadla a porovnať ju s teóriou."));
    protocol.equipment(false);
    protocol.heading(tr("Teória"));
    protocol.lines({tr("Perióda matematického kyvadla s dĺžkou L pri malých kmitoch je "
                       "T₀ = 2π√(L/g)."),
                    tr("Pri amplitúde θₘ je perióda dlhšia: T(θₘ) = T₀ / AGM(1, cos(θₘ/2)) ≈ "
                       "T₀·(1 + θₘ²/16), θₘ v radiánoch."),
                    tr("Perióda z meraní: T = Δt/p, kde Δt je sklon priamky t = t₀ + k·Δt "
                       "preloženej časmi meraní a p počet periód v jednom intervale.")});
    protocol.heading(tr("Postup"));
    protocol.lines({tr("1. V okne Nastavenia sme nastavili dĺžku kyvadla, počiatočný uhol a "
                       "rýchlosť."),
                    tr("2. Stlačili sme Start a tlačidlo Meraj pri každom prechode závažia "
                       "najnižším bodom (alebo po každom celom kmite)."),
                    tr("3. Merania a ich spracovanie sme prevzali z okna výsledkov.")});

    // The run's words in the order the protocol prints them; a section RunReport
    // gains goes into this list.
    const auto section = [&protocol](const ReportSection &part) {
        protocol.heading(part.title);
        protocol.lines(part.lines);
    };
    section(report.parameters());
    section(report.theory());

    const ReportTable readings = report.readings(numbers);
    protocol.heading(readings.title);
    if (readings.rows.isEmpty())
        protocol.paragraph(tr("Beh nemá žiadne meranie."));
    else
        protocol.table(readings.header, readings.rows, {true, true, true});
    if (summary.untimedReadingCount > 0)
        protocol.paragraph(
            tr("Merania označené „%1“ prišli po zastavení behu, keď hodiny "
               "stáli: do výpočtu sa nepočítajú.")
                .arg(RunReport::readingCells(recorder.data(), recorder.data().readings().size() - 1,
                                             numbers)
                         .value(2)));
    section(report.intervals());
    // The hand held against the bob's real passes, as the accuracy view says it.
    //: A heading: how accurately the hand timed, as the results window's view is named
    protocol.heading(tr("Presnosť merania"));
    protocol.lines(
        TimingReport::sentences(handTiming(recorder), summary.readingLine, guessPeriods(summary)));

    protocol.heading(tr("Perióda z meraní a teória"));
    const ReadingLine &line = summary.readingLine;
    const std::optional<PeriodsPerInterval> p = guessPeriods(summary);
    QStringList conclusion;
    if (line.intervalS && p) {
        const double periodS = *line.intervalS / p->value();
        const std::optional<double> uS = line.intervalUncertaintyS();
        const std::optional<double> uPeriodS =
            uS ? std::optional<double>(*uS / p->value()) : std::nullopt;
        const QString result =
            schoolResult(QStringLiteral("T"), periodS, uPeriodS, QStringLiteral("s"), numbers);
        //: %1: p as a number, %2: T with its uncertainty as "T = (… ± …) s"
        protocol.paragraph(
            tr("p = %1, teda %2").arg(QString::fromStdString(periodsPerIntervalLabel(*p)), result));
        const auto against = [&](const QString &name, std::optional<double> referenceS) {
            if (!referenceS)
                return QString();
            const double differencePercent = 100 * (periodS / *referenceS - 1);
            if (uPeriodS && *uPeriodS > 0)
                //: %1: a period's name, %2: its length in s, %3: T's difference from it in
                //: per cent, %4: the same in T's uncertainties u
                return tr("oproti %1 = %2 s: %3 %, %4 u")
                    .arg(name, numbers(*referenceS, 4), signedFixed(differencePercent, 2, numbers),
                         signedFixed((periodS - *referenceS) / *uPeriodS, 1, numbers));
            return tr("oproti %1 = %2 s: %3 %")
                .arg(name, numbers(*referenceS, 4), signedFixed(differencePercent, 2, numbers));
        };
        QStringList comparisons{against(QStringLiteral("T₀"), summary.smallSwingPeriodS)};
        const bool swings = summary.theory.kind == SwingTheory::Kind::Swing;
        if (swings)
            comparisons << against(QStringLiteral("T(θₘ)"), summary.theory.periodS);
        //: The model's own period, as the comparison names it
        comparisons << against(tr("perióde modelu"), summary.modelPeriodS);
        comparisons.removeAll(QString());
        protocol.lines(comparisons);
        const QString note = report.periodNote();
        if (!note.isEmpty())
            protocol.lines({note});
        if (swings && summary.theory.periodS) {
            const double exactS = *summary.theory.periodS;
            const bool agrees =
                uPeriodS && *uPeriodS > 0 && std::abs(periodS - exactS) <= AgreementInU * *uPeriodS;
            //: %1: the measured period as "T = (… ± …) s", %2: the exact period in s, %3: the
            //: difference in per cent
            conclusion << (agrees ? tr("Nameraná perióda %1 sa od presnej periódy T(θₘ) = %2 s "
                                       "líši o %3 %, v rámci dvoch neistôt: meranie teóriu "
                                       "potvrdzuje.")
                                  : tr("Nameraná perióda %1 sa od presnej periódy T(θₘ) = %2 s "
                                       "líši o %3 %, viac, ako neistota merania pripúšťa."))
                              .arg(result, numbers(exactS, 4),
                                   signedFixed(100 * (periodS / exactS - 1), 2, numbers));
        } else {
            conclusion << tr("Nameraný čas %1 nemá s čím porovnať periódu kmitu: kyvadlo "
                             "nekmitá.")
                              .arg(result);
        }
    } else {
        QString why;
        if (!line.intervalS)
            why = tr("na interval treba aspoň dve merania.");
        else if (summary.theory.kind != SwingTheory::Kind::Swing)
            why = tr("kyvadlo nekmitá (otáča sa dokola, stojí v hornom bode alebo visí v "
                     "pokoji), a tak nemá periódu kmitu.");
        else
            why = tr("nedá sa určiť, koľko periód trvá jeden interval.");
        //: %1: why, a sentence begun in lower case
        const QString sentence = tr("Periódu z meraní sa určiť nedá: %1").arg(why);
        protocol.paragraph(sentence);
        conclusion << sentence;
    }

    if (views.angle)
        protocol.figure(tr("Uhol θ v čase"), [&recorder, exact = views.exactMotion](
                                                 QPainter &painter, const QRect &area) {
            paintThetaPlot(painter, area, recorder, PlotStyle::print(), plotFont(), exact);
        });
    if (views.energy)
        protocol.figure(
            tr("Energia v čase"), [&recorder, note = numbers.prose(report.energyLoss())](
                                      QPainter &painter, const QRect &area) {
                paintEnergyPlot(painter, area, recorder, PlotStyle::print(), plotFont(), note);
            });
    if (views.phase)
        protocol.figure(tr("Fázový portrét"), [&recorder](QPainter &painter, const QRect &area) {
            paintPhasePlot(painter, area, recorder, PlotStyle::print(), plotFont());
        });

    protocol.heading(tr("Záver"));
    protocol.lines(conclusion);
    protocol.discussion();
    return protocol;
}

std::unique_ptr<QTextDocument> LabProtocol::textDocument(Graphs graphs, double dpi) const
{
    // Spacing and rules are in the paint device's pixels: given at 96 dpi.
    const double px = dpi / LogicalDpi;
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(bodyFont());
    document->setDocumentMargin(0);
    document->setMetaInformation(QTextDocument::DocumentTitle, documentTitle);
    // A name of one long word still wraps, at the page's edge.
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);

    QList<QPair<QString, FigureHandler::Paint>> drawn;
    QTextCursor cursor(document.get());
    QTextBlockFormat plainBlock;
    plainBlock.setBottomMargin(3 * px);
    QTextCharFormat plain;
    plain.setFont(bodyFont());
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);

    // The first block is there already: the title goes into it.
    QTextBlockFormat titleBlock;
    titleBlock.setAlignment(Qt::AlignHCenter);
    titleBlock.setBottomMargin(12 * px);
    QTextCharFormat titleChar = bold;
    titleChar.setFontPointSize(TitlePointSize);
    cursor.setBlockFormat(titleBlock);
    cursor.insertText(documentTitle, titleChar);

    const auto newBlock = [&cursor](const QTextBlockFormat &format, const QTextCharFormat &chars) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock(format, chars);
    };
    for (const Block &block : blocks) {
        if (const auto *heading = std::get_if<Heading>(&block)) {
            QTextBlockFormat format;
            format.setTopMargin(10 * px);
            format.setBottomMargin(4 * px);
            QTextCharFormat chars = bold;
            chars.setFontPointSize(HeadingPointSize);
            newBlock(format, chars);
            cursor.insertText(heading->text, chars);
        } else if (const auto *paragraph = std::get_if<Paragraph>(&block)) {
            newBlock(plainBlock, plain);
            cursor.insertText(paragraph->text, plain);
        } else if (const auto *table = std::get_if<Table>(&block)) {
            const bool named = table->header.isEmpty();
            const int columns = static_cast<int>(named ? 2 : table->header.size());
            const int rows = static_cast<int>(table->rows.size()) + (named ? 0 : 1);
            QTextTableFormat format;
            format.setCellPadding(3 * px);
            format.setCellSpacing(0);
            format.setBorder(named ? 0 : px);
            format.setBorderBrush(Qt::black);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderCollapse(true);
            format.setHeaderRowCount(named ? 0 : 1);
            format.setTopMargin(4 * px);
            format.setBottomMargin(6 * px);
            if (named)
                format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 28),
                                                  QTextLength(QTextLength::PercentageLength, 72)});
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            cursor.movePosition(QTextCursor::End);
            QTextTable *made = cursor.insertTable(rows, columns, format);
            const auto fill = [&](int row, int column, const QString &text,
                                  const QTextCharFormat &chars) {
                QTextCursor cell = made->cellAt(row, column).firstCursorPosition();
                QTextBlockFormat alignment;
                alignment.setAlignment(!named && table->numeric.value(column)
                                           ? Qt::AlignRight | Qt::AlignAbsolute
                                           : Qt::AlignLeft);
                cell.setBlockFormat(alignment);
                cell.insertText(text, chars);
            };
            int row = 0;
            if (!named) {
                for (int column = 0; column < columns; ++column)
                    fill(0, column, table->header.value(column), bold);
                row = 1;
            }
            for (const QStringList &cells : table->rows) {
                for (int column = 0; column < columns; ++column)
                    fill(row, column, cells.value(column), named && column == 0 ? bold : plain);
                ++row;
            }
        } else if (const auto *figure = std::get_if<Figure>(&block)) {
            QTextBlockFormat format;
            format.setTopMargin(8 * px);
            format.setBottomMargin(8 * px);
            if (graphs == Graphs::Drawn) {
                newBlock(format, plain);
                QTextCharFormat object;
                object.setObjectType(FigureObject);
                object.setProperty(FigureIndex, static_cast<int>(drawn.size()));
                drawn.append({figure->caption, figure->paint});
                cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
            } else {
                newBlock(format, bold);
                cursor.insertText(figure->caption, bold);
                // Twice the logical size, so the picture stays sharp on paper.
                QImage image(GraphSize * 2, QImage::Format_RGB32);
                image.setDevicePixelRatio(2);
                image.fill(Qt::white);
                {
                    QPainter painter(&image);
                    painter.setRenderHint(QPainter::Antialiasing);
                    figure->paint(painter, QRect(QPoint(0, 0), GraphSize));
                }
                const QUrl name(QStringLiteral("graph%1.png").arg(drawn.size() + 1));
                drawn.append({figure->caption, figure->paint});
                document->addResource(QTextDocument::ImageResource, name, image);
                QTextImageFormat picture;
                picture.setName(name.toString());
                picture.setWidth(GraphSize.width());
                picture.setHeight(GraphSize.height());
                newBlock(plainBlock, plain);
                cursor.insertImage(picture);
            }
        }
    }
    if (graphs == Graphs::Drawn && !drawn.isEmpty()) {
        auto *handler = new FigureHandler(drawn, document.get());
        document->documentLayout()->registerHandler(FigureObject, handler);
    }
    return document;
}

void LabProtocol::paintPages(QPagedPaintDevice &device) const
{
    // No margins of the device's own: the 2 cm are kept here, on a printer
    // too, whose least margins the paint rectangle's offset accounts for.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    const int dpi = device.logicalDpiY();
    const QPageLayout layout = device.pageLayout();
    const QRectF full = layout.fullRectPixels(dpi);
    const QRectF paintable = layout.paintRectPixels(dpi);
    const double margin = MarginMm / MmPerInch * dpi;
    const QRectF body(margin - paintable.left(), margin - paintable.top(),
                      full.width() - 2 * margin, full.height() - 2 * margin);

    std::unique_ptr<QTextDocument> document = textDocument(Graphs::Drawn, dpi);
    document->documentLayout()->setPaintDevice(&device);
    document->setPageSize(body.size());
    const int pages = document->pageCount();

    QPainter painter(&device);
    QFont footer = bodyFont();
    footer.setPointSizeF(BodyPointSize - 1);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        painter.save();
        painter.translate(body.left(), body.top() - page * body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, page * body.height(), body.width(), body.height());
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(context.clip);
        document->documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footer);
        painter.setPen(Qt::black);
        //: The page number at a protocol page's foot: %1 this page, %2 of how many
        painter.drawText(QRectF(body.left(), body.bottom() + margin / 3, body.width(), margin / 2),
                         Qt::AlignHCenter | Qt::AlignTop,
                         tr("Strana %1 z %2").arg(page + 1).arg(pages));
    }
}

QByteArray LabProtocol::pdf() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setTitle(documentTitle);
        writer.setCreator(QStringLiteral("Torvela"));
        paintPages(writer);
    }
    return bytes;
}

QByteArray LabProtocol::odt() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    std::unique_ptr<QTextDocument> document = textDocument(Graphs::Pictures);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(document.get()))
        return {};
    return bytes;
}

#include "LabProtocol.moc"
