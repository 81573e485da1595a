#include "SeriesWindow.h"

#include "FileWriting.h"
#include "ResultsText.h"
#include "Series.h"
#include "SeriesFigures.h"
#include "SeriesFile.h"
#include "SeriesGraph.h"
#include "WindowKeys.h"
#include "Wording.h"
#include "plot/PlotExport.h"
#include "report/ReportNumbers.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>
#include <set>

namespace {

enum Column {
    RunColumn,
    LengthColumn,
    AngleColumn,
    SpeedColumn,
    AmplitudeColumn,
    IntervalsColumn,
    MeanColumn,
    PeriodsColumn,
    PeriodColumn,
    UncertaintyColumn,
    ExactColumn,
    DeviationColumn,
    InFitColumn,
    ColumnCount
};

// The symbols and units stand as they are in every language.
QString columnTitle(int column)
{
    switch (column) {
    case RunColumn:
        //: The table's column of the runs' numbers
        return QCoreApplication::translate("SeriesWindow", "beh");
    case LengthColumn:
        return QStringLiteral("L [cm]");
    case AngleColumn:
        return QStringLiteral("θ₀ [°]");
    case SpeedColumn:
        return QStringLiteral("v₀ [cm/s]");
    case AmplitudeColumn:
        return QStringLiteral("θₘ [°]");
    case IntervalsColumn:
        return QStringLiteral("n");
    case MeanColumn:
        return QStringLiteral("Δt̄ [s]");
    case PeriodsColumn:
        return QStringLiteral("p");
    case PeriodColumn:
        return QStringLiteral("T [s]");
    case UncertaintyColumn:
        return QStringLiteral("u(T) [s]");
    case ExactColumn:
        return QStringLiteral("T(θₘ) [s]");
    case DeviationColumn:
        //: The table's column of T's deviation from T(θₘ), in per cent
        return QCoreApplication::translate("SeriesWindow", "odchýlka [%]");
    case InFitColumn:
        //: The table's column of check boxes: the run takes part in the fits
        return QCoreApplication::translate("SeriesWindow", "vo fite");
    default:
        return {};
    }
}

// Why a row takes no part in either fit, where the physics is the reason.
QString noSwingReason(const SwingTheory &theory)
{
    switch (theory.kind) {
    //: Stands in a table cell instead of a number: the pendulum goes round
    case SwingTheory::Kind::OverTheTop:
        return QCoreApplication::translate("SeriesWindow", "cez horný bod");
    //: Stands in a table cell instead of a number: it just reaches the top
    case SwingTheory::Kind::Separatrix:
        return QCoreApplication::translate("SeriesWindow", "na separatrixe");
    //: Stands in a table cell instead of a number: the pendulum does not swing
    case SwingTheory::Kind::Rest:
        return QCoreApplication::translate("SeriesWindow", "v pokoji");
    case SwingTheory::Kind::Swing:
        break;
    }
    return {};
}

QString noSwingExplanation(const SwingTheory &theory)
{
    switch (theory.kind) {
    case SwingTheory::Kind::OverTheTop:
        return QCoreApplication::translate("SeriesWindow",
                                           "Kyvadlo prechádza cez horný bod a točí sa dokola: "
                                           "nemá periódu kmitu, preto sa do fitov nepočíta.");
    case SwingTheory::Kind::Separatrix:
        return QCoreApplication::translate("SeriesWindow",
                                           "Kyvadlo práve vystúpi do horného bodu: perióda je "
                                           "nekonečná, preto sa do fitov nepočíta.");
    case SwingTheory::Kind::Rest:
        return QCoreApplication::translate(
            "SeriesWindow", "Kyvadlo visí v pokoji: nekmitá, preto sa do fitov nepočíta.");
    case SwingTheory::Kind::Swing:
        break;
    }
    return {};
}

// A measured value and its uncertainty, rounded to the uncertainty's first
// significant digit (two when that digit is 1 or 2), as a lab report gives them.
QPair<QString, QString> measured(double value, std::optional<double> uncertainty)
{
    if (!uncertainty || !(*uncertainty > 0) || !std::isfinite(*uncertainty))
        return {fixed(value, 4), QString()};
    const double magnitude = std::floor(std::log10(*uncertainty));
    const double leading = *uncertainty / std::pow(10.0, magnitude);
    const int decimals = std::clamp(static_cast<int>(-magnitude) + (leading < 2.95 ? 1 : 0), 0, 8);
    return {fixed(value, decimals), fixed(*uncertainty, decimals)};
}

QString withUncertainty(double value, std::optional<double> uncertainty, const QString &unit)
{
    const auto [shown, error] = measured(value, uncertainty);
    return error.isEmpty() ? QStringLiteral("%1 %2").arg(shown, unit)
                           : QStringLiteral("%1 ± %2 %3").arg(shown, error, unit);
}

QString signedFixed(double value, int decimals)
{
    const QString text = fixed(value, decimals);
    return value > 0 && text.toDouble() != 0 ? QLatin1Char('+') + text : text;
}

} // namespace

// The runs as rows, worked out again whenever the series changes.
class SeriesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    SeriesModel(Series &series, QObject *parent) : QAbstractTableModel(parent), series(series) {}

    void follow()
    {
        beginResetModel();
        rows.clear();
        rows.reserve(series.size());
        for (const SeriesRun &run : series.runs())
            rows.push_back(seriesRowFigures(run));
        endResetModel();
    }

    const std::vector<SeriesRowFigures> &figures() const { return rows; }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : ColumnCount;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        if (index.column() == PeriodsColumn)
            flags |= Qt::ItemIsEditable;
        if (index.column() == InFitColumn)
            flags |= Qt::ItemIsUserCheckable;
        return flags;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount({}))
            return {};
        const SeriesRowFigures &row = rows[static_cast<std::size_t>(index.row())];
        if (role == Qt::TextAlignmentRole)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::ToolTipRole)
            return row.swings ? QVariant() : noSwingExplanation(row.summary.theory);
        if (role == Qt::CheckStateRole && index.column() == InFitColumn)
            return row.inFit ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::EditRole && index.column() == PeriodsColumn)
            return row.periodsPerInterval.halves;
        // The check box says it; the copied table says it in words.
        if (role != Qt::DisplayRole || index.column() == InFitColumn)
            return {};
        return text(row, index.row(), index.column());
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || index.row() >= rowCount({}))
            return false;
        const auto row = static_cast<std::size_t>(index.row());
        bool changed = false;
        if (index.column() == PeriodsColumn && role == Qt::EditRole)
            changed = series.setPeriodsPerInterval(row, PeriodsPerInterval{value.toInt()});
        else if (index.column() == InFitColumn && role == Qt::CheckStateRole)
            changed = series.setInFit(row, value.toInt() == Qt::Checked);
        if (changed)
            emit edited();
        return changed;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= ColumnCount)
            return {};
        return columnTitle(section);
    }

    // What a cell shows; the clipboard copies the same, numbers in a locale.
    static QString text(const SeriesRowFigures &row, int number, int column,
                        const QLocale *locale = nullptr)
    {
        const auto shown = [locale](std::optional<double> value, int decimals) {
            if (!value)
                return QString();
            return locale ? locale->toString(*value, 'f', decimals) : fixed(*value, decimals);
        };
        const RunSummary &summary = row.summary;
        switch (column) {
        case RunColumn:
            return QString::number(number + 1);
        case LengthColumn:
            return QString::number(summary.parameters.lengthCm);
        case AngleColumn:
            return QString::number(summary.parameters.angleDeg);
        case SpeedColumn:
            return QString::number(summary.parameters.speedCmPerS);
        case AmplitudeColumn:
            return row.swings ? shown(summary.theory.amplitudeRad * DegPerRad, 2)
                              : noSwingReason(summary.theory);
        case IntervalsColumn:
            return QString::number(summary.intervals.count);
        case MeanColumn:
            return shown(summary.intervals.meanS, 3);
        case PeriodsColumn:
            return QString::fromStdString(periodsPerIntervalLabel(row.periodsPerInterval));
        case PeriodColumn:
            return shown(row.periodS, 4);
        case UncertaintyColumn:
            return shown(row.periodUncertaintyS, 4);
        case ExactColumn:
            return shown(row.exactPeriodS, 4);
        case DeviationColumn:
            return row.swings ? shown(row.deviationPercent, 2) : noSwingReason(summary.theory);
        case InFitColumn:
            if (row.inFit)
                //: The copied table's word for a run in the fits
                return tr("áno");
            //: The copied table's word for a run left out of the fits
            return tr("nie");
        default:
            return {};
        }
    }

signals:
    void edited();

private:
    Series &series;
    std::vector<SeriesRowFigures> rows;
};

namespace {

// p is chosen from the offered values, not typed.
class PeriodsDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &) const override
    {
        auto *editor = new QComboBox(parent);
        editor->setAccessibleName(
            QCoreApplication::translate("SeriesWindow", "Počet periód v jednom intervale"));
        for (const PeriodsPerInterval periods : offeredPeriodsPerInterval())
            editor->addItem(QString::fromStdString(periodsPerIntervalLabel(periods)),
                            periods.halves);
        // The choice applies at once, as a spreadsheet's drop-down list does.
        connect(editor, &QComboBox::activated, this,
                [this, editor] { emit const_cast<PeriodsDelegate *>(this)->commitData(editor); });
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *box = static_cast<QComboBox *>(editor);
        box->setCurrentIndex(std::max(0, box->findData(index.data(Qt::EditRole))));
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QComboBox *>(editor)->currentData(), Qt::EditRole);
    }
};

} // namespace

SeriesWindow::SeriesWindow(Series &series)
    : series(series), model(new SeriesModel(series, this)), lastFolder(QDir::homePath())
{
    setObjectName(QStringLiteral("seriesWindow"));
    setWindowTitle(tr("Séria meraní"));
    resize(820, 660);
    createControls();
    connect(model, &SeriesModel::edited, this, &SeriesWindow::refresh);
}

SeriesWindow::~SeriesWindow() = default;

void SeriesWindow::createControls()
{
    table = new QTableView(this);
    table->setObjectName(QStringLiteral("seriesTable"));
    table->setAccessibleName(tr("Behy série"));
    table->setModel(model);
    table->setItemDelegateForColumn(PeriodsColumn, new PeriodsDelegate(table));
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
    lessonSelector->addItems({tr("g z dĺžky kyvadla"), tr("Perióda a amplitúda")});
    connect(lessonSelector, &QComboBox::currentIndexChanged, this, [this] {
        shownRevision = ~std::uint64_t{0};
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
    openButton->setToolTip(tr("Pridať behy zo súborov CSV (Ctrl+O)"));
    saveButton->setToolTip(tr("Celú sériu do jedného súboru CSV (Ctrl+S)"));
    copyButton->setToolTip(tr("Tabuľka a výsledky fitov do schránky (Ctrl+C)"));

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
    addShortcut(QKeySequence::Delete, [this] { deleteSelectedRuns(); });
    addShortcut(QKeySequence::Undo, [this] { undoDeletion(); });
    closeOnEscape(this);

    auto *lessonRow = new QHBoxLayout;
    auto *lessonLabel = new QLabel(tr("Ú&loha:"), this);
    lessonLabel->setBuddy(lessonSelector);
    lessonRow->addWidget(lessonLabel);
    lessonRow->addWidget(lessonSelector);
    lessonRow->addStretch(1);

    auto *lesson = new QGroupBox(tr("Výsledok"), this);
    auto *lessonLayout = new QHBoxLayout(lesson);
    lessonLayout->addWidget(graph, 3);
    lessonLayout->addWidget(resultText, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(statusLine, 1);
    buttons->addWidget(openButton);
    buttons->addWidget(saveButton);
    buttons->addWidget(copyButton);
    buttons->addWidget(saveGraphButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table, 2);
    layout->addLayout(lessonRow);
    layout->addWidget(lesson, 3);
    layout->addLayout(buttons);
}

void SeriesWindow::showEvent(QShowEvent *event)
{
    refresh();
    QWidget::showEvent(event);
}

void SeriesWindow::refresh()
{
    // Hidden, it costs nothing: what changed meanwhile is taken in on showing.
    if (!isVisible() || series.revision() == shownRevision)
        return;
    shownRevision = series.revision();
    model->follow();
    const std::vector<LessonRun> runs = lessonRuns(model->figures());
    if (lessonSelector->currentIndex() == 0)
        graph->showGravity(gravityFromLength(runs));
    else
        graph->showAmplitude(periodAgainstAmplitude(runs));
    resultText->setText(lessonText());
}

void SeriesWindow::showStatus(const QString &text)
{
    statusLine->setText(text);
}

QString SeriesWindow::lessonText() const
{
    const std::vector<LessonRun> runs = lessonRuns(model->figures());
    QStringList lines;
    if (lessonSelector->currentIndex() == 1) {
        const std::vector<AmplitudePoint> points = periodAgainstAmplitude(runs);
        lines << tr("Plná čiara: presná perióda T/T₀ = 1/AGM(1, cos(θₘ/2)); "
                    "prerušovaná: 1 + θₘ²/16.");
        if (points.empty())
            lines << tr("Žiadny beh vo fite ešte nekmitá s nameranou periódou.");
        for (const AmplitudePoint &point : points) {
            const QString run = QString::number(point.run + 1);
            const QString amplitude = fixed(point.amplitudeDeg, 1);
            const QString ratio =
                withUncertainty(point.periodRatio, point.periodRatioUncertainty, QString())
                    .trimmed();
            if (point.deviationInU)
                //: %1: the run's number, %4: the point's distance from the curve in
                //: multiples of its uncertainty u
                lines << tr("Beh %1: θₘ = %2°, T/T₀ = %3, od krivky %4 u")
                             .arg(run, amplitude, ratio, signedFixed(*point.deviationInU, 1));
            else
                //: %1: the run's number
                lines << tr("Beh %1: θₘ = %2°, T/T₀ = %3").arg(run, amplitude, ratio);
        }
        return lines.join(QLatin1Char('\n'));
    }

    const GravityLesson lesson = gravityFromLength(runs);
    switch (lesson.problem) {
    case GravityFitProblem::NoRows:
        return tr("Na fit treba aspoň dva behy s rôznou dĺžkou, ktoré kmitajú a sú vo fite: "
                  "zatiaľ nie je žiadny.");
    case GravityFitProblem::OneRow:
        return tr("Na fit treba aspoň dva behy s rôznou dĺžkou, ktoré kmitajú a sú vo fite: "
                  "zatiaľ je len jeden.");
    case GravityFitProblem::AllLengthsEqual:
        return tr("Na fit treba aspoň dva behy s rôznou dĺžkou: všetky behy vo fite majú "
                  "rovnakú dĺžku.");
    case GravityFitProblem::None:
        break;
    }
    const GravityFits &fits = *lesson.fits;
    const int points = static_cast<int>(lesson.points.size());
    switch (fits.weighting) {
    case GravityWeighting::ByUncertainty:
        lines << tr("Fit T² = b·L cez počiatok, vážený w = 1/u(T²)²:");
        break;
    case GravityWeighting::MissingUncertainty:
        lines << tr("Fit T² = b·L cez počiatok, nevážený (niektorý beh má menej ako dva "
                    "intervaly, teda bez u(T)):");
        break;
    case GravityWeighting::ZeroUncertainty:
        lines << tr("Fit T² = b·L cez počiatok, nevážený (niektorý beh má všetky intervaly "
                    "rovnaké, u(T) = 0):");
        break;
    }
    const GravityEstimate &measuredG = fits.measured;
    // A formula, the same in every language.
    lines << QStringLiteral("g = 4π²/b = %1")
                 .arg(withUncertainty(measuredG.gMPerS2, measuredG.uGMPerS2,
                                      QStringLiteral("m/s²")));
    const QString deviationPercent = signedFixed(measuredG.deviationPercent, 2);
    if (measuredG.deviationInU)
        //: %1: in per cent, %2: in multiples of g's uncertainty u(g)
        lines << tr("Odchýlka od 9.80665 m/s²: %1 % = %2 u(g)")
                     .arg(deviationPercent, signedFixed(*measuredG.deviationInU, 1));
    else
        //: %1: in per cent
        lines << tr("Odchýlka od 9.80665 m/s²: %1 %").arg(deviationPercent);
    if (fits.weighted()) {
        if (measuredG.fit.reducedChiSquare)
            lines << tr("u(b) z neistôt behov; χ²/ν = %1 (okolo 1: neistoty vysvetľujú rozptyl "
                        "bodov)")
                         .arg(fixed(*measuredG.fit.reducedChiSquare, 2));
        else
            lines << tr("u(b) z neistôt behov.");
    } else {
        //: %n: the degrees of freedom, the number of points less one
        lines << tr("u(b) z rozptylu bodov okolo priamky (%n stupňov voľnosti).", nullptr,
                    points - 1);
    }
    const LineFit &intercept = fits.withIntercept;
    if (intercept.ok()) {
        lines << tr("S posunutím T² = a + b·L: a = %1, b = %2")
                     .arg(withUncertainty(intercept.intercept, intercept.interceptSd,
                                          QStringLiteral("s²")),
                          withUncertainty(intercept.slope, intercept.slopeSd,
                                          QStringLiteral("s²/m")))
              << tr("(a ďaleko od 0 ukazuje na chybu v meraní dĺžky)");
    }
    const GravityEstimate &corrected = fits.amplitudeCorrected;
    //: %1: g with its uncertainty and unit, %2: its deviation in per cent
    lines << tr("Opravené o amplitúdu (T delené T(θₘ)/T₀): g = %1, odchýlka %2 %")
                 .arg(
                     withUncertainty(corrected.gMPerS2, corrected.uGMPerS2, QStringLiteral("m/s²")),
                     signedFixed(corrected.deviationPercent, 2))
          //: %1: in per cent
          << tr("Konečná amplitúda posunula g o %1 %.")
                 .arg(signedFixed(fits.amplitudeEffectPercent, 2));
    return lines.join(QLatin1Char('\n'));
}

bool SeriesWindow::maySeriesBeDropped()
{
    if (series.size() == 0 || !series.isModified())
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        isVisible() ? this : nullptr, windowTitle(), tr("Uložiť sériu?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return chooseFileToSave();
    return answer == QMessageBox::Discard;
}

void SeriesWindow::newSeries()
{
    if (!maySeriesBeDropped())
        return;
    series.clear();
    showStatus(tr("Nová, prázdna séria."));
    refresh();
}

void SeriesWindow::chooseFilesToOpen()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Otvoriť sériu alebo merania"), lastFolder,
        //: File types of the open dialog: keep each pattern in parentheses and the ;; between
        tr("CSV (*.csv);;Všetky súbory (*)"));
    if (!paths.isEmpty())
        openFiles(paths);
}

bool SeriesWindow::chooseFileToSave()
{
    const QStringList types = csvFileTypes();
    QString type = types.first();
    //: The file name the save dialog proposes: ASCII letters only.
    const QString proposed = tr("seria.csv");
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Uložiť sériu"), QDir(lastFolder).filePath(proposed),
                                     types.join(QStringLiteral(";;")), &type);
    return !path.isEmpty() && saveSeries(path, dialectOfFileType(type));
}

bool SeriesWindow::saveSeries(const QString &path, CsvDialect dialect)
{
    const std::string document = writeSeriesCsv(series.runs(), dialect);
    if (const std::optional<QString> reason =
            writeWholeFile(path, QByteArray::fromStdString(document))) {
        const QString message = saveFailureMessage(path, *reason);
        emit saveFailed(message);
        reportFailure(windowTitle(), message);
        return false;
    }
    lastFolder = QFileInfo(path).absolutePath();
    series.markSaved();
    //: %1: the file's name
    showStatus(tr("Séria uložená do %1.").arg(QFileInfo(path).fileName()));
    refresh();
    return true;
}

bool SeriesWindow::openFiles(const QStringList &paths)
{
    // Every file read before any is taken, so a refused one leaves the series as it was.
    std::vector<SeriesRun> runs;
    for (const QString &path : paths) {
        QFile file(path);
        QString failure;
        if (!file.open(QIODevice::ReadOnly)) {
            //: %1: the file's path, %2: the system's reason
            failure = tr("Súbor %1 sa nepodarilo otvoriť.\nSystém hlási: %2")
                          .arg(QDir::toNativeSeparators(path), file.errorString());
        } else {
            // A series file holds at most a thousand runs of a hundred thousand
            // readings; anything much larger is no such file.
            constexpr qint64 MaxFileBytes = 512LL * 1024 * 1024;
            SeriesFileContents contents;
            if (file.size() > MaxFileBytes) {
                // No line of it is at fault, so the reason names none.
                //: %1: the file's path
                failure = tr("Súbor %1 sa nedá otvoriť ako séria meraní.\nSúbor je príliš veľký.")
                              .arg(QDir::toNativeSeparators(path));
            } else {
                const QByteArray text = file.readAll();
                contents = readSeriesCsv(std::string_view(text.constData(), text.size()));
            }
            if (contents.error) {
                //: %1: the file's path, %2: why, a sentence of its own
                failure =
                    tr("Súbor %1 sa nedá otvoriť ako séria meraní.\n%2")
                        .arg(QDir::toNativeSeparators(path), seriesFileSentence(*contents.error));
            } else {
                for (SeriesRun &run : contents.runs) {
                    // A one-run file says nothing of p: guess it as adding a run does.
                    if (contents.kind == SeriesFileKind::OneRun) {
                        const SeriesRowFigures figures = seriesRowFigures(run);
                        if (figures.summary.intervals.meanS && figures.exactPeriodS)
                            run.periodsPerInterval =
                                guessPeriodsPerInterval(*figures.summary.intervals.meanS,
                                                        *figures.exactPeriodS)
                                    .value_or(PeriodsPerInterval{});
                    }
                    runs.push_back(std::move(run));
                }
            }
        }
        if (!failure.isEmpty()) {
            emit openFailed(failure);
            reportFailure(windowTitle(), failure);
            return false;
        }
    }
    const std::size_t added = runs.size();
    if (series.appendRuns(std::move(runs)) != Series::AppendResult::Appended) {
        //: %1: the largest number of runs a series may have (1000)
        const QString failure =
            tr("Séria by mala viac ako %1 behov: súbory sa nepridali.").arg(MaxSeriesRuns);
        emit openFailed(failure);
        reportFailure(windowTitle(), failure);
        return false;
    }
    lastFolder = QFileInfo(paths.last()).absolutePath();
    showStatus(tr("Pridané behy zo súborov: %1.").arg(added));
    refresh();
    return true;
}

void SeriesWindow::chooseGraphFile()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Uložiť graf ako PNG"),
        QDir(lastFolder)
            .filePath(lessonSelector->currentIndex() == 0
                          //: The file name the save dialog proposes: ASCII letters only.
                          ? tr("seria-g.png")
                          //: The file name the save dialog proposes: ASCII letters only.
                          : tr("seria-amplituda.png")),
        //: File type of the save dialog: keep the pattern in parentheses
        tr("PNG (*.png)"));
    if (!path.isEmpty())
        saveGraph(path);
}

bool SeriesWindow::saveGraph(const QString &path)
{
    // Twice the screen's density, under a line that says what it shows, as
    // the results window saves its graphs.
    const QImage image = exportGraph(
        graph->size(), 2 * devicePixelRatioF(),
        QStringLiteral("%1: %2").arg(windowTitle(), lessonSelector->currentText()), font(),
        [this](QPainter &painter, const QRect &area) { graph->paintForExport(painter, area); });
    if (const std::optional<QString> reason = writePngFile(path, image)) {
        const QString message = saveFailureMessage(path, *reason);
        emit saveFailed(message);
        reportFailure(windowTitle(), message);
        return false;
    }
    lastFolder = QFileInfo(path).absolutePath();
    return true;
}

QString SeriesWindow::tabSeparatedText(const QLocale &givenLocale) const
{
    QLocale locale = givenLocale;
    // A group separator would make a spreadsheet read the number as text.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QStringList header;
    for (int column = 0; column < ColumnCount; ++column)
        header << columnTitle(column);
    QStringList rows{header.join(QLatin1Char('\t'))};
    const std::vector<SeriesRowFigures> &figures = model->figures();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column)
            cells << SeriesModel::text(figures[i], static_cast<int>(i), column, &locale);
        rows << cells.join(QLatin1Char('\t'));
    }

    const auto number = [&locale](std::optional<double> value, int decimals) {
        return value ? locale.toString(*value, 'f', decimals) : QString();
    };
    const auto row = [&rows](const QString &label, const QString &value) {
        rows << label + QLatin1Char('\t') + value;
    };
    const std::vector<LessonRun> runs = lessonRuns(figures);
    const GravityLesson gravity = gravityFromLength(runs);
    rows << QString();
    if (gravity.fits) {
        const GravityFits &fits = *gravity.fits;
        //: The copied results: the fit's row and whether it is weighted
        row(tr("fit"), fits.weighted() ? tr("vážený") : tr("nevážený"));
        row(QStringLiteral("b [s²/m]"), number(fits.measured.fit.slope, 6));
        row(QStringLiteral("u(b) [s²/m]"), number(fits.measured.fit.slopeSd, 6));
        row(QStringLiteral("g [m/s²]"), number(fits.measured.gMPerS2, 4));
        row(QStringLiteral("u(g) [m/s²]"), number(fits.measured.uGMPerS2, 4));
        row(tr("odchýlka g [%]"), number(fits.measured.deviationPercent, 3));
        row(QStringLiteral("χ²/ν"), number(fits.measured.fit.reducedChiSquare, 3));
        row(QStringLiteral("a [s²]"), number(fits.withIntercept.intercept, 6));
        row(QStringLiteral("u(a) [s²]"), number(fits.withIntercept.interceptSd, 6));
        row(tr("b s posunutím [s²/m]"), number(fits.withIntercept.slope, 6));
        row(tr("u(b) s posunutím [s²/m]"), number(fits.withIntercept.slopeSd, 6));
        row(tr("g opravené o amplitúdu [m/s²]"), number(fits.amplitudeCorrected.gMPerS2, 4));
        row(tr("u(g) opravené [m/s²]"), number(fits.amplitudeCorrected.uGMPerS2, 4));
        row(tr("vplyv amplitúdy na g [%]"), number(fits.amplitudeEffectPercent, 3));
    } else {
        row(QStringLiteral("g [m/s²]"), QString());
    }
    rows << QString()
         << QStringList{columnTitle(RunColumn), QStringLiteral("θₘ [°]"), QStringLiteral("T/T₀"),
                        QStringLiteral("u(T/T₀)"),
                        //: The copied results: the column of the exact period ratio
                        tr("presná T/T₀"),
                        //: The copied results: the column of the deviation from the exact
                        //: ratio in multiples of its uncertainty u
                        tr("odchýlka [u]")}
                .join(QLatin1Char('\t'));
    for (const AmplitudePoint &point : periodAgainstAmplitude(runs))
        rows << QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                    .arg(point.run + 1)
                    .arg(number(point.amplitudeDeg, 2), number(point.periodRatio, 5),
                         number(point.periodRatioUncertainty, 5), number(point.exactRatio, 5),
                         number(point.deviationInU, 2));
    return rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void SeriesWindow::copyToClipboard()
{
    putOnClipboard(tabSeparatedText(QLocale::system()));
    showStatus(tr("Tabuľka a výsledky sú v schránke."));
}

void SeriesWindow::deleteSelectedRuns()
{
    std::vector<std::size_t> rows;
    for (const QModelIndex &index : table->selectionModel()->selectedRows())
        rows.push_back(static_cast<std::size_t>(index.row()));
    if (rows.empty() && table->currentIndex().isValid())
        rows.push_back(static_cast<std::size_t>(table->currentIndex().row()));
    const std::size_t deleted = series.deleteRuns(rows);
    if (deleted == 0)
        return;
    //: %n: how many runs were deleted
    showStatus(tr("Odstránené behy: %n (Ctrl+Z ich vráti).", nullptr, static_cast<int>(deleted)));
    refresh();
}

void SeriesWindow::undoDeletion()
{
    if (!series.undoDeletion())
        return;
    showStatus(tr("Odstránené behy sú späť."));
    refresh();
}

void SeriesWindow::showTableMenu(const QPoint &position)
{
    QMenu menu(this);
    QAction *remove = menu.addAction(tr("Odstrániť"), this, &SeriesWindow::deleteSelectedRuns);
    remove->setShortcut(QKeySequence::Delete);
    remove->setEnabled(table->selectionModel()->hasSelection());
    QAction *undo = menu.addAction(tr("Vrátiť odstránené"), this, &SeriesWindow::undoDeletion);
    undo->setShortcut(QKeySequence::Undo);
    undo->setEnabled(series.canUndoDeletion());
    menu.exec(table->viewport()->mapToGlobal(position));
}

void SeriesWindow::reportFailure(const QString &title, const QString &message)
{
    QMessageBox::warning(this, title, message);
}

#include "SeriesWindow.moc"
