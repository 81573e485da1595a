// The print preview, in a module that the first print loads (PrintPreview.h).

#include "ui/protocol/PrintPreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT void torvelaShowPrintPreview(QWidget *parent, const QString &documentName,
                                                      const QString &title, const PaintPages &paint)
{
    // Checked by the compiler against the type the loader casts the symbol to.
    [[maybe_unused]] constexpr ShowPrintPreview checked = &torvelaShowPrintPreview;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter *target) { paint(*target); });
    preview.exec();
}
