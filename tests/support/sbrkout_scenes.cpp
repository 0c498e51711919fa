/*
 * Assembles one 6502 program for three related boards and places it, its vectors and a few test
 * graphics in the ROM regions. The reset code makes the one-time writes and then spins; the rest
 * happens in the interrupt handler, which first copies the chosen addresses and then makes the
 * per-frame writes. A name that find_game does not know yields an empty set of regions.
 */
#include "sbrkout_scenes.h"

#include <algorithm>
#include <cstring>

#include "core/driver.h"
#include "m6502_emitter.h"

namespace vt {

RegionImages sbrkout_images(const char* game, const SbrkoutScene& scene) {
    const int index = find_game(game);
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    const bool canyon = std::strcmp(game, "canyon") == 0 || std::strcmp(game, "canbprot") == 0;
    const uint16_t origin = std::strcmp(game, "sbrkout") == 0 ? 0x2C00 : std::strcmp(game, "canyon") == 0 ? 0x3800 : 0x3000;
    std::vector<uint8_t>& rom = r[0x81];
    M6502Emitter p(origin);
    const auto poke = [&p](uint16_t address, uint8_t value) {
        p.lda_imm(value);
        p.sta_abs(address);
    };
    p.label("reset");
    p.sei();
    // The stack starts at 0x01FF and grows down towards the copies, which grow up from 0x0180. An
    // interrupt takes four bytes of it: return address, flags and A.
    p.ldx_imm(0xFF);
    p.txs();
    for (const auto& [address, value] : scene.pokes) poke(address, value);
    p.cli();
    p.label("loop");
    p.jmp("loop");
    p.label("frame");
    p.pha();
    for (size_t i = 0; i < scene.reads.size(); i++) {
        p.lda_abs(scene.reads[i]);
        p.sta_abs(uint16_t(SBRKOUT_COPIES + i));
    }
    // The byte wraps from 255 to 0. In this mode the values listed in frame_pokes are ignored and
    // only their addresses count.
    if (scene.moving) p.inc_abs(0x00F0);
    for (const auto& [address, value] : scene.frame_pokes) {
        if (scene.moving) {
            p.lda_abs(0x00F0);
            p.sta_abs(address);
        } else {
            poke(address, value);
        }
    }
    p.pla();
    p.rti();
    std::copy(p.image().begin(), p.image().end(), rom.begin() + origin);
    const uint16_t reset = p.address_of("reset"), frame = p.address_of("frame");
    // The vectors come from the last file, reloaded at 0xF800.
    rom[0x3FFA] = uint8_t(frame), rom[0x3FFB] = uint8_t(frame >> 8);
    // The order is NMI, reset, IRQ, low byte first. NMI and IRQ share one handler, so either kind
    // of interrupt drives the frame code.
    rom[0x3FFC] = uint8_t(reset), rom[0x3FFD] = uint8_t(reset >> 8);
    rom[0x3FFE] = uint8_t(frame), rom[0x3FFF] = uint8_t(frame >> 8);
    std::vector<uint8_t>& chars = r[0x89];
    std::fill(chars.begin() + 8, chars.begin() + 16, uint8_t(0xFF));
    // Each character takes eight bytes, one per row, and 0x80 sets only the leftmost pixel.
    std::fill(chars.begin() + 16, chars.begin() + 24, uint8_t(0x80));
    if (r.count(0x8A)) {
        std::vector<uint8_t>& objects = r[0x8A];
        if (canyon) {
            for (int row = 0; row < 16; row++) objects[4 * row] = 0x80;
            objects[0x100] = 0x80;
        } else {
            std::fill(objects.begin(), objects.begin() + 3, uint8_t(0xE0));
        }
    }
    return r;
}

}  // namespace vt
