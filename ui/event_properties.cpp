/*
 * Lets the user edit and preview one event, working on a copy in fItem. SetItem has to come before
 * the dialog is shown, since showEvent fills the controls from what it stored. The audio file, the
 * volume and the outputs go into fItem as soon as they change, so that a preview uses them; the
 * time, the name and the days go in only on OK. However the dialog is closed, done stops the
 * preview.
 */
#include "ui/event_properties.h"

#include "ui/icons.h"
#include "engine/log.h"
#include "ui/output_names.h"
#include "core/shown_text.h"
#include "engine/stream_opener.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kOutputRole = Qt::UserRole; // the output's name; empty for the schedule's
constexpr int kOutputRowsShown = 4;

} // namespace

TfmEventProperties::TfmEventProperties(TOnStatusChange listener, QWidget *parent)
    : QDialog(parent), Fields(new TEventFields(this)), fListener(std::move(listener))
{
    setObjectName(QStringLiteral("EventProperties"));
    setWindowTitle(tr("Event Properties"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    btCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
    btPreview = new QPushButton(TavolinImage(Img::Play), tr("Preview"), this);
    btStop = new QPushButton(TavolinImage(Img::StopPreview), tr("Stop"), this);
    btOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btPreview->setObjectName(QStringLiteral("btPreview"));
    btStop->setObjectName(QStringLiteral("btStop"));
    btOK->setObjectName(QStringLiteral("btOK"));
    // A push button in a dialog is auto-default unless told otherwise, and would take Enter while
    // it has the focus. Cancel has the focus at the start, so Enter would then cancel; this way it
    // goes to OK.
    for (QPushButton *b : {btCancel, btPreview, btStop})
        b->setAutoDefault(false);
    btOK->setDefault(true);

    // Why the last preview could not play, until the file changes or one plays.
    lbPreviewProblem = new QLabel(this);
    lbPreviewProblem->setObjectName(QStringLiteral("PreviewProblem"));
    lbPreviewProblem->setWordWrap(true);
    lbPreviewProblem->setTextFormat(Qt::PlainText);
    lbPreviewProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbPreviewProblem->hide();

    // Where it plays: the schedule's output, or outputs of its own.
    auto *where = new QGroupBox(tr("Plays on"), this);
    lsOutputs = new QListWidget(where);
    lsOutputs->setObjectName(QStringLiteral("lsOutputs"));
    lsOutputs->setAccessibleName(tr("Plays on"));
    lsOutputs->setUniformItemSizes(true);
    // Also sent when the code changes a row, so FillOutputs and OutputTicked block the list's
    // signals while they work.
    connect(lsOutputs, &QListWidget::itemChanged, this, &TfmEventProperties::OutputTicked);
    slVolume = new QSlider(Qt::Horizontal, where);
    slVolume->setObjectName(QStringLiteral("slVolume"));
    slVolume->setAccessibleName(tr("Volume"));
    slVolume->setRange(0, 100);
    slVolume->setSingleStep(1);
    slVolume->setPageStep(10);
    lbVolume = new QLabel(where);
    lbVolume->setObjectName(QStringLiteral("lbVolume"));
    auto *volumeCaption = new QLabel(tr("&Volume:"), where);
    volumeCaption->setBuddy(slVolume);
    connect(slVolume, &QSlider::valueChanged, this, [this](int percent) {
        lbVolume->setText(tr("%1 %").arg(percent));
        fItem.SetVolume(percent); // heard at once in a preview that plays
    });
    auto *whereLayout = new QVBoxLayout(where);
    whereLayout->addWidget(lsOutputs);
    auto *volumeLayout = new QHBoxLayout;
    volumeLayout->addWidget(volumeCaption);
    volumeLayout->addWidget(slVolume, 1);
    volumeLayout->addWidget(lbVolume);
    whereLayout->addLayout(volumeLayout);

    connect(Fields, &TEventFields::AudioFileChanged, this, [this](const QString &text) {
        fItem.AudioFile = text; // the preview always plays what the edit names
        lbPreviewProblem->hide();
        UpdateButtons();
    });
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btOK, &QPushButton::clicked, this, [this] {
        // A time that cannot be read keeps the dialog open, with the focus back in the time field.
        if (!Fields->Commit())
            return;
        // The volume and the outputs are in fItem already; this adds the fields' own values.
        Fields->Store(fItem);
        accept();
    });
    // The file opens off the window's thread; a failure comes back as the
    // status returns to stopped, with its reason.
    connect(btPreview, &QPushButton::clicked, this, [this] {
        fItem.SetOnStatusChange([this](int32_t uid, TCueStatus status) {
            // A preview that stops without an error, at its end or by the Stop button, has nothing
            // to show here.
            if (status == csStopped && !fItem.LastError().IsEmpty())
                ShowPreviewProblem();
            if (fListener)
                fListener(uid, status);
        });
        lbPreviewProblem->hide();
        // Done afresh for each preview, as the ticked outputs may have changed since the last one.
        if (fSchedule)
            fSchedule->PlaceEvent(fItem); // where the event will play
        // A refusal with a reason is shown from here as well, so it does not depend on a status
        // change being reported.
        if (!fItem.PlayOpenedOn(StreamOpener::pool()) && !fItem.LastError().IsEmpty())
            ShowPreviewProblem();
    });
    connect(btStop, &QPushButton::clicked, this, [this] { fItem.Stop(); });

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // not resizable
    layout->addWidget(Fields);
    layout->addWidget(where);
    layout->addWidget(lbPreviewProblem);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btPreview);
    buttons->addWidget(btStop);
    buttons->addStretch(1);
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);
    layout->addLayout(buttons);

    // The Tab order starts at Cancel, which has the first focus although it stands last in the
    // row, and then runs from the top of the dialog down to OK.
    setTabOrder(btCancel, Fields->First());
    setTabOrder(Fields->Last(), lsOutputs);
    setTabOrder(lsOutputs, slVolume);
    setTabOrder(slVolume, btPreview);
    setTabOrder(btPreview, btStop);
    setTabOrder(btStop, btOK);
    btCancel->setFocus();
}

// The event and the device list are copied, but the schedule is kept by its address and must live
// as long as the dialog uses it. The controls do not change until the next show.
void TfmEventProperties::SetItem(const TEvent &e, const TSchedule &Schedule, const TAudioDeviceList &Devices)
{
    fItem.Assign(e);
    fSchedule = &Schedule;
    fDevices = Devices;
}

void TfmEventProperties::showEvent(QShowEvent *event)
{
    Fields->Load(fItem);
    FillOutputs();
    {
        // Setting the slider must not write the volume back into fItem through valueChanged. As
        // that also skips the label, its text is set below.
        const QSignalBlocker quiet(slVolume);
        slVolume->setValue(fItem.Volume);
    }
    lbVolume->setText(tr("%1 %").arg(fItem.Volume));
    UpdateButtons();
    QDialog::showEvent(event);
}

void TfmEventProperties::UpdateButtons()
{
    // An empty path or a folder is no file, so Preview is disabled for it. A status that is
    // neither stopped nor playing disables both buttons.
    btPreview->setEnabled(fItem.Status() == csStopped && QFileInfo(fItem.AudioFile).isFile());
    btStop->setEnabled(fItem.Status() == csPlaying);
}

void TfmEventProperties::ShowPreviewProblem()
{
    lbPreviewProblem->setText(tr("Cannot play it: %1").arg(ShownText(fItem.LastError())));
    lbPreviewProblem->show();
    qCWarning(lcSchedule).noquote() << "Could not preview" << fItem.AudioFile << "-" << fItem.LastError();
}

// Fills the list in three parts: the schedule's output, which is row 0 and has an empty name, then
// the known devices, then those of the event's outputs that are not among them. OutputTicked
// relies on row 0 being the schedule's.
void TfmEventProperties::FillOutputs()
{
    // Each property set on a new row would otherwise call OutputTicked, which would rebuild
    // fItem.Outputs from a half-filled list and lose the choices still to be shown.
    const QSignalBlocker quiet(lsOutputs);
    lsOutputs->clear();
    auto add = [this](const QString &text, const QString &name, bool ticked) {
        auto *item = new QListWidgetItem(text, lsOutputs);
        item->setToolTip(text);
        item->setData(kOutputRole, name);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    };
    add(tr("Schedule's output"), QString(), fItem.Outputs.isEmpty());
    // Each kept by the sound server's id where it has one, so that two cards
    // that describe themselves alike are told apart.
    for (qsizetype i = 0; i < fDevices.Names.size(); ++i) {
        const QString &name = fDevices.Names[i];
        // value() gives a default where an entry is missing, so a device without an id, like a
        // network output, falls back to its name.
        const QString id = fDevices.Network.value(i) ? QString() : fDevices.Ids.value(i);
        const QString network = ShownNetworkOutput(name, fDevices, fSchedule);
        // The event may refer to a device by name or by id, and either ticks the row. The row
        // itself holds the id when there is one, so an event that named the device switches to its
        // id at the next tick.
        add(network.isEmpty() ? ShownOutputName(name) : network, id.isEmpty() ? name : id,
            fItem.Outputs.contains(name) || (!id.isEmpty() && fItem.Outputs.contains(id)));
    }
    // A network output is declared, never plugged in: one not listed is
    // not "not connected", and says why it cannot be used when it cannot.
    for (const QString &ref : fItem.Outputs)
        if (fDevices.Find(ref) < 0) {
            const QString network = ShownNetworkOutput(ref, fDevices, fSchedule);
            const QString name = fSchedule ? fSchedule->OutputName(ref) : ref;
            // The reference is kept unchanged in a ticked row. Without that row, the next tick
            // would drop the output from the event, since OutputTicked collects only what the list
            // holds.
            add(network.isEmpty() ? tr("%1 (not connected)").arg(name) : network, ref, true);
        }
    lsOutputs->setCurrentRow(0);
    // Two outputs make the list two rows high, ten make it four rows high and it scrolls. Row 0
    // always exists, so its height can be measured.
    const int rows = std::min(lsOutputs->count(), kOutputRowsShown);
    lsOutputs->setFixedHeight(rows * lsOutputs->sizeHintForRow(0) + 2 * lsOutputs->frameWidth());
}

// Keeps the schedule's output and the event's own outputs exclusive, with at least one row ticked.
// Ticking A unticks row 0 and gives Outputs = [A]; unticking A again leaves nothing chosen, so row
// 0 is ticked and Outputs is empty, which stands for the schedule's output.
void TfmEventProperties::OutputTicked(QListWidgetItem *Item)
{
    // The ticks set below would otherwise call this method again from within itself.
    const QSignalBlocker quiet(lsOutputs);
    QListWidgetItem *schedules = lsOutputs->item(0);
    const bool ticked = Item->checkState() == Qt::Checked;
    if (Item == schedules && ticked)
        for (int i = 1; i < lsOutputs->count(); ++i)
            lsOutputs->item(i)->setCheckState(Qt::Unchecked);
    else if (Item != schedules && ticked)
        schedules->setCheckState(Qt::Unchecked);
    QStringList chosen;
    for (int i = 1; i < lsOutputs->count(); ++i)
        if (lsOutputs->item(i)->checkState() == Qt::Checked)
            chosen << lsOutputs->item(i)->data(kOutputRole).toString();
    // This also covers the user unticking row 0 while nothing else is ticked: it is ticked again
    // at once.
    if (chosen.isEmpty())
        schedules->setCheckState(Qt::Checked);
    fItem.Outputs = chosen;
}

// OK, Cancel, Escape and the window's close button all end here, so a preview cannot go on playing
// after the dialog has closed.
void TfmEventProperties::done(int result)
{
    fItem.Stop();
    QDialog::done(result);
}
