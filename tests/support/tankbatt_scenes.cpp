/*
 * Assembles a 6502 program and builds the character and colour ROMs around it from one scene, and
 * computes the colours a test should see. The code sits at 0x6000 in the CPU region, the scene's
 * video image at 0x7000 and the vectors at the top. prom_byte feeds both the PROM image and the
 * expected colours, which keeps the two in step.
 */
#include "tankbatt_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "m6502_emitter.h"

namespace vt {

namespace {
// 64 * 5 is 320, whose low four bits are 0, so colour 64 needs its own value to be white.
uint8_t prom_byte(int k) { return static_cast<uint8_t>(k == 64 ? 0x0F : (k * 5) & 0x0F); }
}  // namespace

uint32_t tankbatt_colour_rgb(int k) {
    if (k <= 0) return 0;
    const int b = prom_byte(k), i = b & 1;
    // Bit 0 raises a lit gun from 0xC0 to 0xFF: k = 2 gives 0x0A, red and blue at 0xC0; k = 1
    // gives 5, green at 0xFF.
    auto gun = [&](int bit) { return static_cast<uint32_t>((b & bit) ? 0xC0 + 0x3F * i : 0); };
    return gun(2) << 16 | gun(4) << 8 | gun(8);
}

RegionImages tankbatt_images(const TankbattScene& s) {
    RegionImages img = blank_regions(game_list[find_game("tankbatt")]);
    std::vector<uint8_t>& rom = img[MEMREGION_CPU1];
    M6502Emitter e(0x6000);
    e.label("reset");
    e.sei();
    e.ldx_imm(0xFF);
    e.txs();
    e.cld();
    e.ldx_imm(0);
    e.label("copy");
    for (int page = 0; page < 4; page++) {
        e.op16(0xBD, static_cast<uint16_t>(0x7000 + 0x100 * page));  // LDA abs,X
        e.op16(0x9D, static_cast<uint16_t>(0x0800 + 0x100 * page));  // STA abs,X
    }
    e.inx();
    e.bne("copy");
    for (size_t n = 0; n < 8; n++) {
        // Unused bullet slots are written as zeros, and entries past the eighth are ignored.
        const auto b = n < s.bullets.size() ? s.bullets[n] : std::pair<uint8_t, uint8_t>{0, 0};
        e.lda_imm(b.first), e.sta_abs(static_cast<uint16_t>(2 * n));
        e.lda_imm(b.second), e.sta_abs(static_cast<uint16_t>(2 * n + 1));
    }
    for (const auto& [a, v] : s.pokes) e.lda_imm(v), e.sta_abs(a);
    e.cli();
    e.label("loop");
    e.jmp("loop");
    for (const auto& [name, count] :
         {std::pair<const char*, uint16_t>{"nmi", TANKBATT_NMIS}, {"irq", TANKBATT_IRQS}}) {
        e.label(name);
        e.pha();
        e.inc_abs(count);
        // The high byte goes up only when the low one wraps to 0, as from 0x00FF to 0x0100.
        e.bne(std::string(name) + "_done");
        e.inc_abs(static_cast<uint16_t>(count + 1));
        e.label(std::string(name) + "_done");
        e.lda_abs(0x0C0D);  // start 1 (port 1 bit 5) at bit 7
        e.sta_abs(TANKBATT_START_BIT);
        e.lda_abs(0x0C05);  // coin (port 0 bit 5) at bit 7
        e.sta_abs(TANKBATT_COIN_BIT);
        e.pla();
        e.rti();
    }
    const std::vector<uint8_t>& code = e.image();
    for (size_t i = 0; i < code.size(); i++) rom[0x6000 + i] = code[i];
    for (size_t i = 0; i < 0x400 && i < s.video.size(); i++) rom[0x7000 + i] = s.video[i];
    auto vec = [&](uint16_t at, const char* label) {
        rom[at] = static_cast<uint8_t>(e.address_of(label) & 0xFF);
        rom[at + 1] = static_cast<uint8_t>(e.address_of(label) >> 8);
    };
    vec(0x7FFA, "nmi");
    vec(0x7FFC, "reset");
    vec(0x7FFE, "irq");
    // Bit 68 (character 1, row 0) lights the bullet.
    std::vector<uint8_t>& gfx = img[MEMREGION_GFX1];
    for (int c = 4; c < 256; c += 4)
        for (int y = 0; y < 8; y++) gfx[static_cast<size_t>(c * 8 + y)] = 0xFF;
    // Bit 68 is 8 * 8 + 4, so byte 8, and 0x80 >> 4 is 0x08.
    gfx[8] = 0x08;
    std::vector<uint8_t>& prom = img[MEMREGION_PROMS];
    for (int k = 1; k <= 64; k++) prom[static_cast<size_t>(4 * k - 3)] = prom_byte(k);
    return img;
}

}  // namespace vt
