// The lab protocol a student hands in: a run or a series written out as
// school guides ask (header, task, equipment, theory, procedure, the measured
// values, the processing, the graph, the result and a conclusion), in the
// program's language with its decimal mark. Every figure and sentence of the
// result comes from the reports (RunReport and RunConclusion, SeriesReport and
// SeriesConclusion); this only orders them into a document, and its page
// engine (ProtocolPages.cpp) lays that out as an ODT, or on A4 pages for a PDF
// or a printer. The run's protocol is in RunProtocol.cpp, the series' in
// SeriesProtocol.cpp.
#pragma once

#include "sim/SeriesLessons.h"
#include "ui/common/NumberFormat.h"
#include "ui/protocol/RunFigures.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>
#include <variant>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QTextCharFormat;
class QTextCursor;
class QPainter;
class QRect;
class QTextDocument;
struct SeriesFigures;
struct SeriesRun;

// What the student fills in at the top of the page.
struct ProtocolHeader {
    QString name = {};
    QString schoolClass = {};
    QString date = {};
    QString coworkers = {};
};

class LabProtocol
{
    Q_DECLARE_TR_FUNCTIONS(LabProtocol)

public:
    // A series, with the lessons' processing in the order given (the first
    // names the protocol; none, the g lesson's title over the table alone).
    // The figures are the runs' (seriesFigures), whose times it lists too.
    static LabProtocol ofSeries(std::span<const SeriesRun> runs, const SeriesFigures &figures,
                                const QList<SeriesLesson> &lessons, bool withGraphs,
                                const ProtocolHeader &header);
    // One run, with these of its graphs. They paint from the recorder, which
    // must outlive the protocol and not change meanwhile.
    static LabProtocol ofRun(const RunPicture &run, const QList<RunFigure> &figures,
                             const ProtocolHeader &header);

    QString title() const { return documentTitle; }

    // Graphs drawn by the plots' own painting, as vectors on a page; or as
    // pictures, which is all an ODT can hold. Text measured and spaced for the
    // device (none: a 96 dpi screen's).
    enum class Graphs { Drawn, Pictures };
    std::unique_ptr<QTextDocument> textDocument(Graphs graphs,
                                                const QPaintDevice *device = nullptr) const;

    // A4 pages with 2 cm margins, numbered at the foot, onto a PDF writer or a printer.
    void paintPages(QPagedPaintDevice &device) const;
    // The document as paintPages lays it out on the device's pages.
    std::unique_ptr<QTextDocument> pagedDocument(QPagedPaintDevice &device) const;
    QByteArray pdf() const;
    QByteArray odt() const;

    // A graph's logical size: as wide as the text of an A4 page at 96 dpi.
    static constexpr QSize GraphSize{640, 380};

private:
    struct Heading {
        QString text;
    };
    struct Paragraph {
        QString text;
    };
    struct Table {
        QStringList header; // none for a table of names and values
        QList<QStringList> rows;
        QList<bool> numeric; // right-aligned, so that equal decimals line up on the mark
    };
    struct Figure {
        QString caption;
        std::function<void(QPainter &, const QRect &)> paint;
    };
    using Block = std::variant<Heading, Paragraph, Table, Figure>;

    explicit LabProtocol(const QString &title);

    static void measuredTable(QTextCursor &cursor, const Table &table,
                              const QPaintDevice &measuring, double bodyWidth, double px,
                              const QTextCharFormat &bold, const QTextCharFormat &plain);

    void heading(const QString &text);
    void paragraph(const QString &text);
    // Each a paragraph, numbers given the language's decimal mark.
    void lines(const QStringList &lines);
    void table(const QStringList &header, const QList<QStringList> &rows,
               const QList<bool> &numeric);
    void figure(const QString &name, std::function<void(QPainter &, const QRect &)> paint);

    void header(const ProtocolHeader &filled);
    // What was timed: the program's model, a real pendulum, or both.
    void equipment(bool model, bool realPendulum);
    void discussion();
    // The theory both protocols start from: the period of small swings, and
    // of a swing of any amplitude.
    static QString smallSwingPeriod();
    static QString amplitudePeriod();

    QString documentTitle;
    NumberFormat numbers;
    std::vector<Block> blocks;
    int figureCount = 0;
};
