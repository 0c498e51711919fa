/*
 * Builds the ROM images for M62 board tests and, from the same key functions, the colours a test
 * should expect of them. m62_images copies the main and sound programs into their CPU regions,
 * encodes the graphics sets through the pen functions, then fills the colour PROMs and the height
 * table behind them. m62_colour repeats the index arithmetic of that PROM fill, so the two must
 * change together or the expected colours no longer match the images.
 */
#include "m62_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {


// The weights add up to 255, so level 15 is full brightness; level 5 (bits 0 and 2) gives 14 + 67
// = 81.
uint8_t w4(uint32_t v) {
    return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}
uint8_t w3(uint32_t v) { return static_cast<uint8_t>(33 * (v & 1) + 71 * ((v >> 1) & 1) + 151 * ((v >> 2) & 1)); }
uint8_t w2(uint32_t v) { return static_cast<uint8_t>(71 * (v & 1) + 151 * ((v >> 1) & 1)); }

// The three 4-bit levels of colour key j (0-255): all keys differ.
uint8_t key_r(int j) { return static_cast<uint8_t>(j & 15); }
uint8_t key_g(int j) { return static_cast<uint8_t>((j >> 4) & 15); }
// Blue depends on the low four bits of j alone, so red and green together tell the keys apart: key
// 0x21 has red 1, green 2 and blue (231 + 3) & 15 = 10.
uint8_t key_b(int j) { return static_cast<uint8_t>((j * 7 + 3) & 15); }
uint32_t key_rgb(int j) { return uint32_t(w4(key_r(j))) << 16 | uint32_t(w4(key_g(j))) << 8 | w4(key_b(j)); }

// Battroad's 32 extra colours: a red field of 1-6 keeps them apart from the
// 4-bit levels.
uint8_t battroad_extra(int j) { return static_cast<uint8_t>((1 + j % 6) | ((j / 6) << 3)); }

int colours_of(const std::string& g) {
    if (g == "battroad") return 544;
    if (g == "lotlot" || g == "spelunk2") return 768;
    return 512;
}

}  // namespace

// The low byte alone picks the element, so the set repeats every 256 codes: 0x101 is solid pen 1
// as well.
uint8_t m62_tile_pen(int code, int x, int y) {
    const int c = code & 0xFF;
    if (c >= 1 && c <= 7) return static_cast<uint8_t>(c);
    return c == 8 ? corner_marker_pen(x, y) : 0;
}

uint8_t m62_sprite_pen(int code, int x, int y) {
    if (code == 1 || code == 2) return static_cast<uint8_t>(code);
    if (code == 3) return corner_marker_pen(x, y);
    // Four codes in a row get four different pens, inside the range the height table makes four
    // tiles high.
    if (code >= 0x104 && code <= 0x107) return static_cast<uint8_t>(code - 0x103);
    return 0;
}

uint8_t m62_text_pen(int code, int x, int y) { return code == 1 ? 1 : code == 2 ? corner_marker_pen(x, y) : 0; }

uint32_t m62_colour(const char* game, int i) {
    const std::string g = game;
    if (g == "battroad") {
        if (i < 512) return key_rgb(i % 224);
        // w3 looks at three bits only, so the higher fields need no masking. Extra 31 is the byte
        // 2 | 5 << 3 = 0x2A: red 71, green 33 + 151 = 184, blue 0.
        const uint8_t b = battroad_extra(i - 512);
        return uint32_t(w3(b)) << 16 | uint32_t(w3(b >> 3)) << 8 | w2(b >> 6);
    }
    // The first 512 entries use keys 0-127 and the rest 128-255, so the two groups share no
    // colour: entry 600 gets key 128 + 88 = 216.
    if (g == "spelunk2") return key_rgb(i < 512 ? i % 128 : 128 + (i - 512) % 128);
    return key_rgb(i & 255);
}

// Code 0x104 with flipx gives 0x04 in byte 4 and 0x01 | 0x40 = 0x41 in byte 5; x 0x120 gives 0x20
// and 1 in the last two.
std::vector<uint8_t> m62_sprite(uint8_t colour, int raw_y, int code, bool flipx, bool flipy, int x) {
    return {colour,
            0,
            static_cast<uint8_t>(raw_y),
            static_cast<uint8_t>((raw_y >> 8) & 1),
            static_cast<uint8_t>(code),
            static_cast<uint8_t>(((code >> 8) & 7) | (flipx ? 0x40 : 0) | (flipy ? 0x80 : 0)),
            static_cast<uint8_t>(x),
            static_cast<uint8_t>((x >> 8) & 1)};
}

IremScene m62_scene() { return IremScene{}; }

RegionImages m62_images(const char* game, const IremScene& s, int adpcm) {
    const GameEntry* entry = game_list[find_game(game)];
    RegionImages images = blank_regions(entry);
    std::vector<uint8_t>& cpu1 = images[MEMREGION_CPU1];
    const std::vector<uint8_t> main = irem_main_program(s);
    for (size_t i = 0; i < main.size() && i < cpu1.size(); i++) cpu1[i] = main[i];
    const std::vector<uint8_t> sound = irem_sound_program(0xF000, adpcm);
    std::vector<uint8_t>& cpu2 = images[MEMREGION_CPU2];
    for (size_t i = 0; i < sound.size() && i < cpu2.size(); i++) cpu2[i] = sound[i];

    const GraphicsDecodeEntry* list = entry->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], m62_tile_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], m62_sprite_pen);
    // The third decode entry is not the text set for every game, so its region decides whether
    // there is one to encode.
    if (list[2].region == static_cast<int>(MEMREGION_GFX3))
        encode_graphics_set(images[MEMREGION_GFX3], list[2], m62_text_pen);

    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    const std::string g = game;
    const int n = colours_of(g);
    // Offset of the height table, just past the colour data. Three planes of n bytes is the
    // general layout; the battroad and spelunk2 branches set their own.
    size_t height = 3 * static_cast<size_t>(n);
    if (g == "battroad") {
        for (int i = 0; i < 512; i++) {
            const int j = i % 224;
            prom[i] = key_r(j), prom[512 + i] = key_g(j), prom[1024 + i] = key_b(j);
        }
        for (int j = 0; j < 32; j++) prom[1536 + j] = battroad_extra(j);
        height = 1568;
    } else if (g == "spelunk2") {
        // Red and green share a byte here, green in the high four bits, with blue 512 bytes
        // further on.
        for (int i = 0; i < 512; i++) {
            const int j = i % 128;
            prom[i] = static_cast<uint8_t>(key_r(j) | key_g(j) << 4), prom[512 + i] = key_b(j);
        }
        for (int k = 0; k < 256; k++) {
            const int j = 128 + k % 128;
            prom[1024 + k] = key_r(j), prom[1280 + k] = key_g(j), prom[1536 + k] = key_b(j);
        }
        height = 1792;
    } else {
        for (int i = 0; i < n; i++) {
            const int j = i & 255;
            prom[i] = key_r(j), prom[n + i] = key_g(j), prom[2 * n + i] = key_b(j);
        }
    }
    // One height byte covers 32 codes, so the index is code >> 5: 0x20 gives 1 and 0x100 gives 8.
    // The region must hold at least height + 9 bytes.
    prom[height + 1] = 1;  // codes 0x20-0x3F: two tiles
    prom[height + 8] = 2;  // codes 0x100-0x11F: four tiles
    return images;
}

}  // namespace vt
