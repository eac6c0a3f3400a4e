#pragma once
// Answers modal dialogs from the event loop, as a user would, while the code
// under test waits in exec().

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

// Once a modal window shows, runs `act` on it (once).
class WhenModal {
public:
    explicit WhenModal(std::function<void(QWidget *)> act) : fAct(std::move(act))
    {
        fTimer.setInterval(10);
        QObject::connect(&fTimer, &QTimer::timeout, &fTimer, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            fTimer.stop();
            fSeen = true;
            fAct(modal);
        });
        fTimer.start();
    }
    bool seen() const { return fSeen; }

private:
    std::function<void(QWidget *)> fAct;
    QTimer fTimer;
    bool fSeen = false;
};

// Answers the next message box with `button`, and keeps its text.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button)
        : fWhen([this, button](QWidget *w) {
              auto *box = qobject_cast<QMessageBox *>(w);
              if (!box)
                  return;
              fText = box->text();
              box->button(button) ? box->button(button)->click() : box->done(button);
          })
    {
    }
    QString text() const { return fText; }

private:
    QString fText;
    WhenModal fWhen;
};

// Answers the message boxes that show one after another, in order, and keeps
// the text of each.
class MessageBoxSequence {
public:
    // `before` runs before each answer, with its place in the sequence.
    explicit MessageBoxSequence(std::vector<QMessageBox::StandardButton> answers,
                                std::function<void(int)> before = {})
        : fAnswers(std::move(answers))
    {
        fTimer.setInterval(10);
        QObject::connect(&fTimer, &QTimer::timeout, &fTimer, [this, before] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == fLast || size_t(fTexts.size()) == fAnswers.size())
                return;
            fLast = box;
            if (before)
                before(int(fTexts.size()));
            fTexts << box->text() + u' ' + box->informativeText();
            QAbstractButton *button = box->button(fAnswers[size_t(fTexts.size() - 1)]);
            ASSERT_TRUE(button) << "no such button in: " << fTexts.last().toStdString();
            fButtons << button->text();
            button->click();
        });
        fTimer.start();
    }
    QStringList texts() const { return fTexts; }
    QStringList buttons() const { return fButtons; }

private:
    std::vector<QMessageBox::StandardButton> fAnswers;
    QStringList fTexts, fButtons;
    QPointer<QMessageBox> fLast;
    QTimer fTimer;
};
