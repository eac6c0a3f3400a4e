#include "engine/schedule_file.h"

#include "engine/log.h"
#include "texts/texts.h"
#include "storage/xml_cleaning.h"
#include "storage/xml_functions.h"

#include <QFile>
#include <QFileInfo>

#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Comments, processing instructions and non-blank text stay nodes; blank
// text between elements goes. No entity of a document type is expanded.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_declaration;

// One reading of a file logs its first few problems with single entries (an
// event, a timetable, a calendar entry) and counts the rest in one line: a
// file of thousands of damaged entries, which anyone who may edit it through
// the web page can write, must not flood the log at every reading.
class TEntryWarnings {
public:
    static constexpr int kLogged = 10;

    explicit TEntryWarnings(QString Source) : fSource(std::move(Source)), fOuter(std::exchange(current, this)) {}
    ~TEntryWarnings()
    {
        current = fOuter;
        if (fCount > kLogged)
            qCWarning(lcFile).noquote() << QStringLiteral("%1 has %2 more such problems, not logged one by one.")
                                               .arg(fSource)
                                               .arg(fCount - kLogged);
    }
    TEntryWarnings(const TEntryWarnings &) = delete;
    TEntryWarnings &operator=(const TEntryWarnings &) = delete;

    // Logs `Text` while few have been; outside a reading, always.
    static void Warn(const QString &Text)
    {
        if (!current || ++current->fCount <= kLogged)
            qCWarning(lcFile).noquote() << Text;
    }

private:
    static thread_local TEntryWarnings *current;
    QString fSource;
    TEntryWarnings *fOuter;
    int fCount = 0;
};

thread_local TEntryWarnings *TEntryWarnings::current = nullptr;

int lineAt(const QByteArray &bytes, qsizetype offset)
{
    return int(bytes.left(offset).count('\n')) + 1;
}

struct ByteWriter final : pugi::xml_writer {
    QByteArray out;
    void write(const void *data, size_t size) override
    {
        out.append(static_cast<const char *>(data), qsizetype(size));
    }
};

QByteArray printed(pugi::xml_node Node)
{
    ByteWriter writer;
    Node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.out;
}

// Every child of Node, as the file had it.
QByteArray contentOf(pugi::xml_node Node)
{
    QByteArray out;
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling())
        out += printed(c);
    return out;
}

void writeKept(pugi::xml_node Parent, const QByteArray &Kept)
{
    if (!Kept.isEmpty())
        Parent.append_buffer(Kept.constData(), size_t(Kept.size()), kParseOptions, pugi::encoding_utf8);
}

// Hands each element child of List to `Each` with what came before it that
// is no element (comments, text, instructions); returns what follows the last.
template <typename Each>
QByteArray eachElement(pugi::xml_node List, Each each)
{
    QByteArray before;
    for (pugi::xml_node c = List.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element)
            each(c, std::exchange(before, {}));
        else
            before += printed(c);
    }
    return before;
}

// What follows a list's last entry stays with that entry; a list without
// entries is not written, and what it held is lost, said in the log.
template <typename Entry>
void keepTrailing(QByteArray After, Entry *Last, const char *List)
{
    if (After.isEmpty())
        return;
    if (Last)
        Last->Kept.After = std::move(After);
    else
        TEntryWarnings::Warn(QStringLiteral("A <%1> list holds no entry, only comments or text; they will not be "
                                            "saved: %2")
                                 .arg(QLatin1String(List), QString::fromUtf8(After.left(200))));
}

// An element named Name appended to Parent with what was kept around it.
pugi::xml_node appendKept(pugi::xml_node Parent, const char *Name, const TKeptXml &Kept)
{
    writeKept(Parent, Kept.Before);
    pugi::xml_node e = Parent.append_child(Name);
    writeKept(e, Kept.Inside);
    return e;
}

// A date written YYYY-MM-DD and nothing else; invalid otherwise.
QDate IsoDate(const QString &text)
{
    if (text.size() != 10)
        return {};
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

// The window's place, from the first "Window" of Settings; unchanged when
// there is none.
void ReadFormPos(TFormPos &Pos, pugi::xml_node Settings)
{
    const pugi::xml_node window = FindChild(Settings, "Window");
    if (!window)
        return;
    Pos.Top = ReadIntAttribute(window, "Top", 0);
    Pos.Left = ReadIntAttribute(window, "Left", 0);
    Pos.Height = ReadIntAttribute(window, "Height", 300);
    Pos.Width = ReadIntAttribute(window, "Width", 700);
}

void WriteFormPos(const TFormPos &Pos, pugi::xml_node Settings)
{
    pugi::xml_node window = Settings.append_child("Window");
    WriteIntAttribute(window, "Top", Pos.Top);
    WriteIntAttribute(window, "Left", Pos.Left);
    WriteIntAttribute(window, "Height", Pos.Height);
    WriteIntAttribute(window, "Width", Pos.Width);
}

// An event's own output as Tavolin writes it: <Output Id="…" Name="…"/>, the
// sound server's id of it and its description for people, or <Output
// Name="…"/> alone (a network output, a file from before ids), and no more.
// Anything else in an event is kept as it stands.
// Whether `Node` is one of an event's names, as <`Element` Name="…"/> with
// an Id or not.
bool IsOwnName(pugi::xml_node Node, const char *Element)
{
    if (Node.type() != pugi::node_element || std::strcmp(Node.name(), Element) != 0 || Node.first_child())
        return false;
    bool named = false, any = false;
    for (pugi::xml_attribute a = Node.first_attribute(); a; a = a.next_attribute()) {
        const bool name = std::strcmp(a.name(), "Name") == 0, id = std::strcmp(a.name(), "Id") == 0;
        if (!(name || id) || (name && named))
            return false;
        named = named || name;
        any = any || *a.value();
    }
    return named && any;
}

// What an event's output element names: its id, or its name without one.
QString OwnNameRef(pugi::xml_node Node)
{
    const QString id = QString::fromUtf8(Node.attribute("Id").value());
    return id.isEmpty() ? QString::fromUtf8(Node.attribute("Name").value()) : id;
}

// Whether `Node` is what one of the field table's Names reads.
bool IsOwnName(pugi::xml_node Node)
{
    const auto fields = EventFields();
    return std::any_of(fields.begin(), fields.end(),
                       [&](const TEventField &f) { return f.Kind == TFieldKind::Names && IsOwnName(Node, f.Element); });
}

// An event's content that Tavolin does not read: all but its own outputs.
QByteArray keptInsideEvent(pugi::xml_node Node)
{
    QByteArray out;
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling())
        if (!IsOwnName(c))
            out += printed(c);
    return out;
}

// Time, name, weekdays, file, volume and outputs from the node, each with
// its default when absent or malformed.
// An event's fields, as the field table says; what else its element has is
// kept to be written back.
void ReadEvent(TEvent &e, pugi::xml_node Node, TSchedule *Schedule = nullptr)
{
    TEventSettings s;
    for (const TEventField &f : EventFields()) {
        switch (f.Kind) {
        case TFieldKind::TimeOfDay: {
            // Stored as read: a negative time becomes its unsigned 32-bit
            // value. A text that is no number is kept to be written back as
            // it was, and the event never rings: it must not turn into midnight.
            const std::optional<QString> raw = ReadRawAttribute(Node, f.Name);
            const std::optional<int32_t> seconds = raw ? ParseXmlInt(*raw) : std::optional<int32_t>(0);
            s.*std::get<uint32_t TEventSettings::*>(f.Member) = seconds ? uint32_t(*seconds) : kNoTimeOfDay;
            s.*f.Unreadable = seconds ? std::nullopt : raw;
            break;
        }
        case TFieldKind::Text:
            s.*std::get<QString TEventSettings::*>(f.Member) = ReadStrAttribute(Node, f.Name, QString());
            break;
        case TFieldKind::Day:
            s.*std::get<bool TEventSettings::*>(f.Member) = ReadBoolAttribute(Node, f.Name, f.Default != 0);
            break;
        case TFieldKind::Percent: {
            int32_t &value = s.*std::get<int32_t TEventSettings::*>(f.Member);
            value = f.Default;
            if (const std::optional<QString> raw = ReadRawAttribute(Node, f.Name)) {
                const std::optional<int32_t> percent = ParseXmlInt(*raw);
                if (percent && *percent >= 0 && *percent <= 100) {
                    value = *percent;
                } else {
                    s.*f.Unreadable = raw;
                    TEntryWarnings::Warn(QStringLiteral("The event \"%1\" has the %2 \"%3\", which is no percentage from 0 "
                                                        "to 100; it counts as %4 %.")
                                             .arg(EventTitle(e), QLatin1String(f.Name), raw->left(100))
                                             .arg(f.Default));
                }
            }
            break;
        }
        case TFieldKind::Names: {
            QStringList &names = s.*std::get<QStringList TEventSettings::*>(f.Member);
            for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling())
                if (IsOwnName(c, f.Element)) {
                    names << OwnNameRef(c);
                    if (Schedule)
                        Schedule->KnowOutputName(QString::fromUtf8(c.attribute("Id").value()),
                                                 QString::fromUtf8(c.attribute("Name").value()));
                }
            break;
        }
        }
    }
    e.SetSettings(s);
    // A later version's settings are written back as they came.
    const auto fields = EventFields();
    e.Kept.Attributes.clear();
    for (pugi::xml_attribute a = Node.first_attribute(); a; a = a.next_attribute())
        if (std::none_of(fields.begin(), fields.end(), [&](const TEventField &f) {
                return f.Kind != TFieldKind::Names && std::strcmp(f.Name, a.name()) == 0;
            }))
            e.Kept.Attributes.emplace_back(QByteArray(a.name()), QString::fromUtf8(a.value()));
}

void WriteEvent(const TEvent &e, pugi::xml_node Element, const TSchedule &Schedule)
{
    for (const TEventField &f : EventFields()) {
        switch (f.Kind) {
        case TFieldKind::TimeOfDay: {
            const uint32_t value = e.*std::get<uint32_t TEventSettings::*>(f.Member);
            if (const std::optional<QString> &raw = e.*f.Unreadable; raw && value == kNoTimeOfDay)
                WriteStrAttribute(Element, f.Name, *raw);
            else
                WriteIntAttribute(Element, f.Name, int32_t(value));
            break;
        }
        case TFieldKind::Text:
            WriteStrAttribute(Element, f.Name, e.*std::get<QString TEventSettings::*>(f.Member));
            break;
        case TFieldKind::Day:
            WriteBoolAttribute(Element, f.Name, e.*std::get<bool TEventSettings::*>(f.Member));
            break;
        case TFieldKind::Percent: {
            const int32_t value = e.*std::get<int32_t TEventSettings::*>(f.Member);
            if (const std::optional<QString> &raw = e.*f.Unreadable)
                WriteStrAttribute(Element, f.Name, *raw);
            else if (value != f.Default)
                WriteIntAttribute(Element, f.Name, value);
            break;
        }
        case TFieldKind::Names:
            break; // elements, below
        }
    }
    for (const auto &[name, value] : e.Kept.Attributes)
        Element.append_attribute(name.constData()).set_value(value.toUtf8().constData());
    // Before what the file had inside the event, which stays after them.
    const pugi::xml_node kept = Element.first_child();
    for (const TEventField &f : EventFields())
        if (f.Kind == TFieldKind::Names)
            for (const QString &ref : e.*std::get<QStringList TEventSettings::*>(f.Member)) {
                pugi::xml_node child = kept ? Element.insert_child_before(f.Element, kept) : Element.append_child(f.Element);
                // An id is written with its description, which older copies
                // of Tavolin and people read.
                if (const QString name = Schedule.OutputName(ref); name != ref) {
                    child.append_attribute("Id").set_value(ref.toUtf8().constData());
                    child.append_attribute("Name").set_value(name.toUtf8().constData());
                } else {
                    child.append_attribute("Name").set_value(ref.toUtf8().constData());
                }
            }
}

void ReadEvents(TTimetable &Timetable, pugi::xml_node List, TSchedule &Schedule)
{
    Timetable.Kept.Inside = eachElement(List, [&](pugi::xml_node child, QByteArray before) {
        auto e = std::make_unique<TEvent>();
        ReadEvent(*e, child, &Schedule);
        e->Kept.Before = std::move(before);
        e->Kept.Inside = keptInsideEvent(child);
        Timetable.Events.Add(std::move(e));
    });
}

void WriteEvents(const TTimetable &Timetable, pugi::xml_node List, const TSchedule &Schedule)
{
    for (const auto &e : Timetable.Events)
        WriteEvent(*e, appendKept(List, "Event", e->Kept), Schedule);
    writeKept(List, Timetable.Kept.Inside);
}

TStoredAttributes AttributesOf(pugi::xml_node Node)
{
    TStoredAttributes attributes;
    for (pugi::xml_attribute a = Node.first_attribute(); a; a = a.next_attribute())
        attributes.emplace_back(QByteArray(a.name()), QString::fromUtf8(a.value()));
    return attributes;
}

// Every list of `List` elements under Root: what they hold, and how many there were.
template <typename Each>
void EachList(pugi::xml_node Root, const char *List, Each each)
{
    int lists = 0;
    for (pugi::xml_node list = Root.child(List); list; list = list.next_sibling(List), ++lists)
        each(list);
    if (lists > 1)
        qCWarning(lcFile).noquote() << QStringLiteral("The schedule has %1 <%2> lists; Tavolin reads them all and "
                                                      "saves them as one.")
                                           .arg(lists)
                                           .arg(QLatin1String(List));
}

// One entry per element of every such list of Root, appended.
void ReadCalendar(TCalendar &Calendar, pugi::xml_node Root, bool SpecialDays)
{
    const char *const entry = SpecialDays ? "SpecialDay" : "DayOff";
    EachList(Root, SpecialDays ? "SpecialDays" : "DaysOff", [&](pugi::xml_node list) {
        bool any = false;
        const QByteArray after = eachElement(list, [&](pugi::xml_node child, QByteArray before) {
            TCalendarEntry d = CalendarEntryFromAttributes(AttributesOf(child), SpecialDays);
            if (std::strcmp(child.name(), entry) != 0) {
                d.Element = QByteArray(child.name());
                d.Error = TMessage(Text::EntryUnknown, {QString::fromUtf8(d.Element)});
            }
            d.Kept.Before = std::move(before);
            d.Kept.Inside = contentOf(child);
            Calendar.Items.push_back(std::move(d));
            any = true;
        });
        keepTrailing(after, any ? &Calendar.Items.back() : nullptr, list.name());
    });
}

// `Element` and within it one `Entry` per entry of the kind, or nothing when
// there are none.
void WriteCalendar(const TCalendar &Calendar, pugi::xml_node Root, bool SpecialDays)
{
    pugi::xml_node list;
    for (const TCalendarEntry &d : Calendar.Items) {
        if (d.SpecialDay != SpecialDays)
            continue;
        if (!list)
            list = Root.append_child(SpecialDays ? "SpecialDays" : "DaysOff");
        pugi::xml_node e = appendKept(list,
                                      !d.Element.isEmpty() ? d.Element.constData()
                                      : SpecialDays        ? "SpecialDay"
                                                           : "DayOff",
                                      d.Kept);
        writeKept(list, d.Kept.After);
        if (!d.Stored.empty() || !d.Element.isEmpty()) {
            for (const auto &[name, value] : d.Stored)
                e.append_attribute(name.constData()).set_value(value.toUtf8().constData());
            continue;
        }
        WriteStrAttribute(e, "From", d.From.toString(Qt::ISODate));
        WriteStrAttribute(e, "To", d.To.toString(Qt::ISODate));
        if (SpecialDays)
            WriteStrAttribute(e, "Timetable", d.Timetable);
        WriteStrAttribute(e, "Name", d.Name);
    }
}

void ReadSchedule(TSchedule &Schedule, pugi::xml_node Root)
{
    if (const pugi::xml_node settings = FindChild(Root, "Settings")) {
        ReadFormPos(Schedule.MainFormPos, settings);
        const pugi::xml_node name = FindChild(settings, "AudioDeviceName"), id = FindChild(settings, "AudioDeviceId");
        Schedule.SetAudioDevice(ReadIntElement(settings, "AudioDevice", 0),
                                name ? QString::fromUtf8(name.text().as_string()) : QString(),
                                id ? QString::fromUtf8(id.text().as_string()) : QString());
        Schedule.MinimiseToTray = ReadBoolElement(settings, "MinimiseToTray", false);
        Schedule.StartMinimised = ReadBoolElement(settings, "StartMinimised", false);
        if (const pugi::xml_node defaults = FindChild(settings, "Defaults"))
            ReadEvent(Schedule.Defaults, defaults, &Schedule);
        EachList(settings, "NetworkOutputs", [&](pugi::xml_node list) {
            const QByteArray after = eachElement(list, [&](pugi::xml_node child, QByteArray before) {
                TNetworkOutput o;
                o.Element = QByteArray(child.name());
                o.Attributes = AttributesOf(child);
                o.Kept.Before = std::move(before);
                o.Kept.Inside = contentOf(child);
                Schedule.NetworkOutputs.push_back(std::move(o));
            });
            keepTrailing(after, Schedule.NetworkOutputs.isEmpty() ? nullptr : &Schedule.NetworkOutputs.back(),
                         list.name());
        });
    }
    ReadEvents(Schedule.Regular(), FindChild(Root, "Events"), Schedule);
    ReadCalendar(Schedule.Calendar, Root, false);
    EachList(Root, "Timetables", [&](pugi::xml_node list) {
        TTimetable *last = nullptr;
        const QByteArray after = eachElement(list, [&](pugi::xml_node child, QByteArray before) {
            const QString name = DecodeLineBreaks(ReadStrAttribute(child, "Name", QString()));
            TMessage problem = Schedule.Timetables.NameProblem(name);
            TTimetable &t = Schedule.Timetables.Add(name);
            t.Error = problem;
            t.Kept.Before = std::move(before);
            ReadEvents(t, child, Schedule);
            if (!problem.IsEmpty())
                TEntryWarnings::Warn(
                    QStringLiteral("The timetable \"%1\" cannot be used: %2").arg(name, problem.English()));
            last = &t;
        });
        keepTrailing(after, last, list.name());
    });
    ReadCalendar(Schedule.Calendar, Root, true);
    for (const TCalendarEntry &d : Schedule.Calendar.Items)
        if (const TMessage problem = Schedule.Calendar.Problem(d, Schedule.Timetables); !problem.IsEmpty())
            TEntryWarnings::Warn(TMessage(Text::EntryNotUnderstood, {d.Name, problem}).English());
    // New events play where the old ones do.
    Schedule.SetAudioDevice(Schedule.AudioDevice(), Schedule.AudioDeviceName(), Schedule.AudioDeviceId());
}

} // namespace

TCalendarEntry CalendarEntryFromAttributes(const TStoredAttributes &Attributes, bool SpecialDay)
{
    TCalendarEntry d;
    d.Stored = Attributes;
    d.SpecialDay = SpecialDay;
    const QString *from = nullptr, *to = nullptr, *timetable = nullptr;
    for (const auto &[name, value] : Attributes) {
        if (name == "From" && !from)
            from = &value;
        else if (name == "To" && !to)
            to = &value;
        else if (name == "Name" && d.Name.isEmpty())
            d.Name = DecodeLineBreaks(value);
        else if (name == "Timetable" && SpecialDay && !timetable)
            timetable = &value;
    }
    if (SpecialDay) {
        if (!timetable || timetable->isEmpty()) {
            d.Error = Text::EntryNoTimetable;
            return d;
        }
        d.Timetable = DecodeLineBreaks(*timetable);
    }
    if (!from) {
        d.Error = Text::EntryNoFrom;
        return d;
    }
    d.From = IsoDate(*from);
    d.To = to ? IsoDate(*to) : d.From;
    if (!d.From.isValid())
        d.Error = TMessage(Text::NotADate, {*from});
    else if (!d.To.isValid())
        d.Error = TMessage(Text::NotADate, {*to});
    else if (d.To < d.From)
        d.Error = Text::EndsBeforeStart;
    return d;
}


void TScheduleFile::LoadFromBytes(TSchedule &Schedule, const QByteArray &bytes, const QString &source)
{
    auto fail = [&](const TMessage &why, qsizetype offset) {
        throw EFileError(TMessage(Text::NotASchedule, {source, why, lineAt(bytes, offset)}));
    };
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    if (const qsizetype bad = FirstBadUtf8Byte(text); bad >= 0)
        fail(Text::NotUtf8, bad + (bytes.size() - text.size()));
    const qsizetype bom = bytes.size() - text.size();
    if (const int forbidden = ReplaceForbiddenReferences(text))
        qCWarning(lcFile).noquote()
            << QStringLiteral("%1 refers to characters that XML does not allow (character 0, a surrogate or a number "
                              "past U+10FFFF; %2 in all); Tavolin reads each as \uFFFD and keeps the text around it.")
                   .arg(source)
                   .arg(forbidden);
    QStringList expanded, left;
    try {
        std::tie(expanded, left) = ExpandOwnEntities(text, kMaxFileSize);
    } catch (const EFileError &e) {
        fail(e.message(), 0);
    }
    if (!expanded.isEmpty())
        qCInfo(lcFile).noquote() << QStringLiteral("%1 declares entities of its own (%2); Tavolin reads them as the "
                                                   "text they stand for and saves that text in their place.")
                                        .arg(source, expanded.join(QStringLiteral(", ")));
    if (!left.isEmpty())
        qCWarning(lcFile).noquote() << QStringLiteral("%1 declares entities Tavolin does not expand (%2); their "
                                                      "references are read as they stand.")
                                           .arg(source, left.join(QStringLiteral(", ")));

    pugi::xml_document doc;
    const pugi::xml_parse_result result =
        doc.load_buffer(text.constData(), size_t(text.size()), kParseOptions, pugi::encoding_utf8);
    if (!result)
        fail(TMessage::Verbatim(QString::fromUtf8(result.description())), qsizetype(result.offset) + bom);
    const pugi::xml_node root = doc.document_element();
    if (!root)
        fail(Text::NoRootElement, 0);
    {
        const TEntryWarnings warnings(source);
        ReadSchedule(Schedule, root);
    }
    int kept = 0;
    for (const auto &t : Schedule.Timetables) {
        kept += !t->Kept.Empty();
        for (const auto &e : t->Events)
            kept += !e->Kept.Empty();
    }
    for (const TCalendarEntry &d : Schedule.Calendar.Items)
        kept += !d.Kept.Empty();
    if (kept > 0)
        qCInfo(lcFile).noquote() << QStringLiteral("%1 holds comments or content Tavolin does not read at %2; "
                                                   "they are kept and saved where they stand.")
                                        .arg(source,
                                             kept == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(kept));
}

TScheduleFile::TScheduleFile(QString FileName) : fFileName(std::move(FileName)) {}

void TScheduleFile::LoadFromFile(TSchedule &Schedule)
{
    const QString &FileName = fFileName;
    const TFileRead read = ReadRegularFile(FileName, kMaxFileSize);
    fOnDisk.reset();
    if (read.Missing) {
        fOnDisk = TExpectedFile{true, {}};
        return;
    }
    if (read.NotAllowed || (read.NotRegular && !QFileInfo(FileName).isDir())) {
        // Not damaged, only closed to us (a locked-down account, a file
        // copied in by another user), or no file at all (a pipe, a device):
        // it stays where it is, and nothing may save over it.
        fUnreadable = FileName;
        throw EFileError(TMessage(Text::ScheduleClosed, {FileName, read.Error}));
    }
    if (read.NotRegular)
        throw EFileError(TMessage(Text::ScheduleIsFolder, {FileName}));
    try {
        if (!read.Error.IsEmpty())
            throw EFileError(TMessage(Text::ScheduleUnreadable, {FileName, read.Error}));
        LoadFromBytes(Schedule, read.Bytes, FileName);
        fOnDisk = TExpectedFile{false, read.Bytes};
    } catch (const EFileError &e) {
        if (QFileInfo(FileName).fileName() != QLatin1String("settings.xml")) {
            // A file the program was only pointed at (--config notes.txt) is
            // the user's: never moved, never replaced.
            fUnreadable = FileName;
            throw EFileError(TMessage(Text::ScheduleLeftAsIs, {e.message()}));
        }
        // Our own settings.xml: kept from the next save, which would replace it.
        const QString aside = KeepAside(FileName, QStringLiteral("unreadable"), QDateTime::currentDateTime());
        if (!aside.isEmpty() && !QFileInfo::exists(FileName))
            fOnDisk = TExpectedFile{true, {}};
        throw EFileError(aside.isEmpty() ? TMessage(Text::ScheduleNotMoved, {e.message()})
                                         : TMessage(Text::ScheduleKeptAside, {e.message(), aside}));
    }
}

QByteArray TScheduleFile::ToBytes(const TSchedule &Schedule)
{
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    pugi::xml_node root = doc.append_child("Schedule");
    pugi::xml_node settings = root.append_child("Settings");
    WriteFormPos(Schedule.MainFormPos, settings);
    WriteIntElement(settings, "AudioDevice", Schedule.AudioDevice());
    const QString &device = Schedule.AudioDeviceName();
    if (!device.isEmpty() && std::none_of(device.begin(), device.end(), [](QChar c) { return c < u' '; }))
        settings.append_child("AudioDeviceName").text().set(device.toUtf8().constData());
    if (const QString &id = Schedule.AudioDeviceId();
        !id.isEmpty() && std::none_of(id.begin(), id.end(), [](QChar c) { return c < u' '; }))
        settings.append_child("AudioDeviceId").text().set(id.toUtf8().constData());
    WriteBoolElement(settings, "MinimiseToTray", Schedule.MinimiseToTray);
    WriteBoolElement(settings, "StartMinimised", Schedule.StartMinimised);
    if (!Schedule.NetworkOutputs.isEmpty()) {
        pugi::xml_node list = settings.append_child("NetworkOutputs");
        for (const TNetworkOutput &o : Schedule.NetworkOutputs) {
            pugi::xml_node e = appendKept(list, o.Element.constData(), o.Kept);
            writeKept(list, o.Kept.After);
            for (const auto &[name, value] : o.Attributes)
                e.append_attribute(name.constData()).set_value(value.toUtf8().constData());
        }
    }
    WriteEvent(Schedule.Defaults, settings.append_child("Defaults"), Schedule);
    WriteEvents(Schedule.Regular(), root.append_child("Events"), Schedule);
    WriteCalendar(Schedule.Calendar, root, false);
    if (Schedule.Timetables.Count() > 1) {
        pugi::xml_node timetables = root.append_child("Timetables");
        for (int i = 1; i < Schedule.Timetables.Count(); ++i) {
            const TTimetable &t = Schedule.Timetables.At(i);
            writeKept(timetables, t.Kept.Before);
            pugi::xml_node element = timetables.append_child("Timetable");
            writeKept(timetables, t.Kept.After);
            WriteStrAttribute(element, "Name", t.Name);
            WriteEvents(t, element, Schedule);
        }
    }
    WriteCalendar(Schedule.Calendar, root, true);

    ByteWriter writer;
    doc.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    // Every line break the writer makes is between tags: attribute values
    // carry theirs as character references, and element texts are numbers.
    return writer.out.replace("\n", "\r\n");
}

QByteArray TScheduleFile::SaveToFile(const TSchedule &Schedule)
{
    const QString &FileName = fFileName;
    if (!fUnreadable.isEmpty() && fUnreadable == FileName && QFileInfo::exists(FileName))
        throw EFileError(TMessage(Text::WouldReplaceUnread, {FileName}));
    QByteArray bytes = ToBytes(Schedule);
    // What could not be read at the next start is never written.
    if (bytes.size() > kMaxFileSize)
        throw EFileTooLarge(
            TMessage(Text::CouldNotSave, {FileName, TMessage(Text::WouldBeTooLarge, {kMaxFileSize / (1024 * 1024)})}));
    fKeptAside = WriteFileAtomically(FileName, bytes, false, fOnDisk ? &*fOnDisk : nullptr, fIfChanged);
    fOnDisk = TExpectedFile{false, bytes};
    return bytes;
}
