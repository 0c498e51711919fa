// Synthetic programs and graphics for the Cisco Heat and F1 Grand Prix Star
// boards, shared by their tests and benchmark. All four 68000s run board
// scenes: the main CPU fills the palette, layers and sprites; each road CPU
// fills its road RAM; the sound CPU copies the command latch into its reply
// at every interrupt and can start a sample on both OKIM6295s.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::cischeat {

constexpr uint32_t MAIN_RAM = 0x0F0000;       // the sprite table at 0x0F8000
constexpr uint32_t VREGS = 0x080000;
constexpr uint32_t PALETTE = 0x0B8000;
constexpr uint32_t TILES[3] = {0x0A0000, 0x0A8000, 0x0B0000};

struct Game {
    bool f1 = false;
    const char* name() const { return f1 ? "f1gpstar" : "cischeat"; }
    uint32_t road_ram() const { return f1 ? 0x100000 : 0x080000; }      // on the road CPUs
    uint32_t road_cpu_ram() const { return f1 ? 0x180000 : 0x0C0000; }  // their counters
    uint32_t road_shared() const { return f1 ? 0x080000 : 0x040000; }
    uint32_t sound_ram() const { return f1 ? 0x0E0000 : 0x0F0000; }
    uint32_t sound_latch() const { return f1 ? 0x060000 : 0x060004; }
    uint32_t sound_reply() const { return f1 ? 0x060000 : 0x060002; }
};

// Palette: colour n = colour_word(n) in the RRRRGGGGBBBBrgbx format; its RGB.
uint16_t colour_word(uint32_t n);
uint32_t colour_rgb(uint32_t n);
// Steps filling every colour range of the game's palette window.
std::vector<M68kStep> palette_steps(const Game& g);
// The first colour of the road sets and the sprite set.
int road_colour_base(const Game& g, int road);
int sprite_colour_base(const Game& g);

// Graphics (the first 64 elements of the layers and sprites, 128 of the
// roads; the others blank): tile element e of the layers solid pen e & 15
// (15 transparent);
// road element e solid pen e mod 15, group 0 (elements 0-15) see-through;
// sprite element e solid pen e mod 15.
uint8_t road_pen(int code);
uint8_t sprite_pen(int code);

// A sprite record.
struct Sprite {
    int cols = 1, rows = 1;
    int xzoom = 0x80, yzoom = 0x80;
    bool flipx = false, flipy = false;
    int x = 0, y = 0;  // left edge, bottom edge
    uint16_t tile = 0;
    uint16_t colour = 0;  // bits 0-6 (bit 6 the top flag)
    int priority = 0;
    bool off = false;
};
M68kStep sprite_steps(int record, const Sprite& s);
// Every record off.
M68kStep sprites_off();

// A road line (the game's own format).
struct RoadLine {
    uint16_t group = 0;
    uint16_t scroll = 0;  // cischeat: word 0x02 (fine x, first tile); f1gpstar: x scroll
    uint16_t zoom = 0;    // f1gpstar only
    uint16_t colour = 0;
    int priority = 0;
};
// A road CPU's road RAM: 256 lines (lines not given are priority 7, group 0,
// colour 0, scroll 0).
M68kStep road_steps(const Game& g, const std::vector<std::pair<int, RoadLine>>& lines);

struct Scenes {
    M68kBoardScene main, road[2], sound;
    bool oki = false;
};
// Scenes with the counters in each CPU's RAM and nothing else.
Scenes blank_scenes(const Game& g);

RegionImages images(const Game& g, const Scenes& s);

// Every part of the picture in use, for the golden picture and the bench.
Scenes showcase(const Game& g);

}  // namespace vt::cischeat
