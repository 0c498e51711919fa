// Food Fight board logic (see the header).
#include "boardlogic/foodf.h"

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/inptport.h"
#include "core/timer.h"
#include "soundchips/pokey.h"

namespace {

// The input port that foodf_analog_r reads; it changes only when the program selects another.
int channel = 0;

void level2(int32_t) { raise_cpu_interrupt(0, 2); }

}  // namespace

// The loop index counts down to 0, so the timer is armed on the frame's last call.
int32_t foodf_interrupt() {
    if (interrupt_loop_index() == 0) timer_arm_once(1e-4, 0, level2);
    return interrupt_gen_level1();
}

// Offsets 0, 2, 4, 6 select ports 3, 2, 1, 0.
void foodf_analog_select_w(uint32_t offset, uint32_t) { channel = 3 - int((offset >> 1) & 3); }

// Only the even offsets 0 to 6 answer, and all return the selected channel: the offset of the read
// does not choose it.
uint32_t foodf_analog_r(uint32_t offset) { return (offset & 1) || offset > 6 ? 0 : read_input_port(channel); }

uint32_t foodf_in4_r(uint32_t offset) { return offset < 2 ? read_input_port(4) : 0; }

// The registers sit on every second byte address, so offset 6 is register 3. Writes pass on just
// the low byte of the data.
uint32_t foodf_pokey1_r(uint32_t offset) { return POKEY_registers_0_r(offset >> 1); }
uint32_t foodf_pokey2_r(uint32_t offset) { return POKEY_registers_1_r(offset >> 1); }
uint32_t foodf_pokey3_r(uint32_t offset) { return POKEY_registers_2_r(offset >> 1); }
void foodf_pokey1_w(uint32_t offset, uint32_t data) { POKEY_registers_0_w(offset >> 1, data & 0xFF); }
void foodf_pokey2_w(uint32_t offset, uint32_t data) { POKEY_registers_1_w(offset >> 1, data & 0xFF); }
void foodf_pokey3_w(uint32_t offset, uint32_t data) { POKEY_registers_2_w(offset >> 1, data & 0xFF); }

int foodf_analog_channel() { return channel; }
void foodf_board_reset_for_tests() { channel = 0; }
