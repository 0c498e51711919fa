/*
 * Builds the ROM images for a scene on a board with two 6502 programs. The main program draws one
 * tile, the sprites and optionally a full screen; the audio program sets up a tone and can feed
 * ADPCM bytes from its IRQ. Each is collected as a list of steps, assembled and copied to 0x8000
 * of its region. Marker bytes, PROMs and graphics complete the set, and colour_of gives the colour
 * expected from those PROMs.
 */
#include "pcktgal_scenes.h"

#include <algorithm>
#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt::pcktgal {

uint32_t colour_of(int i) {
    // The weights add up to 255. For i = 0x53, red 3 gives 14 + 31 = 45 and green 5 gives 14 + 67
    // = 81, so the result is 0x2D5100.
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
    const uint16_t cell = 10 * 32 + 10;
    // Cell 330 lies at 0x0A94: 0x10 in the even byte gives colour 1, and 1 in the odd byte gives
    // element 1.
    st.push_back(step_write(uint16_t(0x0800 + 2 * cell), 0x10));
    st.push_back(step_write(uint16_t(0x0801 + 2 * cell), 0x01));
    for (size_t i = 0; i < s.sprites.size(); i++) {
        uint16_t at = uint16_t(0x1000 + 4 * i);
        for (uint8_t v : {s.sprites[i].y, s.sprites[i].attr, s.sprites[i].x, s.sprites[i].code}) st.push_back(step_write(at++, v));
    }
    // This overwrites every listed sprite, and sets only the odd tile bytes, so cell (10, 10)
    // keeps its colour.
    if (s.busy) {
        for (int i = 1; i < 0x800; i += 2) st.push_back(step_write(uint16_t(0x0800 + i), 1));
        for (int i = 0; i < 128; i++) {
            uint16_t at = uint16_t(0x1000 + 4 * i);
            for (int v : {20 + i, (i & 7) << 4, 2 * i, 1}) st.push_back(step_write(at++, uint8_t(v)));
        }
    }
    // The scene's steps come last and can change anything set up above.
    st.insert(st.end(), s.steps.begin(), s.steps.end());
    std::vector<uint8_t>& cpu1 = r[MEMREGION_CPU1];
    const std::vector<uint8_t> program = build_m6502_scene(main);
    std::copy(program.begin(), program.end(), cpu1.begin() + 0x8000);
    cpu1[0x4000] = 0xA4, cpu1[0x6000] = 0xA6, cpu1[0x10000] = 0xB0, cpu1[0x12000] = 0xB2;

    M6502BoardScene sound;
    sound.ram = RAM;
    // Each pair is a register number and its value. Without the tone only the volume in register 8
    // changes, to 0.
    for (auto [reg, v] : std::initializer_list<std::pair<uint8_t, uint8_t>>{{0, 100}, {1, 0}, {7, 0x3E}, {8, uint8_t(s.tone ? 0x0F : 0)}}) {
        sound.steps.push_back(step_write(0x0800, reg));
        sound.steps.push_back(step_write(0x0801, v));
    }
    sound.steps.insert(sound.steps.end(), s.sound_steps.begin(), s.sound_steps.end());
    if (s.adpcm) {
        // The first byte is written before the read of 0x3400, and the IRQ supplies the later
        // ones.
        sound.steps.push_back(step_write(0x1800, 0x7F));
        sound.steps.push_back(step_copy(0x3400, uint16_t(RAM + 0x1F)));  // the chip runs
        sound.irq_steps = {step_write(0x1800, 0x7F)};
    }
    std::vector<uint8_t>& cpu2 = r[MEMREGION_CPU2];
    const std::vector<uint8_t> sp = build_m6502_scene(sound);
    std::copy(sp.begin(), sp.end(), cpu2.begin() + 0x8000);
    cpu2[0x10000] = 0xC0, cpu2[0x14000] = 0xC4;

    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    // The low byte of i repeats after 256 entries, matching colour_of, which ignores higher bits;
    // the zero second half gives blue 0.
    for (int i = 0; i < 512; i++) prom[i] = uint8_t(i), prom[512 + i] = 0;

    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    std::vector<uint8_t>& tiles = r[MEMREGION_GFX1];
    // Tiles are encoded in plain order first, since the exchange below works on the finished
    // bytes.
    encode_graphics_set(tiles, d[0], [](int e, int x, int) { return e == 1 ? (x < 4 ? 1 : 2) : 0; });
    encode_graphics_set(r[MEMREGION_GFX2], d[1], [](int e, int x, int) { return e == 1 ? (x < 8 ? 1 : 2) : 0; });
    // The Data East sets store the tile ROM's 16-byte halves exchanged.
    if (game->driver_init)
        for (size_t i = 0; i + 32 <= tiles.size(); i += 32)
            std::swap_ranges(tiles.begin() + long(i), tiles.begin() + long(i) + 16, tiles.begin() + long(i) + 16);
    return r;
}

}  // namespace vt::pcktgal
