#include "LogView.h"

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

} // namespace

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
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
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
