// What an ODT from QTextDocumentWriter lacks for a word processor: the
// document's language (spelling, hyphenation), headings its outline lists,
// kept with the paragraph after them, and tables as wide as the text. Qt
// writes a style for each block format ("p" and the format's index) and
// no styles.xml; this rewrites its content.xml and adds one.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QLocale>
#include <QString>

struct OdtStyling {
    QLocale language;
    // Outline level by the name of the paragraph style Qt wrote.
    QHash<QString, int> headingStyles;
    double textWidthMm = 0;
};

// The ODT restyled, or a null array when it cannot be read.
QByteArray styledOdt(const QByteArray &odt, const OdtStyling &styling);
