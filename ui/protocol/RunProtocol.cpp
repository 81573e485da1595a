// The protocol of one run: the task, the theory and the procedure, then the
// run's own sections in the words of its reports, its graphs and the conclusion.
#include "ui/protocol/LabProtocol.h"

#include "sim/HandTiming.h"
#include "sim/RunRecorder.h"
#include "sim/SeriesFigures.h"
#include "ui/protocol/ProtocolFigure.h"
#include "ui/report/RunConclusion.h"
#include "ui/report/RunReport.h"
#include "ui/report/TimingReport.h"

LabProtocol LabProtocol::ofRun(const RunPicture &run, const QList<RunFigure> &figures,
                               const ProtocolHeader &filled)
{
    const RunRecorder &recorder = run.recorder;
    LabProtocol protocol(tr("Meranie periódy matematického kyvadla"));
    const NumberFormat &numbers = protocol.numbers;
    const RunReport report(recorder);
    const RunSummary &summary = report.summary();
    protocol.header(filled);

    protocol.heading(tr("Úloha"));
    protocol.paragraph(tr("Zmerať periódu kyvadla a porovnať ju s teóriou."));
    protocol.equipment(true, false);
    protocol.heading(tr("Teória"));
    protocol.lines({smallSwingPeriod(), amplitudePeriod(),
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
    const RunConclusion said(report, numbers);
    protocol.paragraph(said.period());
    protocol.lines(said.comparisons());

    for (const RunFigure &figure : figures)
        protocol.figure(figure.caption,
                        [run, paint = figure.paint](QPainter &painter, const QRect &area) {
                            paint(painter, area, run, plotFont());
                        });

    protocol.heading(tr("Záver"));
    protocol.lines(said.conclusion());
    protocol.discussion();
    return protocol;
}
