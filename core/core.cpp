#include "core/core.h"

#include "engine/log.h"
#include "storage/safe_file.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace {

using TSay = std::function<QString(const char *Template)>;

// Has the same signature as Say, so that NextBellLine can pass either one on as a TSay. Qt gives
// back the template itself when it finds no translation.
QString SayTranslated(const char *Template)
{
    return QCoreApplication::translate("Text", Template);
}

// "Next: Lunch at 12:30:00, in 1 h 12 min"; the day goes before the time
// when it is not today, and the last minute counts in seconds.
QString NextBellText(const TNextBell &Next, const QDateTime &Now, const TSay &say, const QLocale &Locale)
{
    if (!Next.Event || !Next.When.isValid())
        return say(Text::NoBellSoon);
    const TEvent &e = *Next.Event;
    const qint64 seconds = std::max<qint64>(1, (Now.msecsTo(Next.When) + 999) / 1000);
    QString in;
    if (seconds < 60)
        in = say(Text::InSeconds).arg(seconds);
    else if (seconds < 3600)
        in = say(Text::InMinutes).arg(seconds / 60);
    else if (seconds < 48 * 3600)
        in = say(Text::InHours).arg(seconds / 3600).arg(seconds % 3600 / 60);
    else
        in = say(Text::InDays).arg(seconds / 86400).arg(seconds % 86400 / 3600);
    QString at = TimeText(e.TimeSeconds);
    if (Next.When.date() != Now.date())
        at = Locale.dayName(Next.When.date().dayOfWeek(), QLocale::ShortFormat) + u' ' + at;
    return say(Text::NextBell).arg(EventTitle(e), at, in);
}

// Whether `a` and `b` sound the same: the file, where, and how loud.
bool HeardTheSame(const TEvent &a, const TEvent &b)
{
    return SameIn(a, b, {TFieldRole::Sound});
}

// What makes two events the same bell: what rings, when and where, as the
// file says it. The name may change without touching it; the device an
// event plays on follows from the schedule's output, compared apart.
bool SameBell(const TEvent &a, const TEvent &b)
{
    return SameIn(a, b, {TFieldRole::When, TFieldRole::Sound});
}

// The device the schedule `S` will play its events on among `Devices`, as
// TSchedule::ResolveAudioDevice finds it: by name where it has one, else by
// number; the default output while it is not there.
int32_t DeviceFor(const TSchedule &S, const TAudioDeviceList &Devices)
{
    const qsizetype at = S.AudioDeviceName().isEmpty() ? Devices.PositionOf(S.AudioDevice())
                                                       : Devices.Names.indexOf(S.AudioDeviceName());
    return at >= 0 ? Devices.DeviceIndexAt(at) : 0;
}

// Whether `Next` plays where `Old` does: a file that names no output (or
// names it by number) plays where the running schedule found it.
bool SameOutput(const TSchedule &Old, const TSchedule &Next, const TOutputLook &Known)
{
    if (Old.AudioDevice() == Next.AudioDevice() && Old.AudioDeviceName() == Next.AudioDeviceName())
        return true;
    return Known.Answered && !Known.Devices.Names.isEmpty() && Old.PlayingDevice() == DeviceFor(Next, Known.Devices);
}

// The timetable of `Next` that `Old`'s timetable at `Index` became: the one
// of its name, or the one at its place when that one's name is new (it was
// renamed).
TTimetable *Successor(const TSchedule &Old, TSchedule &Next, int32_t Index)
{
    const TTimetable &old = Old.Timetables.At(Index);
    if (&old == &Old.Regular())
        return &Next.Regular();
    if (TTimetable *same = Next.Timetables.Find(old.Name))
        return same;
    if (Index < Next.Timetables.Count()) {
        TTimetable &there = Next.Timetables.At(Index);
        if (&there != &Next.Regular() && !Old.Timetables.Find(there.Name))
            return &there;
    }
    return nullptr;
}

// Hands the events of `Old` that `Next` has unchanged over to `Next`, in
// place of its fresh copies: what they play goes on, what is armed stays
// armed, and the moments they rang for stay rung.
void KeepUnchangedEvents(TSchedule &Old, TSchedule &Next, const TOutputLook &Known)
{
    if (!SameOutput(Old, Next, Known))
        return; // every event changes its output
    for (int32_t index = 0; index < Old.Timetables.Count(); ++index) {
        TTimetable &oldTimetable = Old.Timetables.At(index);
        TTimetable *next = Successor(Old, Next, index);
        if (!next || !oldTimetable.Error.IsEmpty())
            continue;
        TEventList &from = oldTimetable.Events;
        std::unordered_multimap<uint32_t, int32_t> fresh; // by time: the new events not matched yet
        for (int32_t k = 0; k < next->Events.Count(); ++k)
            fresh.emplace(next->Events.Items(k)->TimeSeconds, k);
        for (int32_t i = from.Count() - 1; i >= 0; --i) {
            TEvent &kept = *from.Items(i);
            auto [begin, end] = fresh.equal_range(kept.TimeSeconds);
            const auto same = std::find_if(begin, end, [&](const auto &f) {
                return SameBell(kept, *next->Events.Items(f.second));
            });
            if (same == end)
                continue;
            const int32_t k = same->second;
            fresh.erase(same);
            kept.SetName(next->Events.Items(k)->Name());
            kept.Kept = next->Events.Items(k)->Kept;
            // The old list gives it up without destroying it; the fresh copy goes.
            std::unique_ptr<TEvent> moved = from.Exchange(i, nullptr);
            from.Delete(i);
            next->Events.Exchange(k, std::move(moved));
        }
    }
}

} // namespace

TCore::TCore(const QString &FileName, const Clock *clock, StreamOpener *opener, const QString &HistoryFile,
             QObject *parent)
    : QObject(parent), fFile(FileName), fClock(clock), fOpener(opener), fHistory(HistoryFile)
{
    // Goes through Replace with an empty schedule, so that the schedule, its hooks and the outputs
    // exist before any other method uses them.
    Replace(NewSchedule());
}

std::unique_ptr<TSchedule> TCore::NewSchedule() const
{
    return std::make_unique<TSchedule>(fClock, fOpener);
}

TCore::~TCore()
{
    // The outputs first (they hold the schedule); then the schedule, whose
    // events fall silent, and any end notice still on its way finds nothing.
    fOutputs.reset();
    fSchedule.reset();
}

void TCore::Load()
{
    const auto hook = qScopeGuard([this] { HookAll(); }); // whatever was read, also before a failure
    fFile.LoadFromFile(*fSchedule);
}

void TCore::StartOutputs(const TShowMessage &ShowMessage)
{
    // Remembered for Replace, which builds new outputs and starts them only if the old ones had
    // been started.
    fOutputsStarted = true;
    fOutputs->Start(ShowMessage);
}

void TCore::Replace(std::unique_ptr<TSchedule> Next)
{
    const TOutputLook known = fOutputs ? fOutputs->Known() : TOutputLook{};
    fOutputs.reset();
    std::unique_ptr<TSchedule> old = std::exchange(fSchedule, std::move(Next));
    if (old) {
        KeepUnchangedEvents(*old, *fSchedule, known);
        fSchedule->TakeOutputsGone(*old);
    }
    fFailures.clear();
    fSchedule->Ticker.OnBellOutcome = [this](const TEvent &e, const TTimetable &t, TBellOutcome outcome,
                                             const QDateTime &due, const TMessage &reason) {
        const THistoryEntry entry{due, e.Name(), e.AudioFile, outcome, reason, t.Name};
        fHistory.Append(entry);
        TMessage failure;
        const QString when = QLocale().toString(due, QLocale::ShortFormat);
        switch (outcome) {
        case TBellOutcome::Rang:
            break;
        case TBellOutcome::Failed:
            failure = TMessage(Text::CouldNotRingAt, {when, reason});
            break;
        case TBellOutcome::Missed:
            failure = TMessage(Text::MissedAt, {when, reason});
            break;
        case TBellOutcome::RangLate:
            failure = TMessage(Text::RangLateAt, {when, reason});
            break;
        case TBellOutcome::CutShort:
            failure = TMessage(Text::CutShortAt, {when, reason});
            break;
        }
        if (failure.IsEmpty())
            fFailures.remove(e.UID());
        else
            fFailures.insert(e.UID(), failure);
        emit BellOutcome(e.UID(), entry, failure);
    };
    HookAll();
    fOutputs = std::make_unique<TAudioOutputs>(*fSchedule);
    fOutputs->OnChange = [this] { emit DevicesChanged(); };
    fOutputs->OnNotice = [this](const TMessage &notice, bool back, const QString &output) {
        emit OutputNotice(notice, back, output);
    };
    if (fOutputsStarted) {
        fOutputs->Start({}, known); // what fails is logged there
        fSchedule->SetPaused(fPaused); // a pause holds until Run, whatever is read meanwhile
    }
    if (old) {
        fSchedule->Ticker.TakeOver(old->Ticker);
        old.reset(); // its events fall silent, and any end notice still on its way finds nothing
    }
    emit Changed();
}

void TCore::Hook(TEvent &e)
{
    e.SetOnStatusChange([this](int32_t uid, TCueStatus status) { emit StatusChanged(uid, status); });
}

void TCore::HookAll()
{
    for (const auto &t : fSchedule->Timetables)
        for (const auto &e : t->Events)
            Hook(*e);
}

TMessage TCore::Save()
{
    fSaveTooLarge = fSaveFoundChange = false;
    try {
        fFile.SaveToFile(*fSchedule);
        fUnsavedEdits = false;
        if (!fFile.KeptAside().isEmpty()) {
            const TMessage notice(Text::OtherVersionKept, {fFile.FileName(), fFile.KeptAside()});
            qCWarning(lcFile).noquote() << notice;
            emit KeptAside(notice);
        }
        return {};
    } catch (const EFileError &error) {
        fSaveTooLarge = dynamic_cast<const EFileTooLarge *>(&error) != nullptr;
        fSaveFoundChange = dynamic_cast<const EFileChanged *>(&error) != nullptr;
        qCWarning(lcFile).noquote() << error.what();
        return error.message();
    } catch (const std::exception &error) {
        qCWarning(lcFile).noquote() << error.what();
        return TMessage::Verbatim(QString::fromUtf8(error.what()));
    }
}

// After a confirmed change: saved at once, so that nothing is lost to a crash
// or a power cut; a failure is told and the change stays.
void TCore::Commit()
{
    fUnsavedEdits = true;
    emit Changed();
    if (const TMessage error = Save(); !error.IsEmpty())
        emit SaveFailed(error);
}

TMessage TCore::RingNow(int32_t UID)
{
    TTimetable *owner = nullptr;
    TEvent *e = fSchedule->Timetables.FindEvent(UID, &owner);
    if (!e)
        return Text::EventGone;
    return fSchedule->Ticker.RingByHand(*e, *owner);
}

TMessage TCore::RefuseUnlessPaused() const
{
    return fSchedule->Paused() || fEditsWhileRunning ? TMessage() : TMessage(Text::PauseFirst);
}

TMessage TCore::AddEvent(const TTimetable &Given, const TEvent &Source, int32_t *NewUID)
{
    TTimetable *own = Own(Given);
    if (!own)
        return TMessage(Text::NoSuchTimetable, {Given.Name});
    TTimetable &Timetable = *own;
    if (TMessage refused = RefuseUnlessPaused(); !refused.IsEmpty())
        return refused;
    auto e = std::make_unique<TEvent>();
    e->Assign(Source);
    fSchedule->PlaceEvent(*e);
    TEvent &added = Timetable.Events.Add(std::move(e));
    Hook(added);
    if (NewUID)
        *NewUID = added.UID();
    Timetable.Events.SortByTime();
    Commit();
    return {};
}

TEvent *TCore::EditableEvent(int32_t UID, TTimetable *&Owner, TMessage &Refused) const
{
    Refused = RefuseUnlessPaused();
    TEvent *e = Refused.IsEmpty() ? fSchedule->Timetables.FindEvent(UID, &Owner) : nullptr;
    if (!e && Refused.IsEmpty())
        Refused = Text::EventGone;
    return e;
}

TMessage TCore::ChangeEvent(int32_t UID, const TEvent &Source)
{
    TTimetable *owner = nullptr;
    TMessage refused;
    TEvent *e = EditableEvent(UID, owner, refused);
    if (!e)
        return refused;
    if (e->Status() == csPlaying && HeardTheSame(*e, Source)) {
        // What plays goes on: only a change to what is heard touches it.
        static_cast<TEventSettings &>(*e) = Source.Settings();
        e->Kept = Source.Kept;
        owner->Events.SortByTime();
        Commit();
        return {};
    }
    // Stopped first: once the copy marks it stopped, nothing could stop its sound.
    e->Stop();
    e->Assign(Source);
    fSchedule->PlaceEvent(*e);
    Hook(*e);
    owner->Events.SortByTime();
    Commit();
    return {};
}

TMessage TCore::DeleteEvent(int32_t UID)
{
    TTimetable *owner = nullptr;
    TMessage refused;
    TEvent *e = EditableEvent(UID, owner, refused);
    if (!e)
        return refused;
    // Stopped first, so that its marker and Stop All follow; the list then
    // destroys it, and a late end notice finds nothing.
    e->Stop();
    fFailures.remove(UID);
    owner->Events.Delete(owner->Events.IndexOf(UID));
    Commit();
    return {};
}

TMessage TCore::NewTimetable(const QString &Name, const TTimetable *CopyOf, const TTimetable **Made)
{
    if (TMessage problem = fSchedule->Timetables.NameProblem(Name); !problem.IsEmpty())
        return problem;
    TTimetable &t = fSchedule->Timetables.Add(Name);
    if (CopyOf)
        for (const auto &source : CopyOf->Events) {
            auto e = std::make_unique<TEvent>();
            e->Assign(*source);
            fSchedule->PlaceEvent(*e);
            Hook(t.Events.Add(std::move(e)));
        }
    if (Made)
        *Made = &t;
    if (CopyOf)
        qCInfo(lcSchedule).noquote() << "New timetable" << Name << "copied from" << CopyOf->Name;
    else
        qCInfo(lcSchedule).noquote() << "New timetable" << Name;
    Commit();
    return {};
}

TMessage TCore::RenameTimetable(const TTimetable &Given, const QString &Name)
{
    TTimetable *own = Own(Given);
    if (!own)
        return TMessage(Text::NoSuchTimetable, {Given.Name});
    TTimetable &Timetable = *own;
    if (&Timetable == &fSchedule->Regular())
        return Text::RegularKeepsName;
    if (Timetable.Name == Name)
        return {};
    if (TMessage problem = fSchedule->Timetables.NameProblem(Name, &Timetable); !problem.IsEmpty())
        return problem;
    // The dates that use it follow it; those of a namesake it stood behind
    // (one that could not be used) stay with that one.
    if (Timetable.Error.IsEmpty())
        for (TCalendarEntry &d : fSchedule->Calendar.Items)
            if (d.Readable() && d.SpecialDay && d.Timetable.compare(Timetable.Name, Qt::CaseInsensitive) == 0) {
                d.Timetable = Name;
                d.Stored.clear();
            }
    Timetable.Name = Name;
    Timetable.Error = {};
    Commit();
    return {};
}

TTimetable *TCore::Own(const TTimetable &Timetable)
{
    const int at = fSchedule->Timetables.IndexOf(Timetable);
    return at < 0 ? nullptr : &fSchedule->Timetables.At(at);
}

TMessage TCore::WhyNotDelete(const TTimetable &Timetable) const
{
    if (&Timetable == &fSchedule->Regular())
        return Text::RegularStays;
    if (const QStringList uses = fSchedule->Calendar.Uses(Timetable.Name); !uses.isEmpty() && Timetable.Error.IsEmpty())
        return TMessage(uses.size() == 1 ? Text::TimetableUsedOnce : Text::TimetableUsed,
                        {Timetable.Name, uses.join(QStringLiteral(", "))});
    return {};
}

TMessage TCore::DeleteTimetable(const TTimetable &Given)
{
    TTimetable *own = Own(Given);
    if (!own)
        return TMessage(Text::NoSuchTimetable, {Given.Name});
    TTimetable &Timetable = *own;
    if (TMessage refused = WhyNotDelete(Timetable); !refused.IsEmpty())
        return refused;
    for (const auto &e : Timetable.Events) {
        e->Stop();
        fFailures.remove(e->UID());
    }
    qCInfo(lcSchedule).noquote() << "Deleted the timetable" << Timetable.Name;
    fSchedule->Timetables.Remove(fSchedule->Timetables.IndexOf(Timetable));
    Commit();
    return {};
}

TMessage TCore::ShiftTimes(const TTimetable &Given, int Minutes)
{
    TTimetable *own = Own(Given);
    if (!own)
        return TMessage(Text::NoSuchTimetable, {Given.Name});
    TTimetable &Timetable = *own;
    if (TMessage refused = RefuseUnlessPaused(); !refused.IsEmpty())
        return refused;
    const qint64 by = qint64(Minutes) * 60;
    for (const auto &e : Timetable.Events) {
        if (e->TimeSeconds >= kSecondsPerDay)
            continue; // no time of day to move
        const qint64 moved = qint64(e->TimeSeconds) + by;
        if (moved < 0 || moved >= kSecondsPerDay)
            return TMessage(moved < 0 ? Text::ShiftBeforeMidnight : Text::ShiftPastMidnight,
                            {EventTitle(*e), TimeText(e->TimeSeconds)});
    }
    if (by == 0)
        return {};
    for (const auto &e : Timetable.Events)
        if (e->TimeSeconds < kSecondsPerDay) {
            e->Stop();
            e->Unprepare();
            e->TimeSeconds = uint32_t(qint64(e->TimeSeconds) + by);
        }
    Timetable.Events.SortByTime();
    qCInfo(lcSchedule).noquote() << "Moved every event of" << Timetable.Name << "by" << Minutes << "minutes";
    Commit();
    return {};
}

TMessage TCore::AddCalendarEntries(const std::vector<TCalendarEntry> &Entries)
{
    for (const TCalendarEntry &d : Entries)
        if (const TMessage problem = fSchedule->Calendar.Problem(d, fSchedule->Timetables); !problem.IsEmpty())
            return TMessage(Text::EntryCannotBeAdded, {problem});
    if (Entries.empty())
        return {};
    fSchedule->Calendar.Items.insert(fSchedule->Calendar.Items.end(), Entries.begin(), Entries.end());
    Commit();
    return {};
}

TMessage TCore::ChangeCalendarEntry(size_t Index, const TCalendarEntry &Entry)
{
    if (Index >= fSchedule->Calendar.Items.size())
        return Text::EntryGone;
    if (const TMessage problem = fSchedule->Calendar.Problem(Entry, fSchedule->Timetables); !problem.IsEmpty())
        return TMessage(Text::EntryCannotChange, {problem});
    TCalendarEntry &d = fSchedule->Calendar.Items[Index];
    TKeptXml kept = std::move(d.Kept); // what the file had around it stays
    const int32_t id = d.Id;           // and which entry it is
    d = Entry;
    d.Kept = std::move(kept);
    d.Id = id;
    Commit();
    return {};
}

TMessage TCore::DeleteCalendarEntry(size_t Index)
{
    if (Index >= fSchedule->Calendar.Items.size())
        return Text::EntryGone;
    fSchedule->Calendar.Items.erase(fSchedule->Calendar.Items.begin() + qsizetype(Index));
    Commit();
    return {};
}

namespace {

// A WAV file of a short 1 kHz tone, faded in and out.
QByteArray TestToneWav()
{
    constexpr int kRate = 48000, kFrames = kRate * 2 / 5, kFade = kRate / 200;
    QByteArray data(kFrames * 2, Qt::Uninitialized);
    for (int i = 0; i < kFrames; ++i) {
        const double fade = std::min({1.0, double(i) / kFade, double(kFrames - 1 - i) / kFade});
        const auto v = qint16(std::lround(0.5 * 32767 * fade * std::sin(2 * M_PI * 1000.0 * i / kRate)));
        qToLittleEndian(v, data.data() + 2 * i);
    }
    QByteArray wav("RIFF");
    auto put32 = [&](quint32 v) { wav.append(reinterpret_cast<const char *>(&(v = qToLittleEndian(v))), 4); };
    auto put16 = [&](quint16 v) { wav.append(reinterpret_cast<const char *>(&(v = qToLittleEndian(v))), 2); };
    put32(quint32(36 + data.size()));
    wav.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(quint32(data.size()));
    return wav + data;
}

} // namespace

TMessage TCore::SetNetworkOutputs(const QList<TNetworkOutput> &Outputs)
{
    if (const TMessage problem = NetworkOutputsProblem(Outputs); !problem.IsEmpty())
        return problem;
    if (Outputs == fSchedule->NetworkOutputs)
        return {};
    fSchedule->NetworkOutputs = Outputs;
    qCInfo(lcSchedule).noquote() << "Network outputs declared:" << Outputs.size();
    if (fOutputs)
        fOutputs->DeclareNetworkOutputs();
    Commit();
    return {};
}

TMessage TCore::PlayTestTone(const QString &Output)
{
    if (!Devices().Names.contains(Output))
        return TMessage(Text::NotConnected, {Output});
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        return Text::NoDataFolder;
    const QString file = folder + QStringLiteral("/test-tone.wav");
    try {
        if (!QDir().mkpath(folder))
            return TMessage(Text::FolderNotMade, {folder});
        WriteFileAtomically(file, TestToneWav());
    } catch (const EFileError &e) {
        qCWarning(lcFile).noquote() << e.message();
        return e.message();
    }
    if (!fTestTone)
        fTestTone = std::make_unique<TEvent>();
    fTestTone->Stop();
    fTestTone->AudioFile = file;
    fTestTone->Outputs = {Output};
    fSchedule->PlaceEvent(*fTestTone);
    if (!fTestTone->PlayOpenedOn(StreamOpener::pool()) && !fTestTone->LastError().IsEmpty())
        return fTestTone->LastError();
    qCInfo(lcSchedule).noquote() << "A test tone on" << Output;
    return {};
}

void TCore::ChangeSettings(const TEvent &Defaults, bool MinimiseToTray, bool StartMinimised)
{
    fSchedule->Defaults.SetSettings(Defaults.Settings());
    fSchedule->Defaults.Kept = Defaults.Kept;
    fSchedule->MinimiseToTray = MinimiseToTray;
    fSchedule->StartMinimised = StartMinimised;
    Commit();
}

void TCore::SetWindowPlace(const TFormPos &Place)
{
    fSchedule->MainFormPos = Place;
}

void TCore::StopAll()
{
    fSchedule->StopAll();
}

void TCore::ChooseOutput(int32_t Device)
{
    // No output chosen (the stored one is not connected, or there is none):
    // the choice stays as it was, never an index that means no device.
    const TAudioDeviceList &devices = fOutputs->Devices();
    if (Device >= 0 && (Device != fSchedule->AudioDevice() || fSchedule->AudioDeviceName().isEmpty())) {
        const qsizetype at = devices.PositionOf(Device);
        fSchedule->SetAudioDevice(Device, devices.Names.value(at),
                                  devices.Network.value(at) ? QString() : devices.Ids.value(at));
        fSchedule->ResolveAudioDevice(devices);
    }
}

void TCore::SetPaused(bool Paused)
{
    fPaused = Paused;
    fSchedule->SetPaused(Paused);
}

QString TCore::NextBellLine(bool InUsersLanguage) const
{
    return NextBellLine(InUsersLanguage ? TSay(SayTranslated) : TSay([](const char *Template) { return QString::fromUtf8(Template); }),
                        QLocale());
}

QString TCore::NextBellLine(const std::function<QString(const char *Template)> &say, const QLocale &Locale) const
{
    const QDateTime now = Now();
    QStringList lines;
    if (const TCalendarEntry *off = fSchedule->Calendar.DayOffOn(now.date()))
        lines << (off->Name.isEmpty() ? say(Text::TodayOff) : say(Text::TodayOffNamed).arg(off->Name));
    else if (const TTimetable *t = fSchedule->TimetableOn(now.date()); t && t != &fSchedule->Regular())
        lines << say(Text::TodayRings).arg(t->Name);
    // While paused, the window says so already.
    if (!fSchedule->Paused())
        lines << NextBellText(fSchedule->Ticker.NextBell(now), now, say, Locale);
    return lines.join(QStringLiteral(". "));
}
