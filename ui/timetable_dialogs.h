#pragma once
// The small dialogs of the Timetable menu: a name for a new timetable (empty,
// or a copy of the one shown), a new name, and the minutes to shift by.

#include <QString>

class QWidget;
class TTimetable;
class TTimetables;

// Asks for a new timetable's name and whether it starts as a copy of
// `Shown`; false when cancelled. A name that cannot be used is told and
// asked again.
bool AskForNewTimetable(QWidget *parent, const QString &Shown, const TTimetables &Timetables, QString &Name,
                        bool &Copy);
// Asks for `Timetable`'s new name; false when cancelled.
bool AskForTimetableName(QWidget *parent, const TTimetable &Timetable, const TTimetables &Timetables,
                         QString &Name);
// Asks by how many minutes to move every event of `Timetable` (later when
// positive); false when cancelled.
bool AskForShift(QWidget *parent, const QString &Timetable, int &Minutes);
