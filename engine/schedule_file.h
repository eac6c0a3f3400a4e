#pragma once
// settings.xml: the whole schedule, read whole (at start-up, and again when
// a copy without a window sees the file change) and written whole. The one
// place that knows the file's elements and attributes.

#include "storage/safe_file.h"
#include "engine/schedule.h"

#include <QByteArray>
#include <QString>

#include <optional>

class TScheduleFile {
public:
    // Far beyond any real schedule.
    static constexpr qint64 kMaxFileSize = 64ll * 1024 * 1024;

    explicit TScheduleFile(QString FileName);

    const QString &FileName() const { return fFileName; }

    // Reads the file into `Schedule`; no file, nothing read. A settings.xml
    // that cannot be read or parsed is kept aside (so that no save replaces
    // it) and an EFileError says why and where it went. Any other file that
    // fails (one the program was pointed at), one the user may not read, and
    // what is no file at all (a pipe, a device) stay where they are; the
    // EFileError says so, and SaveToFile refuses to replace them from then on.
    void LoadFromFile(TSchedule &Schedule);
    // Replaces the file with the whole schedule, atomically. Throws
    // EFileError, leaving the old file as it was; answers the bytes written.
    // Once the file has been read (LoadFromFile, or Read for a caller that reads it
    // itself), it is replaced only while it holds what was read or saved
    // last: a change someone else made meanwhile is not lost, but kept aside
    // (KeptAside says where) or, with SetIfChanged(Refuse), the save refused
    // with EFileChanged.
    QByteArray SaveToFile(const TSchedule &Schedule);
    // The file held `Bytes` (read by the caller), or nothing when `Missing`.
    void Read(const QByteArray &Bytes, bool Missing = false) { fOnDisk = TExpectedFile{Missing, Bytes}; }
    // The bytes the file held when it was read or saved last; empty before,
    // or while it was not there.
    QByteArray KnownBytes() const { return fOnDisk ? fOnDisk->Bytes : QByteArray(); }
    void SetIfChanged(TIfChanged IfChanged) { fIfChanged = IfChanged; }
    // Where the last SaveToFile kept another program's version; empty when it
    // kept none.
    const QString &KeptAside() const { return fKeptAside; }
    // True when the file could not be read for want of permission: the
    // schedule in memory is not the user's, and saving is refused.
    bool Unreadable() const { return !fUnreadable.isEmpty(); }

    // The parsing half of LoadFromFile; `source` names the bytes in errors.
    static void LoadFromBytes(TSchedule &Schedule, const QByteArray &bytes, const QString &source);
    // The document SaveToFile writes.
    static QByteArray ToBytes(const TSchedule &Schedule);

private:
    QString fFileName;
    QString fUnreadable; // the file that may not be replaced, when it could not be read
    std::optional<TExpectedFile> fOnDisk; // what the file holds as far as we know; none before it is read
    TIfChanged fIfChanged = TIfChanged::KeepAside;
    QString fKeptAside;
};

// Reads a <DayOff>'s or, with `SpecialDay`, a <SpecialDay>'s attributes into
// an entry.
TCalendarEntry CalendarEntryFromAttributes(const TStoredAttributes &Attributes, bool SpecialDay = false);
