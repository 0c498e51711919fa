// Superman board logic.
#include "boardlogic/superman.h"

#include "boardlogic/z80_bank_window.h"
#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/romload.h"

namespace {
// The Super Space Invaders '91 and Taito F2 handlers forward to superman_sound_bankswitch_w, so
// those boards use this arena too.
Z80BankArena sound_arena;
}  // namespace

// Offsets 0, 2, 4 and 6 map to input ports 0-3 in order; others are logged and read 0xFF.
uint32_t superman_input_r(uint32_t offset) {
    switch (offset) {
        case 0: return read_input_port(0);
        case 2: return read_input_port(1);
        case 4: return read_input_port(2);
        case 6: return read_input_port(3);
        default: logerror("superman_input_r offset: %04x\n", offset); return 0xFF;
    }
}

void superman_sound_bankswitch_w(uint32_t, uint32_t data) {
    // Banks count from 1: data 1 gives 0x10000 and 2 gives 0x14000. Data 0 wraps to the fourth
    // bank, 0x1C000.
    const int32_t offset = 0x10000 + static_cast<int32_t>((data - 1) & 3) * 0x4000;
    bool outside = false;
    uint8_t* base = z80_bank_window(sound_arena, memory_region_base(MEMREGION_CPU2),
                                    memory_region_size(MEMREGION_CPU2), offset, 0x4000, 0x4000, outside);
    if (outside) logerror("sound bank at %x lies past the ROM region: it reads as 0xFF\n", offset);
    set_memory_bank(2, base);
}

void superman_ym2610_irq(int32_t state) { drive_irq_line(1, 0, state ? LINE_ASSERT : LINE_CLEAR); }
