/*
 * Compresses a picture to JPEG bytes in memory with libjpeg, one row at a time.
 */
#include "assets/generator/jpeg_writer.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace pelm::gen {

// The generator works on pictures it has just drawn in memory; libjpeg's own
// error handler (print and exit) is the right end for this tool if it fails.
QByteArray EncodeJpeg(const QImage& source, int quality, bool fullChroma) {
    // Three bytes a pixel, without alpha, to match the input_components and JCS_RGB set below.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // A null buffer makes libjpeg allocate and grow its own, which the caller must free.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space, so that is set first; it also resets quality and sampling, so those
    // follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    info.dct_method = JDCT_ISLOW;
    // Brightness at 2 against colour at 1 halves colour both ways: 600 x 600 keeps 300 x 300.
    const int factor = fullChroma ? 1 : 2;
    info.comp_info[0].h_samp_factor = factor;
    info.comp_info[0].v_samp_factor = factor;
    info.comp_info[1].h_samp_factor = info.comp_info[1].v_samp_factor = 1;
    info.comp_info[2].h_samp_factor = info.comp_info[2].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(image.width()) * 3);
    while (info.next_scanline < info.image_height) {
        const uchar* line = image.constScanLine(static_cast<int>(info.next_scanline));
        // libjpeg wants a writable row; the copy also leaves out the padding of QImage's lines.
        std::copy(line, line + row.size(), row.begin());
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // Finishing has set the final buffer and size; QByteArray copies them before the free.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

}  // namespace pelm::gen
