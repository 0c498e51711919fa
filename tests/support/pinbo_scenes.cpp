/*
 * Builds the ROM regions for a scene: 6502 code, the Z80 sound program, graphics and colour PROMs.
 * The sound command travels as a last step of the 6502 program, and pinbo_rgb repeats the PROM
 * formulas, so the two must change together.
 */
#include "pinbo_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_board_scene.h"

namespace vt {

namespace {
uint8_t pinbo_level(int v) { return uint8_t(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1)); }
}  // namespace

// Colour 0x25 has levels 5, 2 and 3 (7 * 37 = 259, low four bits 3), giving 81, 31 and 45.
uint32_t pinbo_rgb(int i) {
    return uint32_t(pinbo_level(i & 15)) << 16 | uint32_t(pinbo_level((i >> 4) & 15)) << 8 | pinbo_level((7 * i) & 15);
}

RegionImages pinbo_images(const char* game, const PinboScene& s) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    M6502BoardScene m = s.main;
    // Zero means no write at all, so a scene cannot send command 0 this way.
    if (s.sound_command) m.steps.push_back(step_write(0x1800, s.sound_command));
    const std::vector<uint8_t> code = build_m6502_scene(m);
    std::vector<uint8_t>& cpu1 = im[MEMREGION_CPU1];
    std::copy(code.begin(), code.end(), cpu1.begin() + 0xE000);
    std::copy(code.begin(), code.end(), cpu1.begin() + 0xA000);  // the same file at both places

    SoundProgram sp;
    sp.ram = 0xF000;
    sp.command_port = true;
    sp.command = 0x08;
    sp.ay_port = true;
    sp.ay_address = 0x00;
    sp.ay_data = 0x01;
    build_sound_program(sp, im[MEMREGION_CPU2]);

    encode_gfx_set(im, g, 0, [](int t, int, int) { return pinbo_char_pen(t); });
    std::vector<uint8_t>& proms = im[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) proms[i] = uint8_t(i & 15), proms[256 + i] = uint8_t((i >> 4) & 15), proms[512 + i] = uint8_t((7 * i) & 15);
    return im;
}

}  // namespace vt
