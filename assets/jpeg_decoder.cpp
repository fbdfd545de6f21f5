#include "assets/jpeg_decoder.h"

#include <cstdio>  // jpeglib.h needs FILE
#include <csetjmp>
#include <cstring>
#include <string>

#include <jpeglib.h>

namespace pelm {
namespace {

// libjpeg reports errors through callbacks that must not return. We jump back
// with longjmp into the small functions below, which hold nothing but plain C
// data between setjmp and the jump, so no destructor is ever skipped.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void OnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (level -1) mean lost data: a premature end of the file fills the
// rest of the picture with grey, corrupt data is skipped. Both are errors here.
extern "C" void OnJpegMessage(j_common_ptr info, int level) {
    if (level < 0) OnJpegError(info);
}

// The rows are written straight in the layout of QImage::Format_RGB32 (a
// 32-bit 0xffRRGGBB a pixel) where libjpeg-turbo can, with the unused byte set
// to 0xff: no second picture in RGB888 to convert, and no conversion spread
// over Qt's pool of threads. The colours are the same as through JCS_RGB.
#if defined(JCS_EXTENSIONS) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kOutputSpace = JCS_EXT_BGRX;
constexpr bool kRowsAreRgb32 = true;
#elif defined(JCS_EXTENSIONS)
constexpr J_COLOR_SPACE kOutputSpace = JCS_EXT_XRGB;
constexpr bool kRowsAreRgb32 = true;
#else
constexpr J_COLOR_SPACE kOutputSpace = JCS_RGB;
constexpr bool kRowsAreRgb32 = false;
#endif

struct Decoder {
    jpeg_decompress_struct info;
    ErrorManager errors;
};

// Each returns false with errors.message filled when libjpeg gave up.
bool ReadHeader(Decoder& d, const unsigned char* data, unsigned long size) {
    if (setjmp(d.errors.jump)) return false;
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, data, size);
    jpeg_read_header(&d.info, TRUE);
    d.info.out_color_space = kOutputSpace;
    jpeg_start_decompress(&d.info);
    return true;
}

bool ReadRows(Decoder& d, unsigned char* bits, std::size_t bytesPerLine) {
    if (setjmp(d.errors.jump)) return false;
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = bits + bytesPerLine * d.info.output_scanline;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

// Owns the decompressor from its creation on.
class DecoderGuard {
public:
    explicit DecoderGuard(Decoder& d) : d_(d) {}
    ~DecoderGuard() { jpeg_destroy_decompress(&d_.info); }
    DecoderGuard(const DecoderGuard&) = delete;
    DecoderGuard& operator=(const DecoderGuard&) = delete;

private:
    Decoder& d_;
};

}  // namespace

QImage DecodeJpeg(QByteArrayView data) {
    if (data.isEmpty()) throw JpegError("JPEG picture is empty");

    Decoder d{};
    d.info.err = jpeg_std_error(&d.errors.pub);
    d.errors.pub.error_exit = OnJpegError;
    d.errors.pub.emit_message = OnJpegMessage;
    // jpeg_destroy is safe on a zeroed struct, and the guard must exist before
    // ReadHeader so that a failure inside jpeg_create_decompress is cleaned up.
    DecoderGuard guard(d);

    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    if (!ReadHeader(d, bytes, static_cast<unsigned long>(data.size()))) {
        throw JpegError(std::string("JPEG picture does not decode: ") + d.errors.message);
    }
    if (d.info.output_components != (kRowsAreRgb32 ? 4 : 3)) {
        throw JpegError("JPEG picture does not decode to RGB");
    }
    QImage image(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                 kRowsAreRgb32 ? QImage::Format_RGB32 : QImage::Format_RGB888);
    if (image.isNull()) throw JpegError("JPEG picture is too large");
    if (!ReadRows(d, image.bits(), static_cast<std::size_t>(image.bytesPerLine()))) {
        throw JpegError(std::string("JPEG picture does not decode: ") + d.errors.message);
    }
    if constexpr (kRowsAreRgb32) return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

#define PELM_STRINGIFY_VALUE(x) #x
#define PELM_STRINGIFY(x) PELM_STRINGIFY_VALUE(x)

QString JpegLibraryVersion() {
#ifdef LIBJPEG_TURBO_VERSION
    return QStringLiteral("libjpeg-turbo %1 (libjpeg API %2)")
        .arg(QLatin1StringView(PELM_STRINGIFY(LIBJPEG_TURBO_VERSION)))
        .arg(JPEG_LIB_VERSION);
#else
    return QStringLiteral("libjpeg API %1").arg(JPEG_LIB_VERSION);
#endif
}

}  // namespace pelm
