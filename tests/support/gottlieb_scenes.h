// Synthetic programs and ROM images for the Gottlieb boards. The 8086
// program sets its NMI vector, copies the video RAM, palette RAM, sprite RAM
// and (on character-RAM boards) the characters from ROM tables, makes single
// writes, writes the video control and halts. Its NMI routine counts frames,
// copies chosen addresses into RAM, ANDs them into sticky copies and kicks the
// watchdog, and can make writes at chosen NMI counts. The sound CPUs get an idle loop, which can echo the commands
// they are sent.
//
// Standard pattern: cell i shows character 1 + (column + 3 x row) % 15, a
// solid character of that pen. The standard palette gives colour n the guns
// r = n, g = 15 - n, b = 7n mod 16 (all 16 colours differ).
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

// Sprite numbers and pens of the standard graphics. Characters: 1-15 solid
// of that pen; 16 the marker (top-left pen 3, the rest of the top row pen 1,
// the rest of the left column pen 2, else 0). Sprites: 1 solid pen 5; 2 the
// marker (top-left 7, top row 9, left column 11, else 0); 3 pen 12 in its
// top-left 8 x 8 quarter, else 0; 257 (the second bank) solid pen 10. The
// first bank repeats from 128 (Reactor's sprite ROMs fill only the upper half
// of its set, so its scenes draw sprite n as 128 + n).
uint8_t gottlieb_char_pen(int code, int x, int y);
uint8_t gottlieb_sprite_pen(int code, int x, int y);

struct GottliebSprite {
    uint8_t y = 0, x = 0;
    uint8_t code = 0;  // the sprite number in its bank; stored inverted
};

// Addresses of one of the board's two memory layouts.
struct GottliebMap {
    uint16_t video, sprites, palette, control, watchdog, inputs;
};
GottliebMap gottlieb_map(const char* game);

struct GottliebScene {
    std::vector<uint8_t> video;            // 1,024 cells; empty: the standard pattern
    std::vector<GottliebSprite> sprites;   // up to 62; the others at (0, 0), switched off
    std::vector<uint8_t> palette;          // 32 bytes; empty: the standard palette
    int control = 0;                       // video control value written after the set-up; -1 none
    std::vector<std::pair<uint16_t, uint8_t>> pokes;  // after the set-up, in order
    std::vector<uint16_t> reads;           // copied by the NMI routine every frame
    struct FramePoke {
        uint16_t nmi;  // the NMI count at which it is written
        uint16_t address;
        uint8_t value;
    };
    std::vector<FramePoke> frame_pokes;    // written by the NMI routine
    // The sound CPUs' interrupt routines store what they read from the
    // command latch: board 1 into I/O register 3 (the latch reads inverted
    // there), board 2's two CPUs into their RAM at 0x0010.
    bool echo_commands = false;
};
constexpr uint16_t GOTTLIEB_SOUND1_ECHO_REGISTER = 3;
constexpr uint16_t GOTTLIEB_SOUND_ECHO = 0x0010;

// Colour n of a palette (0xRRGGBB), from the 16/33/70/136 resistor weights.
uint32_t gottlieb_colour(const std::vector<uint8_t>& palette, int n);
std::vector<uint8_t> gottlieb_standard_palette();
int gottlieb_standard_char(int cell);

RegionImages gottlieb_images(const char* game, const GottliebScene& s);

// RAM the program keeps (RAM in every layout): the 16-bit NMI count, then a
// copy and a sticky copy of each address read.
constexpr uint16_t GOTTLIEB_COUNTER = 0x1000;
inline uint16_t gottlieb_copy(size_t i) { return static_cast<uint16_t>(GOTTLIEB_COUNTER + 2 + i); }
inline uint16_t gottlieb_sticky(const GottliebScene& s, size_t i) {
    return static_cast<uint16_t>(GOTTLIEB_COUNTER + 2 + s.reads.size() + i);
}

}  // namespace vt
