#pragma once
// The application core: the schedule with its file, the outputs, the bell
// history and what became of each bell, and the commands that change the
// schedule. The window and the run without a window both stand on it; they
// keep only what is theirs (widgets, a file watcher). UI thread only.

#include "engine/history.h"
#include "core/outputs.h"
#include "engine/schedule.h"
#include "engine/schedule_file.h"

#include <QHash>
#include <QLocale>
#include <QObject>

#include <functional>
#include <memory>

class TCore : public QObject {
    Q_OBJECT
public:
    // The schedule in `FileName` (not read yet), on `clock` (the system's
    // when null) with `opener` (the program's pool when null); the history
    // in `HistoryFile`.
    explicit TCore(const QString &FileName, const Clock *clock = nullptr, StreamOpener *opener = nullptr,
                   const QString &HistoryFile = TBellHistory::DefaultFileName(), QObject *parent = nullptr);
    ~TCore() override;

    // Read only: every change goes through a command below.
    const TSchedule &Schedule() const { return *fSchedule; }
    const TScheduleFile &File() const { return fFile; }
    TScheduleFile &File() { return fFile; }
    TBellHistory &History() { return fHistory; }
    const TAudioDeviceList &Devices() const { return fOutputs->Devices(); }
    // Why no bell can be heard now (no sound server, no output); empty
    // while there is an output.
    const TMessage &SoundProblem() const { return fOutputs->Problem(); }
    QDateTime Now() const { return Schedule().Ticker.clock().now(); }

    // Reads the file (see TScheduleFile::LoadFromFile, whose EFileError comes
    // through); what could be read runs either way.
    void Load();
    // Opens the outputs and keeps following them; `ShowMessage` hears of each
    // that fails at the start.
    void StartOutputs(const TShowMessage &ShowMessage = {});
    // An empty schedule on the core's clock and opener, for Replace.
    std::unique_ptr<TSchedule> NewSchedule() const;
    // Runs `Next` in place of the schedule (a file read again), with the same
    // outputs, history and listeners, paused or running as SetPaused last
    // said: the events it has unchanged go on as they were (playing, armed,
    // rung), and the seconds the schedule ticked already are not rung again.
    void Replace(std::unique_ptr<TSchedule> Next);

    // The commands. Each answers why it was refused (nothing changed), or
    // nothing when done; a change is saved at once (SaveFailed when it could
    // not be). Events change only while the schedule is paused.
    [[nodiscard]] TMessage AddEvent(const TTimetable &Timetable, const TEvent &Source, int32_t *NewUID = nullptr);
    [[nodiscard]] TMessage ChangeEvent(int32_t UID, const TEvent &Source);
    [[nodiscard]] TMessage DeleteEvent(int32_t UID);
    // A new timetable after the others: empty, or with a copy of each event
    // of `CopyOf`.
    [[nodiscard]] TMessage NewTimetable(const QString &Name, const TTimetable *CopyOf,
                                        const TTimetable **Made = nullptr);
    [[nodiscard]] TMessage RenameTimetable(const TTimetable &Timetable, const QString &Name);
    // Refused for Regular, and while a calendar entry uses it.
    [[nodiscard]] TMessage DeleteTimetable(const TTimetable &Timetable);
    // Why DeleteTimetable would refuse; empty when it would not.
    TMessage WhyNotDelete(const TTimetable &Timetable) const;
    // Moves every event of the timetable by `Minutes`, or none when one
    // would leave its day.
    [[nodiscard]] TMessage ShiftTimes(const TTimetable &Timetable, int Minutes);
    [[nodiscard]] TMessage AddCalendarEntries(const std::vector<TCalendarEntry> &Entries);
    [[nodiscard]] TMessage ChangeCalendarEntry(size_t Index, const TCalendarEntry &Entry);
    [[nodiscard]] TMessage DeleteCalendarEntry(size_t Index);
    // The settings dialog's OK: the defaults for new events and the window's
    // two options; saved at once.
    void ChangeSettings(const TEvent &Defaults, bool MinimiseToTray, bool StartMinimised);
    // Where the window stands, kept with the next save.
    void SetWindowPlace(const TFormPos &Place);
    // Stops every sound of every event.
    void StopAll();
    // Chooses output device index `Device`, which Devices() lists.
    void ChooseOutput(int32_t Device);
    // Declares the network outputs anew (added, changed, removed), saved at
    // once; refused, and nothing changed, when one of them cannot be sent
    // to or two share a name. The outputs listed follow by themselves.
    [[nodiscard]] TMessage SetNetworkOutputs(const QList<TNetworkOutput> &Outputs);
    // Plays a short tone on the output of that name now (a network output,
    // say, to measure the speakers' delay beside a local one); why it
    // cannot, or nothing.
    [[nodiscard]] TMessage PlayTestTone(const QString &Output);
    void SetPaused(bool Paused);
    // Lets events change while the schedule runs (the web API, whose
    // commands each come whole between two ticks); the window has them
    // change only while it is paused.
    void AllowEditsWhileRunning(bool Allow) { fEditsWhileRunning = Allow; }
    // Rings the event with id `UID` now, on its outputs; the history says
    // it was rung by hand.
    [[nodiscard]] TMessage RingNow(int32_t UID);

    // Saves the whole schedule; answers the error, or nothing when saved.
    TMessage Save();
    bool UnsavedEdits() const { return fUnsavedEdits; }
    // The last save failed because the file would have been larger than
    // it may be read back at.
    bool LastSaveTooLarge() const { return fSaveTooLarge; }
    // The last save found the file changed by someone else, and refused.
    bool LastSaveFoundChange() const { return fSaveFoundChange; }

    // What the last failure or miss of an event says, until it rings again.
    TMessage FailureOf(int32_t UID) const { return fFailures.value(UID); }
    // The day off, today's timetable when it is not Regular, and the next
    // bell that will ring (while the schedule runs), as one line: in English
    // for the log, or in the user's language for the window.
    QString NextBellLine(bool InUsersLanguage = false) const;
    // The same with each template said by `Say`, and weekdays as `Locale`
    // names them (the web page's language).
    QString NextBellLine(const std::function<QString(const char *Template)> &Say, const QLocale &Locale) const;

signals:
    // An event of the schedule started or stopped playing.
    void StatusChanged(int32_t UID, TCueStatus Status);
    // A bell rang, failed or was missed; it is in the history. For a
    // failure or a miss, `Failure` says what happened in words for the user.
    void BellOutcome(int32_t UID, const THistoryEntry &Entry, const TMessage &Failure);
    // The events, timetables or calendar changed, or another schedule
    // took over (Replace).
    void Changed();
    void SaveFailed(const TMessage &Error);
    // A save found the file changed by another program and kept that
    // version aside; `Notice` says where.
    void KeptAside(const TMessage &Notice);
    // The list of outputs changed.
    void DevicesChanged();
    // An output the schedule or an event plays on went or came back.
    void OutputNotice(const TMessage &Notice, bool Back, const QString &Output);

private:
    void Hook(TEvent &e);
    void HookAll();
    void Commit();
    TMessage RefuseUnlessPaused() const;
    // The schedule's own timetable that a caller holds as const; nullptr
    // when it is none of this schedule's.
    TTimetable *Own(const TTimetable &Timetable);
    // The event with id `UID` and its timetable, when events may change now;
    // otherwise nullptr, and `Refused` says why.
    TEvent *EditableEvent(int32_t UID, TTimetable *&Owner, TMessage &Refused) const;

    TScheduleFile fFile;
    const Clock *fClock;
    StreamOpener *fOpener;
    std::unique_ptr<TSchedule> fSchedule;
    std::unique_ptr<TAudioOutputs> fOutputs;
    TBellHistory fHistory;
    QHash<int32_t, TMessage> fFailures; // by event id
    std::unique_ptr<TEvent> fTestTone;   // the tone PlayTestTone plays, once made
    bool fUnsavedEdits = false;
    bool fSaveTooLarge = false;
    bool fSaveFoundChange = false;
    bool fOutputsStarted = false;
    bool fEditsWhileRunning = false;
    bool fPaused = false; // as SetPaused said last
};
