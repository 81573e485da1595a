// Texts the log's tests paste and type: long unbreakable runs, repeats, and
// a sentence of Slovak words for word wrapping.
#pragma once

#include <QString>

inline QString digits(qsizetype count)
{
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(char16_t(u'0' + i % 10));
    return text;
}

inline QString repeated(const QString &piece, qsizetype times)
{
    QString text;
    for (qsizetype i = 0; i < times; ++i)
        text += piece;
    return text;
}

inline const QString Words = QStringLiteral(
    "Kyvadlo sa kýve pod otočným bodom a závažie na tyči ho ťahá späť, kým ho trenie nezastaví.");
