#pragma once
// What the schedule file says of one event, as a plain value, and the one
// table of its fields that reading and writing the file and the web API's
// JSON go by. A new setting of an event is a member here and a row of
// kEventFields, and then its use.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

// The longest name (of an event, a timetable, an output, a calendar entry)
// and audio path that may be given: far more than any school writes, and few
// enough that the file stays far below the size it may be read at.
inline constexpr qsizetype kMaxNameLength = 200;
inline constexpr qsizetype kMaxPathLength = 4096;

struct TEventSettings {
    uint32_t TimeSeconds = 0;
    // The file's TimeSeconds when it was no number (TimeSeconds is then
    // kNoTimeOfDay and the event never rings); written back as it stood.
    std::optional<QString> UnreadableTime;
    // Without characters below 33 at either end (TEvent::SetName).
    QString Name;
    bool Mon = false, Tue = false, Wed = false, Thu = false, Fri = false, Sat = false, Sun = false;
    QString AudioFile;
    // The outputs chosen for it, by name; empty: the schedule's output.
    QStringList Outputs;
    // How loud, in percent of the file's own level: 0 to 100.
    int32_t Volume = 100;
    // The file's Volume when it was no volume from 0 to 100 (Volume is then
    // 100); written back as it stood.
    std::optional<QString> UnreadableVolume;

    bool operator==(const TEventSettings &) const = default;
};

// How a field is written, in the file and in JSON, and checked.
enum class TFieldKind {
    TimeOfDay, // a second of the day; in the file a number, kept as written when it is none
    Text,      // a line of text of at most Limit characters
    Day,       // a weekday's flag: the file's -1 and 0, JSON's true and false
    Percent,   // a whole number from 0 to 100; in the file kept as written when it is none
    Names,     // names of at most Limit characters: the file's <Output Name="…"/>, a list in JSON
};

// What a field is to a bell: when it rings, what is heard, or only what it
// is called. A reload keeps an event whose When and Sound are unchanged (the
// same bell, however it is named); a playing bell is stopped only for a
// change to its Sound.
enum class TFieldRole { When, Sound, Label };

struct TEventField {
    const char *Name; // in the file and in JSON alike
    TFieldKind Kind;
    TFieldRole Role;
    std::variant<uint32_t TEventSettings::*, QString TEventSettings::*, bool TEventSettings::*,
                 int32_t TEventSettings::*, QStringList TEventSettings::*>
        Member;
    // Where the file's value is kept when it is none (TimeOfDay, Percent).
    std::optional<QString> TEventSettings::*Unreadable = nullptr;
    // Of a file's event that lacks it: a Day's flag (1 or 0), a Percent's
    // value (which is then not written).
    int Default = 0;
    // The most characters of a Text or of each of the Names.
    qsizetype Limit = 0;
    // Names: the element each is in the file, with the name as its one
    // attribute, Name.
    const char *Element = nullptr;
};

// Every field of an event, in the file's order.
std::span<const TEventField> EventFields();

// Whether `a` and `b` ring alike in every field of the roles given.
bool SameIn(const TEventSettings &a, const TEventSettings &b, std::initializer_list<TFieldRole> Roles);
