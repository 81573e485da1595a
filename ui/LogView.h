// The log of readings: an editable plain-text box. What is typed or pasted
// into it stays exactly as it is; the box only chooses how to wrap it.
#pragma once

#include <QPlainTextEdit>
#include <QStringView>
#include <functional>

class QTextBlock;

// Whether the text holds a stretch of at least `length` characters with no
// line-break opportunity: no breaking space, and no break by Unicode's rules.
bool hasUnbreakableRun(QStringView text, qsizetype length);

// Whether the block carries on the line of the block before it: the log split
// a long line there itself, and the text has no line break at that point.
bool continuesLine(const QTextBlock &block);

// Where a line's text is cut into blocks of at most `length` characters:
// after a space near the end of a block where there is one, else between two
// characters as the eye sees them. Offsets in the text, ascending.
QList<qsizetype> blockCuts(QStringView line, qsizetype length);

class LogView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit LogView(const QString &text, QWidget *parent = nullptr);

    // For every line it breaks inside an unbreakable stretch, Qt's word
    // wrapping first looks ahead to the stretch's end, so the stretch costs
    // its length squared. While some block holds one this long, the log
    // wraps anywhere, which breaks such stretches the same way in one pass.
    static constexpr qsizetype LongRun = 128;

    // Blocks this long keep their shaped text between layout and painting:
    // shaping them again for every paint and cursor move costs their length.
    static constexpr int CachedBlockLength = 4096;

    // A line longer than this goes into the document as several blocks, so
    // that an edit lays out one block of it, not all of it: Qt lays out a
    // changed block whole, and a 10 MB line took over a second each time.
    static constexpr qsizetype BlockLength = 16384;

    // The log's text as typed and pasted, without the breaks between the
    // blocks of one long line.
    QString text() const;

    // A line of the program's own at the end, on a line of its own.
    void appendLine(const QString &line);

    // Runs an edit that may replace the selection (a key, the edit menu's
    // Cut or Delete) so that a long line stays whole where the removal began.
    void keepingLineStarts(const std::function<void()> &edit);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void insertText(QTextCursor &cursor, QStringView text);
    void stepOverBlockJoins(const QKeyEvent *event);
    void breakLine();
    void dropSelectionOfJointsOnly();
    bool mergesEmptyBlock(const QKeyEvent *event);
    void removeSelection(QTextCursor &cursor);
    void keepLineStart(int from, bool continued);
    QString textOf(int from, int to) const;
    void adaptToChange(int from, int charsAdded);
    QString textBetween(int from, int to) const;
    bool anyBlockHoldsLongRun() const;

    bool commandAdded = false;
};
