// Generic video helpers.
#include "video/generic.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"

// Tracks which cells of video or colour RAM have changed, and manages the flag table and
// off-screen bitmap that go with them. Writes to either RAM go through cell_write, which marks the
// same video_dirty_cells entry for a given offset; sprite RAM is stored without flags and latched
// into its buffers on request. No function here assigns the RAM pointers and sizes: videoram_size
// must be set before generic_vh_start, and each RAM pointer before its read and write handlers,
// which do not test for null.
uint8_t* videoram = nullptr;
int32_t videoram_size = 0;
uint8_t* colorram = nullptr;
uint8_t* spriteram = nullptr;
int32_t spriteram_size = 0;
uint8_t* spriteram2 = nullptr;
int32_t spriteram2_size = 0;
uint8_t* spriteram_buffered = nullptr;
uint8_t* spriteram2_buffered = nullptr;
uint8_t* video_dirty_cells = nullptr;
Bitmap* video_temp_bitmap = nullptr;

namespace {
int32_t alloc_temp_bitmap(int width, int height) {
    // An existing screen bitmap decides the depth; Machine->color_depth serves only while there is
    // none.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    video_temp_bitmap = host_bitmap_alloc(width, height, depth);
    return video_temp_bitmap ? 0 : 1;
}
}  // namespace

int32_t generic_vh_start_temp_bitmap() {
    return alloc_temp_bitmap(Machine->drv->screen_width, Machine->drv->screen_height);
}

int32_t generic_vh_start() { return generic_vh_start_sized(Machine->drv->screen_width, Machine->drv->screen_height); }

int32_t generic_vh_start_sized(int width, int height) {
    // Cleared before any check, so each failure return leaves both pointers null. Earlier
    // allocations are dropped without being freed, so generic_vh_shutdown has to run before a
    // second start.
    video_dirty_cells = nullptr;
    video_temp_bitmap = nullptr;
    if (videoram_size <= 0) {
        logerror("Error: generic_vh_start() called but videoram_size not initialized\n");
        return 1;
    }
    video_dirty_cells = static_cast<uint8_t*>(std::malloc(videoram_size));
    if (!video_dirty_cells) return 1;
    // cell_write flags only changes, so whatever the RAM already holds has to count as undrawn
    // from the start.
    std::memset(video_dirty_cells, 1, videoram_size);
    if (alloc_temp_bitmap(width, height) != 0) {
        std::free(video_dirty_cells);
        video_dirty_cells = nullptr;
        return 1;
    }
    return 0;
}

void generic_vh_shutdown() {
    std::free(video_dirty_cells);
    // With the pointer null, later cell writes still store their data, just without flags.
    video_dirty_cells = nullptr;
    generic_vh_shutdown_temp_bitmap();
}

void generic_vh_shutdown_temp_bitmap() {
    host_bitmap_free(video_temp_bitmap);
    video_temp_bitmap = nullptr;
}

void generic_mark_all_dirty() {
    // The sign test comes before the cast, because a negative size would turn into a huge size_t.
    if (video_dirty_cells && videoram_size > 0) std::memset(video_dirty_cells, 1, static_cast<size_t>(videoram_size));
}

void generic_temp_bitmap_refresh(Bitmap* bitmap, int32_t full_refresh) {
    if (!full_refresh || !video_temp_bitmap) return;
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
}

uint32_t generic_videoram_r(uint32_t offset) { return videoram[offset]; }
uint32_t generic_colorram_r(uint32_t offset) { return colorram[offset]; }
uint32_t generic_spriteram_r(uint32_t offset) { return spriteram[offset]; }
uint32_t generic_spriteram2_r(uint32_t offset) { return spriteram2[offset]; }

namespace {
// A cell write marks the cell for redrawing when its value changes. The flag
// table covers videoram_size cells; writes past it are stored unflagged.
void cell_write(uint8_t* ram, uint32_t offset, uint32_t data) {
    const uint8_t v = static_cast<uint8_t>(data);
    if (ram[offset] == v) return;
    if (video_dirty_cells && offset < static_cast<uint32_t>(videoram_size)) video_dirty_cells[offset] = 1;
    ram[offset] = v;
}
}  // namespace

void generic_videoram_w(uint32_t offset, uint32_t data) { cell_write(videoram, offset, data); }
void generic_colorram_w(uint32_t offset, uint32_t data) { cell_write(colorram, offset, data); }
void generic_spriteram_w(uint32_t offset, uint32_t data) { spriteram[offset] = static_cast<uint8_t>(data); }
void generic_spriteram2_w(uint32_t offset, uint32_t data) { spriteram2[offset] = static_cast<uint8_t>(data); }

void generic_spriteram_buffer_w(uint32_t, uint32_t) {
    if (spriteram_buffered && spriteram && spriteram_size > 0) std::memcpy(spriteram_buffered, spriteram, spriteram_size);
}
void generic_spriteram2_buffer_w(uint32_t, uint32_t) {
    if (spriteram2_buffered && spriteram2 && spriteram2_size > 0)
        std::memcpy(spriteram2_buffered, spriteram2, spriteram2_size);
}
void spriteram_buffer_fill(const uint8_t* source, int32_t length) {
    // A length of 512 with a spriteram_size of 256 copies 256 bytes; a shorter length leaves the
    // rest of the buffer as it was.
    if (spriteram_buffered && source && length > 0) std::memcpy(spriteram_buffered, source, std::min(length, spriteram_size));
}
void spriteram2_buffer_fill(const uint8_t* source, int32_t length) {
    if (spriteram2_buffered && source && length > 0)
        std::memcpy(spriteram2_buffered, source, std::min(length, spriteram2_size));
}
