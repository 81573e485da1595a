// Undo and redo of the series' edits as a window's actions: Ctrl+Z, and
// Ctrl+Shift+Z or Ctrl+Y, each named after what it undoes or redoes
// ("Späť: zmena p v riadku 3"), for the keys and for the table's menu. They
// are the undo stack's own, so they follow it wherever it moves.
#pragma once

#include <QObject>

class QAction;
class QUndoStack;
class QWidget;

class HistoryActions : public QObject
{
    Q_OBJECT

public:
    HistoryActions(QWidget *window, const QUndoStack &history);

    QAction *const undo;
    QAction *const redo;

signals:
    // After an undo or a redo, a sentence for the status line that says what it was.
    void done(const QString &sentence);
};
