// The results window's views of the run: the tabs built from the table of
// views, the view shown, its picture saved, and the protocol's choices of them.
#include "ui/results/ResultsWindow.h"

#include "sim/RunRecorder.h"
#include "sim/SeriesFigures.h"
#include "ui/common/FileWriting.h"
#include "ui/common/SaveFlow.h"
#include "ui/plot/PlotExport.h"
#include "ui/protocol/ProtocolDialog.h"
#include "ui/report/RunReport.h"
#include "ui/report/TimingReport.h"
#include "ui/results/AccuracyGraph.h"
#include "ui/results/EnergyGraph.h"
#include "ui/results/ResultsViews.h"
#include "ui/results/ThetaGraph.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTabWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QTabBar>
#include <QVBoxLayout>
#include <tuple>

QWidget *ResultsWindow::createGraphViews()
{
    graphViews = new QTabWidget(this);
    graphViews->setObjectName(QStringLiteral("graphViews"));
    // The tab bar inside takes the focus; the frame around it would be a stop
    // that a screen reader can only call a nameless filler.
    graphViews->setFocusPolicy(Qt::NoFocus);
    // In a window narrowed beside the main window the tabs take their short
    // names (the whole ones in their tooltips), so that every view stays one
    // click away and readable rather than cut or behind scroll arrows.
    graphViews->setElideMode(Qt::ElideRight);
    graphViews->setUsesScrollButtons(false);
    graphViews->installEventFilter(this);
    for (const ResultsView &view : resultsViews()) {
        RunGraph *graph = view.create(recorder, this);
        graph->setObjectName(QLatin1String(view.objectName));
        QWidget *below = createBelowGraph(view.id, graph);
        auto *page = new QWidget(graphViews);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(graph, 1);
        if (below)
            layout->addWidget(below);
        const int index = graphViews->addTab(page, view.tabName());
        graphs.append(graph);
        // Alt+1, 2, 3, 4, as a browser's tabs, from anywhere in the window.
        const QKeySequence key(Qt::ALT | view.key);
        //: A tab's tooltip: %1 the view's whole name, %2 its key
        graphViews->setTabToolTip(
            index, tr("%1 (%2)").arg(view.tabName(), key.toString(QKeySequence::NativeText)));
        auto *choose = new QAction(this);
        choose->setShortcut(key);
        connect(choose, &QAction::triggered, graphViews,
                [this, index] { graphViews->setCurrentIndex(index); });
        addAction(choose);
    }
    // Only the graph shown follows the run; one chosen is brought up to date at once.
    connect(graphViews, &QTabWidget::currentChanged, this, &ResultsWindow::followShownGraph);
    return graphViews;
}

bool ResultsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == graphViews && event->type() == QEvent::Resize)
        fitTabNames();
    return QWidget::eventFilter(watched, event);
}

void ResultsWindow::fitTabNames()
{
    const std::span<const ResultsView> views = resultsViews();
    const QFontMetrics metrics = graphViews->tabBar()->fontMetrics();
    // A tab's frame and padding beside its text, as the style draws it.
    const int padding = 3 * metrics.averageCharWidth() + 8;
    int wholeWidth = 0;
    for (const ResultsView &view : views)
        wholeWidth += metrics.horizontalAdvance(view.tabName()) + padding;
    const bool whole = wholeWidth <= graphViews->width();
    for (int index = 0; index < static_cast<int>(views.size()); ++index) {
        const ResultsView &view = views[static_cast<std::size_t>(index)];
        graphViews->setTabText(index, whole ? view.tabName() : view.shortTabName());
        // A screen reader says the whole name, whatever the window's width.
        graphViews->tabBar()->setAccessibleTabName(index, view.tabName());
    }
}

QWidget *ResultsWindow::createBelowGraph(RunView view, RunGraph *graph)
{
    // Sentences under a graph wrap in a box of so many lines that scrolls: a
    // wrapped label alone would make the page's height depend on its width,
    // and the layout would then hold the graph at its preferred height and
    // squeeze the boxes above.
    const auto makeNote = [this](const QString &name, const QString &text, int lines) {
        auto *label = new QLabel(text, this);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setWordWrap(true);
        auto *box = new QScrollArea(this);
        box->setObjectName(name.chopped(4) + QStringLiteral("Box"));
        box->setWidget(label);
        box->setWidgetResizable(true);
        box->setFrameShape(QFrame::NoFrame);
        box->setFocusPolicy(Qt::NoFocus);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setFixedHeight(lines * fontMetrics().lineSpacing());
        return std::pair{label, box};
    };
    switch (view) {
    case RunView::Angle:
        angleGraph = static_cast<ThetaGraph *>(graph);
        exactMotionBox = new QCheckBox(tr("Presný pohyb (čiarkovane)"), this);
        exactMotionBox->setObjectName(QStringLiteral("exactMotionBox"));
        exactMotionBox->setToolTip(
            tr("Pohyb kyvadla bez trenia z tých istých počiatočných hodnôt, vypočítaný presne "
               "(Jacobiho eliptické funkcie): kde sa od neho model vzďaľuje, vidno, čo stráca "
               "výpočet po krokoch."));
        connect(exactMotionBox, &QCheckBox::toggled, angleGraph, &ThetaGraph::setExactShown);
        return exactMotionBox;
    case RunView::Energy:
        energyGraph = static_cast<EnergyGraph *>(graph);
        return nullptr;
    case RunView::Phase:
        //: Two lines at most under the graph: keep it about as long.
        return makeNote(QStringLiteral("phaseText"),
                        tr("Separatrica ω = ±2√(g/L)·cos(θ/2) oddeľuje kmitanie "
                           "od otáčania dokola; bodka je terajší stav."),
                        2)
            .second;
    case RunView::Accuracy: {
        // Several sentences: four lines, and the rest scrolls.
        QScrollArea *accuracyBox;
        std::tie(accuracyText, accuracyBox) =
            makeNote(QStringLiteral("accuracyText"), QString(), 4);
        connect(static_cast<AccuracyGraph *>(graph), &AccuracyGraph::timingChanged, this,
                [this](const HandTiming &timing) {
                    const RunSummary summary = summarize(recorder);
                    accuracyText->setText(shownNumbers().prose(
                        TimingReport::sentences(timing, summary.readingLine, guessPeriods(summary))
                            .join(QLatin1Char(' '))));
                });
        return accuracyBox;
    }
    default: // a graph alone
        return nullptr;
    }
}

const ResultsView &ResultsWindow::shownView() const
{
    return resultsViews()[static_cast<std::size_t>(graphViews->currentIndex())];
}

RunGraph *ResultsWindow::shownGraph() const
{
    return graphs.at(graphViews->currentIndex());
}

void ResultsWindow::followShownGraph()
{
    if (isVisible())
        shownGraph()->follow();
}

QString ResultsWindow::proposedGraphFileName() const
{
    return fileStem() + QLatin1Char('-') + shownView().fileWordText() + QStringLiteral(".png");
}

void ResultsWindow::chooseGraphFile()
{
    const std::optional<SaveFlow::Target> target = SaveFlow::chooseTarget(
        this, tr("Uložiť graf ako PNG"), proposedGraphFileName(),
        //: A file type in the save dialog; keep "(*.png)" at the end as it is.
        {tr("PNG (*.png)")});
    if (target)
        saveGraph(target->path);
}

bool ResultsWindow::saveGraph(const QString &path)
{
    const ResultsView &view = shownView();
    const RunPicture run{recorder, angleGraph->isExactShown()};
    const QString title = RunReport(recorder).graphCaption(
        view.tabName(), view.id == RunView::Angle && run.exactMotion);
    const RunGraph *graph = shownGraph();
    // Twice the screen's density, so that it stays sharp in a report.
    const QImage image = exportGraph(graph->size(), 2 * devicePixelRatioF(), title, font(),
                                     [&](QPainter &painter, const QRect &area) {
                                         view.paint(painter, area, run, graph->font());
                                     });
    return finishSaving(path, writePngFile(path, image));
}

void ResultsWindow::openProtocol()
{
    const RunView shown = shownView().id;
    QList<ProtocolDialog::Choice> choices;
    QList<RunView> offered;
    for (const ResultsView &view : resultsViews()) {
        if (view.offer == ProtocolOffer::None)
            continue;
        choices.append({QLatin1String(view.choiceName), view.choiceLabel(),
                        view.offer == ProtocolOffer::Always || view.id == shown});
        offered.append(view.id);
    }
    // Made on each way out from the run as it is then.
    auto *dialog = new ProtocolDialog(
        this,
        //: Ends the file name a saved protocol is proposed with: one word, ASCII letters only.
        QStringLiteral("%1-%2").arg(fileStem(), tr("protokol")), choices,
        [this, offered](const ProtocolHeader &header, const QList<bool> &on) {
            QList<RunView> chosen;
            for (qsizetype i = 0; i < offered.size(); ++i)
                if (on.value(i))
                    chosen.append(offered[i]);
            return LabProtocol::ofRun({recorder, angleGraph->isExactShown()},
                                      protocolFigures(chosen), header);
        });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ProtocolDialog::saveFailed, this, &ResultsWindow::saveFailed);
    dialog->open();
}
