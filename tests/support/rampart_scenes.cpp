/*
 * regions has main_scene turn the Scene switches into 68000 steps, assembles them into the program
 * region, then fills graphics and samples to match. Both halves must agree: tile code c is solid
 * pen 4 + c, and main_scene colours those pens in the object's palette.
 */
#include "rampart_scenes.h"

#include <string>
#include <vector>

#include "core/driver.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"

namespace vt::rampart {
namespace {

constexpr uint32_t BITMAP = 0x200000, PALETTE = 0x3C0000, OBJECTS = 0x3E0000;

// Scans up to the null entry that ends game_list and returns null for an unknown name.
const GameEntry* find(const char* name) {
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

// The wide palette: the colour's high byte in the first word's upper byte,
// its low byte in the second's.
void colour(std::vector<M68kStep>& st, int c, uint16_t rgb) {
    // Colour 277 (pen 5, 0x83E0) becomes 0x8300 at 0x3C0454 and 0xE000 at 0x3C0456.
    st.push_back(m68k_write_w(PALETTE + 4u * uint32_t(c), uint16_t(rgb & 0xFF00)));
    st.push_back(m68k_write_w(PALETTE + 4u * uint32_t(c) + 2, uint16_t(rgb << 8)));
}

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    colour(st, 1, BLOCK_RGB);
    colour(st, 256 + 16 + 5, PEN5_RGB);
    colour(st, 256 + 16 + 6, PEN6_RGB);
    colour(st, 256 + 16 + 7, PEN7_RGB);
    // A bitmap row is 512 bytes, one per pixel. Each word 0x0101 covers two pixels, so BLOCK_X and
    // BLOCK_W must be even.
    for (int y = BLOCK_Y; y < BLOCK_Y + BLOCK_H; y++)
        st.push_back(m68k_fill_w(BITMAP + 512u * uint32_t(y) + uint32_t(BLOCK_X), 0x0101, BLOCK_W / 2));
    // Object 0: tiles 1, 2, 3 in one row, colour 1.
    st.push_back(m68k_block_w(OBJECTS, {0x0000, uint16_t(1 | (s.flip ? 0x8000 : 0)),
                                        uint16_t(((OBJECT_X - 4) << 7) | 1), uint16_t(((504 - OBJECT_Y) << 7) | 0x20)}));
    st.push_back(m68k_copy_w(0x140000, WINDOW_SEEN));
    st.push_back(m68k_copy_w(0x500000 + 2 * 31, EEPROM_SEEN));
    st.push_back(m68k_write_w(0x5A0000, 0));
    st.push_back(m68k_write_w(0x500000 + 2 * 31, EEPROM_VALUE));
    // F-number 428 is 0x1AC: 0xAC goes to register 0x10, and 0x19 holds key on (0x10), block 4
    // (0x08) and the ninth F-number bit.
    if (s.ym2413) {
        // The instrument at full volume, key on, F-number 428, block 4.
        const uint8_t regs[][2] = {{0x30, uint8_t(s.ym2413_instrument << 4)}, {0x10, 0xAC}, {0x20, 0x19}};
        for (const auto& r : regs) {
            st.push_back(m68k_write_w(0x480000, uint16_t(r[0] << 8)));
            st.push_back(m68k_write_w(0x480002, uint16_t(r[1] << 8)));
        }
    }
    if (s.oki) {
        st.push_back(m68k_write_w(0x460000, 0x8100));  // sample 1
        st.push_back(m68k_write_w(0x460000, 0x1000));  // voice 0, full volume
    }
    if (s.latch >= 0) st.push_back(m68k_write_w(0x640000, uint16_t(s.latch)));
    if (s.latch_upper >= 0) st.push_back(m68k_write_b(0x640000, uint8_t(s.latch_upper)));
    m.level_steps[4] = {m68k_write_w(0x7E0000, 0)};
    return m;
}

}  // namespace

RegionImages regions(const Scene& scene, const char* name) {
    const GameEntry* game = find(name);
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& program = images[0x81];
    // The build replaces the whole vector, so the window mark has to be written afterwards.
    program = build_m68k_scene(main_scene(scene), program.size());
    program[0x40000] = uint8_t(WINDOW_MARK >> 8);
    program[0x40001] = uint8_t(WINDOW_MARK);
    encode_gfx_set(images, game, 0, [](int code, int, int) -> uint8_t { return code >= 1 && code <= 3 ? 4 + code : 0; });
    for (uint8_t& b : images[0x89]) b = uint8_t(~b);  // the board complements these ROMs
    // OKIM6295 sample 1 at 0x400-0x13FF: big steps up and down.
    std::vector<uint8_t>& samples = images[0x92];
    const uint32_t start = 0x400, end = 0x13FF;
    // Table entries take eight bytes, so sample 1 starts at offset 8. Start and end are three
    // bytes each, high byte first, and the end address is inclusive.
    const uint8_t entry[6] = {uint8_t(start >> 16), uint8_t(start >> 8), uint8_t(start),
                              uint8_t(end >> 16),   uint8_t(end >> 8),   uint8_t(end)};
    for (int i = 0; i < 6; i++) samples[8 + size_t(i)] = entry[i];
    // Nibble 7 is the largest step up and 0xF the largest step down; the direction changes every 8
    // bytes, or 16 samples.
    for (uint32_t a = start; a <= end; a++) samples[a] = (a & 8) ? 0x77 : 0xFF;
    return images;
}

}  // namespace vt::rampart
