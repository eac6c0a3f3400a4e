// Any bytes either load as a schedule or raise EFileError, and a schedule
// that loaded saves to a document that loads again.

#include "engine/schedule_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QByteArray saved;
    {
        TSchedule schedule;
        try {
            TScheduleFile::LoadFromBytes(schedule, bytes, QStringLiteral("input"));
        } catch (const EFileError &) {
            return 0;
        }
        saved = TScheduleFile::ToBytes(schedule);
    }
    TSchedule reloaded;
    try {
        TScheduleFile::LoadFromBytes(reloaded, saved, QStringLiteral("saved"));
    } catch (const EFileError &e) {
        std::fprintf(stderr, "A saved schedule did not load again: %s\n%s\n", e.what(),
                     saved.constData());
        std::abort();
    }
    return 0;
}
