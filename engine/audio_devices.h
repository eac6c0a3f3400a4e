#pragma once
// The audio outputs the user can choose from.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// The outputs that opened, in device order. A device that failed to open is
// left out, and each name keeps its device beside it, so that choosing a
// name plays on that very device.
struct TAudioDeviceList {
    QStringList Names;
    QList<int32_t> DeviceIndexes; // output device index of Names[i]

    // The output device index of the name at `position`; -1 for none.
    int32_t DeviceIndexAt(qsizetype position) const;
    // Where the output with device index `index` stands; -1 when absent.
    qsizetype PositionOf(int32_t index) const;
};

// Shows a message and returns once the user has seen it.
using TShowMessage = std::function<void(const QString &Message)>;

// Lists the audio library's output devices that are connected and opens each
// one for the rest of the run. For a device that fails, ShowMessage hears
// "Error initializing audio device " and its number, and the list goes on
// with the next one.
void GetAudioDevices(TAudioDeviceList &Devices, const TShowMessage &ShowMessage);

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
