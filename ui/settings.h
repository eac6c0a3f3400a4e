#pragma once
// The settings dialog: the defaults for new events and the window's options
// on one page; the schedule's audio output and the network outputs on the
// other, shown as the schedule has them. After OK the caller takes what was
// chosen to the core's commands.

#include "engine/audio_devices.h"
#include "engine/event.h"
#include "ui/event_fields.h"
#include "texts/message.h"
#include "engine/network_outputs.h"

#include <QDialog>
#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TSchedule;

class TfmSettings : public QDialog {
    Q_OBJECT
public:
    TfmSettings(const TSchedule &schedule, QWidget *parent = nullptr);

    // The outputs offered, each name with its own device.
    void SetAudioDevices(const TAudioDeviceList &devices);
    // The output device index chosen; -1 when none is.
    int32_t SelectedAudioDevice() const;
    // What OK took: the defaults for new events and the two options.
    const TEvent &Defaults() const { return fDefaults; }
    bool MinimiseToTray() const;
    bool StartMinimised() const;
    // The network outputs as OK took them: added, changed or removed, and
    // each as written where the user did not change it.
    const QList<TNetworkOutput> &NetworkOutputs() const { return fNetworkOutputs; }
    // What "Send a test tone" plays through: a tone now on the output of
    // that name, answering why it cannot. Without it there is no test tone.
    void SetTestTone(std::function<TMessage(const QString &Output)> Play);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ScheduleToControls();
    void ControlsToSchedule();
    // The network outputs' list as fNetworkOutputs has them, row `current`
    // chosen.
    void ShowNetworkOutputs(int current);
    int ChosenNetworkOutput() const;
    // Change and Remove for a chosen output; the test tone only for one
    // the schedule declares as shown and the outputs list, else why not.
    void UpdateOutputButtons();
    void AddNetworkOutput();
    void ChangeNetworkOutput();
    void RemoveNetworkOutput();
    void SendTestTone();
    QStringList NetworkOutputNamesBut(int row) const;

    TEventFields *Fields;
    QTabWidget *tbPages;
    QWidget *tsOutputs;
    QComboBox *edAudioOutput;
    QTreeWidget *lsNetworkOutputs;
    QPushButton *btAddOutput, *btChangeOutput, *btRemoveOutput, *btTestTone;
    QLabel *lbOutputNote;     // why the test tone cannot go out, or how it went
    QLabel *lbOutputsProblem; // why OK did not take the network outputs
    QCheckBox *cbMinimiseToTray, *cbStartMinimised, *cbStartAtLogin;
    QPushButton *btCancel, *btOK;

    const TSchedule &fSchedule;
    TAudioDeviceList fDevices;
    TEvent fDefaults;
    QList<TNetworkOutput> fNetworkOutputs;
    std::function<TMessage(const QString &)> fTestTone;
    bool fToneResultShown = false; // lbOutputNote says how the last tone went
};
