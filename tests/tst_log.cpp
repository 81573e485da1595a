// The log box: whatever is pasted or typed into it stays exactly as it is, the
// program keeps answering and swinging, and lines wrap at the box's width as
// they always did.
#include "Application.h"
#include "LogView.h"
#include "Program.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>

namespace {

QString digits(qsizetype count)
{
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(char16_t(u'0' + i % 10));
    return text;
}

QString repeated(const QString &piece, qsizetype times)
{
    QString text;
    for (qsizetype i = 0; i < times; ++i)
        text += piece;
    return text;
}

const QString Words = QStringLiteral("Kyvadlo sa kýve pod otočným bodom a závažie na tyči ho ťahá "
                                     "späť, kým ho trenie nezastaví.");

qreal lineWidth(const QPlainTextEdit *log)
{
    return log->viewport()->width() - 2 * log->document()->documentMargin();
}

QTextLayout *laidOut(const QTextBlock &block)
{
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(block.document()->documentLayout());
    layout->ensureBlockLayout(block);
    return block.layout();
}

QList<int> lineStarts(const QTextBlock &block)
{
    QTextLayout *layout = laidOut(block);
    QList<int> starts;
    for (int i = 0; i < layout->lineCount(); ++i)
        starts.append(layout->lineAt(i).textStart());
    return starts;
}

// Where Qt starts each line of the text at the log's width and font.
QList<int> lineStartsWrapping(const QPlainTextEdit *log, const QString &text,
                              QTextOption::WrapMode mode)
{
    QTextLayout layout(text, log->font());
    QTextOption option = log->document()->defaultTextOption();
    option.setWrapMode(mode);
    layout.setTextOption(option);
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth(log));
        starts.append(line.textStart());
    }
    layout.endLayout();
    return starts;
}

QList<int> wordWrapped(const QPlainTextEdit *log, const QString &text)
{
    return lineStartsWrapping(log, text, QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// A position in the log's document as a position in its text, where the
// joints of long lines take no place.
int inLine(int position, const LogView *log)
{
    int joints = 0;
    for (QTextBlock block = log->document()->firstBlock();
         block.isValid() && block.position() <= position; block = block.next())
        joints += continuesLine(block);
    return position - joints;
}

qreal widestLine(const QTextBlock &block)
{
    QTextLayout *layout = laidOut(block);
    qreal widest = 0;
    for (int i = 0; i < layout->lineCount(); ++i)
        widest = std::max(widest, layout->lineAt(i).naturalTextWidth());
    return widest;
}

// Pastes the text on a new line at the end of the log, as a user would.
void pasteOnNewLine(QPlainTextEdit *log, const QString &text)
{
    log->setFocus();
    QTest::keyClick(log, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(log, Qt::Key_Return);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(log, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class TestLog : public QObject
{
    Q_OBJECT

private slots:
    // Word wrapping looked ahead to the end of the run for every line of it, so
    // this paste took hours, with the swing standing still.
    void pasteOf10MBWithoutSpaces()
    {
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        Experiment &experiment = program.experiment;
        LogView *log = find<LogView>(mainWindow, "log");
        QTest::mouseClick(find<PushButton>(mainWindow, "startButton"), Qt::LeftButton);
        log->setFocus();
        QTest::keyClick(log, Qt::Key_End, Qt::ControlModifier);
        const QString pasted = digits(10'000'000);
        QGuiApplication::clipboard()->setText(pasted);

        QElapsedTimer paste;
        paste.start();
        QTest::keyClick(log, Qt::Key_V, Qt::ControlModifier);
        const qint64 pasteMs = paste.elapsed();
        QVERIFY2(pasteMs < 10'000, qPrintable(QStringLiteral("the paste took %1 ms").arg(pasteMs)));

        // QCOMPARE would print all 10 MB on a mismatch.
        QVERIFY(log->text() == QStringLiteral("Memo1") + pasted);
        const std::uint32_t clock = experiment.elapsedMs();
        QTRY_VERIFY(experiment.elapsedMs() > clock);
        // A paste adds at most a block's length to the block it goes into.
        for (QTextBlock block = log->document()->firstBlock(); block.isValid();
             block = block.next())
            QVERIFY(block.length() <= 2 * LogView::BlockLength);
        const QTextBlock last = log->document()->lastBlock();
        QVERIFY(laidOut(last)->lineCount() > 100);
        QVERIFY(widestLine(last) <= lineWidth(log));
        experiment.stop();
    }

    // Where the log cut a long line into blocks there is no character: keys
    // and copies act as if the line were one.
    void editingWhereALongLineIsCut_data()
    {
        QTest::addColumn<bool>("atEndOfBlock");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("changeAt"); // in the line
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("inserted");
        const int cut = LogView::BlockLength;
        QTest::addRow("Backspace") << false << QList<int>{Qt::Key_Backspace} << cut - 1 << "3"
                                   << "";
        QTest::addRow("Delete") << true << QList<int>{Qt::Key_Delete} << cut << "4"
                                << "";
        QTest::addRow("Left, then a letter")
            << false << QList<int>{Qt::Key_Left, Qt::Key_X} << cut - 1 << ""
            << "x";
        QTest::addRow("Right, then a letter")
            << true << QList<int>{Qt::Key_Right, Qt::Key_X} << cut + 1 << ""
            << "x";
        QTest::addRow("Enter") << false << QList<int>{Qt::Key_Return} << cut << ""
                               << "\n";
        QTest::addRow("Enter at the end of a block")
            << true << QList<int>{Qt::Key_Return} << cut << ""
            << "\n";
        QTest::addRow("Enter, then Backspace")
            << true << QList<int>{Qt::Key_Return, Qt::Key_Backspace} << cut << ""
            << "";
    }

    void editingWhereALongLineIsCut()
    {
        QFETCH(bool, atEndOfBlock);
        QFETCH(QList<int>, keys);
        QFETCH(int, changeAt);
        QFETCH(QString, removed);
        QFETCH(QString, inserted);
        Program program;
        LogView *log = find<LogView>(program.mainWindow, "log");
        const QString line = digits(LogView::BlockLength * 5 / 2);
        pasteOnNewLine(log, line);
        const QString before = log->text();
        const qsizetype lineStart = before.size() - line.size();
        QVERIFY(log->document()->blockCount() > 3);

        const QTextBlock rest = log->document()->findBlockByNumber(2);
        QVERIFY(continuesLine(rest));
        QTextCursor cursor(rest);
        if (atEndOfBlock)
            cursor.movePosition(QTextCursor::PreviousCharacter);
        log->setTextCursor(cursor);
        for (int key : keys)
            QTest::keyClick(log, Qt::Key(key));

        QString expected = before;
        expected.replace(lineStart + changeAt, removed.size(), inserted);
        QVERIFY(log->text() == expected);
        for (qsizetype undo = 0; undo < keys.size() && log->text() != before; ++undo)
            QTest::keyClick(log, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(log->text() == before);
    }

    // Keys that move by one character or to either end, select, delete,
    // type, break lines and undo do to a long line what they do to a box that
    // holds it as one block.
    void keysActAsOnAnUncutLine()
    {
        Program program;
        LogView *log = find<LogView>(program.mainWindow, "log");
        const QString line = digits(LogView::BlockLength * 5 / 2);
        pasteOnNewLine(log, line + QStringLiteral("\nab"));
        const QString before = log->text();
        const qsizetype cut = QStringLiteral("Memo1\n").size() + LogView::BlockLength;
        QPlainTextEdit uncut(before);
        uncut.resize(log->size());
        uncut.setFont(log->font());

        const QList<QPair<int, Qt::KeyboardModifiers>> keys{
            {Qt::Key_Left, Qt::NoModifier},
            {Qt::Key_Right, Qt::NoModifier},
            {Qt::Key_Left, Qt::ShiftModifier},
            {Qt::Key_Right, Qt::ShiftModifier},
            {Qt::Key_Backspace, Qt::NoModifier},
            {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_Return, Qt::NoModifier},
            {Qt::Key_X, Qt::NoModifier},
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Home, Qt::ControlModifier},
            {Qt::Key_End, Qt::ControlModifier},
            {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier},
            {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier}};
        for (quint32 seed = 1; seed <= 20; ++seed) {
            QRandomGenerator random(seed);
            log->selectAll();
            log->insertPlainText(QString()); // then the paste again, cut as before
            QGuiApplication::clipboard()->setText(before);
            QTest::keyClick(log, Qt::Key_V, Qt::ControlModifier);
            QVERIFY(log->text() == before);
            log->document()->clearUndoRedoStacks();
            uncut.setPlainText(before);
            QTextCursor atCut(log->document()->findBlockByNumber(2));
            if (random.bounded(2))
                atCut.movePosition(QTextCursor::PreviousCharacter);
            log->setTextCursor(atCut);
            QTextCursor uncutAtCut(uncut.document());
            uncutAtCut.setPosition(int(cut));
            uncut.setTextCursor(uncutAtCut);
            for (int step = 0; step < 40; ++step) {
                const auto [key, modifiers] = keys[random.bounded(keys.size())];
                QTest::keyClick(log, Qt::Key(key), modifiers);
                const QString uncutBefore = uncut.toPlainText();
                QTest::keyClick(&uncut, Qt::Key(key), modifiers);
                // Qt's own Enter leaves an undo step that changes nothing.
                while (key == Qt::Key_Z && uncut.toPlainText() == uncutBefore &&
                       uncut.document()->isUndoAvailable())
                    QTest::keyClick(&uncut, Qt::Key(key), modifiers);
                const QString where = QStringLiteral("seed %1, key %2").arg(seed).arg(step);
                QVERIFY2(log->text() == uncut.toPlainText(), qPrintable(where));
                const QTextCursor cursor = log->textCursor();
                if (key == Qt::Key_Z) {
                    // Where undo leaves the cursor is Qt's choice, and it
                    // differs for a changed format and changed text.
                    QTextCursor same(uncut.document());
                    same.setPosition(inLine(cursor.anchor(), log));
                    same.setPosition(inLine(cursor.position(), log), QTextCursor::KeepAnchor);
                    uncut.setTextCursor(same);
                }
                const QTextCursor uncutCursor = uncut.textCursor();
                QVERIFY2(inLine(cursor.anchor(), log) == uncutCursor.anchor() &&
                             inLine(cursor.position(), log) == uncutCursor.position(),
                         qPrintable(where));
            }
        }
    }

    // The log's menu removes a selection that begins a line and reaches into
    // the line's second block without taking the line break before it.
    void menuRemovesAcrossACut_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addRow("Cut") << QStringLiteral("edit-cut");
        QTest::addRow("Delete") << QStringLiteral("edit-delete");
    }

    void menuRemovesAcrossACut()
    {
        QFETCH(QString, item);
        Program program;
        LogView *log = find<LogView>(program.mainWindow, "log");
        const QString line = digits(LogView::BlockLength * 2);
        pasteOnNewLine(log, line);
        const int lineStart = log->document()->findBlockByNumber(1).position();
        QTextCursor selection(log->document());
        selection.setPosition(lineStart);
        selection.setPosition(lineStart + LogView::BlockLength + 1 + 10, QTextCursor::KeepAnchor);
        log->setTextCursor(selection);

        QTimer::singleShot(0, [item] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            auto *action = menu->findChild<QAction *>(item);
            QVERIFY(action);
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        const QPoint at(20, 20);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, log->viewport()->mapToGlobal(at));
        QApplication::sendEvent(log->viewport(), &event);

        QVERIFY(log->text() == QStringLiteral("Memo1\n") + line.mid(LogView::BlockLength + 10));
        QTest::keyClick(log, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(log->text() == QStringLiteral("Memo1\n") + line);
    }

    // Copying across the cuts gives the line back as it was pasted, and so
    // does undoing and redoing the paste.
    void copyAndUndoAcrossCuts()
    {
        Program program;
        LogView *log = find<LogView>(program.mainWindow, "log");
        const QString line = repeated(QStringLiteral("\U0001F600e\u0301 ") + digits(300), 200);
        const QString pasted = line + QStringLiteral("\r\n") + line + QChar(QChar::Nbsp);
        pasteOnNewLine(log, pasted);
        const QString expected =
            QStringLiteral("Memo1\n") + line + '\n' + line + QChar(QChar::Nbsp);
        QVERIFY(log->text() == expected);

        QTest::keyClick(log, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(log, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text() == expected);

        QTest::keyClick(log, Qt::Key_Right);
        QTest::keyClick(log, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(log->text(), QStringLiteral("Memo1\n"));
        QTest::keyClick(log, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
        QVERIFY(log->text() == expected);
    }

    // A reading goes on a line of its own wherever the user left the cursor.
    void readingAfterTheCursorInALongLine()
    {
        Program program;
        MainWindow &mainWindow = program.mainWindow;
        Experiment &experiment = program.experiment;
        LogView *log = find<LogView>(mainWindow, "log");
        pasteOnNewLine(log, digits(LogView::BlockLength * 2));
        QVERIFY(continuesLine(log->textCursor().block()));
        const QString before = log->text();
        QTest::mouseClick(find<PushButton>(mainWindow, "startButton"), Qt::LeftButton);
        QTest::mouseClick(find<PushButton>(mainWindow, "measureButton"), Qt::LeftButton);
        const QStringList lines = log->text().split('\n');
        QCOMPARE(lines.size(), before.count('\n') + 2);
        QVERIFY(lines.last().startsWith(QStringLiteral("1 - ")));
        experiment.stop();
    }

    void blockCutsKeepBlocksWhole_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addRow("digits") << digits(100'000);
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
            QVERIFY(cut > start + length * 7 / 8 && cut <= start + length);
            graphemes.setPosition(cut);
            QVERIFY(graphemes.isAtBoundary());
            if (line.contains(' '))
                QCOMPARE(line[cut - 1], QChar(u' '));
            start = cut;
        }
        QVERIFY(line.size() - start <= length);
    }

    // What the log shows of its own lines and of ordinary text stays as it was.
    void wrapsAsBefore_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("reading") << QStringLiteral("12 - 123.45 s");
        QTest::addRow("words") << Words;
        QTest::addRow("a word longer than a line") << QStringLiteral(
            "Slovo najneobhospodarovávateľnejšími sa do riadka nezmestí, ostatné áno.");
        QTest::addRow("address with slashes")
            << QStringLiteral("https://example.org/") + repeated(QStringLiteral("kyvadlo/"), 40);
        QTest::addRow("unbreakable run") << digits(2000);
    }

    void wrapsAsBefore()
    {
        QFETCH(QString, text);
        Program program;
        QPlainTextEdit *log = find<LogView>(program.mainWindow, "log");
        log->appendPlainText(text);
        const QTextBlock block = log->document()->lastBlock();
        QCOMPARE(block.text(), text);
        QCOMPARE(lineStarts(block), wordWrapped(log, text));
        QVERIFY(widestLine(block) <= lineWidth(log));
    }

    // While a run too long for word wrapping is in the log, all of it wraps
    // anywhere; once the run is gone, words wrap at their boundaries again.
    void wrappingFollowsLongRuns()
    {
        Program program;
        QPlainTextEdit *log = find<LogView>(program.mainWindow, "log");
        log->appendPlainText(Words);
        const QTextBlock words = log->document()->lastBlock();
        const QList<int> atWords = wordWrapped(log, Words);
        QVERIFY(atWords != lineStartsWrapping(log, Words, QTextOption::WrapAnywhere));
        const QString before = log->toPlainText();

        const QString run = digits(3000);
        pasteOnNewLine(log, run);
        QCOMPARE(log->toPlainText(), before + '\n' + run);
        QVERIFY(lineStarts(words) != atWords);
        QVERIFY(widestLine(log->document()->lastBlock()) <= lineWidth(log));

        QTest::keyClick(log, Qt::Key_Z, Qt::ControlModifier); // the paste
        QCOMPARE(log->toPlainText(), before + '\n');
        QCOMPARE(lineStarts(words), atWords);
        QTest::keyClick(log, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(log->toPlainText(), before + '\n' + run);
        QVERIFY(lineStarts(words) != atWords);

        // Typing into the run and Enter keep every character.
        QTest::keyClicks(log, QStringLiteral("x y"));
        QTest::keyClick(log, Qt::Key_Return);
        QTest::keyClicks(log, QStringLiteral("z"));
        QCOMPARE(log->toPlainText(), before + '\n' + run + QStringLiteral("x y\nz"));

        // A space in the middle leaves two runs, each still too long.
        QTextCursor cursor = log->textCursor();
        cursor.setPosition(before.size() + 1 + 1500);
        log->setTextCursor(cursor);
        QTest::keyClick(log, Qt::Key_Space);
        QVERIFY(lineStarts(words) != atWords);
        QTest::keyClick(log, Qt::Key_Backspace);
        QCOMPARE(log->toPlainText(), before + '\n' + run + QStringLiteral("x y\nz"));

        // Deleting the run's line by hand brings word wrapping back.
        cursor.setPosition(before.size() + 1);
        cursor.setPosition(before.size() + 1 + run.size() + 4, QTextCursor::KeepAnchor);
        log->setTextCursor(cursor);
        QTest::keyClick(log, Qt::Key_Delete);
        QCOMPARE(log->toPlainText(), before + QStringLiteral("\nz"));
        QCOMPARE(lineStarts(words), atWords);
    }

    // Wrapping anywhere breaks between characters as the eye sees them, never
    // inside one, and never loses any.
    void longRunsBreakBetweenCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("digits") << digits(1000);
        QTest::addRow("letters with combining accents") << repeated(QStringLiteral("e\u0301"), 400);
        QTest::addRow("emoji beyond 16 bits") << repeated(QStringLiteral("\U0001F600"), 300);
        QTest::addRow("Arabic letters") << repeated(QStringLiteral("\u0628\u062A\u062B"), 200);
        QTest::addRow("digits held by word joiners") << repeated(QStringLiteral("12\u2060"), 300);
    }

    void longRunsBreakBetweenCharacters()
    {
        QFETCH(QString, text);
        Program program;
        QPlainTextEdit *log = find<LogView>(program.mainWindow, "log");
        const QString before = log->toPlainText();
        pasteOnNewLine(log, text);
        QCOMPARE(log->toPlainText(), before + '\n' + text);
        const QTextBlock block = log->document()->lastBlock();
        QVERIFY(lineStarts(block).size() > 1);
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        for (int start : lineStarts(block)) {
            graphemes.setPosition(start);
            QVERIFY2(graphemes.isAtBoundary(), qPrintable(QString::number(start)));
        }
    }

    void unbreakableRuns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unbreakable");
        QTest::addRow("one short of the length") << digits(LogView::LongRun - 1) << false;
        QTest::addRow("the length") << digits(LogView::LongRun) << true;
        QTest::addRow("after words") << Words + ' ' + digits(LogView::LongRun) << true;
        QTest::addRow("split by a space") << digits(100) + ' ' + digits(100) << false;
        QTest::addRow("split by a new line") << digits(100) + '\n' + digits(100) << false;
        QTest::addRow("split by a tab") << digits(100) + '\t' + digits(100) << false;
        QTest::addRow("joined by a no-break space")
            << digits(100) + QChar(QChar::Nbsp) + digits(100) << true;
        QTest::addRow("hyphenated") << repeated(QStringLiteral("kyv-"), 100) << false;
        QTest::addRow("address with slashes") << repeated(QStringLiteral("kyvadlo/"), 40) << false;
        QTest::addRow("ideographs") << repeated(QStringLiteral("\u64FA\u9418"), 200) << false;
        QTest::addRow("long run past a window of breaks")
            << repeated(QStringLiteral("kyv-"), 500) + digits(LogView::LongRun) << true;
    }

    void unbreakableRuns()
    {
        QFETCH(QString, text);
        QFETCH(bool, unbreakable);
        QCOMPARE(hasUnbreakableRun(text, LogView::LongRun), unbreakable);
    }
};

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    TestLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_log.moc"
