// Little-endian numbers and RIFF chunks, as the cursor and the wave files
// store them. Header-only, so the generator can use it without the game's
// asset library and the game without the generator.
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace pelm {

inline void PutU32(QByteArray& out, quint32 value) {
    char b[4];
    qToLittleEndian(value, b);
    out.append(b, 4);
}

inline void PutU16(QByteArray& out, quint16 value) {
    char b[2];
    qToLittleEndian(value, b);
    out.append(b, 2);
}

// A four-letter tag, the body's size, the body, and a pad byte after an odd body.
inline void PutChunk(QByteArray& out, const char* tag, const QByteArray& body) {
    out.append(tag, 4);
    PutU32(out, static_cast<quint32>(body.size()));
    out.append(body);
    if (body.size() & 1) out.append('\0');
}

}  // namespace pelm
