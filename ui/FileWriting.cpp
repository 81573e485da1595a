#include "FileWriting.h"

#include <QBuffer>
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
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit();
    if (written)
        return std::nullopt;
    const int error = errno;
    QString reason;
    if (!target.dir().exists())
        reason = QCoreApplication::translate("FileWriting", "Priečinok %1 neexistuje.")
                     .arg(target.dir().path());
    else if (error == ENOSPC || error == EDQUOT)
        reason = QCoreApplication::translate("FileWriting", "Na disku nie je dosť miesta.");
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

std::optional<QString> writePngFile(const QString &path, const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QCoreApplication::translate("FileWriting",
                                           "Obrázok sa nepodarilo zakódovať do PNG.");
    return writeWholeFile(path, png);
}

QString saveFailureMessage(const QString &path, const QString &reason)
{
    //: %1 is the file's path; %2, on the line below, says why.
    return QCoreApplication::translate("FileWriting", "Súbor %1 sa nepodarilo uložiť.\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QStringList csvFileTypes()
{
    // The first is the RFC 4180 file other programs read; the second is for a
    // spreadsheet that reads a comma as the decimal mark.
    return {
        //: A file type in the save dialog; keep "(*.csv)" at the end as it is.
        QCoreApplication::translate("FileWriting", "CSV (čiarka, desatinná bodka) (*.csv)"),
        //: A file type in the save dialog, for a spreadsheet set up for a language whose
        //: decimal mark is a comma; keep "(*.csv)" at the end as it is.
        QCoreApplication::translate(
            "FileWriting", "CSV pre tabuľkový procesor (bodkočiarka, desatinná čiarka) (*.csv)")};
}

CsvDialect dialectOfFileType(const QString &type)
{
    return type == csvFileTypes().at(1) ? CsvDialect::Semicolon : CsvDialect::Comma;
}
