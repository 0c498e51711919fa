// Liberator board logic.
#include "boardlogic/liberatr.h"

#include "boardvideo/liberatr.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/romload.h"

// Control select 0: the switches of port 0; else the trackball's two 4-bit
// counts, Y in the high nibble.
uint32_t liberatr_input_r(uint32_t) {
    if (!liberatr_control || *liberatr_control == 0) return read_input_port(0);
    return ((read_input_port(5) << 4) & 0xF0) | (read_input_port(4) & 0x0F);
}

void liberatr_led_w(uint32_t offset, uint32_t data) { host_led_set(static_cast<int32_t>(offset), (data >> 4) & 1); }

void liberatr_coin_w(uint32_t offset, uint32_t data) { coin_meter_w(offset ^ 1, data); }
