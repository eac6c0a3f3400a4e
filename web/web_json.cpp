/*
 * Turns events, calendar entries, history and network outputs into JSON, and JSON objects back
 * into all of these but history. ParseObject makes the object that the To functions take; each of
 * them answers an English sentence saying what is wrong, or an empty text. They build their result
 * aside and hand it over at the end, so a refused body leaves the caller's data as it was.
 * Read-only fields that the From functions add, such as Playing or usable, are accepted back and
 * ignored, so a client need not strip them.
 */
#include "web/web_json.h"

#include "engine/time_of_day.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

namespace WebJson {
namespace {

// A whole number from `Least` to `Most`, or nullopt.
std::optional<int64_t> WholeNumber(const QJsonValue &Value, int64_t Least, int64_t Most)
{
    if (!Value.isDouble())
        return std::nullopt;
    const double d = Value.toDouble();
    // JSON does not tell 3 from 3.0, so both pass, while 3.5 and the text "3" are refused. The
    // range is tested before the cast, because casting a double that does not fit int64_t is
    // undefined. The bounds used here are small enough for a double to hold exactly.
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
    // Qt's ISO parser also takes a date with more text behind it, such as YYYY-MM-DDThh:mm; the
    // length test refuses that. A value that is no text reads as an empty one and so gives an
    // invalid date.
    return text.size() == 10 ? QDate::fromString(text, Qt::ISODate) : QDate();
}

} // namespace

std::optional<QJsonObject> ParseObject(const QByteArray &Body, QString *Error)
{
    // The size is tested before parsing, so an oversized body costs no parsing.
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
    // The size counts UTF-16 units: a character outside the basic plane, such as most emoji, takes
    // two of the limit. Spaces at the ends count too, as nothing is trimmed here.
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
        // The table of fields drives reading, checking and setting alike. A row's Kind must match
        // the type its Member points to, or std::get throws std::bad_variant_access.
        switch (f.Kind) {
        case TFieldKind::TimeOfDay: {
            const uint32_t value = Event.*std::get<uint32_t TEventSettings::*>(f.Member);
            // An event without a time is given as null, so the page does not see the marker value
            // as a number. The cast is needed because QJsonValue has no constructor for uint32_t.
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
    // An event with no file chosen is not missing one. A path that leads to a folder counts as
    // missing. The disk is asked at each call, so the answer is as fresh as the reply.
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
        // Midnight is 0 and 12:30:00 is 45000. Null is no number, so it is refused as well.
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
        // An empty list passes and clears the names. The limit holds for each name, not for the
        // list, and is measured before trimming. Repeated names are no error; SetField merges
        // them.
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
        // WholeNumber's answer is used without a test, which holds because FieldProblem passed the
        // same value with the same bounds. Change the bounds in both places together, here and for
        // the percentage below.
        Settings.*std::get<uint32_t TEventSettings::*>(f.Member) = uint32_t(*WholeNumber(Value, 0, kSecondsPerDay - 1));
        // The field has a proper value now, so what was noted as unreadable for it is dropped.
        // Rows of the time and percent kinds must therefore have their Unreadable pointer set.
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
        // Names are trimmed and each is kept once, in the order given: "A", " A" and "B" become A
        // and B. Case counts, so "a" would stay beside "A".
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
            // A value that is no whole number gives nullopt, which differs from any id, so the
            // text "7" is refused for event 7 just as the number 8 is.
            if (WholeNumber(it.value(), INT32_MIN, INT32_MAX) != std::optional<int64_t>(*Id))
                return QStringLiteral("The id in the body is not that of the event in the address (%1).").arg(*Id);
        } else if (key == u"Playing" || key == u"FileMissing") {
            // What FromEvent says of it: an event read and sent back as it came.
        } else if (const TEventField *f = fieldOf(key); !f) {
            // Here and in the other messages an unknown key is cut to 100 characters, so a huge
            // one is not sent back whole.
            return QStringLiteral("\"%1\" is no field of an event.").arg(key.left(100));
        } else if (const QString wrong = FieldProblem(*f, it.value()); !wrong.isEmpty()) {
            return wrong;
        }
    }
    // Starts from the event's present settings, so a field left out of the body keeps its value.
    // The second pass skips id, Playing and FileMissing, for which fieldOf finds no row, and
    // SetSettings is called once with all changes together.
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
    // A date that is not valid is given as null rather than as an empty text.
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
    // id and Problem are known so that an entry can come back as FromCalendarEntry gave it, but
    // neither is looked at here; matching the id is left to the caller.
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
    // A missing or null To makes an entry of one day. A To that is there but unreadable is an
    // error and does not fall back to From.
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
    // Even a null Timetable is refused for a day off; FromCalendarEntry leaves the key out for
    // one, so the two agree.
    if (!special && !timetable.isUndefined())
        return QStringLiteral("A day off has no Timetable.");
    // Unlike ToEvent, this replaces the whole entry: a Name left out becomes empty and does not
    // keep its old text. To change an entry, pass the old one in, as its Kept is carried over.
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
    // Qt writes a local time in ISO form without its offset. Converting to the same offset, fixed,
    // keeps the clock time and adds it: half past twelve at two hours ahead of UTC ends in
    // T12:30:00.000+02:00.
    o.insert(QStringLiteral("Due"), Entry.Due.toOffsetFromUtc(Entry.Due.offsetFromUtc()).toString(Qt::ISODateWithMs));
    o.insert(QStringLiteral("Name"), Entry.EventName);
    o.insert(QStringLiteral("AudioFile"), Entry.AudioFile);
    o.insert(QStringLiteral("Outcome"), OutcomeText(Entry.Outcome));
    o.insert(QStringLiteral("Reason"), Entry.Reason.English());
    o.insert(QStringLiteral("Timetable"), Entry.Timetable);
    return o;
}

} // namespace WebJson

namespace WebJson {
namespace {

// One row serves as the JSON key, the attribute's name and the rule for its value. Limit is
// measured on the trimmed text and does not apply to a value given as a JSON number.
struct TOutputField {
    const char *Name;
    bool Number; // a whole number, given as one or as its text
    qsizetype Limit;
};

// The attributes of a network output that the API reads and writes, in the
// order a new output is written with them.
constexpr TOutputField kOutputFields[] = {
    {"Name", false, kMaxName},     {"Address", false, 64}, {"Port", true, 16},    {"Codec", false, 16},
    {"Interface", false, 64},      {"TTL", true, 16},      {"DelayMs", true, 16}, {"PacketMs", true, 16},
};

bool HasControl(const QString &Text)
{
    // Below the space lie tab, line feed and the other codes up to 0x1f; 0x7f is DEL. OutputValue
    // trims first, so a line break at the end of a text is cut off, while one in the middle is
    // refused.
    return std::any_of(Text.begin(), Text.end(), [](QChar c) { return c < u' ' || c == QChar(0x7f); });
}

// The value `Value` gives the field `f` ("" to remove it), or what is wrong.
std::variant<QString, QString> OutputValue(const TOutputField &f, const QJsonValue &Value, int Index)
{
    using R = std::variant<QString, QString>;
    // Both alternatives are QString, so the type cannot tell them apart: index 0 is the value and
    // index 1 the error. That is why each answer is built with in_place_index and the caller asks
    // for index().
    const QString key = QLatin1String(f.Name);
    const QString where = QStringLiteral("Network output %1: ").arg(Index + 1);
    if (Value.isNull())
        return R(std::in_place_index<0>, QString());
    // A number for a text field does not enter here and is refused below as no text: a Name of 5
    // must come as "5".
    if (f.Number && Value.isDouble()) {
        const std::optional<int64_t> n = WholeNumber(Value, -1'000'000'000, 1'000'000'000);
        if (!n)
            return R(std::in_place_index<1>, where + QStringLiteral("%1 must be a whole number.").arg(key));
        return R(std::in_place_index<0>, QString::number(*n));
    }
    if (!Value.isString())
        return R(std::in_place_index<1>, where + (f.Number ? QStringLiteral("%1 must be a whole number.").arg(key)
                                                           : QStringLiteral("%1 must be a text.").arg(key)));
    const QString text = Value.toString().trimmed();
    if (text.size() > f.Limit)
        return R(std::in_place_index<1>, where + QStringLiteral("%1 may have at most %2 characters.").arg(key).arg(f.Limit));
    if (HasControl(text))
        return R(std::in_place_index<1>, where + QStringLiteral("%1 may not hold control characters.").arg(key));
    // toInt is a test of form and int range alone; the text itself is kept as typed, so "007"
    // stays "007". An empty text skips the test and removes the attribute, as null does.
    if (f.Number && !text.isEmpty()) {
        bool ok = false;
        text.toInt(&ok);
        if (!ok)
            return R(std::in_place_index<1>, where + QStringLiteral("%1 must be a whole number.").arg(key));
    }
    return R(std::in_place_index<0>, text);
}

} // namespace

QJsonObject FromNetworkOutput(const TNetworkOutput &Output, const TMessage &Problem)
{
    QJsonObject o;
    o.insert(QStringLiteral("kind"), QString::fromUtf8(Output.Element));
    for (const TOutputField &f : kOutputFields)
        for (const auto &[name, value] : Output.Attributes)
            if (name == f.Name) {
                // When an attribute is there twice, the first one is shown. Attributes outside the
                // table are not shown at all; ToNetworkOutputs keeps them by starting from a copy
                // of the old output.
                o.insert(QLatin1String(f.Name), value);
                break;
            }
    o.insert(QStringLiteral("usable"), Problem.IsEmpty());
    o.insert(QStringLiteral("problem"), Problem.English());
    return o;
}

QString ToNetworkOutputs(const QJsonObject &Body, const QList<TNetworkOutput> &Old, QList<TNetworkOutput> &Outputs)
{
    for (auto it = Body.begin(); it != Body.end(); ++it)
        if (it.key() != u"outputs")
            return QStringLiteral("\"%1\" is not read here: send {\"outputs\": [...]}.").arg(it.key().left(100));
    const QJsonValue list = Body.value(QStringLiteral("outputs"));
    // A body without "outputs" fails here, so {} cannot remove the outputs by mistake; that takes
    // an explicit empty list. The list is the whole new state: an old output that is not in it is
    // gone.
    if (!list.isArray())
        return QStringLiteral("outputs must be the list of network outputs (an empty one removes them all).");
    const QJsonArray given = list.toArray();
    if (given.size() > kMaxNetworkOutputs)
        return QStringLiteral("At most %1 network outputs can be declared.").arg(kMaxNetworkOutputs);
    // Names match without regard to case or outer spaces, and the first match wins. The argument
    // must come trimmed, as both calls below do. The pointer leads into Old, which must stay
    // unchanged while it is used.
    const auto oldNamed = [&](const QString &Name) -> const TNetworkOutput * {
        for (const TNetworkOutput &o : Old)
            if (o.Name().trimmed().compare(Name, Qt::CaseInsensitive) == 0)
                return &o;
        return nullptr;
    };
    QList<TNetworkOutput> made;
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString where = QStringLiteral("Network output %1: ").arg(i + 1);
        if (!given.at(i).isObject())
            return where + QStringLiteral("each network output must be a JSON object.");
        const QJsonObject in = given.at(i).toObject();
        for (auto it = in.begin(); it != in.end(); ++it) {
            const QString &key = it.key();
            const bool known = key == u"kind" || key == u"was" || key == u"usable" || key == u"problem" ||
                               key == u"problemShown" ||
                               std::any_of(std::begin(kOutputFields), std::end(kOutputFields),
                                           [&](const TOutputField &f) { return key == QLatin1String(f.Name); });
            if (!known)
                return where + QStringLiteral("\"%1\" is no field of a network output.").arg(key.left(100));
        }
        // The output it was read as: named by "was" when renamed, else by its name.
        const QJsonValue was = in.value(QStringLiteral("was"));
        const QJsonValue name = in.value(QStringLiteral("Name"));
        const TNetworkOutput *old = nullptr;
        if (!was.isUndefined()) {
            if (const QString wrong = TextProblem(QStringLiteral("was"), was, kMaxName); !wrong.isEmpty())
                return where + wrong;
            // A "was" that matches nothing is an error and does not make a new output: the list
            // has changed since the client read it, and adding one would bring a removed output
            // back.
            if (!(old = oldNamed(was.toString().trimmed())))
                return where + QStringLiteral("there is no network output \"%1\" to change; read the list again.")
                                   .arg(was.toString().trimmed());
        } else if (name.isUndefined()) {
            return where + QStringLiteral("each network output needs its Name.");
        } else if (name.isString()) {
            old = oldNamed(name.toString().trimmed());
        }
        // An old output is copied whole, with its attributes outside the table; a new one starts
        // from the defaults of TNetworkOutput. The kind is compared with that start, and a kind
        // that is no text reads as empty and is compared as such.
        TNetworkOutput o = old ? *old : TNetworkOutput{};
        const QJsonValue kind = in.value(QStringLiteral("kind"));
        if (!kind.isUndefined() && kind.toString() != QString::fromUtf8(o.Element))
            return where + QStringLiteral("kind must be \"%1\": an output's kind is not changed, and a new one is "
                                          "\"Multicast\".")
                               .arg(QString::fromUtf8(o.Element));
        for (const TOutputField &f : kOutputFields) {
            const QJsonValue value = in.value(QLatin1String(f.Name));
            // A field left out keeps its old value, while null or an empty text removes it. To
            // rename an output, send "was" with the old name and Name with the new one; without
            // "was", a new Name that matches no old output makes a new output.
            if (value.isUndefined())
                continue;
            const auto read = OutputValue(f, value, int(i));
            if (read.index() == 1)
                return std::get<1>(read);
            o.Set(f.Name, std::get<0>(read));
        }
        made.append(std::move(o));
    }
    // Assigned after the last use of Old, and only when each output has passed, so one bad output
    // in the list leaves them all as they were.
    Outputs = std::move(made);
    return {};
}

} // namespace WebJson
