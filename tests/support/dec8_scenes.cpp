#include "dec8_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "m6502_board_scene.h"
#include "video/gfxdecode.h"

namespace vt::dec8 {

uint32_t colour_of(int i) {
    const int v = (i & 0xFF) >= 0x20 ? 0 : i & 0xFF;
    static const uint8_t w[4] = {14, 31, 67, 143};
    auto level = [](int x) {
        uint32_t s = 0;
        for (int b = 0; b < 4; b++) s += (x >> b & 1) ? w[b] : 0;
        return s;
    };
    const int p = (i >= 0x100) ? (i & 0xFF) : v;
    return level(p & 15) << 16 | level(p >> 4 & 15) << 8;
}

RegionImages regions(const Scene& s) {
    const GameEntry* game = game_list[find_game(s.game)];
    RegionImages r = blank_regions(game);

    M6809BoardScene main;
    main.ram = RAM;
    auto& st = main.steps;
    const int w = 5 * 16 + 5;
    st.push_back(step_write(uint16_t(0x2000 + 2 * w), 0x20));
    st.push_back(step_write(uint16_t(0x2001 + 2 * w), 0x01));
    const int t = 3 * 32 + 3;
    st.push_back(step_write(uint16_t(0x1800 + 2 * t), 0x04));
    st.push_back(step_write(uint16_t(0x1801 + 2 * t), 0x01));
    for (auto [at, v] : std::initializer_list<std::pair<uint16_t, uint8_t>>{{0x3000, 0x80}, {0x3003, 0x01}, {0x3007, 0x01}})
        st.push_back(step_write(at, v));
    if (s.busy) {
        for (int i = 1; i < 0x800; i += 4) st.push_back(step_write(uint16_t(0x2000 + i), 1));
        for (int i = 1; i < 0x800; i += 4) st.push_back(step_write(uint16_t(0x1800 + i), 1));
        for (int i = 1; i < 128; i++) {
            const uint16_t at = uint16_t(0x3000 + 8 * i);
            st.push_back(step_write(at, 0x80)), st.push_back(step_write(uint16_t(at + 1), uint8_t(i)));
            st.push_back(step_write(uint16_t(at + 3), 0x01)), st.push_back(step_write(uint16_t(at + 5), uint8_t(2 * i)));
            st.push_back(step_write(uint16_t(at + 7), 0x01));
        }
    }
    st.insert(st.end(), s.steps.begin(), s.steps.end());
    main.reads = s.reads;
    std::vector<uint8_t>& cpu1 = r[MEMREGION_CPU1];
    const std::vector<uint8_t> program = build_m6809_scene(main);
    std::copy(program.begin(), program.end(), cpu1.begin() + 0x8000);
    for (size_t bank = 0; 0x10000 + 0x4000 * bank < cpu1.size(); bank++) cpu1[0x10000 + 0x4000 * bank] = uint8_t(0xD0 + bank);

    M6502BoardScene sound;
    for (auto [reg, v] : std::initializer_list<std::pair<uint8_t, uint8_t>>{{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}}) {
        sound.steps.push_back(step_write(0x2000, reg));
        sound.steps.push_back(step_write(0x2001, v));
    }
    const std::vector<uint8_t> sp = build_m6502_scene(sound);
    std::copy(sp.begin(), sp.end(), r[MEMREGION_CPU2].begin() + 0x8000);

    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    for (int i = 0; i < 1024; i++) prom[i] = uint8_t(i), prom[1024 + i] = 0;

    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    encode_graphics_set(r[MEMREGION_GFX1], d[0], [](int e, int, int) { return e == 1 ? 5 : 0; });
    encode_graphics_set(r[MEMREGION_GFX2], d[1], [](int e, int, int) { return e == 1 ? 3 : 0; });
    encode_graphics_set(r[MEMREGION_GFX3], d[2], [](int e, int, int) { return e == 1 ? 1 : 0; });
    return r;
}

}  // namespace vt::dec8
