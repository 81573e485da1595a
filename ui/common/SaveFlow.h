// Saving a file the same way in every window: the dialog opens in the folder
// the user last saved to or opened from, in any window; the file is written
// whole or not at all (FileWriting); a failure is announced and then said in a
// box over the window, and the folder is remembered only when the file is there.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace SaveFlow {

struct Target {
    QString path;
    QString type; // the file type the user left chosen
};

// The save dialog proposing `proposedName` in the last folder, with `types`
// (";;"-joined into the dialog's filter) and `proposedType` chosen; nothing
// when the user cancels.
std::optional<Target> chooseTarget(QWidget *window, const QString &title,
                                   const QString &proposedName, const QStringList &types,
                                   const QString &proposedType = {});

// The open dialog in the same folder, several files at once.
QStringList chooseFilesToOpen(QWidget *window, const QString &title, const QString &types);

// After a file was written: on success (no failure) the folder is remembered
// and true returned. A failure's message ("Súbor … sa nepodarilo uložiť." and
// the reason) goes to `announce` first, for the window's signal, and then to
// a warning box titled as the window.
bool finish(QWidget *window, const QString &path, const std::optional<QString> &failure,
            const std::function<void(const QString &message)> &announce);

// The folder of a file the user opened, for the next dialog.
void rememberFolderOf(const QString &path);
QString lastFolder();

} // namespace SaveFlow
