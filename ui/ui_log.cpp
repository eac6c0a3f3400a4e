/*
 * Defines the lcUi category, which by default drops debug messages.
 */
#include "ui/ui_log.h"

Q_LOGGING_CATEGORY(lcUi, "tavolin.ui", QtInfoMsg)
