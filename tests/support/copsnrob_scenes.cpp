/*
 * Assembles a 6502 program from a CopsnrobScene and puts it, with simple graphics, into the game's
 * ROM regions. The program makes its one-off writes, then loops in step with the vertical blank,
 * repeating the per-frame writes.
 */
#include "copsnrob_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "m6502_emitter.h"

namespace vt {

RegionImages copsnrob_images(const CopsnrobScene& scene) {
    // An unknown game gives an empty set of regions.
    const int index = find_game("copsnrob");
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    std::vector<uint8_t>& rom = r[0x81];
    M6502Emitter p(0x1200);
    const auto poke = [&p](uint16_t address, uint8_t value) {
        p.lda_imm(value);
        p.sta_abs(address);
    };
    p.label("reset");
    p.sei();
    p.ldx_imm(0xFF);
    p.txs();
    for (const auto& [address, value] : scene.pokes) poke(address, value);
    // Once a frame: wait for the blank to start, write, wait for it to end.
    p.label("frame");
    p.label("wait_blank");
    p.lda_abs(0x1000);
    p.bpl("wait_blank");
    for (const auto& [address, value] : scene.frame_pokes) poke(address, value);
    if (scene.moving) {
        // The counter is one byte, so the position wraps to 0 after 255.
        p.inc_abs(0x00F0);
        p.lda_abs(0x00F0);
        p.sta_abs(0x0A00);
        p.sta_abs(0x0810);
        p.lda_abs(0x1002);
    }
    // Without this second wait the loop would repeat its writes several times within one blank.
    p.label("wait_draw");
    p.lda_abs(0x1000);
    p.bmi("wait_draw");
    p.jmp("frame");
    std::copy(p.image().begin(), p.image().end(), rom.begin() + 0x1200);
    // The NMI, reset and IRQ vectors all lead to the start, low byte first.
    const uint16_t reset = p.address_of("reset");
    // The vectors come from the last file, reloaded at 0xFE00.
    for (uint32_t v = 0x1FFA; v < 0x2000; v += 2) rom[v] = uint8_t(reset), rom[v + 1] = uint8_t(reset >> 8);
    std::fill(r[0x89].begin() + 8, r[0x89].begin() + 16, uint8_t(0xFF));
    // A row takes four bytes, so picture 1 begins at byte 128 and the first two bytes of each row
    // are its left 16 pixels.
    for (int row = 0; row < 32; row++) r[0x8A][128 + 4 * row] = r[0x8A][129 + 4 * row] = 0xFF;
    for (int row = 0; row < 32; row++) r[0x8B][2 * row] = 0x80;
    return r;
}

}  // namespace vt
