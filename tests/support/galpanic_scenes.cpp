// Synthetic programs, graphics and samples for the Gals Panic board.
#include "galpanic_scenes.h"

#include "core/driver.h"
#include "video/gfxdecode.h"

extern const GameEntry driver_galpanic;

namespace vt::galpanic {

namespace {

constexpr uint32_t FG = 0x500000, BG = 0x520000, PALETTE = 0x600000, SPRITES = 0x700000;

std::vector<M68kStep> sprite(uint32_t index, uint16_t attr, uint16_t x, uint16_t y) {
    const uint32_t at = SPRITES + 16 * index;
    return {m68k_write_w(at + 6, uint16_t(attr | 0x20)), m68k_write_w(at + 8, x), m68k_write_w(at + 10, y),
            m68k_write_w(at + 12, 1), m68k_write_w(at + 14, 0)};
}

}  // namespace

uint8_t sample_byte(uint32_t bank, uint32_t i) {
    // Bank 15 holds a loud square wave (nibbles 7, 7, F, F); the others
    // their bank number.
    if (bank == 15) return (i & 1) ? 0xFF : 0x77;
    return uint8_t(bank);
}

M68kBoardScene main_scene(bool picture) {
    M68kBoardScene s;
    s.ram = RAM;
    if (picture) {
        s.steps = {m68k_write_w(PALETTE + 2, FG_PEN1), m68k_write_w(PALETTE + 2 * (256 + 32 + 1), SPRITE_PEN1),
                   m68k_write_w(PALETTE + 2 * (256 + 32 + 2), SPRITE_PEN2),
                   m68k_fill_w(BG, BG_WORD, 256 * 48), m68k_fill_w(BG + 512 * 48, BG_BAND_WORD, 256 * 8)};
        for (int i = 0; i < 5; i++)
            s.steps.push_back(m68k_fill_w(FG + 2 * uint32_t(FG_ROW * 256 + 10 * (i + 1)), FG_RUNS[i], 8));
        // A chain: A absolute at (16, 40); B relative, x - 256; C relative,
        // x - 256 and y + 256; D relative, x - 256. B lands at (64, 48); C and
        // D carry C's y + 256 and are off the screen.
        const struct {
            uint16_t attr, x, y;
        } chain[] = {{0x1, 0x110, 40}, {0x5, 0x130, 8}, {0x7, 0x120, 0}, {0x5, 0x120, 0}};
        uint32_t i = 0;
        for (const auto& c : chain)
            for (M68kStep& st : sprite(i++, c.attr, c.x, c.y)) s.steps.push_back(std::move(st));
    }
    s.steps.push_back(m68k_write_w(0x900000, BANK_WORD));
    s.steps.push_back(m68k_write_w(0x400000, 0x81));  // sample 1
    s.steps.push_back(m68k_write_w(0x400000, 0x10));  // on voice 0, full volume
    s.reads = {0x800000, 0x800002, 0x800004};
    return s;
}

RegionImages regions(const M68kBoardScene& main) {
    RegionImages r = blank_regions(&driver_galpanic);
    r[0x81] = build_m68k_scene(main, r[0x81].size());
    const GraphicsDecodeEntry* g = driver_galpanic.drv->gfxdecodeinfo;
    encode_graphics_set(r[uint32_t(g[0].region)], g[0], [](int code, int x, int y) {
        if (code != 1) return uint8_t(0);
        return uint8_t(x == 0 && y == 0 ? 2 : 1);
    });
    std::vector<uint8_t>& samples = r[0x92];
    // Sample 1: the bank window, 0x30000-0x3FFFF.
    const uint8_t entry[8] = {0x03, 0x00, 0x00, 0x03, 0xFF, 0xFF, 0, 0};
    for (int i = 0; i < 8; i++) samples[8 + size_t(i)] = entry[i];
    // Bank b of the second ROM (banks 8-15 at 0xC0000 + (b - 8) x 0x10000);
    // banks 0-7 repeat the first ROM.
    for (uint32_t b = 8; b < 16; b++)
        for (uint32_t i = 0; i < 0x10000; i++) samples[0x40000 + b * 0x10000 + i] = sample_byte(b, i);
    return r;
}

}  // namespace vt::galpanic
