// Synthetic programs of the Atari 6502 raster boards (Centipede and its
// bootlegs, Millipede, Qwak, Crystal Castles, Cloak & Dagger,
// Cloud 9, Return of the Jedi), shared by the board tests and the benchmarks: a 6502 board
// scene placed where the ROM list puts the top program ROM, and graphics
// ROMs with solid characters, one asymmetric marker character and motion
// objects of three bands.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt {

// The ROM images of `game` with `scene` as its program and the test
// graphics.
RegionImages atari_raster_images(const char* game, const M6502BoardScene& scene);
// Cloak & Dagger: both CPUs' programs. Its graphics CPU's default scene
// draws into page A after every interrupt a line of colour 5 along row 100
// (shown from x 94) and one of colour 3 down x 194 from row 60, then shows
// page A.
RegionImages cloak_images(const M6502BoardScene& main, const M6502BoardScene& graphics);
// Return of the Jedi: both CPUs' programs (the sound scene only counts its
// interrupts), and a colour word (intensity bits 9-11, red 6-8, green 3-5,
// blue 0-2) written to palette RAM as two steps.
RegionImages jedi_images(const M6502BoardScene& main, const M6502BoardScene& sound);
M6502BoardScene jedi_sound_scene();
std::vector<M6809Step> jedi_colour(uint16_t colour, uint16_t word);
M6502BoardScene cloak_graphics_scene();

// Pens of the test graphics. Characters 0x40-0x7E (and 0xC0-0xFE) are
// solid in pen (code AND 3); 0x7F (0xFF) has pen 3 in its top-left 4 x 2
// pixels and pen 1 elsewhere; Qwak's second set adds 4 to each pen. Motion
// objects (8 x 16): rows 0-7 pen 1, rows 8-15 pen 2, column 0 pen 3 and
// column 7 transparent.
uint8_t centiped_char_pen(int code, int x, int y);
uint8_t centiped_object_pen(int code, int x, int y);
// Crystal Castles' objects: code 1 has column 0 pen 0, rows 0-7 pen 1,
// rows 8-15 pen 2 and column 7 transparent (pen 7); every other code is
// transparent.
uint8_t ccastles_object_pen(int code, int x, int y);
// Cloud 9's objects (16 x 16): code 1 has column 0 pen 3, rows 0-7 pen 1,
// rows 8-15 pen 2 and column 15 transparent; the rest are transparent.
uint8_t cloud9_object_pen(int code, int x, int y);

// The scene every test and benchmark starts from: colour registers set, the
// playfield filled with characters by row, two motion objects, the watchdog
// kicked and one cell rewritten after every interrupt. Crystal Castles,
// flipped once the bitmap RAM is filled (the flip repaints it): a blue
// bitmap with a red foreground rectangle (on screen rows 152-191, x 96-159)
// and a green marker in the screen's bottom-right corner, two objects behind
// the foreground (x 89 and 100) and one in front (x 200), all at y 160.
// Cloak & Dagger's main CPU: the playfield by rows (the marker in row 4)
// and two objects at y 80. Cloud 9: bands of 8 rows in bitmap values 0-3
// over rows 24-55, two objects at y 80. Return of the Jedi: a blue
// background with a green corner (x 0-7, y 0-3), a yellow character band
// (y 80-95), an object of code 1 at (64, 120) and a tall one at (100, 124):
// cyan above, magenta below.
M6502BoardScene atari_raster_scene(const char* game);
RegionImages atari_raster_default_images(const char* game);

}  // namespace vt
