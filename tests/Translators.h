// A test that switches the language takes its translators down after each
// case: the next case's language must not answer from the previous one's file.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

inline void removeTranslators()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
