// What the run of a game calls of the video core (defined in src/video): the
// pixel writers, the palette tables, decoding the machine's graphics sets, the
// tilemap, sprite and graphics-object managers, and the sprite-RAM buffers.
#pragma once
#include <cstdint>

struct GraphicsSet;
struct GraphicsDecodeEntry;

// Chooses the pixel plot and read functions for the machine's colour depth,
// orientation and dirty-line support.
void pixel_access_select();

// Palette tables: allocated first at video open (0 ok, 1 failure with
// everything freed), pens set up last (0 ok, 1 refused), freed at close.
int32_t palette_alloc_tables();
int32_t palette_setup_pens();
void palette_free_tables();

// Decodes the machine's graphics decode list into Machine->gfx: at most 32
// sets, up to the entry whose region is -1, each from its memory region, with
// its colour table (the pen colour table + its first colour, when that table
// exists) and colour-code count. 0 on success; 1 when a set cannot be made
// (the sets made so far stay in Machine->gfx for video_close to free).
int32_t gfx_decode_list(const GraphicsDecodeEntry* list);
// Frees a graphics set; null is ignored.
void gfx_set_free(GraphicsSet* set);

void tilemap_startup();
void tilemap_free_all();
void sprite_manager_startup();
void sprite_manager_shutdown();
void gfxobj_startup();
void gfxobj_shutdown();

// Sprite RAM sizes (filled by the memory-map installation) and the buffered
// copies the video open allocates for VIDEO_BUFFERED_SPRITE_RAM machines.
extern int32_t spriteram_size;
extern int32_t spriteram2_size;
extern uint8_t* spriteram_buffered;
extern uint8_t* spriteram2_buffered;
