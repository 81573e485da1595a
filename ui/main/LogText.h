// What the log does to text on its way into the document: where its lines
// end and where a long line is cut into blocks. Pure functions on text, so
// that they can be tested without a widget.
#pragma once

#include <QList>
#include <QStringView>

// Where a line's text is cut into blocks of at most `length` characters
// (`length` at least 64): after a space near the end of a block where there
// is one, else between two characters as the eye sees them. Offsets in the
// text, ascending.
QList<qsizetype> blockCuts(QStringView line, qsizetype length);

// A stretch of text that goes into a block of its own: `size` characters from
// `start`, and whether the block carries on the line of the block before it.
struct LogBlock {
    qsizetype start = 0;
    qsizetype size = 0;
    bool continuesLine = false;
};

// The blocks the text goes into, cut by blockCuts: a new one after every line
// break ("\r\n" counts as one, as Qt counts it) and at every cut of a long
// line. The first goes on where the text is put, so it continues no line.
QList<LogBlock> logBlocks(QStringView text, qsizetype length);
