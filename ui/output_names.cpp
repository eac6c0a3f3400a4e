#include "ui/output_names.h"

#include "core/shown_text.h"

#include <QCoreApplication>

namespace {

const TNetworkOutput *DeclaredAs(const QString &Name, const QList<TNetworkOutput> &Declared)
{
    for (const TNetworkOutput &o : Declared)
        if (o.Name() == Name)
            return &o;
    return nullptr;
}

} // namespace

QString NetworkOutputTrouble(const QString &Name, const QList<TNetworkOutput> &Declared)
{
    const TNetworkOutput *declared = DeclaredAs(Name, Declared);
    return declared ? ShownText(NetworkOutputProblem(*declared)) : QString();
}

QString ShownNetworkOutput(const QString &Name, const TAudioDeviceList &Devices,
                           const QList<TNetworkOutput> &Declared)
{
    const qsizetype listed = Devices.Names.indexOf(Name);
    const bool network = DeclaredAs(Name, Declared) || (listed >= 0 && Devices.Network.value(listed));
    if (!network)
        return {};
    if (const QString why = NetworkOutputTrouble(Name, Declared); !why.isEmpty())
        //: An output that is a network output and cannot be used: "Building B (network): No route to 239.1.1.1"
        return QCoreApplication::translate("Outputs", "%1 (network): %2").arg(Name, why);
    //: An output that is a network output: "Building B (network)"
    return QCoreApplication::translate("Outputs", "%1 (network)").arg(Name);
}
