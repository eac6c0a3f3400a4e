#pragma once
// What the schedule file holds around or inside one of its entries that
// Tavolin does not read (a comment, an element of a later version, stray
// text): kept as the file had it and written back in the same place.

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

struct TKeptXml {
    QByteArray Before; // between the previous entry (or the list's start) and this one
    QByteArray Inside; // the entry's own content (of a timetable: what follows its last event)
    QByteArray After;  // after the last entry of a list, up to the list's end
    // The entry's attributes that Tavolin does not read (a later version's
    // setting), by name and value, in the file's order; an event's only.
    std::vector<std::pair<QByteArray, QString>> Attributes;

    bool Empty() const { return Before.isEmpty() && Inside.isEmpty() && After.isEmpty() && Attributes.empty(); }
};
