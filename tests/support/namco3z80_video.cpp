/*
 * Supplies the bit layouts, encoders, colour decoding and star lists for synthetic graphics ROMs.
 * Each layout function fills a GfxFormat through format(), and the encoders all end in
 * encode_pens, which turns a layout and a code into a bit position for encode_element. The two
 * star lists run the same generator sequence from g = 0 and differ only in how a step maps to
 * coordinates.
 */
#include "namco3z80_video.h"

#include "board_harness.h"

namespace vt {

namespace {
// The lists are copied without a length check: at most 3 plane, 16 x and 16 y offsets fit. Slots
// not given stay 0 from f{}.
GfxFormat format(int w, int h, int planes, std::initializer_list<uint32_t> po, std::initializer_list<uint32_t> xs,
                 std::initializer_list<uint32_t> ys, uint32_t inc, uint32_t start = 0) {
    GfxFormat f{};
    f.width = w;
    f.height = h;
    f.planes = planes;
    int i = 0;
    for (uint32_t v : po) f.planeoffset[i++] = v;
    i = 0;
    for (uint32_t v : xs) f.xoffset[i++] = v;
    i = 0;
    for (uint32_t v : ys) f.yoffset[i++] = v;
    f.increment = inc;
    f.start = start;
    return f;
}
// Bit offsets: rows 0-7 are a byte apart, then the jump to 256 puts rows 8-15 in the second 32
// bytes of a 64-byte element.
const std::initializer_list<uint32_t> ROWS16 = {0, 8, 16, 24, 32, 40, 48, 56, 256, 264, 272, 280, 288, 296, 304, 312};
const std::initializer_list<uint32_t> ROWS8 = {0, 8, 16, 24, 32, 40, 48, 56};
const std::initializer_list<uint32_t> QUARTERS = {0, 1, 2, 3, 64, 65, 66, 67, 128, 129, 130, 131, 192, 193, 194, 195};

// The 17-bit generator of the starfields, as described: shift left, then set
// bit 0 when bit 17 of NOT g differs from bit 5 of g; a star where bit 16 is 0,
// the low byte is all ones and the colour NOT(g >> 8) & 0x3F is not 0.
struct Generator {
    uint32_t g = 0;
    int next() {
        // Both bits are tested after this shift. From 0 the calls give 1, 3, 7, 15, 31, then 62:
        // there bit 5 is 1 and so is NOT bit 17, so bit 0 stays 0.
        g <<= 1;
        const uint32_t b17 = ((~g) >> 17) & 1, b5 = (g >> 5) & 1;
        if (b17 != b5) g |= 1;
        if ((g & 0x10000) || (g & 0xFF) != 0xFF) return 0;
        return static_cast<int>((~(g >> 8)) & 0x3F);
    }
};
}  // namespace

GfxFormat bosco_char_format() { return format(8, 8, 2, {0, 4}, {64, 65, 66, 67, 0, 1, 2, 3}, ROWS8, 128); }
GfxFormat bosco_sprite_format() {
    return format(16, 16, 2, {0, 4}, {64, 65, 66, 67, 128, 129, 130, 131, 192, 193, 194, 195, 0, 1, 2, 3}, ROWS16,
                  512);
}
GfxFormat bosco_dot_format() { return format(4, 4, 2, {6, 7}, {24, 16, 8, 0}, {96, 64, 32, 0}, 128); }
GfxFormat galaga_sprite_format() { return format(16, 16, 2, {0, 4}, QUARTERS, ROWS16, 512); }
GfxFormat digdug_char_format() { return format(8, 8, 1, {0}, {7, 6, 5, 4, 3, 2, 1, 0}, ROWS8, 64); }
GfxFormat xevious_char_format() { return format(8, 8, 1, {0}, {0, 1, 2, 3, 4, 5, 6, 7}, ROWS8, 64); }
GfxFormat xevious_tile_format() { return format(8, 8, 2, {0, 32768}, {0, 1, 2, 3, 4, 5, 6, 7}, ROWS8, 64); }
GfxFormat xevious_sprite_format(int set) {
    // 65540 bits is 0x2000 bytes plus 4 bits, so sets 2 and 3 share the bytes from 0x2000, one
    // nibble each. Any set but 2 or 3 gets the layout at 0x6000.
    if (set == 2) return format(16, 16, 3, {65540, 0, 4}, QUARTERS, ROWS16, 512, 0);
    if (set == 3) return format(16, 16, 3, {0, 65536, 65540}, QUARTERS, ROWS16, 512, 0x2000);
    return format(16, 16, 3, {32768, 0, 4}, QUARTERS, ROWS16, 512, 0x6000);
}

void encode_pens(std::vector<uint8_t>& rom, const GfxFormat& f, int code, const std::vector<uint8_t>& pens) {
    // start counts bytes but increment counts bits, so only start moves the pointer. pens must
    // hold width * height values.
    encode_element(rom.data() + f.start, static_cast<uint32_t>(code) * f.increment, f.width, f.height, f.planes,
                   f.planeoffset, f.xoffset, f.yoffset, pens.data());
}

void encode_sprite_pieces(std::vector<uint8_t>& rom, int base) {
    const GfxFormat sf = galaga_sprite_format();
    encode_solid(rom, sf, base, 1);
    encode_solid(rom, sf, base + 1, 2);
    encode_solid(rom, sf, base + 2, 3);
    std::vector<uint8_t> split(256, 1);
    // Index 128 is row 8 of 16, so the lower half gets pen 2.
    for (int i = 128; i < 256; i++) split[i] = 2;
    encode_pens(rom, sf, base + 3, split);
}

void encode_solid(std::vector<uint8_t>& rom, const GfxFormat& f, int code, int pen) {
    encode_pens(rom, f, code, std::vector<uint8_t>(static_cast<size_t>(f.width * f.height), static_cast<uint8_t>(pen)));
}

uint32_t namco_prom_rgb(uint8_t b) {
    auto bit = [b](int n) { return static_cast<uint32_t>((b >> n) & 1); };
    // The three weights add up to 0xFF; blue has two bits and tops out at 0xDE.
    const uint32_t r = 0x21 * bit(0) + 0x47 * bit(1) + 0x97 * bit(2);
    const uint32_t g = 0x21 * bit(3) + 0x47 * bit(4) + 0x97 * bit(5);
    const uint32_t bl = 0x47 * bit(6) + 0x97 * bit(7);
    return r << 16 | g << 8 | bl;
}

uint32_t star_rgb(int k) {
    static const uint32_t level[4] = {0, 0x88, 0xCC, 0xFF};
    // Two bits per gun, red lowest: k = 7 gives 0xFF8800.
    return level[k & 3] << 16 | level[(k >> 2) & 3] << 8 | level[(k >> 4) & 3];
}

std::vector<BoscoStar> bosco_stars() {
    std::vector<BoscoStar> stars;
    Generator gen;
    // The list stops growing at 250 stars. The set is the size before the push, so it cycles 0, 1,
    // 2, 3.
    for (int a = 255; a >= 0; a--)
        for (int b = 511; b >= 0; b--)
            if (const int k = gen.next(); k && stars.size() < 250)
                stars.push_back({a, b, k, static_cast<int>(stars.size() % 4)});
    return stars;
}

std::vector<BoscoStar> galaga_stars() {
    std::vector<BoscoStar> stars;
    Generator gen;
    // Entry n has the same colour and set as in bosco_stars; only the coordinates differ.
    for (int y = 0; y <= 255; y++)
        for (int x = 511; x >= 0; x--)
            if (const int k = gen.next(); k && stars.size() < 250)
                stars.push_back({x, y, k, static_cast<int>(stars.size() % 4)});
    return stars;
}

}  // namespace vt
