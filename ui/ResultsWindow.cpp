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
const QString AfterStopMark = QStringLiteral("po zastavení");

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

// "za 1 periódu", "za 3 periódy", "za 12 periód": the noun's form after a
// count, in the accusative that "za" takes.
QString forCount(int count, const QStringList &forms)
{
    const int form = count == 1 ? 0 : count >= 2 && count <= 4 ? 1 : 2;
    return QStringLiteral("za %1 %2").arg(count).arg(forms[form]);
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
                return AfterStopMark;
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
    setWindowTitle(QStringLiteral("Výsledky merania"));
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
    table->setAccessibleName(QStringLiteral("Merania behu"));
    // Ctrl+C copies the whole results, not the table's current cell.
    table->installEventFilter(this);

    copyButton = new QPushButton(QStringLiteral("Kopírovať"), this);
    saveCsvButton = new QPushButton(QStringLiteral("Uložiť CSV…"), this);
    saveGraphButton = new QPushButton(QStringLiteral("Uložiť graf…"), this);
    // Alt+P adds at once and leaves the focus where it is, as the main window's keys do.
    addToSeriesButton = new PushButton(QStringLiteral("&Pridať do série"), this);
    seriesButton = new QPushButton(QStringLiteral("Séria meraní…"), this);
    addToSeriesButton->setObjectName(QStringLiteral("addToSeriesButton"));
    seriesButton->setObjectName(QStringLiteral("seriesButton"));
    addToSeriesButton->setToolTip(
        QStringLiteral("Merania tohto behu ako jeden riadok série (Alt+P)"));
    seriesButton->setToolTip(QStringLiteral("Otvorí okno série meraní (Ctrl+E)"));
    connect(addToSeriesButton, &QPushButton::clicked, this, &ResultsWindow::addToSeriesRequested);
    connect(seriesButton, &QPushButton::clicked, this, &ResultsWindow::seriesRequested);
    auto *seriesAction = new QAction(this);
    seriesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(seriesAction, &QAction::triggered, this, &ResultsWindow::seriesRequested);
    addAction(seriesAction);
    copyButton->setObjectName(QStringLiteral("copyButton"));
    saveCsvButton->setObjectName(QStringLiteral("saveCsvButton"));
    saveGraphButton->setObjectName(QStringLiteral("saveGraphButton"));
    copyButton->setToolTip(QStringLiteral("Tabuľka, parametre a štatistika do schránky (Ctrl+C)"));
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
    facts->addWidget(makeGroup(QStringLiteral("Parametre behu"), parametersText));
    facts->addWidget(makeGroup(QStringLiteral("Čo hovorí fyzika"), theoryText));
    facts->addWidget(makeGroup(QStringLiteral("Intervaly medzi meraniami"), statisticsText));
    facts->addStretch(1);

    auto *top = new QHBoxLayout;
    top->addWidget(makeGroup(QStringLiteral("Merania"), readings), 2);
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
    exactMotionBox = new QCheckBox(QStringLiteral("Presný pohyb (čiarkovane)"), this);
    exactMotionBox->setObjectName(QStringLiteral("exactMotionBox"));
    exactMotionBox->setToolTip(QStringLiteral(
        "Pohyb kyvadla bez trenia z tých istých počiatočných hodnôt, vypočítaný presne "
        "(Jacobiho eliptické funkcie): kde sa od neho model vzďaľuje, vidno, čo stráca krok."));
    connect(exactMotionBox, &QCheckBox::toggled, graph, &ThetaGraph::setExactShown);
    addView(QStringLiteral("Uhol θ v čase"), graph, exactMotionBox);

    energyGraph = new EnergyGraph(recorder, this);
    energyGraph->setObjectName(QStringLiteral("energyGraph"));
    addView(QStringLiteral("Energia"), energyGraph, nullptr);

    phaseGraph = new PhaseGraph(recorder, this);
    phaseGraph->setObjectName(QStringLiteral("phaseGraph"));
    addView(QStringLiteral("Fázový portrét"), phaseGraph,
            makeNote(QStringLiteral("phaseText"),
                     QStringLiteral("Separatrica ω = ±2√(g/L)·cos(θ/2) oddeľuje kmitanie "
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

    setText(parametersText, QStringLiteral("Dĺžka  L = %1 cm\nPočiatočný uhol  θ₀ = %2°\n"
                                           "Počiatočná rýchlosť  v₀ = %3 cm/s\ng = %4 m/s²")
                                .arg(run.lengthCm)
                                .arg(run.angleDeg)
                                .arg(run.speedCmPerS)
                                .arg(fixed(StandardGravityMPerS2, 5)));

    QStringList physics;
    if (summary.smallSwingPeriodS)
        physics << QStringLiteral("Malé kmity:  T₀ = 2π√(L/g) = %1 s")
                       .arg(fixed(*summary.smallSwingPeriodS, 4));
    switch (theory.kind) {
    case SwingTheory::Kind::Rest:
        physics << QStringLiteral("Kyvadlo visí v pokoji: nekmitá.");
        break;
    case SwingTheory::Kind::Swing:
        physics << QStringLiteral("Amplitúda z energie:  θₘ = %1°")
                       .arg(fixed(theory.amplitudeRad * DegPerRad, 2))
                << QStringLiteral("Presná perióda:  T(θₘ) = %1 s").arg(fixed(*theory.periodS, 4));
        break;
    case SwingTheory::Kind::OverTheTop:
        physics << QStringLiteral("Kyvadlo má dosť energie, aby prešlo cez horný bod:\n"
                                  "neprestajne sa otáča dokola.")
                << QStringLiteral("Čas jednej otáčky:  %1 s").arg(fixed(*theory.periodS, 4));
        break;
    case SwingTheory::Kind::Separatrix:
        physics << QStringLiteral("Kyvadlo práve vystúpi do horného bodu a tam zastane:\n"
                                  "perióda je nekonečná.");
        break;
    }
    const std::optional<double> &modelPeriod = summary.modelPeriodS;
    physics << QStringLiteral("Perióda modelu (z prechodov θ = 0):  %1")
                   .arg(modelPeriod ? fixed(*modelPeriod, 4) + QStringLiteral(" s")
                                    : QStringLiteral("—"));
    setText(theoryText, physics.join(QLatin1Char('\n')));
    setText(periodNote, periodNoteText(summary));
    if (periodNote->isHidden() != periodNote->text().isEmpty())
        periodNote->setVisible(!periodNote->text().isEmpty());

    const IntervalStatistics &statistics = summary.intervals;
    QStringList lines;
    if (statistics.count == 0) {
        lines << QStringLiteral("Štatistika sa zobrazí od dvoch meraní.");
    } else {
        const auto seconds = [](const std::optional<double> &value) {
            return value ? fixed(*value, 3) + QStringLiteral(" s") : QStringLiteral("—");
        };
        lines
            << QStringLiteral("Počet intervalov:  n = %1").arg(statistics.count)
            << QStringLiteral("Priemerný interval:  Δt̄ = %1").arg(seconds(statistics.meanS))
            << QStringLiteral("Smerodajná odchýlka:  s = %1").arg(seconds(statistics.sampleStdDevS))
            << QStringLiteral("Stredná chyba priemeru:  s/√n = %1")
                   .arg(seconds(statistics.standardErrorS));
        if (summary.intervalRatio) {
            // A half period is given by a pass through the bottom and by a
            // turning point alike: the hint cannot say which was timed.
            const bool turning = theory.kind == SwingTheory::Kind::OverTheTop;
            QString hint;
            if (summary.timing == RunSummary::Timing::EveryHalfPeriod)
                hint = turning ? QStringLiteral("  (meriate každú polovicu otáčky)")
                               : QStringLiteral("  (meriate každú polovicu periódy)");
            else if (summary.timing == RunSummary::Timing::EveryPeriod)
                hint = turning ? QStringLiteral("  (meriate každú otáčku)")
                               : QStringLiteral("  (meriate každý celý kmit)");
            QString period;
            if (summary.reference == RunSummary::Reference::Model)
                period = turning ? QStringLiteral("posledná otáčka modelu")
                                 : QStringLiteral("posledná perióda modelu");
            else
                period = turning ? QStringLiteral("čas otáčky z fyziky")
                                 : QStringLiteral("presná perióda T(θₘ)");
            lines << QStringLiteral("Pomer  Δt̄ / T = %1%2")
                         .arg(fixed(*summary.intervalRatio, 3), hint)
                  << QStringLiteral("    T = %1, %2 s")
                         .arg(period, fixed(*summary.referencePeriodS, 4));
        }
    }
    if (summary.untimedReadingCount > 0)
        lines << QStringLiteral("Meraní po zastavení behu: %1 (nezapočítané)")
                     .arg(summary.untimedReadingCount);
    setText(statisticsText, lines.join(QLatin1Char('\n')));

    if (summary.readingsTruncated != boundNote->isVisible()) {
        boundNote->setText(QStringLiteral("Dosiahnutý limit %1 meraní v jednom behu: "
                                          "ďalšie sa už nezaznamenávajú.")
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

QString ResultsWindow::periodNoteText(const RunSummary &summary) const
{
    if (!summary.periodGapNeedsWord)
        return {};
    const double gap = *summary.modelPeriodGap;
    const QString by = fixed(100 * std::abs(gap), 1);
    const bool turning = summary.theory.kind == SwingTheory::Kind::OverTheTop;
    QString lost;
    if (summary.energyLostSinceReset && summary.periodAtPresentEnergyS)
        lost = QStringLiteral(" (od nastavenia %1 %; pri terajšej energii %2 presne %3 s)")
                   .arg(percent(*summary.energyLostSinceReset),
                        turning ? QStringLiteral("trvá otáčka") : QStringLiteral("je perióda"),
                        fixed(*summary.periodAtPresentEnergyS, 4));
    if (turning)
        return QStringLiteral("Otáčka modelu trvá o %1 % %2, lebo krok stráca energiu%3, a čím "
                              "tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky "
                              "od energie závisí.")
            .arg(by, gap > 0 ? QStringLiteral("dlhšie") : QStringLiteral("kratšie"), lost);
    return QStringLiteral("Perióda modelu je o %1 % %2, lebo krok stráca energiu%3, a čím "
                          "bližšie k hornému bodu kyvadlo kmitá (θₘ = %4°), tým viac perióda od "
                          "energie závisí.")
        .arg(by, gap > 0 ? QStringLiteral("dlhšia") : QStringLiteral("kratšia"), lost,
             fixed(summary.theory.amplitudeRad * DegPerRad, 2));
}

QString ResultsWindow::energyLossText(const RunSummary &summary) const
{
    const std::optional<double> initial = recorder.swingStartEnergyJPerKg();
    if (!initial)
        return QStringLiteral("Energia sa zobrazí od prvého kroku behu.");
    if (*initial == 0)
        return QStringLiteral("Kyvadlo visí v pokoji: nemá energiu, a tak ani čo strácať.");
    const bool turning = summary.theory.kind == SwingTheory::Kind::OverTheTop;
    const EnergyLoss &loss = summary.swingEnergyLoss;
    QString perPeriod;
    if (loss.perPeriod)
        perPeriod =
            QStringLiteral("%1 % (priemer %2)")
                .arg(percent(*loss.perPeriod),
                     forCount(loss.periods, turning ? QStringList{QStringLiteral("otáčku"),
                                                                  QStringLiteral("otáčky"),
                                                                  QStringLiteral("otáčok")}
                                                    : QStringList{QStringLiteral("periódu"),
                                                                  QStringLiteral("periódy"),
                                                                  QStringLiteral("periód")}));
    else
        perPeriod = QStringLiteral("— (ešte neprebehla celá %1)")
                        .arg(turning ? QStringLiteral("otáčka") : QStringLiteral("perióda"));
    return QStringLiteral("Strata energie za %1 %2, od nastavenia spolu %3 %; bez trenia by "
                          "bola 0 %.")
        .arg(turning ? QStringLiteral("otáčku") : QStringLiteral("periódu"), perPeriod,
             summary.energyLostSinceReset ? percent(*summary.energyLostSinceReset)
                                          : QStringLiteral("—"));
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
                    .arg(i >= timed ? AfterStopMark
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
        row(QStringLiteral("čas otáčky [s]"), number(theory.periodS, 4));
    } else {
        row(QStringLiteral("θₘ [°]"), number(theory.amplitudeRad * DegPerRad, 2));
        row(QStringLiteral("T(θₘ) [s]"),
            number(theory.kind == SwingTheory::Kind::Swing ? theory.periodS : std::nullopt, 4));
    }
    row(QStringLiteral("perióda modelu [s]"), number(summary.modelPeriodS, 4));
    row(QStringLiteral("počet intervalov"), QString::number(statistics.count));
    row(QStringLiteral("merania po zastavení"), QString::number(summary.untimedReadingCount));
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
    return QStringLiteral("kyvadlo-L%1-u%2-v%3.%4")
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
        this, QStringLiteral("Uložiť merania ako CSV"),
        QDir(lastFolder).filePath(proposedFileName(QStringLiteral("csv"))),
        types.join(QStringLiteral(";;")), &type);
    if (!path.isEmpty())
        saveCsv(path, dialectOfFileType(type));
}

void ResultsWindow::chooseGraphFile()
{
    const QString path = chooseFile(QStringLiteral("Uložiť graf ako PNG"), QStringLiteral("png"));
    if (!path.isEmpty())
        saveGraph(path);
}

QString ResultsWindow::chooseFile(const QString &title, const QString &suffix)
{
    return QFileDialog::getSaveFileName(this, title,
                                        QDir(lastFolder).filePath(proposedFileName(suffix)),
                                        QStringLiteral("%1 (*.%2)").arg(suffix.toUpper(), suffix));
}

bool ResultsWindow::saveCsv(const QString &path, CsvDialect dialect)
{
    if (recorder.data().timedReadings().empty()) {
        reportSaveFailure(path, QStringLiteral("Beh nemá žiadne meranie: nie je čo uložiť."));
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
    QString title = QStringLiteral("%1 — L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s")
                        .arg(graphViews->tabText(graphViews->currentIndex()))
                        .arg(run.lengthCm)
                        .arg(run.angleDeg)
                        .arg(run.speedCmPerS);
    if (view == graph && graph->isExactShown())
        title += QStringLiteral("; čiarkovane presný pohyb");
    // Twice the screen's density, so that it stays sharp in a report.
    const QImage image = exportGraph(
        view->size(), 2 * devicePixelRatioF(), title, font(),
        [view](QPainter &painter, const QRect &area) { view->paintForExport(painter, area); });
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        reportSaveFailure(path, QStringLiteral("Obrázok sa nepodarilo zakódovať do PNG."));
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
