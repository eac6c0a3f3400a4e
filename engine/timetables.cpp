#include "timetables.h"

#include "texts.h"

QString RegularTimetableName()
{
    return QStringLiteral("Regular");
}

TTimetables::TTimetables()
{
    fItems.push_back(std::make_unique<TTimetable>(RegularTimetableName()));
}

TTimetable *TTimetables::Find(const QString &Name) const
{
    for (const auto &t : fItems)
        if (t->Error.IsEmpty() && t->Name.compare(Name, Qt::CaseInsensitive) == 0)
            return t.get();
    return nullptr;
}

TTimetable &TTimetables::Add(const QString &Name)
{
    fItems.push_back(std::make_unique<TTimetable>(Name));
    return *fItems.back();
}

void TTimetables::Remove(int Index)
{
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

TEvent *TTimetables::FindEvent(int32_t UID, TTimetable **Owner) const
{
    for (const auto &t : fItems)
        if (TEvent *e = t->Events.Find(UID)) {
            if (Owner)
                *Owner = t.get();
            return e;
        }
    return nullptr;
}

TMessage TTimetables::NameProblem(const QString &Name, const TTimetable *Renamed) const
{
    if (Name.trimmed().isEmpty())
        return Text::TimetableNeedsName;
    if (Name != Name.trimmed() || std::any_of(Name.begin(), Name.end(), [](QChar c) { return c < u' '; }))
        return Text::TimetableNameSpaces;
    for (const auto &t : fItems)
        if (t.get() != Renamed && t->Name.compare(Name, Qt::CaseInsensitive) == 0)
            return TMessage(Text::TimetableExists, {t->Name});
    return {};
}
