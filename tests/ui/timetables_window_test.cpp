// Timetables in the window, as a user keeps them: a timetable made as a copy
// of the one shown, shifted for a late start, chosen for dates in the
// calendar and for today alone, and kept while a date uses it.

#include "main_window_fixture.h"

#include <QRadioButton>
#include <QSpinBox>

namespace {

// Follows one timetable from its making to its first bell in a single long test, where each step
// builds on the state the last one left. Commands open modal dialogs, so the steps for a dialog
// are set up before the command that opens it, and nested the same way when one dialog opens
// another. Results are read from the grid, from the messages and from the saved settings file.
// Time is a manual clock, set by hand to the moments when a bell is due or must stay silent.
class TimetablesWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The base goes first, and the settings are written before the window opens, so that it
        // loads them. 28800 is 8:00 and 54000 is 15:00, both still ahead of the clock's 7:00.
        MainWindowTest::SetUp();
        writeSettings("<Schedule><Events>"
                      "<Event TimeSeconds=\"28800\" Name=\"First bell\" " EVERY_DAY " AudioFile=\"" +
                      sound(QStringLiteral("first.wav")).toUtf8() + "\"/>"
                      "<Event TimeSeconds=\"54000\" Name=\"Last bell\" " EVERY_DAY " AudioFile=\"" +
                      sound(QStringLiteral("last.wav")).toUtf8() + "\"/>"
                      "</Events></Schedule>");
        w = open(&clock);
        // Shortcuts and typed keys need an active window, so each test starts with one.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    QComboBox *chooser() const { return Named<QComboBox>(*w, "cbTimetable"); }
    QStringList times() const
    {
        QStringList t;
        // Body rows count from 1, hence the loop up to and including BodyRows().
        for (int r = 1; r <= grid(*w)->BodyRows(); ++r)
            t << cell(*w, r, TScheduleGrid::colTime);
        return t;
    }
    // Runs the command and acts in the dialog it opens.
    void inDialog(const char *command, const std::function<void(QWidget &)> &act)
    {
        // The trigger below returns only when the dialog has closed, so act must be in place by
        // then and must close it. seen() catches a command that opened nothing.
        WhenModal inside([&](QWidget *d) { act(*d); });
        action(*w, command)->trigger();
        EXPECT_TRUE(inside.seen()) << command;
    }
    static void type(QWidget *edit, const QString &text)
    {
        edit->setFocus();
        // Selects what is there, so that the typed text replaces it instead of being added to it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }
    QString saved() const { return QString::fromUtf8(ReadFile(folder + QStringLiteral("/settings.xml"))); }

    const QDate kMonday{2026, 12, 7};
    // Declared before the window, which holds its address, so that the clock is destroyed after
    // it.
    ManualClock clock{QDateTime(kMonday, QTime(7, 0, 0))};
    std::unique_ptr<TfmMain> w;
};

TEST_F(TimetablesWindowTest, ALateStartTimetableIsMadeShiftedAndRungForADate)
{
    EXPECT_EQ(chooser()->currentText(), QStringLiteral("Regular"));
    EXPECT_FALSE(action(*w, "actDeleteTimetable")->isEnabled()) << "Regular is always there";
    // Paused while the timetables are edited; Ctrl+R resumes before the bells are tried.
    QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(paused(*w));

    // A copy of Regular, as offered: its name, Enter.
    inDialog("actNewTimetable", [&](QWidget &d) {
        EXPECT_TRUE(Named<QRadioButton>(d, "rbCopy")->isChecked());
        EXPECT_EQ(Named<QRadioButton>(d, "rbCopy")->text(), QStringLiteral("A &copy of the events of \"Regular\""));
        type(Named<QLineEdit>(d, "edName"), QStringLiteral("Late start"));
        QTest::keyClick(Named<QLineEdit>(d, "edName"), Qt::Key_Return);
    });
    EXPECT_EQ(chooser()->currentText(), QStringLiteral("Late start")) << "the new one is shown";
    EXPECT_EQ(names(*w), (QStringList{QStringLiteral("First bell"), QStringLiteral("Last bell")}));

    // Two hours later, every event.
    inDialog("actShiftTimes", [&](QWidget &d) {
        // 120 minutes are 7200 seconds: 28800 becomes 36000, 10:00, and 54000 becomes 61200,
        // 17:00.
        type(Named<QSpinBox>(d, "edMinutes"), QStringLiteral("120"));
        QTest::keyClick(Named<QSpinBox>(d, "edMinutes"), Qt::Key_Return);
    });
    EXPECT_EQ(times(), (QStringList{QStringLiteral("10:00:00 AM"), QStringLiteral("5:00:00 PM")}));
    {
        // Nine hours would take the last bell past midnight: refused, and said why.
        MessageBoxSequence ok({QMessageBox::Ok});
        inDialog("actShiftTimes", [&](QWidget &d) {
            // 17:00 plus 540 minutes would be 26:00. The first bell would fit, at 19:00, yet it
            // stays too: a shift moves every event or none.
            type(Named<QSpinBox>(d, "edMinutes"), QStringLiteral("540"));
            QTest::keyClick(Named<QSpinBox>(d, "edMinutes"), Qt::Key_Return);
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ok.texts().isEmpty(); }, 3000));
        EXPECT_TRUE(ok.texts()[0].startsWith(
            QStringLiteral("\"Last bell\" at 5:00:00 PM would move past midnight. Nothing was moved.")))
            << ok.texts()[0].toStdString();
        EXPECT_EQ(times(), (QStringList{QStringLiteral("10:00:00 AM"), QStringLiteral("5:00:00 PM")}));
    }
    chooser()->setFocus();
    QTest::keyClick(chooser(), Qt::Key_Up); // back to Regular: untouched
    EXPECT_EQ(chooser()->currentText(), QStringLiteral("Regular"));
    EXPECT_EQ(times(), (QStringList{QStringLiteral("8:00:00 AM"), QStringLiteral("3:00:00 PM")}));

    // The calendar: a snow week ahead uses it, and today too.
    bool seen = false;
    // Only set up here; it acts when Ctrl+D opens the calendar further down.
    WhenModal calendar([&](QWidget *m) {
        seen = true;
        WhenModal add([&](QWidget *d) {
            // The date fields are told apart by accessible name: "From" gets Monday, January 11,
            // the other Friday, January 15.
            for (auto *date : d->findChildren<QDateEdit *>())
                date->setDate(date->accessibleName() == QStringLiteral("From") ? QDate(2027, 1, 11) : QDate(2027, 1, 15));
            type(Named<QLineEdit>(*d, "edName"), QStringLiteral("Snow week"));
            auto *rings = Named<QComboBox>(*d, "cbRings");
            rings->setFocus();
            QTest::keyClick(rings, Qt::Key_Down); // from "No bells" to the first timetable
            // The second step passes Regular and lands on Late start.
            QTest::keyClick(rings, Qt::Key_Down);
            EXPECT_EQ(rings->currentText(), QStringLiteral("The Late start timetable"));
            static_cast<QDialog *>(d)->accept();
        });
        Named<QPushButton>(*m, "btAdd")->click();
        EXPECT_TRUE(add.seen());
        WhenModal today([&](QWidget *d) {
            EXPECT_EQ(Named<QComboBox>(*d, "cbTimetable")->currentText(), QStringLiteral("Late start"));
            Named<QPushButton>(*d, "btOK")->click();
        });
        Named<QPushButton>(*m, "btUseTimetableToday")->click();
        EXPECT_TRUE(today.seen());
        auto *list = Named<QTreeWidget>(*m, "CalendarList");
        QStringList rows;
        // Columns 2 and 3 are joined to compare each row as one text. Today's entry was added last
        // but is listed first, its date being the earlier.
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(2) + u'|' + list->topLevelItem(i)->text(3);
        EXPECT_EQ(rows, (QStringList{QStringLiteral("Late start today|Late start timetable"),
                                     QStringLiteral("Snow week|Late start timetable")}));
        Named<QPushButton>(*m, "btClose")->click();
    });
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // Returns once the calendar has closed, so the checks below see its entries already saved.
    QTest::keyClick(w.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(saved().contains(QStringLiteral("<SpecialDay From=\"2027-01-11\" To=\"2027-01-15\" Timetable=\"Late start\" "
                                                "Name=\"Snow week\" />")))
        << saved().toStdString();
    auto *next = Named<QLabel>(*w, "NextBell");
    EXPECT_TRUE(next->text().startsWith(QStringLiteral("Today: Late start timetable"))) << next->text().toStdString();

    // Used by dates, it cannot be deleted; the refusal names them.
    chooser()->setFocus();
    QTest::keyClick(chooser(), Qt::Key_Down);
    ASSERT_EQ(chooser()->currentText(), QStringLiteral("Late start"));
    {
        MessageBoxAnswer ok(QMessageBox::Ok);
        action(*w, "actDeleteTimetable")->trigger();
        // A range is named with both its dates, a single day with one. Snow week comes first here,
        // though the calendar lists it second.
        EXPECT_EQ(ok.text(), QStringLiteral("The timetable \"Late start\" is used by Snow week (1/11/27 – 1/15/27), "
                                            "Late start today (12/7/26). Change or delete those entries in the "
                                            "calendar first."));
    }
    // Regular and Late start are both still there.
    EXPECT_EQ(chooser()->count(), 2);

    // Today rings the late start: nothing at 8:00, its first bell at 10:00.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_FALSE(paused(*w));
    // A tenth of a second past Regular's first bell, which would ring now if today's entry did not
    // replace Regular.
    clock.set(QDateTime(kMonday, QTime(8, 0, 0, 100)));
    // Real time, with the event loop running while the manual clock stands still: a bell wrongly
    // due gets its chance to start before the check.
    QTest::qWait(1200);
    EXPECT_EQ(audio.lastHandle(), 0u) << "Regular's first bell stays quiet today";
    // Row 1 is the first bell of Late start, which the window has shown since it was chosen for
    // the delete above.
    ring(clock, QDateTime(kMonday, QTime(10, 0, 0, 100)), *w, 1);
    EXPECT_TRUE(saved().contains(QStringLiteral("<Timetable Name=\"Late start\">")));
}

} // namespace
