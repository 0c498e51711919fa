// Synthetic sets for the Air Buster board. CPU 1 runs the Z80 board scene
// program (RAM from 0xD000; sprites as blocks at 0xC000). CPU 2 fills the
// palette and both layers, makes its pokes and port writes, then runs a
// list of port steps (a write, a read kept in RAM, or a wait for a status
// bit to clear), and counts its NMIs and IRQs. CPU 3 counts its NMIs, takes
// each command and answers it plus one, and starts with chosen port writes
// (the YM2203 at 02/03, the OKIM6295 at 04).
//
// Palette: colour i has the word 0x1357 * i (low byte first), so the
// colours differ. Tiles: tile 0 all pen 0, tile 5 pens 1-4 by quarter
// (left-top, right-top, left-bottom, right-bottom), tile t otherwise solid
// pen t % 15 + 1. Sprites the same: code 0 blank, code 5 the quarter marker.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

inline Z80BoardScene airbustr_main_scene() {
    Z80BoardScene s;
    s.ram = 0xD000;
    return s;
}

struct AirbustrPortStep {
    enum Kind : uint8_t { WRITE, READ, WAIT_CLEAR } kind;
    uint8_t port;
    uint8_t value = 0;  // WRITE: the byte; WAIT_CLEAR: the status bits waited on
};

struct AirbustrScene {
    Z80BoardScene main = airbustr_main_scene();  // RAM at 0xD000
    std::vector<std::pair<int, uint8_t>> fg, bg;     // cell -> tile code (attribute from fg_attr/bg_attr)
    uint8_t fg_fill = 0, bg_fill = 1, fg_attr = 0x10, bg_attr = 0x20;
    std::vector<std::pair<uint16_t, uint8_t>> sub_pokes;
    std::vector<std::pair<uint8_t, uint8_t>> sub_ports;
    std::vector<AirbustrPortStep> sub_steps;
    std::vector<uint16_t> sub_reads;                 // copied on every CPU 2 interrupt
    std::vector<std::pair<uint8_t, uint8_t>> sound_ports;
};

// CPU 2: NMI count at 0xE000, IRQ count at 0xE002, the interrupt copies
// from 0xE004, the step reads from 0xE040. CPU 3: NMI count at 0xC000, IRQ
// count at 0xC002, the last command at 0xC004.
constexpr uint16_t AIRBUSTR_SUB_RAM = 0xE000;
inline uint16_t airbustr_step_read(size_t i) { return static_cast<uint16_t>(0xE040 + i); }
constexpr uint16_t AIRBUSTR_SOUND_RAM = 0xC000;

// A sprite record of bank 0 (bank 1 from index 256) as blocks of the main
// scene: attribute, x, y, code low, code high/flips.
void airbustr_sprite(AirbustrScene& s, int index, uint8_t attr, uint8_t x, uint8_t y, uint8_t code,
                     uint8_t high = 0);

uint32_t airbustr_rgb(int colour);
uint8_t airbustr_pen(int code, int x, int y);

RegionImages airbustr_images(const AirbustrScene& s);

}  // namespace vt
