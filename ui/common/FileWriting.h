// Writing a file the user chose, the whole of it or nothing, and the CSV types
// a save dialog offers: one rule for every window that saves.
#pragma once

#include "lab/WholeFile.h"
#include "sim/Csv.h"

#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

// The image as a PNG file, as writeWholeFile writes: nothing on success,
// otherwise why it failed, an image that would not encode included.
std::optional<QString> writePngFile(const QString &path, const QImage &image);

// "Súbor … sa nepodarilo uložiť." with the reason below it.
QString saveFailureMessage(const QString &path, const QString &reason);

// The save dialog's types, the RFC 4180 file first, and the one a chosen type names.
QStringList csvFileTypes();
CsvDialect dialectOfFileType(const QString &type);

// The file a spreadsheet set up for the locale reads as numbers: where the
// locale writes a decimal comma, it takes a comma in a number for the decimal
// mark and splits the columns at semicolons; a file of decimal points stays
// text to it.
CsvDialect spreadsheetDialect(const QLocale &locale);
// The type of csvFileTypes() the save dialog proposes under the locale.
QString proposedCsvFileType(const QLocale &locale);
