#pragma once
// The program's log, one category per layer: the schedule, its files, and
// the sound (tavolin.audio, in audio/audio_log.h). It goes to standard error and
// so, under a desktop session or systemd, to the journal.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSchedule) // tavolin.schedule: what the ticker rang, skipped or failed
Q_DECLARE_LOGGING_CATEGORY(lcFile)     // tavolin.file: reading and saving settings.xml and the bell history

// `Message` on one line: control characters in it (a newline in an event's
// name, sent from the web page) written as \n, \r, \t or \xHH, so that
// no value can forge a line of the log.
QString OneLine(const QString &Message);
// From now on, every message of the program is logged on one line.
void LogOnOneLine();
