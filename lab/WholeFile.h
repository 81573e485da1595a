// Writing a file whole or not at all: the user's saved files and the series'
// recovery copy alike.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Nothing on success; otherwise why it failed, in a sentence for the user. A
// failure leaves the file as it was (or absent) and nothing half-written.
std::optional<QString> writeWholeFile(const QString &path, const QByteArray &contents);
