// The calendar's entry dialog by keys, in German and in English: dates typed
// whole in the locale's form, the date picker from the keyboard, the
// question before a long entry is saved, and room for the titles.

#include "main_window_fixture.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>

#include <optional>

namespace {

class CalendarWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        writeSettings("<Schedule><Events/><Timetables><Timetable Name=\"Exam day\"/></Timetables></Schedule>");
    }
    void TearDown() override
    {
        speak(QStringLiteral("en_US"));
        MainWindowTest::TearDown();
    }
    // Makes `language` the user's: QLocale() answers it, and the translators follow it.
    static void speak(const QString &language)
    {
        QLocale::setDefault(QLocale(language));
        InstallTranslations(*QCoreApplication::instance());
    }
    // Opens the calendar and runs `act` in it.
    void inCalendar(const std::function<void(QWidget &)> &act)
    {
        if (!w)
            w = open(&clock);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        WhenModal calendar([&](QWidget *m) {
            act(*m);
            Named<QPushButton>(*m, "btClose")->click();
        });
        QTest::keyClick(w.get(), Qt::Key_D, Qt::ControlModifier);
        EXPECT_TRUE(calendar.seen());
    }
    // Clicks `button` of the calendar and runs `act` in the dialog it opens.
    static void inDialog(QWidget &calendar, const char *button, const std::function<void(QWidget &)> &act)
    {
        WhenModal dialog([&](QWidget *d) { act(*d); });
        Named<QPushButton>(calendar, button)->click();
        EXPECT_TRUE(dialog.seen()) << button;
    }
    // Looked up when needed: a dialog that says nothing has no such label.
    static QString problem(QWidget &dialog)
    {
        const auto *label = dialog.findChild<QLabel *>(QStringLiteral("DateProblem"));
        return label ? label->text() : QString();
    }
    static void ok(QWidget &dialog)
    {
        auto *box = dialog.findChild<QDialogButtonBox *>();
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }
    QString saved() const { return QString::fromUtf8(ReadFile(folder + QStringLiteral("/settings.xml"))); }

    const QDate kToday{2026, 12, 23};
    ManualClock clock{QDateTime(kToday, QTime(9, 0, 0))};
    std::unique_ptr<TfmMain> w;
};

// Typed into To, after Shift+Tab from the name (or over the whole date with Ctrl+A),
// with From the 23rd of December 2026: read whole, in the locale's order.
TEST_F(CalendarWindowTest, TypedDatesAreReadWholeInTheLocalesOrder)
{
    struct Case {
        const char *typed;
        std::optional<QDate> date; // none: not taken
        bool selectAllFirst = false;
    };
    const QDate jan6(2027, 1, 6);
    const std::map<QString, std::vector<Case>> cases = {
        {QStringLiteral("de"),
         {{"06012027", jan6},
          {"06.01.2027", jan6, true},
          {"6.1.2027", jan6},
          {"6.1.27", jan6},
          {"060127", jan6},
          {"6/1/2027", jan6},
          {"0601", jan6},
          {"6.1.", jan6},
          {"24.12.", QDate(2026, 12, 24)},
          {"31.02.2027", std::nullopt},
          {"22.12.2026", std::nullopt},
          {"0612027", std::nullopt},
          {"6. Januar", std::nullopt}}},
        {QStringLiteral("en_US"),
         {{"01062027", jan6},
          {"1/6/2027", jan6},
          {"1/6/27", jan6},
          {"06012027", QDate(2027, 6, 1)},
          {"12/24", QDate(2026, 12, 24)},
          {"13/1/2027", std::nullopt}}},
    };
    for (const auto &[language, typedCases] : cases) {
        speak(language);
        w.reset(); // the window in the language
        inCalendar([&](QWidget &calendar) {
            for (const Case &c : typedCases) {
                SCOPED_TRACE(language.toStdString() + " " + c.typed);
                inDialog(calendar, "btAdd", [&](QWidget &d) {
                    auto *to = Named<QDateEdit>(d, "edTo");
                    auto *name = Named<QLineEdit>(d, "edName");
                    auto *edit = to->findChild<QLineEdit *>();
                    name->setFocus();
                    QTest::keyClick(name, Qt::Key_Backtab);
                    ASSERT_EQ(QApplication::focusWidget(), to);
                    if (c.selectAllFirst)
                        QTest::keyClick(to, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(to, QString::fromUtf8(c.typed));
                    QTest::keyClick(to, Qt::Key_Tab);
                    EXPECT_EQ(QApplication::focusWidget(), name) << "Tab leaves the date";
                    EXPECT_EQ(to->date().toString(Qt::ISODate).toStdString(),
                              c.date.value_or(kToday).toString(Qt::ISODate).toStdString());
                    if (c.date) {
                        EXPECT_EQ(problem(d).toStdString(), "");
                        EXPECT_EQ(edit->text(), QLocale().toString(*c.date, to->displayFormat()));
                    } else {
                        EXPECT_NE(problem(d).toStdString(), "") << "said beside the dates";
                        EXPECT_EQ(edit->text().toStdString(), c.typed) << "kept as typed";
                        EXPECT_EQ(to->accessibleDescription(), problem(d));
                        ok(d);
                        EXPECT_TRUE(d.isVisible()) << "OK takes no date that cannot be read";
                    }
                    static_cast<QDialog &>(d).reject();
                });
            }
        });
    }
    EXPECT_FALSE(saved().contains(QStringLiteral("<DayOff"))) << "each was cancelled";
}

// F4 and Alt+Down open the date picker, where the arrow keys choose and
// Enter takes the day; Escape closes it.
TEST_F(CalendarWindowTest, TheDatePickerOpensFromTheKeyboard)
{
    speak(QStringLiteral("de"));
    inCalendar([&](QWidget &calendar) {
        inDialog(calendar, "btAdd", [&](QWidget &d) {
            auto *from = Named<QDateEdit>(d, "edFrom");
            auto *to = Named<QDateEdit>(d, "edTo");
            from->setFocus();
            QTest::keyClick(from, Qt::Key_F4);
            QWidget *popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr) << "F4 opened nothing";
            auto *picker = popup->findChild<QCalendarWidget *>();
            ASSERT_NE(picker, nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
            EXPECT_EQ(from->date(), kToday.addDays(1));
            EXPECT_EQ(to->date(), kToday.addDays(1)) << "To follows";

            to->setFocus();
            QTest::keyClick(to, Qt::Key_Down, Qt::AltModifier);
            ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "Alt+Down opened nothing";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
            EXPECT_EQ(to->date(), kToday.addDays(1));
            static_cast<QDialog &>(d).reject();
        });
    });
}

// A day off longer than 60 days asks before it is saved: No goes back to
// the dates, Yes saves it. Changing only its name later asks nothing.
TEST_F(CalendarWindowTest, ALongEntryAsksOnceBeforeItIsSaved)
{
    speak(QStringLiteral("de"));
    inCalendar([&](QWidget &calendar) {
        inDialog(calendar, "btAdd", [&](QWidget &d) {
            auto *to = Named<QDateEdit>(d, "edTo");
            to->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(to, QStringLiteral("31.03.2027"));
            MessageBoxSequence answers({QMessageBox::No, QMessageBox::Yes});
            ok(d);
            EXPECT_TRUE(d.isVisible()) << "No: back to the dates";
            EXPECT_EQ(d.focusWidget(), to);
            EXPECT_FALSE(saved().contains(QStringLiteral("<DayOff")));
            ok(d);
            ASSERT_EQ(answers.texts().size(), 2);
            EXPECT_TRUE(answers.texts()[0].contains(QStringLiteral("99"))) << answers.texts()[0].toStdString();
            EXPECT_TRUE(answers.texts()[0].contains(QStringLiteral("23.12.2026"))) << answers.texts()[0].toStdString();
        });
        EXPECT_TRUE(saved().contains(QStringLiteral("<DayOff From=\"2026-12-23\" To=\"2027-03-31\"")))
            << saved().toStdString();

        auto *list = Named<QTreeWidget>(calendar, "CalendarList");
        list->setCurrentItem(list->topLevelItem(0));
        MessageBoxAnswer none(QMessageBox::Yes);
        inDialog(calendar, "btEdit", [&](QWidget &d) {
            auto *name = Named<QLineEdit>(d, "edName");
            name->setFocus();
            QTest::keyClicks(name, QStringLiteral("Umbau"));
            ok(d);
        });
        EXPECT_EQ(none.text().toStdString(), "") << "asked again";
        EXPECT_TRUE(saved().contains(QStringLiteral("Name=\"Umbau\""))) << saved().toStdString();
    });
}

// A dialog of the calendar is wide enough for its title beside the frame's
// buttons, in German too ("Klingelplan für heute wählen").
TEST_F(CalendarWindowTest, TheDialogsHaveRoomForTheirTitles)
{
    speak(QStringLiteral("de"));
    inCalendar([&](QWidget &calendar) {
        for (const char *button : {"btUseTimetableToday", "btAdd"})
            inDialog(calendar, button, [&](QWidget &d) {
                QFont bold = QApplication::font("QMdiSubWindowTitleBar");
                bold.setBold(true);
                EXPECT_GE(d.width(), QFontMetrics(bold).horizontalAdvance(d.windowTitle()) + 100)
                    << d.windowTitle().toStdString();
                static_cast<QDialog &>(d).reject();
            });
    });
}

} // namespace
