#pragma once
// The audio outputs while the program runs.

#include "engine/audio_devices.h"
#include "audio/timings.h"

#include <QTimer>

#include <functional>
#include <memory>

class TSchedule;

// What one look at the outputs found; taken on any thread.
struct TOutputLook {
    TAudioDeviceList Devices;
    QList<TMessage> Failures; // the outputs that failed to open
    TMessage Error;       // why there is no output at all
    bool Answered = false; // the sound server has been asked, and answered or failed
};

// The outputs while the program runs: read at start, then again off the UI
// thread whenever the library tells of a change, so that a sound server that
// restarts, outputs unplugged and plugged in, and network outputs declared
// anew are followed without a restart; while no sound server answers, it
// looks again now and then, so that one that starts late is found. Keeps the
// schedule's events on the chosen output, or on the default one while the
// chosen one is gone. UI thread only.
class TAudioOutputs {
public:
    explicit TAudioOutputs(TSchedule &Schedule);
    ~TAudioOutputs();
    TAudioOutputs(const TAudioOutputs &) = delete;
    TAudioOutputs &operator=(const TAudioOutputs &) = delete;

    // How long the first look holds up the start for the sound server's
    // answer (it comes in milliseconds from one that runs); what comes later
    // arrives by itself.
    static constexpr int kFirstLookWaitMs = 500;

    // The first look, at start-up, before the window shows: ShowMessage
    // hears of every output that fails to open, also when the server answers
    // only later. Outputs `Known` from before (a schedule read again) serve
    // until then. Then it keeps looking by itself.
    void Start(const TShowMessage &ShowMessage, const TOutputLook &Known = {});
    // Looks again, on a thread of its own: the list changes (OnChange) once
    // the sound server has answered. Called by itself whenever the library
    // tells of a change (an output plugged in, the server back, the network
    // outputs declared anew).
    void Refresh();
    // Tells the library the network outputs the schedule declares now; the
    // list follows by itself.
    void DeclareNetworkOutputs();
    // The outputs as they stand, for a successor to start from.
    TOutputLook Known() const;
    const TAudioDeviceList &Devices() const { return fDevices; }
    // Why there is no output at all ("No sound output: …"); empty while
    // there is one.
    const TMessage &Problem() const { return fProblem; }

    // The list of outputs changed.
    std::function<void()> OnChange;
    // An output the schedule or an event plays on went (`Back` false) or
    // came back, told once each time; or, with no notice, is not gone any
    // more because nothing plays there now.
    std::function<void(const TMessage &Notice, bool Back, const QString &Output)> OnNotice;

private:
    struct TPendingLook;
    std::shared_ptr<TPendingLook> LookOffThread();
    void Looked(const TOutputLook &Look);
    void Resolve();
    void Rearm();

    TSchedule &fSchedule;
    TAudioDeviceList fDevices;
    QList<TMessage> fFailures; // the last look's, so each is logged once
    TMessage fProblem;
    QTimer fTimer;
    int fWaitMs = Timings::current().outputsLookMs / 2;
    bool fLooking = false; // a look runs on its thread
    bool fAnswered = false; // a look has come back
    TShowMessage fShowFirst; // until the first look has come back
    // What a look that ends finds: this, or nullptr once it is gone.
    std::shared_ptr<TAudioOutputs *> fAlive = std::make_shared<TAudioOutputs *>(this);
};
