/*
 * Builds the ROM images of a small 6502 program that drives the Astro Fighter board from a list of
 * memory writes. Reset code makes the first writes, then counts frames by polling and makes the
 * late ones at the chosen count. The NMI routine runs independently and leaves its count and the
 * input ports in zero page for a test to read.
 */
#include "astrof_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "m6502_emitter.h"

namespace vt {

RegionImages astrof_images(const GameEntry* game, const AstrofScene& s) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    M6502Emitter z(0xE000);
    z.label("reset");
    z.sei();
    z.ldx_imm(0xFF);
    z.txs();
    z.cld();
    z.lda_imm(0);
    // Clears the counters and port copies before the pokes, so a poke into 0x10-0x17 keeps its
    // value.
    for (uint8_t a = 0x10; a < 0x18; a++) z.sta_zp(a);
    for (const auto& [address, value] : s.pokes) {
        z.lda_imm(value);
        z.sta_abs(address);
    }
    // Frames by the vblank bit (port 1 bit 7, active low).
    z.label("frame");
    z.label("wait_off");
    z.lda_abs(0xA001);
    z.bpl("wait_off");
    z.label("wait_on");
    z.lda_abs(0xA001);
    z.bmi("wait_on");
    z.inc_abs(ASTROF_FRAMES);
    z.lda_abs(ASTROF_FRAMES);
    z.op8(0xC9, s.late_frame);  // CMP #n
    z.bne("frame");
    for (const auto& [address, value] : s.late_pokes) {
        z.lda_imm(value);
        z.sta_abs(address);
    }
    z.jmp("frame");
    z.label("nmi");
    z.pha();
    z.inc_abs(ASTROF_NMIS);
    // INC leaves zero only when the low byte wraps from 0xFF, which carries into the high byte.
    z.bne("counted");
    z.inc_abs(ASTROF_NMIS + 1);
    z.label("counted");
    z.lda_abs(0xA000);
    z.sta_abs(ASTROF_IN0);
    z.lda_abs(0xA001);
    z.sta_abs(ASTROF_IN0 + 1);
    z.pla();
    z.rti();
    std::copy(z.image().begin(), z.image().end(), cpu.begin() + 0xE000);
    const uint16_t v[3] = {z.address_of("nmi"), z.address_of("reset"), z.address_of("nmi")};
    for (int i = 0; i < 3; i++) cpu[0xFFFA + 2 * i] = uint8_t(v[i]), cpu[0xFFFB + 2 * i] = uint8_t(v[i] >> 8);
    images[MEMREGION_PROMS] = s.prom;
    return images;
}

}  // namespace vt
