/*
 * Turns a CbasebalScene into complete region images for the board. Text, palette, background and
 * sprites become byte tables, which a staged program copies into place, while graphics of solid
 * elements let a screen pixel be traced back to its tile. cbasebal_colour repeats the formula of
 * the palette table, so the two must change together.
 */
#include "cbasebal_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_board_scene.h"

namespace vt {

// Multiplying by 0x11 widens each 4-bit level to a byte: i = 0x123 gives 0x332255. Blue starts at
// 4, so even colour 0 is not black.
uint32_t cbasebal_colour(int i) {
    const uint32_t r = i & 15, g = (i >> 4) & 15, b = ((i >> 8) & 3) + 4;
    return r * 0x11 << 16 | g * 0x11 << 8 | b * 0x11;
}

std::vector<uint8_t> cbasebal_standard_bg() {
    std::vector<uint8_t> bg(0x1000);
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 64; col++) {
            bg[128 * row + 2 * col] = static_cast<uint8_t>((col + row) % 14 + 1);
            bg[128 * row + 2 * col + 1] = static_cast<uint8_t>((row % 4) << 4);
        }
    return bg;
}

RegionImages cbasebal_images(const CbasebalScene& s) {
    const GameEntry* g = game_list[find_game("cbasebal")];
    RegionImages im = blank_regions(g);
    std::vector<uint8_t> text(0x1000, 0), pal(0x800), sprites(0x200, 0);
    for (auto [cell, code] : s.text) text[cell] = code;
    for (int i = 0; i < 0x400; i++) {
        pal[2 * i] = static_cast<uint8_t>((i & 15) << 4 | ((i >> 4) & 15));
        pal[2 * i + 1] = static_cast<uint8_t>(((i >> 8) & 3) + 4);
    }
    for (int i = 0; i < 128; i++) sprites[4 * i + 2] = 0xF0;  // y 240: below the visible area
    // Records replace the parked ones without a check: at most 128, each of at least four bytes.
    for (size_t i = 0; i < s.sprites.size(); i++)
        for (int k = 0; k < 4; k++) sprites[4 * i + k] = s.sprites[i][k];
    std::vector<BlktigerStage> stages(4);
    // Text, palette and background share the window at 0xC000, so each stage must select its bank
    // through port 0.
    stages[0].pre_ports = {{0x00, 0x80}};
    stages[0].blocks = {{0xC000, text}};
    stages[1].pre_ports = {{0x00, 0x40}};
    stages[1].blocks = {{0xC000, pal}};
    stages[2].pre_ports = {{0x00, 0x00}};
    stages[2].blocks = {{0xC000, cbasebal_standard_bg()}, {0xFE00, sprites}};
    // The scene's own bank is set only here, after the copies that depend on port 0.
    stages[3].pre_ports = {{0x00, s.bank},
                           {0x08, static_cast<uint8_t>(s.scroll_x)}, {0x09, static_cast<uint8_t>(s.scroll_x >> 8)},
                           {0x0A, static_cast<uint8_t>(s.scroll_y)}, {0x0B, static_cast<uint8_t>(s.scroll_y >> 8)},
                           {0x13, s.gfxctrl}};
    stages[3].pokes = s.pokes;
    stages[3].port_writes = s.port_writes;
    std::vector<uint8_t>& cpu1 = im[MEMREGION_CPU1];
    build_staged_program(CBASEBAL_RAM, stages, s.reads, s.port_reads, cpu1);
    // Every 0x4000 bank inside the region starts with 0x80 plus its number, as 0x85 at 0x24000 for
    // bank 5, so a read shows which bank is mapped.
    for (int b = 0; b < 32; b++)
        if (0x10000 + 0x4000 * b < static_cast<int>(cpu1.size()))
            cpu1[0x10000 + 0x4000 * b] = static_cast<uint8_t>(0x80 + b);

    encode_gfx_set(im, g, 0,
                   [](int code, int, int) { return static_cast<uint8_t>(code == 1 || code == 2 ? code : 3); });
    encode_gfx_set(im, g, 1, [](int t, int, int) { return static_cast<uint8_t>((t + (t >= 2048 ? 5 : 0)) % 16); });
    encode_gfx_set(im, g, 2, [](int t, int, int) { return static_cast<uint8_t>(t == 0 ? 15 : t % 15); });
    return im;
}

}  // namespace vt
