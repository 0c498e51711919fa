#include "atetris_scenes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/driver.h"
#include "m6502_emitter.h"

namespace vt {

// The program ROM file: code at 8000, the first bank's marker at file 0x4000
// and the second bank's (moved to 0x10000 by the game init) at file 0x0000.
RegionImages atetris_images(const char* name) {
    const int index = find_game(name);
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    std::vector<uint8_t>& rom = r[0x81];
    rom[0x4000] = 0xB0;
    rom[0x0000] = 0xB1;
    M6502Emitter p(0x8000);
    p.label("reset");
    p.sei();
    p.ldx_imm(0xFF);
    p.txs();
    // Colours (RRRGGGBB): code 1 pen 1 red, code 0 pen 2 green, code 0 pen 1 blue.
    const std::pair<uint16_t, uint8_t> writes[] = {
        {0x2011, 0xE0}, {0x2002, 0x1C}, {0x2001, 0x03}, {0x2000, 0x00},
        // Cells: (0,0) code 1 colour 1; (41,29) code 2 colour 0; (42,0) code 1 colour 1.
        {0x1000, 0x01}, {0x1001, 0x10}, {0x1000 + 29 * 128 + 82, 0x02}, {0x1000 + 29 * 128 + 83, 0x00},
        {0x1000 + 84, 0x01}, {0x1000 + 85, 0x10},
        // Cell (5,3): code 2 colour 0.
        {0x1000 + 3 * 128 + 10, 0x02},
    };
    for (auto [address, value] : writes) {
        p.lda_imm(value);
        p.sta_abs(address);
    }
    p.lda_abs(0x2400);
    p.sta_abs(ATETRIS_NVRAM_SEEN);
    p.lda_imm(0x5A);
    p.sta_abs(0x2400);
    p.cli();
    p.label("loop");
    p.lda_abs(0x4000);
    p.sta_abs(ATETRIS_BANK_BYTE);
    p.lda_abs(0x2808);
    p.sta_abs(ATETRIS_ALLPOT0);
    p.lda_abs(0x2818);
    p.sta_abs(ATETRIS_ALLPOT1);
    p.sta_abs(0x3000);  // the watchdog
    p.jmp("loop");
    p.label("irq");
    p.inc_abs(ATETRIS_IRQ_COUNT);
    p.bne("done");
    p.inc_abs(ATETRIS_IRQ_COUNT + 1);
    p.label("done");
    p.rti();
    std::copy(p.image().begin(), p.image().end(), rom.begin() + 0x8000);
    const uint16_t reset = p.address_of("reset"), irq = p.address_of("irq");
    rom[0xFFFC] = uint8_t(reset), rom[0xFFFD] = uint8_t(reset >> 8);
    rom[0xFFFE] = uint8_t(irq), rom[0xFFFF] = uint8_t(irq >> 8);
    rom[0xFFFA] = uint8_t(irq), rom[0xFFFB] = uint8_t(irq >> 8);
    // Characters: tile 1 all pen 1; tile 2 pen 2 with a pen-1 marker in its top-left corner.
    std::vector<uint8_t>& chars = r[0x89];
    for (int i = 0; i < 32; i++) chars[32 + i] = 0x11;
    for (int i = 0; i < 32; i++) chars[64 + i] = 0x22;
    chars[64] = 0x12;
    return r;
}


}  // namespace vt
