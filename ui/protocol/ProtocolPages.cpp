// The page engine of the lab protocol: its blocks (headings, paragraphs,
// tables, figures) laid out as a text document, then on A4 pages for a PDF
// or a printer, or written as an ODT.
#include "ui/protocol/LabProtocol.h"

#include "ui/protocol/ProtocolFigure.h"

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
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QUrl>

namespace {

constexpr double MarginMm = 20;
constexpr double MmPerInch = 25.4;
constexpr double TitlePointSize = 16;
constexpr double HeadingPointSize = 12.5;

QFont bodyFont()
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(BodyPointSize);
    return font;
}

} // namespace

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

std::unique_ptr<QTextDocument> LabProtocol::textDocument(Graphs graphs, double dpi) const
{
    // Spacing and rules are in the paint device's pixels: given at 96 dpi.
    const double px = dpi / LogicalDpi;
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
            QTextCharFormat chars = bold;
            chars.setFontPointSize(HeadingPointSize);
            newBlock(format, chars);
            cursor.insertText(heading->text, chars);
        } else if (const auto *paragraph = std::get_if<Paragraph>(&block)) {
            newBlock(plainBlock, plain);
            cursor.insertText(paragraph->text, plain);
        } else if (const auto *table = std::get_if<Table>(&block)) {
            const bool named = table->header.isEmpty();
            const int columns = static_cast<int>(named ? 2 : table->header.size());
            const int rows = static_cast<int>(table->rows.size()) + (named ? 0 : 1);
            QTextTableFormat format;
            format.setCellPadding(3 * px);
            format.setCellSpacing(0);
            format.setBorder(named ? 0 : px);
            format.setBorderBrush(Qt::black);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderCollapse(true);
            format.setHeaderRowCount(named ? 0 : 1);
            format.setTopMargin(4 * px);
            format.setBottomMargin(6 * px);
            if (named)
                format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 28),
                                                  QTextLength(QTextLength::PercentageLength, 72)});
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            cursor.movePosition(QTextCursor::End);
            QTextTable *made = cursor.insertTable(rows, columns, format);
            const auto fill = [&](int row, int column, const QString &text,
                                  const QTextCharFormat &chars) {
                QTextCursor cell = made->cellAt(row, column).firstCursorPosition();
                QTextBlockFormat alignment;
                alignment.setAlignment(!named && table->numeric.value(column)
                                           ? Qt::AlignRight | Qt::AlignAbsolute
                                           : Qt::AlignLeft);
                cell.setBlockFormat(alignment);
                cell.insertText(text, chars);
            };
            int row = 0;
            if (!named) {
                for (int column = 0; column < columns; ++column)
                    fill(0, column, table->header.value(column), bold);
                row = 1;
            }
            for (const QStringList &cells : table->rows) {
                for (int column = 0; column < columns; ++column)
                    fill(row, column, cells.value(column), named && column == 0 ? bold : plain);
                ++row;
            }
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
                newBlock(format, bold);
                cursor.insertText(figure->caption, bold);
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
                newBlock(plainBlock, plain);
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

void LabProtocol::paintPages(QPagedPaintDevice &device) const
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
    const QRectF body(margin - paintable.left(), margin - paintable.top(),
                      full.width() - 2 * margin, full.height() - 2 * margin);

    std::unique_ptr<QTextDocument> document = textDocument(Graphs::Drawn, dpi);
    document->documentLayout()->setPaintDevice(&device);
    document->setPageSize(body.size());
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
        context.clip = QRectF(0, page * body.height(), body.width(), body.height());
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(context.clip);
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
    return bytes;
}
