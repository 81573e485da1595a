// The series as the copy button puts it on the clipboard: the runs' table and
// both lessons' results as tab-separated text, for a spreadsheet to paste.
#pragma once

#include "sim/SeriesFigures.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

class SeriesClipboardText
{
    Q_DECLARE_TR_FUNCTIONS(SeriesReport)

public:
    // Numbers with the locale's decimal separator, the spreadsheet's.
    static QString tabSeparatedText(const SeriesFigures &figures, const QLocale &locale);
};
