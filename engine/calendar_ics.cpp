#include "engine/calendar_ics.h"

#include "storage/safe_file.h"
#include "texts/texts.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStringDecoder>

#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace {

// Bounds on following repeat rules, so that no file keeps an import busy for
// long: the steps of one event's rule, the steps of all rules in a file, the
// occurrences one event may have in a year (a daily rule has 366), and the
// time all rules of a file may take, for rules that libical follows slowly.
constexpr int kMaxStepsPerEvent = 5000;
constexpr int kMaxStepsPerFile = 20000;
constexpr size_t kMaxOccurrencesPerEvent = 400;
constexpr qint64 kMaxRulesMilliseconds = 2000;

struct TComponentFree {
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
struct TIteratorFree {
    void operator()(icalrecur_iterator *i) const { icalrecur_iterator_free(i); }
};

// What libical keeps between calls on this thread: its ring of temporary
// strings and its error number. Cleared when an import ends, however it ends.
struct TLibicalScope {
    TLibicalScope()
    {
        // Some builds of libical abort on any error they meet; a damaged file
        // must not end the program.
        static const bool notFatal = [] {
            icalerror_set_errors_are_fatal(0);
            return true;
        }();
        (void)notFatal;
        icalerror_clear_errno();
    }
    ~TLibicalScope()
    {
        icalmemory_free_ring();
        icalerror_clear_errno();
    }
};

// The day of a DATE or DATE-TIME, field by field: time zones play no part.
// Invalid outside the years 1 to 9999, which the settings file can hold.
QDate dayOf(const icaltimetype &t)
{
    if (t.year < 1 || t.year > 9999)
        return {};
    return QDate(t.year, t.month, t.day);
}

// The first day an end no longer touches: the day itself for a DATE or a
// midnight, the next one for a later time of day.
QDate dayAfter(const icaltimetype &end)
{
    const QDate day = dayOf(end);
    if (!end.is_date && (end.hour != 0 || end.minute != 0 || end.second != 0))
        return day.addDays(1);
    return day;
}

icaltimetype icalDay(QDate day)
{
    icaltimetype t = icaltime_null_date();
    t.year = day.year();
    t.month = day.month();
    t.day = day.day();
    return t;
}

// A DATE or DATE-TIME property's value; nothing for any other kind.
std::optional<icaltimetype> timeOf(icalproperty *p)
{
    const icalvalue *v = p ? icalproperty_get_value(p) : nullptr;
    if (!v)
        return std::nullopt;
    switch (icalvalue_isa(v)) {
    case ICAL_DATE_VALUE:
        return icalvalue_get_date(v);
    case ICAL_DATETIME_VALUE:
        return icalvalue_get_datetime(v);
    default:
        return std::nullopt;
    }
}

// The property as it would be written, on one line, for messages.
QString lineOf(icalproperty *p)
{
    char *s = icalproperty_as_ical_string_r(p);
    QString line = QString::fromUtf8(s);
    std::free(s);
    return line.remove(QStringLiteral("\r\n ")).trimmed();
}

QString nameOf(icalcomponent *event)
{
    icalproperty *p = icalcomponent_get_first_property(event, ICAL_SUMMARY_PROPERTY);
    const char *summary = p ? icalproperty_get_summary(p) : nullptr;
    QString name = QString::fromUtf8(summary ? summary : "");
    name.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    name.replace(QLatin1Char('\r'), QLatin1Char(' '));
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return name.trimmed();
}

QByteArray uidOf(icalcomponent *event)
{
    icalproperty *p = icalcomponent_get_first_property(event, ICAL_UID_PROPERTY);
    const char *uid = p ? icalproperty_get_uid(p) : nullptr;
    return QByteArray(uid ? uid : "");
}

bool cancelled(icalcomponent *event)
{
    icalproperty *p = icalcomponent_get_first_property(event, ICAL_STATUS_PROPERTY);
    return p && icalproperty_get_status(p) == ICAL_STATUS_CANCELLED;
}

// What libical said of a date property of the event it could not read, or
// nothing. It drops such a property and leaves an X-LIC-ERROR naming it.
QString dateError(icalcomponent *event)
{
    static const QRegularExpression dateProperty(
        QStringLiteral("(?<![\\w-])(DTSTART|DTEND|DURATION|RRULE|RDATE|EXDATE|RECURRENCE-ID)(?![\\w-])"));
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
        const char *text = icalproperty_get_xlicerror(p);
        const QString message = QString::fromUtf8(text ? text : "");
        if (dateProperty.match(message).hasMatch())
            return message;
    }
    return {};
}

bool hasProperty(icalcomponent *event, icalproperty_kind kind)
{
    return icalcomponent_get_first_property(event, kind) != nullptr;
}

TMessage TooLargeError()
{
    return TMessage(Text::IcsTooLarge, {kMaxIcsFileSize / (1024 * 1024)});
}

class TImporter {
public:
    TImporter(const TCalendar &Existing, QDate Today)
    {
        for (const TCalendarEntry &d : Existing.Items)
            if (d.Readable())
                fKnown.insert({d.From.toJulianDay(), d.To.toJulianDay()});
        if (Today.isValid()) {
            fWindowFrom = Today;
            fWindowTo = Today.addMonths(12).addDays(-1);
        }
        fRulesClock.start();
    }

    // Takes the days off of one VCALENDAR; false, with Result.Error, when one
    // of its events cannot be read.
    bool ReadCalendar(icalcomponent *Calendar);

    TIcsImport Result;

private:
    bool readEvent(icalcomponent *Event);
    bool followRule(icalproperty *Rule, const icaltimetype &Start, qint64 Days, const QString &Name,
                    std::vector<QDate> &Starts);
    bool meetsWindow(QDate Start, qint64 Days) const
    {
        return fWindowFrom.isValid() && Start <= fWindowTo && Start.addDays(Days - 1) >= fWindowFrom;
    }
    void add(QDate From, QDate To, const QString &Name);
    bool fail(const TMessage &Why)
    {
        Result.Error = Why;
        return false;
    }

    std::set<std::pair<qint64, qint64>> fKnown; // From and To as Julian days
    QDate fWindowFrom, fWindowTo;               // both included; invalid without a today
    int fStepsLeft = kMaxStepsPerFile;
    QElapsedTimer fRulesClock;
    // Occurrences of a repeating event that another event with its UID and a
    // RECURRENCE-ID moves or cancels: the UID and the day it no longer starts on.
    std::set<std::pair<QByteArray, qint64>> fReplaced;
};

TMessage quoted(const QString &Name)
{
    return Name.isEmpty() ? TMessage(Text::IcsUnnamed) : TMessage::Verbatim(QStringLiteral("\u201c%1\u201d").arg(Name));
}

TMessage cannotRead(const QString &Name, const TMessageValue &Why)
{
    return TMessage(Text::IcsDatesUnreadable, {quoted(Name), Why.Message()});
}

bool TImporter::ReadCalendar(icalcomponent *Calendar)
{
    fReplaced.clear();
    for (icalcomponent *e = icalcomponent_get_first_component(Calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(Calendar, ICAL_VEVENT_COMPONENT)) {
        const auto id = timeOf(icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY));
        const QByteArray uid = uidOf(e);
        if (id && !uid.isEmpty() && dayOf(*id).isValid())
            fReplaced.insert({uid, dayOf(*id).toJulianDay()});
    }
    for (icalcomponent *e = icalcomponent_get_first_component(Calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(Calendar, ICAL_VEVENT_COMPONENT))
        if (!readEvent(e))
            return false;
    return true;
}

bool TImporter::readEvent(icalcomponent *Event)
{
    if (cancelled(Event))
        return true;
    const QString name = nameOf(Event);
    icalproperty *startProperty = icalcomponent_get_first_property(Event, ICAL_DTSTART_PROPERTY);
    const std::optional<icaltimetype> start = timeOf(startProperty);
    if (start && !start->is_date) {
        ++Result.Timed;
        return true;
    }
    if (const QString why = dateError(Event); !why.isEmpty())
        return fail(cannotRead(name, why));
    if (!startProperty)
        return true; // no day to take
    const QDate from = start ? dayOf(*start) : QDate();
    if (!from.isValid())
        return fail(cannotRead(name, lineOf(startProperty)));

    // How many days each occurrence lasts.
    qint64 days = 1;
    if (icalproperty *end = icalcomponent_get_first_property(Event, ICAL_DTEND_PROPERTY)) {
        const std::optional<icaltimetype> t = timeOf(end);
        const QDate after = t ? dayAfter(*t) : QDate();
        if (!after.isValid())
            return fail(cannotRead(name, lineOf(end)));
        if (after < from)
            return fail(TMessage(Text::IcsEndsBeforeStart, {quoted(name)}));
        days = std::max<qint64>(1, from.daysTo(after));
    } else if (icalproperty *duration = icalcomponent_get_first_property(Event, ICAL_DURATION_PROPERTY)) {
        const icaldurationtype d = icalproperty_get_duration(duration);
        if (d.is_neg)
            return fail(TMessage(Text::IcsEndsBeforeStart, {quoted(name)}));
        const qint64 seconds = ((qint64(d.weeks) * 7 + d.days) * 24 + d.hours) * 3600 + qint64(d.minutes) * 60 + d.seconds;
        days = std::max<qint64>(1, (seconds + 86399) / 86400);
    }
    if (days - 1 > from.daysTo(QDate(9999, 12, 31)))
        return fail(cannotRead(name, TMessage(Text::IcsAfter9999)));

    const bool repeats = hasProperty(Event, ICAL_RRULE_PROPERTY) || hasProperty(Event, ICAL_RDATE_PROPERTY);
    const bool replacing = hasProperty(Event, ICAL_RECURRENCEID_PROPERTY);
    if (!repeats && !replacing) {
        add(from, from.addDays(days - 1), name);
        return true;
    }

    // An occurrence of a repeating event, its own or one moved by this one.
    std::vector<QDate> starts{from};
    if (repeats) {
        for (icalproperty *p = icalcomponent_get_first_property(Event, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(Event, ICAL_RRULE_PROPERTY))
            if (!followRule(p, *start, days, name, starts))
                return false;
        for (icalproperty *p = icalcomponent_get_first_property(Event, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(Event, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype r = icalproperty_get_rdate(p);
            const QDate day = dayOf(icaltime_is_null_time(r.time) ? r.period.start : r.time);
            if (!day.isValid() || days - 1 > day.daysTo(QDate(9999, 12, 31)))
                return fail(cannotRead(name, lineOf(p)));
            starts.push_back(day);
        }
        std::set<qint64> excluded;
        for (icalproperty *p = icalcomponent_get_first_property(Event, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(Event, ICAL_EXDATE_PROPERTY))
            if (const auto t = timeOf(p))
                excluded.insert(dayOf(*t).toJulianDay());
        const QByteArray uid = replacing ? QByteArray() : uidOf(Event);
        std::erase_if(starts, [&](QDate day) {
            return excluded.count(day.toJulianDay()) || fReplaced.count({uid, day.toJulianDay()});
        });
        // DTSTART is the first occurrence, whether or not the rule gives it
        // too; a day the rule and an RDATE both give is one occurrence.
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    }
    for (QDate day : starts)
        if (meetsWindow(day, days))
            add(day, day.addDays(days - 1), name);
    return true;
}

// Appends the starts that Rule gives from Start up to the window's end.
bool TImporter::followRule(icalproperty *Rule, const icaltimetype &Start, qint64 Days, const QString &Name,
                           std::vector<QDate> &Starts)
{
    icalrecurrencetype rule = icalproperty_get_rrule(Rule);
    // A day off cannot come more than once a day; libical can take minutes
    // to find that such a rule never matches (each second of a year).
    if (rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE ||
        rule.freq == ICAL_HOURLY_RECURRENCE)
        return fail(TMessage(Text::IcsMoreThanDaily, {quoted(Name), lineOf(Rule)}));
    if (!fWindowFrom.isValid())
        return true;
    const QDate earliest = fWindowFrom.addDays(-(Days - 1)); // the first start that reaches the window
    const bool until = !icaltime_is_null_time(rule.until);
    if (dayOf(Start) > fWindowTo || (until && dayOf(rule.until).isValid() && dayOf(rule.until) < earliest))
        return true; // the rule begins after the window, or ends before it
    // libical looks for the next occurrence as far as UNTIL, else for
    // centuries: no further than the window's end. A COUNT bounds it as well
    // (libical takes no rule with both).
    if (rule.count == 0 && (!until || !dayOf(rule.until).isValid() || dayOf(rule.until) > fWindowTo))
        rule.until = icalDay(fWindowTo);
    // Even setting out may take libical a while: it looks for the first
    // occurrence from DTSTART on, and for centuries for a rule that never
    // matches (the 30th of February).
    if (fRulesClock.hasExpired(kMaxRulesMilliseconds))
        return fail(TMessage(Text::IcsRulesTooSlow));
    std::unique_ptr<icalrecur_iterator, TIteratorFree> it(icalrecur_iterator_new(rule, Start));
    if (!it)
        return fail(TMessage(Text::IcsRuleUnfollowable, {quoted(Name), lineOf(Rule)}));
    // Without a COUNT the rule may start later; with one, each occurrence
    // from the first counts.
    if (rule.count == 0 && dayOf(Start) < earliest && earliest.year() >= 1)
        icalrecur_iterator_set_start(it.get(), icalDay(earliest));
    size_t found = 0;
    for (int step = 0;; ++step) {
        if (step == kMaxStepsPerEvent)
            return fail(TMessage(Text::IcsRepeatsTooOften, {quoted(Name)}));
        if (fStepsLeft-- == 0)
            return fail(TMessage(Text::IcsAllRepeatTooOften));
        if (fRulesClock.hasExpired(kMaxRulesMilliseconds))
            return fail(TMessage(Text::IcsRulesTooSlow));
        const icaltimetype t = icalrecur_iterator_next(it.get());
        if (icaltime_is_null_time(t))
            return true;
        const QDate day = dayOf(t);
        if (!day.isValid() || day > fWindowTo)
            return true;
        if (day < earliest)
            continue;
        if (++found > kMaxOccurrencesPerEvent)
            return fail(TMessage(Text::IcsRepeatsTooOften, {quoted(Name)}));
        Starts.push_back(day);
    }
}

void TImporter::add(QDate From, QDate To, const QString &Name)
{
    if (!fKnown.insert({From.toJulianDay(), To.toJulianDay()}).second) {
        ++Result.AlreadyThere;
        return;
    }
    TCalendarEntry d;
    d.From = From;
    d.To = To;
    d.Name = Name;
    Result.Added.push_back(std::move(d));
}

} // namespace

TIcsImport ImportDaysOffFromIcs(const QByteArray &Ics, const TCalendar &Existing, QDate Today)
{
    TIcsImport refused;
    if (Ics.size() > kMaxIcsFileSize) {
        refused.Error = TooLargeError();
        return refused;
    }
    if (Ics.contains('\0')) {
        refused.Error = TMessage(Text::IcsBinary);
        return refused;
    }
    {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(Ics);
        if (utf8.hasError()) {
            refused.Error = TMessage(Text::IcsNotUtf8);
            return refused;
        }
    }

    const TLibicalScope scope;
    // Free of NULs, so the whole of it.
    const std::unique_ptr<icalcomponent, TComponentFree> root(icalparser_parse_string(Ics.constData()));
    std::vector<icalcomponent *> calendars;
    if (root && icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        calendars.push_back(root.get());
    } else if (root && icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT) {
        for (icalcomponent *c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    }
    if (calendars.empty()) {
        refused.Error = TMessage(Text::IcsNotCalendar);
        return refused;
    }

    TImporter importer(Existing, Today);
    for (icalcomponent *calendar : calendars) {
        if (!importer.ReadCalendar(calendar)) {
            refused.Error = importer.Result.Error;
            return refused;
        }
    }
    TIcsImport result = std::move(importer.Result);
    std::stable_sort(result.Added.begin(), result.Added.end(), [](const TCalendarEntry &a, const TCalendarEntry &b) {
        return std::pair(a.From, a.To) < std::pair(b.From, b.To);
    });
    return result;
}

TIcsImport ImportDaysOffFromIcsFile(const QString &Path, const TCalendar &Existing, QDate Today)
{
    TIcsImport refused;
    const TFileRead read = ReadRegularFile(Path, kMaxIcsFileSize);
    if (read.TooLarge) {
        refused.Error = TooLargeError();
        return refused;
    }
    if (!read.Error.IsEmpty()) {
        refused.Error = TMessage(read.Missing || read.NotAllowed || read.NotRegular ? Text::CannotOpen : Text::CannotRead,
                                 {read.Error});
        return refused;
    }
    const QByteArray &bytes = read.Bytes;
    if (bytes.isEmpty()) {
        refused.Error = TMessage(Text::IsEmpty);
        return refused;
    }
    return ImportDaysOffFromIcs(bytes, Existing, Today);
}
