// Palette RAM handlers: what each layout decodes to, masked word writes,
// split RAMs and the readers.
#include <array>

#include "paletteram_fixture.h"
#include "video/paletteram.h"

namespace {

using Handler = void (*)(uint32_t, uint32_t);
using Rgb = std::array<uint8_t, 3>;

// Runs one table of writes through the handlers and compares the palette entry each case ends
// with, so a new layout needs only a new row.
TEST_F(PaletteRamTest, EachLayoutDecodesItsColour) {
    struct Write {
        Handler h;
        // The offset counts bytes for pair and word handlers, two per colour, so offset 6 is
        // colour 3. Split and one-byte layouts use one offset per colour, so offset 10 is colour
        // 10.
        uint32_t offset, data;
    };
    struct Case {
        const char* name;
        std::vector<Write> writes;
        int color;
        Rgb rgb;
    };
    // Five-bit channels widen by repeating their top bits: 0x0010 holds red 16, and 16 * 8 + 16 /
    // 4 = 132. Four-bit channels repeat the digit, so 2 becomes 0x22. With intensity 1, a full
    // channel of 15 gives 15 * 3 = 45; full intensity gives 15 * 17 = 255. Intensity alone lights
    // bgri2222 to 3 * 17 = 51, while in ibgr2222 a channel at zero stays dark. Blue in the 332 and
    // 233 layouts has two bits, which together reach 222, with 151 from the higher one.
    const Case cases[] = {
        {"xrgb555 pair", {{palette_ram_xrgb555_w, 4, 0x00}, {palette_ram_xrgb555_w, 5, 0x7C}}, 2, {255, 0, 0}},
        {"xbgr555 big-endian pair", {{palette_ram_xbgr555_be_w, 0, 0x7C}, {palette_ram_xbgr555_be_w, 1, 0x00}}, 0, {0, 0, 255}},
        {"xbgr555 pair", {{palette_ram_xbgr555_w, 0, 0x1F}, {palette_ram_xbgr555_w, 1, 0x00}}, 0, {255, 0, 0}},
        {"rgbi full intensity", {{palette_ram_rgbi_word_w, 0, 0xF00F}}, 0, {255, 0, 0}},
        {"rgbi intensity 1", {{palette_ram_rgbi_word_w, 2, 0xF001}}, 1, {45, 0, 0}},
        {"irgb intensity 1", {{palette_ram_irgb_word_w, 2, 0x1F00}}, 1, {45, 0, 0}},
        {"xrgb555 word", {{palette_ram_xrgb555_word_w, 6, 0x03E0}}, 3, {0, 255, 0}},
        {"xbgr555 word", {{palette_ram_xbgr555_word_w, 6, 0x0010}}, 3, {132, 0, 0}},
        {"bgrx word", {{palette_ram_bgrx_word_w, 0, 0x12F0}}, 0, {255, 0x22, 0x11}},
        {"rgbx word", {{palette_ram_rgbx_word_w, 0, 0x12F0}}, 0, {0x11, 0x22, 255}},
        {"xrgb word", {{palette_ram_xrgb_word_w, 0, 0x0123}}, 0, {0x11, 0x22, 0x33}},
        {"xbgr word", {{palette_ram_xbgr_word_w, 0, 0x0123}}, 0, {0x33, 0x22, 0x11}},
        {"xrgb pair", {{palette_ram_xrgb_w, 0, 0x23}, {palette_ram_xrgb_w, 1, 0x01}}, 0, {0x11, 0x22, 0x33}},
        {"xbrg pair", {{palette_ram_xbrg_w, 0, 0x21}, {palette_ram_xbrg_w, 1, 0x03}}, 0, {0x22, 0x11, 0x33}},
        {"xbrg big-endian pair", {{palette_ram_xbrg_be_w, 0, 0x03}, {palette_ram_xbrg_be_w, 1, 0x21}}, 0, {0x22, 0x11, 0x33}},
        {"xbgr pair", {{palette_ram_xbgr_w, 0, 0x23}, {palette_ram_xbgr_w, 1, 0x01}}, 0, {0x33, 0x22, 0x11}},
        {"xbgr big-endian pair", {{palette_ram_xbgr_be_w, 0, 0x01}, {palette_ram_xbgr_be_w, 1, 0x23}}, 0, {0x33, 0x22, 0x11}},
        {"bgrx big-endian pair", {{palette_ram_bgrx_be_w, 0, 0x12}, {palette_ram_bgrx_be_w, 1, 0x30}}, 0, {0x33, 0x22, 0x11}},
        {"rgbx big-endian pair", {{palette_ram_rgbx_be_w, 0, 0x12}, {palette_ram_rgbx_be_w, 1, 0x30}}, 0, {0x11, 0x22, 0x33}},
        {"rgbx split colours by offset", {{palette_ram_rgbx_hi_w, 10, 0xF0}, {palette_ram_rgbx_lo_w, 10, 0xF0}}, 10, {255, 0, 255}},
        {"bgrx split", {{palette_ram_bgrx_hi_w, 3, 0x12}, {palette_ram_bgrx_lo_w, 3, 0x30}}, 3, {0x33, 0x22, 0x11}},
        {"xrbg split", {{palette_ram_xrbg_hi_w, 3, 0x01}, {palette_ram_xrbg_lo_w, 3, 0x23}}, 3, {0x11, 0x33, 0x22}},
        {"xbrg split", {{palette_ram_xbrg_hi_w, 3, 0x01}, {palette_ram_xbrg_lo_w, 3, 0x23}}, 3, {0x22, 0x33, 0x11}},
        {"xbgr split", {{palette_ram_xbgr_hi_w, 3, 0x01}, {palette_ram_xbgr_lo_w, 3, 0x23}}, 3, {0x33, 0x22, 0x11}},
        {"ibgr2222 red with intensity", {{palette_ram_ibgr2222_w, 3, 0xC3}}, 3, {255, 0, 0}},
        {"bgri2222 intensity only", {{palette_ram_bgri2222_w, 0, 0x03}}, 0, {51, 51, 51}},
        {"rgb332 white", {{palette_ram_rgb332_w, 0, 0xFF}}, 0, {255, 255, 222}},
        {"bgr233 red", {{palette_ram_bgr233_w, 0, 0x07}}, 0, {255, 0, 0}},
        {"bgr233 blue bit 1", {{palette_ram_bgr233_w, 0, 0x80}}, 0, {0, 0, 151}},
    };
    for (const Case& c : cases) {
        // Both halves start at zero so that a case decodes only bytes it wrote itself.
        std::fill(std::begin(ram), std::end(ram), 0);
        std::fill(std::begin(upper), std::end(upper), 0);
        // No case expects 7, 7, 7, so a handler that changes nothing, or the wrong colour, fails
        // instead of passing on the result of an earlier case.
        for (int i = 0; i < 32; i++) palette_change_color(i, 7, 7, 7);
        for (const Write& w : c.writes) w.h(w.offset, w.data);
        // Checked only after the last write, because a pair is half a colour until its second byte
        // arrives.
        EXPECT_EQ(colour(c.color), c.rgb) << c.name;
    }
}

TEST_F(PaletteRamTest, WordWritesKeepTheMaskedByteAndReadersReturnTheRam) {
    palette_ram_xrgb555_word_w(2, 0x7FFF);
    // The upper 16 bits of the data mark the bits to keep: 0x7FFF with mask 0xFF00 and data 0
    // leaves 0x7F00.
    palette_ram_xrgb555_word_w(2, 0xFF000000u | 0x0000);  // only the low byte changes
    EXPECT_EQ(read_palette_ram_word_r(2), 0x7F00u);
    // Words are stored low byte first, so odd offset 3 holds the high byte.
    EXPECT_EQ(read_palette_ram_r(3), 0x7Fu);
    // 0x7F00 splits into red 31, green 24 and blue 0, and green widens to 24 * 8 + 24 / 4 = 198.
    EXPECT_EQ(colour(1), (Rgb{255, 198, 0}));
    palette_ram_xbgr_hi_w(5, 0xAB);
    EXPECT_EQ(read_palette_ram_upper_r(5), 0xABu);
    // Byte 4 was never written, so the word is 0xAB from byte 5 above a zero low byte.
    EXPECT_EQ(read_palette_ram_upper_word_r(4), 0xAB00u);
}

}  // namespace
