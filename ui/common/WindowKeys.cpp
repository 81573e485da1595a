#include "ui/common/WindowKeys.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// A key press that no control took reaches the window, and each watcher of
// the window, on its way up from the focus.
class EscapeCloses : public QObject
{
public:
    explicit EscapeCloses(QWidget *window) : QObject(window), window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                window->close();
                return true;
            }
        }
        return false;
    }

private:
    QWidget *window;
};

// An item view asks for Ctrl+C before any shortcut sees it, to copy its
// current cell; refusing the request lets the window's shortcut have it.
class CopyLeftToWindow : public QObject
{
public:
    explicit CopyLeftToWindow(QObject *parent) : QObject(parent) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
            event->ignore();
            return true;
        }
        return false;
    }
};

QAction *addWindowShortcut(QWidget *window, const QKeySequence &keys)
{
    auto *action = new QAction(window);
    action->setShortcut(keys);
    window->addAction(action);
    return action;
}

} // namespace

void closeOnEscape(QWidget *window)
{
    window->installEventFilter(new EscapeCloses(window));
}

QAction *addSeriesShortcut(QWidget *window)
{
    return addWindowShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_E));
}

QAction *addProtocolShortcut(QWidget *window)
{
    return addWindowShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_P));
}

void addCopyShortcut(QWidget *window, const std::function<void()> &copy, QAbstractItemView *view)
{
    QObject::connect(addWindowShortcut(window, QKeySequence::Copy), &QAction::triggered, window,
                     copy);
    if (view)
        view->installEventFilter(new CopyLeftToWindow(view));
}

void putOnClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}
