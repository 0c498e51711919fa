// Artwork: a painted backdrop behind the picture or a coloured transparent
// overlay in front of it, held at screen size both as the artwork's own
// colour indices and translated into machine pens, with the tables that let
// vectors or raster pixels be combined with it. Artwork comes from a palette
// PNG file scaled to the screen (only with the artwork option on) or, for
// overlays, from a list of coloured rectangles and circles in board data.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct PngInfo;

struct Artwork {
    Bitmap* display = nullptr;        // the artwork in machine pens
    Bitmap* color_index = nullptr;    // the artwork's own colour index per pixel
    Bitmap* vector_bitmap = nullptr;  // vector games: where vectors are rendered before combining
    uint8_t* palette = nullptr;       // num_colors RGB triplets
    int num_colors = 0;
    uint8_t* alpha = nullptr;         // one byte per transparent colour
    int num_transparent = 0;          // colours below this index are the transparent ones
    int first_pen = 0;                // machine colour of artwork colour 0
    uint8_t* brightness = nullptr;    // 65,536 entries indexed by pen value
    uint16_t* blend = nullptr;        // 65,536 entries: backdrop blend table or overlay shade rows
};

// An element of an overlay list (ended by an element whose left is
// negative); game coordinates, inclusive. Bottom -1 makes a circle with
// centre (left, top) and radius right.
struct OverlayElement {
    int left, right, top, bottom;
    uint8_t red, green, blue;
    uint8_t alpha;  // 255 = opaque
};

constexpr uint8_t OVERLAY_OPAQUE = 255;

// Brightness of a colour: (r x 222 + g x 707 + b x 71) / 1000.
constexpr int artwork_brightness_of(int r, int g, int b) { return (r * 222 + g * 707 + b * 71) / 1000; }

Artwork* artwork_read_png_scaled(const char* filename, int first_pen, int max_colors, int width, int height);
Artwork* artwork_read_png_fullscreen(const char* filename, int first_pen, int max_colors);

struct OverlayScale {
    int sx, sy;  // 16.16
};
OverlayScale overlay_scale_elements(OverlayElement* elements, int width, int height);
Artwork* overlay_build_from_elements(const OverlayElement* elements, int first_pen, int max_colors);
// Fills the board's palette (RGB triplets by colour) with the overlay's
// colours and shades and builds the overlay's shade rows; 0 when memory runs
// out.
int overlay_build_vector_palette(Artwork* overlay, uint8_t* palette, int num_shades);
void artwork_build_blend_tables(Artwork* backdrop);
int artwork_translate_pens(Artwork* artwork);
void overlay_recompute_pens(Artwork* artwork);
void overlay_paint_lit_pixels(Bitmap* bitmap, Artwork* artwork);
int artwork_mark_black_pens();
// Forgets which pens were black, so that the next mark reports a change: the
// palette of a new game is not the last game's (called at video open).
void artwork_black_pens_forget();
void artwork_copy_onto_black(Bitmap* dest, const Bitmap* source, int x, int y, const ClipRect* clip);
void artwork_release(Artwork* artwork);

// Internal steps (exposed for the tests).
Artwork* artwork_create(int width, int height);
Bitmap* artwork_circle_bitmap(int radius, int color_index);
int artwork_closest_pen(int r, int g, int b);
// The index of the pen among pens[0 .. count) whose colour is nearest to
// (r, g, b) (smallest product of the channel distances, each plus one, within
// a tolerance that doubles from 32 until a pen fits); 0 when none is found.
int closest_pen_index(const uint16_t* pens, int count, int r, int g, int b);
// The same search over colours given as r, g, b bytes (3 x count).
int closest_rgb_index(const uint8_t* rgb, int count, int r, int g, int b);
void rgb_to_hsv(float r, float g, float b, float* h, float* s, float* v);
void hsv_to_rgb(float h, float s, float v, float* r, float* g, float* b);
