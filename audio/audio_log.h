#pragma once
// The audio layer's log category: FFmpeg's and the sound server's troubles.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAudio) // tavolin.audio
