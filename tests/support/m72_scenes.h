// Synthetic programs and graphics for the Irem M72 boards: a V30 program that
// uploads the sound program through the main CPU's window (or leaves it in
// region 0x82), writes palette, video and sprite RAM, sets the scroll and
// raster registers, then idles on HLT while its vblank and raster routines
// count, copy the inputs into RAM and write the ports a scene asks for; and
// a Z80 program in interrupt mode 0 that takes commands at RST 18h, counts
// the YM2151's interrupts and its NMIs, and plays DAC bytes from the sample
// ROM on each NMI.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

// RAM of the Z80 program: the last command, the command count, the
// YM2151 interrupt count, the RST 38h count, the NMI count (16 bits) and
// the RST 08h count.
constexpr uint16_t M72Z_COMMAND = 0xFE00;
constexpr uint16_t M72Z_COMMANDS = 0xFE01;
constexpr uint16_t M72Z_YM_IRQS = 0xFE02;
constexpr uint16_t M72Z_RST38 = 0xFE03;
constexpr uint16_t M72Z_NMIS = 0xFE04;
constexpr uint16_t M72Z_RST08 = 0xFE06;

// Offsets in the main CPU's work RAM: the vblank count (16 bits), the
// raster count (16 bits), the six input ports.
constexpr uint16_t M72_VBLANKS = 0x0000;
constexpr uint16_t M72_RASTERS = 0x0002;
constexpr uint16_t M72_INPUTS = 0x0010;

struct M72PortWrite {
    uint8_t port;
    uint8_t value;
};
struct M72FrameWrite {
    uint16_t frame;  // vblank count at which the write is made (after counting)
    uint8_t port;
    uint8_t value;
};
struct M72Colour {
    int colour;  // 0-1023
    uint8_t r, g, b;  // the stored bytes (5 significant bits)
};
struct M72Tile {
    int layer;  // 1 or 2
    int col, row;
    uint8_t b0, b1, b2, b3;
};
struct M72Sprite {
    int index;
    uint8_t bytes[8];
};

struct M72Scene {
    // Layer 2 filled with one tile (its four bytes) before the tiles below.
    uint8_t fill2[4] = {1, 0, 1, 0};
    std::vector<M72Colour> colours;
    std::vector<M72Tile> tiles;
    std::vector<M72Sprite> sprites;
    std::vector<std::pair<uint32_t, uint8_t>> pokes;  // 20-bit address, byte
    std::vector<M72PortWrite> start_ports;   // after the set-up, before STI
    std::vector<M72PortWrite> vblank_ports;  // every vblank
    std::vector<M72FrameWrite> frame_ports;  // once, at a vblank count
    std::vector<M72PortWrite> raster_ports;  // every raster interrupt
    bool play_note = true;     // the Z80 keys a YM2151 note
    bool ym_timer = false;     // the Z80 starts YM2151 timer A with its IRQ
    bool z80_interrupts = true;  // the Z80 enables interrupts (else it idles with DI)
    uint8_t dac_port = 0x82, sample_port = 0x84, latch_port = 0x02, ack_port = 0x06, ym_port = 0x00;
};

// Pens of the synthetic graphics: sprite element n is solid pen
// 1 + n % 15; tile element 0 is empty, element n solid pen 1 + (n - 1) % 15,
// except element 16, an asymmetric marker (pen 1 on its top row, pen 2 on
// its left column, pen 3 at (0, 0)).
uint8_t m72_sprite_pen(int n, int x, int y);
uint8_t m72_tile_pen(int n, int x, int y);

// Every region of `game`'s ROM list with the scene's programs and the
// synthetic graphics; sample ROM bytes are i & 0xFF.
RegionImages m72_images(const char* game, const M72Scene& scene);

// The work RAM's address of a game's machine.
uint32_t m72_work_ram(const char* game);

// A palette byte's gun as the board computes it.
constexpr uint32_t m72_gun(uint8_t v) { return ((v << 3) | (v >> 2)) & 0xFF; }
constexpr uint32_t m72_rgb(uint8_t r, uint8_t g, uint8_t b) { return m72_gun(r) << 16 | m72_gun(g) << 8 | m72_gun(b); }

}  // namespace vt

namespace vt {

// The Z80 main boards sharing the sound board (Vigilante, Shisensho): a
// main program that writes the scene's bytes and ports, then idles on HALT
// in interrupt mode 1 while its IRQ routine counts frames (16 bits), copies
// input ports 0-4 into RAM and writes the ports a frame asks for; the sound
// program of M72Scene in region 0x82 (command latch 0x80, acknowledge 0x83).
constexpr uint16_t IZ_FRAMES = 0xE000;
constexpr uint16_t IZ_INPUTS = 0xE010;

struct IremZ80Scene {
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<M72PortWrite> start_ports;
    std::vector<M72FrameWrite> frame_ports;
    M72Scene sound;
    IremZ80Scene() { sound.latch_port = 0x80, sound.ack_port = 0x83, sound.play_note = false; }
};

// Region images of `game` with the scene's programs; each graphics set is
// encoded from its pen function (set index, element, x, y).
RegionImages irem_z80_images(const char* game, const IremZ80Scene& scene,
                             const std::function<uint8_t(int, int, int, int)>& pen);

}  // namespace vt
