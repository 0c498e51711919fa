// Mad Motor board logic.
#include "boardlogic/madmotor.h"

#include <cstring>

#include "boardsound/decosnd.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/memory.h"

uint8_t* madmotor_ram = nullptr;

uint32_t madmotor_controls_r(uint32_t offset) {
    switch (offset) {
        case 2: return (read_input_port(0) & 0xFF) | (read_input_port(1) & 0xFF) << 8;
        case 4: return (read_input_port(3) & 0xFF) | (read_input_port(4) & 0xFF) << 8;
        case 6: return read_input_port(2) & 0xFF;
        default: logerror("Unknown control read at %d\n", offset); return 0xFFFF;
    }
}

void madmotor_sound_w(uint32_t offset, uint32_t data) { deco_h6280_sound_w(offset, data); }

// The program's wait for the next frame: it polls the first RAM word at
// 0x646E while bit 15 is set.
uint32_t madmotor_idle_r(uint32_t) {
    uint16_t w = 0;
    if (madmotor_ram) std::memcpy(&w, madmotor_ram, 2);
    if (active_cpu_pc() == 0x646E && (w & 0x8000)) {
        suspend_active_cpu_until_interrupt();
        return 0;
    }
    return w;
}

void madmotor_game_init() { install_new_read_handler(0, 0x3E0000, 0x3E0001, madmotor_idle_r); }
