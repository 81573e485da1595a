/*
 * Shows the series as a table, with the chosen lesson's graph and text below it, and turns
 * buttons, shortcuts and menu entries into calls on the series document. Changes come back by one
 * road: the document signals, refresh() compares revisions, the model works out its figures, and
 * the graph and the text are made from those figures. While the window is hidden that road is
 * closed, and showEvent() catches up. Saving and opening report their outcome in the status line
 * or a message, and the question about unsaved runs relies on the result saving returns.
 */
#include "ui/series/SeriesWindow.h"

#include "lab/SeriesDocument.h"
#include "ui/common/FileWriting.h"
#include "ui/common/Handbook.h"
#include "ui/common/SaveFlow.h"
#include "ui/common/WindowKeys.h"
#include "ui/common/Wording.h"
#include "ui/report/ReportParts.h"
#include "ui/report/SeriesClipboardText.h"
#include "ui/series/HistoryActions.h"
#include "ui/series/PeriodsDelegate.h"
#include "ui/series/RealRunDialog.h"
#include "ui/series/SeriesGraph.h"
#include "ui/series/SeriesLessonViews.h"
#include "ui/series/SeriesTableModel.h"
#include "ui/widgets/ButtonRows.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The model exists before createControls() runs, which hands it to the table. The document is held
// by reference and has to outlive the window.
SeriesWindow::SeriesWindow(SeriesDocument &document)
    : document(document), model(new SeriesTableModel(document, this))
{
    setObjectName(QStringLiteral("seriesWindow"));
    setWindowTitle(tr("Séria meraní"));
    resize(820, 660);
    createControls();
    connect(&document, &SeriesDocument::changed, this, &SeriesWindow::refresh);
}

SeriesWindow::~SeriesWindow() = default;

void SeriesWindow::createControls()
{
    table = new QTableView(this);
    table->setObjectName(QStringLiteral("seriesTable"));
    table->setAccessibleName(tr("Behy série"));
    table->setModel(model);
    table->setItemDelegateForColumn(int(SeriesColumn::Periods), new PeriodsDelegate(table));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, &SeriesWindow::showTableMenu);

    lessonSelector = new QComboBox(this);
    lessonSelector->setObjectName(QStringLiteral("lessonSelector"));
    lessonSelector->setAccessibleName(tr("Úloha"));
    for (const SeriesLessonView &lesson : seriesLessonViews())
        lessonSelector->addItem(lesson.nameText());
    // Connected after the selector is filled, so that the first item, which moves the index from
    // −1 to 0, does not start a refresh before the graph and the labels exist.
    connect(lessonSelector, &QComboBox::currentIndexChanged, this, [this] {
        // Another lesson leaves the series' revision as it was; without forgetting the shown one,
        // refresh() would return early and keep the old graph and text.
        shownRevision.reset();
        refresh();
    });

    graph = new SeriesGraph(this);
    graph->setObjectName(QStringLiteral("seriesGraph"));
    resultText = new QLabel(this);
    resultText->setObjectName(QStringLiteral("resultText"));
    resultText->setTextFormat(Qt::PlainText);
    resultText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    resultText->setWordWrap(true);
    resultText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    statusLine->setTextFormat(Qt::PlainText);
    // A long status, in a longer language, wraps rather than widening the
    // window past a small screen.
    statusLine->setWordWrap(true);
    recoveryWarning = new QLabel(this);
    recoveryWarning->setObjectName(QStringLiteral("recoveryWarning"));
    recoveryWarning->setTextFormat(Qt::PlainText);
    recoveryWarning->setWordWrap(true);
    recoveryWarning->setForegroundRole(QPalette::HighlightedText);
    recoveryWarning->setBackgroundRole(QPalette::Highlight);
    recoveryWarning->setAutoFillBackground(true);
    recoveryWarning->setMargin(4);
    recoveryWarning->hide();

    // The handlers are lambdas without parameters, so the checked flag that clicked carries is
    // dropped, and so is a result such as chooseFileToSave()'s.
    const auto makeButton = [this](const QString &name, const QString &text, auto handler) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    openButton =
        makeButton(QStringLiteral("openButton"), tr("Otvoriť…"), [this] { chooseFilesToOpen(); });
    saveButton = makeButton(QStringLiteral("saveButton"), tr("Uložiť sériu…"),
                            [this] { chooseFileToSave(); });
    copyButton =
        makeButton(QStringLiteral("copyButton"), tr("Kopírovať"), [this] { copyToClipboard(); });
    saveGraphButton = makeButton(QStringLiteral("saveGraphButton"), tr("Uložiť graf…"),
                                 [this] { chooseGraphFile(); });
    protocolButton =
        makeButton(QStringLiteral("protocolButton"), tr("Protokol…"), [this] { openProtocol(); });
    protocolButton->setToolTip(tr("Laboratórny protokol ako ODT, PDF alebo na papier (Ctrl+P)"));
    realRunButton = makeButton(QStringLiteral("realRunButton"), tr("Pridať skutočné meranie…"),
                               [this] { openRealRunDialog(); });
    realRunButton->setToolTip(tr("Časy skutočného kyvadla zo stopiek, vedľa modelu (Ctrl+M)"));
    openButton->setToolTip(tr("Pridať behy zo súborov CSV (Ctrl+O)"));
    saveButton->setToolTip(tr("Celú sériu do jedného súboru CSV (Ctrl+S)"));
    copyButton->setToolTip(tr("Tabuľka a výsledky výpočtu do schránky (Ctrl+C)"));

    // The action has to be added to the window for its keys to work; the window context then lets
    // them work whichever child has the focus.
    const auto addShortcut = [this](const QKeySequence &keys, auto handler) {
        auto *action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    addShortcut(QKeySequence::New, [this] { newSeries(); });
    addShortcut(QKeySequence::Open, [this] { chooseFilesToOpen(); });
    addShortcut(QKeySequence::Save, [this] { chooseFileToSave(); });
    addCopyShortcut(this, [this] { copyToClipboard(); });
    connect(addProtocolShortcut(this), &QAction::triggered, this, &SeriesWindow::openProtocol);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), [this] { openRealRunDialog(); });
    addShortcut(QKeySequence::Delete, [this] { deleteSelectedRuns(); });
    history = new HistoryActions(this, document.undoStack());
    connect(history, &HistoryActions::done, this, &SeriesWindow::showStatus);
    closeOnEscape(this);
    // The section is given as a function rather than a string because it depends on the lesson
    // selected at the time.
    Handbook::addShortcut(
        this, [this] { return QString::fromLatin1(shownLessonView().handbookSection); });

    auto *lessonRow = new ButtonRows(this);
    auto *lessonLabel = new QLabel(tr("Ú&loha:"), this);
    // The buddy makes the label's mnemonic, Alt+L from "Ú&loha", move the focus to the selector.
    lessonLabel->setBuddy(lessonSelector);
    lessonRow->addGroup({lessonLabel, lessonSelector});
    lessonRow->addGroup({realRunButton});

    // The lesson's text scrolls within its column: wrapped into the narrow
    // window a laptop leaves, its height would otherwise squeeze the table
    // to a row or two.
    auto *resultBox = new QScrollArea(this);
    resultBox->setObjectName(QStringLiteral("resultBox"));
    resultBox->setWidget(resultText);
    // The label follows the width of the scroll area, so its text wraps there. With the horizontal
    // bar switched off, a line wider than the column could not be scrolled to.
    resultBox->setWidgetResizable(true);
    resultBox->setFrameShape(QFrame::NoFrame);
    resultBox->setFocusPolicy(Qt::NoFocus);
    resultBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *lesson = new QGroupBox(tr("Výsledok"), this);
    auto *lessonLayout = new QHBoxLayout(lesson);
    // Graph and text share the width 3 to 2 as far as their minimum sizes allow: of 500 pixels,
    // about 300 go to the graph and 200 to the text.
    lessonLayout->addWidget(graph, 3);
    lessonLayout->addWidget(resultBox, 2);

    // The status on a line of its own: beside the buttons, a long one in a
    // window narrowed to fit beside the main window would be a column of words.
    auto *buttons = new ButtonRows(this);
    buttons->setObjectName(QStringLiteral("buttonRows"));
    buttons->addGroup({protocolButton, openButton, saveButton});
    buttons->addGroup({copyButton, saveGraphButton});

    auto *layout = new QVBoxLayout(this);
    // The table and the lesson take the spare height 2 to 3; the rows without a stretch factor
    // keep to the height they ask for.
    layout->addWidget(table, 2);
    layout->addWidget(lessonRow);
    layout->addWidget(lesson, 3);
    layout->addWidget(recoveryWarning);
    layout->addWidget(statusLine);
    layout->addWidget(buttons);
}

void SeriesWindow::showEvent(QShowEvent *event)
{
    // Qt marks a widget visible before it sends the show event, so refresh() does not turn back at
    // its visibility test here.
    refresh();
    QWidget::showEvent(event);
}

// Brings the window up to date in a fixed order: the recovery warning first, then the revision
// test, then the model, and last the graph and the text. It may be called at any time, since an
// unchanged revision ends it early.
void SeriesWindow::refresh()
{
    // Hidden, it costs nothing: what changed meanwhile is taken in on showing.
    if (!isVisible())
        return;
    // Saving mends a failed copy without changing the series.
    showRecoveryFailure();
    if (document.series().revision() == shownRevision)
        return;
    // From here on the revision counts as shown, so a later call for the same one does no work.
    shownRevision = document.series().revision();
    // Must come before the report, which is built from the model's figures; the other way round,
    // the graph and the text would lag one change behind the table.
    model->follow();
    const SeriesReport report(model->figures());
    const SeriesLesson lesson = shownLesson();
    if (lesson == SeriesLesson::GravityFromLength)
        graph->showGravity(report.gravity());
    else
        graph->showAmplitude(report.amplitude());
    QStringList lines = report.lessonLines(lesson);
    const NumberFormat numbers = shownNumbers();
    for (QString &line : lines)
        line = keptTogether(numbers.prose(line));
    resultText->setText(lines.join(QLatin1Char('\n')));
}

// Sets the visibility both ways, so the warning also disappears once the document no longer
// reports a failure.
void SeriesWindow::showRecoveryFailure()
{
    const std::optional<QString> &failure = document.recoveryFailure();
    recoveryWarning->setVisible(failure.has_value());
    if (!failure)
        return;
    //: %1: why the file could not be written, a sentence ending with a full stop
    recoveryWarning->setText(tr("Záložná kópia neuložených behov sa nedá zapísať: %1 "
                                "Keby program spadol, behy by sa stratili; ulož sériu "
                                "na iné miesto.")
                                 .arg(*failure));
}

// Returns while the dialog is still open; the run is added later, from the accepted handler. The
// dialog deletes itself after closing, so the handler copies what it needs from the fields then
// and there.
void SeriesWindow::openRealRunDialog()
{
    auto *dialog = new RealRunDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        SeriesRun run;
        run.real = dialog->pendulum();
        run.timesMs = dialog->timesMs();
        run.periodsPerInterval = dialog->periods();
        run.leftOut = dialog->leftOut();
        // The size is read after the run was added, so it is the new run's number counted from
        // one: with two runs before, the message names run 3.
        switch (document.addRealRun(std::move(run))) {
        case Series::AppendResult::Appended:
            //: %1: the new run's number in the table
            showStatus(tr("Skutočné meranie je v sérii ako beh %1.").arg(document.size()));
            break;
        case Series::AppendResult::TooManyRuns:
            //: %1: the most runs a series may hold
            showStatus(tr("Meranie sa nepridalo: séria má už %1 behov.").arg(MaxSeriesRuns));
            break;
        case Series::AppendResult::InvalidRun:
            // The dialog accepts only what a series keeps.
            break;
        }
    });
    dialog->open();
}

void SeriesWindow::showStatus(const QString &text)
{
    statusLine->setText(text);
    statusLine->setToolTip(text);
}

// True means the caller may go on to replace the series, not that it is already empty. With
// nothing unsaved, or after a successful save, the runs are still in the document; after Discard
// they are gone. Cancel gives false, and so does a save that was called off in the file dialog or
// failed.
bool SeriesWindow::maySeriesBeDropped()
{
    if (!document.hasUnsavedRuns())
        return true;
    // A hidden window is not used as the parent, so the question then stands as a window of its
    // own. Save is the default button, the one Enter presses.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        isVisible() ? this : nullptr, windowTitle(), tr("Séria má neuložené zmeny. Uložiť ju?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return chooseFileToSave();
    if (answer != QMessageBox::Discard)
        return false;
    // Dropped on purpose: nothing is kept for a next start to offer.
    document.clear();
    return true;
}

void SeriesWindow::newSeries()
{
    if (!maySeriesBeDropped())
        return;
    // Needed where the question was not asked or was answered with Save, since both leave the runs
    // in place.
    document.clear();
    showStatus(tr("Nová, prázdna séria."));
}

void SeriesWindow::chooseFilesToOpen()
{
    const QStringList paths = SaveFlow::chooseFilesToOpen(
        this, tr("Otvoriť sériu alebo merania"),
        //: File types of the open dialog: keep each pattern in parentheses and the ;; between
        tr("CSV (*.csv);;Všetky súbory (*)"));
    if (!paths.isEmpty())
        openFiles(paths);
}

// False when no file was chosen as well as when writing failed; maySeriesBeDropped() depends on
// this to keep the runs. The file type picked in the dialog decides the CSV dialect, and the
// system locale decides which type is proposed.
bool SeriesWindow::chooseFileToSave()
{
    const std::optional<SaveFlow::Target> target = SaveFlow::chooseTarget(
        this, tr("Uložiť sériu"),
        //: The file name the save dialog proposes: ASCII letters only.
        tr("seria.csv"), csvFileTypes(), proposedCsvFileType(QLocale::system()));
    return target && saveSeries(target->path, dialectOfFileType(target->type));
}

bool SeriesWindow::saveSeries(const QString &path, CsvDialect dialect)
{
    // The document writes the file while the arguments are evaluated, so finish() receives the
    // outcome of a save already attempted.
    if (!SaveFlow::finish(this, path, document.save(path, dialect),
                          [this](const QString &message) { emit saveFailed(message); }))
        return false;
    //: %1: the file's name
    showStatus(tr("Séria uložená do %1.").arg(QFileInfo(path).fileName()));
    return true;
}

// Needs at least one path, because the last one is used after success to remember the folder. The
// counts in taken make up the status message.
bool SeriesWindow::openFiles(const QStringList &paths)
{
    SeriesFileTaking taken;
    const std::optional<SeriesFileFailure> failure =
        document.size() == 0 ? document.open(paths, &taken) : document.append(paths, &taken);
    if (failure) {
        const QString message = seriesFileFailureMessage(*failure);
        // Emitted before the message box, which blocks until it is closed, so listeners hear of
        // the failure at once.
        emit openFailed(message);
        QMessageBox::warning(this, windowTitle(), message);
        return false;
    }
    SaveFlow::rememberFolderOf(paths.last());
    // The number added is given even when it is 0, the other two counts only above zero: 3 added,
    // 1 skipped and 0 out of the fit make two sentences.
    QStringList sentences{tr("Pridané behy zo súborov: %1.").arg(taken.added)};
    if (taken.skipped > 0)
        //: %n: how many runs of the opened files were left out, being in the series already
        sentences << tr("Preskočené behy, ktoré už v sérii sú: %n.", nullptr,
                        static_cast<int>(taken.skipped));
    if (taken.outOfFit > 0)
        //: %n: how many runs of the opened files were left out of the calculation
        sentences << tr("Mimo výpočtu pre nepravdepodobné časy: %n (dôvod ukáže myš nad riadkom).",
                        nullptr, static_cast<int>(taken.outOfFit));
    showStatus(sentences.join(QLatin1Char(' ')));
    return true;
}

// Built from the figures the model last took in, the same ones the table shows; the locale is left
// to the caller.
QString SeriesWindow::tabSeparatedText(const QLocale &locale) const
{
    return SeriesClipboardText::tabSeparatedText(model->figures(), locale);
}

void SeriesWindow::copyToClipboard()
{
    putOnClipboard(tabSeparatedText(QLocale::system()));
    showStatus(tr("Tabuľka a výsledky sú v schránke."));
}

// Without a selected row the current one is deleted instead: a cursor on the fifth row gives the
// list {4}. When nothing was deleted, the earlier status stays.
void SeriesWindow::deleteSelectedRuns()
{
    std::vector<std::size_t> rows;
    for (const QModelIndex &index : table->selectionModel()->selectedRows())
        rows.push_back(static_cast<std::size_t>(index.row()));
    if (rows.empty() && table->currentIndex().isValid())
        rows.push_back(static_cast<std::size_t>(table->currentIndex().row()));
    const std::size_t deleted = document.deleteRuns(rows);
    if (deleted == 0)
        return;
    //: %n: how many runs were deleted
    showStatus(tr("Odstránené behy: %n (Ctrl+Z ich vráti).", nullptr, static_cast<int>(deleted)));
}

// The menu lives on the stack until exec() returns. Undo and redo are the history's own actions,
// merely listed here, so they outlive it.
void SeriesWindow::showTableMenu(const QPoint &position)
{
    QMenu menu(this);
    QAction *remove = menu.addAction(tr("Odstrániť"), this, &SeriesWindow::deleteSelectedRuns);
    remove->setShortcut(QKeySequence::Delete);
    // Stricter than the Delete key, which falls back on the current row when no row is selected.
    remove->setEnabled(table->selectionModel()->hasSelection());
    menu.addActions({history->undo, history->redo});
    // The table's menu: the section on the series' rows rather than the lesson's.
    Handbook::addMenuItem(&menu, QLatin1String(HandbookSection::Series));
    // The position comes in the viewport's coordinates; mapping it from the table itself would
    // leave out the header's height and open the menu too high.
    menu.exec(table->viewport()->mapToGlobal(position));
}
