// Palette RAM write and read handlers for the common colour layouts. Every
// writer stores its data first, then decodes the whole colour word as it now
// stands, so writing either byte of a pair updates the colour.
#include "video/paletteram.h"

#include "video/palette.h"

// Carries palette RAM writes through to the screen colours. A write handler puts its data in one
// of the two RAMs below, gathers the colour's bits back from there, and a decoder widens the
// fields to 8-bit red, green and blue for palette_change_color. These two pointers are the only
// state shared. While a RAM that a writer needs is null, the write is dropped and no colour
// changes; the readers then return 0. Offsets index the RAM directly, so it must be set up, and
// cover the offsets in use, before writes can take effect.
uint8_t* palette_ram = nullptr;
// Split layouts need both RAMs set, since a write to either one decodes a word made from the two.
uint8_t* palette_ram_upper = nullptr;

namespace {

// Multiplying by 0x11 repeats the nibble, so 0 stays 0, 10 becomes 0xAA and 15 reaches 255. The
// mask lets decoders pass a shifted word with higher fields still in it.
inline uint8_t expand4(uint32_t v) { return static_cast<uint8_t>((v & 15) * 0x11); }
inline uint8_t expand5(uint32_t v) {
    v &= 31;
    // The top three bits are repeated at the bottom so that the full range is reached: 31 gives
    // 248 + 7 = 255, and 16 gives 128 + 4 = 132.
    return static_cast<uint8_t>((v << 3) | (v >> 2));
}

// Intensity scale of 4-bit guns: nibble x this (0 for intensity 0).
constexpr uint8_t intensity_scale[16] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

// Returns the raw nibble, not widened to 8 bits, because the intensity scale does the widening.
inline uint8_t gun_bits(uint32_t data, int shift) { return static_cast<uint8_t>((data >> shift) & 15); }

// Stores a masked halfword (least significant byte first) at a byte offset
// of a RAM and returns the new halfword.
uint32_t store_word(uint8_t* ram, uint32_t offset, uint32_t data) {
    const uint32_t old = ram[offset] | (ram[offset + 1] << 8);
    const uint32_t mask = data >> 16;
    // Mask bits that are 1 keep the old bits. With 0x1234 stored, data 0xFF0000AB keeps 0x1200 and
    // adds 0x00AB, giving 0x12AB. The new value is ORed in unmasked, so its bits must be 0
    // wherever the old ones are kept.
    const uint32_t v = ((old & mask) | (data & 0xFFFF)) & 0xFFFF;
    ram[offset] = static_cast<uint8_t>(v);
    ram[offset + 1] = static_cast<uint8_t>(v >> 8);
    return v;
}

// Either offset of a pair finds the same two bytes: 6 and 7 both read bytes 6 and 7, with byte 7
// as the high one. This matches colour offset / 2, which is 3 for both.
uint32_t pair_le(uint32_t offset) { return (palette_ram[offset | 1] << 8) | palette_ram[offset & ~1u]; }
// Same pairing with the even byte as the high one.
uint32_t pair_be(uint32_t offset) { return (palette_ram[offset & ~1u] << 8) | palette_ram[offset | 1]; }
// Here a colour's two bytes share one offset, so the offset is itself the colour number and is not
// halved.
uint32_t split(uint32_t offset) { return (palette_ram_upper[offset] << 8) | palette_ram[offset]; }

inline int color_of(uint32_t offset) { return static_cast<int>(offset); }

inline void byte_store(uint8_t* ram, uint32_t offset, uint32_t data) { ram[offset] = static_cast<uint8_t>(data); }

// 3-bit and 2-bit resistor-weighted guns.
inline uint8_t weigh3(uint32_t v) {
    // The weights add up to 255, so all three bits set give full brightness. Bits above the low
    // three are ignored, which lets callers shift without masking.
    return static_cast<uint8_t>(((v & 1) ? 33 : 0) + ((v & 2) ? 71 : 0) + ((v & 4) ? 151 : 0));
}
// Uses the two heavier weights of weigh3, so its four levels are 0, 71, 151 and 222.
inline uint8_t weigh2(uint32_t v) { return static_cast<uint8_t>(((v & 1) ? 71 : 0) + ((v & 2) ? 151 : 0)); }

}  // namespace

// ---------------------------------------------------------------------------
// Word decoders
// ---------------------------------------------------------------------------

void palette_color_from_xrgb555(int color, uint32_t d) {
    // Red is in bits 10-14, green in 5-9 and blue in 0-4; bit 15 is ignored. For example, 0x7C00
    // gives red 255 and nothing else.
    palette_change_color(color, expand5(d >> 10), expand5(d >> 5), expand5(d));
}
void palette_color_from_xbgr555(int color, uint32_t d) {
    palette_change_color(color, expand5(d), expand5(d >> 5), expand5(d >> 10));
}
void palette_color_from_bgrx(int color, uint32_t d) {
    // The names list the fields from the highest nibble down, x being ignored. Here blue is in
    // bits 12-15, green in 8-11 and red in 4-7, while palette_change_color takes red, green, blue.
    palette_change_color(color, expand4(d >> 4), expand4(d >> 8), expand4(d >> 12));
}
void palette_color_from_rgbx(int color, uint32_t d) {
    palette_change_color(color, expand4(d >> 12), expand4(d >> 8), expand4(d >> 4));
}
void palette_color_from_xrgb(int color, uint32_t d) {
    palette_change_color(color, expand4(d >> 8), expand4(d >> 4), expand4(d));
}
void palette_color_from_xrbg(int color, uint32_t d) {
    palette_change_color(color, expand4(d >> 8), expand4(d), expand4(d >> 4));
}
void palette_color_from_xbrg(int color, uint32_t d) {
    palette_change_color(color, expand4(d >> 4), expand4(d), expand4(d >> 8));
}
void palette_color_from_xbgr(int color, uint32_t d) {
    palette_change_color(color, expand4(d), expand4(d >> 4), expand4(d >> 8));
}

// ---------------------------------------------------------------------------
// Word writers
// ---------------------------------------------------------------------------

namespace {
// Stores the word; its four 4-bit fields are an intensity (at bit i) that
// scales the red, green and blue fields (at bits r, g and b).
inline void intensity_word_write(uint32_t offset, uint32_t data, int i, int r, int g, int b) {
    if (!palette_ram) return;
    const uint32_t v = store_word(palette_ram, offset, data);
    const uint8_t s = intensity_scale[gun_bits(v, i)];
    // The largest product is 15 * 17 = 255, so the byte casts lose nothing. With the intensity
    // lowest, 0xF801 has scale 3 and gives red 45, green 24 and blue 0.
    palette_change_color(static_cast<int>(offset / 2), static_cast<uint8_t>(gun_bits(v, r) * s),
                         static_cast<uint8_t>(gun_bits(v, g) * s), static_cast<uint8_t>(gun_bits(v, b) * s));
}
}  // namespace

void palette_ram_rgbi_word_w(uint32_t offset, uint32_t data) { intensity_word_write(offset, data, 0, 12, 8, 4); }

void palette_ram_irgb_word_w(uint32_t offset, uint32_t data) { intensity_word_write(offset, data, 12, 8, 4, 0); }

// The store is an argument of the decoder, so the decoder gets the merged halfword even when the
// mask let only one byte change. Offsets count bytes, two to a colour.
#define VORN_WORD_WRITER(name, decoder)                                                   \
    void name(uint32_t offset, uint32_t data) {                                          \
        if (!palette_ram) return;                                                        \
        decoder(static_cast<int>(offset / 2), store_word(palette_ram, offset, data));    \
    }
VORN_WORD_WRITER(palette_ram_xrgb555_word_w, palette_color_from_xrgb555)
VORN_WORD_WRITER(palette_ram_xbgr555_word_w, palette_color_from_xbgr555)
VORN_WORD_WRITER(palette_ram_bgrx_word_w, palette_color_from_bgrx)
VORN_WORD_WRITER(palette_ram_rgbx_word_w, palette_color_from_rgbx)
VORN_WORD_WRITER(palette_ram_xrgb_word_w, palette_color_from_xrgb)
VORN_WORD_WRITER(palette_ram_xbgr_word_w, palette_color_from_xbgr)
#undef VORN_WORD_WRITER

// ---------------------------------------------------------------------------
// Byte writers
// ---------------------------------------------------------------------------

#define VORN_PAIR_WRITER(name, former, decoder)                          \
    void name(uint32_t offset, uint32_t data) {                         \
        if (!palette_ram) return;                                       \
        byte_store(palette_ram, offset, data);                          \
        decoder(static_cast<int>(offset / 2), former(offset));          \
    }
VORN_PAIR_WRITER(palette_ram_xrgb555_w, pair_le, palette_color_from_xrgb555)
VORN_PAIR_WRITER(palette_ram_xbgr555_be_w, pair_be, palette_color_from_xbgr555)
VORN_PAIR_WRITER(palette_ram_xbgr555_w, pair_le, palette_color_from_xbgr555)
VORN_PAIR_WRITER(palette_ram_bgrx_be_w, pair_be, palette_color_from_bgrx)
VORN_PAIR_WRITER(palette_ram_rgbx_be_w, pair_be, palette_color_from_rgbx)
VORN_PAIR_WRITER(palette_ram_xrgb_w, pair_le, palette_color_from_xrgb)
VORN_PAIR_WRITER(palette_ram_xbrg_be_w, pair_be, palette_color_from_xbrg)
VORN_PAIR_WRITER(palette_ram_xbrg_w, pair_le, palette_color_from_xbrg)
VORN_PAIR_WRITER(palette_ram_xbgr_be_w, pair_be, palette_color_from_xbgr)
VORN_PAIR_WRITER(palette_ram_xbgr_w, pair_le, palette_color_from_xbgr)
#undef VORN_PAIR_WRITER

#define VORN_SPLIT_WRITERS(hi, lo, decoder)                               \
    void hi(uint32_t offset, uint32_t data) {                            \
        if (!palette_ram || !palette_ram_upper) return;                  \
        byte_store(palette_ram_upper, offset, data);                     \
        decoder(color_of(offset), split(offset));                        \
    }                                                                    \
    void lo(uint32_t offset, uint32_t data) {                            \
        if (!palette_ram || !palette_ram_upper) return;                  \
        byte_store(palette_ram, offset, data);                           \
        decoder(color_of(offset), split(offset));                        \
    }
VORN_SPLIT_WRITERS(palette_ram_bgrx_hi_w, palette_ram_bgrx_lo_w, palette_color_from_bgrx)
VORN_SPLIT_WRITERS(palette_ram_rgbx_hi_w, palette_ram_rgbx_lo_w, palette_color_from_rgbx)
VORN_SPLIT_WRITERS(palette_ram_xrbg_hi_w, palette_ram_xrbg_lo_w, palette_color_from_xrbg)
VORN_SPLIT_WRITERS(palette_ram_xbrg_hi_w, palette_ram_xbrg_lo_w, palette_color_from_xbrg)
VORN_SPLIT_WRITERS(palette_ram_xbgr_hi_w, palette_ram_xbgr_lo_w, palette_color_from_xbgr)
#undef VORN_SPLIT_WRITERS

void palette_ram_bgri2222_w(uint32_t offset, uint32_t data) {
    if (!palette_ram) return;
    byte_store(palette_ram, offset, data);
    const uint32_t v = palette_ram[offset];
    const uint32_t i = v & 3;
    // The intensity supplies the low two bits of each gun's nibble, so a gun of 0 still lights up:
    // 0x0D has intensity 1 and gives red 13 * 17 = 221, green 17 and blue 17.
    auto gun = [&](int shift) { return static_cast<uint8_t>(((((v >> shift) & 3) << 2) | i) * 17); };
    palette_change_color(color_of(offset), gun(2), gun(4), gun(6));
}

void palette_ram_ibgr2222_w(uint32_t offset, uint32_t data) {
    if (!palette_ram) return;
    byte_store(palette_ram, offset, data);
    const uint32_t v = palette_ram[offset];
    const uint32_t i = (v >> 6) & 3;
    auto gun = [&](int shift) {
        const uint32_t g = (v >> shift) & 3;
        // Unlike in the bgri2222 layout, a gun of 0 stays black whatever the intensity: 0x43 has
        // intensity 1 and gives red 221, green 0 and blue 0.
        return static_cast<uint8_t>(g ? ((g << 2) | i) * 17 : 0);
    };
    palette_change_color(color_of(offset), gun(0), gun(2), gun(4));
}

void palette_ram_bgr233_w(uint32_t offset, uint32_t data) {
    if (!palette_ram) return;
    byte_store(palette_ram, offset, data);
    const uint32_t v = palette_ram[offset];
    // Red is in bits 0-2, green in 3-5 and blue in 6-7, so 0xC1 gives red 33, green 0 and blue
    // 222.
    palette_change_color(color_of(offset), weigh3(v), weigh3(v >> 3), weigh2(v >> 6));
}

void palette_ram_rgb332_w(uint32_t offset, uint32_t data) {
    if (!palette_ram) return;
    byte_store(palette_ram, offset, data);
    const uint32_t v = palette_ram[offset];
    // The reverse field order: red is in bits 5-7, green in 2-4 and blue in 0-1.
    palette_change_color(color_of(offset), weigh3(v >> 5), weigh3(v >> 2), weigh2(v));
}

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------

uint32_t read_palette_ram_r(uint32_t offset) { return palette_ram ? palette_ram[offset] : 0; }
uint32_t read_palette_ram_upper_r(uint32_t offset) { return palette_ram_upper ? palette_ram_upper[offset] : 0; }
// Takes a byte offset and joins the bytes low one first, as store_word lays them out, so a word
// reads back as it was stored.
uint32_t read_palette_ram_word_r(uint32_t offset) {
    return palette_ram ? (palette_ram[offset] | (palette_ram[offset + 1] << 8)) : 0;
}
uint32_t read_palette_ram_upper_word_r(uint32_t offset) {
    return palette_ram_upper ? (palette_ram_upper[offset] | (palette_ram_upper[offset + 1] << 8)) : 0;
}
