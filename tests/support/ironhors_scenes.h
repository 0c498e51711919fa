// Synthetic programs and ROM images for the Iron Horse board. The main CPU
// (vt::M6809BoardScene at 0xC000, counters in RAM at 0x2800) runs its steps
// and then writes the interrupt enable; every NMI copies the input ports
// 0x0B03, 0x0B02, 0x0B01, 0x0A00, 0x0B00, 0x0900 to m6809_copy 0-5; the sound Z80 plays an SSG tone
// (vt::Z80Emitter). Tile and sprite pens mark each element's top-left
// corner; the PROMs give every colour its own value.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct IronhorsScene {
    std::vector<M6809Step> steps;
    uint8_t int_enable = 0x04;  // FIRQ only
    std::vector<M6809Step> nmi_steps;  // after the input copies
    bool command_program = false;      // the sound Z80 runs ironhors_command_program
};

constexpr uint16_t IRONHORS_RAM = 0x2800;

// Pens of 8 x 8 element e (tiles and small sprite codes alike) at (x, y).
uint8_t ironhors_pen(int e, int x, int y);
// The colour of a character pixel of pen p with colour code c (0-127, palette
// bank in bits 4-6), and of a sprite's.
uint32_t ironhors_tile_rgb(int c, int p);
uint32_t ironhors_sprite_rgb(int c, int p);
std::vector<M6809Step> ironhors_cell(int col, int row, uint8_t code, uint8_t attr);
std::vector<M6809Step> ironhors_sprite(uint16_t base, int n, uint8_t b0, uint8_t b1, uint8_t y, uint8_t x, uint8_t b4);

M6809BoardScene ironhors_main_program(const IronhorsScene& s);
// SSG tone A at period 100, written through ports 0/1 or (Far West) 0x8000/1.
std::vector<uint8_t> ironhors_tone_program(bool farwest);
// Counts its interrupts (IM 1) at 0x4000 and copies the sound latch to
// 0x4001 in each.
std::vector<uint8_t> ironhors_command_program();
RegionImages ironhors_images(const char* game, const IronhorsScene& s);

}  // namespace vt
