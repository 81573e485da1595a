#include "ui/protocol/PrintPreview.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace {

// Beside the program in a build tree, and where the package installs it
// relative to the program: only places the program's own files decide, never
// a search path from the environment.
QStringList moduleCandidates()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral(TORVELA_PRINT_MODULE_NAME);
    return {program.filePath(name),
            program.filePath(QStringLiteral(TORVELA_PRINT_MODULE_FROM_PROGRAM "/") + name)};
}

} // namespace

std::optional<QString> showPrintPreview(QWidget *parent, const QString &documentName,
                                        const QString &title, const PaintPages &paint)
{
    // Loaded once and kept: unloading Qt code whose objects may still be referenced is unsafe.
    static ShowPrintPreview show = nullptr;
    static QString failure;
    if (!show) {
        for (const QString &candidate : moduleCandidates()) {
            QLibrary module(candidate);
            module.setLoadHints(QLibrary::PreventUnloadHint);
            show = reinterpret_cast<ShowPrintPreview>(module.resolve(ShowPrintPreviewSymbol));
            if (show)
                break;
            failure = module.errorString();
        }
    }
    if (!show)
        return failure;
    show(parent, documentName, title, paint);
    return std::nullopt;
}
