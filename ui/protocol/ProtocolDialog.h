// The lab protocol's dialog: the header a student fills in, which parts go
// in, and the three ways out (an ODT to edit, a PDF, paper). The header is
// kept while the program runs, for the next protocol, and forgotten when it
// ends. The window that opens it says how a protocol is made from its run or
// series; the dialog makes one on each way out, from what it shows then.
#pragma once

#include "ui/protocol/LabProtocol.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;

class ProtocolDialog : public QDialog
{
    Q_OBJECT

public:
    // A part the protocol may hold, as a check box.
    struct Choice {
        QString objectName;
        QString text;
        bool checked = true;
    };
    // The protocol with this header and these choices, in the choices' order.
    using Make = std::function<LabProtocol(const ProtocolHeader &, const QList<bool> &)>;

    ProtocolDialog(QWidget *parent, const QString &fileStem, const QList<Choice> &choices,
                   Make make);
    ~ProtocolDialog() override;

    LabProtocol protocol() const;
    ProtocolHeader header() const;

    // Each writes the whole file or nothing, and on a failure says why in a
    // message box and returns false.
    bool saveOdt(const QString &path);
    bool savePdf(const QString &path);

signals:
    void saveFailed(const QString &message);

private:
    void createControls(const QList<Choice> &choices);
    void chooseFile(const QString &suffix);
    void print();
    bool save(const QString &path, const QByteArray &contents);

    Make make;
    QString fileStem;
    QLineEdit *nameField;
    QLineEdit *classField;
    QLineEdit *dateField;
    QLineEdit *coworkersField;
    QList<QCheckBox *> choiceBoxes;
    QLabel *statusLine;
};
