#include "ui/results/ResultsViews.h"

#include "ui/results/AccuracyGraph.h"
#include "ui/results/EnergyGraph.h"
#include "ui/results/PhaseGraph.h"
#include "ui/results/ThetaGraph.h"

#include <QCoreApplication>
#include <array>

namespace {

// The texts keep the contexts they were translated in: the window's, and the
// protocol's for a caption.
const std::array Views{
    ResultsView{RunView::Angle,
                //: A tab's name; it also begins the title line of a saved graph.
                QT_TRANSLATE_NOOP("ResultsWindow", "Uhol θ v čase"), Qt::Key_1,
                //: Ends the file name of a saved angle graph: one word, no spaces or slashes.
                QT_TRANSLATE_NOOP("ResultsWindow", "uhol"), "thetaGraph", "view-angle",
                [](const RunRecorder &recorder, QWidget *parent) -> RunGraph * {
                    return new ThetaGraph(recorder, parent);
                },
                paintAngleFigure, ProtocolOffer::Always, "angleGraphBox",
                QT_TRANSLATE_NOOP("ResultsWindow", "Graf &uhla θ v čase"),
                QT_TRANSLATE_NOOP("LabProtocol", "Uhol θ v čase"),
                //: The tab's name in a narrow window, its whole name in its tooltip: a word or two.
                QT_TRANSLATE_NOOP("ResultsWindow", "θ(t)")},
    ResultsView{RunView::Energy,
                //: A tab's name; it also begins the title line of a saved graph.
                QT_TRANSLATE_NOOP("ResultsWindow", "Energia"), Qt::Key_2,
                //: Ends the file name of a saved energy graph: one word, no spaces or slashes.
                QT_TRANSLATE_NOOP("ResultsWindow", "energia"), "energyGraph", "view-energy",
                [](const RunRecorder &recorder, QWidget *parent) -> RunGraph * {
                    return new EnergyGraph(recorder, parent);
                },
                paintEnergyFigure, ProtocolOffer::WhenShown, "energyGraphBox",
                QT_TRANSLATE_NOOP("ResultsWindow", "Graf &energie"),
                QT_TRANSLATE_NOOP("LabProtocol", "Energia v čase"),
                //: The tab's name in a narrow window, its whole name in its tooltip: a word or two.
                QT_TRANSLATE_NOOP("ResultsWindow", "Energia")},
    ResultsView{RunView::Phase,
                //: A tab's name; it also begins the title line of a saved graph.
                QT_TRANSLATE_NOOP("ResultsWindow", "Fázový portrét"), Qt::Key_3,
                //: Ends the file name of a saved phase portrait: one word, no spaces or slashes.
                QT_TRANSLATE_NOOP("ResultsWindow", "faza"), "phaseGraph", "view-phase",
                [](const RunRecorder &recorder, QWidget *parent) -> RunGraph * {
                    return new PhaseGraph(recorder, parent);
                },
                paintPhaseFigure, ProtocolOffer::WhenShown, "phaseGraphBox",
                QT_TRANSLATE_NOOP("ResultsWindow", "&Fázový portrét"),
                QT_TRANSLATE_NOOP("LabProtocol", "Fázový portrét"),
                //: The tab's name in a narrow window, its whole name in its tooltip: a word or two.
                QT_TRANSLATE_NOOP("ResultsWindow", "Fáza")},
    // The protocol words the hand's timing in a section of its own instead.
    ResultsView{RunView::Accuracy,
                //: A tab's name; it also begins the title line of a saved graph.
                QT_TRANSLATE_NOOP("ResultsWindow", "Presnosť merania"), Qt::Key_4,
                //: Ends the file name of a saved accuracy graph: one word, no spaces or slashes.
                QT_TRANSLATE_NOOP("ResultsWindow", "presnost"), "accuracyGraph", "view-accuracy",
                [](const RunRecorder &recorder, QWidget *parent) -> RunGraph * {
                    return new AccuracyGraph(recorder, parent);
                },
                paintAccuracyFigure, ProtocolOffer::None, nullptr, nullptr, nullptr,
                //: The tab's name in a narrow window, its whole name in its tooltip: a word or two.
                QT_TRANSLATE_NOOP("ResultsWindow", "Presnosť")},
};

QString windowText(const char *text)
{
    return QCoreApplication::translate("ResultsWindow", text);
}

} // namespace

QString ResultsView::tabName() const
{
    return windowText(name);
}

QString ResultsView::shortTabName() const
{
    return windowText(shortName);
}

QString ResultsView::fileWordText() const
{
    return windowText(fileWord);
}

QString ResultsView::choiceLabel() const
{
    return windowText(choiceText);
}

QString ResultsView::captionText() const
{
    return QCoreApplication::translate("LabProtocol", caption);
}

std::span<const ResultsView> resultsViews()
{
    return Views;
}

QList<RunFigure> protocolFigures(const QList<RunView> &chosen)
{
    QList<RunFigure> figures;
    for (const ResultsView &view : Views)
        if (view.offer != ProtocolOffer::None && chosen.contains(view.id))
            figures.append({view.captionText(), view.paint});
    return figures;
}
