/*
 * Builds ROM images whose 6502 program sets up the screen once and then leaves the work to its
 * interrupts. The reset path clears its RAM bytes, copies two tables to the video and colour RAM,
 * makes the scene's writes and spins. Both interrupt handlers go through one shared routine, and
 * the scene's tables sit in ROM directly after the code.
 */
#include "skychut_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "m6502_emitter.h"
#include "video/gfxdecode.h"

namespace vt {

uint8_t skychut_char_pen(int code, int x, int y) {
    if (code == 1) return 1;
    if (code == 2) return x == 0 || y == 0 ? 1 : 0;
    if (code == 3) return x < 4 ? 1 : 0;
    return 0;
}

uint32_t skychut_rgb(int code) {
    static const uint32_t colours[6] = {0xFF2020, 0x20FF20, 0xFFFF20, 0x20FFFF, 0xFF20FF, 0xFFFFFF};
    return colours[code];
}

namespace {

constexpr uint16_t VIDEO_TABLE = 0x2000, COLOUR_TABLE = 0x2800;

// Each page loop ends when INX wraps X from 255 to 0, after exactly 256 bytes. The labels carry
// destination and page, so a second call with the same destination would repeat them.
void skychut_copy_pages(M6502Emitter& z, uint16_t from, uint16_t to, int pages) {
    for (int p = 0; p < pages; p++) {
        const std::string loop = "copy" + std::to_string(to) + "_" + std::to_string(p);
        z.ldx_imm(0);
        z.label(loop);
        z.op16(0xBD, static_cast<uint16_t>(from + 256 * p));  // LDA abs,X
        z.op16(0x9D, static_cast<uint16_t>(to + 256 * p));    // STA abs,X
        z.inx();
        z.bne(loop);
    }
}

void skychut_count(M6502Emitter& z, uint16_t at, const std::string& name) {
    z.inc_abs(at);
    z.bne(name);
    z.inc_abs(static_cast<uint16_t>(at + 1));
    z.label(name);
}

}  // namespace

RegionImages skychut_images(const GameEntry* game, const SkychutScene& s) {
    RegionImages images = blank_regions(game);
    M6502Emitter z(0x1000);
    z.label("reset");
    z.sei();
    z.ldx_imm(0xFF);
    z.txs();
    z.cld();
    z.lda_imm(0);
    for (uint16_t a = 0x0200; a < 0x0206; a++) z.sta_abs(a);
    skychut_copy_pages(z, VIDEO_TABLE, 0x4000, 4);
    // Four pages cover cells 0 to 0x3FF; the last cell, at 0x2400, needs its own move to 0x4400.
    z.lda_abs(static_cast<uint16_t>(VIDEO_TABLE + 0x400));
    z.sta_abs(0x4400);
    skychut_copy_pages(z, COLOUR_TABLE, 0x4800, 4);
    for (const auto& [address, value] : s.pokes) {
        z.lda_imm(value);
        z.sta_abs(address);
    }
    z.cli();
    z.jmp_self();

    z.label("common");
    z.inc_abs(0x0203);
    z.lda_abs(0x0203);
    z.op8(0xC9, s.late_frame);  // CMP #n
    // Each late write takes 5 bytes and a 6502 branch reaches 127 bytes forward, so the list can
    // hold at most 25 writes.
    z.bne("not_late");
    for (const auto& [address, value] : s.late_pokes) {
        z.lda_imm(value);
        z.sta_abs(address);
    }
    z.label("not_late");
    z.lda_abs(0xA300);
    z.sta_abs(SKYCHUT_IN0);
    z.lda_abs(0xA200);
    z.sta_abs(SKYCHUT_IN1);
    z.rts();

    z.label("nmi");
    // Saving A is enough because the handler leaves X alone; an NMI can then land inside a copy
    // loop without losing its index.
    z.pha();
    skychut_count(z, SKYCHUT_NMIS, "nmi_counted");
    z.jsr("common");
    z.pla();
    z.rti();
    z.label("irq");
    z.pha();
    skychut_count(z, SKYCHUT_IRQS, "irq_counted");
    z.jsr("common");
    z.pla();
    z.rti();

    // The vectors at the end of "sc4d", which the ROM list loads again at 0xFC00.
    z.org(0x1FFA);
    z.word(z.address_of("nmi"));
    z.word(z.address_of("reset"));
    z.word(z.address_of("irq"));

    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    const std::vector<uint8_t>& code = z.image();
    std::copy(code.begin(), code.end(), cpu.begin() + 0x1000);
    std::copy(s.video.begin(), s.video.end(), cpu.begin() + VIDEO_TABLE);
    std::copy(s.colour.begin(), s.colour.end(), cpu.begin() + COLOUR_TABLE);
    // Must follow the code copy: it carries the vectors from 0x1FFA to 0xFFFA, where the 6502
    // fetches them.
    std::copy(cpu.begin() + 0x1C00, cpu.begin() + 0x2000, cpu.begin() + 0xFC00);
    encode_graphics_set(images[MEMREGION_GFX1], game->drv->gfxdecodeinfo[0], skychut_char_pen);
    return images;
}

}  // namespace vt
