#include "web_json.h"

#include "time_of_day.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <array>
#include <cmath>

namespace WebJson {
namespace {

// A whole number from `Least` to `Most`, or nullopt.
std::optional<int64_t> WholeNumber(const QJsonValue &Value, int64_t Least, int64_t Most)
{
    if (!Value.isDouble())
        return std::nullopt;
    const double d = Value.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || d < double(Least) || d > double(Most))
        return std::nullopt;
    return int64_t(d);
}

QString IsoDate(QDate Date)
{
    return Date.toString(Qt::ISODate);
}

QDate ReadDate(const QJsonValue &Value)
{
    const QString text = Value.toString();
    return text.size() == 10 ? QDate::fromString(text, Qt::ISODate) : QDate();
}

} // namespace

std::optional<QJsonObject> ParseObject(const QByteArray &Body, QString *Error)
{
    if (Body.size() > kMaxBody) {
        *Error = QStringLiteral("The body is larger than %1 KB.").arg(kMaxBody / 1024);
        return std::nullopt;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(Body, &parse);
    if (parse.error != QJsonParseError::NoError) {
        *Error = QStringLiteral("The body is no JSON: %1 at byte %2.").arg(parse.errorString()).arg(parse.offset);
        return std::nullopt;
    }
    if (!document.isObject()) {
        *Error = QStringLiteral("The body must be one JSON object.");
        return std::nullopt;
    }
    return document.object();
}

QString TextProblem(const QString &Key, const QJsonValue &Value, qsizetype Limit)
{
    if (!Value.isString())
        return QStringLiteral("%1 must be a text.").arg(Key);
    if (Value.toString().size() > Limit)
        return QStringLiteral("%1 may have at most %2 characters.").arg(Key).arg(Limit);
    return {};
}

QJsonObject FromEvent(const TEvent &Event)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), Event.UID());
    for (const TEventField &f : EventFields()) {
        const QString key = QLatin1String(f.Name);
        switch (f.Kind) {
        case TFieldKind::TimeOfDay: {
            const uint32_t value = Event.*std::get<uint32_t TEventSettings::*>(f.Member);
            o.insert(key, value == kNoTimeOfDay ? QJsonValue(QJsonValue::Null) : QJsonValue(qint64(value)));
            break;
        }
        case TFieldKind::Text:
            o.insert(key, Event.*std::get<QString TEventSettings::*>(f.Member));
            break;
        case TFieldKind::Day:
            o.insert(key, Event.*std::get<bool TEventSettings::*>(f.Member));
            break;
        case TFieldKind::Percent:
            o.insert(key, Event.*std::get<int32_t TEventSettings::*>(f.Member));
            break;
        case TFieldKind::Names:
            o.insert(key, QJsonArray::fromStringList(Event.*std::get<QStringList TEventSettings::*>(f.Member)));
            break;
        }
    }
    // Read only, for the page's marks as the window has them.
    o.insert(QStringLiteral("Playing"), Event.Status() == csPlaying);
    o.insert(QStringLiteral("FileMissing"), !Event.AudioFile.isEmpty() && !QFileInfo(Event.AudioFile).isFile());
    return o;
}

namespace {

// What is wrong with `Value` for the field `f`; nothing when it may be set.
QString FieldProblem(const TEventField &f, const QJsonValue &Value)
{
    const QString key = QLatin1String(f.Name);
    switch (f.Kind) {
    case TFieldKind::TimeOfDay:
        if (!WholeNumber(Value, 0, kSecondsPerDay - 1))
            return QStringLiteral("%1 must be a whole number of seconds from 0 to %2 (23:59:59).")
                .arg(key)
                .arg(kSecondsPerDay - 1);
        return {};
    case TFieldKind::Text:
        return TextProblem(key, Value, f.Limit);
    case TFieldKind::Day:
        return Value.isBool() ? QString() : QStringLiteral("%1 must be true or false.").arg(key);
    case TFieldKind::Percent:
        return WholeNumber(Value, 0, 100) ? QString() : QStringLiteral("%1 must be a whole number from 0 to 100.").arg(key);
    case TFieldKind::Names:
        if (!Value.isArray())
            return QStringLiteral("%1 must be a list of output names.").arg(key);
        for (const QJsonValue &name : Value.toArray()) {
            if (!name.isString() || name.toString().trimmed().isEmpty())
                return QStringLiteral("%1 must be a list of output names, none of them empty.").arg(key);
            if (const QString wrong = TextProblem(QStringLiteral("An output's name"), name, f.Limit); !wrong.isEmpty())
                return wrong;
        }
        return {};
    }
    return {};
}

// Sets the field `f` of `Settings` to `Value`, which FieldProblem passed.
void SetField(const TEventField &f, const QJsonValue &Value, TEventSettings &Settings)
{
    switch (f.Kind) {
    case TFieldKind::TimeOfDay:
        Settings.*std::get<uint32_t TEventSettings::*>(f.Member) = uint32_t(*WholeNumber(Value, 0, kSecondsPerDay - 1));
        Settings.*f.Unreadable = std::nullopt;
        break;
    case TFieldKind::Text:
        Settings.*std::get<QString TEventSettings::*>(f.Member) = Value.toString();
        break;
    case TFieldKind::Day:
        Settings.*std::get<bool TEventSettings::*>(f.Member) = Value.toBool();
        break;
    case TFieldKind::Percent:
        Settings.*std::get<int32_t TEventSettings::*>(f.Member) = int32_t(*WholeNumber(Value, 0, 100));
        Settings.*f.Unreadable = std::nullopt;
        break;
    case TFieldKind::Names: {
        QStringList names;
        for (const QJsonValue &name : Value.toArray())
            if (!names.contains(name.toString().trimmed()))
                names << name.toString().trimmed();
        Settings.*std::get<QStringList TEventSettings::*>(f.Member) = names;
        break;
    }
    }
}

} // namespace

QString ToEvent(const QJsonObject &Object, TEvent &Event, std::optional<int32_t> Id)
{
    const auto fields = EventFields();
    auto fieldOf = [&](const QString &key) {
        const auto f = std::find_if(fields.begin(), fields.end(), [&](const TEventField &f) { return key == QLatin1String(f.Name); });
        return f == fields.end() ? nullptr : &*f;
    };
    // Everything is checked before anything is set.
    for (auto it = Object.begin(); it != Object.end(); ++it) {
        const QString &key = it.key();
        if (key == u"id") {
            if (!Id)
                return QStringLiteral("An id is given by Tavolin; leave it out to add an event.");
            if (WholeNumber(it.value(), INT32_MIN, INT32_MAX) != std::optional<int64_t>(*Id))
                return QStringLiteral("The id in the body is not that of the event in the address (%1).").arg(*Id);
        } else if (key == u"Playing" || key == u"FileMissing") {
            // What FromEvent says of it: an event read and sent back as it came.
        } else if (const TEventField *f = fieldOf(key); !f) {
            return QStringLiteral("\"%1\" is no field of an event.").arg(key.left(100));
        } else if (const QString wrong = FieldProblem(*f, it.value()); !wrong.isEmpty()) {
            return wrong;
        }
    }
    TEventSettings settings = Event.Settings();
    for (auto it = Object.begin(); it != Object.end(); ++it)
        if (const TEventField *f = fieldOf(it.key()))
            SetField(*f, it.value(), settings);
    Event.SetSettings(settings);
    return {};
}

QJsonObject FromCalendarEntry(const TCalendarEntry &Entry, int32_t Id, const QString &Problem)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), qint64(Id));
    o.insert(QStringLiteral("Type"), Entry.SpecialDay ? QStringLiteral("SpecialDay") : QStringLiteral("DayOff"));
    o.insert(QStringLiteral("From"), Entry.From.isValid() ? QJsonValue(IsoDate(Entry.From)) : QJsonValue());
    o.insert(QStringLiteral("To"), Entry.To.isValid() ? QJsonValue(IsoDate(Entry.To)) : QJsonValue());
    o.insert(QStringLiteral("Name"), Entry.Name);
    if (Entry.SpecialDay)
        o.insert(QStringLiteral("Timetable"), Entry.Timetable);
    if (!Problem.isEmpty())
        o.insert(QStringLiteral("Problem"), Problem);
    return o;
}

QString ToCalendarEntry(const QJsonObject &Object, TCalendarEntry &Entry)
{
    static const QStringList known{QStringLiteral("id"), QStringLiteral("Type"), QStringLiteral("From"),
                                   QStringLiteral("To"), QStringLiteral("Name"), QStringLiteral("Timetable"),
                                   QStringLiteral("Problem")};
    for (auto it = Object.begin(); it != Object.end(); ++it)
        if (!known.contains(it.key()))
            return QStringLiteral("\"%1\" is no field of a calendar entry.").arg(it.key().left(100));
    const QString type = Object.value(QStringLiteral("Type")).toString();
    if (type != u"DayOff" && type != u"SpecialDay")
        return QStringLiteral("Type must be \"DayOff\" or \"SpecialDay\".");
    const QDate from = ReadDate(Object.value(QStringLiteral("From")));
    if (!from.isValid())
        return QStringLiteral("From must be a date written YYYY-MM-DD.");
    const QJsonValue toValue = Object.value(QStringLiteral("To"));
    const QDate to = toValue.isUndefined() || toValue.isNull() ? from : ReadDate(toValue);
    if (!to.isValid())
        return QStringLiteral("To must be a date written YYYY-MM-DD.");
    if (to < from)
        return QStringLiteral("To is before From.");
    const QJsonValue name = Object.value(QStringLiteral("Name"));
    if (!name.isUndefined())
        if (const QString wrong = TextProblem(QStringLiteral("Name"), name, kMaxName); !wrong.isEmpty())
            return wrong;
    const bool special = type == u"SpecialDay";
    const QJsonValue timetable = Object.value(QStringLiteral("Timetable"));
    if (special && (!timetable.isString() || timetable.toString().trimmed().isEmpty()))
        return QStringLiteral("A special day needs the name of its Timetable.");
    if (special)
        if (const QString wrong = TextProblem(QStringLiteral("Timetable"), timetable, kMaxName); !wrong.isEmpty())
            return wrong;
    if (!special && !timetable.isUndefined())
        return QStringLiteral("A day off has no Timetable.");
    TCalendarEntry entry;
    entry.From = from;
    entry.To = to;
    entry.Name = name.toString().trimmed();
    entry.SpecialDay = special;
    entry.Timetable = special ? timetable.toString().trimmed() : QString();
    entry.Kept = Entry.Kept; // what the file held around it stays
    Entry = std::move(entry);
    return {};
}

QJsonObject FromHistoryEntry(const THistoryEntry &Entry)
{
    QJsonObject o;
    o.insert(QStringLiteral("Due"), Entry.Due.toOffsetFromUtc(Entry.Due.offsetFromUtc()).toString(Qt::ISODateWithMs));
    o.insert(QStringLiteral("Name"), Entry.EventName);
    o.insert(QStringLiteral("AudioFile"), Entry.AudioFile);
    o.insert(QStringLiteral("Outcome"), OutcomeText(Entry.Outcome));
    o.insert(QStringLiteral("Reason"), Entry.Reason.English());
    o.insert(QStringLiteral("Timetable"), Entry.Timetable);
    return o;
}

} // namespace WebJson
