#pragma once
// Answers the program's file choosers, as a user who picks a file would,
// while it lives: each question takes the next answer (none left: the user
// chose nothing). Keeps what each question offered.

#include "ui/file_chooser.h"

#include <QStringList>

class ChosenFiles {
public:
    explicit ChosenFiles(QStringList answers) : m_answers(std::move(answers))
    {
        SetFileChooser([this](QWidget *, const QString &caption, const QString &, const QString &filter) {
            m_captions << caption;
            m_filters << filter;
            return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        });
    }
    ~ChosenFiles() { SetFileChooser({}); }
    ChosenFiles(const ChosenFiles &) = delete;
    ChosenFiles &operator=(const ChosenFiles &) = delete;

    // The captions and the filters (QFileDialog's form) of the questions asked.
    QStringList captions() const { return m_captions; }
    QStringList filters() const { return m_filters; }

private:
    QStringList m_answers, m_captions, m_filters;
};
