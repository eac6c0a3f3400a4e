/*
 * Ties each setting's name in the file and in JSON to its member, kind, role and default in one
 * table, which SameIn walks through the stored member pointers, so that a new row is compared
 * without further code.
 */
#include "engine/event_settings.h"

#include <algorithm>
#include <array>

namespace {

using S = TEventSettings;
using K = TFieldKind;
using R = TFieldRole;

// The defaults are not the struct's initial values: Mon is 1 here but false in a fresh
// TEventSettings.
const std::array kFields{
    TEventField{"TimeSeconds", K::TimeOfDay, R::When, &S::TimeSeconds, &S::UnreadableTime},
    TEventField{"Name", K::Text, R::Label, &S::Name, nullptr, 0, kMaxNameLength},
    TEventField{"Mon", K::Day, R::When, &S::Mon, nullptr, 1},
    TEventField{"Tue", K::Day, R::When, &S::Tue, nullptr, 1},
    TEventField{"Wed", K::Day, R::When, &S::Wed, nullptr, 1},
    TEventField{"Thu", K::Day, R::When, &S::Thu, nullptr, 1},
    TEventField{"Fri", K::Day, R::When, &S::Fri, nullptr, 1},
    TEventField{"Sat", K::Day, R::When, &S::Sat, nullptr, 0},
    TEventField{"Sun", K::Day, R::When, &S::Sun, nullptr, 0},
    TEventField{"AudioFile", K::Text, R::Sound, &S::AudioFile, nullptr, 0, kMaxPathLength},
    TEventField{"Volume", K::Percent, R::Sound, &S::Volume, &S::UnreadableVolume, 100},
    TEventField{"Outputs", K::Names, R::Sound, &S::Outputs, nullptr, 0, kMaxNameLength, "Output"},
};

} // namespace

std::span<const TEventField> EventFields()
{
    return kFields;
}

bool SameIn(const TEventSettings &a, const TEventSettings &b, std::initializer_list<TFieldRole> Roles)
{
    return std::all_of(kFields.begin(), kFields.end(), [&](const TEventField &f) {
        if (std::find(Roles.begin(), Roles.end(), f.Role) == Roles.end())
            return true;
        // The value alone cannot tell these apart: a Volume of 100 and an unreadable one both hold
        // 100, and only the kept text differs.
        if (f.Unreadable && a.*f.Unreadable != b.*f.Unreadable)
            return false;
        return std::visit([&](auto member) { return a.*member == b.*member; }, f.Member);
    });
}
