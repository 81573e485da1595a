#include "ui/common/FileDialogFit.h"

#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>

namespace {

void fit(QFileDialog &dialog)
{
    // Its parts are found by the names Qt's dialog gives them; should a Qt
    // release rename one, the dialog simply stays as Qt lays it out.
    auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *places = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
    int extraWidth = 0;
    if (details) {
        // The size, type and date columns follow their contents as the
        // folder's files come in; the name column keeps what is left.
        QHeaderView *header = details->header();
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    if (places && splitter && splitter->count() == 2) {
        const int wanted = places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                           places->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QList<int> sizes = splitter->sizes();
        if (sizes[0] < wanted) {
            extraWidth += wanted - sizes[0];
            sizes[1] += sizes[0] - wanted;
            sizes[0] = wanted;
            splitter->setSizes(sizes);
        }
    }
    // Wide enough for the columns next to a name of some length, and never
    // wider than the screen.
    const int wanted = std::max(dialog.width() + extraWidth, 760);
    const QScreen *screen = dialog.screen();
    const int room = screen ? screen->availableGeometry().width() : wanted;
    dialog.resize(std::min(wanted, room), dialog.height());
}

} // namespace

bool FileDialogFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show)
        if (auto *dialog = qobject_cast<QFileDialog *>(watched))
            fit(*dialog);
    return QObject::eventFilter(watched, event);
}
