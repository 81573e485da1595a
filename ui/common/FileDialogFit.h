// Qt's own file dialog, fitted to the program's language: its columns and its
// list of places are as wide as what they show, so that the longer Slovak and
// Czech headings and file types are not cut short.
#pragma once

#include <QObject>

class FileDialogFit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
