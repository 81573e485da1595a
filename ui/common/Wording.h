// sim/'s texts in the user's language. sim words a message as a Slovak
// template with its data apart (SimText.h): here the template is translated
// first and the data put in after, in the same single pass sim uses, so a
// field of a file that looks like a placeholder is shown as it stands.
#pragma once

#include <QString>

struct Phrase;
struct SeriesFileError;
struct SeriesFileFailure;

// context: the one its template was marked with, SIM_TEXT(context, …).
QString translatedPhrase(const char *context, const Phrase &phrase);

// "Riadok 7: čas merania ide späť (1.20 s po 1.40 s)." in the user's language.
QString seriesFileSentence(const SeriesFileError &error);

// Why files were not taken into a series: the file, and the system's or the
// reader's reason below it.
QString seriesFileFailureMessage(const SeriesFileFailure &failure);
