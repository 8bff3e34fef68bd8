// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegDecoder.h"

#include <QtGlobal>

#include <csetjmp>
#include <cstdio> // jpeglib.h uses FILE without including it

#include <jpeglib.h>

namespace {

// The order of libjpeg's bytes that makes QImage's 0xffRRGGBB words on this
// machine: B, G, R, X where the low byte comes first, X, R, G, B elsewhere.
constexpr J_COLOR_SPACE rgb32Bytes = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

struct ErrorManager {
    jpeg_error_mgr base; // first, so libjpeg's pointer to it is also a pointer to us
    std::jmp_buf escape;
};

[[noreturn]] void escape(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->escape, 1);
}

// libjpeg counts the warnings; nothing is printed.
void quiet(j_common_ptr cinfo, int level)
{
    if (level < 0)
        ++cinfo->err->num_warnings;
}

// Everything that libjpeg may jump out of; image is only ever assigned whole.
bool decode(jpeg_decompress_struct& cinfo, ErrorManager& errors, const QByteArray& file, QImage& image)
{
    if (setjmp(errors.escape))
        return false;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(
        &cinfo, reinterpret_cast<const unsigned char*>(file.constData()), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Straight into QImage's 0xffRRGGBB words, as Qt's plugin decodes.
    cinfo.out_color_space = rgb32Bytes;
    jpeg_start_decompress(&cinfo);
    image = QImage(cinfo.output_width, cinfo.output_height, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    // A file cut short is padded by libjpeg with a warning.
    return cinfo.err->num_warnings == 0;
}

} // namespace

QImage decodeJpeg(const QByteArray& file)
{
    // Zeroed, so that destroying it is safe however far decode got.
    jpeg_decompress_struct cinfo{};
    ErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = escape;
    errors.base.emit_message = quiet;
    QImage image;
    const bool decoded = decode(cinfo, errors, file, image);
    jpeg_destroy_decompress(&cinfo);
    return decoded ? image : QImage();
}
