// The log of readings: an editable plain-text box. What is typed or pasted
// into it stays exactly as it is; the box only chooses how to wrap it.
#pragma once

#include <QPlainTextEdit>
#include <QTextCursor>
#include <functional>

class QMenu;
class QTextBlock;

// Whether the block carries on the line of the block before it: the log split
// a long line there itself, and the text has no line break at that point.
bool continuesLine(const QTextBlock &block);

class LogView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit LogView(const QString &text, QWidget *parent = nullptr);

    // A line longer than this goes into the document as several blocks, so
    // that an edit lays out one block of it, not all of it: Qt lays out a
    // changed block whole, and a 10 MB line took over a second each time.
    // Word wrapping costs a run with no place to break its length squared
    // (a 1 MB paste of digits took minutes); in blocks this short it stays a
    // few milliseconds, so the log needs no other wrapping for such runs.
    static constexpr qsizetype BlockLength = 4096;

    // Blocks this long keep their shaped text between layout and painting:
    // shaping them again for every paint and cursor move costs their length.
    // Every block a long line is cut into is at least this long.
    static constexpr int CachedBlockLength = BlockLength / 2;

    // The log's text as typed and pasted, without the breaks between the
    // blocks of one long line.
    QString text() const;

    // Replaces the whole text, as Qt's setPlainText does: with nothing to
    // undo and the cursor at the start.
    void setText(const QString &text);

    // A line of the program's own at the end, on a line of its own.
    void appendLine(const QString &line);

    // Qt's edit menu for a point of the log, its items keeping the log's
    // long lines whole. It acts on the selection of the moment it is made,
    // so it is for showing at once.
    QMenu *createContextMenu(const QPoint &position);

    // The document, to read. Edits go through the log, which cuts long lines
    // into blocks and keeps the cuts out of the text.
    const QTextDocument *document() const;

protected:
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Qt's own ways to put text in or take it out: they neither cut long
    // lines nor keep their blocks together, and toPlainText shows the cuts.
    using QPlainTextEdit::appendHtml;
    using QPlainTextEdit::appendPlainText;
    using QPlainTextEdit::createStandardContextMenu;
    using QPlainTextEdit::cut;
    using QPlainTextEdit::insertPlainText;
    using QPlainTextEdit::setDocument;
    using QPlainTextEdit::setMaximumBlockCount;
    using QPlainTextEdit::setPlainText;
    using QPlainTextEdit::toPlainText;

    // Where the selection begins, taken before an edit that may remove it;
    // the cursor follows what the edit inserts before it.
    struct RemovalStart {
        QTextCursor at;
        bool continued = false;
        bool acrossBlocks = false;
    };

    RemovalStart removalStart();
    // After an edit of Qt's own that removed text across blocks: the block it
    // merged into gets back the line start the removal's first block had.
    void mendMergedBlock(const RemovalStart &start);
    void keepingLineStarts(const std::function<void()> &edit);
    void insertText(QTextCursor &cursor, QStringView text);
    void stepOverCuts(const QKeyEvent *event);
    void breakLine();
    void dropSelectionOfCutsOnly();
    bool mergesEmptyBlock(const QKeyEvent *event);
    void removeSelection(QTextCursor &cursor);
    // Marks the block at `position` as a line's start or as the rest of the
    // line before it, within the edit just made, so that one undo takes both.
    void setContinuesLine(int position, bool continued);
    QString textOf(int from, int to) const;
    void cacheLongBlocks(int from, int charsAdded);

    bool commandAdded = false;
};
