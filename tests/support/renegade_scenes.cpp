/*
 * Turns a scene description into the ROM regions of the Renegade board. The lists become writes of
 * a 6502 program, in the order palette, background, text, sprites, flip register and then the
 * scene's own steps, which can therefore override what came before. A 6809 program, the graphics
 * and the sample bytes fill further regions.
 */
#include "renegade_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "m6809_board_scene.h"
#include "video/gfxdecode.h"

namespace vt::renegade {

RegionImages regions(const Scene& s) {
    const GameEntry* game = game_list[find_game(s.game)];
    RegionImages r = blank_regions(game);

    M6502BoardScene main;
    main.ram = RAM;
    auto& st = main.steps;
    for (const auto& [c, v] : s.colours) {
        // Green goes in the high nibble and red in the low one, with blue in the second bank:
        // 0x123 writes 0x21 here and 0x03 at 0x3100 + c.
        st.push_back(step_write(uint16_t(0x3000 + c), uint8_t(((v >> 4) & 15) << 4 | ((v >> 8) & 15))));
        st.push_back(step_write(uint16_t(0x3100 + c), uint8_t(v & 15)));
    }
    for (const auto& [cell, v] : s.bg_attr) st.push_back(step_write(uint16_t(0x2C00 + cell), v));
    for (const auto& [cell, v] : s.bg) st.push_back(step_write(uint16_t(0x2800 + cell), v));
    for (const auto& [cell, v] : s.text_attr) st.push_back(step_write(uint16_t(0x1C00 + cell), v));
    for (const auto& [cell, v] : s.text) st.push_back(step_write(uint16_t(0x1800 + cell), v));
    // All 96 records are written: unused ones get y 0xFF and zeros, and sprites past the 96th are
    // dropped.
    for (size_t i = 0; i < 96; i++) {
        const Sprite sp = i < s.sprites.size() ? s.sprites[i] : Sprite{0xFF, 0, 0, 0};
        uint16_t at = uint16_t(0x2000 + 4 * i);
        for (uint8_t v : {sp.y, sp.attr, sp.code, sp.x}) st.push_back(step_write(at++, v));
    }
    st.push_back(step_write(0x3803, 1));  // not flipped
    st.insert(st.end(), s.steps.begin(), s.steps.end());
    main.late_steps = s.late;
    main.late_nmi = 3;
    main.reads = s.reads;
    std::vector<uint8_t>& cpu1 = r[MEMREGION_CPU1];
    const std::vector<uint8_t> program = build_m6502_scene(main);
    std::copy(program.begin(), program.end(), cpu1.begin() + 0x8000);
    cpu1[0x4000] = BANK_LOW;
    cpu1[0x10000] = BANK_HIGH;

    M6809BoardScene sound;
    sound.ram = 0x0000;
    if (s.ym_timer)
        for (auto [reg, v] : std::initializer_list<std::pair<uint8_t, uint8_t>>{{2, 0x80}, {4, 0x01}}) {
            // Register 2 presets timer 1 to 0x80, 128 counts before it overflows; it comes before
            // register 4, whose bit 0 starts the timer.
            sound.steps.push_back(step_write(0x2800, reg));
            sound.steps.push_back(step_write(0x2801, v));
        }
    sound.reads = {0x1000};
    const std::vector<uint8_t> sp = build_m6809_scene(sound);
    std::copy(sp.begin(), sp.end(), r[MEMREGION_CPU2].begin() + 0x8000);

    const auto pens = [](int e, int x, int) { return e == 1 ? 1 : e == 2 ? 2 : e == 3 ? (x < 4 ? 1 : 0) : 0; };
    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    for (int set = 0; set < 25; set++) {
        const uint32_t region = set == 0 ? MEMREGION_GFX1 : set <= 8 ? MEMREGION_GFX2 : MEMREGION_GFX3;
        encode_graphics_set(r[region], d[set], pens);
    }
    std::vector<uint8_t>& adpcm = r[MEMREGION_SOUND1];
    // The low nibble stays 7 while the high one goes from 1 to 8, a step every 16 bytes, repeating
    // after 128.
    for (size_t i = 0; i < adpcm.size(); i++) adpcm[i] = uint8_t(0x17 + (i & 0x70));
    return r;
}

}  // namespace vt::renegade
