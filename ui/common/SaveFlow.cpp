/*
 * Saving runs in two halves around the caller's own write: chooseTarget asks for the path and
 * type, and finish takes the outcome of the write. Both share one remembered folder, held in
 * memory only, where the open dialog starts too. Cancelling a dialog leaves it unchanged.
 */
#include "ui/common/SaveFlow.h"

#include "ui/common/FileWriting.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

namespace {

// One memory for every window while the program runs: a class saves its CSV,
// its graph and its protocol into one folder.
QString &rememberedFolder()
{
    static QString folder;
    return folder;
}

} // namespace

namespace SaveFlow {

QString lastFolder()
{
    const QString &folder = rememberedFolder();
    return folder.isEmpty() ? QDir::homePath() : folder;
}

void rememberFolderOf(const QString &path)
{
    rememberedFolder() = QFileInfo(path).absolutePath();
}

std::optional<Target> chooseTarget(QWidget *window, const QString &title,
                                   const QString &proposedName, const QStringList &types,
                                   const QString &proposedType)
{
    // Passed by address: the dialog starts with this type and writes back the one chosen.
    QString type = proposedType;
    const QString path =
        QFileDialog::getSaveFileName(window, title, QDir(lastFolder()).filePath(proposedName),
                                     types.join(QStringLiteral(";;")), &type);
    if (path.isEmpty())
        return std::nullopt;
    return Target{path, type};
}

QStringList chooseFilesToOpen(QWidget *window, const QString &title, const QString &types)
{
    // The folder is not remembered here; the caller passes an opened file to rememberFolderOf.
    return QFileDialog::getOpenFileNames(window, title, lastFolder(), types);
}

bool finish(QWidget *window, const QString &path, const std::optional<QString> &failure,
            const std::function<void(const QString &message)> &announce)
{
    if (!failure) {
        rememberFolderOf(path);
        return true;
    }
    const QString message = saveFailureMessage(path, *failure);
    if (announce)
        announce(message);
    // Blocks until the user dismisses the box; window must not be null, as its title is read.
    QMessageBox::warning(window, window->windowTitle(), message);
    return false;
}

} // namespace SaveFlow
