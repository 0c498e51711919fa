// The sprite manager: lists of sprites that board video code fills every
// frame in game coordinates, drawn straight into the screen bitmap. Three
// source formats: a rectangle of pixels, a stack of equal tiles and a zoomed
// rectangle. Preparing a frame converts the sprites to screen orientation,
// hides flickering and off-screen ones, and gives every sprite that a later
// sprite of a higher priority value covers an occlusion mask, so that boards
// can draw their sprites in several priority passes with layers in between
// and still keep sprite-to-sprite order.
#pragma once
#include <cstdint>

// List types.
constexpr int SPRITE_TYPE_STACK = 0;
constexpr int SPRITE_TYPE_UNPACK = 1;  // any value but 0 and 2: a rectangle
constexpr int SPRITE_TYPE_ZOOM = 2;

// List flags.
constexpr int SPRITE_LIST_BACK_TO_FRONT = 0x0;
constexpr int SPRITE_LIST_FRONT_TO_BACK = 0x1;  // draw from the last sprite to the first

// Sprite flags.
constexpr int SPRITE_FLIPX = 0x01;
constexpr int SPRITE_FLIPY = 0x02;
constexpr int SPRITE_FLICKER = 0x04;
constexpr int SPRITE_VISIBLE = 0x08;
constexpr int SPRITE_TRANSPARENCY_THROUGH = 0x10;
constexpr int SPRITE_SHADOW = 0x40;
constexpr int SPRITE_PARTIAL_SHADOW = 0x80;

struct SpriteEntry {
    int priority = 0;
    int flags = 0;
    const uint8_t* pen_data = nullptr;  // top-left source pixel, one pen per byte
    int line_offset = 0;                // bytes between source rows
    const uint16_t* pal_data = nullptr;
    uint32_t pen_usage = 0;  // pens 0-31 the pixels use (0: not known); drawing trusts a set mask
    int x_offset = 0, y_offset = 0;          // rectangle: first source column and row
    int tile_width = 0, tile_height = 0;     // stacked: one tile; zoomed: the source size
    int total_width = 0, total_height = 0;   // size on the screen
    int x = 0, y = 0;
    int shadow_pen = 0;
    int mask_offset = -1;  // set by the manager
};

struct SpriteList {
    int sprite_type = SPRITE_TYPE_STACK;
    int num_sprites = 0;
    int flags = 0;
    int max_priority = 0;
    int transparent_pen = 0;
    SpriteEntry* sprite = nullptr;
    SpriteList* next = nullptr;
};

void sprite_manager_startup();
void sprite_manager_shutdown();
// At least one sprite; null when memory runs out.
SpriteList* sprite_list_new(int num_sprites, int flags);
void sprite_lists_prepare();
void sprite_list_render(SpriteList* list, int priority);
void sprite_shade_table_set(const uint16_t* table);
// Offset of size zeroed bytes in the frame's mask buffer; -1 when it cannot grow.
int mask_buffer_alloc(int size);
