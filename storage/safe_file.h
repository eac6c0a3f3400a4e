#pragma once
// Files that must never be lost: replaced whole or not at all, and kept
// aside instead of overwritten when they could not be read.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "texts/message.h"

#include <functional>
#include <stdexcept>

// A file could not be read or written. The message names the file and says
// what went wrong, in words a user can act on; what() is its English.
class EFileError : public std::runtime_error {
public:
    explicit EFileError(const TMessage &Message) : std::runtime_error(Message.EnglishUtf8()), fMessage(Message) {}
    const TMessage &message() const { return fMessage; }

private:
    TMessage fMessage;
};

// A file that would be larger than it may be read back at: not written.
class EFileTooLarge : public EFileError {
public:
    using EFileError::EFileError;
};

// What reading a whole file gave.
struct TFileRead {
    QByteArray Bytes;
    // Why it could not be read, in words for the user ("it is a pipe, not a
    // file"); empty when it was.
    TMessage Error;
    bool Missing = false;    // there is nothing at the path
    bool NotAllowed = false; // it could not be opened for want of permission
    bool NotRegular = false; // a folder, a pipe, a device or a socket: never read
    bool TooLarge = false;   // it holds more than the limit
};

// Reads the regular file at `path` (through a link) whole, never more than
// `limit` bytes: one that holds more is refused, whatever size it claims.
// What is not a regular file is refused without being read or waited on,
// so a pipe or a device put in a file's place can neither hang the caller
// nor fill its memory.
TFileRead ReadRegularFile(const QString &path, qint64 limit);

// Someone else changed the file since it was read: it was not replaced.
class EFileChanged : public EFileError {
public:
    using EFileError::EFileError;
};

// What a save expects to find where it writes: the bytes read or written
// there last, or nothing at all.
struct TExpectedFile {
    bool Missing = false;
    QByteArray Bytes;
    bool operator==(const TExpectedFile &) const = default;
};

// What a save does when the file is not what it expected.
enum class TIfChanged {
    Refuse,    // throws EFileChanged; their file stays
    KeepAside, // moves their file aside (KeepAside's name, "changed") and writes
};

// Writes `bytes` to a new file beside `path`, flushes it to the disk, then
// renames it over `path` (over a link's target when `path` is a link). Until
// the rename the old file stays whole; a crash leaves at most a stray
// ".<name>.saving-XXXXXX" beside it. Throws EFileError and leaves the old
// file untouched when anything fails. `OwnerOnly`: readable and writable by
// the user alone, whatever the file's permissions were (secrets).
// With `Expected`, the file is replaced only while it holds what is expected,
// checked in the very step that replaces it (the two files are exchanged,
// and exchanged back when the one displaced was another's), so that no
// change someone else makes up to that moment is lost; otherwise as
// `IfChanged` says. Answers where their file was kept aside, or nothing.
QString WriteFileAtomically(const QString &path, const QByteArray &bytes, bool OwnerOnly = false,
                            const TExpectedFile *Expected = nullptr, TIfChanged IfChanged = TIfChanged::Refuse);

// Moves `path` to "<base>.<reason>-<yyyyMMdd-HHmmss>.<suffix>" beside it,
// copying it when it cannot be moved. Answers the new path, or empty when
// neither worked.
QString KeepAside(const QString &path, const QString &reason, const QDateTime &when);

// Tests only: called with the new file's name once it is complete, just
// before it replaces the old one.
void SetBeforeReplaceHook(std::function<void(const QString &newFile)> hook);
