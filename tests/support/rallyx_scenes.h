// Synthetic programs and ROM images for the Rally-X board family (Rally-X,
// Loco-Motion, Jungler, Commando): the main program fills the four video
// pages, places sprites and radar dots, sets the scroll, the flip and the
// sound registers; the graphics ROM holds solid tiles and asymmetric
// markers, the PROMs known colours.
//
// Standard pattern: field cell `offs` shows colour 1 + field_k(offs) (a
// solid tile of pen k % 3 + 1 in colour code k / 3), panel cell `offs`
// colour 1 + panel_k(offs); the colours 1-15 are all different.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "z80_scene.h"

namespace vt {

enum class RallyxBoard { RallyX, LocoMotion, Jungler, Commando };

struct RallyxSprite {
    uint8_t code = 0, x = 0;        // sprite RAM bytes 2n, 2n+1
    uint8_t y = 0, colour = 0;      // sprite RAM 2 bytes 2n, 2n+1
};

struct RallyxDot {
    uint8_t x = 0, y = 0;
};

struct RallyxScene {
    RallyxBoard board = RallyxBoard::RallyX;
    bool flip = false;
    uint8_t scrollx = 0, scrolly = 0;
    std::vector<uint8_t> field_video, field_attr, panel_video, panel_attr;  // empty: the standard pattern
    std::vector<RallyxSprite> sprites;
    std::vector<RallyxDot> dots;
    std::vector<uint8_t> dot_attr;
    std::vector<std::pair<uint16_t, uint8_t>> pokes;  // more writes after the set-up
    uint8_t stop_after = 0;
};

int field_k(uint32_t offs);
int panel_k(uint32_t offs);

// Tile pens: 1-3 solid, 4 the marker (top row pen 1, left column pen 2,
// top-left pixel pen 3). Sprites: 2 solid pen 3, 32 the marker, 33 solid pen 2, 34 solid
// pen 1. Dots: element 7 solid pen 1, the others solid pen 2.
uint8_t rallyx_tile_pen(int code, int x, int y);
uint8_t rallyx_sprite_pen(int code, int x, int y);

// Colour i (0-31) and the colour of pen p of colour code c.
uint32_t rallyx_colour(RallyxBoard board, int i);
uint32_t rallyx_code_rgb(RallyxBoard board, int code, int pen);

Z80Scene rallyx_program(const RallyxScene& s);
RegionImages rallyx_images(const GameEntry* game, const RallyxScene& s, const std::vector<uint8_t>& sound = {});

// The main program's RAM: frame count and the copies of the inputs.
constexpr uint16_t RALLYX_COUNTER = 0x9900;

}  // namespace vt
