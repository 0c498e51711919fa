/*
 * Turns a scene into the board's ROM region images. Colours, writes and sprites become 6809 store
 * steps placed ahead of the main program's own steps; the three programs are then assembled and
 * copied into their CPU regions, and the graphics are encoded through the game's own decode table.
 * The scene is taken by value because its programs are completed here.
 */
#include "xain_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt::xain {

RegionImages regions(Scene s) {
    const GameEntry* game = game_list[find_game(s.game)];
    RegionImages r = blank_regions(game);

    std::vector<M6809Step> st;
    for (const auto& [c, v] : s.colours) {
        // Green goes in the high nibble and red in the low one, with blue in the second table:
        // 0xF80 is stored as 0x8F and 0x00.
        st.push_back(step_write(uint16_t(0x3C00 + c), uint8_t(((v >> 4) & 15) << 4 | ((v >> 8) & 15))));
        st.push_back(step_write(uint16_t(0x3E00 + c), uint8_t(v & 15)));
    }
    for (const auto& [a, v] : s.writes) st.push_back(step_write(a, v));
    // All 96 slots are written, so those the scene doesn't fill hold zeros and not leftover RAM.
    for (size_t i = 0; i < 0x180 / 4; i++) {
        const Sprite sp = i < s.sprites.size() ? s.sprites[i] : Sprite{0, 0, 0, 0};
        uint16_t at = uint16_t(0x3800 + 4 * i);
        for (uint8_t v : {sp.y, sp.attr, sp.code, sp.x}) st.push_back(step_write(at++, v));
    }
    s.main.steps.insert(s.main.steps.begin(), st.begin(), st.end());
    s.main.ram = MAIN_RAM;
    s.main.firq_steps.push_back(step_write(0x3A0A, 0));  // the held FIRQ's clear
    s.sub.ram = SUB_RAM;
    if (s.sub_setup) s.sub.setup = s.sub_setup;

    const std::vector<uint8_t> mp = build_m6809_scene(s.main);
    std::copy(mp.begin(), mp.end(), r[MEMREGION_CPU1].begin() + 0x8000);
    const std::vector<uint8_t> sp = build_m6809_scene(s.sub);
    std::copy(sp.begin(), sp.end(), r[MEMREGION_CPU2].begin() + 0x8000);
    for (uint32_t cpu : {MEMREGION_CPU1, MEMREGION_CPU2}) {
        r[cpu][0x4000] = BANK_LOW;
        r[cpu][0x10000] = BANK_HIGH;
    }
    M6809BoardScene sound;
    sound.ram = 0x0000;
    sound.reads = {0x1000};
    const std::vector<uint8_t> ap = build_m6809_scene(sound);
    std::copy(ap.begin(), ap.end(), r[MEMREGION_CPU3].begin() + 0x8000);

    const auto pens = [](int e, int x, int) { return e == 1 ? 1 : e == 2 ? 2 : e == 3 ? (x < 4 ? 1 : 0) : 0; };
    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    const uint32_t set_regions[4] = {MEMREGION_GFX1, MEMREGION_GFX2, MEMREGION_GFX3, MEMREGION_GFX4};
    for (int set = 0; set < 4; set++) encode_graphics_set(r[set_regions[set]], d[set], pens);
    return r;
}

}  // namespace vt::xain
