#include "log.h"

Q_LOGGING_CATEGORY(lcSchedule, "tavolin.schedule", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFile, "tavolin.file", QtInfoMsg)
