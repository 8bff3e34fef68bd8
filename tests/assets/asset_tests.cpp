// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the picture files with libjpeg, a decoder independent of Qt, so that a
// file Qt happens to tolerate but that breaks the agreed encoding is caught.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstddef>
#include <cstdio> // jpeglib.h uses FILE without including it
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

struct Asset {
    const char* name;
    unsigned width;
    unsigned height;
    unsigned dotsPerInch;
};

void PrintTo(const Asset& asset, std::ostream* out)
{
    *out << asset.name;
}

const Asset kAssets[] = {
    {"PuppiesApart", 392, 294, 96},
    {"PuppiesHugging", 392, 292, 96},
    {"CarLightsDim", 295, 108, 96},
    {"CarLightsBright", 300, 108, 96},
    {"DiscLabel1", 604, 517, 300},
    {"DiscLabel2", 584, 547, 300},
};

// What libjpeg reports about one file. Plain data only: a longjmp out of
// libjpeg must not skip a destructor.
struct JpegReport {
    bool failed;
    char error[JMSG_LENGTH_MAX];
    int warnings;
    bool progressive;
    bool sawJfif;
    int precision;
    int components;
    J_COLOR_SPACE colorSpace;
    int sampling[3][2];
    int densityUnit;
    int densityX;
    int densityY;
    unsigned width;
    unsigned height;
    unsigned rowsDecoded;
};

struct ErrorManager {
    jpeg_error_mgr base; // first, so libjpeg's pointer to it is also a pointer to us
    std::jmp_buf escape;
    JpegReport* report;
};

void recordError(j_common_ptr cinfo)
{
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    manager->report->failed = true;
    cinfo->err->format_message(cinfo, manager->report->error);
    std::longjmp(manager->escape, 1);
}

void countWarning(j_common_ptr cinfo, int level)
{
    if (level < 0) {
        ++reinterpret_cast<ErrorManager*>(cinfo->err)->report->warnings;
    }
}

// Decodes the whole image. Kept free of C++ objects because of the longjmp.
void decode(const unsigned char* data, std::size_t size, JpegReport& report)
{
    report = {};
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = recordError;
    errors.base.emit_message = countWarning;
    errors.report = &report;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&cinfo);
        return;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);

    report.progressive = cinfo.progressive_mode;
    report.sawJfif = cinfo.saw_JFIF_marker;
    report.precision = cinfo.data_precision;
    report.components = cinfo.num_components;
    report.colorSpace = cinfo.jpeg_color_space;
    for (int i = 0; i < cinfo.num_components && i < 3; ++i) {
        report.sampling[i][0] = cinfo.comp_info[i].h_samp_factor;
        report.sampling[i][1] = cinfo.comp_info[i].v_samp_factor;
    }
    report.densityUnit = cinfo.density_unit;
    report.densityX = cinfo.X_density;
    report.densityY = cinfo.Y_density;
    report.width = cinfo.image_width;
    report.height = cinfo.image_height;

    jpeg_start_decompress(&cinfo);
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(
        reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, cinfo.output_width * cinfo.output_components, 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        jpeg_read_scanlines(&cinfo, row, 1);
    }
    report.rowsDecoded = cinfo.output_scanline;
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
}

// libjpeg 6b keeps no record of which start-of-frame marker it read, so the
// markers are walked here up to the first frame header.
int frameMarker(const std::vector<unsigned char>& bytes)
{
    std::size_t at = 2; // past start of image
    while (at + 4 <= bytes.size() && bytes[at] == 0xFF) {
        const int marker = bytes[at + 1];
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            return marker;
        }
        at += 2 + (std::size_t{bytes[at + 2]} << 8 | bytes[at + 3]);
    }
    return -1;
}

std::vector<unsigned char> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> readAsset(const Asset& asset)
{
    return readFile(std::string(ASSETS_DIR) + "/" + asset.name + ".jpg");
}

class AssetFile : public testing::TestWithParam<Asset> {};

TEST_P(AssetFile, IsABaselineJfifYCbCr420PictureOfItsSize)
{
    const Asset& asset = GetParam();
    const std::vector<unsigned char> bytes = readAsset(asset);
    ASSERT_FALSE(bytes.empty()) << "cannot read " << asset.name;

    JpegReport report;
    decode(bytes.data(), bytes.size(), report);
    ASSERT_FALSE(report.failed) << report.error;

    EXPECT_EQ(report.width, asset.width);
    EXPECT_EQ(report.height, asset.height);
    EXPECT_FALSE(report.progressive);
    EXPECT_EQ(frameMarker(bytes), 0xC0) << "not a baseline frame (SOF0)";
    EXPECT_TRUE(report.sawJfif);
    EXPECT_EQ(report.precision, 8);
    ASSERT_EQ(report.components, 3);
    EXPECT_EQ(report.colorSpace, JCS_YCbCr);
    EXPECT_EQ(report.sampling[0][0], 2);
    EXPECT_EQ(report.sampling[0][1], 2);
    for (int chroma : {1, 2}) {
        EXPECT_EQ(report.sampling[chroma][0], 1) << "component " << chroma;
        EXPECT_EQ(report.sampling[chroma][1], 1) << "component " << chroma;
    }
    EXPECT_EQ(report.densityUnit, 1) << "density not in dots per inch";
    EXPECT_EQ(report.densityX, static_cast<int>(asset.dotsPerInch));
    EXPECT_EQ(report.densityY, static_cast<int>(asset.dotsPerInch));
    EXPECT_EQ(report.rowsDecoded, asset.height);
    EXPECT_EQ(report.warnings, 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures,
                         AssetFile,
                         testing::ValuesIn(kAssets),
                         [](const testing::TestParamInfo<Asset>& info) { return std::string(info.param.name); });

// The checks above rely on the error manager; a damaged file must show up in
// the report instead of ending the test program.
TEST(AssetDecoder, ReportsDamageInsteadOfAborting)
{
    std::vector<unsigned char> truncated = readAsset(kAssets[0]);
    ASSERT_GT(truncated.size(), 1000u);
    truncated.resize(truncated.size() / 2);
    JpegReport report;
    decode(truncated.data(), truncated.size(), report);
    EXPECT_FALSE(report.failed);
    EXPECT_GT(report.warnings, 0);

    const unsigned char notAJpeg[] = "GIF89a, not a JPEG at all";
    decode(notAJpeg, sizeof notAJpeg, report);
    EXPECT_TRUE(report.failed);
    EXPECT_STRNE(report.error, "");
}

} // namespace
