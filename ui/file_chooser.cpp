/*
 * Both functions share one chooser, built on first use, so it can be set or asked even while other
 * statics are still being initialised.
 */
#include "ui/file_chooser.h"

#include <QFileDialog>

namespace {
TFileChooser &chooser()
{
    static TFileChooser set;
    return set;
}
} // namespace

QString ChooseFileToOpen(QWidget *parent, const QString &caption, const QString &start, const QString &filter)
{
    if (chooser())
        return chooser()(parent, caption, start, filter);
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

void SetFileChooser(TFileChooser set)
{
    chooser() = std::move(set);
}
