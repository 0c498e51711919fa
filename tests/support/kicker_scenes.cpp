/*
 * Builds a scene's 6809 program and ROM regions, and predicts the colours its characters and
 * sprites should show. The lookup functions feed both the PROMs and the RGB functions, so those
 * agree by construction. The three colour formulas, however, stand both in colour and in the PROM
 * loop of kicker_images, and must change together.
 */
#include "kicker_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {


uint8_t char_pen(int code, int x, int y) { return code == 1 ? corner_marker_pen(x, y) : code == 2 ? 5 : 0; }
uint8_t sprite_pen(int code, int, int) { return code == 1 ? 2 : code == 2 ? 9 : 0; }

// The factor 3 gives the 16 pens of a colour 16 different low nibbles; k = 5 gives 0xA0. The RGB
// functions mask off the high nibble.
uint8_t char_lookup(int k) { return static_cast<uint8_t>(0xA0 | ((3 * k + 1) & 15)); }
// Pens 0 and 9 get low nibble 0, the others 1 to 15. Sprite 2 is solid pen 9, so it shows a
// nonzero pen whose lookup is 0.
uint8_t sprite_lookup(int k) { return static_cast<uint8_t>(k % 16 == 0 || k % 16 == 9 ? 0x50 : 1 + k % 15); }

uint32_t gun4(int v) { return static_cast<uint32_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1)); }
uint32_t colour(int i) { return gun4(i & 15) << 16 | gun4((i >> 4) & 15) << 8 | gun4((i * 7) & 15); }

}  // namespace

// Characters use the upper 16 of a bank's 32 colours, sprites the lower 16. Bank 1, c = 0, p = 5
// is colour 48, or 0x002D00.
uint32_t kicker_char_rgb(int bank, int c, int p) { return colour(32 * bank + 16 + (char_lookup(16 * c + p) & 15)); }
uint32_t kicker_sprite_rgb(int bank, int c, int p) {
    const int v = sprite_lookup(16 * c + p) & 15;
    return colour(v ? v + 32 * bank : 0);
}

M6809BoardScene kicker_program(const KickerScene& s) {
    M6809BoardScene m;
    m.ram = 0x2800;
    m.steps = s.steps;
    // Sprite writes follow the scene's own steps, so they win where both reach one address. Slot 2
    // starts at 0x3140.
    for (const KickerSprite& sp : s.sprites) {
        const uint16_t at = static_cast<uint16_t>(0x3100 + 32 * sp.slot);
        m.steps.push_back(step_write(at, sp.enable));
        m.steps.push_back(step_write(static_cast<uint16_t>(at + 4), sp.y));
        m.steps.push_back(step_write(static_cast<uint16_t>(at + 6), sp.x));
        m.steps.push_back(step_write(static_cast<uint16_t>(at + 8), sp.code));
        m.steps.push_back(step_write(static_cast<uint16_t>(at + 9), sp.attr));
    }
    return m;
}

RegionImages kicker_images(const char* name, const KickerScene& s) {
    const GameEntry* game = game_list[find_game(name)];
    RegionImages im = blank_regions(game);
    const std::vector<uint8_t> main = build_m6809_scene(kicker_program(s));
    std::vector<uint8_t>& cpu = im[MEMREGION_CPU1];
    for (size_t i = 0; i < main.size(); i++) cpu[0x8000 + i] = main[i];
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(im[MEMREGION_GFX1], list[0], char_pen);
    encode_graphics_set(im[MEMREGION_GFX2], list[1], sprite_pen);
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) {
        prom[static_cast<size_t>(i)] = static_cast<uint8_t>(0xF0 | (i & 15));
        prom[static_cast<size_t>(0x100 + i)] = static_cast<uint8_t>((i >> 4) & 15);
        prom[static_cast<size_t>(0x200 + i)] = static_cast<uint8_t>((i * 7) & 15);
        prom[static_cast<size_t>(0x300 + i)] = char_lookup(i);
        prom[static_cast<size_t>(0x400 + i)] = sprite_lookup(i);
    }
    return im;
}

}  // namespace vt
