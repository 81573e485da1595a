#include "ResultsWindow.h"

#include "EnergyGraph.h"
#include "FileWriting.h"
#include "ModelClock.h"
#include "PhaseGraph.h"
#include "PushButton.h"
#include "ResultsText.h"
#include "RunRecorder.h"
#include "RunSummary.h"
#include "ThetaGraph.h"
#include "plot/PlotExport.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <cerrno>
#include <cmath>
#include <numbers>

namespace {

constexpr double DegPerRad = 180 / std::numbers::pi;

// In the Δt column of a reading taken while the clock stood still: its time
// is the stopped clock's, not a timing.
QString afterStopMark()
{
    //: In the table's Δt column instead of a number, for a reading taken after the run stopped.
    return QCoreApplication::translate("ResultsWindow", "po zastavení");
}

QString fixed(double value, int decimals)
{
    return QString::fromStdString(formatFixed(value, decimals));
}

// A share as a percentage with three significant digits: a loss of a few
// parts in 10^5 a period reads 0.00479 %.
QString percent(double share)
{
    return QString::fromStdString(formatSignificant(100 * share, 3));
}

} // namespace

// The readings as rows, computed when the view asks: a run may hold many.
class ReadingsModel : public QAbstractTableModel
{
public:
    explicit ReadingsModel(const RunRecorder &recorder, QObject *parent)
        : QAbstractTableModel(parent), recorder(recorder)
    {
    }

    // Rows are only ever added during a run; a new run starts the table over.
    void follow()
    {
        const auto readings = recorder.data().readings();
        const int rows = static_cast<int>(readings.size());
        if (recorder.runNumber() != shownRun || rows < shownRows) {
            beginResetModel();
            shownRun = recorder.runNumber();
            shownRows = rows;
            endResetModel();
        } else if (rows > shownRows) {
            beginInsertRows({}, shownRows, rows - 1);
            shownRows = rows;
            endInsertRows();
        }
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : shownRows;
    }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 3; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= shownRows)
            return {};
        const auto readings = recorder.data().readings();
        const std::size_t row = static_cast<std::size_t>(index.row());
        switch (index.column()) {
        case 0:
            return QString::number(index.row() + 1);
        case 1:
            return fixed(secondsBetween(readings[0], readings[row]), 2);
        default:
            if (row >= recorder.data().timedReadings().size())
                return afterStopMark();
            return row == 0 ? QString()
                            : fixed(secondsBetween(readings[row - 1], readings[row]), 2);
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const QString titles[] = {QStringLiteral("n"), QStringLiteral("t [s]"),
                                         QStringLiteral("Δt [s]")};
        return titles[section];
    }

private:
    const RunRecorder &recorder;
    std::uint64_t shownRun = 0;
    int shownRows = 0;
};

ResultsWindow::ResultsWindow(const RunRecorder &recorder)
    : recorder(recorder), readingsModel(new ReadingsModel(recorder, this)),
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
    // Ctrl+C copies the whole results, not the table's current cell.
    table->installEventFilter(this);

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
    auto *seriesAction = new QAction(this);
    seriesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(seriesAction, &QAction::triggered, this, &ResultsWindow::seriesRequested);
    addAction(seriesAction);
    copyButton->setObjectName(QStringLiteral("copyButton"));
    saveCsvButton->setObjectName(QStringLiteral("saveCsvButton"));
    saveGraphButton->setObjectName(QStringLiteral("saveGraphButton"));
    copyButton->setToolTip(tr("Tabuľka, parametre a štatistika do schránky (Ctrl+C)"));
    connect(copyButton, &QPushButton::clicked, this, &ResultsWindow::copyToClipboard);
    connect(saveCsvButton, &QPushButton::clicked, this, &ResultsWindow::chooseCsvFile);
    connect(saveGraphButton, &QPushButton::clicked, this, &ResultsWindow::chooseGraphFile);
    auto *copyAction = new QAction(this);
    copyAction->setShortcut(QKeySequence::Copy);
    connect(copyAction, &QAction::triggered, this, &ResultsWindow::copyToClipboard);
    addAction(copyAction);

    auto *readings = new QWidget(this);
    auto *readingsLayout = new QVBoxLayout(readings);
    readingsLayout->setContentsMargins(0, 0, 0, 0);
    readingsLayout->addWidget(table, 1);
    readingsLayout->addWidget(boundNote);

    auto *facts = new QVBoxLayout;
    facts->addWidget(makeGroup(tr("Parametre behu"), parametersText));
    facts->addWidget(makeGroup(tr("Čo hovorí fyzika"), theoryText));
    facts->addWidget(makeGroup(tr("Intervaly medzi meraniami"), statisticsText));
    facts->addStretch(1);

    auto *top = new QHBoxLayout;
    top->addWidget(makeGroup(tr("Merania"), readings), 2);
    top->addLayout(facts, 3);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addToSeriesButton);
    buttons->addWidget(seriesButton);
    buttons->addStretch(1);
    buttons->addWidget(copyButton);
    buttons->addWidget(saveCsvButton);
    buttons->addWidget(saveGraphButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 3);
    // Under the periods and the ratio, across the window: a sentence in the
    // narrow column beside the table would take five lines.
    layout->addWidget(periodNote);
    layout->addWidget(createGraphViews(), 2);
    layout->addLayout(buttons);
}

QWidget *ResultsWindow::createGraphViews()
{
    graphViews = new QTabWidget(this);
    graphViews->setObjectName(QStringLiteral("graphViews"));
    // The tab bar inside takes the focus; the frame around it would be a stop
    // that a screen reader can only call a nameless filler.
    graphViews->setFocusPolicy(Qt::NoFocus);
    const auto addView = [this](const QString &name, RunGraph *view, QWidget *below) {
        auto *page = new QWidget(graphViews);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(view, 1);
        if (below)
            layout->addWidget(below);
        const int index = graphViews->addTab(page, name);
        // Alt+1, 2, 3, as a browser's tabs, from anywhere in the window.
        const QKeySequence key(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + index));
        graphViews->setTabToolTip(index, key.toString(QKeySequence::NativeText));
        auto *choose = new QAction(this);
        choose->setShortcut(key);
        connect(choose, &QAction::triggered, graphViews,
                [this, index] { graphViews->setCurrentIndex(index); });
        addAction(choose);
    };
    const auto makeNote = [this](const QString &name, const QString &text) {
        auto *label = new QLabel(text, this);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        // One line, not wrapped: a wrapped label would make the page's height
        // depend on its width, and the layout would then hold the graph at
        // its preferred height and squeeze the boxes above.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };

    graph = new ThetaGraph(recorder, this);
    graph->setObjectName(QStringLiteral("thetaGraph"));
    exactMotionBox = new QCheckBox(tr("Presný pohyb (čiarkovane)"), this);
    exactMotionBox->setObjectName(QStringLiteral("exactMotionBox"));
    exactMotionBox->setToolTip(
        tr("Pohyb kyvadla bez trenia z tých istých počiatočných hodnôt, vypočítaný presne "
           "(Jacobiho eliptické funkcie): kde sa od neho model vzďaľuje, vidno, čo stráca krok."));
    connect(exactMotionBox, &QCheckBox::toggled, graph, &ThetaGraph::setExactShown);
    //: A tab's name; it also begins the title line of a saved graph.
    addView(tr("Uhol θ v čase"), graph, exactMotionBox);

    energyGraph = new EnergyGraph(recorder, this);
    energyGraph->setObjectName(QStringLiteral("energyGraph"));
    //: A tab's name; it also begins the title line of a saved graph.
    addView(tr("Energia"), energyGraph, nullptr);

    phaseGraph = new PhaseGraph(recorder, this);
    phaseGraph->setObjectName(QStringLiteral("phaseGraph"));
    //: A tab's name; it also begins the title line of a saved graph.
    addView(tr("Fázový portrét"), phaseGraph,
            //: One line under the graph, not wrapped: keep it about as long.
            makeNote(QStringLiteral("phaseText"),
                     tr("Separatrica ω = ±2√(g/L)·cos(θ/2) oddeľuje kmitanie "
                        "od otáčania dokola; bodka je terajší stav.")));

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
    shownRevision = recorder.revision() - 1; // whatever happened while hidden
    refresh();
    refreshTimer.start();
    QWidget::showEvent(event);
}

void ResultsWindow::hideEvent(QHideEvent *event)
{
    refreshTimer.stop();
    QWidget::hideEvent(event);
}

void ResultsWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ResultsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == table && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ResultsWindow::refresh()
{
    if (recorder.revision() == shownRevision)
        return;
    shownRevision = recorder.revision();

    const RunSummary summary = summarize(recorder);
    const RunParameters &run = summary.parameters;
    const SwingTheory &theory = summary.theory;
    const auto setText = [](QLabel *label, const QString &text) {
        if (label->text() != text)
            label->setText(text);
    };

    //: Four lines, each a name, two spaces and a formula.
    setText(parametersText, tr("Dĺžka  L = %1 cm\nPočiatočný uhol  θ₀ = %2°\n"
                               "Počiatočná rýchlosť  v₀ = %3 cm/s\ng = %4 m/s²")
                                .arg(run.lengthCm)
                                .arg(run.angleDeg)
                                .arg(run.speedCmPerS)
                                .arg(fixed(StandardGravityMPerS2, 5)));

    QStringList physics;
    if (summary.smallSwingPeriodS)
        physics
            << tr("Malé kmity:  T₀ = 2π√(L/g) = %1 s").arg(fixed(*summary.smallSwingPeriodS, 4));
    switch (theory.kind) {
    case SwingTheory::Kind::Rest:
        physics << tr("Kyvadlo visí v pokoji: nekmitá.");
        break;
    case SwingTheory::Kind::Swing:
        physics
            << tr("Amplitúda z energie:  θₘ = %1°").arg(fixed(theory.amplitudeRad * DegPerRad, 2))
            << tr("Presná perióda:  T(θₘ) = %1 s").arg(fixed(*theory.periodS, 4));
        break;
    case SwingTheory::Kind::OverTheTop:
        //: Two lines: break it where it reads well.
        physics << tr("Kyvadlo má dosť energie, aby prešlo cez horný bod:\n"
                      "neprestajne sa otáča dokola.")
                << tr("Čas jednej otáčky:  %1 s").arg(fixed(*theory.periodS, 4));
        break;
    case SwingTheory::Kind::Separatrix:
        //: Two lines: break it where it reads well.
        physics << tr("Kyvadlo práve vystúpi do horného bodu a tam zastane:\n"
                      "perióda je nekonečná.");
        break;
    }
    if (const std::optional<double> &modelPeriod = summary.modelPeriodS)
        physics << tr("Perióda modelu (z prechodov θ = 0):  %1 s").arg(fixed(*modelPeriod, 4));
    else
        //: The model has not yet gone through a whole period: the dash stands for its length.
        physics << tr("Perióda modelu (z prechodov θ = 0):  —");
    setText(theoryText, physics.join(QLatin1Char('\n')));
    setText(periodNote, periodNoteText(summary));
    if (periodNote->isHidden() != periodNote->text().isEmpty())
        periodNote->setVisible(!periodNote->text().isEmpty());

    const IntervalStatistics &statistics = summary.intervals;
    QStringList lines;
    if (statistics.count == 0) {
        lines << tr("Štatistika sa zobrazí od dvoch meraní.");
    } else {
        // A dash where there is no value yet.
        const auto seconds = [](const std::optional<double> &value, const QString &withValue,
                                const QString &withoutValue) {
            return value ? withValue.arg(fixed(*value, 3)) : withoutValue;
        };
        lines << tr("Počet intervalov:  n = %1").arg(statistics.count)
              << seconds(statistics.meanS, tr("Priemerný interval:  Δt̄ = %1 s"),
                         tr("Priemerný interval:  Δt̄ = —"))
              << seconds(statistics.sampleStdDevS, tr("Smerodajná odchýlka:  s = %1 s"),
                         tr("Smerodajná odchýlka:  s = —"))
              << seconds(statistics.standardErrorS, tr("Stredná chyba priemeru:  s/√n = %1 s"),
                         tr("Stredná chyba priemeru:  s/√n = —"));
        if (summary.intervalRatio)
            lines << ratioText(summary) << QStringLiteral("    ") + referenceText(summary);
    }
    if (summary.untimedReadingCount > 0)
        lines << tr("Meraní po zastavení behu: %1 (nezapočítané)").arg(summary.untimedReadingCount);
    setText(statisticsText, lines.join(QLatin1Char('\n')));

    if (summary.readingsTruncated != boundNote->isVisible()) {
        boundNote->setText(
            tr("Dosiahnutý limit %1 meraní v jednom behu: ďalšie sa už nezaznamenávajú.")
                .arg(MaxReadings));
        boundNote->setVisible(summary.readingsTruncated);
    }

    const bool atEnd = table->verticalScrollBar() == nullptr ||
                       table->verticalScrollBar()->value() == table->verticalScrollBar()->maximum();
    readingsModel->follow();
    if (atEnd)
        table->scrollToBottom();
    energyGraph->setNote(energyLossText(summary));
    shownGraph()->follow();
}

QString ResultsWindow::ratioText(const RunSummary &summary) const
{
    const QString ratio = fixed(*summary.intervalRatio, 3);
    const bool turning = summary.theory.kind == SwingTheory::Kind::OverTheTop;
    // A half period is given by a pass through the bottom and by a turning
    // point alike: the hint cannot say which was timed.
    switch (summary.timing) {
    case RunSummary::Timing::EveryHalfPeriod:
        //: The mean interval over the period, and what it suggests the user timed.
        return turning ? tr("Pomer  Δt̄ / T = %1  (meriate každú polovicu otáčky)").arg(ratio)
                       : tr("Pomer  Δt̄ / T = %1  (meriate každú polovicu periódy)").arg(ratio);
    case RunSummary::Timing::EveryPeriod:
        return turning ? tr("Pomer  Δt̄ / T = %1  (meriate každú otáčku)").arg(ratio)
                       : tr("Pomer  Δt̄ / T = %1  (meriate každý celý kmit)").arg(ratio);
    case RunSummary::Timing::Unknown:
        break;
    }
    return tr("Pomer  Δt̄ / T = %1").arg(ratio);
}

QString ResultsWindow::referenceText(const RunSummary &summary) const
{
    const QString periodS = fixed(*summary.referencePeriodS, 4);
    const bool turning = summary.theory.kind == SwingTheory::Kind::OverTheTop;
    //: Under the ratio: which period T it was taken against, and its length.
    if (summary.reference == RunSummary::Reference::Model)
        return turning ? tr("T = posledná otáčka modelu, %1 s").arg(periodS)
                       : tr("T = posledná perióda modelu, %1 s").arg(periodS);
    return turning ? tr("T = čas otáčky z fyziky, %1 s").arg(periodS)
                   : tr("T = presná perióda T(θₘ), %1 s").arg(periodS);
}

QString ResultsWindow::periodNoteText(const RunSummary &summary) const
{
    if (!summary.periodGapNeedsWord)
        return {};
    const double gap = *summary.modelPeriodGap;
    const QString by = fixed(100 * std::abs(gap), 1);
    const bool longer = gap > 0;
    const QString amplitude = fixed(summary.theory.amplitudeRad * DegPerRad, 2);
    if (!summary.energyLostSinceReset || !summary.periodAtPresentEnergyS) {
        if (summary.theory.kind == SwingTheory::Kind::OverTheTop)
            return (longer ? tr("Otáčka modelu trvá o %1 % dlhšie, lebo krok stráca energiu, a "
                                "čím tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas "
                                "otáčky od energie závisí.")
                           : tr("Otáčka modelu trvá o %1 % kratšie, lebo krok stráca energiu, a "
                                "čím tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas "
                                "otáčky od energie závisí."))
                .arg(by);
        return (longer ? tr("Perióda modelu je o %1 % dlhšia, lebo krok stráca energiu, a čím "
                            "bližšie k hornému bodu kyvadlo kmitá (θₘ = %2°), tým viac perióda "
                            "od energie závisí.")
                       : tr("Perióda modelu je o %1 % kratšia, lebo krok stráca energiu, a čím "
                            "bližšie k hornému bodu kyvadlo kmitá (θₘ = %2°), tým viac perióda "
                            "od energie závisí."))
            .arg(by, amplitude);
    }
    const QString lost = percent(*summary.energyLostSinceReset);
    const QString presentS = fixed(*summary.periodAtPresentEnergyS, 4);
    if (summary.theory.kind == SwingTheory::Kind::OverTheTop)
        return (longer ? tr("Otáčka modelu trvá o %1 % dlhšie, lebo krok stráca energiu (od "
                            "nastavenia %2 %; pri terajšej energii trvá otáčka presne %3 s), a čím "
                            "tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od "
                            "energie závisí.")
                       : tr("Otáčka modelu trvá o %1 % kratšie, lebo krok stráca energiu (od "
                            "nastavenia %2 %; pri terajšej energii trvá otáčka presne %3 s), a čím "
                            "tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od "
                            "energie závisí."))
            .arg(by, lost, presentS);
    //: %2 is the share of the energy lost since the values were set, %3 the exact period at
    //: the energy the model has now, %4 the swing's amplitude.
    return (longer ? tr("Perióda modelu je o %1 % dlhšia, lebo krok stráca energiu (od nastavenia "
                        "%2 %; pri terajšej energii je perióda presne %3 s), a čím bližšie k "
                        "hornému bodu kyvadlo kmitá (θₘ = %4°), tým viac perióda od energie "
                        "závisí.")
                   : tr("Perióda modelu je o %1 % kratšia, lebo krok stráca energiu (od nastavenia "
                        "%2 %; pri terajšej energii je perióda presne %3 s), a čím bližšie k "
                        "hornému bodu kyvadlo kmitá (θₘ = %4°), tým viac perióda od energie "
                        "závisí."))
        .arg(by, lost, presentS, amplitude);
}

QString ResultsWindow::energyLossText(const RunSummary &summary) const
{
    const std::optional<double> initial = recorder.swingStartEnergyJPerKg();
    if (!initial)
        return tr("Energia sa zobrazí od prvého kroku behu.");
    if (*initial == 0)
        return tr("Kyvadlo visí v pokoji: nemá energiu, a tak ani čo strácať.");
    const bool turning = summary.theory.kind == SwingTheory::Kind::OverTheTop;
    const EnergyLoss &loss = summary.swingEnergyLoss;
    const QString sinceReset =
        summary.energyLostSinceReset ? percent(*summary.energyLostSinceReset) : QStringLiteral("—");
    if (!loss.perPeriod)
        //: %1 is the share lost since the values were set, or a dash before it is known.
        return turning ? tr("Strata energie za otáčku — (ešte neprebehla celá otáčka), od "
                            "nastavenia spolu %1 %; bez trenia by bola 0 %.")
                             .arg(sinceReset)
                       : tr("Strata energie za periódu — (ešte neprebehla celá perióda), od "
                            "nastavenia spolu %1 %; bez trenia by bola 0 %.")
                             .arg(sinceReset);
    // The mean is over the whole turns or periods seen, and the noun after
    // their count takes its form from it.
    const QString perPeriod = percent(*loss.perPeriod);
    if (turning)
        //: %1 is the mean loss a turn, %n the count of whole turns it is the mean of, %2 the
        //: share lost since the values were set (or a dash before it is known). One line under
        //: the graph: keep it about as long.
        return tr("Strata energie za otáčku %1 % (priemer za %n otáčok), od nastavenia spolu %2 %; "
                  "bez trenia by bola 0 %.",
                  nullptr, loss.periods)
            .arg(perPeriod, sinceReset);
    //: %1 is the mean loss a period, %n the count of whole periods it is the mean of, %2 the
    //: share lost since the values were set (or a dash before it is known). One line under the
    //: graph: keep it about as long.
    return tr("Strata energie za periódu %1 % (priemer za %n periód), od nastavenia spolu %2 %; "
              "bez trenia by bola 0 %.",
              nullptr, loss.periods)
        .arg(perPeriod, sinceReset);
}

QString ResultsWindow::tabSeparatedText(const QLocale &givenLocale) const
{
    QLocale locale = givenLocale;
    // A group separator would make a spreadsheet read the number as text.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto number = [&locale](std::optional<double> value, int decimals) {
        return value ? locale.toString(*value, 'f', decimals) : QString();
    };

    QStringList rows{QStringLiteral("n\tt [s]\tΔt [s]")};
    const auto readings = recorder.data().readings();
    const std::size_t timed = recorder.data().timedReadings().size();
    for (std::size_t i = 0; i < readings.size(); ++i)
        rows << QStringLiteral("%1\t%2\t%3")
                    .arg(i + 1)
                    .arg(number(secondsBetween(readings[0], readings[i]), 2))
                    .arg(i >= timed ? afterStopMark()
                         : i == 0   ? QString()
                                    : number(secondsBetween(readings[i - 1], readings[i]), 2));

    const RunSummary summary = summarize(recorder);
    const RunParameters &run = summary.parameters;
    const SwingTheory &theory = summary.theory;
    const IntervalStatistics &statistics = summary.intervals;
    const auto row = [&rows](const QString &label, const QString &value) {
        rows << label + QLatin1Char('\t') + value;
    };
    rows << QString();
    row(QStringLiteral("L [cm]"), QString::number(run.lengthCm));
    row(QStringLiteral("θ₀ [°]"), QString::number(run.angleDeg));
    row(QStringLiteral("v₀ [cm/s]"), QString::number(run.speedCmPerS));
    row(QStringLiteral("g [m/s²]"), number(StandardGravityMPerS2, 5));
    row(QStringLiteral("T₀ [s]"), number(summary.smallSwingPeriodS, 4));
    if (theory.kind == SwingTheory::Kind::OverTheTop) {
        row(tr("čas otáčky [s]"), number(theory.periodS, 4));
    } else {
        row(QStringLiteral("θₘ [°]"), number(theory.amplitudeRad * DegPerRad, 2));
        row(QStringLiteral("T(θₘ) [s]"),
            number(theory.kind == SwingTheory::Kind::Swing ? theory.periodS : std::nullopt, 4));
    }
    row(tr("perióda modelu [s]"), number(summary.modelPeriodS, 4));
    row(tr("počet intervalov"), QString::number(statistics.count));
    row(tr("merania po zastavení"), QString::number(summary.untimedReadingCount));
    row(QStringLiteral("Δt̄ [s]"), number(statistics.meanS, 4));
    row(QStringLiteral("s [s]"), number(statistics.sampleStdDevS, 4));
    row(QStringLiteral("s/√n [s]"), number(statistics.standardErrorS, 4));
    row(QStringLiteral("Δt̄ / T"), number(summary.intervalRatio, 4));
    return rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void ResultsWindow::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(tabSeparatedText(QLocale::system()));
}

QString ResultsWindow::proposedFileName(const QString &suffix) const
{
    const RunParameters &run = recorder.parameters();
    //: A file name: no spaces or slashes. %1 is the length in cm, %2 the angle in degrees,
    //: %3 the speed in cm/s, %4 the file's suffix.
    return tr("kyvadlo-L%1-u%2-v%3.%4")
        .arg(run.lengthCm)
        .arg(run.angleDeg)
        .arg(run.speedCmPerS)
        .arg(suffix);
}

void ResultsWindow::chooseCsvFile()
{
    const QStringList types = csvFileTypes();
    QString type = types.first();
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
    const QString path = chooseFile(tr("Uložiť graf ako PNG"), QStringLiteral("png"), filter);
    if (!path.isEmpty())
        saveGraph(path);
}

QString ResultsWindow::chooseFile(const QString &title, const QString &suffix,
                                  const QString &filter)
{
    return QFileDialog::getSaveFileName(
        this, title, QDir(lastFolder).filePath(proposedFileName(suffix)), filter);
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
    return writeFile(path, QByteArray::fromStdString(document));
}

bool ResultsWindow::saveGraph(const QString &path)
{
    const RunGraph *view = shownGraph();
    const RunParameters &run = recorder.parameters();
    //: The title line over a saved graph: %1 is the graph's tab name, then the run's values.
    const QString title =
        (view == graph && graph->isExactShown()
             ? tr("%1 — L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s; čiarkovane presný pohyb")
             : tr("%1 — L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s"))
            .arg(graphViews->tabText(graphViews->currentIndex()))
            .arg(run.lengthCm)
            .arg(run.angleDeg)
            .arg(run.speedCmPerS);
    // Twice the screen's density, so that it stays sharp in a report.
    const QImage image = exportGraph(
        view->size(), 2 * devicePixelRatioF(), title, font(),
        [view](QPainter &painter, const QRect &area) { view->paintForExport(painter, area); });
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        reportSaveFailure(path, tr("Obrázok sa nepodarilo zakódovať do PNG."));
        return false;
    }
    return writeFile(path, png);
}

bool ResultsWindow::writeFile(const QString &path, const QByteArray &contents)
{
    if (const std::optional<QString> reason = writeWholeFile(path, contents)) {
        reportSaveFailure(path, *reason);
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
