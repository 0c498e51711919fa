/*
 * Builds the ROM regions for a small Z80 test program and computes, from the same formulas, the
 * colour expected at a screen position. naughtyb_images encodes the pen and PROM functions into
 * the graphics and PROM regions, while naughtyb_expected_rgb evaluates them directly, so changing
 * a formula moves both sides together. Both also replace an empty RAM image with the standard
 * pattern.
 */
#include "naughtyb_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "i8080_emitter.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

constexpr uint16_t TABLE_FG = 0x1000, TABLE_BG = 0x2000;

}  // namespace

std::vector<uint8_t> naughtyb_standard_ram(bool foreground) {
    std::vector<uint8_t> ram(0x800, 0);
    for (int i = 0; i < 0x800; i++) {
        if (foreground)
            ram[static_cast<size_t>(i)] = i < 0x700 && (i & 63) == 9 ? 0x62 : 0;
        else
            ram[static_cast<size_t>(i)] = static_cast<uint8_t>(i < 0x700 ? 0x21 + (i + i / 64) % 3 : 0x40 + (i & 3));
    }
    return ram;
}

uint8_t naughtyb_char_pen(int code, int x, int y) {
    // The top row is tested first, so the corner (0, 0) has pen 1, not 2.
    if ((code & 0xFF) == 0x10) return y == 0 ? 1 : x == 0 ? 2 : 0;
    return static_cast<uint8_t>((code + (code >> 8)) & 3);
}

uint8_t naughtyb_prom(int i) {
    if (i < 256) return static_cast<uint8_t>((i ^ (i >> 6)) & 7);
    i -= 256;
    return static_cast<uint8_t>(((i >> 3) ^ (i >> 5)) & 7);
}

uint32_t naughtyb_colour_rgb(int i) {
    const int a = naughtyb_prom(i), b = naughtyb_prom(256 + i);
    // The first 256 PROM bytes weigh 0x55 and the next 256 weigh 0xAA, so both bits set give 0xFF.
    auto gun = [&](int bit) { return static_cast<uint32_t>(0x55 * ((a >> bit) & 1) + 0xAA * ((b >> bit) & 1)); };
    return gun(0) << 16 | gun(2) << 8 | gun(1);
}

uint32_t naughtyb_cell_rgb(int set, int palette_bank, int byte, int pen) {
    // m comes out as palette_bank again and j as the byte's top three bits. Byte 0x62 in set 1,
    // bank 0, pen 2 gives 32 + 3 + 16 = colour 51.
    const int n = palette_bank * 8 + (byte >> 5), m = n / 8, j = n & 7;
    return naughtyb_colour_rgb(64 * m + (set ? 32 : 0) + j + 8 * pen);
}

uint32_t naughtyb_expected_rgb(const NaughtybScene& s, int palette_bank, int char_bank, int x, int y) {
    const std::vector<uint8_t> fg = s.fg.empty() ? naughtyb_standard_ram(true) : s.fg;
    const std::vector<uint8_t> bg = s.bg.empty() ? naughtyb_standard_ram(false) : s.bg;
    int sx;
    // The 16 pixels at each side don't scroll: they show columns 66-67 on the left and 64-65 on
    // the right, whose cells start at 0x700, four to a row. The middle reaches at most 255 + 255 =
    // 510, so it stays in the 64 playfield columns.
    if (x < 16)
        sx = x + 528;
    else if (x >= 272)
        sx = x + 240;
    else
        sx = (x - 16 + s.scroll) % 544;
    const int col = sx / 8, row = y / 8;
    const int i = col < 64 ? row * 64 + col : 0x700 + row * 4 + (col - 64);
    const int fpen = naughtyb_char_pen(char_bank * 256 + fg[static_cast<size_t>(i)], sx & 7, y & 7);
    if (fpen) return naughtyb_cell_rgb(1, palette_bank, fg[static_cast<size_t>(i)], fpen);
    return naughtyb_cell_rgb(0, palette_bank, bg[static_cast<size_t>(i)],
                             naughtyb_char_pen(char_bank * 256 + bg[static_cast<size_t>(i)], sx & 7, y & 7));
}

RegionImages naughtyb_images(const GameEntry* game, const NaughtybScene& s) {
    RegionImages images = blank_regions(game);
    using E = I8080Emitter;
    E e(0);
    e.lxi(E::SP, 0x8000);
    e.jmp("start");
    e.org(0x66);
    e.push(E::SP);  // AF
    e.push(E::HL);
    e.lhld(NAUGHTYB_NMIS);
    e.inx(E::HL);
    e.shld(NAUGHTYB_NMIS);
    e.pop(E::HL);
    e.pop(E::SP);
    e.byte(0xED), e.byte(0x45);  // RETN
    e.label("start");
    for (const auto& [from, to] : {std::pair<uint16_t, uint16_t>{TABLE_FG, 0x8000}, {TABLE_BG, 0x8800}}) {
        e.lxi(E::HL, from);
        e.lxi(E::DE, to);
        e.lxi(E::BC, 0x800);
        e.byte(0xED), e.byte(0xB0);  // LDIR
    }
    e.poke(0x9000, s.videoreg);
    e.poke(0x9800, s.scroll);
    e.poke(0xA000, s.sound_a);
    e.poke(0xA800, s.sound_b);
    e.label("loop");
    // Waits for bit 7 to rise and then to fall, so a blank is counted once however often the loop
    // polls during it.
    e.label("in_blank");
    e.lda(0xB800);
    e.ani(0x80);
    e.jz("in_blank");
    e.label("drawing");
    e.lda(0xB800);
    e.ani(0x80);
    e.jnz("drawing");
    e.lhld(NAUGHTYB_COUNT);
    e.inx(E::HL);
    e.shld(NAUGHTYB_COUNT);
    e.lda(0xB000);
    e.sta(NAUGHTYB_PORT0);
    // Pressed inputs read as 0, so the inverted byte is ORed in. Nothing here clears the sticky
    // byte or the counters.
    e.xri(0xFF);
    e.mov(E::B, E::A);
    e.lda(NAUGHTYB_PRESSED);
    e.ora(E::B);
    e.sta(NAUGHTYB_PRESSED);
    e.jmp("loop");

    std::vector<uint8_t>& rom = images[MEMREGION_CPU1];
    // The code is copied from address 0 and the tables overwrite 0x1000-0x27FF afterwards, so the
    // program has to end below TABLE_FG.
    for (size_t i = 0; i < e.image().size(); i++) rom[i] = e.image()[i];
    const std::vector<uint8_t> fg = s.fg.empty() ? naughtyb_standard_ram(true) : s.fg;
    const std::vector<uint8_t> bg = s.bg.empty() ? naughtyb_standard_ram(false) : s.bg;
    for (size_t i = 0; i < 0x800; i++) {
        rom[TABLE_FG + i] = fg[i];
        rom[TABLE_BG + i] = bg[i];
    }
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], naughtyb_char_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], naughtyb_char_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (size_t i = 0; i < prom.size(); i++) prom[i] = naughtyb_prom(static_cast<int>(i));
    return images;
}

}  // namespace vt
