/*
 * Assembles a Jail Break scene and fills the graphics, PROM and speech regions around it. The
 * helpers that write the PROM bytes also feed jailbrek_char_rgb and jailbrek_sprite_rgb, so the
 * expected colours follow any change to the formulas.
 */
#include "jailbrek_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

uint8_t char_pen(int code, int x, int y) { return code == 1 ? corner_marker_pen(x, y) : code == 2 ? 5 : 0; }
uint8_t sprite_pen(int code, int, int) { return code == 1 ? 2 : code == 2 ? 9 : 0; }
uint8_t char_lookup(int k) { return static_cast<uint8_t>((3 * k + 1) & 15); }
// Pens 0 and 9 look up 0 in every colour code. The others get 1-15: code 1, pen 2 is k = 18,
// giving 1 + 3 = 4.
uint8_t sprite_lookup(int k) { return static_cast<uint8_t>(k % 16 == 0 || k % 16 == 9 ? 0 : 1 + k % 15); }
// The weights add up to 255, so 15 is full brightness; 5 gives 14 + 67 = 81.
uint32_t gun4(int v) {
    return static_cast<uint32_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}
uint8_t rg_byte(int i) { return static_cast<uint8_t>(i * 37 + 11); }
uint8_t b_byte(int i) { return static_cast<uint8_t>((i * 5 + 3) & 15); }
uint32_t jailbrek_colour(int i) { return gun4(rg_byte(i) & 15) << 16 | gun4(rg_byte(i) >> 4) << 8 | gun4(b_byte(i)); }

}  // namespace

// Characters use colours 16-31, sprites 0-15.
uint32_t jailbrek_char_rgb(int c, int p) { return jailbrek_colour(16 + char_lookup(16 * c + p)); }
uint32_t jailbrek_sprite_rgb(int c, int p) { return jailbrek_colour(sprite_lookup(16 * c + p)); }

M6809BoardScene jailbrek_program(const JailbrekScene& s) {
    M6809BoardScene m;
    m.ram = 0x1500;
    m.steps = s.steps;
    m.late_steps = s.late_steps;
    m.reads = s.reads;
    return m;
}

RegionImages jailbrek_images(const JailbrekScene& s) {
    const GameEntry* game = game_list[find_game("jailbrek")];
    RegionImages im = blank_regions(game);
    const std::vector<uint8_t> main = build_m6809_scene(jailbrek_program(s));
    std::copy(main.begin(), main.end(), im[MEMREGION_CPU1].begin() + 0x8000);
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(im[MEMREGION_GFX1], list[0], char_pen);
    encode_graphics_set(im[MEMREGION_GFX2], list[1], sprite_pen);
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[static_cast<size_t>(i)] = rg_byte(i), prom[static_cast<size_t>(32 + i)] = b_byte(i);
    for (int k = 0; k < 256; k++)
        prom[static_cast<size_t>(0x40 + k)] = char_lookup(k), prom[static_cast<size_t>(0x140 + k)] = sprite_lookup(k);
    std::vector<uint8_t>& rom = im[MEMREGION_SOUND1];
    // Each table entry is a two-byte address, high byte first, at the phrase number itself, so
    // phrase 2 fills bytes 2 and 3 with 0x0010.
    rom[0] = 0x00, rom[1] = 0x40, rom[0x40] = 0x03;  // phrase 0: the end frame
    rom[2] = 0x00, rom[3] = 0x10;                     // phrase 2: four voiced frames
    const uint8_t frame[6] = {0x7A, 0x53, 0x9C, 0x21, 0x6E, 0x45};
    for (size_t f = 0; f < 4; f++) std::copy(frame, frame + 6, rom.begin() + static_cast<long>(0x10 + 6 * f));
    // The four 6-byte frames end just before 0x10 + 24 = 0x28, where the same end frame as phrase
    // 0 follows.
    rom[0x10 + 24] = 0x03;
    return im;
}

}  // namespace vt
