#include "ui/results/ResultsWindow.h"

#include "sim/RunCsv.h"
#include "sim/RunRecorder.h"
#include "sim/RunSummary.h"
#include "ui/common/FileWriting.h"
#include "ui/common/Handbook.h"
#include "ui/common/SaveFlow.h"
#include "ui/common/WindowKeys.h"
#include "ui/report/RunReport.h"
#include "ui/results/EnergyGraph.h"
#include "ui/results/ReadingsTableModel.h"
#include "ui/results/ResultsViews.h"
#include "ui/widgets/ButtonRows.h"
#include "ui/widgets/PushButton.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

ResultsWindow::ResultsWindow(const RunRecorder &recorder)
    : recorder(recorder), readingsModel(new ReadingsTableModel(recorder, this))
{
    setObjectName(QStringLiteral("resultsWindow"));
    setWindowTitle(tr("Výsledky merania"));
    resize(740, 700);
    createControls();
    refreshTimer = new QTimer(this);
    refreshTimer->setObjectName(QStringLiteral("refreshTimer"));
    refreshTimer->setInterval(RefreshIntervalMs);
    connect(refreshTimer, &QTimer::timeout, this, &ResultsWindow::refresh);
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
    // Every line wraps, so that the facts fit the narrow column a laptop
    // leaves beside the main window, in every language, without scrolling sideways.
    parametersText = makeText(QStringLiteral("parametersText"));
    parametersText->setWordWrap(true);
    theoryText = makeText(QStringLiteral("theoryText"));
    theoryText->setWordWrap(true);
    periodNote = makeText(QStringLiteral("periodNote"));
    periodNote->setWordWrap(true);
    periodNote->hide();
    statisticsText = makeText(QStringLiteral("statisticsText"));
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
    Handbook::addShortcut(this,
                          [this] { return QString::fromLatin1(shownView().handbookSection); });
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

    // The facts scroll down rather than push the window past a laptop's
    // screen when a language, a note or a long run gives them more lines;
    // never sideways, which would hide the ends of the lines that matter most.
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
    factsBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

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

void ResultsWindow::showEvent(QShowEvent *event)
{
    shownRevision.reset(); // whatever happened while hidden
    refresh();
    refreshTimer->start();
    QWidget::showEvent(event);
}

void ResultsWindow::hideEvent(QHideEvent *event)
{
    refreshTimer->stop();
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
    const RunParameters &run = recorder.record().lastPartParameters();
    //: The start of a file name: no spaces or slashes. %1 is the length in cm, %2 the angle in
    //: degrees, %3 the speed in cm/s.
    return tr("kyvadlo-L%1-u%2-v%3").arg(run.lengthCm).arg(run.angleDeg).arg(run.speedCmPerS);
}

QString ResultsWindow::proposedFileName(const QString &suffix) const
{
    return fileStem() + QLatin1Char('.') + suffix;
}

void ResultsWindow::chooseCsvFile()
{
    const std::optional<SaveFlow::Target> target = SaveFlow::chooseTarget(
        this, tr("Uložiť merania ako CSV"), proposedFileName(QStringLiteral("csv")), csvFileTypes(),
        proposedCsvFileType(QLocale::system()));
    if (target)
        saveCsv(target->path, dialectOfFileType(target->type));
}

bool ResultsWindow::saveCsv(const QString &path, CsvDialect dialect)
{
    if (recorder.data().timedReadings().empty())
        return finishSaving(path, tr("Beh nemá žiadne meranie: nie je čo uložiť."));
    // A file's rows carry one set of values: the readings before a change of
    // values within the run were taken on another swing and stay out of it,
    // as they stay out of the analysis.
    const RunParameters &run = recorder.record().lastPartParameters();
    // A run that went on from the swing before has its state at Start beside,
    // so that the file opened as a series' run has the amplitude it had.
    const std::string document =
        readingsCsv(lastPartReadings(recorder), run.angleDeg, run.speedCmPerS, run.lengthCm,
                    dialect, recorder.record().lastPartContinuedFrom());
    return finishSaving(path, writeWholeFile(path, QByteArray::fromStdString(document)));
}

bool ResultsWindow::finishSaving(const QString &path, const std::optional<QString> &failure)
{
    return SaveFlow::finish(this, path, failure,
                            [this](const QString &message) { emit saveFailed(message); });
}
