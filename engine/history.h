#pragma once
// The bell history: what rang, what failed and what was missed, kept for the
// user in a plain text file. UI thread only.
//
// One line per bell, fields separated by tabs:
//   due time (ISO 8601, seconds and offset)  event  audio file  Rang|Rang late|Cut short|Failed|Missed  reason
//   timetable  the reason as data (TMessage::ToData)
// (lines written before there were timetables end with the reason: Regular's;
// lines written before the data end with the timetable, and their reason is
// shown in English).
// Tabs, line breaks and backslashes inside a field are written as \t, \n, \r
// and \\, so every entry is one line and a torn write spoils only its own.

#include "engine/ticker.h"
#include "texts/message.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

struct THistoryEntry {
    QDateTime Due;
    QString EventName;
    QString AudioFile;
    TBellOutcome Outcome = TBellOutcome::Rang;
    TMessage Reason; // why it failed or was missed; for a bell that rang, a note or nothing
    QString Timetable; // the one the bell's date used

    bool operator==(const THistoryEntry &) const = default;
};

// "Rang", "Rang late", "Cut short", "Failed" or "Missed", as the file and the
// history window have them.
QString OutcomeText(TBellOutcome Outcome);

class TBellHistory : public QObject {
    Q_OBJECT
public:
    // The newest entries kept; older ones go.
    static constexpr int kDefaultLimit = 10000;

    // Nothing is read or created until it is needed.
    explicit TBellHistory(QString FileName, int Limit = kDefaultLimit, QObject *parent = nullptr);

    // history.log in the user's data folder for this program
    // (~/.local/share/Kestrane/Tavolin/ once the application names are set);
    // empty when the system names no such folder.
    static QString DefaultFileName();

    const QString &FileName() const { return fFileName; }
    int Limit() const { return fLimit; }

    // Adds the entry as one whole line, creating the folder and the file
    // when missing. Never throws: a failure is logged and answered false.
    // Appended is emitted either way, since the bell happened.
    bool Append(const THistoryEntry &Entry);

    // The entries on file, newest first, at most Limit of them. Lines that
    // cannot be read (torn by a crash, edited by hand) are skipped; a missing
    // or unreadable file is an empty history.
    QList<THistoryEntry> Read() const;

signals:
    void Appended(const THistoryEntry &Entry);

private:
    // Rewrites the file with its newest Limit entries. Called with the lock held.
    void Trim();

    QString fFileName;
    int fLimit;
    qint64 fReadLimit; // the most of the file's end that is ever read
    qint64 fLines = -1; // lines in the file as last counted; -1 until the first Append
    qint64 fSize = -1;  // and its size then
};
