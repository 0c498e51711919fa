/*
 * Builds the ROM regions of three boards, and gives the colours a test should expect from them.
 * Each image function starts from common(), which makes blank regions and places the main and
 * sound programs, then encodes the graphics and fills the PROMs. The colour functions repeat the
 * PROM formulas rather than read the images, so a change to a PROM fill needs the same change in
 * its colour function.
 */
#include "irem_boards_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

// The weights add up to 255 with all three bits set; the two-bit gun below reaches only 222.
uint8_t gun3(uint32_t v) { return static_cast<uint8_t>(33 * (v & 1) + 71 * ((v >> 1) & 1) + 151 * ((v >> 2) & 1)); }
uint8_t gun2(uint32_t v) { return static_cast<uint8_t>(71 * (v & 1) + 151 * ((v >> 1) & 1)); }
uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return r << 16 | g << 8 | b; }

// The two-PROM colour of 10-Yard Fight and Tropical Angel.
uint32_t split(uint8_t lo, uint8_t hi) {
    // Green is spread over both bytes: its lowest bit is bit 3 of lo, the upper two are bits 0-1
    // of hi. Key 43 (lo 11, hi 2) gives red 0, green 33 + 151 = 184 and blue 33 + 71 = 104.
    return rgb(gun2(hi >> 2), static_cast<uint32_t>(33 * ((lo >> 3) & 1) + gun2(hi)), gun3(lo));
}
// Bytes read with red in bits 6-7, green 3-5, blue 0-2.
uint32_t reversed(uint8_t b) { return rgb(gun2(b >> 6), gun3(b >> 3), gun3(b)); }

// Keys 0-119 of the two-PROM colours: hi below 8 (red 0 or 71), or with
// `panel` hi 8-15 (red 151 or 222). The 16 colours they leave out, red 71
// or 222 with green 255, are the sprite colours.
uint8_t key_lo(int c) { return static_cast<uint8_t>(c & 15); }
uint8_t key_hi(int c, bool panel) { return static_cast<uint8_t>((panel ? 8 : 0) | ((c >> 4) & 7)); }
// Green is full and red is 71 for k below 8, 222 from there on: just the colours that the keys
// leave out, so a sprite pixel can't pass for a character or panel one.
uint8_t sprite_byte(int k) { return static_cast<uint8_t>((k < 8 ? 0x40 : 0xC0) | 0x38 | (k & 7)); }
// Pens other than 0 land on 1-15, never on entry 0: colour 4, pen 5 gives 17 % 15 + 1 = 3.
uint8_t lookup(int c, int p) { return static_cast<uint8_t>(p == 0 ? 0 : (3 * c + p) % 15 + 1); }

void place(std::vector<uint8_t>& to, const std::vector<uint8_t>& from, size_t limit) {
    // Stops at the shortest of source, limit and region, so a longer program is cut without an
    // error.
    for (size_t i = 0; i < from.size() && i < limit && i < to.size(); i++) to[i] = from[i];
}

RegionImages common(const char* game, const IremScene& s, int adpcm, size_t rom_limit) {
    RegionImages images = blank_regions(game_list[find_game(game)]);
    place(images[MEMREGION_CPU1], irem_main_program(s), rom_limit);
    place(images[MEMREGION_CPU2], irem_sound_program(0xF000, adpcm), 0x10000);
    return images;
}

}  // namespace

uint8_t irem_char_pen(int code, int x, int y) {
    // Only the low byte counts, so the same characters repeat in each group of 256 codes.
    const int c = code & 0xFF;
    if (c >= 1 && c <= 7) return static_cast<uint8_t>(c);
    return c == 8 ? corner_marker_pen(x, y) : 0;
}

IremScene irem_board_scene() {
    IremScene s;
    s.ram = 0xE000;
    s.inputs_in_ports = false;
    return s;
}

// ---------------------------------------------------------------------------

uint32_t yard_colour(int i) {
    // Indices run as the PROMs do: 256 character colours, 16 sprite colours, then the panel. Index
    // 300 is panel key 28 (lo 12, hi 9), which gives red 151, green 104 and blue 151.
    if (i < 256) return split(key_lo(i % 120), key_hi(i % 120, false));
    if (i < 272) return reversed(sprite_byte(i - 256));
    const int l = (i - 272) % 120;
    return split(key_lo(l), key_hi(l, true));
}

// The offset of 256 turns a lookup value into an index for yard_colour().
int yard_sprite_colour(int c, int p) { return 256 + lookup(c, p); }

RegionImages yard_images(const char* game, const IremScene& s, int adpcm) {
    RegionImages images = common(game, s, adpcm, 0x6000);
    const GraphicsDecodeEntry* list = game_list[find_game(game)]->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], irem_char_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], [](int code, int x, int y) -> uint8_t {
        return code == 0x12 ? 1 : code == 0x52 ? 2 : code == 3 ? corner_marker_pen(x, y) : 0;
    });
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) prom[i] = key_lo(i % 120), prom[256 + i] = key_hi(i % 120, false);
    for (int k = 0; k < 16; k++) prom[512 + k] = sprite_byte(k);
    // Each colour has eight consecutive entries, one per pen, so entry 37 is colour 4, pen 5.
    for (int k = 0; k < 256; k++) prom[544 + k] = lookup(k / 8, k % 8);
    for (int l = 0; l < 256; l++) prom[800 + l] = key_lo(l % 120), prom[1056 + l] = key_hi(l % 120, true);
    return images;
}

// ---------------------------------------------------------------------------

uint32_t troangel_colour(int i) {
    if (i < 256) {
        // Both key ranges fit here, 0-119 without the panel bit and 120-239 with it; the last 16
        // indices repeat the first 16.
        const int c = i % 240;
        return split(key_lo(c % 120), key_hi(c % 120, c >= 120));
    }
    return reversed(sprite_byte(i - 256));
}

int troangel_sprite_colour(int c, int p) { return 256 + lookup(c, p); }

RegionImages troangel_images(const IremScene& s, int adpcm) {
    RegionImages images = common("troangel", s, adpcm, 0x8000);
    const GraphicsDecodeEntry* list = game_list[find_game("troangel")]->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], irem_char_pen);
    for (int set = 1; set <= 4; set++)
        encode_graphics_set(images[MEMREGION_GFX2], list[set], [set](int code, int x, int y) -> uint8_t {
            // Tile 5 takes its pen from the set number, so a picture shows which set it was drawn
            // from.
            return code == 1 ? (y < 16 ? 1 : 2) : code == 3 ? corner_marker_pen(x, y) : code == 5 ? static_cast<uint8_t>(set) : 0;
        });
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) {
        const int c = i % 240;
        // Must stay in step with troangel_colour(), which splits c at 120 in the same way.
        prom[i] = key_lo(c % 120), prom[256 + i] = key_hi(c % 120, c >= 120);
    }
    for (int k = 0; k < 16; k++) prom[512 + k] = sprite_byte(k);
    // The lookup bytes are inverted by the palette.
    for (int k = 0; k < 256; k++) prom[544 + k] = static_cast<uint8_t>(~lookup(k / 8, k % 8) & 0x0F);
    return images;
}

// ---------------------------------------------------------------------------

uint32_t travrusa_colour(int i) {
    // The index is itself the colour byte, so all 256 colours differ.
    return reversed(static_cast<uint8_t>(i));
}

// Sprites use colours 128-159, apart from the characters' 0-127. Pen 0 gives 128 and the others
// 129-159: colour 10, pen 5 gives 128 + 35 % 31 + 1 = 133.
int travrusa_sprite_colour(int c, int p) { return 128 + (p == 0 ? 0 : (3 * c + p) % 31 + 1); }

RegionImages travrusa_images(const IremScene& s, int adpcm) {
    RegionImages images = common("travrusa", s, adpcm, 0x8000);
    const GraphicsDecodeEntry* list = game_list[find_game("travrusa")]->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], irem_char_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], [](int code, int x, int y) -> uint8_t {
        return code == 1 || code == 2 ? static_cast<uint8_t>(code) : code == 3 ? corner_marker_pen(x, y) : 0;
    });
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 128; i++) prom[i] = static_cast<uint8_t>(i);
    for (int k = 0; k < 32; k++) prom[256 + k] = static_cast<uint8_t>(128 + k);
    // The lookup PROM holds the entry within the 32 sprite colours, so the base of 128 comes off
    // again.
    for (int k = 0; k < 128; k++) prom[288 + k] = static_cast<uint8_t>(travrusa_sprite_colour(k / 8, k % 8) - 128);
    return images;
}

}  // namespace vt
