/*
 * Holds fixed English texts with numbered gaps as constants, and a table that pairs each constant
 * with its own C++ name. A TMessage keeps a pointer to one of these texts and a list of values,
 * and the gaps are filled only when the message is shown. QT_TRANSLATE_NOOP leaves the literal as
 * it is at run time and only marks it, under the context "Text", for Qt's tool that collects texts
 * to translate. The texts are built to nest: one that begins in lower case has no full stop, so
 * that it can stand after a colon or semicolon in another. A new text needs both its constant and
 * a line in the table at the end.
 */
#pragma once
// What the layers below the window tell the user: failures, reasons,
// refusals and notices, as templates. A message (message.h) is one of them
// with its values; the log and the history file keep its English, the window
// and the web page show it in their language. Each of them is in kAll.

#include <QString>
#include <QtGlobal>


namespace Text {

// Outputs and the sound server
inline constexpr char DefaultOutput[] = QT_TRANSLATE_NOOP("Text", "Default output");
// %1 is the device's number. An integer value becomes plain digits through QString::number, with
// no grouping in any language: device 3 gives "Audio device 3".
inline constexpr char AudioDeviceNumber[] = QT_TRANSLATE_NOOP("Text", "Audio device %1");
// The form for a failure without a known reason. The next one has a gap for the reason; filling
// that with an empty text would leave a colon with nothing after it, hence two templates.
inline constexpr char ErrorInitializingDevice[] = QT_TRANSLATE_NOOP("Text", "Error initializing audio device %1");
inline constexpr char ErrorInitializingDeviceWhy[] =
    QT_TRANSLATE_NOOP("Text", "Error initializing audio device %1: %2");
// %1 is a reason worded to follow a colon. With ServerNoAnswer as the value it reads "No sound
// output: no answer from the sound server", and both halves are translated, as the reason is a
// message of its own.
inline constexpr char NoSoundOutput[] = QT_TRANSLATE_NOOP("Text", "No sound output: %1");
inline constexpr char ServerUnreachable[] = QT_TRANSLATE_NOOP("Text", "Cannot reach the sound server: %1");
// Stands beside ServerUnreachable for the case where there are no words of the system or the
// server to put after the colon.
inline constexpr char ServerSilent[] = QT_TRANSLATE_NOOP("Text", "Cannot reach the sound server: it does not answer");
inline constexpr char ServerListsNothing[] = QT_TRANSLATE_NOOP("Text", "The sound server did not list its outputs");
// Lower case and without a full stop: a reason for the end of another message, not a line to show
// alone.
inline constexpr char ServerNoAnswer[] = QT_TRANSLATE_NOOP("Text", "no answer from the sound server");
inline constexpr char NoAudioDevice[] = QT_TRANSLATE_NOOP("Text", "No audio device %1");
inline constexpr char DeviceNotReady[] = QT_TRANSLATE_NOOP("Text", "Audio device %1 is not ready");
// %1 is the output's name and opens the sentence, so it is shown just as given, whatever its first
// letter.
inline constexpr char NotConnected[] = QT_TRANSLATE_NOOP("Text", "%1 is not connected");
// "its" means the bell, which this text does not name. It makes sense only inside a message that
// tells which ringing is meant, such as CutShortAt.
inline constexpr char OutputWentAway[] = QT_TRANSLATE_NOOP("Text", "its output %1 went away");
inline constexpr char OutputFailed[] = QT_TRANSLATE_NOOP("Text", "its output %1 failed: %2");
// Differs from OutputFailed only in telling of repeated failure; the gaps are the same, %1 the
// output and %2 the reason.
inline constexpr char OutputKeepsFailing[] = QT_TRANSLATE_NOOP("Text", "its output %1 keeps failing: %2");
// %1 takes words that come from outside, so they stay in the language they came in while the text
// around them is translated.
inline constexpr char PipeWireUnreachable[] = QT_TRANSLATE_NOOP("Text", "cannot reach PipeWire: %1");
inline constexpr char PipeWireNoStream[] = QT_TRANSLATE_NOOP("Text", "cannot make a PipeWire stream: %1");
inline constexpr char PipeWireRefused[] = QT_TRANSLATE_NOOP("Text", "PipeWire refused the stream");
// Says where the sound went in the end, then why it did not go where it was meant to; %1 is that
// reason, not the name of an output.
inline constexpr char PlayedOnDefault[] = QT_TRANSLATE_NOOP("Text", "played on the default output: %1");
// The counterpart of OutputGone. Both are whole sentences with their own full stop, so neither
// fits into the gap of a text that goes on after it.
inline constexpr char OutputBack[] = QT_TRANSLATE_NOOP("Text", "%1 is connected again; bells play there again.");
inline constexpr char OutputGone[] =
    QT_TRANSLATE_NOOP("Text", "%1 is not connected; bells play on the default output until it is back.");

// Audio files
inline constexpr char FileMissing[] = QT_TRANSLATE_NOOP("Text", "The file %1 does not exist");
inline constexpr char FileIsFolder[] = QT_TRANSLATE_NOOP("Text", "%1 is a folder, not an audio file");
inline constexpr char FileIsDevice[] =
    QT_TRANSLATE_NOOP("Text", "%1 is not a file but a pipe or a device; Tavolin plays only files");
// Fills %2 of KindUnknown and KindNotPlayed, which keeps the list of formats in one place. The
// list is plain text and not derived from any decoder, so a format added or dropped means changing
// it here and in the translations.
inline constexpr char KindsPlayed[] =
    QT_TRANSLATE_NOOP("Text", "it plays .wav, .aiff, .mp3, .ogg, .flac, .wma and .mp4 files");
// For a name with nothing to judge the kind by; KindNotPlayed is for a kind that is known but not
// played. %1 is the whole file name here, and the kind there.
inline constexpr char KindUnknown[] =
    QT_TRANSLATE_NOOP("Text", "Tavolin cannot tell what kind of file %1 is, as its name has no extension; %2");
inline constexpr char KindNotPlayed[] = QT_TRANSLATE_NOOP("Text", "Tavolin does not play %1 files; %2");
// %2 stands in brackets because it is a detail after the sentence; the sentence is complete
// without it.
inline constexpr char NotASoundFile[] =
    QT_TRANSLATE_NOOP("Text", "%1 is not a sound file that Tavolin can read (%2)");
//: %2 names a kind of sound file ("FLAC"), %3 the ending of its name (".flac")
inline constexpr char HoldsOtherKind[] =
    QT_TRANSLATE_NOOP("Text", "%1 holds %2 sound, which Tavolin plays only from a file whose name ends in %3");
// %2 and %3 are whole numbers given as they were read: a rate of 0 and 2 channels reads "(0 Hz, 2
// channels)". The text names no limits, so it stays true if the limits of the check change.
inline constexpr char ImplausibleFormat[] =
    QT_TRANSLATE_NOOP("Text", "%1: implausible audio format (%2 Hz, %3 channels)");
// The place where reading stopped is not in this text; "after %1 s" of CutAfter can supply it, as
// it can for DamagedFromHere, whose "from there on" needs such a place before it.
inline constexpr char ReadFurtherFailed[] = QT_TRANSLATE_NOOP("Text", "its file could not be read further (%1)");
inline constexpr char DamagedFromHere[] = QT_TRANSLATE_NOOP("Text", "its file is damaged from there on");
//: %1 is seconds, with one decimal
inline constexpr char ReadTooSlowly[] =
    QT_TRANSLATE_NOOP("Text", "its file was read too slowly: the sound broke off for %1 s in all");
//: %1 and %2 are seconds, with one decimal
inline constexpr char EndedEarly[] =
    QT_TRANSLATE_NOOP("Text", "its file ended after %1 s of the %2 s it says it holds");
inline constexpr char WholeFilesOnly[] = QT_TRANSLATE_NOOP("Text", "Only whole files, played once, are supported");

// Events and bells
inline constexpr char NoDayTicked[] = QT_TRANSLATE_NOOP("Text", "No day is ticked, so this event never rings.");
inline constexpr char NoFileChosen[] = QT_TRANSLATE_NOOP("Text", "No audio file is chosen, so this event never rings.");
inline constexpr char NoTimeOfDay[] = QT_TRANSLATE_NOOP("Text", "It has no time of day, so this event never rings.");
// The last second is 23 * 3600 + 59 * 60 + 59 = 86399; 86400 would already be midnight of the next
// day. %1 is the refused number itself, since it has no form as a time.
inline constexpr char NotATimeOfDay[] = QT_TRANSLATE_NOOP(
    "Text", "%1 is not a time of day: the seconds of a day run from 0 to 86399 (23:59:59).");
// %1 is the time before the jump and %2 the time after it. One text serves both directions: "from
// 10:44:50 to 10:46:00" is a jump forward, and the same values swapped are a jump back.
inline constexpr char ClockWent[] = QT_TRANSLATE_NOOP("Text", "the clock went from %1 to %2");
// Kept apart from ClockWent because the hour did not exist on that day; nobody set the clock.
inline constexpr char ClockSkippedHour[] =
    QT_TRANSLATE_NOOP("Text", "the clock skipped this hour for daylight saving time");
// Names several causes in brackets because the missing tick alone does not tell them apart.
inline constexpr char NoTick[] = QT_TRANSLATE_NOOP(
    "Text", "no tick came at its second (the clock was set, or the machine was asleep or busy)");
// %1 is a whole number of seconds. A double does not convert to a TMessageValue, so a value with a
// fraction has to be wrapped in TMessage::Decimal, which also writes its decimal point as the
// language does.
inline constexpr char FileDidNotOpen[] = QT_TRANSLATE_NOOP(
    "Text", "its file did not open within %1 seconds of its time (a slow disk or network share?)");
// "that long" points back to a time already given, so this belongs in %2 of LateBy: "by 2.7 s; its
// file took that long to open".
inline constexpr char FileSlowToOpen[] = QT_TRANSLATE_NOOP("Text", "its file took that long to open");
// The same shape as FileDidNotOpen, for the step after it: the file may have opened, but the
// output did not begin in time.
inline constexpr char OutputDidNotStart[] =
    QT_TRANSLATE_NOOP("Text", "its output did not start it within %1 seconds of its time");
// Speaks of the very second the bell was due, while OutputDidNotStart speaks of a span of seconds
// after it.
inline constexpr char OutputNotReady[] = QT_TRANSLATE_NOOP("Text", "its output was not ready at its second");
inline constexpr char StillPlayingThen[] =
    QT_TRANSLATE_NOOP("Text", "its sound from before still played at its second, so it was not started again");
//: How late a bell rang, then why: "by 2.7 s; its file took that long to open"
inline constexpr char LateBy[] = QT_TRANSLATE_NOOP("Text", "by %1 s; %2");
//: When a bell was cut short, then why: "after 3.0 s; its output … went away"
inline constexpr char CutAfter[] = QT_TRANSLATE_NOOP("Text", "after %1 s; %2");
// This and the next three share one shape: %1 is the time the bell was due, %2 a reason in lower
// case. For example, MissedAt with the time 08:00:00 and NoTick reads "Missed at 08:00:00: no tick
// came at its second (...)".
inline constexpr char CouldNotRingAt[] = QT_TRANSLATE_NOOP("Text", "Could not ring at %1: %2");
inline constexpr char MissedAt[] = QT_TRANSLATE_NOOP("Text", "Missed at %1: %2");
// %2 is meant for LateBy, which has a reason of its own, so messages nest three deep: "Rang late
// at 08:00:00: by 2.7 s; its file took that long to open".
inline constexpr char RangLateAt[] = QT_TRANSLATE_NOOP("Text", "Rang late at %1: %2");
// Takes CutAfter in the same way: "Cut short at 08:00:00: after 3.0 s; its output Speakers went
// away".
inline constexpr char CutShortAt[] = QT_TRANSLATE_NOOP("Text", "Cut short at %1: %2");

// The next bell, and today
inline constexpr char NoBellSoon[] = QT_TRANSLATE_NOOP("Text", "No bell in the next 7 days");
//: The next bell: event, time (a weekday before it when not today), how long until it
inline constexpr char NextBell[] = QT_TRANSLATE_NOOP("Text", "Next: %1 at %2, in %3");
//: How long until the next bell, in seconds
inline constexpr char InSeconds[] = QT_TRANSLATE_NOOP("Text", "%1 s");
//: How long until the next bell, in minutes
inline constexpr char InMinutes[] = QT_TRANSLATE_NOOP("Text", "%1 min");
//: How long until the next bell, in hours and minutes
inline constexpr char InHours[] = QT_TRANSLATE_NOOP("Text", "%1 h %2 min");
//: How long until the next bell, in days and hours
inline constexpr char InDays[] = QT_TRANSLATE_NOOP("Text", "%1 d %2 h");
// For a day off without a name; an empty name in TodayOffNamed would leave its colon dangling.
inline constexpr char TodayOff[] = QT_TRANSLATE_NOOP("Text", "Today is a day off");
inline constexpr char TodayOffNamed[] = QT_TRANSLATE_NOOP("Text", "Today is a day off: %1");
inline constexpr char TodayRings[] = QT_TRANSLATE_NOOP("Text", "Today: %1 timetable");

// Editing
inline constexpr char PauseFirst[] = QT_TRANSLATE_NOOP("Text", "Pause the schedule to edit events.");
inline constexpr char EventGone[] = QT_TRANSLATE_NOOP("Text", "The event is no longer there.");
// A remark and not a failure, worded in lower case so that it can follow other words.
inline constexpr char RungByHand[] = QT_TRANSLATE_NOOP("Text", "rung by hand");
inline constexpr char StillPlays[] = QT_TRANSLATE_NOOP("Text", "The event still plays; stop it first.");
inline constexpr char TimetableNeedsName[] = QT_TRANSLATE_NOOP("Text", "A timetable needs a name.");
inline constexpr char TimetableNameSpaces[] =
    QT_TRANSLATE_NOOP("Text", "A timetable's name cannot begin or end with a space or hold a line break.");
// The quotation marks belong to the text, so the name is passed without them. A translation can
// then use the marks of its own language.
inline constexpr char TimetableExists[] = QT_TRANSLATE_NOOP("Text", "There is a timetable \"%1\" already.");
inline constexpr char RegularKeepsName[] = QT_TRANSLATE_NOOP(
    "Text", "The Regular timetable keeps its name: it rings on every date the calendar gives no other.");
inline constexpr char RegularStays[] = QT_TRANSLATE_NOOP(
    "Text", "The Regular timetable cannot be deleted: it rings on every date the calendar gives no other.");
//: %2 lists the calendar entries that use the timetable
inline constexpr char TimetableUsedOnce[] = QT_TRANSLATE_NOOP(
    "Text", "The timetable \"%1\" is used by %2. Change or delete that entry in the calendar first.");
//: %2 lists the calendar entries that use the timetable
inline constexpr char TimetableUsed[] = QT_TRANSLATE_NOOP(
    "Text", "The timetable \"%1\" is used by %2. Change or delete those entries in the calendar first.");
// An event at 00:10:00 is second 600; moved 15 minutes earlier it would be 600 - 900 = -300,
// before the day begins. "Nothing was moved" speaks for the whole set, so this may be reported
// only when every event has kept its time.
inline constexpr char ShiftBeforeMidnight[] =
    QT_TRANSLATE_NOOP("Text", "\"%1\" at %2 would move before midnight. Nothing was moved.");
// The other end of the day: second 86000 moved 10 minutes later would be 86600, beyond 86399. As
// above, the text promises that no event was moved.
inline constexpr char ShiftPastMidnight[] =
    QT_TRANSLATE_NOOP("Text", "\"%1\" at %2 would move past midnight. Nothing was moved.");

// The calendar
inline constexpr char NoSuchTimetable[] = QT_TRANSLATE_NOOP("Text", "there is no timetable \"%1\"");
// The full stop comes from here, so %1 must not bring one: with NoSuchTimetable it reads "The
// calendar entry cannot be added: there is no timetable "Exams"."
inline constexpr char EntryCannotBeAdded[] = QT_TRANSLATE_NOOP("Text", "The calendar entry cannot be added: %1.");
inline constexpr char EntryGone[] = QT_TRANSLATE_NOOP("Text", "The calendar entry is no longer there.");
inline constexpr char EntryCannotChange[] = QT_TRANSLATE_NOOP("Text", "The calendar entry cannot be changed so: %1.");
// %1 names the entry and %2 says what is wrong with it. Here the reason ends the message and no
// full stop follows, unlike in EntryCannotBeAdded.
inline constexpr char EntryNotUnderstood[] =
    QT_TRANSLATE_NOOP("Text", "The calendar entry \"%1\" is not understood and counts for nothing: %2");
// The angle brackets are ordinary characters of the text, so wherever the message goes into HTML
// they must be escaped, or the name vanishes as a tag.
inline constexpr char EntryUnknown[] = QT_TRANSLATE_NOOP("Text", "<%1> is not an entry Tavolin knows");
// "it" is the entry named by the message around this one.
inline constexpr char EntryNoTimetable[] = QT_TRANSLATE_NOOP("Text", "it names no timetable");
inline constexpr char EntryNoFrom[] = QT_TRANSLATE_NOOP("Text", "it has no From date");
inline constexpr char NotADate[] = QT_TRANSLATE_NOOP("Text", "\"%1\" is not a date written YYYY-MM-DD");
// Has no gap and names no kind of thing, so it fits whatever the outer message speaks of;
// IcsEndsBeforeStart is the form that names one event among many.
inline constexpr char EndsBeforeStart[] = QT_TRANSLATE_NOOP("Text", "it ends before it starts");
// The unit is part of the text, so the value must already be in MB. MoreThanBytes, further down,
// takes a count of bytes instead.
inline constexpr char IcsTooLarge[] = QT_TRANSLATE_NOOP("Text", "it is larger than %1 MB");
// Worded as a noun so that it can stand where an event's name would: "an event without a name ends
// before it starts".
inline constexpr char IcsUnnamed[] = QT_TRANSLATE_NOOP("Text", "an event without a name");
inline constexpr char IcsDatesUnreadable[] = QT_TRANSLATE_NOOP("Text", "the dates of %1 cannot be read (%2)");
inline constexpr char IcsEndsBeforeStart[] = QT_TRANSLATE_NOOP("Text", "%1 ends before it starts");
inline constexpr char IcsAfter9999[] = QT_TRANSLATE_NOOP("Text", "it ends after the year 9999");
// %1 is the event and %2 the detail it was judged by. Both are texts from outside the templates
// and are shown untranslated.
inline constexpr char IcsMoreThanDaily[] = QT_TRANSLATE_NOOP(
    "Text", "%1 repeats more often than once a day, which an all-day event cannot (%2)");
inline constexpr char IcsRulesTooSlow[] = QT_TRANSLATE_NOOP("Text", "its repeating events take too long to follow");
inline constexpr char IcsRuleUnfollowable[] =
    QT_TRANSLATE_NOOP("Text", "%1 repeats in a way that cannot be followed (%2)");
// Blames one event by name, while IcsAllRepeatTooOften is for a file whose events are too many
// only when taken together.
inline constexpr char IcsRepeatsTooOften[] = QT_TRANSLATE_NOOP("Text", "%1 repeats too often to be followed");
inline constexpr char IcsAllRepeatTooOften[] = QT_TRANSLATE_NOOP("Text", "its events repeat too often to be followed");
inline constexpr char IcsBinary[] = QT_TRANSLATE_NOOP("Text", "it holds binary data, not calendar text");
inline constexpr char IcsNotUtf8[] = QT_TRANSLATE_NOOP("Text", "it is not UTF-8 text, as calendar files are");
inline constexpr char IcsNotCalendar[] =
    QT_TRANSLATE_NOOP("Text", "it is not a calendar (.ics) file, or it is incomplete");
// Not bound to calendars: this and the next two say "it" of any file that an outer message names.
// With ScheduleUnreadable, "%1 could not be read: it cannot be opened: Permission denied." gets
// its full stop from the outer text.
inline constexpr char CannotOpen[] = QT_TRANSLATE_NOOP("Text", "it cannot be opened: %1");
inline constexpr char CannotRead[] = QT_TRANSLATE_NOOP("Text", "it cannot be read: %1");
inline constexpr char IsEmpty[] = QT_TRANSLATE_NOOP("Text", "it is empty");

// Files
inline constexpr char NoDataFolder[] = QT_TRANSLATE_NOOP("Text", "the system names no folder for the program's data");
inline constexpr char FolderNotMade[] = QT_TRANSLATE_NOOP("Text", "the folder %1 cannot be created");
inline constexpr char FolderMissing[] = QT_TRANSLATE_NOOP("Text", "the folder %1 does not exist");
// This and the next three each name one kind of thing found where a file was expected; NotRegular
// serves when none of those names applies.
inline constexpr char IsFolder[] = QT_TRANSLATE_NOOP("Text", "it is a folder, not a file");
inline constexpr char IsPipe[] = QT_TRANSLATE_NOOP("Text", "it is a pipe, not a file");
inline constexpr char IsDevice[] = QT_TRANSLATE_NOOP("Text", "it is a device, not a file");
inline constexpr char IsSocket[] = QT_TRANSLATE_NOOP("Text", "it is a socket, not a file");
inline constexpr char NotRegular[] = QT_TRANSLATE_NOOP("Text", "it is not a regular file");
inline constexpr char MoreThanBytes[] = QT_TRANSLATE_NOOP("Text", "it holds more than %1 bytes");
// %1 is what was written and %2 what should have been: 512 and 2048 give "only 512 of its 2048
// bytes could be written". Swapped values would still read smoothly but be false.
inline constexpr char PartWritten[] = QT_TRANSLATE_NOOP("Text", "only %1 of its %2 bytes could be written");
// "The file there is unchanged" is a promise, so this text fits only a save that failed before the
// old file was touched. %2 is a reason without a full stop, such as PartWritten.
inline constexpr char CouldNotSave[] = QT_TRANSLATE_NOOP("Text", "Could not save %1: %2. The file there is unchanged.");
//: Why a schedule was not saved, after "Could not save <file>: "
inline constexpr char WouldBeTooLarge[] =
    QT_TRANSLATE_NOOP("Text", "it would hold more than %1 MB, and Tavolin would not read it back");
inline constexpr char EntitiesTooLarge[] = QT_TRANSLATE_NOOP("Text", "its entities make it larger than %1 MB");
// Ends with a full stop, as ScheduleIsFolder and ScheduleUnreadable do. ScheduleLeftAsIs,
// ScheduleNotMoved and ScheduleKeptAside put such a sentence first and go on with a new one, so a
// reason without a full stop would run into it.
inline constexpr char NotASchedule[] = QT_TRANSLATE_NOOP("Text", "%1 is not a schedule Tavolin can read: %2 (line %3).");
inline constexpr char NotUtf8[] = QT_TRANSLATE_NOOP("Text", "it holds bytes that are not UTF-8 text");
inline constexpr char NoRootElement[] = QT_TRANSLATE_NOOP("Text", "it has no root element");
// Carries both the reason and what follows from it, so %2 is a bare reason here and not a finished
// sentence. The two literals are joined into one text, which makes the space at the end of the
// first one necessary.
inline constexpr char ScheduleClosed[] = QT_TRANSLATE_NOOP(
    "Text", "%1 could not be read: %2. Tavolin leaves it where it is and will not save over it; until it can be "
            "read, Tavolin runs an empty schedule.");
inline constexpr char ScheduleIsFolder[] = QT_TRANSLATE_NOOP("Text", "%1 is a folder, not a schedule file.");
inline constexpr char ScheduleUnreadable[] = QT_TRANSLATE_NOOP("Text", "%1 could not be read: %2.");
//: Follows the reason a schedule file given with --config cannot be read
inline constexpr char ScheduleLeftAsIs[] =
    QT_TRANSLATE_NOOP("Text", "%1 Tavolin leaves it as it is and will not save over it.");
//: Follows the reason settings.xml cannot be read
inline constexpr char ScheduleNotMoved[] = QT_TRANSLATE_NOOP(
    "Text", "%1 It could not be moved aside either; copy it somewhere safe before Tavolin saves over it.");
//: Follows the reason settings.xml cannot be read; %2 is where it has been kept
inline constexpr char ScheduleKeptAside[] =
    QT_TRANSLATE_NOOP("Text", "%1 It has been kept as %2, and Tavolin starts with an empty schedule.");
//: Why a schedule was not saved, after "Could not save <file>: "
inline constexpr char ChangedSinceRead[] = QT_TRANSLATE_NOOP("Text", "another program changed it since Tavolin read it");
//: %2 is where the other program's version of the schedule has been kept
inline constexpr char OtherVersionKept[] =
    QT_TRANSLATE_NOOP("Text", "%1 had been changed by another program since Tavolin read it. That version is kept as "
                              "%2, and Tavolin's schedule is saved in its place.");
// Unlike CouldNotSave this has no gap for a reason: the refusal rests on the failed reading at the
// start, and %1 is the file that saving would overwrite.
inline constexpr char WouldReplaceUnread[] = QT_TRANSLATE_NOOP(
    "Text", "Could not save the schedule: %1 could not be read when Tavolin started, and saving would replace it.");

// Network outputs
inline constexpr char NetworkOutputUnnamed[] = QT_TRANSLATE_NOOP("Text", "A network output needs a name");
inline constexpr char NetworkOutputTwice[] = QT_TRANSLATE_NOOP("Text", "There is a network output \"%1\" already");
//: %2 is the address given, such as 192.168.1.20
inline constexpr char NotMulticast[] = QT_TRANSLATE_NOOP(
    "Text", "%1: %2 is not a multicast address (224.0.0.0 to 239.255.255.255)");
// Like the other faults of one network output, it begins with the output's name, which lets it
// fill %1 of NetworkOutputUnusable: "Yard: the port 70000 is not between 1 and 65535; bells play
// on the default output until it can be sent to."
inline constexpr char PortOutOfRange[] = QT_TRANSLATE_NOOP("Text", "%1: the port %2 is not between 1 and 65535");
inline constexpr char CodecUnknown[] =
    QT_TRANSLATE_NOOP("Text", "%1: Tavolin cannot send \"%2\"; it sends PCMU, PCMA, G722 and L16");
// The limits are words of the text and not values, so a check that uses it with other limits would
// make it false. The same holds for the TTL and the delay below.
inline constexpr char PacketTimeOutOfRange[] =
    QT_TRANSLATE_NOOP("Text", "%1: a packet time of %2 ms is not between 10 and 40 ms");
// A TTL is a single byte in an IPv4 packet, hence 255 at most; with 0 a packet would not leave the
// machine.
inline constexpr char TtlOutOfRange[] = QT_TRANSLATE_NOOP("Text", "%1: a TTL of %2 is not between 1 and 255");
inline constexpr char DelayOutOfRange[] =
    QT_TRANSLATE_NOOP("Text", "%1: a delay of %2 ms is not between 0 and 10000 ms");
inline constexpr char NoSuchInterface[] =
    QT_TRANSLATE_NOOP("Text", "%1: this machine has no network card with the address %2");
//: %3 is the system's own words, such as "Network is unreachable"
inline constexpr char CannotSendTo[] = QT_TRANSLATE_NOOP("Text", "%1: cannot send to %2: %3");
// Has no colon after the name, as the output itself is the news and not one of its settings.
inline constexpr char NetworkOutputGone[] = QT_TRANSLATE_NOOP("Text", "%1 is no longer among the network outputs");
//: %1 says why the network output cannot be sent to, and begins with its name
inline constexpr char NetworkOutputUnusable[] =
    QT_TRANSLATE_NOOP("Text", "%1; bells play on the default output until it can be sent to.");
inline constexpr char NetworkKindUnknown[] =
    QT_TRANSLATE_NOOP("Text", "<%1> is not a kind of network output Tavolin sends to");
// %1 is the reason there is no sound server. It stands in brackets because the message is chiefly
// about what can still play.
inline constexpr char OnlyNetworkOutputs[] =
    QT_TRANSLATE_NOOP("Text", "No sound server: only the network outputs can play (%1)");

// Reasons that came together, "first; second" (Both in message.h); the same
// in every language.
inline constexpr char Joined[] = "%1; %2";
// What a thing said of itself: "Speakers: Connection refused".
inline constexpr char Said[] = "%1: %2";

// Every template above with the name a message keeps it by in the history
// file (TMessage::ToData).
struct TTemplate {
    // The constant's own name in C++. Renaming a constant therefore changes what the history file
    // is searched by, and entries kept under the old name are no longer recognised.
    const char *Id;
    // The English with its gaps. It can be reworded without losing old history entries, as they go
    // by Id, but %1, %2 and so on must keep their meaning: the values of an old entry are filled
    // in by position.
    const char *Text;
};
// #Name turns the constant's name into a string, so the Id cannot be mistyped:
// TAVOLIN_TEXT(NoTick) becomes TTemplate{"NoTick", NoTick}. A name that is not a constant above
// does not compile.
#define TAVOLIN_TEXT(Name) TTemplate{#Name, Name}
// The compiler does not notice a constant that is left out here, so each new one must be added by
// hand. Joined and Said are listed too although they are not marked for translation, because
// messages made from them are kept in the history like the others.
inline constexpr TTemplate kAll[] = {
    TAVOLIN_TEXT(DefaultOutput), TAVOLIN_TEXT(AudioDeviceNumber), TAVOLIN_TEXT(ErrorInitializingDevice),
    TAVOLIN_TEXT(ErrorInitializingDeviceWhy), TAVOLIN_TEXT(NoSoundOutput), TAVOLIN_TEXT(ServerUnreachable),
    TAVOLIN_TEXT(ServerSilent), TAVOLIN_TEXT(ServerListsNothing), TAVOLIN_TEXT(ServerNoAnswer),
    TAVOLIN_TEXT(NoAudioDevice), TAVOLIN_TEXT(DeviceNotReady), TAVOLIN_TEXT(NotConnected),
    TAVOLIN_TEXT(OutputWentAway), TAVOLIN_TEXT(OutputFailed), TAVOLIN_TEXT(OutputKeepsFailing),
    TAVOLIN_TEXT(PipeWireUnreachable), TAVOLIN_TEXT(PipeWireNoStream), TAVOLIN_TEXT(PipeWireRefused),
    TAVOLIN_TEXT(PlayedOnDefault), TAVOLIN_TEXT(OutputBack), TAVOLIN_TEXT(OutputGone), TAVOLIN_TEXT(FileMissing),
    TAVOLIN_TEXT(FileIsFolder), TAVOLIN_TEXT(FileIsDevice), TAVOLIN_TEXT(KindsPlayed), TAVOLIN_TEXT(KindUnknown),
    TAVOLIN_TEXT(KindNotPlayed), TAVOLIN_TEXT(NotASoundFile), TAVOLIN_TEXT(HoldsOtherKind),
    TAVOLIN_TEXT(ImplausibleFormat), TAVOLIN_TEXT(ReadFurtherFailed), TAVOLIN_TEXT(DamagedFromHere),
    TAVOLIN_TEXT(ReadTooSlowly), TAVOLIN_TEXT(EndedEarly), TAVOLIN_TEXT(WholeFilesOnly), TAVOLIN_TEXT(NoDayTicked),
    TAVOLIN_TEXT(NoFileChosen), TAVOLIN_TEXT(NoTimeOfDay), TAVOLIN_TEXT(NotATimeOfDay), TAVOLIN_TEXT(ClockWent),
    TAVOLIN_TEXT(ClockSkippedHour), TAVOLIN_TEXT(NoTick), TAVOLIN_TEXT(FileDidNotOpen), TAVOLIN_TEXT(FileSlowToOpen),
    TAVOLIN_TEXT(OutputDidNotStart), TAVOLIN_TEXT(OutputNotReady), TAVOLIN_TEXT(StillPlayingThen),
    TAVOLIN_TEXT(LateBy), TAVOLIN_TEXT(CutAfter), TAVOLIN_TEXT(CouldNotRingAt), TAVOLIN_TEXT(MissedAt),
    TAVOLIN_TEXT(RangLateAt), TAVOLIN_TEXT(CutShortAt), TAVOLIN_TEXT(NoBellSoon), TAVOLIN_TEXT(NextBell),
    TAVOLIN_TEXT(InSeconds), TAVOLIN_TEXT(InMinutes), TAVOLIN_TEXT(InHours), TAVOLIN_TEXT(InDays),
    TAVOLIN_TEXT(TodayOff), TAVOLIN_TEXT(TodayOffNamed), TAVOLIN_TEXT(TodayRings), TAVOLIN_TEXT(PauseFirst),
    TAVOLIN_TEXT(EventGone), TAVOLIN_TEXT(RungByHand), TAVOLIN_TEXT(StillPlays), TAVOLIN_TEXT(TimetableNeedsName),
    TAVOLIN_TEXT(TimetableNameSpaces), TAVOLIN_TEXT(TimetableExists), TAVOLIN_TEXT(RegularKeepsName),
    TAVOLIN_TEXT(RegularStays), TAVOLIN_TEXT(TimetableUsedOnce), TAVOLIN_TEXT(TimetableUsed),
    TAVOLIN_TEXT(ShiftBeforeMidnight), TAVOLIN_TEXT(ShiftPastMidnight), TAVOLIN_TEXT(NoSuchTimetable),
    TAVOLIN_TEXT(EntryCannotBeAdded), TAVOLIN_TEXT(EntryGone), TAVOLIN_TEXT(EntryCannotChange),
    TAVOLIN_TEXT(EntryNotUnderstood), TAVOLIN_TEXT(EntryUnknown), TAVOLIN_TEXT(EntryNoTimetable),
    TAVOLIN_TEXT(EntryNoFrom), TAVOLIN_TEXT(NotADate), TAVOLIN_TEXT(EndsBeforeStart), TAVOLIN_TEXT(IcsTooLarge),
    TAVOLIN_TEXT(IcsUnnamed), TAVOLIN_TEXT(IcsDatesUnreadable), TAVOLIN_TEXT(IcsEndsBeforeStart),
    TAVOLIN_TEXT(IcsAfter9999), TAVOLIN_TEXT(IcsMoreThanDaily), TAVOLIN_TEXT(IcsRulesTooSlow),
    TAVOLIN_TEXT(IcsRuleUnfollowable), TAVOLIN_TEXT(IcsRepeatsTooOften), TAVOLIN_TEXT(IcsAllRepeatTooOften),
    TAVOLIN_TEXT(IcsBinary), TAVOLIN_TEXT(IcsNotUtf8), TAVOLIN_TEXT(IcsNotCalendar), TAVOLIN_TEXT(CannotOpen),
    TAVOLIN_TEXT(CannotRead), TAVOLIN_TEXT(IsEmpty), TAVOLIN_TEXT(NoDataFolder), TAVOLIN_TEXT(FolderNotMade),
    TAVOLIN_TEXT(FolderMissing), TAVOLIN_TEXT(IsFolder), TAVOLIN_TEXT(IsPipe), TAVOLIN_TEXT(IsDevice),
    TAVOLIN_TEXT(IsSocket), TAVOLIN_TEXT(NotRegular), TAVOLIN_TEXT(MoreThanBytes), TAVOLIN_TEXT(PartWritten),
    TAVOLIN_TEXT(CouldNotSave), TAVOLIN_TEXT(WouldBeTooLarge), TAVOLIN_TEXT(EntitiesTooLarge),
    TAVOLIN_TEXT(NotASchedule), TAVOLIN_TEXT(NotUtf8), TAVOLIN_TEXT(NoRootElement), TAVOLIN_TEXT(ScheduleClosed),
    TAVOLIN_TEXT(ScheduleIsFolder), TAVOLIN_TEXT(ScheduleUnreadable), TAVOLIN_TEXT(ScheduleLeftAsIs),
    TAVOLIN_TEXT(ScheduleNotMoved), TAVOLIN_TEXT(ScheduleKeptAside), TAVOLIN_TEXT(WouldReplaceUnread),
    TAVOLIN_TEXT(ChangedSinceRead), TAVOLIN_TEXT(OtherVersionKept),
    TAVOLIN_TEXT(NetworkOutputUnnamed), TAVOLIN_TEXT(NetworkOutputTwice), TAVOLIN_TEXT(NotMulticast),
    TAVOLIN_TEXT(PortOutOfRange), TAVOLIN_TEXT(CodecUnknown), TAVOLIN_TEXT(PacketTimeOutOfRange),
    TAVOLIN_TEXT(TtlOutOfRange), TAVOLIN_TEXT(DelayOutOfRange), TAVOLIN_TEXT(NoSuchInterface),
    TAVOLIN_TEXT(CannotSendTo), TAVOLIN_TEXT(NetworkOutputGone), TAVOLIN_TEXT(OnlyNetworkOutputs), TAVOLIN_TEXT(NetworkKindUnknown),
    TAVOLIN_TEXT(NetworkOutputUnusable),
    TAVOLIN_TEXT(Joined), TAVOLIN_TEXT(Said),
};
#undef TAVOLIN_TEXT

} // namespace Text
