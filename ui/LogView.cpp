#include "LogView.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace {

// Qt's line breaker breaks at a space unless it is a no-break one.
bool isBreakingSpace(QChar c)
{
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

// A run without spaces may still offer breaks (after a hyphen, between
// ideographs). Unicode's rules are looked up one overlapping window at a time,
// so a long unbreakable stretch shows in the first window, however long the run.
bool runHasUnbreakableStretch(QStringView run, qsizetype length)
{
    const qsizetype window = 4 * length;
    for (qsizetype start = 0;; start += window - length) {
        const QStringView slice = run.mid(start, window);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, slice);
        qsizetype previous = 0;
        for (qsizetype next = breaks.toNextBoundary(); next != -1; next = breaks.toNextBoundary()) {
            if (next - previous >= length)
                return true;
            previous = next;
        }
        if (start + slice.size() >= run.size())
            return false;
    }
}

// The block property that marks a block as the rest of the line before it.
constexpr int ContinuesLineProperty = QTextFormat::UserProperty;

// What QTextCursor::insertText turns into a new block (with "\r\n" as one).
bool breaksLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) ||
           c == QChar(0xfdd1);
}

QTextBlockFormat startingLine(QTextBlockFormat format)
{
    format.clearProperty(ContinuesLineProperty);
    return format;
}

QTextBlockFormat continuingLine(QTextBlockFormat format)
{
    format.setProperty(ContinuesLineProperty, true);
    return format;
}

} // namespace

bool continuesLine(const QTextBlock &block)
{
    return block.isValid() && block.previous().isValid() &&
           block.blockFormat().boolProperty(ContinuesLineProperty);
}

QList<qsizetype> blockCuts(QStringView line, qsizetype length)
{
    // A cut before a space would start the next row with it; looking back
    // an eighth of a block keeps every block long.
    const qsizetype lookBack = length / 8;
    // Wide enough for any cluster people write; a longer one is cut anyway.
    constexpr qsizetype ClusterWindow = 64;
    QList<qsizetype> cuts;
    for (qsizetype start = 0; line.size() - start > length;) {
        qsizetype cut = start + length;
        const qsizetype space = line.sliced(cut - lookBack, lookBack).lastIndexOf(u' ');
        if (space >= 0) {
            cut += space + 1 - lookBack;
        } else {
            const qsizetype windowStart = cut - ClusterWindow;
            const qsizetype windowEnd = std::min(cut + ClusterWindow, line.size());
            QTextBoundaryFinder graphemes(
                QTextBoundaryFinder::Grapheme,
                line.sliced(windowStart, windowEnd - windowStart).toString());
            graphemes.setPosition(ClusterWindow);
            if (!graphemes.isAtBoundary() && graphemes.toPreviousBoundary() > 0)
                cut = windowStart + graphemes.position();
        }
        cuts.append(cut);
        start = cut;
    }
    return cuts;
}

bool hasUnbreakableRun(QStringView text, qsizetype length)
{
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isBreakingSpace(text[i]))
            continue;
        if (i - runStart >= length &&
            runHasUnbreakableStretch(text.sliced(runStart, i - runStart), length))
            return true;
        runStart = i + 1;
    }
    return false;
}

LogView::LogView(const QString &text, QWidget *parent) : QPlainTextEdit(text, parent)
{
    // contentsChange comes before the box lays the changed blocks out.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int charsAdded) { adaptToChange(from, charsAdded); });
    connect(document(), &QTextDocument::undoCommandAdded, this, [this] { commandAdded = true; });
    adaptToChange(0, document()->characterCount());
}

void LogView::insertFromMimeData(const QMimeData *source)
{
    // The log holds plain text only, so the pasted data is read once, as
    // text: on X11 reading the clipboard waits on its owner, and Qt's own
    // insertion reads the data again afterwards, which crashed when the
    // clipboard changed hands meanwhile.
    const QString text = source ? source->text() : QString();
    if (text.isEmpty())
        return;
    // Pasted text is laid out as it goes in; choosing the wrapping first
    // spares a second layout of a long block.
    if (hasUnbreakableRun(text, LongRun))
        setWordWrapMode(QTextOption::WrapAnywhere);
    QTextCursor cursor = textCursor();
    // One edit, so the box lays out only the blocks it shows.
    cursor.beginEditBlock();
    insertText(cursor, text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void LogView::insertText(QTextCursor &cursor, QStringView text)
{
    removeSelection(cursor);
    const QTextBlockFormat lineStart = startingLine(cursor.blockFormat());
    const QTextBlockFormat lineRest = continuingLine(lineStart);
    qsizetype lineBegin = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !breaksLine(text[i]))
            continue;
        const QStringView line = text.sliced(lineBegin, i - lineBegin);
        qsizetype from = 0;
        for (qsizetype cut : blockCuts(line, BlockLength)) {
            cursor.insertText(line.sliced(from, cut - from).toString());
            cursor.insertBlock(lineRest);
            from = cut;
        }
        cursor.insertText(line.sliced(from).toString());
        if (i < text.size()) {
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            cursor.insertBlock(lineStart);
        }
        lineBegin = i + 1;
    }
}

QString LogView::text() const
{
    return textOf(0, document()->characterCount() - 1);
}

QMimeData *LogView::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto *data = new QMimeData;
    data->setText(textOf(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

QString LogView::textOf(int from, int to) const
{
    // Characters are kept as they are (Qt's own copy turns a no-break space
    // into a space); a line separator becomes a new line, as Qt copies it.
    QString text;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from && !continuesLine(block))
            text += u'\n';
        const int start = std::max(from - block.position(), 0);
        const int end = std::min(to - block.position(), block.length() - 1);
        text += QStringView(block.text()).sliced(start, std::max(end - start, 0));
    }
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

void LogView::appendLine(const QString &line)
{
    appendPlainText(line);
    // Qt gives the new block the format of the block the user's cursor is in,
    // which may be the rest of a long line.
    QTextCursor last(document()->lastBlock());
    if (continuesLine(last.block())) {
        last.joinPreviousEditBlock();
        last.setBlockFormat(startingLine(last.blockFormat()));
        last.endEditBlock();
    }
}

void LogView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::InsertParagraphSeparator)) {
        breakLine();
        return;
    }
    stepOverBlockJoins(event);
    if (mergesEmptyBlock(event))
        return;
    keepingLineStarts([&] { QPlainTextEdit::keyPressEvent(event); });
    dropSelectionOfJointsOnly();
}

void LogView::inputMethodEvent(QInputMethodEvent *event)
{
    keepingLineStarts([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void LogView::keepingLineStarts(const std::function<void()> &edit)
{
    const QTextCursor cursor = textCursor();
    const int from = cursor.selectionStart();
    const QTextBlock first = document()->findBlock(from);
    const bool continued = continuesLine(first);
    const bool acrossBlocks =
        cursor.hasSelection() && first != document()->findBlock(cursor.selectionEnd());
    // Undo and redo add no command and restore the formats themselves.
    commandAdded = false;
    edit();
    if (acrossBlocks && commandAdded)
        keepLineStart(from, continued);
}

void LogView::breakLine()
{
    // Qt's Enter gives the new block the format of the one it splits, and in
    // an empty block with a format of its own it only resets the format.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    removeSelection(cursor);
    if (cursor.atBlockEnd() && continuesLine(cursor.block().next()))
        cursor.movePosition(QTextCursor::NextBlock);
    // At a joint the line break is already there, as a block boundary.
    if (cursor.atBlockStart() && continuesLine(cursor.block()))
        cursor.setBlockFormat(startingLine(cursor.blockFormat()));
    else
        cursor.insertBlock(startingLine(cursor.blockFormat()));
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool LogView::mergesEmptyBlock(const QKeyEvent *event)
{
    // Backspace after an empty block, or Delete in one, would merge the
    // blocks the way keepLineStart mends; done here, it is one edit to undo.
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        return false;
    // Alt+Backspace may be Undo, and Shift+Delete is Cut.
    const bool backspace = event->key() == Qt::Key_Backspace &&
                           !(event->modifiers() & ~(Qt::ShiftModifier | Qt::ControlModifier));
    const bool del =
        event->matches(QKeySequence::Delete) || event->matches(QKeySequence::DeleteEndOfWord);
    QTextBlock empty;
    if (backspace && cursor.atBlockStart())
        empty = cursor.block().previous();
    else if (del && cursor.atBlockEnd() && cursor.block().next().isValid())
        empty = cursor.block();
    if (!empty.isValid() || empty.length() != 1)
        return false;
    const bool continued = continuesLine(empty);
    QTextCursor edit(empty);
    edit.beginEditBlock();
    edit.deleteChar();
    edit.setBlockFormat(continued ? continuingLine(edit.blockFormat())
                                  : startingLine(edit.blockFormat()));
    edit.endEditBlock();
    setTextCursor(edit);
    return true;
}

void LogView::removeSelection(QTextCursor &cursor)
{
    if (!cursor.hasSelection())
        return;
    const int from = cursor.selectionStart();
    const bool continued = continuesLine(document()->findBlock(from));
    cursor.removeSelectedText();
    keepLineStart(from, continued);
}

void LogView::keepLineStart(int from, bool continued)
{
    // When the text removed begins a block, Qt merges what is left into the
    // block after it and keeps that block's format; whether the line goes on
    // there is the first block's to say.
    const QTextBlock merged = document()->findBlock(from);
    if (merged.blockFormat().boolProperty(ContinuesLineProperty) == continued)
        return;
    QTextCursor edit(merged);
    edit.joinPreviousEditBlock();
    edit.setBlockFormat(continued ? continuingLine(merged.blockFormat())
                                  : startingLine(merged.blockFormat()));
    edit.endEditBlock();
}

void LogView::dropSelectionOfJointsOnly()
{
    // Shift+Left back to where a selection began can leave just a joint
    // selected; a box without joints has no selection then.
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() && cursor.selectionEnd() - cursor.selectionStart() <= 2 &&
        textOf(cursor.selectionStart(), cursor.selectionEnd()).isEmpty()) {
        cursor.clearSelection();
        setTextCursor(cursor);
    }
}

void LogView::stepOverBlockJoins(const QKeyEvent *event)
{
    // Between two blocks of one line there is no character: a key that
    // deletes or moves by one character acts on the character beyond.
    QTextCursor cursor = textCursor();
    const bool select = event->matches(QKeySequence::SelectPreviousChar) ||
                        event->matches(QKeySequence::SelectNextChar);
    if (cursor.hasSelection() && !select)
        return;
    const bool leftToRight = cursor.block().textDirection() == Qt::LeftToRight;
    const bool backspace =
        event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier);
    const auto mode = select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (backspace || (leftToRight && (event->matches(QKeySequence::MoveToPreviousChar) ||
                                      event->matches(QKeySequence::SelectPreviousChar)))) {
        while (cursor.atBlockStart() && continuesLine(cursor.block()))
            cursor.movePosition(QTextCursor::PreviousCharacter, mode);
    } else if (event->matches(QKeySequence::Delete) ||
               (leftToRight && (event->matches(QKeySequence::MoveToNextChar) ||
                                event->matches(QKeySequence::SelectNextChar)))) {
        while (cursor.atBlockEnd() && continuesLine(cursor.block().next()))
            cursor.movePosition(QTextCursor::NextCharacter, mode);
    }
    if (cursor != textCursor())
        setTextCursor(cursor);
}

void LogView::adaptToChange(int from, int charsAdded)
{
    const QTextDocument *doc = document();
    const QTextBlock last = doc->findBlock(std::min(from + charsAdded, doc->characterCount() - 1));
    for (QTextBlock block = doc->findBlock(from); block.isValid(); block = block.next()) {
        if (block.length() >= CachedBlockLength)
            block.layout()->setCacheEnabled(true);
        if (block == last)
            break;
    }
    // A long run the edit made or joined overlaps it by at least LongRun
    // characters, so only its surroundings need a look.
    bool longRun =
        hasUnbreakableRun(textBetween(from - LongRun, from + charsAdded + LongRun), LongRun);
    // The edit may have split or removed the last long run.
    if (!longRun && wordWrapMode() == QTextOption::WrapAnywhere)
        longRun = anyBlockHoldsLongRun();
    setWordWrapMode(longRun ? QTextOption::WrapAnywhere
                            : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

QString LogView::textBetween(int from, int to) const
{
    // Block separators come back as U+2029, a space to hasUnbreakableRun.
    QTextCursor range(document());
    range.setPosition(std::max(from, 0));
    range.setPosition(std::min(to, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    return range.selectedText();
}

bool LogView::anyBlockHoldsLongRun() const
{
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        if (block.length() > LongRun && hasUnbreakableRun(block.text(), LongRun))
            return true;
    }
    return false;
}
