// What a run's readings say of its period, as a lab protocol words it: the
// period with its uncertainty, set against the theory's periods, and the
// conclusion drawn from that. The protocol only arranges these; the texts
// keep the translation context of the protocol, where they were first written.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class NumberFormat;
class RunReport;

class RunConclusion
{
    Q_DECLARE_TR_FUNCTIONS(LabProtocol)

public:
    RunConclusion(const RunReport &report, const NumberFormat &numbers);

    // "p = …, teda T = (… ± …) s", or the sentence why no period can be had.
    const QString &period() const { return periodText; }
    // T against T₀, T(θₘ) and the model's period, then why the model's
    // differs if it does; none without a period.
    const QStringList &comparisons() const { return comparisonLines; }
    const QStringList &conclusion() const { return conclusionLines; }

private:
    QString periodText;
    QStringList comparisonLines;
    QStringList conclusionLines;
};
