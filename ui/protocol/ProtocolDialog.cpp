/*
 * Collects a student's header and choice of parts and turns them into a saved file or a print
 * preview. The controls themselves hold the state: header() and protocol() read them at each call,
 * and protocol() passes them to the make function the opener supplied. The save buttons go through
 * chooseFile to saveOdt or savePdf and on to save, which writes the bytes and reports the outcome;
 * the print button hands the pages to the preview module. The fields' text outlives the dialog in
 * keptHeader, which the destructor fills and createControls reads.
 */
#include "ui/protocol/ProtocolDialog.h"

#include "ui/common/FileWriting.h"
#include "ui/common/Handbook.h"
#include "ui/common/NumberFormat.h"
#include "ui/common/SaveFlow.h"
#include "ui/protocol/PrintPreview.h"

#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// While the program runs: the next protocol starts from what the last one said.
std::optional<ProtocolHeader> keptHeader;

} // namespace

// The parameters share the members' names. In this body `make` is the parameter, already moved
// from, so it must not be called here; the other methods see the member.
ProtocolDialog::ProtocolDialog(QWidget *parent, const QString &fileStem,
                               const QList<Choice> &choices, Make make)
    : QDialog(parent), make(std::move(make)), fileStem(fileStem)
{
    setObjectName(QStringLiteral("protocolDialog"));
    setWindowTitle(tr("Protokol"));
    createControls(choices);
    Handbook::addShortcut(this, HandbookSection::Protocol);
}

// Runs however the dialog was closed, whether or not anything was saved. The fields can still be
// read: Qt deletes child widgets in the base class's destructor, after this body.
ProtocolDialog::~ProtocolDialog()
{
    keptHeader = header();
}

void ProtocolDialog::createControls(const QList<Choice> &choices)
{
    // The kept header is taken whole, not field by field: today's date appears only in the first
    // dialog, and a date the student changed or cleared comes back that way.
    const ProtocolHeader shown =
        keptHeader.value_or(ProtocolHeader{{}, {}, shownDate(QDate::currentDate()), {}});
    const auto makeField = [this](const QString &name, const QString &text,
                                  const QString &accessibleName) {
        auto *field = new QLineEdit(text, this);
        field->setObjectName(name);
        // The visible label carries an & and a colon, so a screen reader gets the bare word
        // instead.
        field->setAccessibleName(accessibleName);
        return field;
    };
    nameField = makeField(QStringLiteral("nameField"), shown.name, tr("Meno"));
    classField = makeField(QStringLiteral("classField"), shown.schoolClass, tr("Trieda"));
    dateField = makeField(QStringLiteral("dateField"), shown.date, tr("Dátum"));
    coworkersField =
        makeField(QStringLiteral("coworkersField"), shown.coworkers, tr("Spolupracovali"));

    // addRow makes each label its field's buddy, so Alt with the marked letter moves to the field.
    // Trieda is marked at R because T belongs to the print button; a letter used twice would no
    // longer act at once.
    auto *fields = new QFormLayout;
    fields->addRow(tr("&Meno:"), nameField);
    fields->addRow(tr("T&rieda:"), classField);
    fields->addRow(tr("&Dátum:"), dateField);
    fields->addRow(tr("&Spolupracovali:"), coworkersField);

    auto *parts = new QGroupBox(tr("Obsah protokolu"), this);
    auto *partsLayout = new QVBoxLayout(parts);
    for (const Choice &choice : choices) {
        auto *box = new QCheckBox(choice.text, parts);
        box->setObjectName(choice.objectName);
        box->setChecked(choice.checked);
        partsLayout->addWidget(box);
        // Kept in the order of `choices`, because protocol() reports the ticks by position alone.
        choiceBoxes << box;
    }

    const auto makeButton = [this](const QString &name, const QString &text, auto handler) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed in a
        // text field could then start a save or the printing.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    //: The & marks the access key (Alt with that letter)
    QPushButton *odtButton = makeButton(QStringLiteral("saveOdtButton"), tr("Uložiť ako &ODT…"),
                                        [this] { chooseFile(QStringLiteral("odt")); });
    //: The & marks the access key (Alt with that letter)
    QPushButton *pdfButton = makeButton(QStringLiteral("savePdfButton"), tr("Uložiť ako &PDF…"),
                                        [this] { chooseFile(QStringLiteral("pdf")); });
    //: The & marks the access key (Alt with that letter)
    QPushButton *printButton =
        makeButton(QStringLiteral("printButton"), tr("&Tlačiť…"), [this] { print(); });
    odtButton->setToolTip(
        tr("Dokument OpenDocument, ktorý sa dá upraviť v LibreOffice Writer alebo vo Worde"));
    pdfButton->setToolTip(tr("A4, grafy ako vektorová kresba"));
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    // A Close button has the reject role, so the box emits rejected, not accepted, when it is
    // pressed.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    // The line shows a file name the user chose: as plain text, a name with something like <b> in
    // it appears as typed and is not read as markup.
    statusLine->setTextFormat(Qt::PlainText);
    statusLine->setWordWrap(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(odtButton);
    buttons->addWidget(pdfButton);
    buttons->addWidget(printButton);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(parts);
    layout->addWidget(statusLine);
    layout->addLayout(buttons);
    nameField->setFocus();
}

ProtocolHeader ProtocolDialog::header() const
{
    // Filled by position, in the order ProtocolHeader declares its members. All four are strings,
    // so the compiler would not notice two of them swapped.
    return {nameField->text(), classField->text(), dateField->text(), coworkersField->text()};
}

LabProtocol ProtocolDialog::protocol() const
{
    // One answer per box, in the opener's order: three parts with the second unticked give true,
    // false, true.
    QList<bool> chosen;
    for (const QCheckBox *box : choiceBoxes)
        chosen << box->isChecked();
    return make(header(), chosen);
}

void ProtocolDialog::chooseFile(const QString &suffix)
{
    // The button pressed decides the format, not the name typed later: anything other than "pdf"
    // is treated as an ODT.
    const bool pdf = suffix == QLatin1String("pdf");
    const std::optional<SaveFlow::Target> target = SaveFlow::chooseTarget(
        this, pdf ? tr("Uložiť protokol ako PDF") : tr("Uložiť protokol ako ODT"),
        fileStem + QLatin1Char('.') + suffix,
        //: File types of the save dialog: keep the pattern in parentheses
        {pdf ? tr("PDF (*.pdf)") : tr("Dokument ODT (*.odt)")});
    if (!target)
        return;
    QString path = target->path;
    // A bare name such as "kyvadlo" becomes "kyvadlo.pdf"; one that already has a suffix is left
    // alone, so "kyvadlo.txt" keeps its name and still receives PDF contents.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    if (pdf)
        savePdf(path);
    else
        saveOdt(path);
}

bool ProtocolDialog::saveOdt(const QString &path)
{
    // The document is built completely in memory before the path is touched. The path is used as
    // given; only chooseFile adds a suffix.
    return save(path, protocol().odt());
}

bool ProtocolDialog::savePdf(const QString &path)
{
    return save(path, protocol().pdf());
}

bool ProtocolDialog::save(const QString &path, const QByteArray &contents)
{
    std::optional<QString> failure;
    // Empty contents mean the document could not be made, as when odt() returns a null array.
    // Nothing is written then, so a file already at the path stays as it was.
    if (contents.isEmpty())
        failure = tr("Dokument sa nepodarilo vytvoriť.");
    else
        failure = writeWholeFile(path, contents);
    // finish is told the outcome either way, with an empty `failure` for success. When it returns
    // false, the status line keeps its previous text.
    if (!SaveFlow::finish(this, path, failure,
                          [this](const QString &message) { emit saveFailed(message); }))
        return false;
    //: %1: the file's name
    statusLine->setText(tr("Protokol uložený do %1.").arg(QFileInfo(path).fileName()));
    return true;
}

void ProtocolDialog::print()
{
    // Held here for as long as the preview is open: the preview asks for the pages again whenever
    // it repaints, and the lambda below refers to this object. That works because showPrintPreview
    // returns only after the preview is closed.
    const LabProtocol made = protocol();
    const std::optional<QString> failure = showPrintPreview(
        this, made.title(),
        //: The print preview's window title
        tr("Náhľad tlače"), [&made](QPagedPaintDevice &device) { made.paintPages(device); });
    // Set only when the print module could not be loaded; closing the preview without printing is
    // not a failure.
    if (failure)
        //: %1: the system's reason, as it gives it
        QMessageBox::warning(this, windowTitle(),
                             tr("Tlač sa nepodarilo pripraviť.\n%1").arg(*failure));
}
