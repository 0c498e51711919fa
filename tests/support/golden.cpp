/*
 * Checks a PNG against a stored one by colour and not by file bytes, so two encodings of the same
 * picture compare equal. Both go through one decoder into a flat, row-by-row array of 0xRRGGBB
 * values, and the arrays are then compared index by index. An empty result means a match; a
 * non-empty one tells why there was none.
 */
#include "golden.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "video/png.h"

namespace vt {

namespace {

struct Picture {
    uint32_t width = 0, height = 0;
    std::vector<uint32_t> rgb;
};

bool decode(const std::vector<uint8_t>& bytes, Picture& out) {
    PngInfo p;
    if (!png_read_memory(bytes.data(), bytes.size(), &p)) return false;
    // Low depths are expanded to one byte a pixel, rows of `width` bytes.
    const bool low_depth = p.bit_depth < 8;
    // low_depth is taken before this call, which gets p by pointer and may change it.
    bool ok = png_expand_low_depth(&p) != 0;
    const size_t stride = low_depth ? p.width : static_cast<size_t>(p.rowbytes);
    if (ok) {
        out.width = p.width;
        out.height = p.height;
        out.rgb.resize(static_cast<size_t>(p.width) * p.height);
        for (uint32_t y = 0; y < p.height; y++)
            for (uint32_t x = 0; x < p.width; x++) {
                const uint8_t* row = p.image + static_cast<size_t>(y) * stride;
                uint32_t c = 0;
                if (p.color_type == 3) {
                    const int i = row[x];
                    // An index past the end of the palette leaves c at 0, black, and reads nothing
                    // beyond the table.
                    if (i < p.num_palette) c = (p.palette[3 * i] << 16) | (p.palette[3 * i + 1] << 8) | p.palette[3 * i + 2];
                } else if (p.color_type == 2) {
                    c = (row[3 * x] << 16) | (row[3 * x + 1] << 8) | row[3 * x + 2];
                } else {
                    // Grey is repeated in all three guns: 0x80 becomes 0x808080.
                    c = row[x] * 0x010101u;
                }
                out.rgb[static_cast<size_t>(y) * p.width + x] = c;
            }
    }
    std::free(p.image);
    std::free(p.palette);
    std::free(p.trans);
    return ok;
}

}  // namespace

std::string compare_with_golden(const std::vector<uint8_t>& png, const std::string& golden_path) {
    Picture now;
    if (!decode(png, now)) return "the picture is not a readable PNG";
    std::ifstream in(golden_path, std::ios::binary);
    // The new picture has already decoded here, so an unreadable one is never kept as golden. The
    // text returned is not empty, so a first run does not pass as a match.
    if (!in) {
        std::filesystem::create_directories(std::filesystem::path(golden_path).parent_path());
        std::ofstream(golden_path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                          static_cast<std::streamsize>(png.size()));
        return "golden file was missing and has been written: " + golden_path;
    }
    std::vector<uint8_t> golden_bytes((std::istreambuf_iterator<char>(in)), {});
    Picture golden;
    if (!decode(golden_bytes, golden)) return "the golden file is not a readable PNG";
    if (golden.width != now.width || golden.height != now.height) return "sizes differ";
    size_t differ = 0, first = 0;
    // The && lets differ++ run for unequal pixels only, and the first of them finds 0 and stores
    // its index. At width 256, index 515 is reported as (3, 2).
    for (size_t i = 0; i < now.rgb.size(); i++)
        if (now.rgb[i] != golden.rgb[i] && differ++ == 0) first = i;
    if (!differ) return "";
    return std::to_string(differ) + " pixels differ, first at (" + std::to_string(first % now.width) + ", " +
           std::to_string(first / now.width) + ")";
}

}  // namespace vt
