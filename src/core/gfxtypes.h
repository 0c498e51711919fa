// Picture records shared by the core, the platform and the video core.
// The platform allocates bitmaps (host_bitmap_alloc); the video core draws
// into them; the core only passes them along.
#pragma once
#include <cstdint>

// Inclusive clipping rectangle, in this field order.
struct ClipRect {
    int min_x;
    int max_x;
    int min_y;
    int max_y;
};

// A picture as stored. When the orientation swaps the axes the platform
// allocates it with width and height exchanged, so these are always the
// dimensions of the stored pixel array.
struct Bitmap {
    int width = 0;
    int height = 0;
    int depth = 8;                 // 8 or 16 bits per pixel
    uint8_t* pixel_memory = nullptr;  // owned block holding every row (and margins)
    uint8_t** line = nullptr;         // line[y] -> pixel 0 of row y
};

// Orientation bits (game flags bits 0-2 and the machine's orientation word).
constexpr uint32_t ORIENTATION_FLIP_X = 0x1;
constexpr uint32_t ORIENTATION_FLIP_Y = 0x2;
constexpr uint32_t ORIENTATION_SWAP_XY = 0x4;
constexpr uint32_t ORIENTATION_MASK = 0x7;

// Transparency modes of the drawing primitives.
constexpr int TRANSPARENCY_OPAQUE = 0;
constexpr int TRANSPARENCY_ONE_PEN = 1;
constexpr int TRANSPARENCY_ONE_COLOR = 2;
constexpr int TRANSPARENCY_THROUGH = 3;
constexpr int TRANSPARENCY_PEN_MASK = 4;
constexpr int TRANSPARENCY_PEN_MODES = 5;
