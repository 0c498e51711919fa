// Pandora's Palace CPU glue.
//
// Control register offsets: 0 CPU A's IRQ enable (0 also drops a pending
// IRQ), 2 and 3 the coin counters, 6 CPU B's IRQ enable, 7 an NMI to CPU B;
// 1, 4 and 5 do nothing but log. Each FIRQ trigger interrupts on a rising
// edge of its latch. The four interrupt variables are cleared at every
// machine reset; the I8039's gate lasts for the program's life.
#include "boardlogic/pandoras.h"

#include "boardvideo/pandoras.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/romload.h"

uint8_t* pandoras_sharedram2 = nullptr;
int32_t pandoras_irq_enable_a = 0, pandoras_irq_enable_b = 0;
int32_t pandoras_firq_old_a = 0, pandoras_firq_old_b = 0;
int32_t pandoras_i8039_irq_enable = 0;

uint32_t pandoras_sharedram_r(uint32_t offset) { return pandoras_sharedram ? pandoras_sharedram[offset & 0xFFF] : 0xFF; }
void pandoras_sharedram_w(uint32_t offset, uint32_t data) {
    if (pandoras_sharedram) pandoras_sharedram[offset & 0xFFF] = static_cast<uint8_t>(data);
}
uint32_t pandoras_sharedram2_r(uint32_t offset) {
    return pandoras_sharedram2 ? pandoras_sharedram2[offset & 0x7FF] : 0xFF;
}
void pandoras_sharedram2_w(uint32_t offset, uint32_t data) {
    if (pandoras_sharedram2) pandoras_sharedram2[offset & 0x7FF] = static_cast<uint8_t>(data);
}

void pandoras_int_control_w(uint32_t offset, uint32_t data) {
    switch (offset) {
        case 0:
            if (!data) drive_irq_line(0, 0, 0);
            pandoras_irq_enable_a = static_cast<int32_t>(data);
            break;
        case 2: coin_meter_w(0, data & 1); break;
        case 3: coin_meter_w(1, data & 1); break;
        case 6:
            if (!data) drive_irq_line(1, 0, 0);
            pandoras_irq_enable_b = static_cast<int32_t>(data);
            break;
        case 7: raise_cpu_interrupt(1, 4); break;
        default: logerror("%04x: (irq_ctrl) write %02x to %02x\n", active_cpu_pc() & 0xFFFF, data & 0xFF, offset); break;
    }
}

void pandoras_cpua_firq_trigger_w(uint32_t, uint32_t data) {
    if (!pandoras_firq_old_a && data) raise_cpu_interrupt(0, 2);
    pandoras_firq_old_a = static_cast<int32_t>(data);
}

void pandoras_cpub_firq_trigger_w(uint32_t, uint32_t data) {
    if (!pandoras_firq_old_b && data) raise_cpu_interrupt(1, 2);
    pandoras_firq_old_b = static_cast<int32_t>(data);
}

void pandoras_z80_irq_trigger_w(uint32_t, uint32_t) { raise_cpu_interrupt(2, 0xFF); }

int32_t pandoras_interrupt_a() { return pandoras_irq_enable_a ? 1 : interrupt_gen_none(); }
int32_t pandoras_interrupt_b() { return pandoras_irq_enable_b ? 1 : interrupt_gen_none(); }

void pandoras_machine_init() {
    pandoras_firq_old_a = pandoras_firq_old_b = 0;
    pandoras_irq_enable_a = pandoras_irq_enable_b = 0;
}

// Level 25, centred.
const AY8910Config pandoras_ay8910_interface = {
    1, 4000000, {25}, {nullptr}, {pandoras_ay_port_b_r}, {nullptr}, {pandoras_ay_port_b_w}};

void pandoras_i8039_irq_w(uint32_t, uint32_t) {
    if (pandoras_i8039_irq_enable) raise_cpu_interrupt(3, 1);
}

void pandoras_i8039_port2_w(uint32_t, uint32_t data) { pandoras_i8039_irq_enable = static_cast<int32_t>(data & 0x80); }

uint32_t pandoras_ay_port_b_r(uint32_t) {
    return (static_cast<uint32_t>(active_cpu_total_cycles()) / 1024) & 0x0F;
}

void pandoras_ay_port_b_w(uint32_t, uint32_t) {}

void pandoras_reset_state() {
    pandoras_machine_init();
    pandoras_i8039_irq_enable = 0;
}
