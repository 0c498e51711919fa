// Sega G80 raster video.
//
// The characters' two bitplanes are RAM at 0xE800 and 0xF800: a write marks
// the character changed, and the next redraw of a cell showing it (the
// program asks for one through bit 2 of the video port) decodes it again.
// The 64 character colours are written through colour RAM while bit 1 of
// the video port allows it; a character pen of colour 0 takes the pen of
// colour 0, so that the background shows through it. The whole character
// layer flips with bit 0 of the video port.
//
// The tile backgrounds are drawn cell by cell under the characters into the
// same temporary bitmap, from a map in ROM: Monster Bash windows a 32 x 32
// page of its map by bank; Pig Newton and Sindbad Mystery keep blocks of 32
// rows of 128 tiles. Space Odyssey pre-draws 4,096 tiles into a bitmap four
// screens long (horizontal or vertical by bank bit 1) and scrolls it over
// 1,024 steps, with an optional full-screen fill colour.
#include "boardvideo/segar.h"

#include <cstring>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"

uint8_t* segar_characterram = nullptr;
uint8_t* segar_characterram2 = nullptr;
uint8_t* segar_mem_colortable = nullptr;
uint8_t* segar_mem_bcolortable = nullptr;

namespace {

// A write makes a character CHANGED, and the first cell drawn with it decodes it and makes it
// REDECODED. That third state lets the other cells showing it in the same pass still count as
// changed, without decoding it again. The end of the pass sets it back to CLEAN.
constexpr uint8_t CHAR_CLEAN = 0, CHAR_CHANGED = 1, CHAR_REDECODED = 2;
constexpr uint8_t L8[8] = {0x00, 0x24, 0x49, 0x6D, 0x92, 0xB6, 0xDB, 0xFF};
constexpr uint8_t L4[4] = {0x00, 0x55, 0xAA, 0xFF};

// Port handlers change this state and the draw routines act on it. The refresh flags stay set
// until a draw has used them, so several writes between two frames cost one redraw.
struct State {
    uint8_t char_state[256];
    uint8_t char_shadow[64];
    // Tells an entry written as 0 from one never written, since both have a shadow of 0.
    uint8_t char_written[64];  // set once a colour write reached the entry
    uint8_t back_shadow[64];
    int colour_write, flip, background_flip, full_refresh, background_redraw, char_refresh;
    int background_palette, background_enable;
    // The bank's form depends on the game: a ready map offset for monsterb_tile, a packed number
    // for pignewt_tile, and a 4,096-tile page for spaceod_draw_screen.
    int bank, colour_set, colour_address, fill_colour, fill_enable, scroll;
};
State st{};
Bitmap* horizontal = nullptr;
Bitmap* vertical = nullptr;

void clear_state() { st = State{}; }

// Sets a colour from a byte: red and green 3 bits, blue 2.
void set_colour(int colour, uint32_t data) {
    // 0xC7 gives full red, no green and full blue.
    palette_change_color(colour, L8[data & 7], L8[(data >> 3) & 7], L4[(data >> 6) & 3]);
}

// Acts only when bit 7 changes, so a program that repeats the same value does not force a full
// redraw each time.
void toggle_background(uint32_t data) {
    if ((data & 0x80) && !st.background_enable) {
        st.background_enable = 1;
        st.full_refresh = 1;
    } else if (!(data & 0x80) && st.background_enable) {
        st.background_enable = 0;
        st.full_refresh = 1;
    }
}

void set_bank(int bank) {
    if (bank != st.bank) st.full_refresh = 1;
    st.bank = bank;
}

void set_colour_set(int set) {
    if (set != st.colour_set) st.full_refresh = 1;
    st.colour_set = set;
}

// Whether cell i is redrawn this frame (the character refresh marks cells
// showing changed characters).
bool cell_needs_drawing(int32_t i) {
    const uint8_t code = videoram[i];
    // Marking the cell dirty, not just drawing it, uses the same flag as a video RAM write.
    // Without a refresh request, a changed character stays undecoded until one of its cells is
    // redrawn for another reason.
    if (st.char_refresh && st.char_state[code] != CHAR_CLEAN) video_dirty_cells[i] = 1;
    return video_dirty_cells[i] || st.full_refresh;
}

void cell_position(int32_t i, int* x, int* y) {
    *x = (i % 32) * 8, *y = (i / 32) * 8;
    // 248 mirrors across 32 columns but 216 across only 28 rows; rows 28 to 31 get a negative y
    // when flipped.
    if (st.flip) *x = 248 - *x, *y = 216 - *y;
}

using TileOf = int32_t (*)(int32_t cell);

int32_t monsterb_tile(int32_t i) { return i + st.bank; }
int32_t pignewt_tile(int32_t i) {
    // The map is 128 tiles wide, so each screen row steps by 128. The low two bank bits choose one
    // of four 32-tile windows across it and the next three a block of 4,096 tiles. Cell 33 in bank
    // 5 is 1 + 128 + 32 + 4096 = 4257.
    return (i & 0x1F) + (i & 0x3E0) * 4 + (st.bank & 3) * 32 + (st.bank & 0x1C) * 1024;
}

void draw_characters(Bitmap* bitmap, int transparency, int blit_transparency, TileOf tile_of) {
    const GraphicsSet* chars = Machine->gfx[0];
    if (!chars || !videoram || !video_dirty_cells || !video_temp_bitmap || !segar_characterram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsLayout* layout = Machine->drv->gfxdecodeinfo[0].layout;
    const uint8_t* map = memory_region_base(MEMREGION_USER1);
    const uint32_t map_length = static_cast<uint32_t>(memory_region_size(MEMREGION_USER1));
    const GraphicsSet* tiles = Machine->gfx[1 + st.colour_set];
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!cell_needs_drawing(i)) continue;
        const uint8_t code = videoram[i];
        int x, y;
        cell_position(i, &x, &y);
        // Decoding waits until a cell needs the character, so many writes to one character cost a
        // single decode.
        if (st.char_state[code] == CHAR_CHANGED) {
            gfx_set_decode_element(Machine->gfx[0], code, segar_characterram, layout, 0x1800);
            st.char_state[code] = CHAR_REDECODED;
        }
        if (tile_of && tiles) {
            // A map index past the map's end reads as tile 0.
            const uint32_t at = static_cast<uint32_t>(tile_of(i));
            const uint8_t tile = map && at < map_length ? map[at] : 0;
            drawgfx(video_temp_bitmap, tiles, tile, tile >> 4, st.flip, st.flip, x, y, &visible,
                    TRANSPARENCY_OPAQUE, 0);
        }
        // This must follow the tile, which is opaque and would cover the character. The colour is
        // the code's high four bits: characters 0x30 to 0x3F all use colour 3.
        drawgfx(video_temp_bitmap, chars, code, code >> 4, st.flip, st.flip, x, y, &visible, transparency, 0);
        video_dirty_cells[i] = 0;
    }
    // Done only after the last cell, because cell_needs_drawing relies on these states throughout
    // the loop.
    for (uint8_t& s : st.char_state)
        if (s == CHAR_REDECODED) s = CHAR_CLEAN;
    // With one-pen transparency, pixels in pen 0 are left out and what the caller already painted
    // on the screen stays visible.
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, blit_transparency,
                blit_transparency ? Machine->pens[0] : 0);
    st.char_refresh = 0;
    st.full_refresh = 0;
}

// Every colour is in use each frame; after the pens are settled the
// character colour table gets its entries again (a pen of colour 0 where a
// colour was written as 0).
void start_refresh(int32_t full_refresh) {
    palette_reset_used_colors();
    if (colors_in_use && Machine->drv)
        std::memset(colors_in_use, COLOR_USE_VISIBLE | COLOR_USE_CACHED, static_cast<size_t>(Machine->drv->total_colors));
    // Either a pen change or the caller's request makes every cached cell out of date.
    if (palette_apply_changes() || full_refresh) st.full_refresh = 1;
    GraphicsSet* chars = Machine->gfx[0];
    if (!chars || !chars->colortable || !Machine->pens) return;
    for (int k = 0; k < 64; k++) {
        // Entry k normally uses palette colour k + 1, because colour 0 is the background. An entry
        // written as 0 uses pen 0 instead, and one never written keeps its own pen.
        const uint16_t pen = Machine->pens[st.char_written[k] && st.char_shadow[k] == 0 ? 0 : k + 1];
        // Cells in the temporary bitmap were drawn with the old pen, so a different one calls for
        // a full redraw.
        if (chars->colortable[k] != pen) st.full_refresh = 1;
        chars->colortable[k] = pen;
    }
}

}  // namespace

void segar_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    const int total = Machine->drv ? Machine->drv->total_colors : 65;
    constexpr uint8_t L[4] = {0x00, 0x40, 0x80, 0xC0};
    palette[0] = palette[1] = palette[2] = 0;
    for (int n = 1; n < total; n++) {
        // The 64 start colours repeat after the black at 0, so colour 65 equals colour 1. Colour
        // 28 has i = 27, giving red 0x40, green 0x80 and blue 0xC0.
        const int i = (n - 1) & 63;
        palette[3 * n] = L[(i >> 4) & 3];
        palette[3 * n + 1] = L[(i >> 2) & 3];
        palette[3 * n + 2] = L[i & 3];
    }
    const int len = Machine->drv ? Machine->drv->color_table_len : total;
    for (int j = 0; j < len; j++) colortable[j] = static_cast<uint16_t>(j);
}

int32_t segar_video_start() {
    if (generic_vh_start() != 0) return 1;
    clear_state();
    return 0;
}

int32_t monsterb_video_start() {
    if (segar_video_start() != 0) return 1;
    // Set after segar_video_start, which clears the state. It lets segar_bcolortable_w reach the
    // palette.
    st.background_palette = 1;
    return 0;
}

int32_t spaceod_video_start() {
    if (segar_video_start() != 0) return 1;
    const int w = Machine->drv->screen_width, h = Machine->drv->screen_height;
    horizontal = host_bitmap_alloc(4 * w, h, Machine->color_depth);
    vertical = host_bitmap_alloc(w, 4 * h, Machine->color_depth);
    if (!horizontal || !vertical) {
        // The stop routine frees whichever bitmap was obtained and shuts down the generic video,
        // so a half-finished start leaves nothing behind.
        spaceod_video_stop();
        return 1;
    }
    // The new bitmaps hold no tiles yet, so the first draw has to fill one.
    st.background_redraw = 1;
    return 0;
}

void spaceod_video_stop() {
    if (horizontal) host_bitmap_free(horizontal);
    if (vertical) host_bitmap_free(vertical);
    horizontal = vertical = nullptr;
    generic_vh_shutdown();
}

void segar_characterram_w(uint32_t offset, uint32_t data) {
    if (!segar_characterram || offset >= 0x800) return;
    segar_characterram[offset] = static_cast<uint8_t>(data);
    // A character has eight bytes in each plane, so offset 0x123 belongs to character 0x24. The
    // limit of 0x800 keeps the index below 256.
    st.char_state[offset / 8] = CHAR_CHANGED;
}

void segar_characterram2_w(uint32_t offset, uint32_t data) {
    if (!segar_characterram2 || offset >= 0x800) return;
    segar_characterram2[offset] = static_cast<uint8_t>(data);
    // The same index as for the first plane: a write to either one makes the whole character out
    // of date.
    st.char_state[offset / 8] = CHAR_CHANGED;
}

void segar_video_port_w(uint32_t, uint32_t data) {
    logerror("VPort = %02X\n", data & 0xFF);
    const int flip = data & 1;
    if (flip != st.flip) st.full_refresh = 1;
    st.flip = flip;
    st.colour_write = (data >> 1) & 1;
    // The request is only ever set here; a later write with bit 2 clear does not cancel it, and
    // draw_characters drops it once served.
    if (data & 0x04) st.char_refresh = 1;
}

void segar_colortable_w(uint32_t offset, uint32_t data) {
    offset &= 0x3F;
    data &= 0xFF;
    // One address range serves two memories: with colour writes off the byte goes to plain RAM and
    // the palette is untouched.
    if (!st.colour_write) {
        logerror("color %02X:%02X (write=%d)\n", offset, data, st.colour_write);
        if (segar_mem_colortable) segar_mem_colortable[offset] = static_cast<uint8_t>(data);
        return;
    }
    set_colour(static_cast<int>(offset + 1), data);
    GraphicsSet* chars = Machine->gfx[0];
    if (chars && chars->colortable && Machine->pens)
        chars->colortable[offset] = Machine->pens[data ? offset + 1 : 0];
    // Only a change between zero and non-zero moves the entry to another pen. From one non-zero
    // value to another the pen stays and just its colour changes.
    if ((st.char_shadow[offset] == 0) != (data == 0)) st.full_refresh = 1;
    st.char_shadow[offset] = static_cast<uint8_t>(data);
    st.char_written[offset] = 1;
}

void segar_bcolortable_w(uint32_t offset, uint32_t data) {
    offset &= 0x3F;
    data &= 0xFF;
    if (st.background_palette) {
        st.back_shadow[offset] = static_cast<uint8_t>(data);
        // Background colours follow the background and the 64 character colours, so they fill 65
        // to 128.
        set_colour(static_cast<int>(offset + 65), data);
    }
    if (segar_mem_bcolortable) segar_mem_bcolortable[offset] = static_cast<uint8_t>(data);
}

void monsterb_back_port_w(uint32_t, uint32_t data) {
    // 0xB2 selects offset 3 * 0x400 = 0xC00 and colour set 2, with the background on.
    set_bank(static_cast<int>((data >> 4) & 7) * 0x400);
    set_colour_set(static_cast<int>(data & 3));
    toggle_background(data);
}

void sindbadm_back_port_w(uint32_t, uint32_t data) {
    toggle_background(data);
    // A five-bit bank in the form pignewt_tile unpacks: 0x94 gives bank 5, which is window 1 of
    // block 1.
    set_bank(static_cast<int>((data >> 2) & 0x1F));
    set_colour_set(static_cast<int>(data & 3));
}

void pignewt_back_port_w(uint32_t offset, uint32_t data) {
    const uint32_t port = 0xB8 + offset;
    logerror("Port %02X:%02X\n", port, data & 0xFF);
    switch (port) {
        case 0xB9:
            toggle_background(data);
            // The bank is put together from two ports. Each keeps the bits the other supplies, so
            // they may be written in either order.
            set_bank((st.bank & 0x0C) | static_cast<int>(data & 3));
            break;
        case 0xBB: set_bank(static_cast<int>((data & 3) << 2) | (st.bank & 3)); break;
        case 0xBC: set_colour_set(static_cast<int>(data & 3)); break;
        default: break;
    }
}

void pignewt_back_color_w(uint32_t offset, uint32_t data) {
    // The address is latched first and stays put after a data write, so each new entry needs its
    // own address write.
    if (offset == 0)
        st.colour_address = static_cast<int>(data & 0x3F);
    else
        segar_bcolortable_w(static_cast<uint32_t>(st.colour_address), data);
}

void spaceod_back_port_w(uint32_t, uint32_t data) {
    const int bank = static_cast<int>((data >> 6) & 3), set = static_cast<int>((data >> 2) & 1),
              flip = static_cast<int>(data & 1);
    // Redrawing means 4,096 tiles, so it is asked for only when one of the three values differs.
    // Scrolling never needs it.
    if (bank != st.bank || set != st.colour_set || flip != st.background_flip) st.background_redraw = 1;
    st.bank = bank, st.colour_set = set, st.background_flip = flip;
    st.background_enable = 1;
    st.fill_enable = 0;
}

void spaceod_scroll_step_w(uint32_t, uint32_t) {
    // Each write moves one pixel whatever its data, and step 1023 wraps to 0 because the long side
    // of the bitmap is 1,024 pixels.
    st.scroll = (st.scroll + 1) & 0x3FF;
    st.background_enable = 1;
    st.fill_enable = 0;
}

void spaceod_scroll_reset_w(uint32_t, uint32_t) {
    st.scroll = 0;
    st.background_enable = 1;
    st.fill_enable = 0;
}

void spaceod_fill_w(uint32_t, uint32_t data) {
    // The byte counts from the first background colour: 10 selects colour 75.
    st.fill_colour = static_cast<int>(data & 0xFF) + 65;
    st.fill_enable = 1;
}

void spaceod_fill_off_w(uint32_t, uint32_t) {
    st.fill_colour = 0;
    st.fill_enable = 0;
}

void segar_draw_screen(Bitmap* bitmap, int32_t full_refresh) {
    start_refresh(full_refresh);
    draw_characters(bitmap, TRANSPARENCY_OPAQUE, TRANSPARENCY_OPAQUE, nullptr);
}

void monsterb_draw_screen(Bitmap* bitmap, int32_t full_refresh) {
    start_refresh(full_refresh);
    // Over tiles the characters leave one pen out; without them they are opaque, which also wipes
    // old tiles from the temporary bitmap. toggle_background forces the full redraw this switch
    // needs.
    if (st.background_enable)
        draw_characters(bitmap, TRANSPARENCY_ONE_PEN, TRANSPARENCY_OPAQUE, monsterb_tile);
    else
        draw_characters(bitmap, TRANSPARENCY_OPAQUE, TRANSPARENCY_OPAQUE, nullptr);
}

void pignewt_draw_screen(Bitmap* bitmap, int32_t full_refresh) {
    start_refresh(full_refresh);
    if (st.background_enable)
        draw_characters(bitmap, TRANSPARENCY_ONE_PEN, TRANSPARENCY_OPAQUE, pignewt_tile);
    else
        draw_characters(bitmap, TRANSPARENCY_OPAQUE, TRANSPARENCY_OPAQUE, nullptr);
}

void spaceod_draw_screen(Bitmap* bitmap, int32_t full_refresh) {
    start_refresh(full_refresh);
    const bool across = (st.bank & 2) != 0;
    Bitmap* back = across ? horizontal : vertical;
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsSet* tiles = Machine->gfx[1 + (st.colour_set & 1)];
    const uint8_t* map = memory_region_base(MEMREGION_USER1);
    const uint32_t map_length = static_cast<uint32_t>(memory_region_size(MEMREGION_USER1));
    if (!back || !tiles) return;
    if (st.background_redraw) {
        st.background_redraw = 0;
        for (int i = 0; i < 4096; i++) {
            const uint32_t at = static_cast<uint32_t>(st.bank) * 4096 + static_cast<uint32_t>(i);
            const uint8_t tile = map && at < map_length ? map[at] : 0;
            const int u = (i & 0x1F) * 8, r = ((i >> 5) & 0x1F) * 8;
            int x, y;
            if (across) {
                // Going across, each 1,024 tiles form one screen and i >> 10 moves it 256 pixels
                // right: tile 1057 lands at (264, 8). Going down, the rows simply continue, and
                // the same tile lands at (8, 264).
                x = u | ((i >> 10) << 8), y = r;
                // 1016 is 1,024 less one tile and 248 is 256 less one tile, so the whole long
                // bitmap is mirrored, not each screen.
                if (st.background_flip) x = 1016 - x, y = 248 - y;
            } else {
                x = u, y = (i >> 5) * 8;
                if (st.background_flip) x = 248 - x, y = 1016 - y;
            }
            drawgfx(back, tiles, tile, 0, st.background_flip, st.background_flip, x, y, nullptr,
                    TRANSPARENCY_OPAQUE, 0);
        }
    }
    if (across) {
        // The flipped bitmap runs the other way, so the scroll changes sign with it. The fixed -32
        // shifts only the horizontal picture, up or down the screen.
        const int rows = st.background_flip ? st.scroll : -st.scroll, cols = -32;
        bitmap_blit_scrolled(bitmap, back, 1, &rows, 1, &cols, &visible, TRANSPARENCY_OPAQUE, 0);
    } else {
        const int cols = st.background_flip ? st.scroll : -st.scroll;
        bitmap_blit_scrolled(bitmap, back, 0, nullptr, 1, &cols, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    // A fill colour past the palette (the port takes any byte) paints nothing.
    const int fill = st.fill_colour & 0xFF;
    // The fill comes after the background and before the characters, so it hides the one and stays
    // behind the other.
    if (st.fill_enable && Machine->pens && fill < Machine->drv->total_colors)
        bitmap_paint_rect(bitmap, Machine->pens[fill], &visible);
    // Characters are opaque in their own bitmap and see-through only when copied, so the
    // background can scroll without redrawing them.
    draw_characters(bitmap, TRANSPARENCY_OPAQUE, TRANSPARENCY_ONE_PEN, nullptr);
}

// Returns a copy, so callers cannot change the live state. full_refresh reads 0 after a draw that
// reached its end.
SegarVideoState segar_video_state() {
    return {st.flip,        st.colour_write, st.background_enable, st.bank,        st.colour_set, st.background_flip,
            st.colour_address, st.scroll,    st.fill_enable,       st.fill_colour, st.full_refresh};
}
