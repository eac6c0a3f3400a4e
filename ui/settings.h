#pragma once
// The settings dialog: the defaults for new events, the audio output and the
// two window options, shown as the schedule has them. After OK the caller
// takes what was chosen to the core's commands.

#include "audio_devices.h"
#include "event.h"
#include "event_fields.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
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

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ScheduleToControls();
    void ControlsToSchedule();

    TEventFields *Fields;
    QComboBox *edAudioOutput;
    QCheckBox *cbMinimiseToTray, *cbStartMinimised, *cbStartAtLogin;
    QPushButton *btCancel, *btOK;

    const TSchedule &fSchedule;
    TAudioDeviceList fDevices;
    TEvent fDefaults;
};
