#include "ui/common/FileWriting.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

CsvDialect spreadsheetDialect(const QLocale &locale)
{
    return locale.decimalPoint() == QLatin1String(",") ? CsvDialect::Semicolon : CsvDialect::Comma;
}

QString proposedCsvFileType(const QLocale &locale)
{
    return csvFileTypes().at(spreadsheetDialect(locale) == CsvDialect::Semicolon ? 1 : 0);
}
