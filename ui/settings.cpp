#include "settings.h"

#include "autostart.h"
#include "schedule.h"
#include "shown_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfmSettings::TfmSettings(const TSchedule &schedule, QWidget *parent) : QDialog(parent), fSchedule(schedule)
{
    setObjectName(QStringLiteral("Settings"));
    setWindowTitle(tr("Settings"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    btCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setAutoDefault(false);
    auto *group = new QGroupBox(tr("Default Properties (Used For New Events)"), this);
    Fields = new TEventFields(group);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(Fields);

    edAudioOutput = new QComboBox(this);
    edAudioOutput->setObjectName(QStringLiteral("edAudioOutput"));
    edAudioOutput->setEditable(false);
    edAudioOutput->setToolTip(tr("Select which audio output to play the sounds events though"));
    edAudioOutput->setAccessibleName(tr("Audio Output"));
    auto *outputLabel = new QLabel(tr("Audio &Output"), this);
    outputLabel->setBuddy(edAudioOutput);
    cbMinimiseToTray = new QCheckBox(tr("Minimise To Tray"), this);
    cbMinimiseToTray->setObjectName(QStringLiteral("cbMinimiseToTray"));
    cbStartMinimised = new QCheckBox(tr("Start Minimised"), this);
    cbStartMinimised->setObjectName(QStringLiteral("cbStartMinimised"));
    cbStartAtLogin = new QCheckBox(tr("Start Tavolin when I log in"), this);
    cbStartAtLogin->setObjectName(QStringLiteral("cbStartAtLogin"));
    cbStartAtLogin->setToolTip(tr("Adds Tavolin to the programs your desktop starts at login; "
                                              "Start Minimised then decides whether its window shows"));
    btOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setDefault(true);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btOK, &QPushButton::clicked, this, [this] {
        if (!Fields->Commit())
            return;
        ControlsToSchedule();
        accept();
    });

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // not resizable
    layout->addWidget(group);
    auto *output = new QVBoxLayout;
    output->setSpacing(1);
    output->addWidget(outputLabel);
    output->addWidget(edAudioOutput);
    layout->addLayout(output);
    auto *bottom = new QHBoxLayout;
    auto *options = new QVBoxLayout;
    options->setSpacing(2);
    options->addWidget(cbMinimiseToTray);
    options->addWidget(cbStartMinimised);
    options->addWidget(cbStartAtLogin);
    bottom->addLayout(options);
    bottom->addStretch(1);
    bottom->addWidget(btOK, 0, Qt::AlignBottom);
    bottom->addWidget(btCancel, 0, Qt::AlignBottom);
    layout->addLayout(bottom);

    setTabOrder(btCancel, Fields->First());
    setTabOrder(Fields->Last(), edAudioOutput);
    setTabOrder(edAudioOutput, cbMinimiseToTray);
    setTabOrder(cbMinimiseToTray, cbStartMinimised);
    setTabOrder(cbStartMinimised, cbStartAtLogin);
    setTabOrder(cbStartAtLogin, btOK);
    btCancel->setFocus();
}

void TfmSettings::SetAudioDevices(const TAudioDeviceList &devices)
{
    fDevices = devices;
    edAudioOutput->clear();
    for (const QString &name : devices.Names)
        edAudioOutput->addItem(ShownOutputName(name));
    edAudioOutput->setCurrentIndex(-1);
}

int32_t TfmSettings::SelectedAudioDevice() const
{
    return fDevices.DeviceIndexAt(edAudioOutput->currentIndex());
}

void TfmSettings::showEvent(QShowEvent *event)
{
    ScheduleToControls();
    QDialog::showEvent(event);
}

void TfmSettings::ScheduleToControls()
{
    Fields->Load(fSchedule.Defaults);
    edAudioOutput->setCurrentIndex(int(fDevices.PositionOf(fSchedule.AudioDevice())));
    cbMinimiseToTray->setChecked(fSchedule.MinimiseToTray);
    cbStartMinimised->setChecked(fSchedule.StartMinimised);
    cbStartAtLogin->setChecked(StartsAtLogin());
}

bool TfmSettings::MinimiseToTray() const
{
    return cbMinimiseToTray->isChecked();
}

bool TfmSettings::StartMinimised() const
{
    return cbStartMinimised->isChecked();
}

void TfmSettings::ControlsToSchedule()
{
    fDefaults.Assign(fSchedule.Defaults);
    Fields->Store(fDefaults);
    // Not in settings.xml: the desktop's autostart entry is the setting.
    if (cbStartAtLogin->isChecked() != StartsAtLogin()) {
        const QString error = SetStartsAtLogin(cbStartAtLogin->isChecked());
        if (!error.isEmpty())
            QMessageBox::warning(this, windowTitle(), error);
    }
}
