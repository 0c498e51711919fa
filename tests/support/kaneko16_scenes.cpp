// Synthetic programs, graphics, pictures and samples for the Kaneko 16-bit boards.
#include "kaneko16_scenes.h"

#include "core/driver.h"
#include "video/gfxdecode.h"

// Declared at global scope on purpose: inside vt::kaneko16 these would name different variables,
// not the drivers' own.
extern const GameEntry driver_berlwall, driver_gtmr;

namespace vt::kaneko16 {

namespace {

constexpr uint32_t PALETTE = 0x400000, LAYERS = 0xC00000, SPRITES = 0x30E000;

// Swapping twice restores a byte (0x1F to 0xF1 and back), so the tiles are encoded normally first
// and swapped afterwards.
void swap_nibbles(std::vector<uint8_t>& r) {
    for (uint8_t& b : r) b = uint8_t(b << 4 | b >> 4);
}

// Element 1: pen 1, with pen 2 at its top-left pixel.
uint8_t marker(int code, int x, int y) {
    // The odd corner pixel makes a flip visible: with flip x, pen 2 moves to the top right.
    if (code != 1) return 0;
    return uint8_t(x == 0 && y == 0 ? 2 : 1);
}

}  // namespace

std::vector<Sprite> berlwall_sprites() {
    const uint16_t REL = 0x2000, KEEP = 0x4000;
    // Packs the attribute word: attr(3, 1, 2) is 0x02 | 0x0C | 0x100 = 0x10E. Relative and keep
    // entries build on the ones before them, so the order of the list below is part of the
    // picture.
    auto attr = [](int colour, int priority, int flips = 0) { return uint16_t(flips | colour << 2 | priority << 8); };
    return {
        {attr(1, 2), 1, 32, 40},                      // priority 2, colour 1 (white)
        {uint16_t(REL | KEEP), 1, 20, 0},             // relative, keeps colour 1 and priority 2: at (52, 40)
        {uint16_t(REL | attr(2, 0)), 1, 20, 0},       // relative, priority 0, colour 2 (green): at (72, 40)
        {uint16_t(KEEP | attr(1, 3)), 1, 100, 80},    // keeps colour 2 and priority 0 despite its own word
        {attr(3, 1, 2), 1, 300, 80},                  // off the screen: priority 1, colour 3, flip x
        {uint16_t(KEEP), 1, 160, 80},                 // keeps colour 3, priority 1 and the flip
        {attr(1, 0), 1, 0, 120, 0xFFC1},              // x 0xFFC1: -63/64 of a pixel, drawn at x 0
    };
}

M68kBoardScene berlwall_scene(uint16_t select, const std::vector<Sprite>& sprites) {
    M68kBoardScene s;
    s.ram = BERLWALL_RAM;
    // A colour spans 16 palette words, so colour c, pen p is word 16 x c + p: 17 is colour 1 pen
    // 1, 50 is colour 3 pen 2. The layer tiles take their colours from 1,024 words further on.
    s.steps = {m68k_write_w(PALETTE + 2 * 17, WHITE),   m68k_write_w(PALETTE + 2 * 18, RED),
               m68k_write_w(PALETTE + 2 * 33, GREEN),   m68k_write_w(PALETTE + 2 * 49, BLUE),
               m68k_write_w(PALETTE + 2 * 50, MAGENTA), m68k_write_w(PALETTE + 2 * (1024 + 17), YELLOW),
               m68k_write_w(0x580000, select)};
    // Layer 0, tile row 5, columns 0-15: tile 1 in colour 1, priority 0.
    for (uint32_t col = 0; col < 16; col++) {
        // Two words a tile, attributes then code, and 32 tiles a row: the band starts at 0xC00280.
        const uint32_t at = LAYERS + 4 * (5 * 32 + col);
        s.steps.push_back(m68k_write_w(at, 1 << 2));
        s.steps.push_back(m68k_write_w(at + 2, 1));
    }
    uint32_t i = 0;
    for (const Sprite& sp : sprites) {
        const uint32_t at = SPRITES + 16 * i++ + 8;
        s.steps.push_back(m68k_write_w(at, sp.attr));
        s.steps.push_back(m68k_write_w(at + 2, sp.code));
        // Positions are in 64ths of a pixel: 20 becomes 0x500, and a negative x wraps to its
        // 16-bit two's complement. A position between pixels needs raw_x, given as the unsigned
        // word.
        s.steps.push_back(m68k_write_w(at + 4, uint16_t(sp.raw_x >= 0 ? sp.raw_x : sp.x * 64)));
        s.steps.push_back(m68k_write_w(at + 6, uint16_t(sp.y * 64)));
    }
    s.reads = {0x680000, 0x680002, 0x680004, 0x80001C, 0x80001E};
    return s;
}

RegionImages berlwall_regions(const M68kBoardScene& main, const GameEntry* game) {
    // Another game passed here needs the same layout: the program in region 0x81, tiles and
    // sprites as the first two graphics sets, and 4 MB of pictures in 0x8B.
    if (!game) game = &driver_berlwall;
    RegionImages r = blank_regions(game);
    r[0x81] = build_m68k_scene(main, r[0x81].size());
    const GraphicsDecodeEntry* g = game->drv->gfxdecodeinfo;
    encode_graphics_set(r[uint32_t(g[0].region)], g[0], [](int code, int, int) { return uint8_t(code == 1 ? 1 : 0); });
    swap_nibbles(r[uint32_t(g[0].region)]);  // the game init swaps them back
    encode_graphics_set(r[uint32_t(g[1].region)], g[1], marker);
    std::vector<uint8_t>& pictures = r[0x8B];
    for (uint32_t k = 0; k < 32; k++)
        for (uint32_t y = 0; y < 256; y++)
            for (uint32_t x = 0; x < 256; x++) {
                uint16_t c = PICTURE_C0;
                if (k == 5) c = y < 128 ? PICTURE_C3 : x < 128 ? PICTURE_C1 : PICTURE_C2;
                // A picture takes 0x20000 bytes, two per pixel, high byte first. Picture 5 at
                // (128, 128) lies at 0xA0000 + 0x10000 + 0x100 = 0xB0100, where C2 shifted up one
                // bit, 0x39CE, is stored as 0x39, 0xCE.
                const uint32_t at = k * 0x20000 + y * 512 + 2 * x;
                const uint16_t w = uint16_t(c << 1);
                pictures[at] = uint8_t(w >> 8);
                pictures[at + 1] = uint8_t(w);
            }
    return r;
}

M68kBoardScene plain_scene(uint32_t ram, std::vector<M68kStep> steps, std::vector<uint32_t> reads) {
    M68kBoardScene s;
    s.ram = ram;
    s.steps = std::move(steps);
    s.reads = std::move(reads);
    return s;
}

RegionImages plain_regions(const GameEntry* game, const M68kBoardScene& main) {
    RegionImages r = blank_regions(game);
    r[0x81] = build_m68k_scene(main, r[0x81].size());
    return r;
}

RegionImages gtmr_regions(const M68kBoardScene& main, const GameEntry* game) {
    if (!game) game = &driver_gtmr;
    RegionImages r = plain_regions(game, main);
    std::vector<uint8_t>& samples = r[0x92];
    // Stores two 24-bit addresses, high byte first. The stop address is that of the last byte, so
    // 0x8000 bytes from 0x2000 end at 0x9FFF. Entries lie 8 bytes apart and the last two bytes are
    // left as they were.
    auto entry = [&](uint32_t at, uint32_t start, uint32_t stop) {
        const uint8_t e[6] = {uint8_t(start >> 16), uint8_t(start >> 8), uint8_t(start),
                              uint8_t(stop >> 16),  uint8_t(stop >> 8),  uint8_t(stop)};
        for (int i = 0; i < 6; i++) samples[at + uint32_t(i)] = e[i];
    };
    auto square = [&](uint32_t from, uint32_t bytes) {
        for (uint32_t i = 0; i < bytes; i++) samples[from + i] = (i & 1) ? 0xFF : 0x77;
    };
    entry(8 * 0x1F, 0x2000, 0x9FFF);            // sample 0x1F from offset 0
    square(0x2000, 0x8000);
    // Addresses in this table count from the start of the bank, so 0x3000 means 0x53000 in the
    // region, which must reach 0x5B000.
    entry(0x50000 + 8 * 0x20, 0x3000, 0xAFFF);  // sample 0x20 from bank 5
    square(0x53000, 0x8000);
    return r;
}

}  // namespace vt::kaneko16
