// The plain shape the words of a run or a series come in, so that a label, the
// clipboard and a document writer each read the same: a section is a titled
// run of lines, a table a titled header over rows of cells.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct ReportSection {
    QString title;
    QStringList lines;

    QString text() const { return lines.join(QLatin1Char('\n')); }
};

struct ReportTable {
    QString title;
    QStringList header; // none for a table of names and values
    QList<QStringList> rows;
};

// Each row's cells joined by tabs, the header first if there is one: what a
// spreadsheet pasted into takes as its cells.
QStringList tabSeparatedRows(const ReportTable &table);

// The line as a wrapping label should break it: never inside a formula or
// between a number and its unit or its uncertainty. Spaces around = and ±
// and between a number and what measures it become no-break spaces, and a
// slash between two characters of a formula joins them. For the eye only:
// copied text keeps plain spaces.
QString keptTogether(const QString &line);
