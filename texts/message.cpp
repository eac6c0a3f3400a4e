/*
 * Turns a message, which is a template with values, a verbatim text or a decimal, into text in a
 * given language, and a template message into compact JSON and back. Values are messages
 * themselves, so rendering, searching, writing and reading all recurse through them. In JSON a
 * template goes by its id in Text::kAll, not by its wording, and reading looks the id up in the
 * same table. Input that doesn't fit the format gives no message at all, not a partly filled one.
 */
#include "texts/message.h"

#include "texts/texts.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <cstring>

namespace {

const char *IdOf(const char *Template)
{
    // The pointer test is a shortcut; strcmp also finds a template whose equal text lies at
    // another address.
    for (const Text::TTemplate &t : Text::kAll)
        if (t.Text == Template || std::strcmp(t.Text, Template) == 0)
            return t.Id;
    return nullptr;
}

const char *TemplateOf(const QString &Id)
{
    // Built on the first call and kept. The pointers it hands out are those of Text::kAll, not of
    // the id looked up, so a message that was read can hold one after its JSON is gone.
    static const QHash<QString, const char *> byId = [] {
        QHash<QString, const char *> all;
        for (const Text::TTemplate &t : Text::kAll)
            all.insert(QString::fromLatin1(t.Id), t.Text);
        return all;
    }();
    return byId.value(Id, nullptr);
}

// `Text` with each %N put in its place, in one pass, so that a value that
// holds "%2" stays as it is.
QString Filled(const QString &Text, const QList<QString> &Values)
{
    QString filled;
    filled.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] == u'%' && i + 1 < Text.size() && Text[i + 1] >= u'1' && Text[i + 1] <= u'9') {
            // "%1" gives index 0. Only one digit is read, so "%12" is the first value followed by
            // "2".
            const qsizetype n = Text[i + 1].unicode() - u'1';
            if (n < Values.size()) {
                filled += Values[n];
                ++i;
                continue;
            }
        }
        // A placeholder without a value stays visible: with two values, "%3" is copied as it
        // stands.
        filled += Text[i];
    }
    return filled;
}

} // namespace

// A message as JSON: a template is [its id, its values …], a verbatim text
// a string, a decimal {"n": 2.5, "places": 1}.
struct TMessageData {
    static QJsonValue Json(const TMessage &M)
    {
        if (M.fDecimal)
            return QJsonObject{{QStringLiteral("n"), *M.fDecimal}, {QStringLiteral("places"), M.fPlaces}};
        const char *id = M.fTemplate ? IdOf(M.fTemplate) : nullptr;
        // A template that isn't in the table has no id, so it is written as its finished English
        // text and is read back as verbatim.
        if (!id)
            return M.English();
        QJsonArray array{QString::fromLatin1(id)};
        for (const TMessage &v : M.fValues)
            array.append(Json(v));
        return array;
    }

    static std::optional<TMessage> Message(const QJsonValue &Value, int Depth)
    {
        // The outermost message has depth 0, so values may nest eight levels below it; this bounds
        // the recursion on data from outside.
        if (Depth > 8)
            return std::nullopt;
        if (Value.isString())
            return TMessage::Verbatim(Value.toString());
        if (Value.isObject()) {
            const QJsonObject o = Value.toObject();
            const QJsonValue n = o.value(QStringLiteral("n")), places = o.value(QStringLiteral("places"));
            // toInt(-1) gives -1 for a number that isn't whole, so 1.5 places is refused just as
            // -1 or 7 is.
            if (!n.isDouble() || !std::isfinite(n.toDouble()) || !places.isDouble() || places.toInt(-1) < 0 ||
                places.toInt(-1) > 6)
                return std::nullopt;
            return TMessage::Decimal(n.toDouble(), places.toInt());
        }
        const QJsonArray array = Value.toArray();
        // Ten elements are the id and nine values, as many as %1 to %9 can name. Null, a boolean
        // or a bare number became an empty array above and is refused here.
        if (array.isEmpty() || array.size() > 10 || !array.at(0).isString())
            return std::nullopt;
        TMessage m;
        m.fTemplate = TemplateOf(array.at(0).toString());
        if (!m.fTemplate)
            return std::nullopt;
        for (qsizetype i = 1; i < array.size(); ++i) {
            std::optional<TMessage> v = Message(array.at(i), Depth + 1);
            if (!v)
                return std::nullopt;
            m.fValues.push_back(std::move(*v));
        }
        return m;
    }
};

// The pointer is kept, not the text, so the template must outlive the message and its copies.
TMessage::TMessage(const char *Template, std::initializer_list<TMessageValue> Values) : fTemplate(Template)
{
    fValues.reserve(qsizetype(Values.size()));
    for (const TMessageValue &v : Values)
        fValues.push_back(v.Message());
}

TMessage TMessage::Verbatim(QString Text)
{
    TMessage m;
    m.fText = std::move(Text);
    return m;
}

TMessage TMessage::Decimal(double Value, int Places)
{
    TMessage m;
    m.fDecimal = Value;
    m.fPlaces = Places;
    return m;
}

bool TMessage::Holds(const char *Template) const
{
    if (fTemplate && std::strcmp(fTemplate, Template) == 0)
        return true;
    for (const TMessage &v : fValues)
        if (v.Holds(Template))
            return true;
    return false;
}

QString TMessage::English() const
{
    // An empty translation makes In() fall back to the template itself, and the C locale writes
    // 2.5 with a point whatever the user's locale is.
    return In([](const char *) { return QString(); }, QLocale::c());
}

QString TMessage::In(const TTranslate &Translate, const QLocale &Locale) const
{
    if (fDecimal)
        return Locale.toString(*fDecimal, 'f', fPlaces);
    if (!fTemplate)
        return fText;
    QList<QString> values;
    values.reserve(fValues.size());
    // Values are rendered first, with the same translation and locale, so a template nested as a
    // value is translated too, while a verbatim one stays as it is.
    for (const TMessage &v : fValues)
        values.push_back(v.In(Translate, Locale));
    QString text = Translate(fTemplate);
    if (text.isEmpty())
        text = QString::fromUtf8(fTemplate);
    return Filled(text, values);
}

QString TMessage::ToData() const
{
    const QJsonValue json = TMessageData::Json(*this);
    // Only a template with an id becomes an array; for a verbatim text, a decimal or an unlisted
    // template the caller gets an empty string.
    if (!json.isArray())
        return QString();
    return QString::fromUtf8(QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact));
}

std::optional<TMessage> TMessage::FromData(const QString &Data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(Data.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    return TMessageData::Message(document.array(), 0);
}

bool TMessage::operator==(const TMessage &Other) const
{
    const bool sameTemplate = fTemplate == Other.fTemplate ||
                              (fTemplate && Other.fTemplate && std::strcmp(fTemplate, Other.fTemplate) == 0);
    // Places count only for decimals: 2.5 with one place differs from 2.5 with two, as they read
    // differently.
    return sameTemplate && fText == Other.fText && fDecimal == Other.fDecimal &&
           (!fDecimal || fPlaces == Other.fPlaces) && fValues == Other.fValues;
}

TMessage Both(const TMessage &First, const TMessage &Second)
{
    // With both empty, this returns the empty First, so Joined is never filled with an empty side.
    if (Second.IsEmpty())
        return First;
    if (First.IsEmpty())
        return Second;
    return TMessage(Text::Joined, {First, Second});
}

QDebug operator<<(QDebug Debug, const TMessage &Message)
{
    return Debug << Message.English();
}

std::ostream &operator<<(std::ostream &Out, const TMessage &Message)
{
    return Out << Message.EnglishUtf8();
}
