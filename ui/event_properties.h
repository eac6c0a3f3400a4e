#pragma once
// The dialog that sets up one event: time, name, weekdays and audio file,
// with a preview of the sound. It edits its own copy of the event; the
// caller takes Item() back only when the dialog ends with OK.

#include "event_fields.h"
#include "audio_stream.h"
#include "event.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;

class TfmEventProperties : public QDialog {
    Q_OBJECT
public:
    // `listener` hears the preview's status changes (with UID -1).
    explicit TfmEventProperties(TOnStatusChange listener, QWidget *parent = nullptr);

    // The event to show at the next showing; `Device`, when given, is the
    // output it plays on instead of e's own.
    void SetItem(const TEvent &e, std::optional<int32_t> Device = std::nullopt);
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

    TEvent fItem;
    TEventFields *Fields;
    QPushButton *btCancel, *btPreview, *btStop, *btOK;
    QLabel *lbPreviewProblem;
    TOnStatusChange fListener;
};
