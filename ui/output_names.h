#pragma once
// How the window names an output an event or the schedule plays on when it
// is a network output: marked as one, and with why it cannot be used when
// its settings say it cannot.

#include "engine/audio_devices.h"
#include "engine/schedule.h"

#include <QString>

// "Building B (network)", or "Building B (network): why"; empty for an
// output that is neither declared as a network output of `Schedule` nor
// listed as one. Why comes from what the schedule found when it last
// placed its outputs; the system is not asked again.
QString ShownNetworkOutput(const QString &Name, const TAudioDeviceList &Devices, const TSchedule *Schedule);
