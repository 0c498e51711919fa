/*
 * Turns a scene into ROM regions and computes the colours it should show. phoenix_images assembles
 * the 8080 program, lays the two page tables into the same ROM, then fills graphics and PROMs from
 * phoenix_char_pen and phoenix_prom. The colour functions read phoenix_prom too, so expected
 * colours follow any change to that formula.
 */
#include "phoenix_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "i8080_emitter.h"
#include "i8080_scenes.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

constexpr uint16_t TABLE_A = 0x2000, TABLE_B = 0x3000, PAGE_BYTES = 0xB40;

}  // namespace

std::vector<uint8_t> phoenix_standard_page(bool b) {
    std::vector<uint8_t> page(PAGE_BYTES, 0);
    for (int r = 0; r < 26; r++)
        for (int c = 0; c < 32; c++) {
            page[static_cast<size_t>(0x800 + 32 * r + c)] =
                static_cast<uint8_t>(b ? 0x45 + (c + 2 * r) % 3 : 0x21 + (c + r) % 3);
            if (c == 5) page[static_cast<size_t>(32 * r + c)] = 0x62;
        }
    return page;
}

uint8_t phoenix_char_pen(int code, int x, int y) {
    if (code == 0x10) return y == 0 ? 1 : x == 0 ? 2 : 0;
    return static_cast<uint8_t>(code & 3);
}

uint8_t phoenix_prom(int i) {
    if (i < 256) return static_cast<uint8_t>(i & 7);
    i -= 256;
    return static_cast<uint8_t>(((i >> 3) ^ (i >> 6)) & 7);
}

// A set bit adds 0x55 from the first PROM half and 0xAA from the second; entry 13 reads 5 and 1,
// giving 0xFF5500.
uint32_t phoenix_colour_rgb(int i) {
    const int a = phoenix_prom(i), b = phoenix_prom(256 + i);
    auto gun = [&](int bit) { return static_cast<uint32_t>(0x55 * ((a >> bit) & 1) + 0xAA * ((b >> bit) & 1)); };
    return gun(0) << 16 | gun(2) << 8 | gun(1);
}

// Each pen step moves 8 entries: foreground code 0x62 with bank 1 and pen 2 gives n = 11, base 99,
// entry 115.
uint32_t phoenix_cell_rgb(int set, int palette_bank, int code, int pen) {
    const int n = palette_bank * 8 + (code >> 5);
    const int base = set == 0 ? (n < 8 ? n : 64 + n - 8) : (n < 8 ? 32 + n : 96 + n - 8);
    return phoenix_colour_rgb(base + 8 * pen);
}

RegionImages phoenix_images(const GameEntry* game, const PhoenixScene& s) {
    RegionImages images = blank_regions(game);
    using E = I8080Emitter;
    E e(0);
    e.lxi(E::SP, 0x4800);
    e.poke(0x5000, 0x01);
    emit_block_copy(e, TABLE_B, 0x4000, PAGE_BYTES, "copy_b");
    e.poke(0x5000, 0x00);
    emit_block_copy(e, TABLE_A, 0x4000, PAGE_BYTES, "copy_a");
    // Must follow both copies, which need their own page selected; the pokes and the loop's
    // counters then land in the page this value selects.
    e.poke(0x5000, s.videoreg);
    e.poke(0x5800, s.scroll);
    e.poke(0x6000, s.sound_a);
    e.poke(0x6800, s.sound_b);
    for (const auto& [a, v] : s.pokes) e.poke(a, v);
    e.label("loop");
    e.label("in_blank");
    e.lda(0x7800);
    e.ani(0x80);
    e.jz("in_blank");
    // Waiting for the bit to rise and then to fall keeps one blank from being counted twice.
    e.label("drawing");
    e.lda(0x7800);
    e.ani(0x80);
    e.jnz("drawing");
    e.lhld(0x4000 + PHOENIX_COUNT);
    e.inx(E::HL);
    e.shld(0x4000 + PHOENIX_COUNT);
    e.lda(0x7000);
    e.sta(0x4000 + PHOENIX_PORT0);
    // Inverted so that a port bit read as 0 becomes a sticky 1.
    e.xri(0xFF);
    e.mov(E::B, E::A);
    e.lda(0x4000 + PHOENIX_PRESSED);
    e.ora(E::B);
    e.sta(0x4000 + PHOENIX_PRESSED);
    e.jmp("loop");

    std::vector<uint8_t>& rom = images[MEMREGION_CPU1];
    for (size_t i = 0; i < e.image().size(); i++) rom[i] = e.image()[i];
    // An empty vector means the standard pattern, so a blank page has to be passed as explicit
    // zeros.
    const std::vector<uint8_t> a = s.page_a.empty() ? phoenix_standard_page(false) : s.page_a;
    const std::vector<uint8_t> b = s.page_b.empty() ? phoenix_standard_page(true) : s.page_b;
    for (size_t i = 0; i < PAGE_BYTES && i < a.size(); i++) rom[TABLE_A + i] = a[i];
    for (size_t i = 0; i < PAGE_BYTES && i < b.size(); i++) rom[TABLE_B + i] = b[i];

    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], phoenix_char_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], phoenix_char_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (size_t i = 0; i < prom.size(); i++) prom[i] = phoenix_prom(static_cast<int>(i));
    return images;
}

}  // namespace vt
