// The wall-clock time the log takes to answer a paste of text without spaces
// (Ctrl+V, up to the repaint) and a key typed after the largest paste or in
// the middle of it.
// Reports only; runs on the offscreen platform unless told otherwise.
#include "app/Laboratory.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QString digits(qsizetype count)
{
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(char16_t(u'0' + i % 10));
    return text;
}

// The program as a user finds it, with the cursor at the end of the log.
std::unique_ptr<Laboratory> programWithFocusedLog()
{
    auto laboratory = std::make_unique<Laboratory>();
    laboratory->mainWindow.show();
    laboratory->mainWindow.activateWindow();
    if (!QTest::qWaitForWindowActive(&laboratory->mainWindow))
        qFatal("the main window never became active");
    QPlainTextEdit *log = laboratory->mainWindow.findChild<QPlainTextEdit *>("log");
    log->setFocus();
    QTest::keyClick(log, Qt::Key_End, Qt::ControlModifier);
    return laboratory;
}

// One key on the log, timed until the events it caused (the repaint) are done.
double answerSeconds(QPlainTextEdit *log, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(log, key, modifiers);
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e9;
}

void BM_PasteWithoutSpaces(benchmark::State &state)
{
    const QString pasted = digits(state.range(0));
    QGuiApplication::clipboard()->setText(pasted);
    for (auto _ : state) {
        const auto program = programWithFocusedLog();
        state.SetIterationTime(answerSeconds(program->mainWindow.findChild<QPlainTextEdit *>("log"),
                                             Qt::Key_V, Qt::ControlModifier));
    }
}
BENCHMARK(BM_PasteWithoutSpaces)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A key at the end of the paste, and one in the middle of it, where the block
// it goes into is as long as the log makes them.
void BM_TypeAfter10MBPaste(benchmark::State &state)
{
    QGuiApplication::clipboard()->setText(digits(10'000'000));
    const auto program = programWithFocusedLog();
    QPlainTextEdit *log = program->mainWindow.findChild<QPlainTextEdit *>("log");
    answerSeconds(log, Qt::Key_V, Qt::ControlModifier);
    if (state.range(0) == 1) {
        QTextCursor middle = log->textCursor();
        middle.setPosition(log->document()->characterCount() / 2);
        log->setTextCursor(middle);
    }
    for (auto _ : state)
        state.SetIterationTime(answerSeconds(log, Qt::Key_X, Qt::NoModifier));
}
BENCHMARK(BM_TypeAfter10MBPaste)
    ->ArgName("middle")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
