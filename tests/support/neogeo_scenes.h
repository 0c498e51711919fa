// Synthetic ROM sets for the Neo-Geo entries: a 68000 board scene as the
// game's program (in the load form its ROM list takes), a system ROM that
// the board takes for the standard one, a Z80 sound program that answers
// commands and counts the YM2610's timer interrupts, and sprite and fix tiles
// given by their pens. The stand-in system ROM boots from its own vectors as
// the real one does, selects the cartridge's vectors and fix ROM and starts
// the cartridge from its vectors, as a reset would.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"
#include "m68000_emitter.h"

struct GameEntry;

namespace vt::neogeo {

// The scene's counters in work RAM.
constexpr uint32_t SCENE_RAM = 0x10F000;

// Z80 RAM kept by the sound program: the last command, the timer
// interrupts counted, the NMIs counted.
constexpr uint16_t Z80_COMMAND = 0xF800, Z80_IRQS = 0xF802, Z80_NMIS = 0xF804;
constexpr uint8_t Z80_REPLY = 0xA5;

struct SoundScene {
    bool fm_tone = false;       // channel index 1 at 440 Hz, algorithm 7
    bool adpcm_a = false;       // channel 2 over the first 256 bytes of region 0x92
    bool timer_irq = false;     // timer A with its interrupt, restarted by the handler
    uint16_t jump_to = 0;       // when set, the start jumps there after the set-up
    // Changes to the Z80 region's image (256 KB).
    std::function<void(std::vector<uint8_t>&)> patch;
};

using SpritePens = std::function<uint8_t(uint32_t tile, int x, int y)>;
using FixPens = std::function<uint8_t(int tile, int x, int y)>;

struct Scene {
    M68kBoardScene main;
    SoundScene sound;
    bool standard_bios = true;  // the word the board looks for at 0x11B00
    // The system ROM's CRC is made the one the ROM list gives; otherwise it
    // is some other system ROM.
    bool listed_bios = true;
    // The system ROM as the CPU sees it (big-endian words, 128 KB), filled
    // with the stand-in; a change replaces what it needs.
    std::function<void(std::vector<uint8_t>&)> bios_program;
    SpritePens sprite;          // null: every tile pen 0
    uint32_t sprite_tiles = 0;  // tiles given by `sprite` (from tile 0)
    FixPens fix;                // game fix ROM (set 0)
    FixPens board_fix;          // system fix ROM (set 1)
    // Changes to the program as the CPU sees it (big-endian words), before
    // it takes the load form.
    std::function<void(std::vector<uint8_t>&)> patch_program;
};

// A scene with the counters in work RAM.
inline Scene scene() {
    Scene s;
    s.main.ram = SCENE_RAM;
    return s;
}

// The stand-in system ROM's reset entry (its vector table's PC).
constexpr uint32_t BIOS_ENTRY = 0xC00402;

// A system ROM program as the CPU sees it (big-endian words, `size` bytes):
// its vector table (a stack in work RAM, the reset entry at BIOS_ENTRY,
// `level1` as the level-1 autovector when not 0) and the code `body` emits
// from the entry on.
std::vector<uint8_t> bios_program(size_t size, const std::function<void(M68kEmitter&)>& body, uint32_t level1 = 0);

// A busy frame for the benchmarks: 24 strips of 14 tiles across the screen,
// eight rows of fix text, an FM tone; on the raster machine also an IRQ2 every
// 16 lines from line 32.
Scene busy_scene(bool raster);

// The regions of `game` for the scene.
RegionImages regions(const GameEntry* game, const Scene& s);

// Makes the CRC-32 of `bytes` equal `crc` by choosing its last four bytes.
void force_crc32(std::vector<uint8_t>& bytes, uint32_t crc);

// The CRC the game's ROM list gives the first file of a region (0 when none).
uint32_t listed_crc(const GameEntry* game, uint32_t region);

// A sprite tile's 128 bytes as the board's ROMs hold them.
std::vector<uint8_t> sprite_tile_bytes(const std::function<uint8_t(int x, int y)>& pen);

// Undoes the interleave a shuffled-sprite game's init applies twice.
void unshuffle(std::vector<uint8_t>& bytes);

// The host word of the board's work RAM (valid after a run: the board keeps
// it until the next game's reset).
uint16_t work_ram_word(uint32_t address);

// A byte of the Z80's RAM (0xF800-0xFFFF; valid after a run, as the work
// RAM is).
uint8_t z80_ram_byte(uint16_t address);

// The 16-bit colour of a palette word, as 0xRRGGBB.
uint32_t palette_rgb(uint16_t word);

}  // namespace vt::neogeo
