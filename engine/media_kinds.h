#pragma once
// The kinds of audio file, told by their names.

#include <QString>

#include <cstdint>

enum TMediaKind : uint8_t {
    mkUnknown,
    mkAiff,
    mkAvi,
    mkFlac,
    mkM4a,
    mkMid,
    mkMov,
    mkMp3,
    mkMp4,
    mkMpg,
    mkOgg,
    mkWav,
    mkWma,
    mkWmv,
};

// Classifies a file by its extension, ignoring the case of A to Z. The
// extension starts at the last "." that no "/", "\" or ":" follows, so paths
// written on Windows classify the same.
TMediaKind MediaKindOfFile(const QString &fileName);

// What follows the last "/", "\" or ":" of `path`: the file's own name.
QString FileNameOf(const QString &path);
