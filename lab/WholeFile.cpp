#include "lab/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

std::optional<QString> writeWholeFile(const QString &path, const QByteArray &contents)
{
    // QSaveFile writes beside the target and renames only when all is written,
    // so a failure leaves nothing half-written behind.
    const QFileInfo target(path);
    if (target.isDir())
        return QCoreApplication::translate("FileWriting",
                                           "Zadaný názov patrí priečinku, nie súboru.");
    QSaveFile file(path);
    errno = 0;
    // Unbuffered: through a buffer, a disk that fills half way through the
    // write is noticed by neither write() nor commit(), and a cut file would
    // take the name; unbuffered, write() returns the short count.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.write(contents) == contents.size() && file.commit();
    if (written)
        return std::nullopt;
    const int error = errno;
    QString reason;
    if (!target.dir().exists())
        reason = QCoreApplication::translate("FileWriting", "Priečinok %1 neexistuje.")
                     .arg(target.dir().path());
    else if (error == ENOSPC || error == EDQUOT)
        reason = QCoreApplication::translate("FileWriting", "Na disku nie je dosť miesta.");
    else if (error == EFBIG)
        reason = QCoreApplication::translate("FileWriting",
                                             "Súbor by bol väčší, ako systém dovoľuje zapísať.");
    else if (error == EACCES || error == EPERM || error == EROFS)
        reason =
            QCoreApplication::translate("FileWriting", "Do priečinka nie je povolené zapisovať.");
    else
        //: %1 is the operating system's own words for the failure.
        reason =
            QCoreApplication::translate("FileWriting", "Systém hlási: %1").arg(file.errorString());
    file.cancelWriting();
    return reason;
}
