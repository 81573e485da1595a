// The page engine of the lab protocol: its blocks (headings, paragraphs,
// tables, figures) laid out as a text document, then on A4 pages for a PDF
// or a printer, or written as an ODT.
#include "ui/protocol/LabProtocol.h"

#include "ui/protocol/OdtStyling.h"
#include "ui/protocol/ProtocolFigure.h"
#include "ui/protocol/ProtocolTable.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

namespace {

constexpr double MarginMm = 20;
constexpr double BodyWidthMm = 210 - 2 * MarginMm;
// The title heads the outline, the sections under it.
constexpr int TitleLevel = 1;
constexpr int SectionLevel = 2;
constexpr double CellPadding = 3; // at 96 dpi
constexpr double RulePx = 1;
constexpr double MmPerInch = 25.4;
constexpr double TitlePointSize = 16;
constexpr double HeadingPointSize = 12.5;

QFont bodyFont()
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(BodyPointSize);
    return font;
}

// Unlike a block's margins, a table's padding, rules, margins and fixed
// widths are scaled to the device by the layout: given at 96 dpi.
QTextTableFormat tableFormat(bool ruled)
{
    QTextTableFormat format;
    format.setCellPadding(CellPadding);
    format.setCellSpacing(0);
    format.setBorder(ruled ? RulePx : 0);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setTopMargin(4);
    format.setBottomMargin(6);
    return format;
}

void fillCell(QTextTable &table, int row, int column, const QString &text,
              const QTextBlockFormat &block, const QTextCharFormat &chars)
{
    QTextCursor cell = table.cellAt(row, column).firstCursorPosition();
    cell.setBlockFormat(block);
    cell.insertText(text, chars);
}

// The student's header: names on the left, what was filled in on the right,
// where a name of one long word still wraps.
void namedTable(QTextCursor &cursor, const QList<QStringList> &rows, const QTextCharFormat &bold,
                const QTextCharFormat &plain)
{
    QTextTableFormat format = tableFormat(false);
    format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 28),
                                      QTextLength(QTextLength::PercentageLength, 72)});
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable *made = cursor.insertTable(static_cast<int>(rows.size()), 2, format);
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < 2; ++column)
            fillCell(*made, row, column, rows[row].value(column), QTextBlockFormat(),
                     column == 0 ? bold : plain);
}

} // namespace

// A table of values, its columns as wide as their numbers (ProtocolTable.h).
void LabProtocol::measuredTable(QTextCursor &cursor, const Table &table,
                                const QPaintDevice &measuring, double bodyWidth, double px,
                                const QTextCharFormat &bold, const QTextCharFormat &plain)
{
    QFont font = plain.font();
    font.setPointSizeF(BodyPointSize);
    const double cellExtra = (2 * CellPadding + RulePx) * px;
    // The table's outer rules lie beyond its columns' widths.
    const TableColumns planned = tableColumns(table.header, table.rows, font, measuring,
                                              bodyWidth - 4 * RulePx * px, cellExtra);
    QTextCharFormat titleChars = bold;
    QTextCharFormat cellChars = plain;
    titleChars.setFontPointSize(planned.pointSize);
    cellChars.setFontPointSize(planned.pointSize);
    for (const TablePart &part : planned.parts) {
        QTextTableFormat format = tableFormat(true);
        format.setHeaderRowCount(1);
        QList<QTextLength> widths;
        double total = 0;
        for (const double width : part.widths) {
            widths << QTextLength(QTextLength::FixedLength, width / px);
            total += width / px;
        }
        format.setColumnWidthConstraints(widths);
        format.setWidth(QTextLength(QTextLength::FixedLength, total));
        cursor.movePosition(QTextCursor::End);
        QTextTable *made = cursor.insertTable(static_cast<int>(table.rows.size()) + 1,
                                              static_cast<int>(part.columns.size()), format);
        for (int at = 0; at < part.columns.size(); ++at) {
            const int column = part.columns[at];
            QTextBlockFormat alignment;
            alignment.setAlignment(table.numeric.value(column) ? Qt::AlignRight | Qt::AlignAbsolute
                                                               : Qt::AlignLeft);
            fillCell(*made, 0, at, table.header.value(column), alignment, titleChars);
            for (int row = 0; row < table.rows.size(); ++row) {
                const QString cell = table.rows[row].value(column);
                QTextBlockFormat block = alignment;
                block.setNonBreakableLines(keptOnOneLine(cell));
                fillCell(*made, row + 1, at, cell, block, cellChars);
            }
        }
    }
}

void LabProtocol::heading(const QString &text)
{
    blocks.emplace_back(Heading{text});
}

void LabProtocol::paragraph(const QString &text)
{
    blocks.emplace_back(Paragraph{text});
}

void LabProtocol::lines(const QStringList &lines)
{
    for (const QString &line : lines)
        paragraph(numbers.prose(line.trimmed()));
}

void LabProtocol::table(const QStringList &header, const QList<QStringList> &rows,
                        const QList<bool> &numeric)
{
    blocks.emplace_back(Table{header, rows, numeric});
}

void LabProtocol::figure(const QString &name, std::function<void(QPainter &, const QRect &)> paint)
{
    //: A graph's caption above it: %1 its number in the protocol, %2 what it shows
    blocks.emplace_back(Figure{tr("Graf %1: %2").arg(++figureCount).arg(name), std::move(paint)});
}

std::unique_ptr<QTextDocument> LabProtocol::textDocument(Graphs graphs,
                                                         const QPaintDevice *device) const
{
    // Without a device, text is measured as a 96 dpi screen would: the ODT's.
    QImage screen(1, 1, QImage::Format_RGB32);
    screen.setDotsPerMeterX(std::lround(LogicalDpi / MmPerInch * 1000));
    screen.setDotsPerMeterY(std::lround(LogicalDpi / MmPerInch * 1000));
    const QPaintDevice &measuring = device ? *device : screen;
    const double dpi = measuring.logicalDpiY();
    // Spacing and rules are in the paint device's pixels: given at 96 dpi.
    const double px = dpi / LogicalDpi;
    const double bodyWidth = BodyWidthMm / MmPerInch * dpi;
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(bodyFont());
    document->setDocumentMargin(0);
    document->setMetaInformation(QTextDocument::DocumentTitle, documentTitle);
    // A name of one long word still wraps, at the page's edge.
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);

    QList<QPair<QString, FigureHandler::Paint>> drawn;
    QTextCursor cursor(document.get());
    QTextBlockFormat plainBlock;
    plainBlock.setBottomMargin(3 * px);
    QTextCharFormat plain;
    plain.setFont(bodyFont());
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);

    // The first block is there already: the title goes into it.
    QTextBlockFormat titleBlock;
    titleBlock.setAlignment(Qt::AlignHCenter);
    titleBlock.setBottomMargin(12 * px);
    titleBlock.setHeadingLevel(TitleLevel);
    QTextCharFormat titleChar = bold;
    titleChar.setFontPointSize(TitlePointSize);
    cursor.setBlockFormat(titleBlock);
    cursor.insertText(documentTitle, titleChar);

    const auto newBlock = [&cursor](const QTextBlockFormat &format, const QTextCharFormat &chars) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock(format, chars);
    };
    for (const Block &block : blocks) {
        if (const auto *heading = std::get_if<Heading>(&block)) {
            QTextBlockFormat format;
            format.setTopMargin(10 * px);
            format.setBottomMargin(4 * px);
            format.setHeadingLevel(SectionLevel);
            QTextCharFormat chars = bold;
            chars.setFontPointSize(HeadingPointSize);
            newBlock(format, chars);
            cursor.insertText(heading->text, chars);
        } else if (const auto *paragraph = std::get_if<Paragraph>(&block)) {
            newBlock(plainBlock, plain);
            cursor.insertText(paragraph->text, plain);
        } else if (const auto *table = std::get_if<Table>(&block)) {
            cursor.movePosition(QTextCursor::End);
            if (table->header.isEmpty())
                namedTable(cursor, table->rows, bold, plain);
            else
                measuredTable(cursor, *table, measuring, bodyWidth, px, bold, plain);
        } else if (const auto *figure = std::get_if<Figure>(&block)) {
            QTextBlockFormat format;
            format.setTopMargin(8 * px);
            format.setBottomMargin(8 * px);
            if (graphs == Graphs::Drawn) {
                newBlock(format, plain);
                QTextCharFormat object;
                object.setObjectType(FigureHandler::ObjectType);
                object.setProperty(FigureHandler::IndexProperty, static_cast<int>(drawn.size()));
                drawn.append({figure->caption, figure->paint});
                cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
            } else {
                // Caption and picture in one paragraph that is never split, so
                // that a word processor keeps them on one page.
                format.setNonBreakableLines(true);
                newBlock(format, bold);
                cursor.insertText(figure->caption + QChar(QChar::LineSeparator), bold);
                // Twice the logical size, so the picture stays sharp on paper.
                QImage image(GraphSize * 2, QImage::Format_RGB32);
                image.setDevicePixelRatio(2);
                image.fill(Qt::white);
                {
                    QPainter painter(&image);
                    painter.setRenderHint(QPainter::Antialiasing);
                    figure->paint(painter, QRect(QPoint(0, 0), GraphSize));
                }
                const QUrl name(QStringLiteral("graph%1.png").arg(drawn.size() + 1));
                drawn.append({figure->caption, figure->paint});
                document->addResource(QTextDocument::ImageResource, name, image);
                QTextImageFormat picture;
                picture.setName(name.toString());
                picture.setWidth(GraphSize.width());
                picture.setHeight(GraphSize.height());
                cursor.insertImage(picture);
            }
        }
    }
    if (graphs == Graphs::Drawn && !drawn.isEmpty()) {
        auto *handler = new FigureHandler(drawn, document.get());
        document->documentLayout()->registerHandler(FigureHandler::ObjectType, handler);
    }
    return document;
}

namespace {

// The bottom of the second line that follows `heading`, in the document's
// coordinates; the document's end when fewer follow.
double followingLinesBottom(const QTextBlock &heading, int lines)
{
    QAbstractTextDocumentLayout *layout = heading.document()->documentLayout();
    double bottom = layout->blockBoundingRect(heading).bottom();
    for (QTextBlock block = heading.next(); block.isValid() && lines > 0; block = block.next()) {
        const QRectF area = layout->blockBoundingRect(block);
        const QTextLayout *text = block.layout();
        for (int line = 0; line < text->lineCount() && lines > 0; ++line, --lines)
            bottom = area.top() + text->lineAt(line).rect().bottom();
    }
    return bottom;
}

// QTextDocument's pagination keeps no heading with its text: a heading that
// would end a page without two lines of its section goes to the next page.
// Each move shifts what follows, so the headings are taken in order.
void keepHeadingsWithText(QTextDocument &document)
{
    const double pageHeight = document.pageSize().height();
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != SectionLevel)
            continue;
        const int page = static_cast<int>(layout->blockBoundingRect(block).top() / pageHeight);
        const double followBottom = followingLinesBottom(block, 2);
        if (static_cast<int>((followBottom - 1) / pageHeight) == page)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }
    // A page break set after the layout leaves the layout of what follows a
    // figure stale: it then paints nothing below the figure. Laid out afresh,
    // every block is where the breaks put it.
    document.markContentsDirty(0, document.characterCount());
    layout->documentSize();
}

} // namespace

namespace {

// The text's rectangle on an A4 page with 2 cm margins, in the device's pixels
// from its paintable area's corner.
QRectF bodyRect(QPagedPaintDevice &device)
{
    // No margins of the device's own: the 2 cm are kept here, on a printer
    // too, whose least margins the paint rectangle's offset accounts for.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    const int dpi = device.logicalDpiY();
    const QPageLayout layout = device.pageLayout();
    const QRectF full = layout.fullRectPixels(dpi);
    const QRectF paintable = layout.paintRectPixels(dpi);
    const double margin = MarginMm / MmPerInch * dpi;
    return {margin - paintable.left(), margin - paintable.top(), full.width() - 2 * margin,
            full.height() - 2 * margin};
}

} // namespace

std::unique_ptr<QTextDocument> LabProtocol::pagedDocument(QPagedPaintDevice &device) const
{
    const QRectF body = bodyRect(device);
    std::unique_ptr<QTextDocument> document = textDocument(Graphs::Drawn, &device);
    document->documentLayout()->setPaintDevice(&device);
    document->setPageSize(body.size());
    keepHeadingsWithText(*document);
    return document;
}

void LabProtocol::paintPages(QPagedPaintDevice &device) const
{
    const QRectF body = bodyRect(device);
    const double margin = MarginMm / MmPerInch * device.logicalDpiY();
    std::unique_ptr<QTextDocument> document = pagedDocument(device);
    const int pages = document->pageCount();

    QPainter painter(&device);
    QFont footer = bodyFont();
    footer.setPointSizeF(BodyPointSize - 1);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        painter.save();
        painter.translate(body.left(), body.top() - page * body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        const QRectF pageRect(0, page * body.height(), body.width(), body.height());
        // The layout moves a line that would cross the page's foot to the next
        // page's very top, and draws every line that starts no lower than the
        // clip's bottom: a pixel short, such a line is drawn on its own page
        // only, not clipped away in this one's text as well.
        context.clip = pageRect.adjusted(0, 0, 0, -1);
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(pageRect);
        document->documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footer);
        painter.setPen(Qt::black);
        //: The page number at a protocol page's foot: %1 this page, %2 of how many
        painter.drawText(QRectF(body.left(), body.bottom() + margin / 3, body.width(), margin / 2),
                         Qt::AlignHCenter | Qt::AlignTop,
                         tr("Strana %1 z %2").arg(page + 1).arg(pages));
    }
}

QByteArray LabProtocol::pdf() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setTitle(documentTitle);
        writer.setCreator(QStringLiteral("Torvela"));
        paintPages(writer);
    }
    return bytes;
}

QByteArray LabProtocol::odt() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    std::unique_ptr<QTextDocument> document = textDocument(Graphs::Pictures);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(document.get()))
        return {};
    OdtStyling styling{displayLocale(), {}, BodyWidthMm};
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (const int level = block.blockFormat().headingLevel(); level > 0)
            styling.headingStyles.insert(QStringLiteral("p%1").arg(block.blockFormatIndex()),
                                         level);
    return styledOdt(bytes, styling);
}
