// Motorola 6821 peripheral interface adapter, up to eight chips. Board code
// attaches an interface of callbacks and addressing flags to a PIA number,
// resets them all, maps the per-chip handlers into a CPU's memory, and drives
// the input lines from its own handlers. Several PIAs (and both halves of one
// PIA) may share one IRQ callback: it then acts as a wired-OR line.
#pragma once
#include <cstdint>

constexpr int MAX_PIA = 8;

// Addressing flags.
constexpr uint8_t PIA_ALTERNATE_ORDERING = 0x01;  // offsets: port A, port B, control A, control B
constexpr uint8_t PIA_16BIT = 0x02;               // on a 16-bit bus: the offset is halved
constexpr uint8_t PIA_UPPER = 0x04;               // with PIA_16BIT: the upper byte lane
constexpr uint8_t PIA_AUTOSENSE = 0x08;           // with PIA_16BIT: both byte lanes
constexpr uint8_t PIA_16BIT_LOWER = PIA_16BIT;
constexpr uint8_t PIA_16BIT_UPPER = PIA_16BIT | PIA_UPPER;
constexpr uint8_t PIA_16BIT_AUTO = PIA_16BIT | PIA_AUTOSENSE;

using PiaReadCallback = int (*)(int offset);
using PiaWriteCallback = void (*)(int offset, int data);
using PiaIrqCallback = void (*)(int state);

// Any entry may be null.
struct Pia6821Interface {
    PiaReadCallback in_a, in_b;
    PiaReadCallback in_ca1, in_cb1, in_ca2, in_cb2;
    PiaWriteCallback out_a, out_b;
    PiaWriteCallback out_ca2, out_cb2;
    PiaIrqCallback irq_a, irq_b;
};

void PIA6821_clear_config();
void PIA6821_configure(int which, uint8_t addressing, const Pia6821Interface* intf);
void PIA6821_reset_all();
int PIA6821_read(int which, int offset);
// On a 16-bit bus the upper half of `data` carries the keep-mask of the access.
void PIA6821_write(int which, int offset, int data);
void PIA6821_set_input_a(int which, int data);
void PIA6821_set_input_b(int which, int data);
void PIA6821_set_input_ca1(int which, int data);
void PIA6821_set_input_ca2(int which, int data);
void PIA6821_set_input_cb1(int which, int data);
void PIA6821_set_input_cb2(int which, int data);
// Runs `f` with 1 when any configured PIA holds an IRQ output wired to it, else 0.
void PIA6821_update_shared_irq(PiaIrqCallback f);

// The register and line state of a PIA, for tests and the debugger.
struct Pia6821State {
    const Pia6821Interface* intf;
    uint8_t addr;
    uint8_t in_a, in_ca1, in_ca2, out_a, out_ca2, ddr_a, ctl_a, irq_a1, irq_a2, irq_a_state;
    uint8_t in_b, in_cb1, in_cb2, out_b, out_cb2, ddr_b, ctl_b, irq_b1, irq_b2, irq_b_state;
};
// Null for numbers outside 0-7.
const Pia6821State* PIA6821_state(int which);

// Per-chip wrappers for memory maps and callbacks.
#define VORN_PIA_WRAPPERS(N)                                   \
    uint32_t PIA6821_chip##N##_r(uint32_t offset);             \
    void PIA6821_chip##N##_w(uint32_t offset, uint32_t data);  \
    void PIA6821_chip##N##_porta_in_w(uint32_t offset, uint32_t data); \
    void PIA6821_chip##N##_portb_in_w(uint32_t offset, uint32_t data); \
    void PIA6821_chip##N##_ca1_in_w(uint32_t offset, uint32_t data);   \
    void PIA6821_chip##N##_ca2_in_w(uint32_t offset, uint32_t data);   \
    void PIA6821_chip##N##_cb1_in_w(uint32_t offset, uint32_t data);   \
    void PIA6821_chip##N##_cb2_in_w(uint32_t offset, uint32_t data);   \
    uint32_t PIA6821_chip##N##_porta_r(uint32_t offset);       \
    uint32_t PIA6821_chip##N##_portb_r(uint32_t offset);       \
    uint32_t PIA6821_chip##N##_ca1_r(uint32_t offset);         \
    uint32_t PIA6821_chip##N##_ca2_r(uint32_t offset);         \
    uint32_t PIA6821_chip##N##_cb1_r(uint32_t offset);         \
    uint32_t PIA6821_chip##N##_cb2_r(uint32_t offset);
VORN_PIA_WRAPPERS(0)
VORN_PIA_WRAPPERS(1)
VORN_PIA_WRAPPERS(2)
VORN_PIA_WRAPPERS(3)
VORN_PIA_WRAPPERS(4)
VORN_PIA_WRAPPERS(5)
VORN_PIA_WRAPPERS(6)
VORN_PIA_WRAPPERS(7)
#undef VORN_PIA_WRAPPERS
// Another name of PIA6821_chip4_porta_r used by some boards.
uint32_t PIA6821_chip4_porta_in_r(uint32_t offset);
