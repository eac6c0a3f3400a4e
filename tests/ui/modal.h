#pragma once
// Answers modal dialogs from the event loop, as a user would, while the code
// under test waits in exec().

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

// Once a modal window shows (one that `wanted` accepts, when given), runs
// `act` on it (once), as soon as it is the active window: a user types only
// into that one, and before, on a busy machine, a key such as Return would
// still reach the window under it and its shortcuts. The file dialog, which
// never becomes active offscreen and is only told its file, is acted on at
// once.
class WhenModal {
public:
    explicit WhenModal(std::function<void(QWidget *)> act, std::function<bool(QWidget *)> wanted = {})
        : m_act(std::move(act))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, wanted] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || (wanted && !wanted(modal)))
                return;
            m_timer.stop();
            m_seen = true;
            if (!qobject_cast<QFileDialog *>(modal) && !hasKeys(modal)) {
                const QPointer<QWidget> shown(modal);
                modal->activateWindow();
                EXPECT_TRUE(QTest::qWaitFor([&] { return !shown || hasKeys(shown); }, 10000))
                    << "the modal window never took the keys";
                if (!shown)
                    return;
            }
            m_act(modal);
        });
        m_timer.start();
    }
    bool seen() const { return m_seen; }

private:
    // Keys typed now go to `window`: it is the active window and holds the focus.
    static bool hasKeys(QWidget *window)
    {
        QWidget *focus = QApplication::focusWidget();
        return QApplication::activeWindow() == window && focus && (focus == window || window->isAncestorOf(focus));
    }

    std::function<void(QWidget *)> m_act;
    QTimer m_timer;
    bool m_seen = false;
};

// Answers the next message box with `button`, and keeps its text. Another
// modal window showing meanwhile (the one the box will come from) is left
// alone.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button)
        : m_when(
              [this, button](QWidget *w) {
                  auto *box = static_cast<QMessageBox *>(w);
                  m_text = box->text();
                  box->button(button) ? box->button(button)->click() : box->done(button);
              },
              [](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; })
    {
    }
    QString text() const { return m_text; }

private:
    QString m_text;
    WhenModal m_when;
};

// Answers the message boxes that show one after another, in order, and keeps
// the text of each.
class MessageBoxSequence {
public:
    // `before` runs before each answer, with its place in the sequence.
    explicit MessageBoxSequence(std::vector<QMessageBox::StandardButton> answers,
                                std::function<void(int)> before = {})
        : m_answers(std::move(answers))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, before] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == m_last || size_t(m_texts.size()) == m_answers.size())
                return;
            m_last = box;
            if (before)
                before(int(m_texts.size()));
            m_texts << box->text() + u' ' + box->informativeText();
            QAbstractButton *button = box->button(m_answers[size_t(m_texts.size() - 1)]);
            ASSERT_TRUE(button) << "no such button in: " << m_texts.last().toStdString();
            m_buttons << button->text();
            button->click();
        });
        m_timer.start();
    }
    QStringList texts() const { return m_texts; }
    QStringList buttons() const { return m_buttons; }

private:
    std::vector<QMessageBox::StandardButton> m_answers;
    QStringList m_texts, m_buttons;
    QPointer<QMessageBox> m_last;
    QTimer m_timer;
};
