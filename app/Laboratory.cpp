/*
 * Wires the experiment, the series document and the windows into one program and carries requests
 * between them. The windows announce what the user wants through signals or callbacks, and the
 * handlers here answer by opening a window, adding the current run to the series or deciding
 * whether the program may close. The results, series and handbook windows are built on first use
 * and then kept, so later requests bring back the same window. Series copies left by earlier runs
 * are taken up separately, through the recovery offer.
 */
#include "app/Laboratory.h"

#include "ui/common/Handbook.h"
#include "ui/common/Language.h"
#include "ui/common/NumberFormat.h"
#include "ui/common/WindowPlacement.h"
#include "ui/common/Wording.h"
#include "ui/help/HelpWindow.h"
#include "ui/results/ResultsWindow.h"
#include "ui/series/SeriesWindow.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

Laboratory::Laboratory(Experiment::Pacing pacing, const QString &recoveryFolder)
    : experiment(pacing), seriesDocument(recoveryFolder)
{
    // Calls values() at each request instead of holding a copy, so the experiment needs no
    // knowledge of the window.
    experiment.setInitialValuesSource([this] { return initialValuesWindow.values(); });
    mainWindow.setInitialValuesWindow(&initialValuesWindow);
    // OK steps the swing from where it is; the window then hides, and the
    // main window's activation restarts it from the new values.
    QObject::connect(&initialValuesWindow, &InitialValuesWindow::applied, &experiment,
                     &Experiment::step);
    QObject::connect(&initialValuesWindow, &InitialValuesWindow::dismissed, &mainWindow,
                     [this] { mainWindow.activateWindow(); });
    // Laboratory is no QObject, so the window itself serves as the lambda's context and the
    // connection ends with it.
    QObject::connect(&mainWindow, &MainWindow::resultsRequested, &mainWindow,
                     [this] { openResults(); });
    QObject::connect(&mainWindow, &MainWindow::seriesRequested, &mainWindow,
                     [this] { openSeries(); });
    mainWindow.setCloseGuard([this] { return mayClose(); });
    Handbook::setOpener([this](const QString &section) { openHandbook(section); });
}

Laboratory::~Laboratory()
{
    // The opener is held statically and captures this, so it has to be cleared before the object
    // goes. The destructor stands in this file because the unique_ptr members need the complete
    // window types, which the header only declares.
    Handbook::setOpener({});
}

QString Laboratory::defaultRecoveryFolder()
{
    // The path contains the application's name, so the application object must exist before this
    // is called.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
}

void Laboratory::openResults()
{
    // The connections are made only on creation; repeating them at each opening would run the
    // handlers several times per request.
    if (!resultsWindow) {
        resultsWindow = std::make_unique<ResultsWindow>(experiment.runRecorder());
        resultsWindow->addAction(mainWindow.measureShortcut());
        placeBeside(*resultsWindow, mainWindow);
        QObject::connect(resultsWindow.get(), &ResultsWindow::seriesRequested, resultsWindow.get(),
                         [this] { openSeries(); });
        QObject::connect(resultsWindow.get(), &ResultsWindow::addToSeriesRequested,
                         resultsWindow.get(), [this] { addRunToSeries(); });
    }
    resultsWindow->show();
    resultsWindow->raise();
    resultsWindow->activateWindow();
}

// Creates the window without showing it, so a caller can set a status or ask a question first.
SeriesWindow &Laboratory::ensureSeriesWindow()
{
    if (!seriesWindow) {
        seriesWindow = std::make_unique<SeriesWindow>(seriesDocument);
        seriesWindow->addAction(mainWindow.measureShortcut());
        // The results window's pointer is null here if that window was never opened. Placement
        // happens once, so a window the user has moved stays put.
        placeClearOf(*seriesWindow, mainWindow, resultsWindow.get());
    }
    return *seriesWindow;
}

void Laboratory::openSeries()
{
    SeriesWindow &window = ensureSeriesWindow();
    window.show();
    window.raise();
    window.activateWindow();
}

void Laboratory::openHandbook(const QString &section)
{
    // In the language the program speaks, chosen before any window was made.
    if (!helpWindow)
        helpWindow = std::make_unique<HelpWindow>(languageInUse());
    helpWindow->showSection(section);
}

void Laboratory::addRunToSeries()
{
    const Series::AddResult result = seriesDocument.addRun(experiment.runRecorder());
    SeriesWindow &window = ensureSeriesWindow();
    // Counted after addRun, so the new run is included: with three runs held before, the message
    // names run 4.
    const QString run = QString::number(seriesDocument.size());
    switch (result) {
    case Series::AddResult::Added:
        window.showStatus(tr("Beh %1 pridaný do série.").arg(run));
        break;
    case Series::AddResult::AlreadyInSeries:
        window.showStatus(tr("Tento beh už v sérii je; od pridania nepribudlo "
                             "žiadne meranie."));
        break;
    case Series::AddResult::TooFewReadings:
        window.showStatus(tr("Beh sa nepridal: treba aspoň dve merania od štartu."));
        break;
    case Series::AddResult::TooManyReadings:
        window.showStatus(tr("Beh sa nepridal: má viac ako %1 meraní.").arg(MaxRunReadings));
        break;
    case Series::AddResult::LengthOutOfRange:
        window.showStatus(tr("Beh sa nepridal: dĺžka musí byť od %1 do %2 cm.")
                              .arg(MinLengthCm)
                              .arg(MaxLengthCm));
        break;
    case Series::AddResult::Full:
        window.showStatus(tr("Beh sa nepridal: séria má už %1 behov.").arg(MaxSeriesRuns));
        break;
    case Series::AddResult::TooFewReadingsSinceChange:
        window.showStatus(tr("Beh sa nepridal: počas behu sa zmenili počiatočné hodnoty a od "
                             "poslednej zmeny treba aspoň dve merania; skoršie merania patria "
                             "inému kyvu."));
        break;
    }
    // Refusals open the window too, since the reason is shown in its status.
    openSeries();
}

// The series window is asked, and created if need be, only when there are unsaved runs; its answer
// then decides.
bool Laboratory::mayClose()
{
    // An empty or saved series lets the program close as it always has.
    return !seriesDocument.hasUnsavedRuns() || ensureSeriesWindow().maySeriesBeDropped();
}

void Laboratory::offerRecovery()
{
    for (SeriesRecovery::LeftBehind &file : seriesDocument.leftBehind()) {
        const SeriesFileRead read = readSeriesFile(file.path());
        if (read.failure) {
            reportDamagedRecovery(*read.failure, file.setAside());
            continue;
        }
        // A readable copy without runs has nothing to offer, so it goes without a question.
        if (read.runs.empty()) {
            file.remove();
            continue;
        }
        QMessageBox question(QMessageBox::Question, tr("Séria meraní"),
                             //: %n: the runs the series held, %1: when it last changed
                             tr("Obnoviť sériu z minulého spustenia? (%n behov, naposledy "
                                "zmenená %1)",
                                nullptr, static_cast<int>(read.runs.size()))
                                 .arg(shownDateTime(file.lastModified())),
                             QMessageBox::NoButton, &mainWindow);
        question.setObjectName(QStringLiteral("recoveryQuestion"));
        QPushButton *restore = question.addButton(tr("Obnoviť"), QMessageBox::AcceptRole);
        question.addButton(tr("Zahodiť"), QMessageBox::DestructiveRole);
        question.setDefaultButton(restore);
        question.exec();
        // Only the restore button keeps the copy; any other outcome removes it.
        if (question.clickedButton() != restore) {
            file.remove();
            continue;
        }
        // restore() is given the file, not the runs read above, so it can still fail after a good
        // read and is handled like a damaged copy.
        if (const std::optional<SeriesFileFailure> failure = seriesDocument.restore(file)) {
            reportDamagedRecovery(*failure, file.setAside());
            continue;
        }
        openSeries();
        // The pointer is used unchecked because openSeries() has just made sure the window exists.
        seriesWindow->showStatus(tr("Séria obnovená z minulého spustenia."));
    }
}

void Laboratory::reportDamagedRecovery(const SeriesFileFailure &failure, const QString &setAside)
{
    // Said beside the lab rather than in its way: the program starts as ever.
    QString text = seriesFileFailureMessage(failure);
    if (!setAside.isEmpty())
        //: %1: the path the damaged copy was renamed to
        text += QLatin1Char('\n') + tr("Kópia je odložená ako %1.").arg(setAside);
    // Allocated on the heap because show() returns at once and the box outlives this call. It
    // deletes itself when closed, or goes with the main window, its parent.
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Séria meraní"),
                                tr("Sériu z minulého spustenia sa nepodarilo obnoviť.") +
                                    QLatin1Char('\n') + text,
                                QMessageBox::Ok, &mainWindow);
    box->setObjectName(QStringLiteral("recoveryDamaged"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}
