// The Do! Castle shared buffers.
//
// A main-CPU write of B[8] parks the main CPU until the second CPU next
// writes A[8]; a main-CPU read of A[8] first raises the second CPU's NMI and
// parks the main CPU the same way, returning the byte as it was at the read.
// A second-CPU write of A[8] fires the handshake trigger, which restarts a
// parked main CPU and does nothing otherwise. The parked time is skipped.
#include "boardlogic/docastle.h"

#include <cstring>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"

uint8_t docastle_buffer0[9] = {};
uint8_t docastle_buffer1[9] = {};

void docastle_reset_buffers_for_test() {
    std::memset(docastle_buffer0, 0, sizeof docastle_buffer0);
    std::memset(docastle_buffer1, 0, sizeof docastle_buffer1);
}

uint32_t docastle_shared0_main_r(uint32_t offset) {
    if (offset > 8) return 0xFF;
    const uint8_t value = docastle_buffer0[offset];
    if (offset == 8) {
        logerror("CPU #0 shared0r  clock = %d\n", active_cpu_total_cycles());
        raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
        suspend_active_cpu_until(DOCASTLE_HANDSHAKE_TRIGGER);
    }
    return value;
}

void docastle_shared1_main_w(uint32_t offset, uint32_t data) {
    if (offset > 8) return;
    if (offset == 8) {
        const uint8_t* b = docastle_buffer1;
        logerror("CPU #0 shared1w %02x %02x %02x %02x %02x %02x %02x %02x %02x clock = %d\n", b[0], b[1], b[2], b[3],
                 b[4], b[5], b[6], b[7], data & 0xFF, active_cpu_total_cycles());
    }
    docastle_buffer1[offset] = static_cast<uint8_t>(data);
    if (offset == 8) suspend_active_cpu_until(DOCASTLE_HANDSHAKE_TRIGGER);
}

uint32_t docastle_shared1_sub_r(uint32_t offset) {
    if (offset > 8) return 0xFF;
    if (offset == 8) logerror("CPU #1 shared1r  clock = %d\n", active_cpu_total_cycles());
    return docastle_buffer1[offset];
}

void docastle_shared0_sub_w(uint32_t offset, uint32_t data) {
    if (offset > 8) return;
    if (offset == 8) {
        const uint8_t* a = docastle_buffer0;
        logerror("CPU #1 shared0w %02x %02x %02x %02x %02x %02x %02x %02x %02x clock = %d\n", a[0], a[1], a[2], a[3],
                 a[4], a[5], a[6], a[7], data & 0xFF, active_cpu_total_cycles());
    }
    docastle_buffer0[offset] = static_cast<uint8_t>(data);
    if (offset == 8) fire_trigger_callback(DOCASTLE_HANDSHAKE_TRIGGER);
}

void docastle_nmi_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, z80_core_ops.nmi_int_code); }
