#include "FileWriting.h"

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
        return QStringLiteral("Zadaný názov patrí priečinku, nie súboru.");
    QSaveFile file(path);
    errno = 0;
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit();
    if (written)
        return std::nullopt;
    const int error = errno;
    QString reason;
    if (!target.dir().exists())
        reason = QStringLiteral("Priečinok %1 neexistuje.").arg(target.dir().path());
    else if (error == ENOSPC || error == EDQUOT)
        reason = QStringLiteral("Na disku nie je dosť miesta.");
    else if (error == EACCES || error == EPERM || error == EROFS)
        reason = QStringLiteral("Do priečinka nie je povolené zapisovať.");
    else
        reason = QStringLiteral("Systém hlási: %1").arg(file.errorString());
    file.cancelWriting();
    return reason;
}

QString saveFailureMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Súbor %1 sa nepodarilo uložiť.\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QStringList csvFileTypes()
{
    return {QStringLiteral("CSV (čiarka, desatinná bodka) (*.csv)"),
            QStringLiteral("CSV pre tabuľkový procesor (bodkočiarka, desatinná čiarka) (*.csv)")};
}

CsvDialect dialectOfFileType(const QString &type)
{
    return type == csvFileTypes().at(1) ? CsvDialect::Semicolon : CsvDialect::Comma;
}
