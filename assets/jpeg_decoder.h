// Decoding of the game's JPEG pictures through libjpeg.
#pragma once

#include <QByteArrayView>
#include <QImage>

#include <stdexcept>

namespace pelm {

// A picture that libjpeg cannot decode completely: corrupt, truncated or empty.
class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes a whole JPEG file into an RGB32 image. Throws JpegError on any error
// or warning that means lost picture data (a truncated file, corrupt data).
QImage DecodeJpeg(QByteArrayView data);

// The JPEG library as built against, e.g. "libjpeg-turbo 2.1.5 (libjpeg API 62)".
// libjpeg-turbo 2 has no call that tells its version at run time; the API
// level is checked by the library itself when a decoder is made.
QString JpegLibraryVersion();

}  // namespace pelm
