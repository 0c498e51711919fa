// Synthetic programs of the Atari vector boards (Asteroids, Asteroids
// Deluxe, Lunar Lander, Black Widow, Gravitar, Space Duel, Battle Zone, Red
// Baron, Tempest), shared by the board tests and the benchmarks: a 6502
// board scene placed where the game's ROM list puts its top program ROM,
// and vector ROM bytes.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt {

// Where each kind of board keeps the scene's RAM and reads the go strobe.
struct AtariVectorBoard {
    uint16_t origin;       // the scene's program origin (its top ROM)
    uint16_t vector_ram;   // CPU address of vector RAM
    uint16_t vector_rom;   // where the scene's vector subroutines go (inside vector ROM)
    uint16_t go;           // go strobe
    uint16_t ram;          // scene RAM (counters, copies)
};

// The board of `game` (asteroid, asteroi1, asteroib, astdelux, astdelu1,
// llander, llander1, bwidow, gravitar, gravitr2, spacduel, bzone, bzone2,
// redbaron, tempest, tempest1, tempest2, temptube).
AtariVectorBoard atari_vector_board(const char* game);

// The ROM images of `game` with `scene` as its program and `vector_rom` at
// the start of its vector ROM.
RegionImages atari_vector_images(const char* game, const M6502BoardScene& scene,
                                 const std::vector<uint8_t>& vector_rom = {});

// The scene every test and benchmark of the game starts from: a display list
// copied to vector RAM with a call into vector ROM, drawn once after every
// interrupt (go strobed, the watchdog kicked), the inputs copied to RAM.
M6502BoardScene atari_vector_scene(const char* game);
std::vector<uint8_t> atari_vector_rom(const char* game);
RegionImages atari_vector_default_images(const char* game);

// Major Havoc (mhavoc, mhavoc2, mhavocrv, mhavocp): the alpha's scene (a
// display list that calls into vector ROM page 1, drawn after every IRQ,
// the first port copied to ram + 0x20), the gamma's (every IRQ
// acknowledged, every NMI copying the command to ram + 8), and the images
// with the alpha's program at its origin, the gamma's at 0xC000 and 0x8000,
// and `vector_page1` at the start of vector ROM page 1.
M6502BoardScene mhavoc_alpha_scene();
M6502BoardScene mhavoc_gamma_scene();
std::vector<uint8_t> mhavoc_vector_page1();
RegionImages mhavoc_images(const char* game, const M6502BoardScene& alpha, const M6502BoardScene& gamma,
                           const std::vector<uint8_t>& vector_page1 = {});
RegionImages mhavoc_default_images(const char* game);

// Words as bytes, low byte first.
std::vector<uint8_t> vector_words(const std::vector<uint16_t>& words);

}  // namespace vt
