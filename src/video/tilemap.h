// Tilemaps: scrollable layers of equal square tiles. Board video code
// describes a layer once (tile size, size in tiles, a tile-info callback),
// then only invalidates tiles, sets scroll values and draws it. Each layer
// keeps an off-screen pixmap at the screen depth in which a tile is painted
// once when it changes, with a one-bit-per-pixel transparency mask and a
// summary code per tile; drawing copies the pixmap into a bitmap with row or
// column scrolling, wrap-around, clipping, transparency and tile priority.
//
// Every coordinate stored in a Tilemap is in screen orientation; the
// operations that take game coordinates convert them.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Layer types (bit 2 is tested first, then bit 1, then equality with 1).
constexpr int TILEMAP_OPAQUE = 0;
constexpr int TILEMAP_TRANSPARENT = 1;
constexpr int TILEMAP_SPLIT = 2;
constexpr int TILEMAP_BITMASK = 4;

// Flags of tilemap_copy_to_bitmap (bits 0-3: the wanted tile priority).
constexpr int TILEMAP_IGNORE_TRANSPARENCY = 0x10;
constexpr int TILEMAP_BACK = 0x20;

// Flip attributes (game coordinates).
constexpr int TILEMAP_FLIPX = 0x1;
constexpr int TILEMAP_FLIPY = 0x2;

// Tile flags (TileInfo::flags).
constexpr uint8_t TILE_FLIPX = 0x01;
constexpr uint8_t TILE_FLIPY = 0x02;
constexpr uint8_t TILE_IGNORE_TRANSPARENCY = 0x10;
constexpr uint8_t tile_split(int group) { return static_cast<uint8_t>((group & 3) << 2); }

// A scroll value that disables its row or column group.
constexpr int32_t TILEMAP_SCROLL_DISABLED = INT32_MIN;

// Mask codes per tile.
constexpr uint8_t TILE_CODE_TRANSPARENT = 0;
constexpr uint8_t TILE_CODE_MASKED = 1;
constexpr uint8_t TILE_CODE_OPAQUE = 2;

// Mask data value meaning "fully opaque" for bit-mask layers.
inline const uint8_t* const TILEMAP_BITMASK_OPAQUE = reinterpret_cast<const uint8_t*>(~static_cast<uintptr_t>(0));

// What the tile-info callback fills for one tile.
struct TileInfo {
    const uint8_t* pen_data = nullptr;   // tile width x tile height pen indexes, row by row
    const uint16_t* pal_data = nullptr;  // pens of the tile's colour
    const uint8_t* mask_data = nullptr;  // bit-mask layers: 1 bit per pixel, bit 7 leftmost
    uint32_t pen_usage = 0;              // bit n: pen n occurs in the tile (0: unknown)
    uint8_t flags = 0;                   // TILE_FLIPX, TILE_FLIPY, tile_split(n), TILE_IGNORE_TRANSPARENCY
    uint8_t priority = 0;
};
extern TileInfo tile_info;

struct GraphicsSet;

// Fills tile_info's pens, colours and pen usage with element `code` of `gfx`
// in colour `colour`, both reduced modulo the set's counts; the other fields
// are left as they are.
void tile_info_set(const GraphicsSet* gfx, uint32_t code, uint32_t colour);

struct Tilemap;
using TileInfoCallback = void (*)(int col, int row);
using TilemapDrawFn = void (*)(int x, int y);

// One transparency mask of a layer: the code per tile, its row references
// and the one-bit-per-pixel mask bitmap.
struct TilemapMask {
    uint8_t* codes = nullptr;
    uint8_t** code_rows = nullptr;
    Bitmap* bitmap = nullptr;
    int line_offset = 0;  // bytes
};

struct Tilemap {
    int dx = 0, dx_if_flipped = 0;
    int dy = 0, dy_if_flipped = 0;
    int scrolldx = 0, scrolldy = 0;
    int type = 0;
    int enable = 1;
    int attributes = 0;
    int transparent_pen = -1;
    uint32_t transmask[4] = {0, 0, 0, 0};
    int num_rows = 0, num_cols = 0;
    int num_tiles = 0;
    int tile_width = 0, tile_height = 0;
    int width = 0, height = 0;
    TilemapDrawFn mark_visible = nullptr;
    TilemapDrawFn draw = nullptr;
    TilemapDrawFn draw_opaque = nullptr;
    const uint8_t** pendata = nullptr;
    const uint8_t** maskdata = nullptr;
    const uint16_t** paldata = nullptr;
    uint32_t* pen_usage = nullptr;
    uint8_t* priority = nullptr;
    uint8_t* visible = nullptr;
    uint8_t* dirty_vram = nullptr;    // needs fetch
    uint8_t* dirty_pixels = nullptr;  // needs paint
    uint8_t* flags = nullptr;
    uint8_t** priority_row = nullptr;
    uint8_t** visible_row = nullptr;
    TileInfoCallback tile_get_info = nullptr;
    int scrolled = 1;  // scroll changed: visibility must be recomputed
    int scroll_rows = 1, scroll_cols = 1;
    int* rowscroll = nullptr;  // height entries
    int* colscroll = nullptr;  // width entries
    uint32_t orientation = 0;
    int clip_left = 0, clip_right = 0, clip_top = 0, clip_bottom = 0;
    // The stored size of the bitmap the map is drawn into, which the flips
    // of the orientation mirror across: the screen's unless the board says.
    int target_width = 0, target_height = 0;
    Bitmap* pixmap = nullptr;
    int pixmap_line_offset = 0;  // bytes
    TilemapMask fg;
    TilemapMask bg;  // split layers only
    Tilemap* next = nullptr;
};

void tilemap_startup();
void tilemap_free_all();

// Sizes in game coordinates. Null when the tile size is not 8, 16 or 32 in
// both directions or memory runs out.
Tilemap* tilemap_new(TileInfoCallback tile_get_info, int type, int tile_width, int tile_height, int num_cols,
                     int num_rows);
void tilemap_free(Tilemap* tilemap);

void tilemap_change_enable(Tilemap* tilemap, int enable);
void tilemap_change_flip(Tilemap* tilemap, int attributes);  // null: every map
void tilemap_change_clip(Tilemap* tilemap, const ClipRect* clip);
// For a map drawn into a bitmap of its own rather than the screen: that
// bitmap's size in game coordinates. Called right after creation, before
// the clip and the scroll values are set.
void tilemap_change_target(Tilemap* tilemap, int width, int height);
void tilemap_change_scroll_rows(Tilemap* tilemap, int scroll_rows);
void tilemap_change_scroll_cols(Tilemap* tilemap, int scroll_cols);
void tilemap_change_scrollx(Tilemap* tilemap, int which, int value);
void tilemap_change_scrolly(Tilemap* tilemap, int which, int value);
void tilemap_change_scroll_offset_x(Tilemap* tilemap, int dx, int dx_if_flipped);
void tilemap_change_scroll_offset_y(Tilemap* tilemap, int dy, int dy_if_flipped);

void tilemap_invalidate_tile(Tilemap* tilemap, int col, int row);
void tilemap_invalidate_all_tiles(Tilemap* tilemap);   // null: every map
void tilemap_invalidate_all_pixels(Tilemap* tilemap);  // null: every map

void tilemap_fetch_tiles(Tilemap* tilemap);  // null: every map
void tilemap_paint_tiles(Tilemap* tilemap);  // null: every map
void tilemap_copy_to_bitmap(Bitmap* dest, Tilemap* tilemap, int flags);

// Copies n groups of 8 pixels; pixel i of group g is copied when bit 7 - i
// of mask byte g is set.
void copy_masked_groups8(uint8_t* dest, const uint8_t* source, const uint8_t* mask, int n);
void copy_masked_groups16(uint16_t* dest, const uint16_t* source, const uint8_t* mask, int n);

// The drawing routines by tile size and destination depth (chosen at
// creation); (x, y) is where the map's top-left pixel lands, screen
// orientation.
#define VORN_TILEMAP_ROUTINES(t)                   \
    void tilemap_blit_masked_t##t##_d8(int x, int y);  \
    void tilemap_blit_opaque_t##t##_d8(int x, int y);  \
    void tilemap_mark_visible_t##t##_d8(int x, int y); \
    void tilemap_blit_masked_t##t##_d16(int x, int y); \
    void tilemap_blit_opaque_t##t##_d16(int x, int y); \
    void tilemap_mark_visible_t##t##_d16(int x, int y);
VORN_TILEMAP_ROUTINES(8)
VORN_TILEMAP_ROUTINES(16)
VORN_TILEMAP_ROUTINES(32)
#undef VORN_TILEMAP_ROUTINES
