#pragma once
// The window's own log category, for what the user was refused or told in it.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcUi) // tavolin.ui: input the window could not take, and why
