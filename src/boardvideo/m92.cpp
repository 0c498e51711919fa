// M92 video: three playfields through split tilemaps, drawn in bands.
#include "boardvideo/m92.h"

#include <algorithm>
#include <cstring>

#include "core/input.h"
#include "core/machine.h"
#include "core/ui_services.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Keeps the CPU's writes as video RAM, register and control state, and turns that state into the
// screen one band of lines at a time. Scroll registers are just stored, control writes also choose
// a playfield's page, width and visibility, and video RAM writes mark tiles for fetching again.
// m92_draw_lines does the drawing: it loads the scroll from the registers as they stand, clips the
// tilemaps to the band, then puts sprites between and above the back and front halves of the
// playfields. m92_vh_start has to succeed first, as nothing is drawn without the tilemaps.
uint8_t* m92_vram_data = nullptr;
uint8_t* m92_spritecontrol = nullptr;
int32_t m92_raster_enable = 1;
int32_t m92_raster_machine = 0;
// Mode 0 copies the sprites on m92_sprite_dma_w and takes their number from m92_spritecontrol[0].
// Mode 1 copies them on a write to sprite control offset 8 and walks all 256 entries.
int32_t m92_sprite_buffer_mode = 0;
int32_t m92_game_kludge = 0;
int32_t m92_is_rtypeleo = 0;
int32_t m92_raster_irq_position = 0;

namespace {

constexpr uint32_t SPRITE_RAM_SIZE = 0x800;

uint8_t pf_regs[3][8];
uint8_t control[8];

// base is the video RAM address of the map's page, a multiple of 0x4000. old_base keeps the
// previous one, so that a control write can tell when cached tiles belong to another page.
struct Playfield {
    int enable = 0, rowscroll = 0, wide = 0;
    uint32_t base = 0, old_base = 0;
};
Playfield pf[3];
// Byte offset of the last sprite entry, from which the loops walk down to 0; -8 means an empty
// list.
int sprite_list_end = -8;

Tilemap* pf1_layer = nullptr;
Tilemap* pf1_wide_layer = nullptr;
Tilemap* pf2_layer = nullptr;
Tilemap* pf3_layer = nullptr;
Tilemap* pf3_wide_layer = nullptr;
Tilemap* high_layer = nullptr;

// One tile of a map whose page is `base`; addresses wrap at 64 KB.
void tile(uint32_t base, int col, int row, bool wide, bool pf3) {
    const GraphicsSet* g = Machine->gfx[0];
    if (!g || !m92_vram_data) return;
    // A tile is 4 bytes, so a row is 256 bytes at 64 columns and 512 at 128. With base 0x4000,
    // column 3 of row 2 lies at 0x420C in the narrow map and at 0x440C in the wide one.
    const uint32_t at = (base + 4u * static_cast<uint32_t>(col) + (wide ? 512u : 256u) * static_cast<uint32_t>(row)) & 0xFFFF;
    const uint8_t* t = m92_vram_data + at;
    const uint8_t* t3 = m92_vram_data + ((at + 3) & 0xFFFF);
    const uint8_t b0 = t[0], b1 = m92_vram_data[(at + 1) & 0xFFFF], b2 = m92_vram_data[(at + 2) & 0xFFFF], b3 = *t3;
    tile_info_set(g, b0 | b1 << 8, b2 & 0x3Fu);
    // The split value picks one of the layer's transmasks. Bit 0 of byte 3 overrides bit 7 of byte
    // 2, except on playfield 3, which uses just classes 0 and 1.
    int split = (b2 & 0x80) ? 1 : 0;
    if (!pf3 && (b3 & 1)) split = 2;
    tile_info.flags = static_cast<uint8_t>(((b3 & 2) ? TILE_FLIPX : 0) | ((b3 & 4) ? TILE_FLIPY : 0) | tile_split(split));
    tile_info.priority = 0;
}
void pf1_info(int c, int r) { tile(pf[0].base, c, r, false, false); }
void pf1_wide_info(int c, int r) { tile(pf[0].base, c, r, true, false); }
void pf2_info(int c, int r) { tile(pf[1].base, c, r, false, false); }
void pf3_info(int c, int r) { tile(pf[2].base, c, r, false, true); }
void pf3_wide_info(int c, int r) { tile(pf[2].base, c, r, true, true); }
void high_info(int c, int r) { tile(0xC000, c, r, false, false); }

Tilemap* layer(TileInfoCallback info, int type, int cols) {
    Tilemap* t = tilemap_new(info, type, 8, 8, cols, 64);
    if (!t) return nullptr;
    t->transparent_pen = type & TILEMAP_TRANSPARENT ? 0 : -1;
    // One bit per pen: class 0 names all 16 pens, class 1 pens 0 to 7 and class 2 pen 0 alone. The
    // masks divide a tile's pens between the back and front copies.
    t->transmask[0] = 0xFFFF;
    t->transmask[1] = 0x00FF;
    t->transmask[2] = 0x0001;
    return t;
}

uint16_t vram_word(uint32_t at) {
    return m92_vram_data ? static_cast<uint16_t>(m92_vram_data[at & 0xFFFF] | m92_vram_data[(at + 1) & 0xFFFF] << 8) : 0;
}

// With row scroll, 512 words from the table replace x, one per pixel row of the map. A table takes
// 0x400 bytes, so those at 0xF400, 0xF800 and 0xFC00 adjoin. Without it the row count has to
// return to 1 so that a single x moves the whole map. add applies either way.
void set_scroll(Tilemap* t, bool rowscroll, uint32_t table, int x, int add, int y) {
    if (!t) return;
    if (rowscroll) {
        tilemap_change_scroll_rows(t, 512);
        for (int r = 0; r < 512; r++) tilemap_change_scrollx(t, r, vram_word(table + 2u * static_cast<uint32_t>(r)) + add);
    } else {
        tilemap_change_scroll_rows(t, 1);
        tilemap_change_scrollx(t, 0, x + add);
    }
    tilemap_change_scrolly(t, 0, y);
    t->scrolled = 1;
}

int reg_x(int p) { return pf_regs[p][5] * 256 + pf_regs[p][4]; }
int reg_y(int p) { return pf_regs[p][1] * 256 + pf_regs[p][0]; }

void update_scroll() {
    set_scroll(pf1_layer, pf[0].rowscroll, 0xF400, reg_x(0), 0, reg_y(0));
    // A wide map is 1024 pixels across against 512, and its offset is 256 more than the narrow
    // map's: 256 against 0 here, 252 against -4 for playfield 3.
    set_scroll(pf1_wide_layer, pf[0].rowscroll, 0xF400, reg_x(0), 256, reg_y(0));
    set_scroll(pf2_layer, pf[1].rowscroll, 0xF800, reg_x(1), -2, reg_y(1));
    set_scroll(pf3_layer, pf[2].rowscroll, 0xFC00, reg_x(2), -4, reg_y(2));
    set_scroll(pf3_wide_layer, pf[2].rowscroll, 0xFC00, reg_x(2), 252, reg_y(2));
    if (m92_sprite_buffer_mode == 1) sprite_list_end = 2040;
    if (high_layer) set_scroll(high_layer, false, 0, reg_x(0), 0, reg_y(0));
}

const uint8_t* sprite_list() { return spriteram_buffered ? spriteram_buffered : spriteram; }

void mark_sprite_colors() {
    // This has to run before draw_sprites, which uses the end set here. The register holds 256
    // minus the count: 0xF0 means 16 sprites and an end of 120, while 0 is masked to no sprites
    // and an end of -8.
    if (m92_sprite_buffer_mode == 0) {
        const int count = m92_spritecontrol ? (256 - m92_spritecontrol[0]) & 0xFF : 0;
        sprite_list_end = count * 8 - 8;
    }
    const GraphicsSet* g = Machine->gfx[1];
    const uint8_t* list = sprite_list();
    if (!g || !list || !colors_in_use || !g->pen_usage) return;
    uint32_t masks[64] = {};
    const uint32_t count_mask = static_cast<uint32_t>(g->total_elements) - 1;
    for (int offs = std::min(sprite_list_end, 2040); offs >= 0; offs -= 8) {
        const uint8_t* s = list + offs;
        const int y = (s[0] | s[1] << 8) & 0x1FF, x = (s[6] | s[7] << 8) & 0x1FF;
        if (!x || !y) continue;
        const int rows = 1 << ((s[1] >> 1) & 3), cols = 1 << ((s[1] >> 3) & 3);
        const uint32_t code = static_cast<uint32_t>(s[2] | s[3] << 8);
        for (int k = 0; k < cols; k++)
            for (int j = 0; j < rows; j++) masks[s[4] & 0x3F] |= g->pen_usage[(code + 8u * k + j) & count_mask];
    }
    const int first = Machine->drv->gfxdecodeinfo ? Machine->drv->gfxdecodeinfo[1].color_codes_start : 0;
    for (int c = 0; c < 64; c++)
        for (int p = 1; p < 16; p++)
            if (masks[c] & (1u << p) && first + 16 * c + p < Machine->drv->total_colors)
                colors_in_use[first + 16 * c + p] |= COLOR_USE_VISIBLE | COLOR_USE_CACHED;
}

void draw_sprites(Bitmap* bitmap, const ClipRect& clip, int pass) {
    const GraphicsSet* g = Machine->gfx[1];
    const uint8_t* list = sprite_list();
    if (!g || !list) return;
    // Walking down from the end paints entry 0 last, so lower entries lie on top. The limit of
    // 2040 is the last entry of a 0x800-byte list. A zero x or y hides the sprite, and
    // mark_sprite_colors skips the same ones.
    for (int offs = std::min(sprite_list_end, 2040); offs >= 0; offs -= 8) {
        const uint8_t* s = list + offs;
        const int y = (s[0] | s[1] << 8) & 0x1FF, x = (s[6] | s[7] << 8) & 0x1FF;
        if (!x || !y || (s[4] >> 7) != pass) continue;
        const int rows = 1 << ((s[1] >> 1) & 3), cols = 1 << ((s[1] >> 3) & 3);
        const uint32_t code = static_cast<uint32_t>(s[2] | s[3] << 8);
        const int colour = s[4] & 0x3F, flipx = s[5] & 1, flipy = s[5] & 2;
        // Flipped columns are laid from right to left. With two columns and x at 100, the plain
        // sprite goes to 84 and then 100, the flipped one to 100 and then 84.
        int sx = x - 16 + (flipx && cols >= 2 ? 16 : 0);
        for (int k = 0; k < cols; k++) {
            // Rows are drawn from the bottom up. For two rows and code 0x100 the plain sprite
            // starts with 0x101 and steps back to 0x100, while flipy starts with 0x100 and steps
            // forward.
            uint32_t element = code + 8u * static_cast<uint32_t>(k) + (flipy ? 0u : static_cast<uint32_t>(rows - 1));
            int sy = 496 - y;
            for (int j = 0; j < rows; j++) {
                drawgfx(bitmap, g, element, static_cast<uint32_t>(colour), flipx, flipy, sx, sy, &clip,
                        TRANSPARENCY_ONE_PEN, 0);
                element += flipy ? 1 : static_cast<uint32_t>(-1);
                sy -= 16;
            }
            sx += flipx ? -16 : 16;
        }
    }
}

void enable_pair(Tilemap* narrow, Tilemap* wide, int enable, int is_wide) {
    if (narrow) tilemap_change_enable(narrow, enable && !is_wide);
    if (wide) tilemap_change_enable(wide, enable && is_wide);
}

// In this mode page 0xC000 has a tilemap of its own, which m92_videoram_w keeps marked, so
// switching playfield 1 to that page needs no refetch.
Tilemap* pf1_or_high() { return m92_is_rtypeleo && pf[0].base == 0xC000 ? high_layer : pf1_layer; }

void draw_layers(Bitmap* bitmap, const ClipRect& clip) {
    tilemap_fetch_tiles(pf[2].wide ? pf3_wide_layer : pf3_layer);
    tilemap_fetch_tiles(pf2_layer);
    tilemap_fetch_tiles(pf[0].wide ? pf1_wide_layer : pf1_layer);
    if (high_layer) tilemap_fetch_tiles(high_layer);
    palette_reset_used_colors();
    mark_sprite_colors();
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    // Playfield 3 is the backdrop. When it is off the band is filled instead, so that the previous
    // picture does not remain. Both widths are copied below because enable_pair leaves at most one
    // of them enabled.
    if (pf[2].enable) {
        tilemap_copy_to_bitmap(bitmap, pf3_wide_layer, TILEMAP_BACK);
        tilemap_copy_to_bitmap(bitmap, pf3_layer, TILEMAP_BACK);
    } else {
        bitmap_paint_rect(bitmap, transparent_platform_pen, &clip);
    }
    tilemap_copy_to_bitmap(bitmap, pf2_layer, TILEMAP_BACK);
    tilemap_copy_to_bitmap(bitmap, pf1_wide_layer, TILEMAP_BACK);
    tilemap_copy_to_bitmap(bitmap, pf1_or_high(), TILEMAP_BACK);
    draw_sprites(bitmap, clip, 0);
    tilemap_copy_to_bitmap(bitmap, pf3_wide_layer, 0);
    tilemap_copy_to_bitmap(bitmap, pf3_layer, 0);
    tilemap_copy_to_bitmap(bitmap, pf2_layer, 0);
    tilemap_copy_to_bitmap(bitmap, pf1_wide_layer, 0);
    tilemap_copy_to_bitmap(bitmap, pf1_or_high(), 0);
    draw_sprites(bitmap, clip, 1);
}

void mark(Tilemap* t, int col, int row) {
    if (t) tilemap_invalidate_tile(t, col, row);
}

}  // namespace

uint32_t m92_videoram_r(uint32_t offset) { return m92_vram_data && offset < 0x10000 ? m92_vram_data[offset] : 0xFF; }

void m92_videoram_w(uint32_t offset, uint32_t data) {
    if (!m92_vram_data || offset >= 0x10000) return;
    m92_vram_data[offset] = static_cast<uint8_t>(data);
    const uint32_t page = offset & 0xC000;
    // This undoes the address sum in tile: for maps at base 0, offset 0x604 is column 1 of row 6
    // in the narrow map and column 1 of row 3 in the wide one.
    const int col = static_cast<int>((offset / 4) & 63), row = static_cast<int>((offset / 256) & 63);
    const int wcol = static_cast<int>((offset / 4) & 127), wrow = static_cast<int>((offset / 512) & 63);
    if (m92_is_rtypeleo) {
        if (page == 0xC000) {
            mark(high_layer, col, row);
            return;
        }
        mark(pf1_layer, col, row);
    } else if (page == pf[0].base || page == pf[0].base + 0x4000) {
        mark(pf1_layer, col, row);
        mark(pf1_wide_layer, wcol, wrow);
    }
    if (page == pf[1].base) mark(pf2_layer, col, row);
    // A wide map takes 128 * 64 * 4 = 0x8000 bytes and so reaches into the page after its base.
    // Playfield 2 has a narrow tilemap only, for which one page is enough.
    if (page == pf[2].base || page == pf[2].base + 0x4000) {
        mark(pf3_layer, col, row);
        mark(pf3_wide_layer, wcol, wrow);
    }
}

void m92_pf1_w(uint32_t offset, uint32_t data) { pf_regs[0][offset & 7] = static_cast<uint8_t>(data); }
void m92_pf2_w(uint32_t offset, uint32_t data) { pf_regs[1][offset & 7] = static_cast<uint8_t>(data); }
void m92_pf3_w(uint32_t offset, uint32_t data) { pf_regs[2][offset & 7] = static_cast<uint8_t>(data); }

void m92_pf_control_w(uint32_t offset, uint32_t data) {
    offset &= 7;
    control[offset] = static_cast<uint8_t>(data);
    switch (offset) {
        // Bit 4 turns the playfield off, bit 6 selects row scroll, bit 2 the wide map and bits 0
        // and 1 the page: 0x45 means on, with row scroll, wide, at base 0x4000.
        case 0: {
            Playfield& p = pf[0];
            p.enable = !(data & 0x10);
            p.rowscroll = (data & 0x40) != 0;
            p.base = (data & 3) * 0x4000;
            p.wide = (data & 4) != 0;
            if (high_layer) tilemap_change_enable(high_layer, p.enable);
            enable_pair(pf1_layer, pf1_wide_layer, p.enable, p.wide);
            if (!m92_is_rtypeleo && p.base != p.old_base) {
                if (pf1_layer) tilemap_invalidate_all_tiles(pf1_layer);
                if (pf1_wide_layer) tilemap_invalidate_all_tiles(pf1_wide_layer);
            }
            p.old_base = p.base;
            break;
        }
        case 2: {
            Playfield& p = pf[1];
            p.rowscroll = (data & 0x40) != 0;
            p.enable = !(data & 0x10);
            if (pf2_layer) tilemap_change_enable(pf2_layer, p.enable);
            p.wide = (data & 4) != 0;
            p.base = (data & 3) * 0x4000;
            if (p.base != p.old_base && pf2_layer) tilemap_invalidate_all_tiles(pf2_layer);
            p.old_base = p.base;
            break;
        }
        case 4: {
            Playfield& p = pf[2];
            p.rowscroll = (data & 0x40) != 0;
            p.wide = (data & 4) != 0;
            p.enable = !(data & 0x10);
            enable_pair(pf3_layer, pf3_wide_layer, p.enable, p.wide);
            p.base = (data & 3) * 0x4000;
            if (p.base != p.old_base) {
                if (pf3_layer) tilemap_invalidate_all_tiles(pf3_layer);
                if (pf3_wide_layer) tilemap_invalidate_all_tiles(pf3_wide_layer);
            }
            p.old_base = p.base;
            break;
        }
        case 6:
        case 7:
            // Either byte rebuilds the position, so it is a mixture between the two writes. Taking
            // off 128 turns a screen line into a scroll line: 0x0100 gives 128.
            m92_raster_irq_position = control[7] * 256 + control[6] - 128;
            if (!m92_raster_machine && m92_raster_enable && m92_raster_irq_position > 128)
                ui_message_printf("WARNING!  RASTER IRQ ON NON-RASTER MACHINE DRIVER!");
            break;
        default: break;
    }
}

void m92_sprite_dma_w(uint32_t offset, uint32_t) {
    if (m92_sprite_buffer_mode != 0 || offset != 0) return;
    generic_spriteram_buffer_w(0, 0);
    m92_sprite_interrupt();
}

void m92_spritecontrol_w(uint32_t offset, uint32_t data) {
    if (m92_spritecontrol && offset < 16) m92_spritecontrol[offset] = static_cast<uint8_t>(data);
    if (offset == 8 && m92_sprite_buffer_mode == 1) {
        // The list is copied before sprite RAM is cleared, and the interrupt is raised last, when
        // both are done.
        generic_spriteram_buffer_w(0, 0);
        if (spriteram) std::memset(spriteram, 0, SPRITE_RAM_SIZE);
        m92_sprite_interrupt();
    }
}

int32_t m92_vh_start() {
    pf1_layer = layer(pf1_info, TILEMAP_SPLIT | TILEMAP_TRANSPARENT, 64);
    pf1_wide_layer = layer(pf1_wide_info, TILEMAP_SPLIT | TILEMAP_TRANSPARENT, 128);
    pf2_layer = layer(pf2_info, TILEMAP_SPLIT | TILEMAP_TRANSPARENT, 64);
    pf3_layer = layer(pf3_info, TILEMAP_SPLIT, 64);
    pf3_wide_layer = layer(pf3_wide_info, TILEMAP_SPLIT, 128);
    high_layer = m92_is_rtypeleo ? layer(high_info, TILEMAP_SPLIT | TILEMAP_TRANSPARENT, 64) : nullptr;
    if (!pf1_layer || !pf1_wide_layer || !pf2_layer || !pf3_layer || !pf3_wide_layer ||
        (m92_is_rtypeleo && !high_layer)) {
        m92_vh_stop();
        return 1;
    }
    m92_video_reset_state();
    // Until the control registers are written the narrow maps are shown.
    tilemap_change_enable(pf1_wide_layer, 0);
    tilemap_change_enable(pf3_wide_layer, 0);
    if (spriteram) std::memset(spriteram, 0, SPRITE_RAM_SIZE);
    if (spriteram_buffered) std::memset(spriteram_buffered, 0, std::min<size_t>(SPRITE_RAM_SIZE, spriteram_size > 0 ? spriteram_size : 0));
    return 0;
}

void m92_vh_stop() { pf1_layer = pf1_wide_layer = pf2_layer = pf3_layer = pf3_wide_layer = high_layer = nullptr; }

// Draws nothing, since m92_draw_lines fills the bitmap; it just lets F1 toggle m92_raster_enable.
void m92_vh_update(Bitmap*, int32_t) {
    if (!input_code_pressed_once(KEYCODE_F1)) return;
    m92_raster_enable ^= 1;
    ui_message_printf(m92_raster_enable ? "Raster IRQ enabled" : "Raster IRQ disabled");
}

void m92_draw_lines(Bitmap* bitmap, int first, int last) {
    if (!bitmap || !pf1_layer) return;
    const ClipRect& visible = Machine->drv->visible_area;
    ClipRect clip{visible.min_x, visible.max_x, std::max(first + 128, visible.min_y), std::min(last + 128, visible.max_y)};
    if (clip.min_y > clip.max_y) return;
    update_scroll();
    for (Tilemap* t : {pf1_layer, pf1_wide_layer, pf2_layer, pf3_layer, pf3_wide_layer, high_layer})
        if (t) tilemap_change_clip(t, &clip);
    draw_layers(bitmap, clip);
}

// m92_vh_start runs this after creating the tilemaps. Video RAM, the sprite control bytes and the
// board settings keep their values.
void m92_video_reset_state() {
    std::memset(pf_regs, 0, sizeof(pf_regs));
    std::memset(control, 0, sizeof(control));
    for (Playfield& p : pf) p = Playfield{};
    sprite_list_end = -8;
    m92_raster_irq_position = 0;
}
