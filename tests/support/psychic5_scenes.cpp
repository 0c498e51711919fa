/*
 * Builds a Psychic 5 ROM set from a scene description, with a palette whose colours a test can
 * compute. psychic5_images lays out each memory as a byte block, hands the blocks to the shared
 * program builder, patches the result where the scene asks for it, then adds the sound program and
 * the graphics. psychic5_rgb reads the same generated palette, so expected colours match what the
 * program loads.
 */
#include "psychic5_scenes.h"

#include "core/driver.h"
#include "core/romload.h"

namespace vt {

namespace {

// The weights add up to 255; level 6 gives 31 + 67 = 98.
uint8_t p5_level(int v) { return uint8_t(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1)); }

// Red and green share a level of 1-15, and blue changes every third pair. Pair 20 holds 0x66, 0x60
// and shows as 0x626262. The scene's pokes go last, so they can also change the pair at 0x1FE;
// their offsets must stay below 0xC00.
std::vector<uint8_t> p5_palette(const Psychic5Scene& s) {
    std::vector<uint8_t> p(0xC00, 0);
    for (int k = 0; k < 0x600; k++) p[2 * k] = uint8_t(0x11 * (k % 15 + 1)), p[2 * k + 1] = uint8_t(0x10 * ((k / 3) % 16));
    p[0x1FE] = p[0x1FF] = 0;  // no dimming
    for (auto [at, v] : s.palette_pokes) p[at] = v;
    return p;
}

}  // namespace

Z80BoardScene psychic5_main_scene() {
    Z80BoardScene s;
    s.ram = 0xE000;
    return s;
}

// Accepts the offset of either byte of a pair. It uses the default palette, so a scene's
// palette_pokes do not affect the result.
uint32_t psychic5_rgb(int o) {
    Psychic5Scene none;
    const std::vector<uint8_t> p = p5_palette(none);
    const uint8_t lo = p[o & ~1], hi = p[o | 1];
    return uint32_t(p5_level(lo >> 4)) << 16 | uint32_t(p5_level(lo & 15)) << 8 | p5_level(hi >> 4);
}

RegionImages psychic5_images(const Psychic5Scene& s) {
    const GameEntry* g = game_list[find_game("psychic5")];
    RegionImages im = blank_regions(g);
    Z80BoardScene m = psychic5_main_scene();
    std::vector<uint8_t> io(0x10, 0), fg(0x800, 0xFF), bg(0x1000), sprites(0x600, 0);
    io[0x8] = uint8_t(s.scroll_x), io[0x9] = uint8_t(s.scroll_x >> 8);
    io[0xA] = uint8_t(s.scroll_y), io[0xB] = uint8_t(s.scroll_y >> 8);
    io[0xC] = s.io30c;
    for (int c = 0; c < 0x400; c++) fg[2 * c] = 0;
    // This is the tile byte of cell 0x3E3, so an fg entry for that cell overwrites it.
    fg[0x7C6] = s.title ? 0x00 : 0x48;
    for (const auto& [cell, ta] : s.fg) fg[2 * cell] = ta.first, fg[2 * cell + 1] = ta.second;
    for (int c = 0; c < 0x800; c++) bg[2 * c] = s.bg_tile, bg[2 * c + 1] = s.bg_attr;
    // Blocks without a sprite keep y byte 0xF0. A scene may give at most 0x60 sprites, each of at
    // least five bytes.
    for (int b = 0; b < 0x60; b++) sprites[16 * b + 11] = 0xF0;
    for (size_t i = 0; i < s.sprites.size(); i++)
        for (int k = 0; k < 5; k++) sprites[16 * i + 11 + k] = s.sprites[i][k];
    // The background's 0xC000-0xCFFF overlaps the palette and I/O addresses, so each block must
    // come after the write to 0xF003 that selects its page.
    m.blocks = {{0xF003, {1}}, {0xC400, p5_palette(s)}, {0xC300, io}, {0xD000, fg},
                {0xF003, {0}}, {0xC000, bg},             {0xF200, sprites}};
    m.pokes = s.pokes;
    if (s.sound_command) m.pokes.push_back({0xF000, s.sound_command});
    m.reads = s.reads;
    std::vector<uint8_t>& cpu1 = im[MEMREGION_CPU1];
    build_scene_program(m, cpu1);
    if (s.im0) {
        // The first ED 56 (IM 1) from 0x200 on becomes IM 0, in which the interrupting device
        // supplies the instruction, here an RST.
        for (size_t i = 0x200; i + 1 < cpu1.size(); i++)
            if (cpu1[i] == 0xED && cpu1[i + 1] == 0x56) {
                cpu1[i + 1] = 0x46;  // IM 0
                break;
            }
        // RST 08 and RST 10 jump to counters of their own.
        const uint8_t rst08[] = {0xC3, 0xC0, 0x01}, rst10[] = {0xC3, 0xE0, 0x01};
        // The jumps go to 0x01C0 and 0x01E0. They are written after the scene program is built, so
        // that it cannot overwrite them.
        std::copy(rst08, rst08 + 3, cpu1.begin() + 0x08);
        std::copy(rst10, rst10 + 3, cpu1.begin() + 0x10);
        for (int k = 0; k < 2; k++) {
            // PUSH AF; LD A,(nn); INC A; LD (nn),A; POP AF; EI; RETI
            const uint16_t at = uint16_t(0xE100 + k);
            const uint8_t code[] = {0xF5, 0x3A, uint8_t(at), uint8_t(at >> 8), 0x3C, 0x32, uint8_t(at), uint8_t(at >> 8),
                                    0xF1, 0xFB, 0xED, 0x4D};
            std::copy(code, code + sizeof code, cpu1.begin() + (k ? 0x1E0 : 0x1C0));
        }
    }
    // Bank markers: the last byte of bank n reads 0xB0 + n.
    for (int n = 0; n < 4; n++) cpu1[0x10000 + 0x4000 * n + 0x3FFF] = uint8_t(0xB0 + n);

    SoundProgram sp;
    sp.ram = 0xC000;
    sp.command = 0xE000;
    sp.ay_port = true;
    sp.ay_address = 0x00;
    sp.ay_data = 0x01;
    build_sound_program(sp, im[MEMREGION_CPU2]);

    const auto marker = [](int t, int x, int y, int other) {
        return t == 5 ? uint8_t(1 + (x >= 8) + 2 * (y >= 8)) : uint8_t(other);
    };
    // t % 15 stops at 14, so only tile 0 gets the transparent pen 15.
    encode_gfx_set(im, g, 0, [&](int t, int x, int y) { return marker(t, x, y, t == 0 ? 15 : t % 15); });
    encode_gfx_set(im, g, 1, [&](int t, int x, int y) { return marker(t, x, y, t % 16); });
    encode_gfx_set(im, g, 2, [&](int t, int x, int y) {
        return t == 5 ? uint8_t(1 + (x >= 4) + 2 * (y >= 4)) : uint8_t(t == 0 ? 15 : t % 15);
    });
    return im;
}

}  // namespace vt
