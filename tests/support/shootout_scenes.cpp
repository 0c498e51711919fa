/*
 * Builds a scene's ROM regions: 6502 programs that write video RAM and sound registers, plus
 * graphics and a colour PROM with known contents. regions queues the main CPU's writes as
 * background, text, sprites, busy fill and then the scene's own steps, so a later write to the
 * same address wins.
 */
#include "shootout_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt::shootout {

// Bits 0-2 weigh red, 3-5 green and 6-7 blue, lowest bit lightest. For i = 5, red is 33 + 151 =
// 184, giving 0xB80000.
uint32_t colour_of(int i) {
    auto w = [](int v, std::initializer_list<int> weights) {
        int s = 0, b = 0;
        for (int x : weights) s += (v >> b++ & 1) ? x : 0;
        return uint32_t(s);
    };
    return w(i, {33, 71, 151}) << 16 | w(i >> 3, {33, 71, 151}) << 8 | w(i >> 6, {71, 151});
}

RegionImages regions(const Scene& s) {
    const GameEntry* game = game_list[find_game(s.map.game)];
    RegionImages r = blank_regions(game);

    M6502BoardScene main;
    main.ram = 0x0200;
    auto& st = main.steps;
    st.push_back(step_write(uint16_t(s.map.bg + 10 * 32 + 10), 1));
    st.push_back(step_write(uint16_t(s.map.colour + 10 * 32 + 10), 0x20));
    for (int row = 12; row < 14; row++)
        for (int col = 12; col < 16; col++) {
            st.push_back(step_write(uint16_t(s.map.text + 32 * row + col), 1));
            st.push_back(step_write(uint16_t(s.map.text + 0x400 + 32 * row + col), 0x10));
        }
    for (size_t i = 0; i < s.sprites.size(); i++) {
        const Sprite& p = s.sprites[i];
        uint16_t at = uint16_t(s.map.sprites + 4 * i);
        for (uint8_t v : {p.y, p.attr, p.x, p.code}) st.push_back(step_write(at++, v));
    }
    if (s.busy) {
        for (int i = 0; i < 0x400; i += 2) st.push_back(step_write(uint16_t(s.map.text + i), 1));
        // These records replace the scene's own sprites. The byte cast wraps x: sprite 127 gets 10
        // + 254 = 264, stored as 8.
        for (int i = 0; i < 128; i++) {
            uint16_t at = uint16_t(s.map.sprites + 4 * i);
            for (int v : {20 + i, 0x01 | (i & 1) << 3, 10 + 2 * i, 1 + i % 4}) st.push_back(step_write(at++, uint8_t(v)));
        }
    }
    st.insert(st.end(), s.steps.begin(), s.steps.end());
    main.late_steps = s.late;
    main.late_nmi = 1;
    main.irq_steps = s.irq;
    main.reads = s.reads;
    std::vector<uint8_t>& cpu1 = r[MEMREGION_CPU1];
    const std::vector<uint8_t> program = build_m6502_scene(main);
    std::copy(program.begin(), program.end(), cpu1.begin() + 0x8000);
    // Marks banks 0-2 with 0xC0, 0xC1 and 0xC2, so a read tells which one is mapped.
    for (size_t bank = 0; 0x10000 + 0x4000 * bank < 0x1C000; bank++) cpu1[0x10000 + 0x4000 * bank] = uint8_t(0xC0 + bank);

    if (s.map.audio_cpu) {
        M6502BoardScene sound;
        sound.origin = 0xC000;
        sound.ram = 0x0200;
        // The register number must reach 0x4000 before its value goes to 0x4001. Mixer bits enable
        // when 0, so 0x3E leaves just channel A's tone on, with period 100 and full volume.
        for (auto [reg, v] : std::initializer_list<std::pair<uint8_t, uint8_t>>{{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}}) {
            sound.steps.push_back(step_write(0x4000, reg));
            sound.steps.push_back(step_write(0x4001, v));
        }
        sound.reads = {0xA000};
        const std::vector<uint8_t> sp = build_m6502_scene(sound);
        std::copy(sp.begin(), sp.end(), r[MEMREGION_CPU2].begin() + 0xC000);
    }

    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) prom[i] = uint8_t(i);

    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    encode_graphics_set(r[MEMREGION_GFX1], d[0], [](int e, int, int) { return e == 1 ? 2 : 0; });
    // Element 257 shares its low byte with element 1, so losing the ninth code bit shows as pen 1
    // instead of 6.
    encode_graphics_set(r[MEMREGION_GFX2], d[1], [](int e, int x, int) {
        switch (e) {
            case 1: return 1;
            case 2: return 4;
            case 3: return 5;
            case 4: return x < 8 ? 1 : 2;
            case 257: return 6;
            default: return 0;
        }
    });
    encode_graphics_set(r[MEMREGION_GFX3], d[2], [](int e, int, int) { return e == 1 ? 3 : 0; });
    return r;
}

}  // namespace vt::shootout
