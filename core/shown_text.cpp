/*
 * Looks up message templates under the translation context "Text", either through the
 * application's installed translators or through one handed in, and leaves filling in the values
 * to the message.
 */
#include "core/shown_text.h"

#include "texts/texts.h"
#include "engine/timetables.h"

#include <QCoreApplication>
#include <QTranslator>

QString ShownText(const TMessage &Message)
{
    return Message.In([](const char *Template) { return QCoreApplication::translate("Text", Template); }, QLocale());
}

QString SayIn(const char *Template, const TShownLanguage &Language)
{
    const QString said = Language.Translator ? Language.Translator->translate("Text", Template) : QString();
    // QTranslator answers an empty string for a text it lacks, so that case and a missing
    // translator both end in the template itself.
    return said.isEmpty() ? QString::fromUtf8(Template) : said;
}

QString ShownTextIn(const TMessage &Message, const TShownLanguage &Language)
{
    return Message.In([&](const char *Template) { return SayIn(Template, Language); }, Language.Locale);
}

QString ShownTimetableName(const QString &Name)
{
    // Letter case is ignored, but the whole name must match; any other name comes back unchanged.
    if (Name.compare(RegularTimetableName(), Qt::CaseInsensitive) != 0)
        return Name;
    //: The name of the timetable every date rings unless the calendar gives it another
    return QCoreApplication::translate("Timetables", "Regular");
}

QString ShownOutputName(const QString &Name)
{
    return Name == QLatin1String(Text::DefaultOutput) ? QCoreApplication::translate("Text", Text::DefaultOutput) : Name;
}
