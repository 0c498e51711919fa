// Generic video helpers: the video, colour and sprite RAM globals most
// tile-based boards share, their memory handlers with per-cell dirty flags,
// the temporary bitmap and the buffered sprite RAM copies.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"
#include "core/video_services.h"

extern uint8_t* videoram;
extern int32_t videoram_size;
extern uint8_t* colorram;
extern uint8_t* spriteram;
extern uint8_t* spriteram2;
// spriteram_size, spriteram2_size, spriteram_buffered and spriteram2_buffered
// are declared with the video services.
extern uint8_t* video_dirty_cells;   // one flag per video RAM cell; 1 = redraw
extern Bitmap* video_temp_bitmap;    // off-screen picture of the game's screen size

// Video start and stop entries (0 ok, 1 failure).
int32_t generic_vh_start();
// The same with a temporary bitmap of the given size.
int32_t generic_vh_start_sized(int width, int height);
int32_t generic_vh_start_temp_bitmap();
void generic_vh_shutdown();
void generic_vh_shutdown_temp_bitmap();

// Marks every video RAM cell for redrawing (nothing before the flags exist).
void generic_mark_all_dirty();

// Video update of bitmapped boards: copies the temporary bitmap on a full
// refresh only.
void generic_temp_bitmap_refresh(Bitmap* bitmap, int32_t full_refresh);

uint32_t generic_videoram_r(uint32_t offset);
uint32_t generic_colorram_r(uint32_t offset);
uint32_t generic_spriteram_r(uint32_t offset);
uint32_t generic_spriteram2_r(uint32_t offset);
void generic_videoram_w(uint32_t offset, uint32_t data);
void generic_colorram_w(uint32_t offset, uint32_t data);
void generic_spriteram_w(uint32_t offset, uint32_t data);
void generic_spriteram2_w(uint32_t offset, uint32_t data);

// Latch the whole sprite RAM into its buffer (arguments ignored).
void generic_spriteram_buffer_w(uint32_t offset, uint32_t data);
void generic_spriteram2_buffer_w(uint32_t offset, uint32_t data);
// Copy length bytes from any source into the sprite buffer (at most its size).
void spriteram_buffer_fill(const uint8_t* source, int32_t length);
void spriteram2_buffer_fill(const uint8_t* source, int32_t length);
