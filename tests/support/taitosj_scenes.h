// Synthetic programs and ROM images for the Taito SJ boards.
//
// The main program (a board scene, RAM at 0x8000) fills character RAM,
// palette RAM, the three playfields, the column scroll table, sprite RAM and
// the scroll registers, then writes the priority byte, the colour banks and
// the video enable; each IRQ copies the collision registers and input ports.
// The sound program counts NMIs at 0x4000 and IRQs at 0x4002, sets AY chip 3
// port B to the NMI mask, then loops: the command at 0x5000 is copied to
// 0x4004 and to chip 1's tone A period; with the DAC on, chip 1's tones are
// off and its port A toggles between 0 and 0xFF about every 1,700 cycles.
//
// Graphics (pens 0-7): characters 1 solid pen 5, 2 the marker (pen 1 at the
// top-left, 2 along the top row, 3 down the left column, 4 elsewhere), 3
// solid pen 6; sprites 8 solid pen 3, 9 pen 2 on the left half and 5 on the
// right with pen 7 at the top-left, 10 pen 6 in its top-left 4 x 4 corner.
// The same elements in both halves of character RAM.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct TaitosjScene {
    std::vector<uint8_t> pf[3] = {std::vector<uint8_t>(0x400, 0), std::vector<uint8_t>(0x400, 0),
                                  std::vector<uint8_t>(0x400, 0)};
    std::vector<uint8_t> colscroll = std::vector<uint8_t>(0x60, 0);
    std::vector<uint8_t> sprites = std::vector<uint8_t>(0x80, 0);  // {x, y, attr, code}
    uint8_t scroll[6] = {};
    uint8_t priority = 0;
    uint8_t colorbank[2] = {0x21, 0x03};
    uint8_t videoenable = 0xF0;
    std::vector<std::pair<uint16_t, uint8_t>> late_pokes;
    uint8_t late_frame = 3;
    // Sound program.
    uint8_t command = 0;         // written to 0xD50B once at start (0: none)
    uint8_t nmi_mask = 0;        // AY chip 3 port B
    bool dac = false;
};

constexpr uint16_t TAITOSJ_SOUND_NMIS = 0x4000, TAITOSJ_SOUND_IRQS = 0x4002, TAITOSJ_SOUND_LAST = 0x4004;

uint8_t taitosj_char_pen(int code, int x, int y);
uint8_t taitosj_sprite_pen(int code, int x, int y);
// Palette colour n (0-63) as 0xRRGGBB, as the scene sets it.
uint32_t taitosj_colour(int n);
// The layer order the scene's PROM gives: priority 0 draws playfield 3, 2, 1
// then sprites on top; priority 1 sprites, playfield 3, 2, then 1 on top.
Z80BoardScene taitosj_program(const TaitosjScene& s);
std::vector<uint8_t> taitosj_sound_program(const TaitosjScene& s);
// The copies the main program's IRQ makes: collision registers 0-3, then
// input ports 0, 1, 5, 2.
constexpr size_t TAITOSJ_COPY_COLLISION = 0, TAITOSJ_COPY_INPUTS = 4;
RegionImages taitosj_images(const GameEntry* game, const TaitosjScene& s);

}  // namespace vt
