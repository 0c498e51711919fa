/*
 * Builds ROM sets and 68000 scene steps whose picture follows from the tile words. The step
 * helpers return short lists for a caller to append to a scene; base_steps goes first, since its
 * fills cover the memories the others write. images() turns the finished scene into the 68000 ROM,
 * then adds the sound program, the sample, the background map and the graphics.
 */
#include "prehisle_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_board_scene.h"

namespace vt::prehisle {

// Red and green are the low two nibbles of c, and blue turns the next two bits into 3, 7, 11 or
// 15, so the 1,024 colours differ and none is black. c = 0x123 gives 0x3270, shown as 0x332277.
uint16_t colour_word(uint32_t c) {
    const uint32_t r = c & 15, g = (c >> 4) & 15, b = 3 + 4 * ((c >> 8) & 3);
    return static_cast<uint16_t>(r << 12 | g << 8 | b << 4);
}

uint32_t colour_rgb(uint32_t c) {
    const uint16_t w = colour_word(c);
    return uint32_t((w >> 12) & 15) * 0x11 << 16 | uint32_t((w >> 8) & 15) * 0x11 << 8 | uint32_t((w >> 4) & 15) * 0x11;
}

std::vector<M68kStep> base_steps() {
    std::vector<uint16_t> palette(1024);
    for (uint32_t c = 0; c < 1024; c++) palette[c] = colour_word(c);
    return {m68k_block_w(0x0D0000, palette), m68k_fill_w(0x090000, 0x0020, 0x400), m68k_fill_w(0x0A0000, 0x00FF, 0x400),
            m68k_fill_w(0x0B0000, 0, 0x2000)};
}

// A sprite is four words, so sprite 3 starts at 0x0A0018. Only the low four bits of colour survive
// the shift.
std::vector<M68kStep> sprite(int index, int x_word, int y, uint16_t code, uint16_t colour) {
    return {m68k_block_w(0x0A0000 + 8 * uint32_t(index), {static_cast<uint16_t>(y), static_cast<uint16_t>(x_word), code,
                                                         static_cast<uint16_t>(colour << 12)})};
}

// Text runs along rows of 32 words: column 9, row 27 is word 873, at 0x0906D2.
std::vector<M68kStep> text(int col, int row, uint16_t word) {
    return {m68k_write_w(0x090000 + 2 * uint32_t(col + 32 * row), word)};
}

// The foreground runs down columns of 32 words instead: column 2, row 4 is at 0x0B0088.
std::vector<M68kStep> fg_tile(int col, int row, uint16_t word) {
    return {m68k_write_w(0x0B0000 + 64 * uint32_t(col) + 2 * uint32_t(row), word)};
}

namespace {

// Encodes `count` elements from `first` through a shortened copy of the layout. Elements below
// `first` become pen 0, and those past the range are not encoded.
void encode_first(RegionImages& im, const GameEntry* g, int set, uint32_t first, uint32_t count,
                  const PenFunction& pen) {
    const GraphicsDecodeEntry& e = g->drv->gfxdecodeinfo[set];
    GraphicsLayout l = *e.layout;
    l.total = std::min(l.total, first + count);
    GraphicsDecodeEntry cut = e;
    cut.layout = &l;
    encode_graphics_set(im[uint32_t(e.region)], cut, [&](int n, int x, int y) {
        return uint32_t(n) < first ? uint8_t(0) : pen(n, x, y);
    });
}

}  // namespace

RegionImages images(const char* game, M68kBoardScene scene, const snk68::SoundOptions& sound) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    if (scene.ram == 0) scene.ram = RAM;
    im[MEMREGION_CPU1] = build_m68k_scene(scene, im[MEMREGION_CPU1].size());
    im[MEMREGION_CPU2] = snk68::sound_program(sound);
    snk68::put_upd7759_sample(im[MEMREGION_SOUND1]);
    std::vector<uint8_t>& map = im[MEMREGION_GFX5];
    for (uint32_t c = 0; c < 1024; c++)
        for (uint32_t r = 0; r < 32; r++) {
            // Column 0x123 gives 0x2123, element 0x123 in colour 2, stored high byte first from
            // offset 0x48C0.
            const uint16_t w = static_cast<uint16_t>((c & 0x7FF) | ((c >> 4) & 15) << 12);
            map[c * 64 + r * 2] = static_cast<uint8_t>(w >> 8);
            map[c * 64 + r * 2 + 1] = static_cast<uint8_t>(w);
        }
    auto solid = [](int n, int, int) { return static_cast<uint8_t>(n & 15); };
    encode_first(im, g, 0, 0, 64, solid);
    encode_first(im, g, 1, 0, 0x800, solid);  // the map's 0x800 bit wraps to these
    encode_first(im, g, 2, 0, 64, [](int n, int, int) { return static_cast<uint8_t>(n == 0 ? 15 : n & 15); });
    encode_first(im, g, 3, 0, 64, [](int n, int x, int y) {
        if (n == 2) return static_cast<uint8_t>(1 + (y >= 8 ? 1 : 0) + (x >= 8 ? 2 : 0));
        return static_cast<uint8_t>(n & 15);
    });
    return im;
}

M68kBoardScene showcase() {
    M68kBoardScene s;
    s.ram = RAM;
    s.steps = base_steps();
    auto add = [&](const std::vector<M68kStep>& more) { s.steps.insert(s.steps.end(), more.begin(), more.end()); };
    add({m68k_write_w(0x0F0030, 0x0105), m68k_write_w(0x0F0020, 3), m68k_write_w(0x0F0010, 0x0007)});
    // The element stays within 1-14, which avoids the see-through pen 15 and the empty element 0.
    for (int c = 2; c < 12; c++)
        for (int r = 4; r < 8 + c % 3; r++) add(fg_tile(c, r, static_cast<uint16_t>((1 + (c + r) % 14) | (c & 3) << 12)));
    // Sprites 0 and 3 both show the four-pen element 2, the latter with bit 0x4000 set.
    for (int i = 0; i < 8; i++)
        add(sprite(i, 30 + 26 * i, 120 + 6 * i, static_cast<uint16_t>(i == 3 ? 0x4002 : 2 + i), static_cast<uint16_t>(i & 7)));
    for (int i = 0; i < 14; i++) add(text(9 + i, 27, static_cast<uint16_t>((1 + i) | (i & 7) << 12)));
    return s;
}

}  // namespace vt::prehisle
