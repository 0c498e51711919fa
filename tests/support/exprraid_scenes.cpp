/*
 * Builds every ROM region of an Express Raider scene. The scene's registers, sprites and
 * characters become write steps of the main 6502 program, whose vectors are then copied to where
 * the game's init reads them. The sound program, PROMs, tile map and graphics follow, with fixed
 * contents apart from one optional priority tile. colour_of gives the colours that these PROMs
 * produce.
 */
#include "exprraid_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "m6809_board_scene.h"
#include "video/gfxdecode.h"

namespace vt::exprraid {

// The weights add up to 255, so level 15 is full brightness. Index 0x21 has red 1 and green 2,
// giving 0x0E1F00.
uint32_t colour_of(int i) {
    static const uint8_t w[4] = {14, 31, 67, 143};
    auto level = [](int v) {
        uint32_t s = 0;
        for (int b = 0; b < 4; b++) s += (v >> b & 1) ? w[b] : 0;
        return s;
    };
    return level(i & 15) << 16 | level(i >> 4 & 15) << 8;
}

RegionImages regions(const Scene& s) {
    const GameEntry* game = game_list[find_game(s.game)];
    RegionImages r = blank_regions(game);

    M6502BoardScene main;
    main.ram = RAM;
    auto& st = main.steps;
    for (uint16_t i = 0; i < 8; i++) st.push_back(step_write(uint16_t(0x2800 + i), s.regs[i]));
    for (size_t i = 0; i < s.sprites.size(); i++) {
        uint16_t at = uint16_t(0x0600 + 4 * i);
        for (uint8_t v : {s.sprites[i].y, s.sprites[i].attr, s.sprites[i].x, s.sprites[i].code}) st.push_back(step_write(at++, v));
    }
    st.push_back(step_write(0x0800 + 32 * 3 + 3, 1));  // a character at (24, 24)
    st.push_back(step_write(0x0C00 + 32 * 3 + 3, 0x10));
    if (s.busy) {
        for (int i = 0; i < 0x400; i += 2) st.push_back(step_write(uint16_t(0x0800 + i), 1));
        // These fill 0x0600-0x07FF and so replace the scene's own sprites, written earlier. Sprite
        // 5 gets y 21, attribute 5, x 10, code 2.
        for (int i = 0; i < 128; i++) {
            uint16_t at = uint16_t(0x0600 + 4 * i);
            for (int v : {16 + i, (i & 0x1F), 2 * i, 1 + (i & 1)}) st.push_back(step_write(at++, uint8_t(v)));
        }
    }
    // The scene's own steps come after the set-up and can overwrite any of it.
    st.insert(st.end(), s.steps.begin(), s.steps.end());
    main.late_steps = s.late;
    main.late_nmi = 1;
    main.reads = s.reads;
    std::vector<uint8_t>& cpu1 = r[MEMREGION_CPU1];
    const std::vector<uint8_t> program = build_m6502_scene(main);
    std::copy(program.begin(), program.end(), cpu1.begin() + 0x8000);
    // The vectors where the exprraid init finds them (high byte first).
    const uint16_t nmi = uint16_t(cpu1[0xFFFA] | cpu1[0xFFFB] << 8), reset = uint16_t(cpu1[0xFFFC] | cpu1[0xFFFD] << 8),
                   irq = uint16_t(cpu1[0xFFFE] | cpu1[0xFFFF] << 8);
    // A reset address of 0x8012 puts 0x80 at 0xFFF0 and 0x12 at 0xFFF1. The usual vectors must be
    // read before the exprraid case below clears them.
    cpu1[0xFFF0] = uint8_t(reset >> 8), cpu1[0xFFF1] = uint8_t(reset);
    cpu1[0xFFF2] = uint8_t(irq >> 8), cpu1[0xFFF3] = uint8_t(irq);
    cpu1[0xFFF6] = uint8_t(nmi >> 8), cpu1[0xFFF7] = uint8_t(nmi);
    if (std::string(s.game) == "exprraid") std::fill(cpu1.begin() + 0xFFFA, cpu1.end(), 0);

    M6809BoardScene sound;
    sound.ram = 0x0000;
    // Each pair selects a register at 0x2000, then writes its value at 0x2001: tone A period 100,
    // only tone A enabled in the mixer, channel A at full volume.
    for (auto [reg, v] : std::initializer_list<std::pair<uint8_t, uint8_t>>{{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}}) {
        sound.steps.push_back(step_write(0x2000, reg));
        sound.steps.push_back(step_write(0x2001, v));
    }
    sound.reads = {0x6000};
    const std::vector<uint8_t> sp = build_m6809_scene(sound);
    std::copy(sp.begin(), sp.end(), r[MEMREGION_CPU2].begin() + 0x8000);

    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) prom[i] = uint8_t(i & 15), prom[256 + i] = uint8_t(i >> 4), prom[512 + i] = 0;

    std::vector<uint8_t>& map = r[MEMREGION_GFX4];
    for (int page = 0; page < 8; page++)
        for (int i = 0; i < 256; i++) map[page * 256 + i] = uint8_t(page);
    // Attributes lie 0x4000 above the tile codes, and the 256 skips page 0. A negative tile leaves
    // all attributes as they were.
    if (s.priority_tile >= 0) map[0x4000 + 256 + s.priority_tile] = 0x80;

    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    encode_graphics_set(r[MEMREGION_GFX1], d[0], [](int e, int, int) { return e == 1 ? 3 : 0; });
    encode_graphics_set(r[MEMREGION_GFX2], d[1], [](int e, int, int) { return e == 1 ? 6 : e == 2 ? 5 : 0; });
    // Encoded in spread form, then packed in place. The blocks must go in rising order: block 2 is
    // read for k = 1 before k = 2 overwrites it.
    std::vector<uint8_t>& tiles = r[MEMREGION_GFX3];
    encode_graphics_set(tiles, d[2], [](int e, int x, int) { return e >= 1 && e <= 4 ? e : e == 5 ? (x < 8 ? 1 : 2) : 0; });
    // Stored form: the inits copy 4 KB block k to blocks 2k and 2k + 1.
    for (int k = 0; k < 8; k++) std::copy_n(tiles.begin() + 0x2000 * k, 0x1000, tiles.begin() + 0x1000 * k);
    return r;
}

}  // namespace vt::exprraid
