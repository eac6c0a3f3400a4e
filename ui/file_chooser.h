#pragma once
// Where the windows ask the user for a file to open. The program's is Qt's
// file dialog; tests set a chooser of their own, as they set the clock, so
// that no test depends on how that dialog shows.

#include <QString>

#include <functional>

class QWidget;

// Answers the chosen file's path, or nothing when the user chose none.
// `filter` is in QFileDialog's form ("Kind (*.a *.b);;All files (*)").
using TFileChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &start,
                                           const QString &filter)>;

QString ChooseFileToOpen(QWidget *parent, const QString &caption, const QString &start, const QString &filter);

// Sets the chooser ChooseFileToOpen asks; an empty one puts Qt's dialog back.
void SetFileChooser(TFileChooser chooser);
