// Palette management: the game's colours turned into platform pens, the
// colour table mapped to pens, colour changes at run time, and the per-frame
// recalculation of dynamic palettes.
#pragma once
#include <cstdint>

// Palette modes.
constexpr int PALETTE_MODE_PENS8 = 0;       // 8-bit bitmap: shrunk static or 254 dynamic pens
constexpr int PALETTE_MODE_DIRECT = 1;      // fixed colour cube
constexpr int PALETTE_MODE_PALETTIZED = 2;  // 16-bit bitmap, one pen per colour plus two

// Colour-use bits of colors_in_use / colors_in_use_previous.
constexpr uint8_t COLOR_USE_VISIBLE = 1;
constexpr uint8_t COLOR_USE_CACHED = 2;
constexpr uint8_t COLOR_USE_TRANSPARENT = 4;
constexpr uint8_t COLOR_USE_REMAP = 0x80;  // in colors_in_use_previous only

constexpr int DYNAMIC_PENS = 254;
constexpr uint8_t RGB_LOOKUP_NONE = 0xFE;

extern int palette_mode;
extern uint8_t* palette_rgb;            // total colours x (r, g, b)
extern uint8_t* pen_rgb;                // pens x (r, g, b)
extern uint16_t* pen_table;             // platform pen of each palette pen
extern uint16_t* color_pen_map;         // palette pen of each colour (pens8)
extern uint16_t* pen_usage_count;       // 256 entries (pens8 dynamic)
extern uint16_t* pen_remap_a;           // 256 or 65,536 entries each, identity at start
extern uint16_t* pen_remap_b;
extern int pen_remap_entries;           // entries in each remap table (0 when none)
extern uint8_t* colors_in_use;          // dynamic palettes only
extern uint8_t* colors_in_use_previous;
extern uint8_t* palette_changed;
extern uint8_t* palette_rgb_pending;
extern uint8_t* color_dirty;
extern int32_t* color_usage_visible;
extern int32_t* color_usage_cached;
extern uint8_t* palette_rgb_lookup;     // 64 x 64 x 64 pens (pens8), once built
extern int transparent_color_index;     // -1 when none
extern uint16_t transparent_platform_pen;

// Number of palette pens of the current mode (0 before allocation).
int palette_pen_count();

// Video open: allocate the tables (0 ok, 1 failure with everything freed),
// then after graphics decoding build the pens (0 ok, 1 platform refused).
int32_t palette_alloc_tables();
int32_t palette_setup_pens();
void palette_free_tables();

// Run-time colour change (dynamic palettes only).
void palette_change_color(int color, uint8_t r, uint8_t g, uint8_t b);
void palette_change_color_pens8(int color, uint8_t r, uint8_t g, uint8_t b);
void palette_change_color_direct(int color, uint8_t r, uint8_t g, uint8_t b);
void palette_change_color_palettized(int color, uint8_t r, uint8_t g, uint8_t b);

// Per-frame protocol of dynamic games: reset, mark colours, apply.
void palette_reset_used_colors();
// Returns the flags of colours whose pen changed while cached, or null.
const uint8_t* palette_apply_changes();

// Colour-use counters kept by the tile caches. `which` bit 0: visible
// counter, bit 1: cached counter. The pixels variant counts each distinct
// pen value once.
void palette_usage_increase_pixels(int color_base, int count, const uint8_t* pixels, int which);
void palette_usage_decrease_pixels(int color_base, int count, const uint8_t* pixels, int which);
void palette_usage_increase_mask(int color_base, uint32_t pen_mask, int which);
void palette_usage_decrease_mask(int color_base, uint32_t pen_mask, int which);

// Internal steps of the recalculation (exposed for the tests).
const uint8_t* palette_recalc_pens8();
const uint8_t* palette_recalc_direct();
const uint8_t* palette_recalc_palettized();
void palette_build_rgb_lookup();
int palette_compact_pens();
