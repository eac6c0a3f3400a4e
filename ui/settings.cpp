/*
 * Edits the program's settings on two pages and keeps every change to itself until OK. Showing the
 * dialog loads the controls and `fNetworkOutputs`, a working copy, from the schedule; the Add,
 * Change and Remove buttons alter that copy and rebuild the list from it. Row i of the list is
 * entry i of the copy, and the buttons and the test tone rely on that. OK checks the copy and
 * stores the defaults in `fDefaults`; the schedule is only read here. The start at login is the
 * exception, as it is written to the desktop directly.
 */
#include "ui/settings.h"

#include "ui/autostart.h"
#include "ui/network_output_dialog.h"
#include "ui/output_names.h"
#include "engine/schedule.h"
#include "core/shown_text.h"
#include "ui/ui_log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QHeaderView>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The order of the header labels has to follow this one. ncState stays last, since the list
// stretches its last column and sizes the others to their contents.
enum ENetworkColumn { ncName, ncAddress, ncCodec, ncState, ncCount };

} // namespace

// Builds the controls and their connections without loading any setting; showEvent does that.
TfmSettings::TfmSettings(const TSchedule &schedule, QWidget *parent) : QDialog(parent), fSchedule(schedule)
{
    setObjectName(QStringLiteral("Settings"));
    setWindowTitle(tr("Settings"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    btCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    // Cancel gets the focus at the end of the constructor. As an auto-default button it would then
    // take over Enter, which is meant for OK.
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
    // Runs the checks before anything is stored. Each early return leaves the dialog open with
    // what the user entered.
    connect(btOK, &QPushButton::clicked, this, [this] {
        if (!Fields->Commit())
            return;
        // Outputs that were not changed are not checked, so a problem already in the schedule does
        // not keep the user from saving some other setting.
        if (fNetworkOutputs != fSchedule.NetworkOutputs) {
            if (const TMessage refused = NetworkOutputsProblem(fNetworkOutputs); !refused.IsEmpty()) {
                qCInfo(lcUi).noquote() << "Network outputs not taken:" << refused.English();
                lbOutputsProblem->setText(ShownText(refused));
                lbOutputsProblem->show();
                // OK can be pressed from the General page, where the message just set could not be
                // seen.
                tbPages->setCurrentWidget(tsOutputs);
                return;
            }
        }
        // Comes before accept(), so that whoever reacts to the accepted dialog finds `fDefaults`
        // filled.
        ControlsToSchedule();
        accept();
    });

    // The network outputs: IP speakers the schedule sends to, beside the
    // sound server's outputs.
    auto *networkGroup = new QGroupBox(tr("Network Outputs (IP Speakers)"), this);
    lsNetworkOutputs = new QTreeWidget(networkGroup);
    lsNetworkOutputs->setObjectName(QStringLiteral("lsNetworkOutputs"));
    lsNetworkOutputs->setAccessibleName(tr("Network outputs"));
    lsNetworkOutputs->setRootIsDecorated(false);
    lsNetworkOutputs->setUniformRowHeights(true);
    lsNetworkOutputs->setAllColumnsShowFocus(true);
    lsNetworkOutputs->setColumnCount(ncCount);
    lsNetworkOutputs->setHeaderLabels({tr("Name"), tr("Address"), tr("Codec"), tr("State")});
    lsNetworkOutputs->header()->setStretchLastSection(true);
    lsNetworkOutputs->header()->setSectionsMovable(false);
    // Wide enough for a reason in the State column, which its tooltip and
    // the line below the list say whole.
    lsNetworkOutputs->setMinimumSize(lsNetworkOutputs->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 72,
                                     lsNetworkOutputs->fontMetrics().height() * 7);
    // Turns auto-default off for the same reason as on Cancel: with the focus on one of these
    // buttons, Enter still means OK.
    auto outputButton = [&](const QString &text, const char *name, const QString &accessible) {
        auto *b = new QPushButton(text, networkGroup);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(accessible);
        b->setAutoDefault(false);
        return b;
    };
    btAddOutput = outputButton(tr("&Add…"), "btAddOutput", tr("Add a network output"));
    btChangeOutput = outputButton(tr("C&hange…"), "btChangeOutput", tr("Change the network output"));
    btRemoveOutput = outputButton(tr("&Remove"), "btRemoveOutput", tr("Remove the network output"));
    btTestTone = outputButton(tr("Send a &test tone"), "btTestTone", tr("Send a test tone"));
    btTestTone->setToolTip(tr("Plays a short tone on the chosen output now, to hear it and how late it comes"));
    lbOutputNote = new QLabel(networkGroup);
    lbOutputNote->setObjectName(QStringLiteral("TestToneNote"));
    lbOutputNote->setAccessibleName(tr("Test tone"));
    lbOutputNote->setWordWrap(true);
    // The note repeats output names, which are free text and must not be read as markup.
    lbOutputNote->setTextFormat(Qt::PlainText);
    lbOutputNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbOutputsProblem = new QLabel(networkGroup);
    lbOutputsProblem->setObjectName(QStringLiteral("NetworkOutputsProblem"));
    lbOutputsProblem->setAccessibleName(tr("Why the network outputs cannot be taken"));
    lbOutputsProblem->setWordWrap(true);
    lbOutputsProblem->setTextFormat(Qt::PlainText);
    lbOutputsProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbOutputsProblem->setStyleSheet(QStringLiteral("color: #b00020;"));
    lbOutputsProblem->hide();
    // Fires also when ShowNetworkOutputs empties and refills the list. The result of a tone
    // belongs to the output it was played on, so it is dropped before the buttons are worked out
    // again.
    connect(lsNetworkOutputs, &QTreeWidget::currentItemChanged, this, [this] {
        fToneResultShown = false;
        UpdateOutputButtons();
    });
    connect(lsNetworkOutputs, &QTreeWidget::itemActivated, this, [this] { ChangeNetworkOutput(); });
    connect(btAddOutput, &QPushButton::clicked, this, [this] { AddNetworkOutput(); });
    connect(btChangeOutput, &QPushButton::clicked, this, [this] { ChangeNetworkOutput(); });
    connect(btRemoveOutput, &QPushButton::clicked, this, [this] { RemoveNetworkOutput(); });
    connect(btTestTone, &QPushButton::clicked, this, [this] { SendTestTone(); });
    auto *networkLayout = new QGridLayout(networkGroup);
    // The list spans rows 0 to 4 beside the four buttons in rows 0 to 3; row 4 takes the spare
    // height, which keeps the buttons together at the top.
    networkLayout->addWidget(lsNetworkOutputs, 0, 0, 5, 1);
    networkLayout->addWidget(btAddOutput, 0, 1);
    networkLayout->addWidget(btChangeOutput, 1, 1);
    networkLayout->addWidget(btRemoveOutput, 2, 1);
    networkLayout->addWidget(btTestTone, 3, 1);
    networkLayout->setRowStretch(4, 1);
    networkLayout->addWidget(lbOutputNote, 5, 0, 1, 2);
    networkLayout->addWidget(lbOutputsProblem, 6, 0, 1, 2);

    // The first page: what new events start with, and the window's options.
    auto *general = new QWidget(this);
    general->setObjectName(QStringLiteral("tsGeneral"));
    auto *generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(group);
    auto *options = new QVBoxLayout;
    options->setSpacing(2);
    options->addWidget(cbMinimiseToTray);
    options->addWidget(cbStartMinimised);
    options->addWidget(cbStartAtLogin);
    generalLayout->addLayout(options);
    generalLayout->addStretch(1);
    // The second: where the bells are heard.
    tsOutputs = new QWidget(this);
    tsOutputs->setObjectName(QStringLiteral("tsOutputs"));
    auto *outputsLayout = new QVBoxLayout(tsOutputs);
    auto *output = new QVBoxLayout;
    output->setSpacing(1);
    output->addWidget(outputLabel);
    output->addWidget(edAudioOutput);
    outputsLayout->addLayout(output);
    outputsLayout->addWidget(networkGroup, 1);
    tbPages = new QTabWidget(this);
    tbPages->setObjectName(QStringLiteral("tbPages"));
    tbPages->setAccessibleName(tr("Settings pages"));
    tbPages->addTab(general, tr("General"));
    tbPages->addTab(tsOutputs, tr("Outputs"));

    auto *layout = new QVBoxLayout(this);
    // The dialog also grows by itself when the problem line appears.
    layout->setSizeConstraint(QLayout::SetFixedSize); // not resizable
    layout->addWidget(tbPages);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btOK);
    bottom->addWidget(btCancel);
    layout->addLayout(bottom);

    // Each call continues from the control the one before ended on, so the calls form a chain and
    // their order counts. A new control has to be linked in between its two neighbours. The order
    // inside `Fields` is its own matter.
    setTabOrder(btCancel, Fields->First());
    setTabOrder(Fields->Last(), cbMinimiseToTray);
    setTabOrder(cbMinimiseToTray, cbStartMinimised);
    setTabOrder(cbStartMinimised, cbStartAtLogin);
    setTabOrder(cbStartAtLogin, edAudioOutput);
    setTabOrder(edAudioOutput, lsNetworkOutputs);
    setTabOrder(lsNetworkOutputs, btAddOutput);
    setTabOrder(btAddOutput, btChangeOutput);
    setTabOrder(btChangeOutput, btRemoveOutput);
    setTabOrder(btRemoveOutput, btTestTone);
    setTabOrder(btTestTone, btOK);
    btCancel->setFocus();
}

void TfmSettings::SetAudioDevices(const TAudioDeviceList &devices)
{
    // While the dialog shows, the output the user chose stays chosen.
    const int32_t chosen = isVisible() ? SelectedAudioDevice() : -1;
    // Replaced only after the choice was read above: SelectedAudioDevice translates the box's
    // position through the old list, and the same position may mean another device in the new one.
    fDevices = devices;
    edAudioOutput->clear();
    // The items go in by the order of `Names`, as the box's position is later translated back
    // through `fDevices`.
    for (const QString &name : devices.Names) {
        // An empty answer means an ordinary output, which is then named by ShownOutputName.
        const QString network = ShownNetworkOutput(name, devices, &fSchedule);
        edAudioOutput->addItem(network.isEmpty() ? ShownOutputName(name) : network);
    }
    // A hidden dialog is left without a choice here; ScheduleToControls makes one from the
    // schedule when it shows.
    edAudioOutput->setCurrentIndex(chosen < 0 ? -1 : int(fDevices.PositionOf(chosen)));
    // Whether a test tone can go out depends on the names in the new list.
    UpdateOutputButtons();
}

// Until a function is set the test button stays disabled.
void TfmSettings::SetTestTone(std::function<TMessage(const QString &)> Play)
{
    fTestTone = std::move(Play);
    UpdateOutputButtons();
}

// Translates the box's position through `fDevices`, so the two must be changed together, as
// SetAudioDevices does.
int32_t TfmSettings::SelectedAudioDevice() const
{
    return fDevices.DeviceIndexAt(edAudioOutput->currentIndex());
}

// Loads before the base class goes on, on every showing, so edits left from a cancelled round are
// gone.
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
    // Asked of the desktop and not of the schedule, so an entry changed elsewhere shows as it
    // really is.
    cbStartAtLogin->setChecked(StartsAtLogin());
    // Has to precede ShowNetworkOutputs, which fills the list from this copy.
    fNetworkOutputs = fSchedule.NetworkOutputs;
    lbOutputsProblem->hide();
    ShowNetworkOutputs(fNetworkOutputs.isEmpty() ? -1 : 0);
    tbPages->setCurrentIndex(0);
}

// Rebuilds the whole list from the working copy and makes row `current` the chosen one; -1 chooses
// none.
void TfmSettings::ShowNetworkOutputs(int current)
{
    fToneResultShown = false;
    lsNetworkOutputs->clear();
    for (const TNetworkOutput &o : fNetworkOutputs) {
        auto *item = new QTreeWidgetItem(lsNetworkOutputs);
        item->setText(ncName, o.Name());
        item->setText(ncAddress, o.Value("Port").isEmpty() ? o.Value("Address")
                                                             : o.Value("Address") + u':' + o.Value("Port"));
        // PCMU is shown for an output that writes no codec, and the output itself stays without
        // one. The dialog for changing it shows the same codec first.
        item->setText(ncCodec, o.Value("Codec").isEmpty() ? QStringLiteral("PCMU") : o.Value("Codec"));
        // Judges each output by itself. The list as a whole is checked at OK.
        const QString problem = ShownText(NetworkOutputProblem(o));
        item->setText(ncState, problem.isEmpty() ? tr("Can be used") : tr("Cannot be used: %1").arg(problem));
        item->setToolTip(ncState, item->text(ncState));
    }
    // Done after the filling, as the widths come from the contents.
    for (int c = 0; c < ncState; ++c)
        lsNetworkOutputs->resizeColumnToContents(c);
    // topLevelItem(-1) is null, which leaves the list without a current item.
    lsNetworkOutputs->setCurrentItem(lsNetworkOutputs->topLevelItem(current));
    // Called here as well because no signal comes when the current item does not change, as with a
    // list that was empty and stays empty.
    UpdateOutputButtons();
}

// Answers -1 when nothing is chosen; otherwise the number is also the index into
// `fNetworkOutputs`.
int TfmSettings::ChosenNetworkOutput() const
{
    QTreeWidgetItem *item = lsNetworkOutputs->currentItem();
    return item ? lsNetworkOutputs->indexOfTopLevelItem(item) : -1;
}

// The row being changed is left out, or keeping its own name would count as a clash. Adding passes
// -1, which matches no row, and gets them all.
QStringList TfmSettings::NetworkOutputNamesBut(int row) const
{
    QStringList names;
    for (int i = 0; i < fNetworkOutputs.size(); ++i)
        if (i != row)
            names << fNetworkOutputs[i].Name();
    return names;
}

// Also decides what the note below the list says. It indexes `fNetworkOutputs` with the list's
// row, so it may run only while the two agree.
void TfmSettings::UpdateOutputButtons()
{
    const int row = ChosenNetworkOutput();
    btChangeOutput->setEnabled(row >= 0);
    btRemoveOutput->setEnabled(row >= 0);
    QString why;
    if (row >= 0 && fTestTone) {
        const TNetworkOutput &o = fNetworkOutputs[row];
        // The first reason that applies is the one given: settings that cannot work, then settings
        // not saved yet, then an output that is not among the devices. The second compares the
        // whole output and not just its name, because the tone is asked for by name alone and
        // could not carry an edited address along.
        if (const TMessage problem = NetworkOutputProblem(o); !problem.IsEmpty())
            why = tr("No test tone: %1").arg(ShownText(problem));
        else if (!fSchedule.NetworkOutputs.contains(o))
            why = tr("The test tone goes out once OK has saved this output.");
        else if (!fDevices.Names.contains(o.Name()))
            why = tr("No test tone: \"%1\" is not among the outputs Tavolin plays on yet.").arg(o.Name());
    }
    // Without a tone function `why` stays empty, so the function is tested again here.
    btTestTone->setEnabled(row >= 0 && fTestTone && why.isEmpty());
    btTestTone->setToolTip(why.isEmpty() ? tr("Plays a short tone on the chosen output now, to hear it and how late it comes")
                                         : why);
    // How the last tone went stays until the choice changes or a reason not
    // to send one comes.
    if (!why.isEmpty() || !fToneResultShown) {
        // An empty `why` clears the note. After a tone has played, a new device list with nothing
        // against the output leaves the result standing; one that lacks its name replaces the
        // result with the reason.
        lbOutputNote->setText(why);
        fToneResultShown = false;
    }
}

void TfmSettings::AddNetworkOutput()
{
    // Having no attributes yet is what makes the dialog treat it as a new output.
    TNetworkOutput output;
    if (!AskForNetworkOutput(this, output, NetworkOutputNamesBut(-1)))
        return;
    fNetworkOutputs << output;
    // The message was about the list before this change; OK judges the new one.
    lbOutputsProblem->hide();
    // The new output is last: with two there before, the size is now 3 and row 2 is chosen.
    ShowNetworkOutputs(int(fNetworkOutputs.size() - 1));
}

void TfmSettings::ChangeNetworkOutput()
{
    const int row = ChosenNetworkOutput();
    if (row < 0)
        return;
    // The dialog works on a copy, so cancelling leaves the entry as it was.
    TNetworkOutput output = fNetworkOutputs[row];
    if (!AskForNetworkOutput(this, output, NetworkOutputNamesBut(row)))
        return;
    fNetworkOutputs[row] = output;
    lbOutputsProblem->hide();
    ShowNetworkOutputs(row);
}

void TfmSettings::RemoveNetworkOutput()
{
    const int row = ChosenNetworkOutput();
    if (row < 0)
        return;
    fNetworkOutputs.removeAt(row);
    lbOutputsProblem->hide();
    // Chooses the output that moved up into the gap, or the new last one: removing row 2 of three
    // gives min(2, 1) = 1. Removing the only one gives min(0, -1) = -1, no choice.
    ShowNetworkOutputs(std::min(row, int(fNetworkOutputs.size() - 1)));
}

void TfmSettings::SendTestTone()
{
    const int row = ChosenNetworkOutput();
    if (row < 0 || !fTestTone)
        return;
    const QString name = fNetworkOutputs[row].Name();
    // An empty message means the tone was started; any other says why not.
    const TMessage failed = fTestTone(name);
    if (failed.IsEmpty()) {
        lbOutputNote->setText(tr("A test tone is playing on \"%1\".").arg(name));
        // Set on failure as well, so that UpdateOutputButtons leaves either result in the note
        // until the choice changes or a reason against sending comes up.
        fToneResultShown = true;
        return;
    }
    qCWarning(lcUi).noquote() << "No test tone on" << name << "-" << failed.English();
    lbOutputNote->setText(tr("No test tone: %1").arg(ShownText(failed)));
    fToneResultShown = true;
}

// Answers the box as it stands. ControlsToSchedule does not store this option, so the caller has
// to fetch it here.
bool TfmSettings::MinimiseToTray() const
{
    return cbMinimiseToTray->isChecked();
}

// Read from the box in the same way, and not stored by ControlsToSchedule either.
bool TfmSettings::StartMinimised() const
{
    return cbStartMinimised->isChecked();
}

// Writes to `fDefaults` and not to the schedule: first a copy of the schedule's defaults, then the
// fields' values over it. Swapping the two steps would lose what the user entered.
void TfmSettings::ControlsToSchedule()
{
    fDefaults.Assign(fSchedule.Defaults);
    Fields->Store(fDefaults);
    // Not in settings.xml: the desktop's autostart entry is the setting.
    if (cbStartAtLogin->isChecked() != StartsAtLogin()) {
        // Reached only when the box differs from what the desktop reports, so pressing OK without
        // touching the box leaves the entry alone.
        const QString error = SetStartsAtLogin(cbStartAtLogin->isChecked());
        // A failure is only reported. The OK handler goes on to accept the dialog, and the other
        // settings are kept.
        if (!error.isEmpty())
            QMessageBox::warning(this, windowTitle(), error);
    }
}
