/*
 * Fills the PROMs and graphics from small formulas and answers which colour each index or pen must
 * give from the same formulas, so a change to a formula moves the image and the expected value
 * together. The image builder places the main and sound programs first, then draws the graphics
 * sets, then writes the PROMs. The layer colour table is the exception: it is a fixed list that
 * the builder doesn't use.
 */
#include "mpatrol_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

// The weights add up to 255, so a 3-bit value of 7 is full brightness and 5 gives 33 + 151 = 184.
uint8_t gun3(uint32_t v) { return static_cast<uint8_t>(33 * (v & 1) + 71 * ((v >> 1) & 1) + 151 * ((v >> 2) & 1)); }
uint8_t gun2(uint32_t v) { return static_cast<uint8_t>(71 * (v & 1) + 151 * ((v >> 1) & 1)); }
uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return r << 16 | g << 8 | b; }

// PROM bytes: characters byte i, layers 128 + k, sprites k x 8 + 1 (read
// with the fields turned round, so blue holds 33 and no other colour matches).
uint8_t char_byte(int i) { return static_cast<uint8_t>(i); }
uint8_t layer_byte(int k) { return static_cast<uint8_t>(128 + k); }
uint8_t sprite_byte(int k) { return static_cast<uint8_t>(k << 3 | 1); }
// Pens 1-3 land in 1-31 and never on the transparent 0; the sum wraps, so colour 10 pen 1 gives 31
// % 31 + 1 = 1.
uint8_t lookup(int c, int p) { return static_cast<uint8_t>(p == 0 ? 0 : (3 * c + p) % 31 + 1); }


}  // namespace

// Sprite entries swap red and blue: i = 161 has byte 9, which gives red 0, green 33, blue 33, or
// 0x002121.
uint32_t mpatrol_colour(int i) {
    auto c332 = [](uint8_t b) { return rgb(gun3(b), gun3(b >> 3), gun2(b >> 6)); };
    if (i < 128) return c332(char_byte(i));
    if (i == 128) return rgb(1, 1, 1);
    if (i < 160) return c332(layer_byte(i - 128));
    const uint8_t b = sprite_byte(i - 160);
    return rgb(gun2(b >> 6), gun3(b >> 3), gun3(b));
}

int mpatrol_sprite_colour(int c, int p) { return 160 + lookup(c, p); }
// The two halves are two pens apart, so a tile drawn from the wrong half shows: layer 1, half 1,
// tile 3 is pen 6 % 4 = 2.
int mpatrol_layer_pen(int layer, int half, int j) { return (j + 2 * half + layer) % 4; }
int mpatrol_layer_colour(int layer, int p) {
    static const int entries[3][4] = {{128, 132, 136, 140}, {128, 129, 130, 131}, {128, 145, 146, 147}};
    return entries[layer][p];
}

IremScene mpatrol_scene() {
    IremScene s;
    s.ram = 0xE000;
    s.inputs_in_ports = false;
    return s;
}

RegionImages mpatrol_images(const char* game, const IremScene& s, int adpcm) {
    const GameEntry* entry = game_list[find_game(game)];
    RegionImages images = blank_regions(entry);
    std::vector<uint8_t>& cpu1 = images[MEMREGION_CPU1];
    const std::vector<uint8_t> main = irem_main_program(s);
    for (size_t i = 0; i < main.size() && i < 0x4000; i++) cpu1[i] = main[i];
    const std::vector<uint8_t> sound = irem_sound_program(0xF000, adpcm);
    for (size_t i = 0; i < sound.size(); i++) images[MEMREGION_CPU2][i] = sound[i];

    const GraphicsDecodeEntry* list = entry->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], [](int code, int x, int y) -> uint8_t {
        return code >= 1 && code <= 3 ? static_cast<uint8_t>(code) : code == 4 ? corner_marker_pen(x, y) : 0;
    });
    encode_graphics_set(images[MEMREGION_GFX2], list[1], [](int code, int x, int y) -> uint8_t {
        return code == 1 || code == 2 ? static_cast<uint8_t>(code) : code == 3 ? corner_marker_pen(x, y) : 0;
    });
    // Sets 2-7 are pairs of halves, so set 5 is layer 1, half 1.
    for (int set = 2; set < 8; set++) {
        const int layer = (set - 2) / 2, half = set % 2;
        const uint32_t region = static_cast<uint32_t>(list[set].region);
        // Each layer region holds both halves: encode this half's entry into it.
        encode_graphics_set(images[region], list[set], [layer, half](int j, int, int) -> uint8_t {
            return static_cast<uint8_t>(mpatrol_layer_pen(layer, half, j));
        });
    }
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 128; i++) prom[i] = char_byte(i);
    for (int k = 1; k < 32; k++) prom[256 + k] = layer_byte(k);
    for (int k = 0; k < 32; k++) prom[288 + k] = sprite_byte(k);
    // Each sprite colour takes 8 bytes and fills the first 4: l = 5 is colour 1 pen 1, at 320 + 8
    // + 1 = 329.
    for (int l = 0; l < 64; l++) prom[320 + (l / 4) * 8 + l % 4] = lookup(l / 4, l % 4);
    return images;
}

}  // namespace vt
