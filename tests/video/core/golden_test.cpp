// One picture for the eye: the asymmetric marker drawn at the same game
// position in each of the 8 orientations (rows) and with each of the 4 flip
// combinations (columns), read back in game coordinates. Every cell must look
// the same per column. The picture is kept as a small PNG beside the tests;
// VORN_UPDATE_GOLDEN=1 rewrites it.
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "video_fixture.h"

namespace {

// Draws a small marker once for each orientation and flip pair, enlarges the cells into one RGB
// sheet and compares that sheet with a stored PNG. The orientation is set first, because both
// decoding the set and making the bitmap happen under it. Pixels come back through the pixel
// functions, go through a colour table, and land in a white buffer whose gaps stay untouched. The
// small PNG writer and reader serve this one picture: the reader takes the size from the caller
// and accepts only rows of filter 0.
constexpr int CELL = 20, GAP = 2, SCALE = 3;
constexpr int COLS = 4, ROWS = 8;
// 4 * 22 * 3 = 264 pixels wide and 8 * 22 * 3 = 528 high, the last gap included on both axes.
constexpr int PW = COLS * (CELL + GAP) * SCALE, PH = ROWS * (CELL + GAP) * SCALE;

uint8_t marker(int, int x, int y) {
    if (y == 0 && x < 5) return 3;
    if (x == 0) return 2;
    return static_cast<uint8_t>((x + 3 * y + (x * y) % 3) % 4);
}

// PNG stores its numbers high byte first, so the shifts run 24, 16, 8, 0 whatever the host's byte
// order.
void put_u32(std::string& s, uint32_t v) {
    for (int i = 3; i >= 0; i--) s.push_back(static_cast<char>(v >> (8 * i)));
}
uint32_t get_u32(const std::string& s, size_t at) {
    uint32_t v = 0;
    // The cast to uint8_t keeps a byte of 0x80 or more from being sign-extended over the bits
    // already gathered.
    for (int i = 0; i < 4; i++) v = v << 8 | static_cast<uint8_t>(s[at + i]);
    return v;
}

// The length counts the data alone, while the CRC covers the four type letters and the data.
void chunk(std::string& png, const char* type, const std::string& data) {
    put_u32(png, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    put_u32(png, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// 8-bit RGB, every row with filter 0.
std::string encode_png(const std::vector<uint8_t>& rgb, int w, int h) {
    std::string raw;
    for (int y = 0; y < h; y++) {
        raw.push_back(0);
        raw.append(reinterpret_cast<const char*>(&rgb[static_cast<size_t>(y) * w * 3]), static_cast<size_t>(w) * 3);
    }
    uLongf len = compressBound(static_cast<uLong>(raw.size()));
    std::string z(len, '\0');
    compress(reinterpret_cast<Bytef*>(z.data()), &len, reinterpret_cast<const Bytef*>(raw.data()), raw.size());
    z.resize(len);
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    put_u32(ihdr, w);
    put_u32(ihdr, h);
    // The explicit length 5 keeps the zero bytes; without it the string would end after the first
    // two.
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", "");
    return png;
}

// Reads back a PNG written by encode_png; empty on any mismatch.
std::vector<uint8_t> decode_png(const std::string& png, int w, int h) {
    std::string z;
    // Starts past the 8-byte signature. Each chunk has 12 bytes around its data: length, type and
    // CRC.
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t len = get_u32(png, at);
        if (at + 12 + len > png.size()) return {};
        if (png.compare(at + 4, 4, "IDAT") == 0) z += png.substr(at + 8, len);
        at += 12 + len;
    }
    std::string raw(static_cast<size_t>(h) * (w * 3 + 1), '\0');
    uLongf len = raw.size();
    // len goes in as the room and comes out as the bytes written, so a stream too long fails by
    // status and one too short by size.
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &len, reinterpret_cast<const Bytef*>(z.data()), z.size()) != Z_OK ||
        len != raw.size())
        return {};
    std::vector<uint8_t> rgb;
    for (int y = 0; y < h; y++) {
        const size_t row = static_cast<size_t>(y) * (w * 3 + 1);
        if (raw[row] != 0) return {};
        rgb.insert(rgb.end(), raw.begin() + row + 1, raw.begin() + row + 1 + w * 3);
    }
    return rgb;
}

class GoldenTest : public VideoTest {};

TEST_F(GoldenTest, MarkerInEveryOrientationAndFlip) {
    const uint8_t colours[5][3] = {{40, 40, 48}, {230, 60, 50}, {250, 210, 60}, {70, 200, 90}, {80, 120, 240}};
    // Pens 0 to 3 become 1 to 4, which leaves colour 0 for the cell's background.
    uint16_t ct[4] = {1, 2, 3, 4};
    std::vector<uint8_t> rgb(static_cast<size_t>(PW) * PH * 3, 255);
    for (int o = 0; o < ROWS; o++) {
        set_orientation(static_cast<uint32_t>(o));
        // A layout-free set: decode the marker through a 2-plane image so the
        // set is turned for the orientation as a board's would be.
        GraphicsLayout l;
        l.width = 8;
        l.height = 16;
        l.total = 1;
        l.planes = 2;
        l.planeoffset[1] = 128;
        for (int i = 0; i < 8; i++) l.xoffset[i] = i;
        for (int i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
        l.charincrement = 256;
        uint8_t rom[32] = {};
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 8; x++) {
                // The high bit of the pen goes to the first 16 bytes and the low bit to the next
                // 16: pen 3 at (0, 0) sets 0x80 in rom[0] and rom[16].
                const int p = marker(0, x, y), bit = y * 8 + x;
                if (p & 2) rom[bit / 8] |= 0x80 >> (bit % 8);
                if (p & 1) rom[(bit + 128) / 8] |= 0x80 >> ((bit + 128) % 8);
            }
        SetPtr set(gfx_set_decode(rom, &l, sizeof rom));
        set->colortable = ct;
        set->total_colors = 1;
        for (int f = 0; f < COLS; f++) {
            BitmapPtr bm = make_bitmap(CELL, CELL);
            // The columns are no flip, x, y, both. At (6, 2) the 8 x 16 marker covers 6 to 13 and
            // 2 to 17, inside the 20-pixel cell.
            drawgfx(bm.get(), set.get(), 0, 0, f & 1, f >> 1, 6, 2, nullptr, TRANSPARENCY_OPAQUE, 0);
            for (int y = 0; y < CELL; y++)
                for (int x = 0; x < CELL; x++) {
                    const uint8_t* c = colours[pixel_read_current(bm.get(), x, y)];
                    for (int dy = 0; dy < SCALE; dy++)
                        for (int dx = 0; dx < SCALE; dx++) {
                            const size_t px = static_cast<size_t>((f * (CELL + GAP) + x) * SCALE + dx);
                            const size_t py = static_cast<size_t>((o * (CELL + GAP) + y) * SCALE + dy);
                            std::copy(c, c + 3, &rgb[(py * PW + px) * 3]);
                        }
                }
        }
    }
    const std::string path = std::string(VORN_FIXTURE_DIR) + "/orientations.png";
    if (const char* u = std::getenv("VORN_UPDATE_GOLDEN"); u && *u == '1') {
        const std::string tmp = path + ".tmp";
        {
            // The inner scope closes the stream before the rename, so the finished file is what
            // replaces the old picture.
            std::ofstream out(tmp, std::ios::binary);
            out << encode_png(rgb, PW, PH);
        }
        ASSERT_EQ(std::rename(tmp.c_str(), path.c_str()), 0);
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << path;
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Pixels are compared, not file bytes, so a different deflate result for the same picture
    // still passes.
    EXPECT_TRUE(decode_png(png, PW, PH) == rgb) << "the picture differs from " << path;
}

}  // namespace
