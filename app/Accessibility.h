// What Qt tells a screen reader about Torvela's own widget classes, where its
// defaults for a plain QWidget say too little.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// An accessibility factory for QAccessible::installFactory: Torvela's windows
// are frames, and a SpinField is a spin box with a value and a range.
QAccessibleInterface *torvelaAccessible(const QString &className, QObject *object);
