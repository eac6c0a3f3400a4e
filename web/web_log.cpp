/*
 * Defines the logging category that the web sources write to.
 */
#include "web/web_log.h"

Q_LOGGING_CATEGORY(lcWeb, "tavolin.web")
