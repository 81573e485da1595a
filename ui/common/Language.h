// The language of the program's texts: the first of the desktop's languages
// that Torvela speaks, else Slovak, the language its texts are written in.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// Languages with a translation, by their ISO 639 code; Slovak needs none.
QStringList spokenLanguages();

// uiLanguages as QLocale::uiLanguages() lists them ("cs-CZ", "en", "C").
QString chooseLanguage(const QStringList &uiLanguages);

// Installs the program's translation and Qt's own for that language; for
// Slovak only the plural forms and Qt's texts.
void useLanguage(QCoreApplication &application, const QString &language);

// The language last given to useLanguage, for what is not a translated text
// (the handbook); Slovak before any.
QString languageInUse();
