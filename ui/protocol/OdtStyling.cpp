/*
 * Turns the ODT that Qt wrote into one a word processor handles as a structured document, working
 * on the zip archive in memory. styledOdt unpacks the entries, sends content.xml through
 * restyledContent and the manifest through withStylesListed, adds the styles.xml that stylesXml
 * builds, and packs everything again. The two XML parts depend on each other: paragraph styles in
 * content.xml name as parents the heading styles that styles.xml defines, so both take those names
 * from headingStyleName. A null array from a helper means failure and makes styledOdt return null
 * as well.
 */
#include "ui/protocol/OdtStyling.h"

#include <QBuffer>
#include <QList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <utility>
#include <zlib.h>

namespace {

// Elements are matched by these namespaces, so the prefixes Qt picked in content.xml do not
// matter.
const QString TextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString StyleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString MimetypeEntry = QStringLiteral("mimetype");

// _20_ is how ODF writes a space inside a style name: level 2 gives Heading_20_2, which stylesXml
// shows to the user as Heading 2.
QString headingStyleName(int level)
{
    return QStringLiteral("Heading_20_%1").arg(level);
}

// The common styles: the language every paragraph inherits, and the headings
// the outline lists, each kept on the page of the paragraph after it.
QByteArray stylesXml(const QLocale &language)
{
    // sk_SK splits into language sk and country SK; a name without an underscore leaves the
    // country empty, since value() gives an empty string past the end.
    const QStringList name = language.name().split(QLatin1Char('_'));
    QString headings;
    // Just the two levels LabProtocol uses, title and section; another level in headingStyles
    // would name a parent that is not defined here.
    for (const int level : {1, 2})
        headings += QStringLiteral(
                        R"(<style:style style:name="%1" style:display-name="Heading %2" )"
                        R"(style:family="paragraph" style:parent-style-name="Standard" )"
                        R"(style:default-outline-level="%2" style:class="text">)"
                        R"(<style:paragraph-properties fo:keep-with-next="always"/></style:style>)")
                        .arg(headingStyleName(level))
                        .arg(level);
    return QStringLiteral(
               R"(<?xml version="1.0" encoding="UTF-8"?>)"
               R"(<office:document-styles )"
               R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
               R"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" )"
               R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
               R"(xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" )"
               R"(office:version="1.2"><office:styles>)"
               R"(<style:default-style style:family="paragraph">)"
               R"(<style:paragraph-properties fo:orphans="2" fo:widows="2"/>)"
               R"(<style:text-properties fo:language="%1" fo:country="%2"/></style:default-style>)"
               R"(<style:style style:name="Standard" style:family="paragraph" style:class="text"/>)"
               R"(%3</office:styles></office:document-styles>)")
        .arg(name.value(0), name.value(1), headings)
        .toUtf8();
}

// Qt's content.xml with its heading paragraphs as headings and its tables'
// widths in units ODF knows: a percentage of the table for a column (Qt
// writes "28%", which ODF has no such width for), the text's width for the
// table (Qt writes a percentage as points).
QByteArray restyledContent(const QByteArray &content, const OdtStyling &styling)
{
    QByteArray rewritten;
    QXmlStreamReader reader(content);
    QXmlStreamWriter writer(&rewritten);
    while (!reader.atEnd()) {
        reader.readNext();
        // Everything but a start tag is copied as read. An end tag closes whatever element the
        // writer has open, so a text:p renamed to text:h below is closed as text:h without any
        // bookkeeping.
        if (!reader.isStartElement()) {
            writer.writeCurrentToken(reader);
            continue;
        }
        QXmlStreamAttributes attributes = reader.attributes();
        QString name = reader.name().toString();
        const QString styleName = attributes.value(TextNs, QStringLiteral("style-name")).toString();
        QList<std::pair<QString, QString>> added; // in the style namespace
        if (reader.namespaceUri() == TextNs && name == QLatin1String("p") &&
            styling.headingStyles.contains(styleName)) {
            // A paragraph of style p5, listed at level 2, becomes a text:h with outline-level 2;
            // it keeps its style-name, and with it the look Qt gave it.
            name = QStringLiteral("h");
            attributes.append(TextNs, QStringLiteral("outline-level"),
                              QString::number(styling.headingStyles.value(styleName)));
        } else if (reader.namespaceUri() == StyleNs && name == QLatin1String("style")) {
            // The definition of that p5 gets Heading_20_2 as its parent, so it inherits what the
            // heading style sets and p5 does not.
            const QString own = attributes.value(StyleNs, QStringLiteral("name")).toString();
            if (styling.headingStyles.contains(own))
                added << std::pair{QStringLiteral("parent-style-name"),
                                   headingStyleName(styling.headingStyles.value(own))};
        } else if (reader.namespaceUri() == StyleNs) {
            // A replaced width is left out of the copy and goes into added, since the same
            // attribute twice would make the XML malformed. With textWidthMm 170 a table's width
            // becomes 170mm whatever it was; a column's 28% becomes rel-column-width 28*, a share
            // relative to the other columns, while column widths in other units are copied
            // unchanged.
            QXmlStreamAttributes kept;
            for (const QXmlStreamAttribute &attribute : std::as_const(attributes)) {
                const QString value = attribute.value().toString();
                if (name == QLatin1String("table-properties") &&
                    attribute.name() == QLatin1String("width"))
                    added << std::pair{QStringLiteral("width"),
                                       QString::number(styling.textWidthMm) + QStringLiteral("mm")};
                else if (name == QLatin1String("table-column-properties") &&
                         attribute.name() == QLatin1String("column-width") &&
                         value.endsWith(QLatin1Char('%')))
                    added << std::pair{QStringLiteral("rel-column-width"),
                                       value.chopped(1) + QLatin1Char('*')};
                else
                    kept.append(attribute);
            }
            attributes = kept;
        }
        writer.writeStartElement(reader.namespaceUri().toString(), name);
        // Declarations come before the attributes, so that these find their prefixes already
        // bound; for an undeclared namespace the writer would make up its own.
        for (const QXmlStreamNamespaceDeclaration &declared : reader.namespaceDeclarations())
            writer.writeNamespace(declared.namespaceUri().toString(), declared.prefix().toString());
        writer.writeAttributes(attributes);
        for (const auto &[attribute, value] : added)
            writer.writeAttribute(StyleNs, attribute, value);
    }
    // atEnd() is also true after a parse error, so the loop can stop halfway: what was written by
    // then is a fragment and is dropped.
    if (reader.hasError())
        return {};
    return rewritten;
}

// Adds styles.xml to the manifest, which has to list the files an ODF package holds. It works on
// plain text and relies on the manifest: prefix in the closing tag; without that tag the result is
// null.
QByteArray withStylesListed(QByteArray manifest)
{
    const QByteArray end = "</manifest:manifest>";
    const qsizetype at = manifest.lastIndexOf(end);
    if (at < 0)
        return {};
    manifest.insert(at, R"(<manifest:file-entry manifest:media-type="text/xml" )"
                        R"(manifest:full-path="styles.xml"/>)");
    return manifest;
}

} // namespace

QByteArray styledOdt(const QByteArray &odt, const OdtStyling &styling)
{
    QByteArray source = odt;
    QBuffer input(&source);
    QuaZip reading(&input);
    if (!reading.open(QuaZip::mdUnzip))
        return {};
    // The entries are gathered first, because they are changed in place and reordered before the
    // new archive is begun.
    QList<std::pair<QString, QByteArray>> entries;
    for (bool more = reading.goToFirstFile(); more; more = reading.goToNextFile()) {
        QuaZipFile file(&reading);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        entries << std::pair{file.getActualFileName(), file.readAll()};
    }
    reading.close();
    for (auto &[name, bytes] : entries) {
        if (name == QLatin1String("content.xml"))
            bytes = restyledContent(bytes, styling);
        else if (name == QLatin1String("META-INF/manifest.xml"))
            bytes = withStylesListed(bytes);
        // Null, not empty, is the test, as that is what both helpers return on failure.
        if (bytes.isNull())
            return {};
    }
    // Added without a look for an existing one: the archive passed in must not hold a styles.xml,
    // or it would end up with two.
    entries << std::pair{QStringLiteral("styles.xml"), stylesXml(styling.language)};
    // The mimetype first and stored, as ODF asks, so a reader knows the file by its first bytes.
    std::stable_partition(entries.begin(), entries.end(),
                          [](const auto &entry) { return entry.first == MimetypeEntry; });

    QByteArray written;
    QBuffer output(&written);
    QuaZip writing(&output);
    if (!writing.open(QuaZip::mdCreate))
        return {};
    for (const auto &[name, bytes] : std::as_const(entries)) {
        QuaZipFile file(&writing);
        const bool stored = name == MimetypeEntry;
        // Method 0 with level 0 stores the bytes uncompressed; the other entries are deflated at
        // zlib's default level. A write that takes fewer bytes than the entry has counts as a
        // failure.
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0,
                       stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION) ||
            file.write(bytes) != bytes.size())
            return {};
        // A zip can have one entry open for writing at a time, so this one ends before the next
        // begins.
        file.close();
    }
    writing.close();
    // Asked after close(), which still writes the archive's central directory and returns no
    // result of its own.
    if (writing.getZipError() != 0)
        return {};
    return written;
}
