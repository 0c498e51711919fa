// Sega G80 vector board logic.
//
// The CPU writes all memory through one handler that only stores into the
// RAM ranges (0xC800-0xEFFF); the vector RAM at 0xE000 is that memory's
// last 4 KB. The multiplier latches one operand at 0xBD and multiplies by
// the byte written to 0xBE; the 16-bit product is read low byte first, each
// read shifting it right by 8. Dip banks 6 and 7 are read through ports
// 0xF8-0xFB, two bits of each bank per port, over the high nibble of input
// ports 0-3. The spinner accumulates dial deltas into a position whose
// doubled value, with the last direction in bit 0, reads inverted.
#include "boardlogic/sega.h"

#include "core/cpuint.h"
#include "core/inptport.h"

uint8_t* sega_mem = nullptr;
uint8_t* sega_vectorram = nullptr;
int32_t sega_vectorram_size = 0;

namespace {

uint8_t multiplier = 0;
uint16_t product = 0;
uint8_t io_select = 0;
int32_t spinner_position = 0;
int32_t spinner_direction = 0;

}  // namespace

void sega_board_reset() {
    multiplier = 0;
    product = 0;
    io_select = 0;
    spinner_position = 0;
    spinner_direction = 0;
}

void sega_ram_w(uint32_t offset, uint32_t data) {
    if (offset >= 0xC800 && offset <= 0xEFFF && sega_mem) sega_mem[offset] = static_cast<uint8_t>(data);
}

int32_t sega_interrupt() { return (read_input_port(5) & 0x01) ? interrupt_gen_nmi() : interrupt_gen_irq(); }

void sega_multiplier_w(uint32_t, uint32_t data) { multiplier = static_cast<uint8_t>(data); }

void sega_multiply_w(uint32_t, uint32_t data) { product = static_cast<uint16_t>((data & 0xFF) * multiplier); }

uint32_t sega_product_r(uint32_t) {
    const uint32_t low = product & 0xFF;
    product = static_cast<uint16_t>(product >> 8);
    return low;
}

void sega_io_select_w(uint32_t, uint32_t data) { io_select = static_cast<uint8_t>(data); }

uint32_t sega_switch_port_r(uint32_t offset) {
    const int n = static_cast<int>(offset & 3);
    const uint32_t p6 = read_input_port(6), p7 = read_input_port(7);
    uint32_t v = read_input_port(n) & 0xF0;
    v |= (p7 >> (3 - n)) & 1;
    v |= ((p7 >> (7 - n)) & 1) << 1;
    v |= ((p6 >> (3 - n)) & 1) << 2;
    v |= ((p6 >> (7 - n)) & 1) << 3;
    return v;
}

uint32_t sega_spinner_r(uint32_t) {
    if (io_select & 0x01) return read_input_port(4);
    const int32_t d = static_cast<int32_t>(read_input_port(8) & 0xFF);
    if (d != 0) {
        spinner_position += d < 128 ? d : 128 - d;
        spinner_direction = d >> 7;
    }
    return ~static_cast<uint32_t>((spinner_position << 1) | spinner_direction) & 0xFF;
}

uint32_t elim4_player_port_r(uint32_t) {
    if (io_select == 0x1E) return read_input_port(4);
    if (io_select == 0x1F) return read_input_port(8);
    return 0;
}

int32_t sega_spinner_position() { return spinner_position; }
int32_t sega_spinner_direction() { return spinner_direction; }
