// The 4-bit Namco I/O chips of the M6809 boards (Super Pac-Man, Pac & Pal,
// Phozon, Mappy, Dig Dug II, Motos, Tower of Druaga, Grobda, Gaplus). Each
// chip has 16 registers that the main CPU writes; register 8 is the chip's
// mode. A read answers input nibbles, credit digits, fixed values or the
// stored register, depending on the mode and the game. The readers here are
// pure functions of the chip's registers, the input ports and the board's
// coin state, so the boards only store registers and call them.
#pragma once
#include <cstdint>

// Coin and credit state one board keeps for its chips.
struct NamcoModeState {
    int32_t coins = 0;        // coins inserted and not yet spent (S, P, M, D, O, T)
    int32_t credits = 0;      // credits 0-99 (Phozon, Grobda, Gaplus)
    int32_t counter[2] = {};  // coins towards the next credit, per slot
    uint32_t prev_coin = 0;   // coin bits of the last counting read
    uint32_t prev_start = 0;  // start bits of the last spending read
    bool coin_held[2] = {};   // Super Pac-Man's edge flags
    bool start_held[2] = {};
    bool io_on[2] = {};       // Dig Dug II and Tower of Druaga: chips switched on
};

// Board start: every count and edge record cleared. The I/O-on latches are
// not touched (a program load clears them; the game's writes set them).
void namco_mode_start(NamcoModeState& st);

constexpr int NAMCO_MODE_PORTS = 8;
using NamcoModeRegs = uint8_t[16];
using NamcoModePorts = uint8_t[NAMCO_MODE_PORTS];

// One chip's reader: offset 0-15 of the chip.
using NamcoModeReader = uint32_t (*)(NamcoModeState& st, const NamcoModeRegs& regs,
                                     const NamcoModePorts& ports, uint32_t offset);

// The chips of one machine, in address order (a null third entry: two chips).
struct NamcoModeChips {
    NamcoModeReader io[3];
};

uint32_t superpac_io1_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t superpac_io2_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t phozon_io1_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t phozon_io2_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t mappy_io1_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t mappy_io2_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t digdug2_io1_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t digdug2_io2_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t motos_io1_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t motos_io2_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t todruaga_io1_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t todruaga_io2_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t grobda_io1_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t grobda_io2_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t gaplus_io1_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t gaplus_io2_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t gaplus_io3_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t gaplusa_io1_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t gaplusa_io2_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t galaga3_io1_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t galaga3_io2_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);
uint32_t galaga3_io3_r(NamcoModeState&, const NamcoModeRegs&, const NamcoModePorts&, uint32_t);

// The readers of each machine.
extern const NamcoModeChips NAMCO_MODE_SUPERPAC;  // S and P
extern const NamcoModeChips NAMCO_MODE_PHOZON;
extern const NamcoModeChips NAMCO_MODE_MAPPY;     // M
extern const NamcoModeChips NAMCO_MODE_DIGDUG2;   // D
extern const NamcoModeChips NAMCO_MODE_MOTOS;     // O
extern const NamcoModeChips NAMCO_MODE_TODRUAGA;  // T
extern const NamcoModeChips NAMCO_MODE_GROBDA;
extern const NamcoModeChips NAMCO_MODE_GAPLUS;    // G1
extern const NamcoModeChips NAMCO_MODE_GAPLUSA;   // G2
extern const NamcoModeChips NAMCO_MODE_GALAGA3;   // G3

// Gaplus's third chip: a store at offset 9 of 0x0F or more sets off the
// explosion sample. Stores the register; true when the sample must start.
bool gaplus_io3_store(NamcoModeRegs& regs, uint32_t offset, uint32_t data);

// Board glue: a chip's registers are the main CPU's bytes at the chip's
// range (null before the map has set them); every access sees the input
// ports as they are at that moment.
uint32_t namco_mode_board_read(NamcoModeReader reader, NamcoModeState& st, const uint8_t* regs,
                               uint32_t offset);
