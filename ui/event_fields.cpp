/*
 * Builds the input controls for one event and carries its values between them and a TEvent. Load
 * fills the controls, Commit ends the typing of the time, and Store writes the values back, so
 * Store belongs after a Commit that returned true. The days are held Monday first in edDay,
 * whatever order the screen shows. The flag fTimeUntouched links Load and Store: it keeps a time
 * that is none from being overwritten by the midnight shown for it.
 */
#include "ui/event_fields.h"

#include "engine/audio_stream.h"
#include "engine/event.h"
#include "ui/file_chooser.h"
#include "engine/media_kinds.h"
#include "core/shown_text.h"
#include "ui/time_field.h"
#include "engine/time_of_day.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A label directly above its control, announced as the control's name.
// `field` is what stands under the label, when more than the control.
QWidget *labelled(const QString &caption, QWidget *control, QWidget *parent, QWidget *field = nullptr)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    auto *label = new QLabel(caption, box);
    label->setBuddy(control);
    // The caption's mnemonic mark is not to be read out: "Event &Time" is announced as "Event
    // Time".
    control->setAccessibleName(QString(caption).remove(u'&'));
    layout->addWidget(label);
    layout->addWidget(field ? field : control);
    return box;
}

struct Preset {
    const char *caption;
    // Monday first, as in edDay.
    bool days[7];
};
// Must outlive the menu, whose actions hold references to these rows. The captions are only marked
// for translation here; tr() looks them up when the menu is built.
const Preset kPresets[] = {
    {QT_TRANSLATE_NOOP("TEventFields", "Clear"), {false, false, false, false, false, false, false}},
    {QT_TRANSLATE_NOOP("TEventFields", "Every Day"), {true, true, true, true, true, true, true}},
    {QT_TRANSLATE_NOOP("TEventFields", "Week Days"), {true, true, true, true, true, false, false}},
    {QT_TRANSLATE_NOOP("TEventFields", "Weekend"), {false, false, false, false, false, true, true}},
};

} // namespace

TEventFields::TEventFields(QWidget *parent) : QWidget(parent)
{
    edTime = new TTimeField(this);
    edTime->setObjectName(QStringLiteral("edTime"));
    connect(edTime, &QTimeEdit::timeChanged, this, [this] { fTimeUntouched = false; });
    // Midnight typed over a time that is none is a time chosen.
    edTime->OnTaken = [this] { fTimeUntouched = false; };
    // Beside the time while what was typed is no time; its line is kept, so
    // that nothing below moves under the pointer when it comes or goes.
    lbTimeProblem = new QLabel(this);
    lbTimeProblem->setObjectName(QStringLiteral("TimeProblem"));
    lbTimeProblem->setWordWrap(true);
    lbTimeProblem->setTextFormat(Qt::PlainText);
    lbTimeProblem->setMinimumHeight(lbTimeProblem->fontMetrics().height());
    edTime->OnProblem = [this](const QString &why) {
        lbTimeProblem->setText(why);
        lbTimeProblem->setAccessibleName(why);
    };
    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);

    edDaysOfWeek = new QGroupBox(tr("Event Days"), this);
    edDaysOfWeek->setObjectName(QStringLiteral("edDaysOfWeek"));
    edDaysOfWeek->setAccessibleName(tr("Event Days"));
    auto *days = new QHBoxLayout(edDaysOfWeek);
    // Used for the object names alone, so that these stay the same in every language; the captions
    // come from the locale.
    static const char *const names[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (int i = 0; i < 7; ++i) {
        edDay[i] = new QCheckBox(QLocale().dayName(i + 1, QLocale::ShortFormat), edDaysOfWeek);
        edDay[i]->setObjectName(QStringLiteral("edDay") + QLatin1String(names[i]));
        connect(edDay[i], &QCheckBox::toggled, this, &TEventFields::ShowDaysNote);
    }
    // From the first day of the user's week, as the grid shows them.
    QCheckBox *inWeek[7];
    // Qt counts Monday as 1 and Sunday as 7. For a week that starts on Sunday, first is 6, so
    // inWeek begins with edDay[6] (Sunday), then edDay[0] (Monday). Only inWeek is reordered;
    // edDay keeps its order for Load, Store and the presets.
    const int first = QLocale().firstDayOfWeek() - Qt::Monday;
    for (int k = 0; k < 7; ++k) {
        inWeek[k] = edDay[(first + k) % 7];
        days->addWidget(inWeek[k]);
    }
    lbNoDay = new QLabel(this);
    lbNoDay->setObjectName(QStringLiteral("NoDayNote"));
    lbNoDay->setWordWrap(true);
    lbNoDay->setText(ShownText(NoDayTickedReason()));
    lbNoDay->setAccessibleName(lbNoDay->text());
    // Its room is kept while it is hidden: ticking the first day must not
    // move the rest of the dialog up under the pointer.
    QSizePolicy keep = lbNoDay->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    lbNoDay->setSizePolicy(keep);
    lbNoDay->hide();
    pmDaysOfWeek = new QMenu(this);
    pmDaysOfWeek->setObjectName(QStringLiteral("pmDaysOfWeek"));
    for (const Preset &p : kPresets)
        connect(pmDaysOfWeek->addAction(tr(p.caption)), &QAction::triggered, this,
                [this, &p] { SetDays(p.days); });
    edDaysOfWeek->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edDaysOfWeek, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { pmDaysOfWeek->popup(edDaysOfWeek->mapToGlobal(at)); });
    // From the keyboard too, at the day that has the focus.
    for (const QKeySequence &keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        // The focus is normally on one of the check boxes, so the shortcut has to work for the
        // group's children too.
        auto *presets = new QShortcut(keys, edDaysOfWeek, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(presets, &QShortcut::activated, this, [this] {
            QWidget *at = edDaysOfWeek->focusWidget() ? edDaysOfWeek->focusWidget() : edDaysOfWeek;
            pmDaysOfWeek->popup(at->mapToGlobal(QPoint(0, at->height())));
        });
    }

    edAudioFile = new QLineEdit(this);
    edAudioFile->setObjectName(QStringLiteral("edAudioFile"));
    // Also sent on setText, so a path set by Load or BrowseForFile is announced like a typed one,
    // but only if it differs from the text already there.
    connect(edAudioFile, &QLineEdit::textChanged, this, &TEventFields::AudioFileChanged);
    btBrowse = new QToolButton(this);
    btBrowse->setObjectName(QStringLiteral("btBrowse"));
    btBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    btBrowse->setToolTip(tr("Choose audio file for this event"));
    btBrowse->setAccessibleName(tr("Browse"));
    connect(btBrowse, &QToolButton::clicked, this, &TEventFields::BrowseForFile);
    auto *fileRow = new QWidget(this);
    auto *fileLayout = new QHBoxLayout(fileRow);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->setSpacing(2);
    fileLayout->addWidget(edAudioFile, 1);
    fileLayout->addWidget(btBrowse);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(labelled(tr("Event &Time"), edTime, this), 0, 0);
    grid->addWidget(labelled(tr("Event &Name"), edName, this), 0, 1);
    // The problem line and the days span both columns. The second column takes the spare width, so
    // the name grows and the time does not.
    grid->addWidget(lbTimeProblem, 1, 0, 1, 2);
    grid->addWidget(edDaysOfWeek, 2, 0, 1, 2);
    grid->addWidget(lbNoDay, 3, 0, 1, 2);
    grid->addWidget(labelled(tr("&Audio File"), edAudioFile, this, fileRow), 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    // The days follow the order on the screen, not the order in which the boxes were created.
    setTabOrder(edTime, edName);
    setTabOrder(edName, inWeek[0]);
    for (int k = 0; k < 6; ++k)
        setTabOrder(inWeek[k], inWeek[k + 1]);
    setTabOrder(inWeek[6], edAudioFile);
    setTabOrder(edAudioFile, btBrowse);
}

// The dialog ties First and Last into its own Tab order, so both must match the two ends of the
// chain set in the constructor.
QWidget *TEventFields::First() const
{
    return edTime;
}

QWidget *TEventFields::Last() const
{
    return btBrowse;
}

void TEventFields::Load(const TEvent &e)
{
    const uint32_t t = e.TimeSeconds < kSecondsPerDay ? e.TimeSeconds : 0;
    // A changed time emits timeChanged, which clears fTimeUntouched. The flag is therefore set
    // further down, after this call. With TimeSeconds at 90000, the field shows midnight, the flag
    // ends up true and Store leaves the 90000 alone.
    edTime->setTime(QTime::fromMSecsSinceStartOfDay(int(t) * 1000));
    edTime->Forget();
    // No time of day in the file: shown as midnight, but kept as it is unless
    // the user sets a time, so that OK alone does not make it ring at midnight.
    fTimeUntouched = e.TimeSeconds >= kSecondsPerDay;
    edName->setText(e.Name());
    const bool days[7] = {e.Mon, e.Tue, e.Wed, e.Thu, e.Fri, e.Sat, e.Sun};
    SetDays(days);
    edAudioFile->setText(e.AudioFile);
}

bool TEventFields::Commit()
{
    if (edTime->Commit())
        return true;
    edTime->setFocus(Qt::TabFocusReason);
    return false;
}

// Takes the time from the field's value and leaves alone whatever of the event has no control
// here.
void TEventFields::Store(TEvent &e) const
{
    if (!fTimeUntouched) {
        // Milliseconds are dropped: 08:30:00 is 30600000 ms and is stored as 30600.
        e.TimeSeconds = uint32_t(edTime->time().msecsSinceStartOfDay() / 1000);
        // The time now stored replaces the one that could not be read, so that one must not be
        // kept beside it.
        e.UnreadableTime.reset();
    }
    e.SetName(edName->text());
    bool *flags[7] = {&e.Mon, &e.Tue, &e.Wed, &e.Thu, &e.Fri, &e.Sat, &e.Sun};
    for (int i = 0; i < 7; ++i)
        *flags[i] = edDay[i]->isChecked();
    e.AudioFile = edAudioFile->text();
}

void TEventFields::SetDays(const bool (&days)[7])
{
    for (int i = 0; i < 7; ++i)
        edDay[i]->setChecked(days[i]);
    // The boxes report only a change. When no day is ticked before or after, none of them does,
    // and without this call the note would stay hidden.
    ShowDaysNote();
}

void TEventFields::ShowDaysNote()
{
    const bool none = std::none_of(std::begin(edDay), std::end(edDay), [](const QCheckBox *d) { return d->isChecked(); });
    lbNoDay->setVisible(none);
}

void TEventFields::BrowseForFile()
{
    // Separators at the end are cut off, so "D:\Bells\" starts the chooser with "D:\Bells". An
    // empty path ends the loop at once.
    QString start = edAudioFile->text();
    while (start.endsWith(u'\\') || start.endsWith(u'/'))
        start.chop(1);
    const QString chosen = ChooseFileToOpen(
        this, tr("Choose audio file for this event"), start,
        tr("Audio Files (*.wav *.mp3 *.wma *.flac *.mp4);;"
                       "All playable files (*.wav *.mp3 *.wma *.flac *.mp4 *.ogg *.aiff);;"
                       "All files (*)"));
    // An empty answer means that no file was chosen, and the path stays as it was.
    if (!chosen.isEmpty())
        edAudioFile->setText(chosen);
}
