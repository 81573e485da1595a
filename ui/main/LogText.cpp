#include "ui/main/LogText.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// What QTextCursor::insertText turns into a new block (with "\r\n" as one).
bool breaksLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) ||
           c == QChar(0xfdd1);
}

} // namespace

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

QList<LogBlock> logBlocks(QStringView text, qsizetype length)
{
    QList<LogBlock> blocks;
    qsizetype lineBegin = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !breaksLine(text[i]))
            continue;
        const QStringView line = text.sliced(lineBegin, i - lineBegin);
        qsizetype from = 0;
        for (qsizetype cut : blockCuts(line, length)) {
            blocks.append({lineBegin + from, cut - from, from > 0});
            from = cut;
        }
        blocks.append({lineBegin + from, line.size() - from, from > 0});
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n')
            ++i;
        lineBegin = i + 1;
    }
    return blocks;
}
