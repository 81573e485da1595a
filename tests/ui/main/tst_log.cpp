// The log box: whatever is pasted or typed into it stays exactly as it is, the
// program keeps answering and swinging, and lines wrap at the box's width as
// they always did.
#include "app/Application.h"
#include "tests/Program.h"
#include "tests/TextSamples.h"
#include "ui/main/LogView.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>

namespace {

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
// cuts of long lines take no place.
int inLine(int position, const LogView *log)
{
    int cuts = 0;
    for (QTextBlock block = log->document()->firstBlock();
         block.isValid() && block.position() <= position; block = block.next())
        cuts += continuesLine(block);
    return position - cuts;
}

// A position in the log's text as a position in its document: one at a cut
// is the start of the block after it.
int inDocument(int position, const LogView *log)
{
    int cuts = 0;
    for (QTextBlock block = log->document()->firstBlock(); block.isValid(); block = block.next())
        cuts += continuesLine(block) && block.position() - cuts - 1 <= position;
    return position + cuts;
}

// Drags with the left button from a point of one widget to a point of
// another, as a hand would; Qt's drag runs a loop of its own inside the move
// that starts it.
void drag(QWidget *source, QPoint from, QWidget *target, QPoint to)
{
    QTest::mousePress(source, Qt::LeftButton, {}, from);
    QTimer::singleShot(0, target, [target, to] {
        QTest::mouseMove(target, to);
        QTest::mouseRelease(target, Qt::LeftButton, {}, to);
    });
    const QPoint away = from + QPoint(QApplication::startDragDistance() + 1, 0);
    QMouseEvent move(QEvent::MouseMove, away, source->mapToGlobal(away), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(source, &move);
    // The drag hands the button's release on, and deletes itself, once its
    // loop is over; until then Qt takes no new drag.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
        // The swing going on after the paste is the timer's ticks getting through.
        Program program(Experiment::Pacing::ByTimer);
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
            log->setText(before); // cut as the paste cut it, with nothing to undo
            QVERIFY(log->text() == before);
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
        QTextCursor selection = log->textCursor();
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

    // Dragging a selection across a cut and dropping it moves the text as a
    // box holding the line in one block moves it, within the log or out of
    // it, and text dropped in goes in cut, as a paste does; each drop is one
    // edit to undo.
    void dragAcrossACut_data()
    {
        QTest::addColumn<bool>("fromElsewhere"); // or a selection of the box's
        QTest::addColumn<int>("start");          // in the text, from the cut
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("toElsewhere"); // or into the box at dropAt
        QTest::addColumn<int>("dropAt");       // in the text, from the cut
        const int lineStart = -int(LogView::BlockLength);
        QTest::addRow("from a line's start past the cut, dropped after it")
            << false << lineStart << 2 << false << 7;
        QTest::addRow("from the cut into the next line, dropped after it")
            << false << 0 << 6 << false << 10;
        QTest::addRow("from the cut into the next line, dropped before it")
            << false << 0 << 6 << false << -5;
        QTest::addRow("across the cut, dropped into itself") << false << -3 << 3 << false << 1;
        QTest::addRow("from a line's start past the cut, dropped elsewhere")
            << false << lineStart << 2 << true << 0;
        QTest::addRow("from the cut into the next line, dropped elsewhere")
            << false << 0 << 6 << true << 0;
        QTest::addRow("a long line from elsewhere, dropped at the cut")
            << true << 0 << 0 << false << 0;
        QTest::addRow("a long line from elsewhere, dropped before the cut")
            << true << 0 << 0 << false << -5;
    }

    void dragAcrossACut()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("The offscreen platform drags nothing; ctest runs this as tst_log_drag on the "
                  "minimal platform.");
        QFETCH(bool, fromElsewhere);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, toElsewhere);
        QFETCH(int, dropAt);
        const QString text = QStringLiteral("Memo1\n") + digits(LogView::BlockLength + 4) +
                             QStringLiteral("\nab\ncd");
        const int cut = int(QStringLiteral("Memo1\n").size() + LogView::BlockLength);
        const QString dropped = repeated(QStringLiteral("xyz"), LogView::BlockLength);
        LogView log(text);
        QPlainTextEdit plain(text);
        QLineEdit other;
        other.setDragEnabled(true);
        log.setGeometry(0, 0, 300, 200);
        plain.setGeometry(0, 300, 300, 200);
        other.setGeometry(400, 0, 200, 30);
        for (QWidget *window : std::initializer_list<QWidget *>{&log, &plain, &other}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        QVERIFY(log.document()->blockCount() > plain.document()->blockCount());

        // The same drag in both boxes: from the last character selected, or
        // from the start of the other field, all of it selected.
        const auto dragIn = [&](QPlainTextEdit *box, const std::function<int(int)> &inBox) {
            QTextCursor selection = box->textCursor();
            selection.setPosition(inBox(cut + start));
            selection.setPosition(inBox(cut + end), QTextCursor::KeepAnchor);
            box->setTextCursor(selection);
            box->centerCursor();
            const auto pointAt = [&](int position) {
                QTextCursor at = box->textCursor();
                at.setPosition(inBox(position));
                return box->cursorRect(at).center();
            };
            QWidget *source = box->viewport();
            QPoint from = pointAt(cut + end - 1) + QPoint(2, 0);
            if (fromElsewhere) {
                other.setText(dropped);
                other.selectAll();
                source = &other;
                from = QPoint(10, other.height() / 2);
            }
            if (toElsewhere)
                drag(source, from, &other, QPoint(10, other.height() / 2));
            else
                drag(source, from, box->viewport(), pointAt(cut + dropAt));
        };
        QString expected = text;
        if (fromElsewhere) {
            // Qt 6.4's own box crashes on this drop: it moves the view to the
            // cursor before the longer block is laid out again.
            expected.insert(cut + dropAt, dropped);
        } else {
            dragIn(&plain, [](int position) { return position; });
            QVERIFY(plain.document()->isUndoAvailable());
            expected = plain.toPlainText();
        }
        dragIn(&log, [&log](int position) { return inDocument(position, &log); });
        QVERIFY(log.text() == expected);
        for (QTextBlock block = log.document()->firstBlock(); block.isValid(); block = block.next())
            QVERIFY(block.length() <= 2 * LogView::BlockLength + 1);
        QTest::keyClick(&log, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(log.text() == text);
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

    // However a long line comes in through the log's own functions, it goes
    // into blocks no longer than the log cuts them, and reads back whole.
    void longLinesAreCutHoweverTheyComeIn_data()
    {
        QTest::addColumn<bool>("appended");
        QTest::addRow("the whole text set") << false;
        QTest::addRow("a line of the program's") << true;
    }

    void longLinesAreCutHoweverTheyComeIn()
    {
        QFETCH(bool, appended);
        Program program;
        LogView *log = find<LogView>(program.mainWindow, "log");
        // Qt would give an appended line the format of the block the cursor
        // is in: the rest of a long line here.
        pasteOnNewLine(log, digits(LogView::BlockLength * 2));
        QVERIFY(continuesLine(log->textCursor().block()));
        const QString before = log->text();
        const QString line = repeated(Words + ' ', 300);
        QVERIFY(line.size() > 4 * LogView::BlockLength);

        if (appended)
            log->appendLine(line);
        else
            log->setText(line);
        QVERIFY(log->text() == (appended ? before + '\n' + line : line));
        for (QTextBlock block = log->document()->firstBlock(); block.isValid();
             block = block.next())
            QVERIFY(block.length() <= LogView::BlockLength + 1);
        if (appended) {
            QTest::keyClick(log, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(log->text() == before);
        } else {
            QVERIFY(!log->document()->isUndoAvailable());
        }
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
        LogView *log = find<LogView>(program.mainWindow, "log");
        log->appendLine(text);
        const QTextBlock block = log->document()->lastBlock();
        QCOMPARE(block.text(), text);
        QCOMPARE(lineStarts(block), wordWrapped(log, text));
        QVERIFY(widestLine(block) <= lineWidth(log));
    }

    // A run too long for a row breaks where the row ends, as Qt's word
    // wrapping breaks it, and whatever the log holds, words elsewhere go on
    // wrapping at their boundaries.
    void longRunsLeaveWordsWrapping()
    {
        Program program;
        LogView *log = find<LogView>(program.mainWindow, "log");
        log->appendLine(Words);
        const QTextBlock words = log->document()->lastBlock();
        const QList<int> atWords = wordWrapped(log, Words);
        QVERIFY(atWords != lineStartsWrapping(log, Words, QTextOption::WrapAnywhere));
        const QString before = log->text();

        const QString run = digits(3000);
        pasteOnNewLine(log, run);
        QCOMPARE(log->text(), before + '\n' + run);
        QCOMPARE(lineStarts(words), atWords);
        QCOMPARE(lineStarts(log->document()->lastBlock()), wordWrapped(log, run));
        QVERIFY(widestLine(log->document()->lastBlock()) <= lineWidth(log));

        QTest::keyClick(log, Qt::Key_Z, Qt::ControlModifier); // the paste
        QCOMPARE(log->text(), before + '\n');
        QTest::keyClick(log, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(log->text(), before + '\n' + run);
        QCOMPARE(lineStarts(words), atWords);

        // Typing into the run and Enter keep every character.
        QTest::keyClicks(log, QStringLiteral("x y"));
        QTest::keyClick(log, Qt::Key_Return);
        QTest::keyClicks(log, QStringLiteral("z"));
        QCOMPARE(log->text(), before + '\n' + run + QStringLiteral("x y\nz"));
        QCOMPARE(lineStarts(words), atWords);
    }

    // A run longer than a row breaks between characters as the eye sees
    // them, never inside one, and loses none.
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
        LogView *log = find<LogView>(program.mainWindow, "log");
        const QString before = log->text();
        pasteOnNewLine(log, text);
        QCOMPARE(log->text(), before + '\n' + text);
        const QTextBlock block = log->document()->lastBlock();
        QVERIFY(lineStarts(block).size() > 1);
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        for (int start : lineStarts(block)) {
            graphemes.setPosition(start);
            QVERIFY2(graphemes.isAtBoundary(), qPrintable(QString::number(start)));
        }
    }
};

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    TestLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_log.moc"
