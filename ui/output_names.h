#pragma once
// How the window names an output an event or the schedule plays on when it
// is a network output: marked as one, and with why it cannot be used when
// its settings say it cannot.

#include "engine/audio_devices.h"
#include "engine/network_outputs.h"

#include <QList>
#include <QString>

// "Building B (network)", or "Building B (network): why"; empty for an
// output that is neither declared as a network output nor listed as one.
QString ShownNetworkOutput(const QString &Name, const TAudioDeviceList &Devices,
                           const QList<TNetworkOutput> &Declared);

// Why the declared network output of that name cannot be used; empty when
// it can, or when none is declared under it.
QString NetworkOutputTrouble(const QString &Name, const QList<TNetworkOutput> &Declared);
