// Writing a file the user chose, the whole of it or nothing, and the CSV types
// a save dialog offers: one rule for every window that saves.
#pragma once

#include "Csv.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Nothing on success; otherwise why it failed, in a sentence for the user. A
// failure leaves the file as it was (or absent) and nothing half-written.
std::optional<QString> writeWholeFile(const QString &path, const QByteArray &contents);

// "Súbor … sa nepodarilo uložiť." with the reason below it.
QString saveFailureMessage(const QString &path, const QString &reason);

// The save dialog's types, the RFC 4180 file first (the default), and the one
// a chosen type names.
QStringList csvFileTypes();
CsvDialect dialectOfFileType(const QString &type);
