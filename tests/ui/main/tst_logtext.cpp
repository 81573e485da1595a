// How the log cuts text into blocks before it goes into the document: every
// character kept, lines ended where Qt ends them, long lines cut where a row
// may end anyway.
#include "tests/TextSamples.h"
#include "ui/main/LogText.h"
#include "ui/main/LogView.h"

#include <QTest>
#include <QTextBoundaryFinder>

class TestLogText : public QObject
{
    Q_OBJECT

private slots:
    // Each emoji takes two QChars and each accented e three, so a cut chosen by count alone could
    // fall inside a character.
    void blockCutsKeepBlocksWhole_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addRow("digits") << digits(100'000);
        // The tail after the single cut is at least these three characters, and longer when the
        // cut comes before the full length.
        QTest::addRow("a few characters over a block") << digits(LogView::BlockLength + 3);
        QTest::addRow("words") << repeated(Words + ' ', 1000);
        QTest::addRow("emoji beyond 16 bits") << repeated(QStringLiteral("\U0001F600"), 30'000);
        QTest::addRow("combining accents") << repeated(QStringLiteral("e\u0301\u0302"), 20'000);
    }

    void blockCutsKeepBlocksWhole()
    {
        QFETCH(QString, line);
        const qsizetype length = LogView::BlockLength;
        const QList<qsizetype> cuts = blockCuts(line, length);
        qsizetype start = 0;
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
        for (qsizetype cut : cuts) {
            // Each cut falls in the last eighth of its block: with a length of 128 and a start of
            // 0, from 113 to 128. The lower bound lies past start, so the cuts rise strictly and
            // no block is empty.
            QVERIFY(cut > start + length * 7 / 8 && cut <= start + length);
            graphemes.setPosition(cut);
            QVERIFY(graphemes.isAtBoundary());
            // The space stays with the block it ends; the next block begins after it.
            if (line.contains(' '))
                QCOMPARE(line[cut - 1], QChar(u' '));
            start = cut;
        }
        // With no cuts start stays 0, so a line longer than a block fails here.
        QVERIFY(line.size() - start <= length);
    }

    // Each block as its text, marked with "+" where it carries on the line
    // before it.
    void logBlocksFollowLinesAndCuts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("blocks");
        const QString run = digits(300);
        // There is one block more than there are breaks, so empty text still gives one.
        QTest::addRow("nothing") << QString() << QStringList{""};
        QTest::addRow("one line") << QStringLiteral("ab") << QStringList{"ab"};
        QTest::addRow("a line break alone") << QStringLiteral("\n") << QStringList{"", ""};
        QTest::addRow("CR LF as one break") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
        QTest::addRow("LF CR as two") << QStringLiteral("a\n\rb") << QStringList{"a", "", "b"};
        QTest::addRow("CR at the end") << QStringLiteral("a\r") << QStringList{"a", ""};
        QTest::addRow("paragraph separator") << QStringLiteral("a\u2029b") << QStringList{"a", "b"};
        QTest::addRow("Qt's own separators")
            << QStringLiteral("a\ufdd0b\ufdd1c") << QStringList{"a", "b", "c"};
        QTest::addRow("a line separator stays in its line")
            << QStringLiteral("a\u2028b") << QStringList{"a\u2028b"};
        // 300 digits split into 128, 128 and 44.
        QTest::addRow("a long line")
            << run
            << QStringList{run.first(128), '+' + run.sliced(128, 128), '+' + run.sliced(256)};
        // Cuts count from the start of the line, not of the text: the 200 digits begin at offset 3
        // and still split into 128 and 72.
        QTest::addRow("a long line between short ones")
            << QStringLiteral("ab\n") + run.first(200) + QStringLiteral("\r\ncd")
            << QStringList{"ab", run.first(128), '+' + run.sliced(128, 72), "cd"};
        // A full block must not be followed by an empty continuation.
        QTest::addRow("a line exactly a block long")
            << run.first(128) << QStringList{run.first(128)};
    }

    void logBlocksFollowLinesAndCuts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, blocks);
        QStringList made;
        // The breaks themselves lie in no block, so the slices show none.
        for (const LogBlock &block : logBlocks(text, 128))
            made << (block.continuesLine ? QStringLiteral("+") : QString()) +
                        text.sliced(block.start, block.size);
        QCOMPARE(made, blocks);
    }
};

QTEST_GUILESS_MAIN(TestLogText)

#include "tst_logtext.moc"
