// Act-Fancer and Trio The Punch board logic.
#include "boardlogic/actfancr.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport.h"
#include "core/memory.h"

uint8_t* actfancr_ram = nullptr;
uint32_t triothep_control_select = 0;

namespace {

// The program's wait for the next frame: it reads 0x1F0026 at these PCs
// until the interrupt routine makes it non-zero.
uint32_t idle_read(uint32_t offset, uint32_t wait_pc) {
    if (!actfancr_ram) return 0;
    if (offset == 1) return actfancr_ram[0x27];
    const uint8_t v = actfancr_ram[0x26];
    if (active_cpu_pc() == wait_pc && v == 0) {
        suspend_active_cpu_until_interrupt();
        return 1;
    }
    return v;
}

}  // namespace

uint32_t actfancr_controls_r(uint32_t offset) {
    switch (offset) {
        case 0: return read_input_port(0) & 0xFF;
        case 1: return read_input_port(1) & 0xFF;
        case 2: return read_input_port(3) & 0xFF;
        case 3: return read_input_port(4) & 0xFF;
        default: return 0xFF;
    }
}

uint32_t actfancr_system_r(uint32_t) { return read_input_port(2) & 0xFF; }

void triothep_control_select_w(uint32_t, uint32_t data) { triothep_control_select = data & 0xFF; }

// Selects 0-3 are Act-Fancer's four control bytes, 4 its system byte.
uint32_t triothep_control_r(uint32_t) {
    if (triothep_control_select == 4) return actfancr_system_r(0);
    return actfancr_controls_r(triothep_control_select);
}

// IRQ1 of the HuC6280 every frame, whatever the interrupt enable holds.
int32_t actfancr_interrupt() { return 3; }

uint32_t actfancr_idle_r(uint32_t offset) { return idle_read(offset, 0xE29A); }
uint32_t actfancj_idle_r(uint32_t offset) { return idle_read(offset, 0xE2B1); }

void actfancr_game_init() { install_new_read_handler(0, 0x1F0026, 0x1F0027, actfancr_idle_r); }
void actfancj_game_init() { install_new_read_handler(0, 0x1F0026, 0x1F0027, actfancj_idle_r); }

void actfancr_reset_state() {
    triothep_control_select = 0;
}
