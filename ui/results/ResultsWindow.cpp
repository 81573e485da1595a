#include "ui/results/ResultsWindow.h"

#include "sim/RunCsv.h"
#include "sim/RunRecorder.h"
#include "sim/SeriesFigures.h"
#include "ui/common/FileWriting.h"
#include "ui/common/WindowKeys.h"
#include "ui/plot/PlotExport.h"
#include "ui/protocol/ProtocolDialog.h"
#include "ui/report/RunReport.h"
#include "ui/report/TimingReport.h"
#include "ui/results/AccuracyGraph.h"
#include "ui/results/EnergyGraph.h"
#include "ui/results/PhaseGraph.h"
#include "ui/results/ReadingsTableModel.h"
#include "ui/results/ThetaGraph.h"
#include "ui/widgets/ButtonRows.h"
#include "ui/widgets/PushButton.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <tuple>

ResultsWindow::ResultsWindow(const RunRecorder &recorder)
    : recorder(recorder), readingsModel(new ReadingsTableModel(recorder, this)),
      lastFolder(QDir::homePath())
{
    setObjectName(QStringLiteral("resultsWindow"));
    setWindowTitle(tr("Výsledky merania"));
    resize(740, 700);
    createControls();
    refreshTimer.setInterval(RefreshIntervalMs);
    connect(&refreshTimer, &QTimer::timeout, this, &ResultsWindow::refresh);
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::createControls()
{
    const auto makeText = [this](const QString &name) {
        auto *label = new QLabel(this);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    const auto makeGroup = [this](const QString &title, QWidget *content) {
        auto *group = new QGroupBox(title, this);
        auto *layout = new QVBoxLayout(group);
        layout->addWidget(content);
        return group;
    };
    parametersText = makeText(QStringLiteral("parametersText"));
    theoryText = makeText(QStringLiteral("theoryText"));
    periodNote = makeText(QStringLiteral("periodNote"));
    periodNote->setWordWrap(true);
    periodNote->hide();
    statisticsText = makeText(QStringLiteral("statisticsText"));
    // Its sentences on which uncertainty is the period's would otherwise
    // widen the window past a classroom laptop's screen.
    statisticsText->setWordWrap(true);
    boundNote = makeText(QStringLiteral("boundNote"));
    boundNote->setWordWrap(true);
    boundNote->hide();

    table = new QTableView(this);
    table->setObjectName(QStringLiteral("readingsTable"));
    table->setModel(readingsModel);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setAccessibleName(tr("Merania behu"));

    copyButton = new QPushButton(tr("Kopírovať"), this);
    saveCsvButton = new QPushButton(tr("Uložiť CSV…"), this);
    saveGraphButton = new QPushButton(tr("Uložiť graf…"), this);
    // Alt+P adds at once and leaves the focus where it is, as the main window's keys do.
    //: The & marks the access key (Alt with that letter); the button's tooltip names it, so
    //: keep the two alike.
    addToSeriesButton = new PushButton(tr("&Pridať do série"), this);
    seriesButton = new QPushButton(tr("Séria meraní…"), this);
    addToSeriesButton->setObjectName(QStringLiteral("addToSeriesButton"));
    seriesButton->setObjectName(QStringLiteral("seriesButton"));
    //: The key in brackets is the access key marked with & in "&Pridať do série".
    addToSeriesButton->setToolTip(tr("Merania tohto behu ako jeden riadok série (Alt+P)"));
    seriesButton->setToolTip(tr("Otvorí okno série meraní (Ctrl+E)"));
    connect(addToSeriesButton, &QPushButton::clicked, this, &ResultsWindow::addToSeriesRequested);
    connect(seriesButton, &QPushButton::clicked, this, &ResultsWindow::seriesRequested);
    connect(addSeriesShortcut(this), &QAction::triggered, this, &ResultsWindow::seriesRequested);
    copyButton->setObjectName(QStringLiteral("copyButton"));
    saveCsvButton->setObjectName(QStringLiteral("saveCsvButton"));
    saveGraphButton->setObjectName(QStringLiteral("saveGraphButton"));
    copyButton->setToolTip(tr("Tabuľka, parametre a štatistika do schránky (Ctrl+C)"));
    connect(copyButton, &QPushButton::clicked, this, &ResultsWindow::copyToClipboard);
    connect(saveCsvButton, &QPushButton::clicked, this, &ResultsWindow::chooseCsvFile);
    connect(saveGraphButton, &QPushButton::clicked, this, &ResultsWindow::chooseGraphFile);
    // Ctrl+C copies the whole results, not the table's current cell.
    addCopyShortcut(
        this, [this] { copyToClipboard(); }, table);
    closeOnEscape(this);
    protocolButton = new QPushButton(tr("Protokol…"), this);
    protocolButton->setObjectName(QStringLiteral("protocolButton"));
    protocolButton->setToolTip(tr("Laboratórny protokol ako ODT, PDF alebo na papier (Ctrl+P)"));
    connect(protocolButton, &QPushButton::clicked, this, &ResultsWindow::openProtocol);
    connect(addProtocolShortcut(this), &QAction::triggered, this, &ResultsWindow::openProtocol);

    auto *readings = new QWidget(this);
    auto *readingsLayout = new QVBoxLayout(readings);
    readingsLayout->setContentsMargins(0, 0, 0, 0);
    readingsLayout->addWidget(table, 1);
    readingsLayout->addWidget(boundNote);

    // The facts scroll rather than push the window past a laptop's screen
    // when a language, a note or a long run gives them more lines.
    auto *factsPage = new QWidget(this);
    auto *facts = new QVBoxLayout(factsPage);
    facts->setContentsMargins(0, 0, 0, 0);
    facts->addWidget(makeGroup(RunReport::parametersTitle(), parametersText));
    facts->addWidget(makeGroup(RunReport::theoryTitle(), theoryText));
    facts->addWidget(makeGroup(RunReport::intervalsTitle(), statisticsText));
    facts->addStretch(1);
    auto *factsBox = new QScrollArea(this);
    factsBox->setObjectName(QStringLiteral("factsBox"));
    factsBox->setWidget(factsPage);
    factsBox->setWidgetResizable(true);
    factsBox->setFrameShape(QFrame::NoFrame);
    factsBox->setFocusPolicy(Qt::NoFocus);
    factsBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto *top = new QHBoxLayout;
    top->addWidget(makeGroup(RunReport::readingsTitle(), readings), 2);
    top->addWidget(factsBox, 3);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 3);
    // Under the periods and the ratio, across the window: a sentence in the
    // narrow column beside the table would take five lines.
    layout->addWidget(periodNote);
    layout->addWidget(createGraphViews(), 2);

    auto *buttons = new ButtonRows(this);
    buttons->setObjectName(QStringLiteral("buttonRows"));
    buttons->addGroup({addToSeriesButton, seriesButton, protocolButton});
    buttons->addGroup({copyButton, saveCsvButton, saveGraphButton});
    layout->addWidget(buttons);
}

QWidget *ResultsWindow::createGraphViews()
{
    graphViews = new QTabWidget(this);
    graphViews->setObjectName(QStringLiteral("graphViews"));
    // The tab bar inside takes the focus; the frame around it would be a stop
    // that a screen reader can only call a nameless filler.
    graphViews->setFocusPolicy(Qt::NoFocus);
    // In a window narrowed beside the main window the names shorten, so that
    // every view stays one click away rather than behind scroll arrows.
    graphViews->setElideMode(Qt::ElideRight);
    graphViews->setUsesScrollButtons(false);
    const auto addView = [this](const QString &name, const QString &fileWord, RunGraph *view,
                                QWidget *below) {
        auto *page = new QWidget(graphViews);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(view, 1);
        if (below)
            layout->addWidget(below);
        const int index = graphViews->addTab(page, name);
        viewFileWords.append(fileWord);
        // Alt+1, 2, 3, 4, as a browser's tabs, from anywhere in the window.
        const QKeySequence key(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + index));
        graphViews->setTabToolTip(index, key.toString(QKeySequence::NativeText));
        auto *choose = new QAction(this);
        choose->setShortcut(key);
        connect(choose, &QAction::triggered, graphViews,
                [this, index] { graphViews->setCurrentIndex(index); });
        addAction(choose);
    };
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

    graph = new ThetaGraph(recorder, this);
    graph->setObjectName(QStringLiteral("thetaGraph"));
    exactMotionBox = new QCheckBox(tr("Presný pohyb (čiarkovane)"), this);
    exactMotionBox->setObjectName(QStringLiteral("exactMotionBox"));
    exactMotionBox->setToolTip(
        tr("Pohyb kyvadla bez trenia z tých istých počiatočných hodnôt, vypočítaný presne "
           "(Jacobiho eliptické funkcie): kde sa od neho model vzďaľuje, vidno, čo stráca výpočet "
           "po krokoch."));
    connect(exactMotionBox, &QCheckBox::toggled, graph, &ThetaGraph::setExactShown);
    //: A tab's name; it also begins the title line of a saved graph.
    addView(tr("Uhol θ v čase"),
            //: Ends the file name of a saved angle graph: one word, no spaces or slashes.
            tr("uhol"), graph, exactMotionBox);

    energyGraph = new EnergyGraph(recorder, this);
    energyGraph->setObjectName(QStringLiteral("energyGraph"));
    //: A tab's name; it also begins the title line of a saved graph.
    addView(tr("Energia"),
            //: Ends the file name of a saved energy graph: one word, no spaces or slashes.
            tr("energia"), energyGraph, nullptr);

    phaseGraph = new PhaseGraph(recorder, this);
    phaseGraph->setObjectName(QStringLiteral("phaseGraph"));
    //: A tab's name; it also begins the title line of a saved graph.
    addView(tr("Fázový portrét"),
            //: Ends the file name of a saved phase portrait: one word, no spaces or slashes.
            tr("faza"), phaseGraph,
            //: Two lines at most under the graph: keep it about as long.
            makeNote(QStringLiteral("phaseText"),
                     tr("Separatrica ω = ±2√(g/L)·cos(θ/2) oddeľuje kmitanie "
                        "od otáčania dokola; bodka je terajší stav."),
                     2)
                .second);

    accuracyGraph = new AccuracyGraph(recorder, this);
    accuracyGraph->setObjectName(QStringLiteral("accuracyGraph"));
    // Several sentences: four lines, and the rest scrolls.
    QScrollArea *accuracyBox;
    std::tie(accuracyText, accuracyBox) = makeNote(QStringLiteral("accuracyText"), QString(), 4);
    connect(accuracyGraph, &AccuracyGraph::timingChanged, this, [this](const HandTiming &timing) {
        const RunSummary summary = summarize(recorder);
        accuracyText->setText(shownNumbers().prose(
            TimingReport::sentences(timing, summary.readingLine, guessPeriods(summary))
                .join(QLatin1Char(' '))));
    });
    //: A tab's name; it also begins the title line of a saved graph.
    addView(tr("Presnosť merania"),
            //: Ends the file name of a saved accuracy graph: one word, no spaces or slashes.
            tr("presnost"), accuracyGraph, accuracyBox);

    // Only the graph shown follows the run; one chosen is brought up to date at once.
    connect(graphViews, &QTabWidget::currentChanged, this, &ResultsWindow::followShownGraph);
    return graphViews;
}

RunGraph *ResultsWindow::shownGraph() const
{
    switch (graphViews->currentIndex()) {
    case 1:
        return energyGraph;
    case 2:
        return phaseGraph;
    case 3:
        return accuracyGraph;
    default:
        return graph;
    }
}

void ResultsWindow::followShownGraph()
{
    if (isVisible())
        shownGraph()->follow();
}

void ResultsWindow::showEvent(QShowEvent *event)
{
    shownRevision.reset(); // whatever happened while hidden
    refresh();
    refreshTimer.start();
    QWidget::showEvent(event);
}

void ResultsWindow::hideEvent(QHideEvent *event)
{
    refreshTimer.stop();
    QWidget::hideEvent(event);
}

void ResultsWindow::refresh()
{
    if (recorder.revision() == shownRevision)
        return;
    shownRevision = recorder.revision();

    const RunReport report(recorder);
    const NumberFormat numbers = shownNumbers();
    const auto setText = [&numbers](QLabel *label, const QString &text) {
        const QString shown = numbers.prose(text);
        if (label->text() != shown)
            label->setText(shown);
    };
    setText(parametersText, report.parameters().text());
    setText(theoryText, report.theory().text());
    setText(periodNote, report.periodNote());
    if (periodNote->isHidden() != periodNote->text().isEmpty())
        periodNote->setVisible(!periodNote->text().isEmpty());
    setText(statisticsText, report.intervals().text());

    const QString bound = numbers.prose(report.boundNote());
    if (bound.isEmpty() == boundNote->isVisible()) {
        if (!bound.isEmpty())
            boundNote->setText(bound);
        boundNote->setVisible(!bound.isEmpty());
    }

    const bool atEnd = table->verticalScrollBar() == nullptr ||
                       table->verticalScrollBar()->value() == table->verticalScrollBar()->maximum();
    readingsModel->follow();
    if (atEnd)
        table->scrollToBottom();
    energyGraph->setNote(numbers.prose(report.energyLoss()));
    shownGraph()->follow();
}

QString ResultsWindow::tabSeparatedText(const QLocale &locale) const
{
    return RunReport(recorder).tabSeparatedText(locale);
}

void ResultsWindow::copyToClipboard()
{
    putOnClipboard(tabSeparatedText(QLocale::system()));
}

QString ResultsWindow::fileStem() const
{
    const RunParameters &run = recorder.parameters();
    //: The start of a file name: no spaces or slashes. %1 is the length in cm, %2 the angle in
    //: degrees, %3 the speed in cm/s.
    return tr("kyvadlo-L%1-u%2-v%3").arg(run.lengthCm).arg(run.angleDeg).arg(run.speedCmPerS);
}

QString ResultsWindow::proposedFileName(const QString &suffix) const
{
    return fileStem() + QLatin1Char('.') + suffix;
}

QString ResultsWindow::proposedGraphFileName() const
{
    return fileStem() + QLatin1Char('-') + viewFileWords.value(graphViews->currentIndex()) +
           QStringLiteral(".png");
}

void ResultsWindow::chooseCsvFile()
{
    const QStringList types = csvFileTypes();
    QString type = proposedCsvFileType(QLocale::system());
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Uložiť merania ako CSV"),
        QDir(lastFolder).filePath(proposedFileName(QStringLiteral("csv"))),
        types.join(QStringLiteral(";;")), &type);
    if (!path.isEmpty())
        saveCsv(path, dialectOfFileType(type));
}

void ResultsWindow::chooseGraphFile()
{
    //: A file type in the save dialog; keep "(*.png)" at the end as it is.
    const QString filter = tr("PNG (*.png)");
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Uložiť graf ako PNG"),
                                     QDir(lastFolder).filePath(proposedGraphFileName()), filter);
    if (!path.isEmpty())
        saveGraph(path);
}

bool ResultsWindow::saveCsv(const QString &path, CsvDialect dialect)
{
    if (recorder.data().timedReadings().empty()) {
        reportSaveFailure(path, tr("Beh nemá žiadne meranie: nie je čo uložiť."));
        return false;
    }
    const RunParameters &run = recorder.parameters();
    const std::string document = readingsCsv(recorder.data().timedReadings(), run.angleDeg,
                                             run.speedCmPerS, run.lengthCm, dialect);
    return saved(path, writeWholeFile(path, QByteArray::fromStdString(document)));
}

bool ResultsWindow::saveGraph(const QString &path)
{
    const RunGraph *view = shownGraph();
    const QString title = RunReport(recorder).graphCaption(
        graphViews->tabText(graphViews->currentIndex()), view == graph && graph->isExactShown());
    // Twice the screen's density, so that it stays sharp in a report.
    const QImage image = exportGraph(
        view->size(), 2 * devicePixelRatioF(), title, font(),
        [view](QPainter &painter, const QRect &area) { view->paintForExport(painter, area); });
    return saved(path, writePngFile(path, image));
}

bool ResultsWindow::saved(const QString &path, const std::optional<QString> &failure)
{
    if (failure) {
        reportSaveFailure(path, *failure);
        return false;
    }
    lastFolder = QFileInfo(path).absolutePath();
    return true;
}

void ResultsWindow::reportSaveFailure(const QString &path, const QString &reason)
{
    const QString message = saveFailureMessage(path, reason);
    emit saveFailed(message);
    QMessageBox::warning(this, windowTitle(), message);
}

void ResultsWindow::openProtocol()
{
    const int shown = graphViews->currentIndex();
    const QList<ProtocolDialog::Choice> choices{
        {QStringLiteral("angleGraphBox"), tr("Graf &uhla θ v čase"), true},
        {QStringLiteral("energyGraphBox"), tr("Graf &energie"), shown == 1},
        {QStringLiteral("phaseGraphBox"), tr("&Fázový portrét"), shown == 2}};
    // Made on each way out from the run as it is then.
    auto *dialog = new ProtocolDialog(
        this,
        //: Ends the file name a saved protocol is proposed with: one word, ASCII letters only.
        QStringLiteral("%1-%2").arg(fileStem(), tr("protokol")), choices,
        [this](const ProtocolHeader &header, const QList<bool> &on) {
            return LabProtocol::ofRun(
                recorder, {on.value(0), graph->isExactShown(), on.value(1), on.value(2)}, header);
        });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ProtocolDialog::saveFailed, this, &ResultsWindow::saveFailed);
    dialog->open();
}
