/*
 * Defines the audio log category; debug messages are off by default.
 */
#include "audio/audio_log.h"

Q_LOGGING_CATEGORY(lcAudio, "tavolin.audio", QtInfoMsg)
