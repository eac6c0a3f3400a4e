#include "ui/output_names.h"

#include "core/shown_text.h"

#include <QCoreApplication>

#include <algorithm>

QString ShownNetworkOutput(const QString &Name, const TAudioDeviceList &Devices, const TSchedule *Schedule)
{
    const qsizetype listed = Devices.Names.indexOf(Name);
    const bool declared =
        Schedule && std::any_of(Schedule->NetworkOutputs.begin(), Schedule->NetworkOutputs.end(),
                                [&](const TNetworkOutput &o) { return o.Name() == Name; });
    if (!declared && !(listed >= 0 && Devices.Network.value(listed)))
        return {};
    if (const TMessage why = Schedule ? Schedule->Unusable(Name) : TMessage(); !why.IsEmpty())
        //: An output that is a network output and cannot be used: "Building B (network): No route to 239.1.1.1"
        return QCoreApplication::translate("Outputs", "%1 (network): %2").arg(Name, ShownText(why));
    //: An output that is a network output: "Building B (network)"
    return QCoreApplication::translate("Outputs", "%1 (network)").arg(Name);
}
