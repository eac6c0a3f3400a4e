#pragma once
// The audio layer's log: tavolin.audio. What the sound server and FFmpeg
// report goes here in their own words. Qt's logging may be used from any
// thread, the library's own included.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAudio) // tavolin.audio: outputs, streams, decoding
