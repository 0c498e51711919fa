// Super Space Invaders '91 board logic.
#include "boardlogic/ssi.h"

#include "boardlogic/superman.h"
#include "boardsound/rastan.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"

// Offsets 8, 10 and 12 have no case, so they take the default, which adds the base 0x100000 for
// the log and reads 0xFF.
uint32_t ssi_input_r(uint32_t offset) {
    switch (offset) {
        case 0: return read_input_port(3);
        case 2: return read_input_port(4);
        case 4: return read_input_port(0);
        case 6: return read_input_port(1);
        case 14: return read_input_port(2);
        default:
            logerror("CPU #0 PC %06x: warning - read unmapped memory address %06x\n", active_cpu_pc(),
                     0x100000 + offset);
            return 0xFF;
    }
}

// The sound byte sits in bits 8-15: a write of 0x1200 passes on 0x12. Offsets other than 0 and 2
// are dropped.
void ssi_sound_w(uint32_t offset, uint32_t data) {
    const uint32_t v = (data >> 8) & 0xFF;
    if (offset == 0)
        rastan_link_main_mode_w(0, v);
    else if (offset == 2)
        rastan_link_main_data_w(0, v);
}

// The reply goes back on the upper byte, 0x34 as 0x3400; other offsets return 0 without touching
// the link.
uint32_t ssi_sound_r(uint32_t offset) { return offset == 2 ? (rastan_link_main_data_r(0) & 0xFF) << 8 : 0; }

// The same bank and window as Superman's.
void ssi_sound_bankswitch_w(uint32_t offset, uint32_t data) { superman_sound_bankswitch_w(offset, data); }
