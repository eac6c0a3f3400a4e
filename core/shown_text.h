#pragma once
// Messages from below the window in the user's language: the template's
// translation filled with the message's values, each shown in turn (a
// reason inside a failure, say), and decimals as the user's locale writes
// them. A verbatim value (a file's name, the sound server's own words) stays
// as it is. UI thread only.

#include "texts/message.h"

#include <QLocale>
#include <QString>

class QTranslator;

QString ShownText(const TMessage &Message);

// A language other than the program's own, as the web page asks for it:
// its translation of Tavolin's texts and its way of writing decimals.
struct TShownLanguage {
    const QTranslator *Translator = nullptr;
    QLocale Locale;
};
// ShownText in `Language`.
QString ShownTextIn(const TMessage &Message, const TShownLanguage &Language);
// One template in `Language`; its English where the language lacks it.
QString SayIn(const char *Template, const TShownLanguage &Language);

// A timetable's name as the window shows it: Regular in the user's
// language; the file, the log and the API keep "Regular".
QString ShownTimetableName(const QString &Name);

// An output's name as the window shows it: the default output in the
// user's language; the others are the system's names.
QString ShownOutputName(const QString &Name);
