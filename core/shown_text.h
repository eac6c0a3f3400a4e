#pragma once
// Texts from below the window in the user's language. The layers below make
// their texts in English from the templates in texts/texts.h, as the log and
// the history file keep them; ShownText finds the template a text was made
// from and fills its translation with the same values, each shown in turn
// (a reason inside a failure, say), and decimals as the user's locale
// writes them. A text made from no template, or from several joined by
// "; ", is shown part by part; what no template made (a file's name, the
// sound server's own words) stays as it is. UI thread only.

#include <QLocale>
#include <QString>

class QTranslator;

QString ShownText(const QString &English);

// A language other than the program's own, as the web page asks for it:
// its translation of Tavolin's texts and its way of writing decimals.
struct TShownLanguage {
    const QTranslator *Translator = nullptr;
    QLocale Locale;
};
// ShownText in `Language`.
QString ShownTextIn(const QString &English, const TShownLanguage &Language);
// One template in `Language`; its English where the language lacks it.
QString SayIn(const char *Template, const TShownLanguage &Language);

// A timetable's name as the window shows it: Regular in the user's
// language; the file, the log and the API keep "Regular".
QString ShownTimetableName(const QString &Name);

// Called when the language changes: the texts shown so far are forgotten.
void ForgetShownTexts();
