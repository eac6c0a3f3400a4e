/*
 * Runs three small modal dialogs, each built on the stack of its function and gone when that
 * function returns. The callers' reference arguments fill the controls first and are written back
 * only after OK, so a cancelled dialog leaves them as they were. Both name dialogs share one check
 * that stands between the OK button and closing: a refused name is logged and explained, and the
 * dialog stays open. The shift dialog needs no such check, as its spin box keeps the number in
 * range.
 */
#include "ui/timetable_dialogs.h"

#include "core/shown_text.h"
#include "engine/timetables.h"
#include "ui/ui_log.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Connects Cancel only. Each caller must connect `accepted` itself, or OK would do nothing; this
// lets the name dialogs check before they close. The dialog owns the returned box.
QDialogButtonBox *OkCancel(QDialog &dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btCancel"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

QLineEdit *NameEdit(QDialog &dialog, const QString &text)
{
    auto *name = new QLineEdit(text, &dialog);
    name->setObjectName(QStringLiteral("edName"));
    name->setAccessibleName(QCoreApplication::translate("TimetableDialogs", "Name"));
    name->setPlaceholderText(QCoreApplication::translate("TimetableDialogs", "Exam day"));
    // Room for about 32 letters "x" in the field's own font, so the width follows the font size.
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 32);
    // With the suggested name selected, the first key typed replaces it.
    name->selectAll();
    return name;
}

// OK takes the name only when the timetables can have it.
void AcceptValidName(QDialog &dialog, QDialogButtonBox *buttons, QLineEdit *name, const TTimetables &Timetables,
                     const TTimetable *Renamed)
{
    // The lambda keeps references to the dialog and the timetables, which is sound because both
    // callers run `exec()` before their own frame ends. With `dialog` as context the connection
    // ends with it.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, name, &Timetables, Renamed] {
        // Trimmed just as the callers trim it after OK, so the name checked is the name handed
        // back.
        const QString typed = name->text().trimmed();
        const TMessage refused = Timetables.NameProblem(typed, Renamed);
        QString problem = ShownText(refused);
        // The name Regular is shown by here would show two of it.
        const QString regular = ShownTimetableName(RegularTimetableName());
        // Matters only where Regular is shown under another name than its stored one. If it were
        // shown as "Normal", typing "normal" would be refused here, as case is ignored. A refusal
        // from `NameProblem` comes first and keeps its own message.
        if (refused.IsEmpty() && regular != RegularTimetableName() && typed.compare(regular, Qt::CaseInsensitive) == 0)
            problem = QCoreApplication::translate("TimetableDialogs",
                                                  "\"%1\" is the name the Regular timetable is shown by. Choose "
                                                  "another one.")
                          .arg(regular);
        if (!problem.isEmpty()) {
            qCInfo(lcUi).noquote() << "Timetable name not taken:" << typed << "-"
                                   << (refused.IsEmpty() ? QStringLiteral("the Regular timetable is shown by it")
                                                         : refused.English());
            QMessageBox::warning(&dialog, dialog.windowTitle(), problem);
            // What was typed stays in the field, ready to be corrected.
            name->setFocus();
            return;
        }
        dialog.accept();
    });
}

} // namespace

bool AskForNewTimetable(QWidget *parent, const QString &Shown, const TTimetables &Timetables, QString &Name,
                        bool &Copy)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("NewTimetable"));
    dialog.setWindowTitle(QCoreApplication::translate("TimetableDialogs", "New Timetable"));
    QLineEdit *name = NameEdit(dialog, Name);
    auto *copy = new QRadioButton(QCoreApplication::translate("TimetableDialogs", "A &copy of the events of \"%1\"").arg(Shown), &dialog);
    copy->setObjectName(QStringLiteral("rbCopy"));
    auto *empty = new QRadioButton(QCoreApplication::translate("TimetableDialogs", "No &events"), &dialog);
    empty->setObjectName(QStringLiteral("rbEmpty"));
    (Copy ? copy : empty)->setChecked(true);
    auto *form = new QFormLayout;
    form->addRow(QCoreApplication::translate("TimetableDialogs", "&Name"), name);
    form->addRow(QCoreApplication::translate("TimetableDialogs", "Start with"), copy);
    form->addRow(QString(), empty);
    QDialogButtonBox *buttons = OkCancel(dialog);
    // Null, because no existing timetable is being renamed.
    AcceptValidName(dialog, buttons, name, Timetables, nullptr);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Holds the dialog at the size its contents ask for; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Name = name->text().trimmed();
    // Both radio buttons have the dialog as parent and so exclude each other: `copy` unchecked
    // means `empty` is chosen.
    Copy = copy->isChecked();
    return true;
}

bool AskForTimetableName(QWidget *parent, const TTimetable &Timetable, const TTimetables &Timetables,
                         QString &Name)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("RenameTimetable"));
    dialog.setWindowTitle(QCoreApplication::translate("TimetableDialogs", "Rename Timetable"));
    QLineEdit *name = NameEdit(dialog, Name);
    auto *form = new QFormLayout;
    form->addRow(QCoreApplication::translate("TimetableDialogs", "&Name"), name);
    QDialogButtonBox *buttons = OkCancel(dialog);
    // Tells the name check which timetable the new name is for.
    AcceptValidName(dialog, buttons, name, Timetables, &Timetable);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QCoreApplication::translate("TimetableDialogs", "The dates that use it in the calendar follow it."), &dialog));
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Name = name->text().trimmed();
    return true;
}

bool AskForShift(QWidget *parent, const QString &Timetable, int &Minutes)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ShiftTimes"));
    dialog.setWindowTitle(QCoreApplication::translate("TimetableDialogs", "Shift Times"));
    auto *minutes = new QSpinBox(&dialog);
    minutes->setObjectName(QStringLiteral("edMinutes"));
    minutes->setAccessibleName(QCoreApplication::translate("TimetableDialogs", "Minutes"));
    // 1439 is 24 * 60 - 1, so a shift stays under one whole day either way. The range must be set
    // before the value: under a spin box's default of 0 to 99, a starting -30 would become 0.
    minutes->setRange(-1439, 1439);
    //: The unit after the number of minutes to shift by, with its space
    minutes->setSuffix(QCoreApplication::translate("TimetableDialogs", " min"));
    minutes->setValue(Minutes);
    minutes->selectAll();
    auto *explain = new QLabel(QCoreApplication::translate("TimetableDialogs", "Moves every event of \"%1\" by this many minutes: later when the "
                                              "number is positive, earlier when it is negative.")
                                   .arg(Timetable),
                               &dialog);
    explain->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(QCoreApplication::translate("TimetableDialogs", "&Move by"), minutes);
    QDialogButtonBox *buttons = OkCancel(dialog);
    // OK closes at once, with 0 too, so a true result can still mean a shift of no minutes.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(explain);
    layout->addLayout(form);
    layout->addWidget(buttons);
    dialog.setMinimumWidth(360);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Minutes = minutes->value();
    return true;
}
