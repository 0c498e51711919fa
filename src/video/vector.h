// The vector display engine. Vector boards append beam moves and clip
// rectangles to a list while they interpret their display lists; once per
// frame the list is rendered into the screen bitmap: coordinates scaled to
// the bitmap and oriented, lines drawn with a plain Bresenham walk or
// antialiased with a beam width, every pixel merged with what is there
// (brightest colour or additive translucency), the previous frame erased by
// clearing exactly the pixels it drew, and only changed vectors marked dirty
// for the dirty-line display. Artwork may sit behind or in front.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Artwork;

struct VectorPoint {
    int x = 0, y = 0;
    int col = 0;        // machine colour index
    int intensity = 0;  // 0-255
    int arg1 = 0, arg2 = 0;  // clip: right and bottom; point: its pixel-list range
    int status = 0;
};

constexpr int VECTOR_CLEAN = 0;  // unchanged since last frame
constexpr int VECTOR_DIRTY = 1;
constexpr int VECTOR_CLIP = 2;

constexpr int MAX_POINTS = 5000;
constexpr int MAX_PIXELS = 850000;

// Beam arithmetic of the vector boards: positions wrap as the hardware's
// registers do instead of overflowing.
inline int vector_wrap_add(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

void vector_set_fraction_bits(int n);
// 0 on success, 1 on failure (everything freed).
int vector_engine_start();
void vector_engine_stop();
void vector_start_new_list();
void vector_list_append_point(int x, int y, int color, int intensity);
void vector_list_append_clip(int xmin, int ymin, int xmax, int ymax);
void vector_render_list(Bitmap* bitmap);
void vector_render_over_backdrop(Bitmap* bitmap, Artwork* backdrop, int full_refresh);
void vector_render_through_overlay(Bitmap* bitmap, Artwork* overlay, int full_refresh);
void vector_render_over_overlay_and_backdrop(Bitmap* bitmap, Artwork* overlay, Artwork* backdrop, int full_refresh);

void vector_set_gamma(float gamma);
float vector_get_gamma();
void vector_set_intensity_correction(float value);
float vector_get_intensity_correction();
int vector_get_translucency();

// Internal (exposed for the tests): the colour nearest to an RGB value, the
// current list, and the pixels drawn since the last erase.
int vector_closest_color(int r, int g, int b);
const VectorPoint* vector_current_list(int* count);
const uint32_t* vector_pixel_list(int* count);
