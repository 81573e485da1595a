// Writing a file the user chose, the whole of it or nothing, and the CSV types
// a save dialog offers: one rule for every window that saves.
#pragma once

#include "Csv.h"
#include "WholeFile.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

// The image as a PNG file, as writeWholeFile writes: nothing on success,
// otherwise why it failed, an image that would not encode included.
std::optional<QString> writePngFile(const QString &path, const QImage &image);

// "Súbor … sa nepodarilo uložiť." with the reason below it.
QString saveFailureMessage(const QString &path, const QString &reason);

// The save dialog's types, the RFC 4180 file first (the default), and the one
// a chosen type names.
QStringList csvFileTypes();
CsvDialect dialectOfFileType(const QString &type);
