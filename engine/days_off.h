#pragma once
// Days on which no bell rings: a single date or a range of dates, each with
// a name ("Winter break"). Kept in settings.xml after the events:
//
//   <DaysOff>
//     <DayOff From="2026-12-24" To="2027-01-06" Name="Winter break"/>
//   </DaysOff>
//
// Dates are YYYY-MM-DD, both ends included. An entry that cannot be read (a
// bad date, an end before its start) keeps no bell away, says why, and is
// written back exactly as it was.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <pugixml.hpp>

#include <utility>
#include <vector>

struct TDayOff {
    QDate From, To; // both included
    QString Name;
    QString Error;  // why the entry could not be read; empty when it could
    // The attributes as the file had them, in their order: written back as
    // they were until the entry is changed (which clears them).
    std::vector<std::pair<QByteArray, QString>> Stored;

    bool Readable() const { return Error.isEmpty(); }
    bool Covers(QDate Day) const { return Readable() && Day >= From && Day <= To; }
};

class TDaysOff {
public:
    std::vector<TDayOff> Items; // in the file's order

    // The first day off that covers `Day`, or nullptr.
    const TDayOff *On(QDate Day) const;
    bool Contains(QDate Day) const { return On(Day) != nullptr; }

    // Appends one entry per element of Root's first "DaysOff".
    void ReadFromXML(pugi::xml_node Root);
    // Appends "DaysOff" to Root, or nothing when there are none.
    void WriteToXML(pugi::xml_node Root) const;
};

// Reads a <DayOff>'s attributes into an entry; exposed for the tests.
TDayOff DayOffFromAttributes(const std::vector<std::pair<QByteArray, QString>> &Attributes);
