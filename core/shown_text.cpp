#include "shown_text.h"

#include "texts.h"
#include "timetables.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <vector>

namespace {

struct TTemplate {
    const char *Source;
    QRegularExpression Pattern; // the English text, each %N a group
    std::vector<int> Numbers;   // the N of each group, in order
    qsizetype Literal = 0;      // how much of the text is the template's own
};

// Every template as a pattern; the ones with the most text of their own
// first, so that "played on the default output: %1" is tried before "%1".
const std::vector<TTemplate> &Templates()
{
    static const std::vector<TTemplate> all = [] {
        static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
        std::vector<TTemplate> list;
        for (const char *source : Text::kAll) {
            const QString text = Say(source);
            TTemplate t{source, {}, {}, 0};
            QString pattern = QStringLiteral("^");
            qsizetype from = 0;
            for (auto it = placeholder.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QString literal = text.mid(from, m.capturedStart() - from);
                // Reasons are joined with "; ": only a value at the end
                // holds the rest of them.
                pattern += QRegularExpression::escape(literal) +
                           (m.capturedEnd() == text.size() ? QStringLiteral("(.+)") : QStringLiteral("((?:(?!; ).)+?)"));
                t.Literal += literal.size();
                t.Numbers.push_back(m.captured(1).toInt());
                from = m.capturedEnd();
            }
            const QString rest = text.mid(from);
            pattern += QRegularExpression::escape(rest) + u'$';
            t.Literal += rest.size();
            t.Pattern.setPattern(pattern);
            t.Pattern.setPatternOptions(QRegularExpression::DotMatchesEverythingOption);
            list.push_back(std::move(t));
        }
        std::stable_sort(list.begin(), list.end(),
                         [](const TTemplate &a, const TTemplate &b) { return a.Literal > b.Literal; });
        return list;
    }();
    return all;
}

QString Shown(const QString &English, int Depth, const TShownLanguage *Language);

// A template in `Language`, or in the program's own language without one.
QString Translated(const char *Source, const TShownLanguage *Language)
{
    if (!Language)
        return QCoreApplication::translate("Text", Source);
    const QString said = Language->Translator ? Language->Translator->translate("Text", Source) : QString();
    return said.isEmpty() ? Say(Source) : said;
}

// A value put into a template: a decimal in the user's way of writing it,
// a text made from a template in the user's language.
QString ShownValue(const QString &Value, int Depth, const TShownLanguage *Language)
{
    static const QRegularExpression decimal(QStringLiteral("^-?\\d+\\.\\d+$"));
    if (decimal.match(Value).hasMatch()) {
        const qsizetype places = Value.size() - Value.indexOf(u'.') - 1;
        return (Language ? Language->Locale : QLocale()).toString(Value.toDouble(), 'f', int(places));
    }
    return Shown(Value, Depth + 1, Language);
}

QString Shown(const QString &English, int Depth, const TShownLanguage *Language)
{
    if (English.isEmpty() || Depth > 4)
        return English;
    for (const TTemplate &t : Templates()) {
        const QRegularExpressionMatch m = t.Pattern.match(English);
        if (!m.hasMatch())
            continue;
        QString values[10];
        for (size_t i = 0; i < t.Numbers.size(); ++i)
            values[t.Numbers[i]] = ShownValue(m.captured(int(i) + 1), Depth, Language);
        // Filled in one pass, so that a value holding "%2" stays as it is.
        const QString translated = Translated(t.Source, Language);
        QString shown;
        for (qsizetype i = 0; i < translated.size(); ++i) {
            if (translated[i] == u'%' && i + 1 < translated.size() && translated[i + 1] >= u'1' &&
                translated[i + 1] <= u'9') {
                shown += values[translated[i + 1].unicode() - u'0'];
                ++i;
            } else {
                shown += translated[i];
            }
        }
        return shown;
    }
    const QString joint = QStringLiteral("; ");
    if (!English.contains(joint))
        return English;
    QStringList parts = English.split(joint);
    for (QString &part : parts)
        part = Shown(part, Depth + 1, Language);
    return parts.join(joint);
}

// The history window asks for the same few texts again and again.
QHash<QString, QString> &Known()
{
    static QHash<QString, QString> known;
    return known;
}

} // namespace

QString ShownText(const QString &English)
{
    QHash<QString, QString> &known = Known();
    if (const auto it = known.constFind(English); it != known.constEnd())
        return *it;
    if (known.size() > 20000)
        known.clear();
    const QString shown = Shown(English, 0, nullptr);
    known.insert(English, shown);
    return shown;
}

QString SayIn(const char *Template, const TShownLanguage &Language)
{
    return Translated(Template, &Language);
}

QString ShownTextIn(const QString &English, const TShownLanguage &Language)
{
    return Shown(English, 0, &Language);
}

void ForgetShownTexts()
{
    Known().clear();
}

QString ShownTimetableName(const QString &Name)
{
    if (Name.compare(RegularTimetableName(), Qt::CaseInsensitive) != 0)
        return Name;
    //: The name of the timetable every date rings unless the calendar gives it another
    return QCoreApplication::translate("Timetables", "Regular");
}
