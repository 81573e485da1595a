// The keys every window of the lab answers alike, made in one place.
#pragma once

#include <functional>

class QAbstractItemView;
class QAction;
class QString;
class QWidget;

// Escape without a modifier closes the window, when the control that has the
// focus leaves the key to it (an open list or an editor takes it first).
void closeOnEscape(QWidget *window);

// Ctrl+E, from whichever control of the window has the focus: the series
// window. The caller connects the action and may name it for a menu.
QAction *addSeriesShortcut(QWidget *window);

// Ctrl+P, from whichever control of the window has the focus: the lab
// protocol. The caller connects the action.
QAction *addProtocolShortcut(QWidget *window);

// Ctrl+C, from whichever control of the window has the focus, calls copy. A
// view given here leaves the key to the window instead of copying its current
// cell alone.
void addCopyShortcut(QWidget *window, const std::function<void()> &copy,
                     QAbstractItemView *view = nullptr);

// The text onto the system clipboard.
void putOnClipboard(const QString &text);
