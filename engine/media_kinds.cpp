/*
 * Sorts file names into kinds by a fixed table of extensions and cuts the file's own name from a
 * path, working on the text alone without touching the disk.
 */
#include "engine/media_kinds.h"

#include <algorithm>
#include <array>

TMediaKind MediaKindOfFile(const QString &fileName)
{
    // The scan from the end stops at the first separator, so a dot in a folder name does not
    // count: "bells.d/ring" leaves dot at -1 and is mkUnknown.
    qsizetype dot = -1;
    for (qsizetype i = fileName.size() - 1; i >= 0; --i) {
        const QChar c = fileName.at(i);
        if (c == u'.') {
            dot = i;
            break;
        }
        if (c == u'/' || c == u'\\' || c == u':')
            break;
    }
    if (dot < 0)
        return mkUnknown;
    const QStringView ext = QStringView(fileName).mid(dot);

    // Only A to Z fold: no other letter may turn one extension into another.
    auto same = [](QStringView a, QStringView b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            char16_t x = a[i].unicode(), y = b[i].unicode();
            if (x >= u'A' && x <= u'Z')
                x += 32;
            if (y >= u'A' && y <= u'Z')
                y += 32;
            if (x != y)
                return false;
        }
        return true;
    };
    // Each entry starts with the dot, as ext does, and must match in full: ".MP3" folds to ".mp3",
    // while ".mpeg" finds nothing.
    static constexpr std::array<std::pair<const char16_t *, TMediaKind>, 13> kinds{{
        {u".aiff", mkAiff},
        {u".avi", mkAvi},
        {u".flac", mkFlac},
        {u".m4a", mkM4a},
        {u".mid", mkMid},
        {u".mov", mkMov},
        {u".mp3", mkMp3},
        {u".mp4", mkMp4},
        {u".mpg", mkMpg},
        {u".ogg", mkOgg},
        {u".wav", mkWav},
        {u".wma", mkWma},
        {u".wmv", mkWmv},
    }};
    for (const auto &[text, kind] : kinds)
        if (same(ext, QStringView(text)))
            return kind;
    return mkUnknown;
}

QString FileNameOf(const QString &path)
{
    // Without a separator cut stays -1, and mid(0) gives back the whole text.
    qsizetype cut = -1;
    for (const QChar c : {u'/', u'\\', u':'})
        cut = std::max(cut, path.lastIndexOf(c));
    return path.mid(cut + 1);
}
