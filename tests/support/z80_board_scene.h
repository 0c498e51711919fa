// Synthetic programs for Z80 boards: a game program that copies blocks of
// bytes from ROM tables into the board's memory, makes single memory and
// port writes, enables its interrupt and halts, counting NMIs and IRQs and
// copying chosen addresses into RAM on each; and a sound program that counts
// its interrupts and, in a loop, reads a command byte and sets an AY-3-8910's
// tone A period from it. Graphics ROMs are encoded through the machine's own
// decode list.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct Z80BoardScene {
    uint16_t ram = 0xC000;        // counters and copies from here; stack below ram + 0x400
    uint16_t table_base = 0x1000;  // where the block tables go in ROM
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;  // copied with LDIR, in order
    std::vector<std::pair<uint16_t, uint8_t>> pokes;                // then these writes
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;           // then OUT (port), value
    uint16_t irq_enable = 0;           // written with 1 before EI (0: none)
    std::vector<uint16_t> reads;       // copied by each interrupt routine
    // Writes made once, by the interrupt routine of the late_frame-th
    // interrupt (at most 25; the count is a byte at ram + 0x3F0).
    std::vector<std::pair<uint16_t, uint8_t>> late_pokes;
    uint8_t late_frame = 3;
};

// RAM the game program fills: NMI count (16 bits) at ram, IRQ count at
// ram + 2, the copy of reads[i] at ram + 4 + i.
inline uint16_t scene_nmi_count(const Z80BoardScene& s) { return s.ram; }
inline uint16_t scene_irq_count(const Z80BoardScene& s) { return static_cast<uint16_t>(s.ram + 2); }
inline uint16_t board_scene_copy(const Z80BoardScene& s, size_t i) { return static_cast<uint16_t>(s.ram + 4 + i); }

void build_scene_program(const Z80BoardScene& s, std::vector<uint8_t>& rom);

// Where the sound program reads its command and writes the AY; addresses
// below 0x100 with the port flag set are I/O ports.
struct SoundProgram {
    uint16_t ram = 0;  // NMI count at ram, IRQ count at ram + 2, last command at ram + 4, pulses at ram + 6
    bool command_port = false;
    uint16_t command = 0;
    bool ay_port = false;
    uint16_t ay_address = 0, ay_data = 0;
    uint16_t irq_enable = 0;  // written with 1 at start (0: none)
    bool shift_command = false;  // the command arrives shifted left by one with a pulse in bit 0
};
void build_sound_program(const SoundProgram& p, std::vector<uint8_t>& rom);

// Pens of every element of decode entry `set`: pen(code, x, y).
using PenFunction = std::function<uint8_t(int code, int x, int y)>;
void encode_gfx_set(RegionImages& images, const GameEntry* game, int set, const PenFunction& pen);

// The word at a CPU address of a run's memory.
inline uint16_t cpu_word(const RunResult& r, size_t cpu, uint16_t a) {
    return static_cast<uint16_t>(r.cpu_mem(cpu, a) | r.cpu_mem(cpu, static_cast<uint16_t>(a + 1)) << 8);
}

// The tone period (in samples) of a stretch of PCM whose level need not be
// centred on 0: the mean is taken away first. 0 when there is no tone.
double tone_period(const std::vector<int16_t>& pcm, size_t first, size_t last);

}  // namespace vt
