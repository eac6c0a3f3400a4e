#pragma once
// The audio outputs while the program runs.

#include "audio_devices.h"

#include <QTimer>

#include <functional>

class TSchedule;

// The outputs while the program runs: read at start, then again every few
// seconds, so that a sound server that starts late or restarts, and outputs
// unplugged and plugged in, are followed without a restart. Keeps the
// schedule's events on the chosen output, or on the default one while the
// chosen one is gone. UI thread only.
class TAudioOutputs {
public:
    static constexpr int kWaitMs = 3000;
    static constexpr int kLongestWaitMs = 60000;

    explicit TAudioOutputs(TSchedule &Schedule);
    TAudioOutputs(const TAudioOutputs &) = delete;
    TAudioOutputs &operator=(const TAudioOutputs &) = delete;

    // The first look, at start-up: ShowMessage hears of every output that
    // fails to open. Then it keeps looking by itself.
    void Start(const TShowMessage &ShowMessage);
    // Looks again now.
    void Refresh();
    const TAudioDeviceList &Devices() const { return fDevices; }

    // The list of outputs changed.
    std::function<void()> OnChange;
    // The chosen output went or came back; told once each time.
    std::function<void(const QString &Notice)> OnNotice;

private:
    void Resolve();
    void Rearm();

    TSchedule &fSchedule;
    TAudioDeviceList fDevices;
    QStringList fFailures; // the last look's, so each is logged once
    QTimer fTimer;
    int fWaitMs = kWaitMs / 2;
};
