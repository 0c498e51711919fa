#include "namcos86_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "namco_mcu_scenes.h"

namespace vt {

using namespace namco_mcu;

// Colour i of the synthetic palette: red bits 0-3, green bits 4-6, blue full
// when bit 8 is set (256 distinct colours, so the 8-bit screen keeps them all).
uint32_t colour_rgb(int i) {
    return static_cast<uint32_t>(colour_level(i & 15) << 16 | colour_level((i >> 4) & 7) << 8 |
                                 ((i >> 8) & 1 ? 255 : 0));
}
// Tile colour code a, pen p; sprite colour code c, pen p.
uint32_t tile_rgb(int a, int p) { return colour_rgb((a * 8 + p) & 0x7F); }
uint32_t sprite_rgb(int c, int p) { return colour_rgb(256 + ((c * 16 + p) & 0x7F)); }

// Packs an unpacked tile image (planes at 0, S/2 and S) into the ROM form
// the game init unpacks.
std::vector<uint8_t> pack_tiles(const std::vector<uint8_t>& u) {
    const size_t s = u.size() * 2 / 3;
    std::vector<uint8_t> p(u.size());
    for (size_t i = 0; i < s / 2; i++) {
        p[2 * i] = static_cast<uint8_t>((u[s / 2 + i] & 0xF0) | (u[i] >> 4));
        p[2 * i + 1] = static_cast<uint8_t>(((u[s / 2 + i] & 0x0F) << 4) | (u[i] & 0x0F));
    }
    for (size_t i = s; i < u.size(); i++) p[i] = static_cast<uint8_t>(~u[i]);
    return p;
}

// Solid tile `code` of pen `pen` in an unpacked image.
namespace {
void solid_tile(std::vector<uint8_t>& u, int code, int pen) {
    const size_t s = u.size() * 2 / 3;
    for (size_t r = 0; r < 8; r++) {
        const size_t at = static_cast<size_t>(code) * 8 + r;
        u[s + at] = pen & 4 ? 0xFF : 0;
        u[s / 2 + at] = pen & 2 ? 0xFF : 0;
        u[at] = pen & 1 ? 0xFF : 0;
    }
}
}  // namespace

RegionImages board_images(const GameEntry* game, const Scene& sc, const Board& bd) {
    RegionImages img = blank_regions(game);
    for (uint32_t region : {MEMREGION_GFX1, MEMREGION_GFX2}) {
        std::vector<uint8_t> u(img[region].size());
        for (int n = 0; n < 8; n++) solid_tile(u, n, n);
        if (region == MEMREGION_GFX1 && u.size() >= 0x18000) {
            solid_tile(u, 2048 + 1, 3);
            solid_tile(u, 2048 + 7, 7);
        }
        img[region] = pack_tiles(u);
    }
    std::vector<uint8_t>& spr = img[MEMREGION_GFX3];
    for (int k = 0; k < 4; k++)
        for (int b = 0; b < 128; b++) spr[static_cast<size_t>((4 + k) * 128 + b)] = static_cast<uint8_t>((1 + k) * 0x11);
    std::vector<uint8_t>& prom = img[MEMREGION_PROMS];
    for (int i = 0; i < 512; i++) {
        prom[static_cast<size_t>(i)] = static_cast<uint8_t>(i & 0x7F);
        prom[0x200 + static_cast<size_t>(i)] = i & 0x100 ? 0x0F : 0;
    }
    for (int k = 0; k < 0x800; k++) {
        prom[0x400 + static_cast<size_t>(k)] = static_cast<uint8_t>(k & 0x7F);
        prom[0xC00 + static_cast<size_t>(k)] = static_cast<uint8_t>(k & 0x7F);
    }
    // Bank markers: user region bank 5 and CPU 1 bank 1 at their first byte.
    if (img.count(MEMREGION_USER1)) img[MEMREGION_USER1][5 * 0x2000] = 0x5A;
    img[MEMREGION_CPU1][0x10000 + 0x2000] = 0xA5;
    std::vector<uint8_t>& sub_rom = img[MEMREGION_CPU2];
    for (size_t k = 0; k < 4 && 0x10000 + (k + 1) * 0x2000 <= sub_rom.size(); k++)
        sub_rom[0x10000 + k * 0x2000] = static_cast<uint8_t>(0xC0 + k);
    if (!sc.voice_rom.empty()) img[MEMREGION_SOUND1] = sc.voice_rom;

    // Main CPU: fills, pokes, then a loop copying the MCU's reads (shared RAM
    // 0x4200-0x4201) and the bank window into sprite RAM 0x4402-0x4404; its
    // IRQs counted at 0x4400 (16 bits).
    M6809Emitter m(0x8000);
    m.lds_imm(0x5000);
    int n = 0;
    for (const Fill& f : sc.fills) {
        emit_word_fill(m, "fill" + std::to_string(n++), f.base, f.length,
                       static_cast<uint16_t>(f.code << 8 | f.attr));
    }
    emit_pokes(m, sc.pokes);
    m.andcc(0xEF);
    m.label("loop");
    emit_pokes(m, sc.loop_pokes);
    m.lda_ext(0x4200);
    m.sta_ext(0x4402);
    m.lda_ext(0x4201);
    m.sta_ext(0x4403);
    m.lda_ext(0x6000);
    m.sta_ext(0x4404);
    m.bra("loop");
    m.label("irq");
    emit_count16(m, 0x4400);
    m.sta_ext(0x8400);
    m.rti();
    install(img[MEMREGION_CPU1], m, 0x8000);

    // Sub CPU: IRQs counted at its own RAM + 0x10 (16 bits), passes of its
    // loop at + 0x12 (16 bits), the first byte of its 0x6000 window at + 0x14.
    M6809Emitter sub(0x8000);
    const uint16_t own = bd.sub_ram;
    sub.lds_imm(static_cast<uint16_t>(own + 0x300));
    sub.andcc(0xEF);
    sub.label("loop");
    emit_pokes(sub, sc.sub_loop_pokes);
    sub.lda_ext(0x6000);
    sub.sta_ext(static_cast<uint16_t>(own + 0x14));
    emit_count16(sub, static_cast<uint16_t>(own + 0x12));
    sub.bra("loop");
    sub.label("irq");
    emit_count16(sub, static_cast<uint16_t>(own + 0x10));
    if (sc.sub_reenables && bd.sub_enable) sub.sta_ext(bd.sub_enable);
    sub.rti();
    install(img[MEMREGION_CPU2], sub, 0x8000);

    // MCU at 0xF000: input port 0 and dip read 0x30 into shared RAM, IRQs
    // counted at 0x1202 (the main CPU's 0x4202).
    M6800Emitter u(0xF000);
    u.imm16(m68::LDS, 0x00FF);
    u.ext(m68::CLR, 0x1202);
    emit_pokes(u, sc.mcu_pokes);
    u.inh(m68::CLI);
    u.label("loop");
    u.ext(m68::LDAA, static_cast<uint16_t>(bd.mcu_base + 0x20));
    u.ext(m68::STAA, 0x1200);
    u.ext(m68::LDAA, static_cast<uint16_t>(bd.mcu_base + 0x30));
    u.ext(m68::STAA, 0x1201);
    u.branch(m68::BRA, "loop");
    emit_irq_count(u, 0x1202);
    install(img[MEMREGION_CPU3], u, 0xF000);
    return img;
}

}  // namespace vt
