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

struct TDay {
    const char *Name;
    bool TEvent::*Flag;
};
constexpr std::array<TDay, 7> kDays{{{"Mon", &TEvent::Mon},
                                     {"Tue", &TEvent::Tue},
                                     {"Wed", &TEvent::Wed},
                                     {"Thu", &TEvent::Thu},
                                     {"Fri", &TEvent::Fri},
                                     {"Sat", &TEvent::Sat},
                                     {"Sun", &TEvent::Sun}}};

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
    if (Event.TimeSeconds == kNoTimeOfDay)
        o.insert(QStringLiteral("TimeSeconds"), QJsonValue::Null);
    else
        o.insert(QStringLiteral("TimeSeconds"), qint64(Event.TimeSeconds));
    o.insert(QStringLiteral("Name"), Event.Name());
    for (const TDay &day : kDays)
        o.insert(QLatin1String(day.Name), Event.*day.Flag);
    o.insert(QStringLiteral("AudioFile"), Event.AudioFile);
    o.insert(QStringLiteral("Volume"), Event.Volume);
    o.insert(QStringLiteral("Outputs"), QJsonArray::fromStringList(Event.Outputs));
    // Read only, for the page's marks as the window has them.
    o.insert(QStringLiteral("Playing"), Event.Status() == csPlaying);
    o.insert(QStringLiteral("FileMissing"), !Event.AudioFile.isEmpty() && !QFileInfo(Event.AudioFile).isFile());
    return o;
}

QString ToEvent(const QJsonObject &Object, TEvent &Event, std::optional<int32_t> Id)
{
    // Everything is checked before anything is set.
    for (auto it = Object.begin(); it != Object.end(); ++it) {
        const QString &key = it.key();
        const QJsonValue value = it.value();
        if (key == u"id") {
            if (!Id)
                return QStringLiteral("An id is given by Tavolin; leave it out to add an event.");
            if (WholeNumber(value, INT32_MIN, INT32_MAX) != std::optional<int64_t>(*Id))
                return QStringLiteral("The id in the body is not that of the event in the address (%1).").arg(*Id);
        } else if (key == u"Playing" || key == u"FileMissing") {
            // What FromEvent says of it: an event read and sent back as it came.
        } else if (key == u"TimeSeconds") {
            if (!WholeNumber(value, 0, kSecondsPerDay - 1))
                return QStringLiteral("TimeSeconds must be a whole number of seconds from 0 to %1 (23:59:59).")
                    .arg(kSecondsPerDay - 1);
        } else if (key == u"Name" || key == u"AudioFile") {
            if (const QString wrong = TextProblem(key, value, key == u"Name" ? kMaxName : kMaxPath); !wrong.isEmpty())
                return wrong;
        } else if (key == u"Volume") {
            if (!WholeNumber(value, 0, 100))
                return QStringLiteral("Volume must be a whole number from 0 to 100.");
        } else if (key == u"Outputs") {
            if (!value.isArray())
                return QStringLiteral("Outputs must be a list of output names.");
            for (const QJsonValue &name : value.toArray()) {
                if (!name.isString() || name.toString().trimmed().isEmpty())
                    return QStringLiteral("Outputs must be a list of output names, none of them empty.");
                if (const QString wrong = TextProblem(QStringLiteral("An output's name"), name, kMaxName); !wrong.isEmpty())
                    return wrong;
            }
        } else if (std::none_of(kDays.begin(), kDays.end(), [&](const TDay &d) { return key == QLatin1String(d.Name); })) {
            return QStringLiteral("\"%1\" is no field of an event.").arg(key.left(100));
        } else if (!value.isBool()) {
            return QStringLiteral("%1 must be true or false.").arg(key);
        }
    }
    if (const QJsonValue v = Object.value(QStringLiteral("TimeSeconds")); !v.isUndefined()) {
        Event.TimeSeconds = uint32_t(*WholeNumber(v, 0, kSecondsPerDay - 1));
        Event.UnreadableTime.reset();
    }
    if (const QJsonValue v = Object.value(QStringLiteral("Name")); !v.isUndefined())
        Event.SetName(v.toString());
    if (const QJsonValue v = Object.value(QStringLiteral("AudioFile")); !v.isUndefined())
        Event.AudioFile = v.toString();
    for (const TDay &day : kDays)
        if (const QJsonValue v = Object.value(QLatin1String(day.Name)); !v.isUndefined())
            Event.*day.Flag = v.toBool();
    if (const QJsonValue v = Object.value(QStringLiteral("Volume")); !v.isUndefined())
        Event.SetVolume(int32_t(*WholeNumber(v, 0, 100)));
    if (const QJsonValue v = Object.value(QStringLiteral("Outputs")); !v.isUndefined()) {
        QStringList outputs;
        for (const QJsonValue &name : v.toArray())
            if (!outputs.contains(name.toString().trimmed()))
                outputs << name.toString().trimmed();
        Event.Outputs = outputs;
    }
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
    o.insert(QStringLiteral("Reason"), Entry.Reason);
    o.insert(QStringLiteral("Timetable"), Entry.Timetable);
    return o;
}

} // namespace WebJson
