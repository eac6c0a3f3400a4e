/*
 * Builds the form for one event and moves its values between the controls and a TEvent: Load fills
 * the controls, the user edits them, and Store writes them back, so the event stays as it was
 * until Store. The two share fTimeUntouched, which carries a time outside the day through
 * unchanged. Keys pressed in the time edit pass through eventFilter to TypeTimeDigit, which
 * remembers the digits typed so far from one call to the next.
 */
#include "event_fields.h"

#include "audio_stream.h"
#include "event.h"
#include "file_chooser.h"
#include "media_kinds.h"
#include "shown_text.h"
#include "time_of_day.h"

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
#include <QEvent>
#include <QKeyEvent>
#include <QTimeEdit>
#include <QTimer>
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
    // The buddy makes the caption's shortcut letter move the focus into the control itself, even
    // when `field` is a row around it.
    label->setBuddy(control);
    // The ampersand only marks the shortcut letter, so "Event &Time" is announced as "Event Time".
    control->setAccessibleName(QString(caption).remove(u'&'));
    layout->addWidget(label);
    layout->addWidget(field ? field : control);
    return box;
}

struct Preset {
    const char *caption;
    // Monday first, the order edDay and SetDays use.
    bool days[7];
};
// The captions are only marked for translation here; tr() looks them up as the menu is built. The
// menu's actions keep references to these entries, so the table must outlive the widget.
const Preset kPresets[] = {
    {QT_TRANSLATE_NOOP("TEventFields", "Clear"), {false, false, false, false, false, false, false}},
    {QT_TRANSLATE_NOOP("TEventFields", "Every Day"), {true, true, true, true, true, true, true}},
    {QT_TRANSLATE_NOOP("TEventFields", "Week Days"), {true, true, true, true, true, false, false}},
    {QT_TRANSLATE_NOOP("TEventFields", "Weekend"), {false, false, false, false, false, true, true}},
};

} // namespace

TEventFields::TEventFields(QWidget *parent) : QWidget(parent)
{
    edTime = new QTimeEdit(this);
    edTime->setObjectName(QStringLiteral("edTime"));
    edTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    edTime->setWrapping(true);
    connect(edTime, &QTimeEdit::timeChanged, this, [this] { fTimeUntouched = false; });
    // A click selects the part of the time under it, so typing replaces it.
    edTime->installEventFilter(this);
    // The edit's inner line edit receives the clicks, so a filter on edTime alone would miss them.
    for (QObject *child : edTime->children())
        if (child->isWidgetType())
            child->installEventFilter(this);
    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);

    edDaysOfWeek = new QGroupBox(tr("Event Days"), this);
    edDaysOfWeek->setObjectName(QStringLiteral("edDaysOfWeek"));
    edDaysOfWeek->setAccessibleName(tr("Event Days"));
    auto *days = new QHBoxLayout(edDaysOfWeek);
    // These parts of the object names stay English in every locale; only the captions are
    // translated.
    static const char *const names[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (int i = 0; i < 7; ++i) {
        edDay[i] = new QCheckBox(QLocale().dayName(i + 1, QLocale::ShortFormat), edDaysOfWeek);
        edDay[i]->setObjectName(QStringLiteral("edDay") + QLatin1String(names[i]));
        connect(edDay[i], &QCheckBox::toggled, this, &TEventFields::ShowDaysNote);
    }
    // From the first day of the user's week, as the grid shows them.
    QCheckBox *inWeek[7];
    // Counted from 0 for Monday. If the week starts on Sunday, `first` is 6, so k = 0 takes
    // edDay[6] and k = 1 takes edDay[0]. Only the places on screen move: edDay itself stays Monday
    // first, which Load and Store rely on.
    const int first = QLocale().firstDayOfWeek() - Qt::Monday;
    for (int k = 0; k < 7; ++k) {
        inWeek[k] = edDay[(first + k) % 7];
        days->addWidget(inWeek[k]);
    }
    lbNoDay = new QLabel(this);
    lbNoDay->setObjectName(QStringLiteral("NoDayNote"));
    lbNoDay->setWordWrap(true);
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
        // The focus is normally on one of the check boxes, not on the group box, so the shortcut
        // has to cover the children too.
        auto *presets = new QShortcut(keys, edDaysOfWeek, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(presets, &QShortcut::activated, this, [this] {
            QWidget *at = edDaysOfWeek->focusWidget() ? edDaysOfWeek->focusWidget() : edDaysOfWeek;
            pmDaysOfWeek->popup(at->mapToGlobal(QPoint(0, at->height())));
        });
    }

    edAudioFile = new QLineEdit(this);
    edAudioFile->setObjectName(QStringLiteral("edAudioFile"));
    // textChanged also fires on setText, which textEdited would not, so a path set by Load or
    // BrowseForFile is announced as well.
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
    grid->addWidget(edDaysOfWeek, 1, 0, 1, 2);
    grid->addWidget(lbNoDay, 2, 0, 1, 2);
    grid->addWidget(labelled(tr("&Audio File"), edAudioFile, this, fileRow), 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    setTabOrder(edTime, edName);
    // The chain follows inWeek, not edDay, so that Tab goes through the days in the order they are
    // shown.
    setTabOrder(edName, inWeek[0]);
    for (int k = 0; k < 6; ++k)
        setTabOrder(inWeek[k], inWeek[k + 1]);
    setTabOrder(inWeek[6], edAudioFile);
    setTabOrder(edAudioFile, btBrowse);
}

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
    // A time past the day would make an invalid QTime, which setTime ignores, leaving the time of
    // an earlier Load on show. Below that limit the product with 1000 fits in an int: 36000
    // seconds become 36,000,000 ms, or 10:00:00.
    const uint32_t t = e.TimeSeconds < kSecondsPerDay ? e.TimeSeconds : 0;
    edTime->setTime(QTime::fromMSecsSinceStartOfDay(int(t) * 1000));
    // No time of day in the file: shown as midnight, but kept as it is unless
    // the user sets a time, so that OK alone does not make it ring at midnight.
    fTimeUntouched = e.TimeSeconds >= kSecondsPerDay;
    edName->setText(e.Name());
    const bool days[7] = {e.Mon, e.Tue, e.Wed, e.Thu, e.Fri, e.Sat, e.Sun};
    SetDays(days);
    edAudioFile->setText(e.AudioFile);
}

void TEventFields::Store(TEvent &e) const
{
    // While the flag stands, TimeSeconds and UnreadableTime both stay as they were; a time the
    // user set replaces both.
    if (!fTimeUntouched) {
        e.TimeSeconds = uint32_t(edTime->time().msecsSinceStartOfDay() / 1000);
        e.UnreadableTime.reset();
    }
    e.SetName(edName->text());
    // The same Monday-first order as edDay, so index i means the same day on both sides.
    bool *flags[7] = {&e.Mon, &e.Tue, &e.Wed, &e.Thu, &e.Fri, &e.Sat, &e.Sun};
    for (int i = 0; i < 7; ++i)
        *flags[i] = edDay[i]->isChecked();
    e.AudioFile = edAudioFile->text();
}

void TEventFields::SetDays(const bool (&days)[7])
{
    for (int i = 0; i < 7; ++i)
        edDay[i]->setChecked(days[i]);
    // Called directly as well, because toggled fires only for boxes that change: setting no days
    // on boxes that are already clear would otherwise never show the note.
    ShowDaysNote();
}

void TEventFields::ShowDaysNote()
{
    const bool none = std::none_of(std::begin(edDay), std::end(edDay), [](const QCheckBox *d) { return d->isChecked(); });
    lbNoDay->setText(none ? ShownText(NoDayTickedReason()) : QString());
    lbNoDay->setAccessibleName(lbNoDay->text());
    lbNoDay->setVisible(none);
}

bool TEventFields::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != edTime && watched->parent() != edTime)
        return QWidget::eventFilter(watched, event);
    // Once the click has put the cursor into a part of the time, that part
    // is selected, so what is typed replaces it.
    if (event->type() == QEvent::MouseButtonRelease) {
        // A click starts the part afresh: "1", a click on the hours and then "2" gives 02, not 12.
        fTypedDigits.clear();
        // The filter sees the release before the edit does, so the selection waits until the event
        // has been handled. With edTime as the context, the call is dropped if the edit is gone by
        // then.
        QTimer::singleShot(0, edTime, [this] { edTime->setSelectedSection(edTime->currentSection()); });
    } else if (event->type() == QEvent::FocusIn) {
        fTypedDigits.clear();
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Digits from the keypad count too, but one with Ctrl, Alt or Shift is left to the edit. A
        // true answer swallows the key, so the edit does not enter the digit a second time. Any
        // other key, such as an arrow, ends the run of digits.
        if (key->text().size() == 1 && key->text()[0].isDigit() && !(key->modifiers() & ~Qt::KeypadModifier))
            return TypeTimeDigit(key->text()[0].digitValue());
        fTypedDigits.clear();
    }
    return QWidget::eventFilter(watched, event);
}

// Digits fill the selected part of the time, and a part that can take no
// more goes on to the next: "103000" typed from the hours is 10:30:00.
bool TEventFields::TypeTimeDigit(int digit)
{
    const QDateTimeEdit::Section section = edTime->currentSection();
    const int limit = section == QDateTimeEdit::HourSection ? 23 : 59;
    // False hands the key on to the edit's own handling.
    if (section != QDateTimeEdit::HourSection && section != QDateTimeEdit::MinuteSection &&
        section != QDateTimeEdit::SecondSection)
        return false;
    // A different part, or one that already has two digits, starts over with this digit.
    if (fTypedSection != section || fTypedDigits.size() >= 2)
        fTypedDigits.clear();
    fTypedSection = section;
    fTypedDigits += QChar(u'0' + digit);
    // Two digits past the limit count as a new first digit: "2" then "5" in the hours would be 25,
    // so the hours become 05.
    if (fTypedDigits.toInt() > limit)
        fTypedDigits = QChar(u'0' + digit);
    const int value = fTypedDigits.toInt();
    const QTime t = edTime->time();
    edTime->setTime(QTime(section == QDateTimeEdit::HourSection ? value : t.hour(),
                          section == QDateTimeEdit::MinuteSection ? value : t.minute(),
                          section == QDateTimeEdit::SecondSection ? value : t.second()));
    // A part is also full when no second digit could fit. In the hours "3" moves on at once, as 30
    // is past 23, while "1" waits; in the minutes "5" waits and "6" moves on.
    const bool full = fTypedDigits.size() == 2 || value * 10 > limit;
    const int index = edTime->currentSectionIndex();
    // The seconds have no next part, so they stay selected and a further digit starts them again.
    if (full && index + 1 < edTime->sectionCount()) {
        edTime->setCurrentSectionIndex(index + 1);
        fTypedDigits.clear();
    }
    edTime->setSelectedSection(edTime->currentSection());
    return true;
}

void TEventFields::BrowseForFile()
{
    QString start = edAudioFile->text();
    // A folder typed with a separator at its end, such as "Music/", is passed on as "Music".
    while (start.endsWith(u'\\') || start.endsWith(u'/'))
        start.chop(1);
    const QString chosen = ChooseFileToOpen(
        this, tr("Choose audio file for this event"), start,
        tr("Audio Files (*.wav *.mp3 *.wma *.flac *.mp4);;"
                       "All playable files (*.wav *.mp3 *.wma *.flac *.mp4 *.ogg *.aiff);;"
                       "All files (*)"));
    // An empty answer means that nothing was chosen, and the path already in the edit stays.
    if (!chosen.isEmpty())
        edAudioFile->setText(chosen);
}
