/*
 * Turns the DaysOff element into entries, finds the one covering a date, and writes the list back.
 * Reading passes each element's attributes to DayOffFromAttributes, which copies them to Stored
 * before judging them. An entry with Error set stays in Items, so lookups pass over it while
 * writing still returns its attributes.
 */
#include "days_off.h"

#include "xml_functions.h"

namespace {

// A date written YYYY-MM-DD and nothing else; invalid otherwise.
QDate IsoDate(const QString &text)
{
    if (text.size() != 10)
        return {};
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

} // namespace

TDayOff DayOffFromAttributes(const std::vector<std::pair<QByteArray, QString>> &Attributes)
{
    TDayOff d;
    d.Stored = Attributes;
    const QString *from = nullptr, *to = nullptr;
    for (const auto &[name, value] : Attributes) {
        // The first From wins; a repeated one survives only in Stored.
        if (name == "From" && !from)
            from = &value;
        else if (name == "To" && !to)
            to = &value;
        else if (name == "Name" && d.Name.isEmpty())
            d.Name = DecodeLineBreaks(value);
    }
    if (!from) {
        d.Error = QStringLiteral("it has no From date");
        return d;
    }
    d.From = IsoDate(*from);
    d.To = to ? IsoDate(*to) : d.From;
    // From is tested first: without a To attribute d.To equals a valid From, so the branch that
    // dereferences `to` is not reached with nullptr.
    if (!d.From.isValid())
        d.Error = QStringLiteral("\"%1\" is not a date written YYYY-MM-DD").arg(*from);
    else if (!d.To.isValid())
        d.Error = QStringLiteral("\"%1\" is not a date written YYYY-MM-DD").arg(*to);
    else if (d.To < d.From)
        d.Error = QStringLiteral("it ends before it starts");
    return d;
}

const TDayOff *TDaysOff::On(QDate Day) const
{
    // Where ranges overlap, the entry earlier in the list is returned.
    for (const TDayOff &d : Items)
        if (d.Covers(Day))
            return &d;
    return nullptr;
}

void TDaysOff::ReadFromXML(pugi::xml_node Root)
{
    const pugi::xml_node list = FindChild(Root, "DaysOff");
    for (pugi::xml_node child = list.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        std::vector<std::pair<QByteArray, QString>> attributes;
        for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute())
            attributes.emplace_back(QByteArray(a.name()), QString::fromUtf8(a.value()));
        // Items is not emptied beforehand, so a second read adds to the first.
        Items.push_back(DayOffFromAttributes(attributes));
    }
}

void TDaysOff::WriteToXML(pugi::xml_node Root) const
{
    if (Items.empty())
        return;
    pugi::xml_node list = Root.append_child("DaysOff");
    for (const TDayOff &d : Items) {
        pugi::xml_node e = list.append_child("DayOff");
        // While Stored is filled, changes to From, To or Name are not written.
        if (!d.Stored.empty()) {
            for (const auto &[name, value] : d.Stored)
                e.append_attribute(name.constData()).set_value(value.toUtf8().constData());
            continue;
        }
        WriteStrAttribute(e, "From", d.From.toString(Qt::ISODate));
        WriteStrAttribute(e, "To", d.To.toString(Qt::ISODate));
        WriteStrAttribute(e, "Name", d.Name);
    }
}
