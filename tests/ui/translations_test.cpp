// The program in the user's language: every text of the sources translated
// in every shipped language, the texts from below the window found again and
// shown translated, the window and Qt's own texts in the language, and
// nothing cut at the smallest window size.

#include "main_window_fixture.h"
#include "core/shown_text.h"
#include "texts/texts.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QXmlStreamReader>

#include <algorithm>
#include <set>

namespace {

const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                                QStringLiteral("it"), QStringLiteral("pl"), QStringLiteral("pt_BR")};

// The %1 … %9 and %n of a text.
std::set<QString> Placeholders(const QString &text)
{
    std::set<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

qsizetype Accelerators(const QString &text)
{
    return text.count(u'&') - 2 * text.count(QStringLiteral("&&"));
}

struct TTsMessage {
    QString Context, Source;
    QStringList Forms; // the translation, or its plural forms
    bool Unfinished = false;
};

QList<TTsMessage> ReadTs(const QString &file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    QList<TTsMessage> messages;
    QXmlStreamReader xml(&f);
    QString context;
    TTsMessage m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            m = {context, {}, {}, false};
        else if (xml.name() == u"source")
            m.Source = xml.readElementText();
        else if (xml.name() == u"translation") {
            const QStringView type = xml.attributes().value(QStringLiteral("type"));
            m.Unfinished = type == u"unfinished" || type == u"vanished" || type == u"obsolete";
            // Either its text, or numerusform children.
            QString text;
            while (!(xml.isEndElement() && xml.name() == u"translation") && !xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == u"numerusform")
                    m.Forms << xml.readElementText();
            }
            if (m.Forms.isEmpty())
                m.Forms << text;
            messages << m;
        }
    }
    EXPECT_FALSE(xml.hasError()) << file.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Makes `language` the user's: QLocale() answers it, and the translators
// follow it.
void SpeakLanguage(const QString &language)
{
    QLocale::setDefault(QLocale(language));
    InstallTranslations(*QCoreApplication::instance());
}

} // namespace

// The shipped files brought up to date with the sources in a scratch copy:
// a text added to the sources and not translated shows up as unfinished.
TEST(Translations, EveryTextOfTheSourcesIsTranslatedInEveryLanguage)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QStringList files;
    for (const QString &language : kLanguages + QStringList{QStringLiteral("en")}) {
        const QString name = QStringLiteral("tavolin_%1.ts").arg(language);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVOLIN_SOURCE_DIR "/translations/") + name, scratch.filePath(name)));
        files << scratch.filePath(name);
    }
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(TAVOLIN_SOURCE_DIR));
    lupdate.start(QStringLiteral(TAVOLIN_LUPDATE),
                  QStringList{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                              QStringLiteral("-extensions"), QStringLiteral("cpp,h"), QStringLiteral("texts"),
                              QStringLiteral("storage"), QStringLiteral("engine"), QStringLiteral("core"),
                              QStringLiteral("service"), QStringLiteral("ui"), QStringLiteral("-ts")} +
                      files.mid(0, kLanguages.size()));
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    // A template the window cannot find again is shown in English.
    std::set<QString> known;
    for (const Text::TTemplate &t : Text::kAll)
        known.insert(QString::fromUtf8(t.Text));
    for (const QString &file : files) {
        const bool english = file.endsWith(QStringLiteral("_en.ts"));
        const QList<TTsMessage> messages = ReadTs(file);
        EXPECT_GT(messages.size(), english ? 3 : 300) << file.toStdString();
        for (const TTsMessage &m : messages) {
            const std::string where = QFileInfo(file).fileName().toStdString() + " " + m.Context.toStdString() +
                                      ": \"" + m.Source.toStdString() + "\"";
            if (m.Context == u"Text") {
                EXPECT_TRUE(known.count(m.Source)) << where << " is missing from Text::kAll";
            }
            EXPECT_FALSE(m.Unfinished) << where << " is not translated";
            for (const QString &form : m.Forms) {
                EXPECT_FALSE(form.isEmpty()) << where << " has an empty translation";
                // A plural form may say "one" instead of %n; every other value stays.
                std::set<QString> wanted = Placeholders(m.Source), got = Placeholders(form);
                wanted.erase(QStringLiteral("%n"));
                got.erase(QStringLiteral("%n"));
                EXPECT_EQ(got, wanted) << where << " -> \"" << form.toStdString() << "\"";
                EXPECT_EQ(Accelerators(form), Accelerators(m.Source)) << where << " -> \"" << form.toStdString() << "\"";
            }
        }
    }
}

class TranslatedTest : public MainWindowTest, public ::testing::WithParamInterface<QString> {
protected:
    void TearDown() override
    {
        SpeakLanguage(QStringLiteral("en_US"));
        MainWindowTest::TearDown();
    }
};

// Each template, filled with its values, and messages made of several come
// back in the user's language with the same values, decimals as the locale
// writes them; a value is shown as it stands, whatever words it holds.
TEST_P(TranslatedTest, MessagesFromBelowTheWindowAreShownInTheLanguage)
{
    SpeakLanguage(GetParam());
    const auto translated = [](const char *t) { return QCoreApplication::translate("Text", t); };
    const QString values[] = {QStringLiteral("Speakers"), QStringLiteral("/srv/bell.wav"), QStringLiteral("17")};
    for (const Text::TTemplate &t : Text::kAll) {
        const TMessage m(t.Text, {values[0], values[1], values[2]});
        QString english = QString::fromUtf8(t.Text), expected = translated(t.Text);
        if (expected.isEmpty())
            expected = english; // made of values only, the same in every language
        for (int k = 0; k < 3; ++k) {
            english.replace(QStringLiteral("%%1").arg(k + 1), values[k]);
            expected.replace(QStringLiteral("%%1").arg(k + 1), values[k]);
        }
        EXPECT_EQ(m.English(), english) << t.Id;
        EXPECT_EQ(ShownText(m), expected) << t.Id;
    }

    const TMessage late = Both(TMessage(Text::LateBy, {TMessage::Decimal(2.7), Text::FileSlowToOpen}),
                               TMessage(Text::PlayedOnDefault, {TMessage(Text::NotConnected, {values[0]})}));
    EXPECT_EQ(late.English(), QStringLiteral("by 2.7 s; its file took that long to open; played on the default output: "
                                             "Speakers is not connected"));
    const QString shownLate = translated(Text::LateBy).arg(QLocale().toString(2.7, 'f', 1), translated(Text::FileSlowToOpen)) +
                              QStringLiteral("; ") +
                              translated(Text::PlayedOnDefault).arg(translated(Text::NotConnected).arg(values[0]));
    EXPECT_EQ(ShownText(late), shownLate);
    const std::optional<TMessage> reread = TMessage::FromData(late.ToData());
    ASSERT_TRUE(reread) << late.ToData().toStdString();
    EXPECT_EQ(*reread, late) << "as the history file keeps it";
    EXPECT_EQ(ShownText(*reread), shownLate);

    // An output named with a template's own words, and a file named "%2":
    // the values are the values, and no template is found inside them.
    const QString tricky = QStringLiteral("played on the default output: Hall");
    EXPECT_EQ(ShownText(TMessage(Text::NotConnected, {tricky})), translated(Text::NotConnected).arg(tricky));
    EXPECT_EQ(ShownText(TMessage(Text::OutputFailed, {QStringLiteral("%2"), QStringLiteral("it is a folder, not a file")})),
              translated(Text::OutputFailed).arg(QStringLiteral("%2"), QStringLiteral("it is a folder, not a file")));
    EXPECT_EQ(ShownText(TMessage::Verbatim(values[1])), values[1]);
    EXPECT_EQ(ShownText(TMessage()), QString());
}

// The window's commands and menus, Qt's own buttons, the weekdays and the
// command line's help are all in the language.
TEST_P(TranslatedTest, TheWindowSpeaksTheLanguage)
{
    auto texts = [](const TfmMain &w) {
        std::map<QString, QString> t;
        for (const QAction *a : w.findChildren<QAction *>())
            if (!a->objectName().isEmpty() && !a->text().isEmpty())
                t[a->objectName()] = a->text();
        const QList<QAction *> menus = w.menuBar()->actions();
        for (int i = 0; i < menus.size(); ++i)
            t[QStringLiteral("menu %1").arg(i)] = menus[i]->text();
        return t;
    };
    const std::map<QString, QString> english = texts(*open());

    SpeakLanguage(GetParam());
    const auto w = open();
    const std::map<QString, QString> shown = texts(*w);
    ASSERT_EQ(shown.size(), english.size());
    // Each its translation, which differs from the English but where the
    // language has the same word ("File" in Italian).
    for (const auto &[name, text] : english)
        EXPECT_EQ(shown.at(name), QCoreApplication::translate("TfmMain", text.toUtf8().constData()))
            << name.toStdString() << " is not translated";
    EXPECT_GT(std::count_if(english.begin(), english.end(),
                            [&](const auto &e) { return shown.at(e.first) != e.second; }),
              qsizetype(english.size() * 3 / 4));
    // The weekdays in the language, from the first day of its week.
    EXPECT_EQ(grid(*w)->model()->headerData(TScheduleGrid::colMon, Qt::Horizontal).toString(),
              QLocale(GetParam()).dayName(1, QLocale::ShortFormat));
    EXPECT_EQ(grid(*w)->horizontalHeader()->logicalIndex(TScheduleGrid::colMon),
              int(TScheduleGrid::colMon) + QLocale(GetParam()).firstDayOfWeek() - int(Qt::Monday));

    QMessageBox box(QMessageBox::Question, QStringLiteral("Tavolin"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_NE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes")) << "Qt's own texts";

    // The real program, as a user starts it with the desktop in that language.
    QProcess help;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANGUAGE"), GetParam());
    env.insert(QStringLiteral("LANG"), GetParam() + QStringLiteral(".UTF-8"));
    help.setProcessEnvironment(env);
    help.start(QStringLiteral(TAVOLIN_EXE), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(20000));
    const QString printed = QString::fromUtf8(help.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QCoreApplication::translate("TCommandLine", "Plays audio files at fixed times of day.")))
        << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("Plays audio files"))) << printed.toStdString();
    EXPECT_EQ(help.readAllStandardError(), QByteArray()) << "the help alone, no line of the log";

    // Setting the web page's password, from a script: its words too.
    QTemporaryDir folder;
    QProcess password;
    password.setProcessEnvironment(env);
    password.start(QStringLiteral(TAVOLIN_EXE), {QStringLiteral("--set-password"), QStringLiteral("--config"),
                                                 folder.filePath(QStringLiteral("settings.xml"))});
    password.write("bells at the door\nbells at the gate\n");
    password.closeWriteChannel();
    ASSERT_TRUE(password.waitForFinished(20000));
    EXPECT_EQ(password.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(password.readAllStandardError()).trimmed(),
              QCoreApplication::translate("WebAdmin", "The two passwords differ; nothing changed."));
    EXPECT_NE(QCoreApplication::translate("WebAdmin", "The two passwords differ; nothing changed."),
              QStringLiteral("The two passwords differ; nothing changed."));
}

// At 700×300 no label, button or column title of the window is narrower
// than its text, and the toolbar hides no command that it shows in English.
TEST_P(TranslatedTest, NothingIsCutAtTheSmallestSize)
{
    auto look = [](const TfmMain &w, QStringList &cut) {
        for (const QWidget *widget : w.findChildren<QWidget *>()) {
            if (!widget->isVisible())
                continue;
            const auto *label = qobject_cast<const QLabel *>(widget);
            const auto *button = qobject_cast<const QAbstractButton *>(widget);
            if ((label && !label->wordWrap() && !label->text().isEmpty()) || (button && !button->text().isEmpty()))
                if (widget->width() < widget->minimumSizeHint().width())
                    cut << (label ? label->text() : button->text());
        }
        // The grid's column titles too.
        const QHeaderView *header = grid(w)->horizontalHeader();
        for (int c = 0; c < header->count(); ++c) {
            const QString title = header->model()->headerData(c, Qt::Horizontal).toString();
            if (header->sectionSize(c) < QFontMetrics(header->font()).horizontalAdvance(title))
                cut << title;
        }
        const auto *more = Named<QToolButton>(*Named<QToolBar>(w, "ToolBar1"), "qt_toolbar_ext_button");
        return more->isVisible();
    };
    auto english = open();
    english->resize(700, 300);
    QApplication::processEvents();
    QStringList cut;
    const bool englishOverflows = look(*english, cut);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
    english.reset();

    SpeakLanguage(GetParam());
    const auto w = open();
    w->resize(700, 300);
    QApplication::processEvents();
    EXPECT_EQ(w->size(), QSize(700, 300));
    EXPECT_EQ(look(*w, cut), englishOverflows) << "the toolbar's commands need more room than in English";
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
}

// At 700×300, paused on a day off, the status line's texts each show whole
// (wrapped where they need it) and none runs into another.
TEST_P(TranslatedTest, TheStatusLineFitsWhilePausedOnADayOff)
{
    writeSettings("<Schedule><Events><Event TimeSeconds=\"45000\" Name=\"Lunch\" " EVERY_DAY "/></Events>"
                  "<DaysOff><DayOff From=\"2026-12-08\" To=\"2026-12-08\" Name=\"Winter fair\"/></DaysOff>"
                  "</Schedule>");
    ManualClock clock(QDateTime(QDate(2026, 12, 8), QTime(9, 0, 0)));
    SpeakLanguage(GetParam());
    const auto w = open(&clock);
    w->resize(700, 300);
    action(*w, "actPauseSchedule")->trigger();
    QTest::qWait(1200); // the next-bell line follows the clock every second
    EXPECT_EQ(w->size(), QSize(700, 300));
    std::vector<const QLabel *> lines;
    for (const char *name : {"PausedLine", "NextBell"}) {
        const auto *line = Named<QLabel>(*w, name);
        ASSERT_TRUE(line->isVisible()) << name;
        lines.push_back(line);
        const QString text = line->text();
        if (line->wordWrap()) {
            EXPECT_GE(line->height(), line->heightForWidth(line->width())) << name << " is cut: " << text.toStdString();
        } else {
            EXPECT_GE(line->width(), line->sizeHint().width()) << name << " is cut: " << text.toStdString();
        }
    }
    const QRect paused(lines[0]->mapTo(w.get(), QPoint()), lines[0]->size());
    const QRect next(lines[1]->mapTo(w.get(), QPoint()), lines[1]->size());
    EXPECT_FALSE(paused.intersects(next));
    EXPECT_TRUE(w->rect().contains(paused) && w->rect().contains(next));
}

// The timetable every schedule has is shown by its name in the language,
// in the window's chooser and in the calendar; the file keeps "Regular".
TEST_P(TranslatedTest, RegularIsShownInTheLanguageAndKeptInTheFile)
{
    writeSettings("<Schedule><Events/></Schedule>");
    ManualClock clock(QDateTime(QDate(2026, 12, 8), QTime(9, 0, 0)));
    SpeakLanguage(GetParam());
    const QString regular = QCoreApplication::translate("Timetables", "Regular");
    EXPECT_NE(regular, QStringLiteral("Regular"));
    const auto w = open(&clock);
    EXPECT_EQ(Named<QComboBox>(*w, "cbTimetable")->itemText(0), regular);
    QString rings, listed;
    WhenModal calendar([&](QWidget *m) {
        WhenModal add([&](QWidget *d) {
            auto *choice = Named<QComboBox>(*d, "cbRings");
            choice->setFocus();
            QTest::keyClick(choice, Qt::Key_Down);
            rings = choice->currentText();
            QTest::mouseClick(Named<QPushButton>(*d, "btOK"), Qt::LeftButton);
        });
        Named<QPushButton>(*m, "btAdd")->click();
        EXPECT_TRUE(add.seen());
        auto *list = Named<QTreeWidget>(*m, "CalendarList");
        if (list->topLevelItemCount() > 0)
            listed = list->topLevelItem(0)->text(3);
        Named<QPushButton>(*m, "btClose")->click();
    });
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(calendar.seen());
    EXPECT_TRUE(rings.contains(regular) && !rings.contains(QStringLiteral("Regular"))) << rings.toStdString();
    EXPECT_TRUE(listed.contains(regular) && !listed.contains(QStringLiteral("Regular"))) << listed.toStdString();
    EXPECT_TRUE(ReadFile(folder + QStringLiteral("/settings.xml")).contains("Timetable=\"Regular\""));

    // Nor can another timetable take the name it is shown by.
    bool stayed = false;
    WhenModal named([&](QWidget *d) {
        EXPECT_TRUE(Named<QRadioButton>(*d, "rbCopy")->text().contains(regular));
        auto *name = Named<QLineEdit>(*d, "edName");
        name->setFocus();
        name->setText(regular); // QTest types no "ä" or "ł"
        MessageBoxAnswer refused(QMessageBox::Ok);
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_TRUE(refused.text().contains(regular)) << refused.text().toStdString();
        stayed = d->isVisible();
        static_cast<QDialog *>(d)->reject();
    });
    action(*w, "actNewTimetable")->trigger();
    EXPECT_TRUE(named.seen());
    EXPECT_TRUE(stayed) << "refused";
    EXPECT_EQ(Named<QComboBox>(*w, "cbTimetable")->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });
