// What every protocol holds: the student's header, the equipment, the
// pendulum's theory and the lines left for the discussion.
#include "ui/protocol/LabProtocol.h"

LabProtocol::LabProtocol(const QString &title) : documentTitle(title), numbers(shownNumbers()) {}

void LabProtocol::header(const ProtocolHeader &filled)
{
    // All four rows are written whatever was filled in, so an empty field still leaves its label
    // in the table.
    table({},
          {{tr("Meno:"), filled.name},
           {tr("Trieda:"), filled.schoolClass},
           {tr("Dátum:"), filled.date},
           {tr("Spolupracovali:"), filled.coworkers}},
          {false, false});
}

void LabProtocol::equipment(bool model, bool realPendulum)
{
    // The two flags are independent: both give two paragraphs, the model's first, and neither
    // leaves the heading alone.
    heading(tr("Pomôcky"));
    if (model)
        paragraph(tr("Simulované matematické kyvadlo programu Torvela: bodové závažie na nehmotnej "
                     "tyči bez trenia, pohybová rovnica riešená po krokoch 10 ms. Čas meraný rukou "
                     "tlačidlom Meraj na hodinách behu s krokom 10 ms."));
    if (realPendulum)
        paragraph(tr("Skutočné kyvadlo: závažie na tenkom vlákne, dĺžka od bodu závesu po "
                     "stred závažia meraná metrom, čas meraný stopkami s krokom 0,01 s."));
}

QString LabProtocol::smallSwingPeriod()
{
    // Only returns the sentence; placing it in the document is up to the caller.
    return tr("Perióda matematického kyvadla s dĺžkou L pri malých kmitoch je T₀ = 2π√(L/g).");
}

QString LabProtocol::amplitudePeriod()
{
    // At 60 degrees, AGM(1, cos 30°) is about 0.9318 and the exact ratio 1.0732, while 1 + θₘ²/16
    // with θₘ = 1.0472 gives 1.0685; degrees put into the series would make it meaningless.
    return tr("Pri amplitúde θₘ je perióda dlhšia: T(θₘ) = T₀ / AGM(1, cos(θₘ/2)) ≈ "
              "T₀·(1 + θₘ²/16), θₘ v radiánoch.");
}

void LabProtocol::discussion()
{
    heading(tr("Diskusia"));
    // Empty paragraphs hold the space for the student's own text.
    for (int line = 0; line < 4; ++line)
        paragraph(QString());
}
