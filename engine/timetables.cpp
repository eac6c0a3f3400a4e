/*
 * Keeps the timetables in one ordered list that starts with the regular one at index 0, and finds
 * them and their events by scanning it from the front. Each timetable is held through its own
 * pointer, so its address stays good while others are added or removed, and IndexOf can go by
 * address. The non-const lookups run the const ones and cast the result back.
 */
#include "engine/timetables.h"

#include "texts/texts.h"

#include <utility>

QString RegularTimetableName()
{
    return QStringLiteral("Regular");
}

TTimetables::TTimetables()
{
    fItems.push_back(std::make_unique<TTimetable>(RegularTimetableName()));
}

const TTimetable *TTimetables::Find(const QString &Name) const
{
    // A timetable with an Error is passed over even when its name matches.
    for (const TTimetable *t : *this)
        if (t->Error.IsEmpty() && t->Name.compare(Name, Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}

TTimetable *TTimetables::Find(const QString &Name)
{
    return const_cast<TTimetable *>(std::as_const(*this).Find(Name)); // one of ours, held here without const
}

TTimetable &TTimetables::Add(const QString &Name)
{
    fItems.push_back(std::make_unique<TTimetable>(Name));
    return *fItems.back();
}

void TTimetables::Remove(int Index)
{
    // Index 0 and anything out of range, such as the -1 of IndexOf, changes nothing.
    if (Index > 0 && Index < Count())
        fItems.erase(fItems.begin() + Index);
}

int TTimetables::IndexOf(const TTimetable &Timetable) const
{
    for (size_t i = 0; i < fItems.size(); ++i)
        if (fItems[i].get() == &Timetable)
            return int(i);
    return -1;
}

const TEvent *TTimetables::FindEvent(int32_t UID, const TTimetable **Owner) const
{
    for (const TTimetable *t : *this)
        if (const TEvent *e = t->Events.Find(UID)) {
            if (Owner)
                *Owner = t;
            return e;
        }
    // *Owner keeps its old value here; the non-const overload sets it to null instead.
    return nullptr;
}

TEvent *TTimetables::FindEvent(int32_t UID, TTimetable **Owner)
{
    const TTimetable *owner = nullptr;
    const TEvent *e = std::as_const(*this).FindEvent(UID, &owner);
    if (Owner)
        *Owner = const_cast<TTimetable *>(owner); // ours, held here without const
    return const_cast<TEvent *>(e);
}

TMessage TTimetables::NameProblem(const QString &Name, const TTimetable *Renamed) const
{
    if (Name.trimmed().isEmpty())
        return Text::TimetableNeedsName;
    if (Name != Name.trimmed() || std::any_of(Name.begin(), Name.end(), [](QChar c) { return c < u' '; }))
        return Text::TimetableNameSpaces;
    // Unlike Find, this counts timetables with an Error too, so their names stay taken. Skipping
    // Renamed lets "exam" become "Exam".
    for (const auto &t : fItems)
        if (t.get() != Renamed && t->Name.compare(Name, Qt::CaseInsensitive) == 0)
            return TMessage(Text::TimetableExists, {t->Name});
    return {};
}
