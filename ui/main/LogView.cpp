#include "ui/main/LogView.h"

#include "ui/main/LogText.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace {

// The block property that marks a block as the rest of the line before it.
constexpr int ContinuesLineProperty = QTextFormat::UserProperty;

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

LogView::LogView(const QString &text, QWidget *parent) : QPlainTextEdit(parent)
{
    // contentsChange comes before the box lays the changed blocks out.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int charsAdded) { cacheLongBlocks(from, charsAdded); });
    connect(document(), &QTextDocument::undoCommandAdded, this, [this] { commandAdded = true; });
    setText(text);
}

const QTextDocument *LogView::document() const
{
    return QPlainTextEdit::document();
}

void LogView::setText(const QString &text)
{
    QPlainTextEdit::setPlainText(QString());
    QTextDocument *doc = QPlainTextEdit::document();
    const bool undoable = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    insertText(cursor, text);
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(undoable);
    doc->setModified(false);
    moveCursor(QTextCursor::Start);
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
    const QList<LogBlock> blocks = logBlocks(text, BlockLength);
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(blocks[i].continuesLine ? lineRest : lineStart);
        cursor.insertText(text.sliced(blocks[i].start, blocks[i].size).toString());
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
    const QList<LogBlock> blocks = logBlocks(line, BlockLength);
    // Qt's append keeps the view at the end when it was there.
    QPlainTextEdit::appendPlainText(line.first(blocks.first().size));
    // Qt gives the new block the format of the block the user's cursor is in,
    // which may be the rest of a long line.
    QTextCursor last(document()->lastBlock());
    if (!continuesLine(last.block()) && blocks.size() == 1)
        return;
    last.joinPreviousEditBlock();
    const QTextBlockFormat lineStart = startingLine(last.blockFormat());
    last.setBlockFormat(lineStart);
    last.movePosition(QTextCursor::EndOfBlock);
    for (const LogBlock &block : blocks.sliced(1)) {
        last.insertBlock(block.continuesLine ? continuingLine(lineStart) : lineStart);
        last.insertText(line.sliced(block.start, block.size));
    }
    last.endEditBlock();
}

QMenu *LogView::createContextMenu(const QPoint &position)
{
    // Cut and Delete, and the control characters some locales offer, edit
    // the selection straight through Qt's control; the line's start is kept
    // after whichever of them the user picks.
    QMenu *menu = QPlainTextEdit::createStandardContextMenu(position);
    const RemovalStart start = removalStart();
    const std::function<void(QMenu *)> followItems = [&](QMenu *items) {
        for (QAction *action : items->actions()) {
            if (action->menu())
                followItems(action->menu());
            else
                connect(action, &QAction::triggered, this,
                        [this, start] { mendMergedBlock(start); });
        }
    };
    followItems(menu);
    return menu;
}

void LogView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::InsertParagraphSeparator)) {
        breakLine();
        return;
    }
    stepOverCuts(event);
    if (mergesEmptyBlock(event))
        return;
    keepingLineStarts([&] { QPlainTextEdit::keyPressEvent(event); });
    dropSelectionOfCutsOnly();
}

void LogView::inputMethodEvent(QInputMethodEvent *event)
{
    keepingLineStarts([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void LogView::mouseMoveEvent(QMouseEvent *event)
{
    // A drag of the selection starts here, and when it moves the text out of
    // the log, Qt removes the selection once the drop is done.
    keepingLineStarts([&] { QPlainTextEdit::mouseMoveEvent(event); });
}

void LogView::dropEvent(QDropEvent *event)
{
    // Qt's drop removes a selection dragged within the box itself, and inserts
    // in an edit of its own, inside which moving the view to the cursor reads
    // the rows of a block before they are laid out again (a long drop crashed
    // a plain box that way). The drop is made here, the log's way, and Qt is
    // only shown a drop of nothing, so that it ends the drag.
    const QString text = event->mimeData()->text();
    if (text.isEmpty()) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    const QMimeData nothing;
    QDropEvent end(event->position(), event->possibleActions(), &nothing, event->buttons(),
                   event->modifiers());
    QPlainTextEdit::dropEvent(&end);

    QTextCursor insertion = cursorForPosition(event->position().toPoint());
    QTextCursor dragged = textCursor();
    insertion.beginEditBlock();
    if (event->source() == viewport() && event->dropAction() == Qt::MoveAction)
        removeSelection(dragged);
    insertText(insertion, text);
    insertion.endEditBlock();
    setTextCursor(insertion);
    ensureCursorVisible();
    event->acceptProposedAction();
}

LogView::RemovalStart LogView::removalStart()
{
    const QTextCursor cursor = textCursor();
    RemovalStart start;
    start.at = QTextCursor(QPlainTextEdit::document());
    start.at.setPosition(cursor.selectionStart());
    start.at.setKeepPositionOnInsert(true);
    const QTextBlock first = start.at.block();
    start.continued = continuesLine(first);
    start.acrossBlocks =
        cursor.hasSelection() && first != document()->findBlock(cursor.selectionEnd());
    // Undo and redo add no command and restore the formats themselves.
    commandAdded = false;
    return start;
}

void LogView::mendMergedBlock(const RemovalStart &start)
{
    if (start.acrossBlocks && commandAdded)
        setContinuesLine(start.at.position(), start.continued);
}

void LogView::keepingLineStarts(const std::function<void()> &edit)
{
    const RemovalStart start = removalStart();
    edit();
    mendMergedBlock(start);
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
    // At a cut the line break is already there, as a block boundary.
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
    // blocks the way mendMergedBlock mends; done here, it is one edit to undo.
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
    setContinuesLine(from, continued);
}

void LogView::setContinuesLine(int position, bool continued)
{
    // When the text removed begins a block, Qt merges what is left into the
    // block after it and keeps that block's format; whether the line goes on
    // there is the first block's to say.
    const QTextBlock merged = document()->findBlock(position);
    if (merged.blockFormat().boolProperty(ContinuesLineProperty) == continued)
        return;
    QTextCursor edit(merged);
    edit.joinPreviousEditBlock();
    edit.setBlockFormat(continued ? continuingLine(merged.blockFormat())
                                  : startingLine(merged.blockFormat()));
    edit.endEditBlock();
}

void LogView::dropSelectionOfCutsOnly()
{
    // Shift+Left back to where a selection began can leave just a cut
    // selected; a box without cuts has no selection then.
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() && cursor.selectionEnd() - cursor.selectionStart() <= 2 &&
        textOf(cursor.selectionStart(), cursor.selectionEnd()).isEmpty()) {
        cursor.clearSelection();
        setTextCursor(cursor);
    }
}

void LogView::stepOverCuts(const QKeyEvent *event)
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

void LogView::cacheLongBlocks(int from, int charsAdded)
{
    const QTextDocument *doc = document();
    const QTextBlock last = doc->findBlock(std::min(from + charsAdded, doc->characterCount() - 1));
    for (QTextBlock block = doc->findBlock(from); block.isValid(); block = block.next()) {
        if (block.length() >= CachedBlockLength)
            block.layout()->setCacheEnabled(true);
        if (block == last)
            break;
    }
}
