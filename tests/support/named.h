#pragma once
// Reaching a window's controls as a user finds them: by the name each one
// is given, never through the window's members.

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

namespace testsupport {

// The child of `parent`, at any depth, of type T called `name`. A missing
// one fails the test and ends the program, which could only crash on it.
template <class T>
T *Named(const QObject &parent, const char *name)
{
    T *child = parent.findChild<T *>(QString::fromLatin1(name));
    if (!child) {
        ADD_FAILURE() << "no " << T::staticMetaObject.className() << " named " << name << " in "
                      << parent.metaObject()->className() << " " << parent.objectName().toStdString();
        std::abort();
    }
    return child;
}

} // namespace testsupport
