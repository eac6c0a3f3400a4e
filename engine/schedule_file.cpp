#include "schedule_file.h"

#include "log.h"
#include "xml_functions.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

// Comments, processing instructions and non-blank text stay nodes; blank
// text between elements goes. No entity of a document type is expanded.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_declaration;

int lineAt(const QByteArray &bytes, qsizetype offset)
{
    return int(bytes.left(offset).count('\n')) + 1;
}

// Offset of the first byte that breaks UTF-8 (or is a NUL), or -1.
qsizetype firstBadByte(const QByteArray &b)
{
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData());
    const qsizetype n = b.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        int more;
        uint32_t cp;
        if (c == 0)
            return i;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            cp = c & 0x07;
        } else {
            return i;
        }
        for (int k = 1; k <= more; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return i;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += more + 1;
    }
    return -1;
}

struct ByteWriter final : pugi::xml_writer {
    QByteArray out;
    void write(const void *data, size_t size) override
    {
        out.append(static_cast<const char *>(data), qsizetype(size));
    }
};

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

// Time, name, weekdays and file from the node's attributes, each with its
// default when absent or malformed.
void ReadEvent(TEvent &e, pugi::xml_node Node)
{
    // Stored as read: a negative time becomes its unsigned 32-bit value. A
    // text that is no number is kept to be written back as it was, and the
    // event never rings: it must not turn into midnight.
    const std::optional<QString> time = ReadRawAttribute(Node, "TimeSeconds");
    const std::optional<int32_t> seconds = time ? ParseXmlInt(*time) : std::optional<int32_t>(0);
    e.TimeSeconds = seconds ? uint32_t(*seconds) : kNoTimeOfDay;
    e.UnreadableTime = seconds ? std::nullopt : time;
    e.SetName(ReadStrAttribute(Node, "Name", QString()));
    e.Mon = ReadBoolAttribute(Node, "Mon", true);
    e.Tue = ReadBoolAttribute(Node, "Tue", true);
    e.Wed = ReadBoolAttribute(Node, "Wed", true);
    e.Thu = ReadBoolAttribute(Node, "Thu", true);
    e.Fri = ReadBoolAttribute(Node, "Fri", true);
    e.Sat = ReadBoolAttribute(Node, "Sat", false);
    e.Sun = ReadBoolAttribute(Node, "Sun", false);
    e.AudioFile = ReadStrAttribute(Node, "AudioFile", QString());
}

// Adds the ten attributes to Element.
void WriteEvent(const TEvent &e, pugi::xml_node Element)
{
    if (e.UnreadableTime && e.TimeSeconds == kNoTimeOfDay)
        WriteStrAttribute(Element, "TimeSeconds", *e.UnreadableTime);
    else
        WriteIntAttribute(Element, "TimeSeconds", int32_t(e.TimeSeconds));
    WriteStrAttribute(Element, "Name", e.Name());
    WriteBoolAttribute(Element, "Mon", e.Mon);
    WriteBoolAttribute(Element, "Tue", e.Tue);
    WriteBoolAttribute(Element, "Wed", e.Wed);
    WriteBoolAttribute(Element, "Thu", e.Thu);
    WriteBoolAttribute(Element, "Fri", e.Fri);
    WriteBoolAttribute(Element, "Sat", e.Sat);
    WriteBoolAttribute(Element, "Sun", e.Sun);
    WriteStrAttribute(Element, "AudioFile", e.AudioFile);
}

// One event per child of `List`, appended.
void ReadEvents(TEventList &Events, pugi::xml_node List)
{
    for (pugi::xml_node child = List.first_child(); child; child = child.next_sibling()) {
        auto e = std::make_unique<TEvent>();
        ReadEvent(*e, child);
        Events.Add(std::move(e));
    }
}

void WriteEvents(const TEventList &Events, pugi::xml_node List)
{
    for (const auto &e : Events)
        WriteEvent(*e, List.append_child("Event"));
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
        for (pugi::xml_node child = list.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            TCalendarEntry d = CalendarEntryFromAttributes(AttributesOf(child), SpecialDays);
            if (std::strcmp(child.name(), entry) != 0) {
                d.Element = QByteArray(child.name());
                d.Error = QStringLiteral("<%1> is not an entry Tavolin knows").arg(QString::fromUtf8(d.Element));
            }
            Calendar.Items.push_back(std::move(d));
        }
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
        pugi::xml_node e = list.append_child(!d.Element.isEmpty() ? d.Element.constData()
                                             : SpecialDays      ? "SpecialDay"
                                                                : "DayOff");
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
        const pugi::xml_node name = FindChild(settings, "AudioDeviceName");
        Schedule.SetAudioDevice(ReadIntElement(settings, "AudioDevice", 0),
                                name ? QString::fromUtf8(name.text().as_string()) : QString());
        Schedule.MinimiseToTray = ReadBoolElement(settings, "MinimiseToTray", false);
        Schedule.StartMinimised = ReadBoolElement(settings, "StartMinimised", false);
        if (const pugi::xml_node defaults = FindChild(settings, "Defaults"))
            ReadEvent(Schedule.Defaults, defaults);
    }
    ReadEvents(Schedule.Regular().Events, FindChild(Root, "Events"));
    ReadCalendar(Schedule.Calendar, Root, false);
    EachList(Root, "Timetables", [&](pugi::xml_node list) {
        for (pugi::xml_node child = list.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            const QString name = DecodeLineBreaks(ReadStrAttribute(child, "Name", QString()));
            QString problem = Schedule.Timetables.NameProblem(name);
            TTimetable &t = Schedule.Timetables.Add(name);
            t.Error = problem;
            ReadEvents(t.Events, child);
            if (!problem.isEmpty())
                qCWarning(lcFile).noquote() << QStringLiteral("The timetable \"%1\" cannot be used: %2").arg(name, problem);
        }
    });
    ReadCalendar(Schedule.Calendar, Root, true);
    for (const TCalendarEntry &d : Schedule.Calendar.Items)
        if (const QString problem = Schedule.Calendar.Problem(d, Schedule.Timetables); !problem.isEmpty())
            qCWarning(lcFile).noquote()
                << QStringLiteral("The calendar entry \"%1\" is not understood and counts for nothing: %2")
                       .arg(d.Name, problem);
    // New events play where the old ones do.
    Schedule.SetAudioDevice(Schedule.AudioDevice(), Schedule.AudioDeviceName());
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
            d.Error = QStringLiteral("it names no timetable");
            return d;
        }
        d.Timetable = DecodeLineBreaks(*timetable);
    }
    if (!from) {
        d.Error = QStringLiteral("it has no From date");
        return d;
    }
    d.From = IsoDate(*from);
    d.To = to ? IsoDate(*to) : d.From;
    if (!d.From.isValid())
        d.Error = QStringLiteral("\"%1\" is not a date written YYYY-MM-DD").arg(*from);
    else if (!d.To.isValid())
        d.Error = QStringLiteral("\"%1\" is not a date written YYYY-MM-DD").arg(*to);
    else if (d.To < d.From)
        d.Error = QStringLiteral("it ends before it starts");
    return d;
}


void TScheduleFile::LoadFromBytes(TSchedule &Schedule, const QByteArray &bytes, const QString &source)
{
    auto fail = [&](const QString &why, qsizetype offset) {
        throw EFileError(QStringLiteral("%1 is not a schedule Tavolin can read: %2 (line %3).")
                             .arg(source, why)
                             .arg(lineAt(bytes, offset)));
    };
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    if (const qsizetype bad = firstBadByte(text); bad >= 0)
        fail(QStringLiteral("it holds bytes that are not UTF-8 text"), bad + (bytes.size() - text.size()));

    pugi::xml_document doc;
    const pugi::xml_parse_result result =
        doc.load_buffer(text.constData(), size_t(text.size()), kParseOptions, pugi::encoding_utf8);
    if (!result)
        fail(QString::fromUtf8(result.description()), qsizetype(result.offset) + (bytes.size() - text.size()));
    const pugi::xml_node root = doc.document_element();
    if (!root)
        fail(QStringLiteral("it has no root element"), 0);
    ReadSchedule(Schedule, root);
}

TScheduleFile::TScheduleFile(QString FileName) : fFileName(std::move(FileName)) {}

void TScheduleFile::Load(TSchedule &Schedule)
{
    const QString &FileName = fFileName;
    const TFileRead read = ReadRegularFile(FileName, kMaxFileSize);
    if (read.Missing)
        return;
    if (read.NotAllowed || (read.NotRegular && !QFileInfo(FileName).isDir())) {
        // Not damaged, only closed to us (a locked-down account, a file
        // copied in by another user), or no file at all (a pipe, a device):
        // it stays where it is, and nothing may save over it.
        fUnreadable = FileName;
        throw EFileError(QStringLiteral("%1 could not be read: %2. Tavolin leaves it where it is and "
                                        "will not save over it; until it can be read, Tavolin runs "
                                        "an empty schedule.")
                             .arg(FileName, read.Error));
    }
    if (read.NotRegular)
        throw EFileError(QStringLiteral("%1 is a folder, not a schedule file.").arg(FileName));
    try {
        if (!read.Error.isEmpty())
            throw EFileError(QStringLiteral("%1 could not be read: %2.").arg(FileName, read.Error));
        LoadFromBytes(Schedule, read.Bytes, FileName);
    } catch (const EFileError &e) {
        if (QFileInfo(FileName).fileName() != QLatin1String("settings.xml")) {
            // A file the program was only pointed at (--config notes.txt) is
            // the user's: never moved, never replaced.
            fUnreadable = FileName;
            throw EFileError(e.message() + u' ' +
                             QStringLiteral("Tavolin leaves it as it is and will not save over it."));
        }
        // Our own settings.xml: kept from the next save, which would replace it.
        const QString aside = KeepAside(FileName, QStringLiteral("unreadable"), QDateTime::currentDateTime());
        throw EFileError(e.message() + u' ' +
                         (aside.isEmpty()
                              ? QStringLiteral("It could not be moved aside either; copy it somewhere "
                                               "safe before Tavolin saves over it.")
                              : QStringLiteral("It has been kept as %1, and Tavolin starts with an "
                                               "empty schedule.")
                                    .arg(aside)));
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
    WriteBoolElement(settings, "MinimiseToTray", Schedule.MinimiseToTray);
    WriteBoolElement(settings, "StartMinimised", Schedule.StartMinimised);
    WriteEvent(Schedule.Defaults, settings.append_child("Defaults"));
    WriteEvents(Schedule.Regular().Events, root.append_child("Events"));
    WriteCalendar(Schedule.Calendar, root, false);
    if (Schedule.Timetables.Count() > 1) {
        pugi::xml_node timetables = root.append_child("Timetables");
        for (int i = 1; i < Schedule.Timetables.Count(); ++i) {
            const TTimetable &t = Schedule.Timetables.At(i);
            pugi::xml_node element = timetables.append_child("Timetable");
            WriteStrAttribute(element, "Name", t.Name);
            WriteEvents(t.Events, element);
        }
    }
    WriteCalendar(Schedule.Calendar, root, true);

    ByteWriter writer;
    doc.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    // Every line break the writer makes is between tags: attribute values
    // carry theirs as character references, and element texts are numbers.
    return writer.out.replace("\n", "\r\n");
}

void TScheduleFile::Save(const TSchedule &Schedule)
{
    const QString &FileName = fFileName;
    if (!fUnreadable.isEmpty() && fUnreadable == FileName && QFileInfo::exists(FileName))
        throw EFileError(QStringLiteral("Could not save the schedule: %1 could not be read when Tavolin "
                                        "started, and saving would replace it.")
                             .arg(FileName));
    WriteFileAtomically(FileName, ToBytes(Schedule));
}
