#include "ui/series/HistoryActions.h"

#include <QAction>
#include <QUndoStack>
#include <QWidget>

namespace {

// Qt leaves the prefix alone, "Späť:", with nothing to undo: the bare word then.
void nameWhenIdle(QAction *action, const QString &word)
{
    const auto name = [action, word] {
        if (!action->isEnabled() && action->text() != word)
            action->setText(word);
    };
    QObject::connect(action, &QAction::changed, action, name);
    name();
}

} // namespace

HistoryActions::HistoryActions(QWidget *window, const QUndoStack &history)
    : QObject(window), undo(history.createUndoAction(window, tr("Späť:"))),
      redo(history.createRedoAction(window, tr("Znova:")))
{
    undo->setShortcut(QKeySequence::Undo);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    nameWhenIdle(undo, tr("Späť"));
    nameWhenIdle(redo, tr("Znova"));
    for (QAction *action : {undo, redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    // The stack has moved by the time these run: what was undone is next to
    // redo, and what was redone next to undo.
    const QUndoStack *stack = &history;
    connect(undo, &QAction::triggered, this, [this, stack] {
        //: %1: what was undone, e.g. "zmena p v riadku 3"
        emit done(tr("Vrátené späť: %1.").arg(stack->redoText()));
    });
    connect(redo, &QAction::triggered, this, [this, stack] {
        //: %1: what was done again, e.g. "zmena p v riadku 3"
        emit done(tr("Znova urobené: %1.").arg(stack->undoText()));
    });
}
