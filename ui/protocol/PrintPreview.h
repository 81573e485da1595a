// Printing a protocol goes through Qt's print support, a library that every
// start of the program would otherwise load and relocate for a button few
// press. It lives in a module of its own (PrintModule.cpp) that the first
// print loads.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

using PaintPages = std::function<void(QPagedPaintDevice &device)>;

// The signature of the module's one entry point, resolved by name.
using ShowPrintPreview = void (*)(QWidget *parent, const QString &documentName,
                                  const QString &title, const PaintPages &paint);
inline constexpr char ShowPrintPreviewSymbol[] = "torvelaShowPrintPreview";

// Shows the print preview of the pages `paint` draws, modal over `parent`,
// and returns once it is closed. Nothing on success; the loader's reason
// where the module could not be loaded.
std::optional<QString> showPrintPreview(QWidget *parent, const QString &documentName,
                                        const QString &title, const PaintPages &paint);
