// Irem M107 board: ports, interrupts, inits and video.
#include "boardvideo/m107.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "boardlogic/m92.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/ui_services.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Emulates the ports, interrupts and video of a board whose screen is drawn in bands during the
// frame. Control writes set the scroll, tile map bases and raster line, and m107_raster_interrupt
// draws the lines finished so far through m107_draw_lines before it returns a vector. Sprites are
// drawn from a copy that a DMA write takes of the sprite RAM. m107_vh_start must run first, since
// nothing is drawn while the layers are null.
uint8_t* m107_vram_data = nullptr;
int32_t m107_vector_base = 128;
int32_t m107_raster_enable = 0;
int32_t m107_vblank_phase = 0;
int32_t m107_first_undrawn = 0;
int32_t m107_raster_irq_position = 0;

namespace {

constexpr uint32_t SPRITE_LIST_SIZE = 0x1000;
// Bytes 0 to 15 hold four scroll bytes per playfield: y low, y high, x low, x high. Bytes 16 to 23
// hold two setting bytes per playfield, and 30 and 31 the raster line.
uint8_t control[32];
struct Playfield {
    int rowscroll = 0, enable = 1;
    uint32_t base = 0;
};
Playfield pf[4];
Tilemap* layers[4] = {};
uint8_t* sprite_buffer = nullptr;
constexpr int X_ADJUST[4] = {3, 1, -1, -3};
constexpr uint32_t ROWSCROLL_TABLE[4] = {0xE800, 0xF400, 0xF800, 0xFC00};

// A cell is four bytes: code low, code high, colour, flags. A row of 64 cells takes 256 bytes, so
// a map spans 0x4000 bytes and may wrap: with base 0xF000, row 20 starts at 0x10400 and is read
// from 0x0400.
void tile(int p, int col, int row) {
    const GraphicsSet* g = Machine->gfx[0];
    if (!g || !m107_vram_data) return;
    const uint32_t at = pf[p].base + 4u * static_cast<uint32_t>(col) + 256u * static_cast<uint32_t>(row);
    auto byte = [&](uint32_t i) { return m107_vram_data[(at + i) & 0xFFFF]; };
    const uint8_t b3 = byte(3);
    const uint32_t code = (byte(0) | byte(1) << 8) + ((b3 & 0x10) ? 0x10000u : 0u);
    tile_info_set(g, code, byte(2) & 0x7Fu);
    tile_info.flags = static_cast<uint8_t>(((b3 & 4) ? TILE_FLIPX : 0) | ((b3 & 8) ? TILE_FLIPY : 0));
    // Only the first two playfields are split by priority; m107_draw_lines copies the other two
    // once, with priority 0.
    tile_info.priority = p < 2 ? static_cast<uint8_t>((b3 >> 1) & 1) : 0;
}
void tile_a(int c, int r) { tile(0, c, r); }
void tile_b(int c, int r) { tile(1, c, r); }
void tile_c(int c, int r) { tile(2, c, r); }
void tile_d(int c, int r) { tile(3, c, r); }

uint16_t vram_word(uint32_t at) {
    return m107_vram_data ? static_cast<uint16_t>(m107_vram_data[at & 0xFFFF] | m107_vram_data[(at + 1) & 0xFFFF] << 8) : 0;
}

void update_scroll() {
    for (int p = 0; p < 4; p++) {
        Tilemap* t = layers[p];
        if (!t) continue;
        const int x = control[4 * p + 3] * 256 + control[4 * p + 2];
        const int y = control[4 * p + 1] * 256 + control[4 * p];
        if (pf[p].rowscroll) {
            tilemap_change_scroll_rows(t, 512);
            // Each table holds 512 words in video RAM, one per pixel row. These replace the
            // register x, and X_ADJUST is not added.
            for (int r = 0; r < 512; r++) tilemap_change_scrollx(t, r, vram_word(ROWSCROLL_TABLE[p] + 2u * r));
        } else {
            tilemap_change_scroll_rows(t, 1);
            tilemap_change_scrollx(t, 0, x + X_ADJUST[p]);
        }
        tilemap_change_scrolly(t, 0, y);
        t->scrolled = 1;
    }
}

void mark_sprite_colors() {
    const GraphicsSet* g = Machine->gfx[1];
    if (!g || !sprite_buffer || !colors_in_use || !g->pen_usage) return;
    uint32_t masks[128] = {};
    for (uint32_t offs = 0; offs < SPRITE_LIST_SIZE; offs += 8) {
        const uint8_t* s = sprite_buffer + offs;
        const int rows = 1 << ((s[1] >> 3) & 3);
        const uint32_t code = static_cast<uint32_t>(s[2] | s[3] << 8);
        for (int i = 0; i < rows * 8; i++) masks[s[4] & 0x7F] |= g->pen_usage[(code + static_cast<uint32_t>(i)) & 0x7FFF];
    }
    const int first = Machine->drv->gfxdecodeinfo ? Machine->drv->gfxdecodeinfo[1].color_codes_start : 0;
    // Pen 0 is left out because draw_sprites treats it as transparent.
    for (int c = 0; c < 128; c++)
        for (int p = 1; p < 16; p++)
            if (masks[c] & (1u << p) && first + 16 * c + p < Machine->drv->total_colors)
                colors_in_use[first + 16 * c + p] |= COLOR_USE_VISIBLE | COLOR_USE_CACHED;
}

void draw_sprites(Bitmap* bitmap, const ClipRect& clip, int pass) {
    const GraphicsSet* g = Machine->gfx[1];
    if (!g || !sprite_buffer) return;
    // Entries go last to first, so an earlier entry covers a later one.
    for (int offs = static_cast<int>(SPRITE_LIST_SIZE) - 8; offs >= 0; offs -= 8) {
        const uint8_t* s = sprite_buffer + offs;
        const int y = s[0] | (s[1] & 1) << 8, x = (s[6] | s[7] << 8) & 0x1FF;
        if (!x || !y || (s[4] >> 7) != pass) continue;
        const int rows = 1 << ((s[1] >> 3) & 3);
        const int flipx = s[5] & 1, flipy = s[5] & 2;
        // Tiles are drawn from the bottom up, so an unflipped sprite starts at its last code. With
        // 4 rows and y 200 they land at 296, 280, 264 and 248 with codes +3, +2, +1 and +0; a
        // vertical flip counts up from +0 instead.
        uint32_t element = static_cast<uint32_t>((s[2] | s[3] << 8) & 0x7FFF) + (flipy ? 0u : static_cast<uint32_t>(rows - 1));
        int sy = 496 - y;
        for (int j = 0; j < rows; j++) {
            drawgfx(bitmap, g, element, s[4] & 0x7Fu, flipx, flipy, x - 16, sy, &clip, TRANSPARENCY_ONE_PEN, 0);
            element += flipy ? 1 : static_cast<uint32_t>(-1);
            sy -= 16;
        }
    }
}

bool skipped() { return host_frame_skip_check() != 0; }

void f1_toggle() {
    if (!input_code_pressed_once(KEYCODE_F1)) return;
    m107_raster_enable ^= 1;
    ui_message_printf(m107_raster_enable ? "Raster IRQ enabled" : "Raster IRQ disabled");
}

void common_init(int vector_base, int raster_enable) {
    irem_v33_copy_reset_area();
    irem_v33_set_bank(1, 0xA0000);
    uint8_t* sound = memory_region_base(MEMREGION_CPU2);
    // Repeats the last 16 bytes of the first 128K at the top of the 1 MB space, where a CPU of the
    // 8086 family starts after reset. The size check keeps the copy inside the region.
    if (sound && memory_region_size(MEMREGION_CPU2) >= 0x100000) std::memcpy(sound + 0xFFFF0, sound + 0x1FFF0, 16);
    m107_vector_base = vector_base;
    m107_raster_enable = raster_enable;
    m107_first_undrawn = 0;
    m107_vblank_phase = 0;
}

}  // namespace

// Bit 7 is forced high outside the vertical blank phase; during it the port's own bit passes
// through.
uint32_t m107_status_r(uint32_t) {
    const uint32_t v = read_input_port(4) & 0xFF;
    return m107_vblank_phase ? v : v | 0x80;
}
void m107_soundlatch_w(uint32_t offset, uint32_t data) {
    if (offset == 0) write_sound_latch1_w(0, data);
}
void m107_coincounter_w(uint32_t offset, uint32_t data) {
    if (offset != 0) return;
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
}
void m107_bankswitch_w(uint32_t offset, uint32_t data) {
    if (offset == 0) irem_v33_set_bank(1, 0x100000 + (data & 7) * 0x10000);
}

uint32_t m107_videoram_r(uint32_t offset) { return m107_vram_data && offset < 0x10000 ? m107_vram_data[offset] : 0xFF; }
void m107_videoram_w(uint32_t offset, uint32_t data) {
    if (!m107_vram_data || offset >= 0x10000) return;
    m107_vram_data[offset] = static_cast<uint8_t>(data);
    // Marks the cell in the playfields based at the 16K page of the write. Offset 0x4508 gives
    // page 0x4000, column 2 and row 5.
    const uint32_t page = offset & 0xC000;
    for (int p = 0; p < 4; p++)
        if (layers[p] && pf[p].base == page)
            tilemap_invalidate_tile(layers[p], static_cast<int>((offset / 4) & 63), static_cast<int>((offset / 256) & 63));
}

void m107_control_w(uint32_t offset, uint32_t data) {
    offset &= 31;
    control[offset] = static_cast<uint8_t>(data);
    // A write to either byte of a pair updates the playfield from both stored bytes. In the first,
    // bit 7 disables the layer and bit 1 turns on row scroll.
    if (offset >= 16 && offset <= 23) {
        const int p = static_cast<int>((offset - 16) / 2);
        const uint8_t first = control[16 + 2 * p], second = control[17 + 2 * p];
        pf[p].rowscroll = (first & 2) != 0;
        pf[p].enable = !(first & 0x80);
        if (layers[p]) tilemap_change_enable(layers[p], pf[p].enable);
        const uint32_t base = (second & 15u) * 0x1000;
        // A new base changes where every cell is read from, so all cached tiles are stale;
        // rewriting the same base keeps them.
        if (base != pf[p].base) {
            pf[p].base = base;
            if (layers[p]) tilemap_invalidate_all_tiles(layers[p]);
        }
    }
    if (offset == 30 || offset == 31) m107_raster_irq_position = control[31] * 256 + control[30] - 128;
}

void m107_sprite_dma_w(uint32_t offset, uint32_t) {
    if (offset == 0 && sprite_buffer && spriteram)
        std::memcpy(sprite_buffer, spriteram, std::min<size_t>(SPRITE_LIST_SIZE, spriteram_size > 0 ? spriteram_size : 0));
}

int32_t m107_raster_interrupt() {
    const int i = interrupt_loop_index();
    const int line = 256 - i;
    f1_toggle();
    if (m107_raster_enable && line == m107_raster_irq_position) {
        // The band is drawn before the vector is returned, so it shows the registers as they were
        // before the handler changes them. The start line moves on even when drawing is skipped.
        if (!skipped()) m107_draw_lines(Machine->scrbitmap, m107_first_undrawn, line);
        m107_first_undrawn = line + 1;
        return (m107_vector_base + 8) / 4;
    }
    if (i == 138) return (m107_vector_base + 12) / 4;
    // Draws the rest of the frame and starts the vertical blank phase, which ends at index 1.
    if (i == 8) {
        if (!skipped()) m107_draw_lines(Machine->scrbitmap, m107_first_undrawn, 248);
        m107_first_undrawn = 0;
        m107_vblank_phase = 1;
        return m107_vector_base / 4;
    }
    if (i == 1) m107_vblank_phase = 0;
    return interrupt_gen_none();
}

// Draws the screen even on skipped frames.
int32_t m107_vblank_interrupt() {
    m107_vblank_phase = 0;
    m107_draw_lines(Machine->scrbitmap, 0, 248);
    return m107_vector_base / 4;
}

int32_t m107_vh_start() {
    layers[0] = tilemap_new(tile_a, TILEMAP_TRANSPARENT, 8, 8, 64, 64);
    layers[1] = tilemap_new(tile_b, TILEMAP_TRANSPARENT, 8, 8, 64, 64);
    layers[2] = tilemap_new(tile_c, TILEMAP_TRANSPARENT, 8, 8, 64, 64);
    layers[3] = tilemap_new(tile_d, TILEMAP_OPAQUE, 8, 8, 64, 64);
    sprite_buffer = new (std::nothrow) uint8_t[SPRITE_LIST_SIZE]();
    // A failed allocation is undone through m107_vh_stop, which copes with a null sprite buffer,
    // and 1 is returned.
    if (!layers[0] || !layers[1] || !layers[2] || !layers[3] || !sprite_buffer) {
        m107_vh_stop();
        return 1;
    }
    for (int p = 0; p < 3; p++) layers[p]->transparent_pen = 0;
    for (Playfield& p : pf) p = Playfield{};
    return 0;
}

void m107_vh_stop() {
    delete[] sprite_buffer;
    sprite_buffer = nullptr;
    for (Tilemap*& t : layers) t = nullptr;
}

// Empty because the interrupt generators have already drawn the frame.
void m107_vh_update(Bitmap*, int32_t) {}

void m107_draw_lines(Bitmap* bitmap, int first, int last) {
    if (!bitmap || !layers[0]) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const ClipRect clip{visible.min_x, visible.max_x, std::max(first + 128, visible.min_y),
                        std::min(last + 128, visible.max_y)};
    if (clip.min_y > clip.max_y) return;
    update_scroll();
    for (Tilemap* t : layers) tilemap_change_clip(t, &clip);
    // Colours in use must be collected before the palette is applied. If that reports a change,
    // the cached pixels are dropped, so painting has to come after it.
    tilemap_fetch_tiles(nullptr);
    palette_reset_used_colors();
    mark_sprite_colors();
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    // The fill stands in for the opaque layer; without it, old pixels would show wherever the
    // layers above are transparent.
    if (pf[3].enable) tilemap_copy_to_bitmap(bitmap, layers[3], 0);
    else bitmap_paint_rect(bitmap, transparent_platform_pen, &clip);
    tilemap_copy_to_bitmap(bitmap, layers[2], 0);
    tilemap_copy_to_bitmap(bitmap, layers[1], 0);
    tilemap_copy_to_bitmap(bitmap, layers[0], 0);
    // Pass 0 sprites lie over the priority 0 tiles and under the priority 1 tiles; pass 1 sprites
    // cover everything.
    draw_sprites(bitmap, clip, 0);
    tilemap_copy_to_bitmap(bitmap, layers[1], 1);
    tilemap_copy_to_bitmap(bitmap, layers[0], 1);
    draw_sprites(bitmap, clip, 1);
}

// Base 32 yields vector 8 for vertical blank, 10 for the raster line and 11 for index 138; base
// 128 yields 32, 34 and 35.
void firebarr_init() { common_init(32, 1); }
void dsoccr94_init() { common_init(128, 0); }

void m107_reset_state() {
    std::memset(control, 0, sizeof(control));
    m107_raster_irq_position = 0;
    m107_first_undrawn = 0;
    m107_vblank_phase = 0;
}
