#pragma once
// The dialog that sets up one event: time, name, weekdays, audio file, the
// outputs it plays on and how loud, with a preview of the sound. It edits its own copy of the event; the
// caller takes Item() back only when the dialog ends with OK.

#include "ui/event_fields.h"
#include "engine/audio_stream.h"
#include "engine/event.h"
#include "engine/schedule.h"

#include <QDialog>


class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSlider;

class TfmEventProperties : public QDialog {
    Q_OBJECT
public:
    // `listener` hears the preview's status changes (with UID -1).
    explicit TfmEventProperties(TOnStatusChange listener, QWidget *parent = nullptr);

    // The event to show at the next showing, with the outputs to choose
    // from; `Schedule` places the preview where the event will play.
    void SetItem(const TEvent &e, const TSchedule &Schedule, const TAudioDeviceList &Devices);
    // The event as the dialog holds it: after OK, what the user chose.
    const TEvent &Item() const { return fItem; }

    // Preview only for a stopped item whose file exists; Stop while it plays.
    // The listener calls it as the preview starts and ends.
    void UpdateButtons();

    // Every way of closing comes here: no preview outlives the dialog.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ShowPreviewProblem();
    // The outputs' list as fItem has them: "Schedule's output" first, then
    // every output found, then those chosen that are not connected.
    void FillOutputs();
    // A box was ticked or cleared: ticking the schedule's output clears the
    // rest, ticking another clears it, and clearing the last ticks it.
    void OutputTicked(QListWidgetItem *Item);

    TEvent fItem;
    TEventFields *Fields;
    QPushButton *btCancel, *btPreview, *btStop, *btOK;
    QLabel *lbPreviewProblem;
    QListWidget *lsOutputs;
    QSlider *slVolume;
    QLabel *lbVolume;
    TOnStatusChange fListener;
    const TSchedule *fSchedule = nullptr;
    TAudioDeviceList fDevices;
};
