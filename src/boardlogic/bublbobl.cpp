// Board logic of the Bubble Bobble and Tokio boards: see the header.
#include "boardlogic/bublbobl.h"

#include "core/cpuint.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/random.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/timer.h"

uint8_t* bublbobl_sharedram = nullptr;
uint8_t* bublbobl_mcu_sharedram = nullptr;
int32_t bublbobl_sound_nmi_enable = 0;
int32_t bublbobl_sound_nmi_pending = 0;

namespace {

uint8_t port_a_out = 0, port_a_in = 0, ddr_a = 0;
uint8_t port_b_out = 0, port_b_in = 0, ddr_b = 0;
uint8_t data_latch = 0;
uint16_t mcu_address = 0;

void set_bank(uint32_t at) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (rom && at + 0x4000 <= static_cast<uint32_t>(memory_region_size(MEMREGION_CPU1))) {
        set_memory_bank(1, rom + at);
        return;
    }
    // Every value fits the region of its board; a short region is a load fault.
    logerror("bank at %05x lies past the program ROM\n", at);
    set_memory_bank(1, memory_ff_page(0x4000));
}

void bublbobl_nmi_deliver(int32_t) {
    if (bublbobl_sound_nmi_enable)
        drive_nmi_line(2, LINE_PULSE);
    else
        bublbobl_sound_nmi_pending = 1;
}

}  // namespace

void bublbobl_reset_state() {
    bublbobl_sound_nmi_enable = bublbobl_sound_nmi_pending = 0;
    port_a_out = port_a_in = ddr_a = port_b_out = port_b_in = ddr_b = data_latch = 0;
    mcu_address = 0;
}

uint32_t bublbobl_sharedram_r(uint32_t offset) {
    return bublbobl_sharedram && offset < 0x1800 ? bublbobl_sharedram[offset] : 0xFF;
}
void bublbobl_sharedram_w(uint32_t offset, uint32_t data) {
    if (bublbobl_sharedram && offset < 0x1800) bublbobl_sharedram[offset] = static_cast<uint8_t>(data);
}
uint32_t bublbobl_mcu_sharedram_r(uint32_t offset) {
    return bublbobl_mcu_sharedram && offset < 0x100 ? bublbobl_mcu_sharedram[offset] : 0xFF;
}
void bublbobl_mcu_sharedram_w(uint32_t offset, uint32_t data) {
    if (bublbobl_mcu_sharedram && offset < 0x100) bublbobl_mcu_sharedram[offset] = static_cast<uint8_t>(data);
}

void bublbobl_bankswitch_w(uint32_t, uint32_t data) {
    const uint32_t n = data & 3;
    set_bank(n == 0 ? 0x8000 : 0xC000 + n * 0x4000);
}

void tokio_bankswitch_w(uint32_t, uint32_t data) { set_bank(0x10000 + (data & 7) * 0x4000); }

void tokio_nmitrigger_w(uint32_t, uint32_t) { drive_nmi_line(1, LINE_PULSE); }

uint32_t tokio_fake_r(uint32_t) { return 0xBF; }

void bublbobl_sound_command_w(uint32_t, uint32_t data) {
    write_sound_latch1_w(0, data);
    timer_arm_once(TIME_NOW, 0, bublbobl_nmi_deliver);
}

void bublbobl_sh_nmi_enable_w(uint32_t, uint32_t) {
    bublbobl_sound_nmi_enable = 1;
    if (bublbobl_sound_nmi_pending) {
        drive_nmi_line(2, LINE_PULSE);
        bublbobl_sound_nmi_pending = 0;
    }
}

void bublbobl_sh_nmi_disable_w(uint32_t, uint32_t) { bublbobl_sound_nmi_enable = 0; }

void bublbobl_sound_irq(int32_t state) { drive_irq_line(2, 0, state ? LINE_ASSERT : LINE_CLEAR); }

int32_t bublbobl_mcu_interrupt() {
    drive_irq_line(3, 0, interrupt_loop_index() == 0 ? LINE_ASSERT : LINE_CLEAR);
    return 0;
}

uint32_t bublbobl_68705_portA_r(uint32_t) { return (port_a_out & ddr_a) | (port_a_in & ~ddr_a & 0xFF); }
void bublbobl_68705_portA_w(uint32_t, uint32_t data) { port_a_out = static_cast<uint8_t>(data); }
uint32_t bublbobl_68705_portB_r(uint32_t) { return (port_b_out & ddr_b) | (port_b_in & ~ddr_b & 0xFF); }
void bublbobl_68705_ddrA_w(uint32_t, uint32_t data) { ddr_a = static_cast<uint8_t>(data); }
void bublbobl_68705_ddrB_w(uint32_t, uint32_t data) { ddr_b = static_cast<uint8_t>(data); }

void bublbobl_68705_portB_w(uint32_t, uint32_t data) {
    const uint8_t old = port_b_out, now = static_cast<uint8_t>(data);
    auto falling = [&](uint8_t bit) { return (ddr_b & bit) && (old & bit) && !(now & bit); };
    auto rising = [&](uint8_t bit) { return (ddr_b & bit) && !(old & bit) && (now & bit); };
    const uint32_t pc = active_cpu_pc();
    if (falling(0x01)) port_a_in = data_latch;
    if (rising(0x02)) mcu_address = static_cast<uint16_t>((mcu_address & 0xF00) | port_a_out);
    if (rising(0x04)) mcu_address = static_cast<uint16_t>((mcu_address & 0x0FF) | ((port_a_out & 0x0F) << 8));
    if (falling(0x10)) {
        if (now & 0x08) {
            if ((mcu_address & 0xF00) == 0x000)
                data_latch = static_cast<uint8_t>(read_input_port(static_cast<int32_t>(mcu_address & 3) + 1));
            else if ((mcu_address & 0xF00) == 0xC00)
                data_latch = static_cast<uint8_t>(bublbobl_mcu_sharedram_r(mcu_address & 0xFF));
            else
                logerror("%04x: 68705 unknown read address %04x\n", pc, mcu_address);
        } else {
            if ((mcu_address & 0xF00) == 0xC00)
                bublbobl_mcu_sharedram_w(mcu_address & 0xFF, port_a_out);
            else
                logerror("%04x: 68705 unknown write to address %04x\n", pc, mcu_address);
        }
    }
    if (falling(0x20)) {
        bublbobl_mcu_sharedram_w(0x7C, static_cast<uint32_t>(vorn_rand() % 6));
        store_irq_line_vector(0, 0, static_cast<int32_t>(bublbobl_mcu_sharedram_r(0)));
        drive_irq_line(0, 0, LINE_HOLD);
    }
    if (falling(0x40)) logerror("%04x: 68705 unknown port B bit %02x\n", pc, 0x40);
    if (falling(0x80)) logerror("%04x: 68705 unknown port B bit %02x\n", pc, 0x80);
    port_b_out = now;
}

void boblbobl_game_init() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int32_t size = memory_region_size(MEMREGION_CPU1);
    for (int32_t at : {0x19A71, 0x1A4AF, 0x1A55D, 0x1B561}) {
        if (!rom || at + 3 > size) continue;
        rom[at] = rom[at + 1] = rom[at + 2] = 0x00;
    }
}
