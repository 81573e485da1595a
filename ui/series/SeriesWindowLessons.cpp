// The series window's lessons as they leave it: the one shown, its graph
// saved as a picture, and the protocol of the lessons chosen.
#include "ui/series/SeriesWindow.h"

#include "lab/SeriesDocument.h"
#include "ui/common/FileWriting.h"
#include "ui/common/NumberFormat.h"
#include "ui/common/SaveFlow.h"
#include "ui/plot/PlotExport.h"
#include "ui/plot/PlotStyle.h"
#include "ui/plot/SeriesPlot.h"
#include "ui/protocol/ProtocolDialog.h"
#include "ui/report/SeriesReport.h"
#include "ui/series/SeriesGraph.h"
#include "ui/series/SeriesLessonViews.h"
#include "ui/series/SeriesTableModel.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <algorithm>

SeriesLesson SeriesWindow::shownLesson() const
{
    return shownLessonView().lesson;
}

const SeriesLessonView &SeriesWindow::shownLessonView() const
{
    return seriesLessonViews()[static_cast<std::size_t>(
        std::max(0, lessonSelector->currentIndex()))];
}

void SeriesWindow::chooseGraphFile()
{
    const std::optional<SaveFlow::Target> target = SaveFlow::chooseTarget(
        this, tr("Uložiť graf ako PNG"), shownLessonView().graphFileNameText(),
        //: File type of the save dialog: keep the pattern in parentheses
        {tr("PNG (*.png)")});
    if (target)
        saveGraph(target->path);
}

bool SeriesWindow::saveGraph(const QString &path)
{
    // Twice the screen's density, under a line that says what it shows, as
    // the results window saves its graphs.
    // The legend below the plot: in a report the window's sentences are not
    // beside it to say what its marks are.
    const int legendHeight = SeriesLegend::height(font());
    const SeriesRunKinds kinds = SeriesReport(model->figures()).runKinds(shownLesson());
    const QImage image =
        exportGraph(graph->size() + QSize(0, legendHeight), 2 * devicePixelRatioF(), graphTitle(),
                    font(), [this, legendHeight, kinds](QPainter &painter, const QRect &area) {
                        graph->paintForExport(painter, area.adjusted(0, 0, 0, -legendHeight));
                        SeriesLegend::paint(painter,
                                            QRect(area.left(), area.bottom() - legendHeight + 1,
                                                  area.width(), legendHeight),
                                            shownLesson(), PlotStyle::print(), font(), kinds);
                    });
    return SaveFlow::finish(this, path, writePngFile(path, image),
                            [this](const QString &message) { emit saveFailed(message); });
}

QString SeriesWindow::graphTitle() const
{
    const QString title =
        QStringLiteral("%1: %2").arg(windowTitle(), lessonSelector->currentText());
    const QString result =
        shownNumbers().prose(SeriesReport(model->figures()).resultFormula(shownLesson()));
    return result.isEmpty() ? title : QStringLiteral("%1 — %2").arg(title, result);
}

void SeriesWindow::openProtocol()
{
    // A choice a lesson, the shown one ticked, and last the graphs.
    const std::span<const SeriesLessonView> lessonViews = seriesLessonViews();
    QList<ProtocolDialog::Choice> choices;
    for (const SeriesLessonView &lesson : lessonViews)
        choices.append({QLatin1String(lesson.choiceName), lesson.choiceLabel(),
                        lesson.lesson == shownLesson()});
    choices.append({QStringLiteral("graphBox"), tr("&Graf"), true});
    // Made on each way out from the series as it is then: the window stays live.
    auto *dialog = new ProtocolDialog(
        this,
        //: The file name the save dialog proposes: ASCII letters only.
        tr("protokol-seria"), choices,
        [this, lessonViews](const ProtocolHeader &header, const QList<bool> &on) {
            QList<SeriesLesson> lessons;
            for (std::size_t i = 0; i < lessonViews.size(); ++i)
                if (on.value(static_cast<qsizetype>(i)))
                    lessons << lessonViews[i].lesson;
            model->follow();
            return LabProtocol::ofSeries(document.runs(), model->figures(), lessons,
                                         on.value(static_cast<qsizetype>(lessonViews.size())),
                                         header);
        });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ProtocolDialog::saveFailed, this, &SeriesWindow::saveFailed);
    dialog->open();
}
