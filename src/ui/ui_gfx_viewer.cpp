// The graphics viewer: a modal full-screen view of the running game's
// palette (256 colours a page) and of every decoded graphics set, page by
// page, in any of the set's colour codes. For dynamic palettes it has pens
// allocated for exactly the colours on show and puts the palette's colour
// marks back as they were when it leaves.
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/host.h"
#include "core/inptport.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/neogeo_services.h"
#include "ui/ui.h"
#include "ui/ui_pages.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

namespace {

constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
// Blanket mark given to the whole palette before the colours of the element page on show are set
// to USED.
constexpr uint8_t USED_TRANSPARENT = USED | COLOR_USE_TRANSPARENT;

int32_t total_colors() { return Machine->drv ? Machine->drv->total_colors : 0; }

void mark_all(uint8_t mark) {
    if (colors_in_use) std::memset(colors_in_use, mark, static_cast<size_t>(total_colors()));
}

// Colours out of range are ignored, so the -1 that set_color returns for an unknown colour can be
// passed straight in.
void mark(int32_t color, uint8_t value) {
    if (colors_in_use && color >= 0 && color < total_colors()) colors_in_use[color] = value;
}

// The palette colour behind pen `pen` of colour code `color` of a set: its
// entry of the raw colour table when the set draws through the game's colour
// table, else the colour itself; -1 when not known.
int32_t set_color(const GraphicsSet* gfx, int32_t color, int32_t pen) {
    const int32_t offset = gfx->color_granularity * color + pen;
    const int32_t len = Machine->drv ? Machine->drv->color_table_len : 0;
    const uint16_t* table = Machine->remapped_colortable;
    // Which table the set uses is told from where its colortable pointer lies. If it points 64
    // entries into the remapped table, with granularity 16, code 2 and pen 3, the offset is 35 and
    // the raw table is read at entry 99.
    if (table && Machine->game_colortable && len > 0 && gfx->colortable >= table && gfx->colortable < table + len) {
        const int32_t k = static_cast<int32_t>(gfx->colortable - table) + offset;
        return k < len ? Machine->game_colortable[k] : -1;
    }
    // A set pointing into the pens themselves has no table in between, so its position there is
    // already the palette colour.
    if (Machine->pens && gfx->colortable >= Machine->pens && gfx->colortable < Machine->pens + total_colors())
        return static_cast<int32_t>(gfx->colortable - Machine->pens) + offset;
    return -1;
}

void apply_marks() {
    palette_apply_changes();
    palette_apply_changes();
}

class UiOrientation {
public:
    UiOrientation() : saved_(Machine->orientation) { Machine->orientation = Machine->ui_orientation; }
    ~UiOrientation() { Machine->orientation = saved_; }
    UiOrientation(const UiOrientation&) = delete;
    UiOrientation& operator=(const UiOrientation&) = delete;

private:
    uint32_t saved_;
};

// Set -1 stands for the palette view, and 0 upwards indexes Machine->gfx. The columns, rows and
// page size follow from the current set and are worked out anew in the main loop; last is filled
// in by draw_set for the title.
struct Viewer {
    int32_t set = -1;
    int32_t color = 0;
    int32_t first = 0;
    int32_t palette_page = 0;
    int32_t last = 0;
    bool neogeo = false;
    int32_t columns = 0, rows = 0, page = 0;

    bool neogeo_sprites() const { return neogeo && set == 2; }
    int32_t element_count() const {
        if (neogeo_sprites()) return neogeo_sprite_tile_count;
        return Machine->gfx[set] ? Machine->gfx[set]->total_elements : 0;
    }
};

void draw_set(Viewer& v) {
    const GraphicsSet* gfx = Machine->gfx[v.set];
    const int32_t ch = Machine->uifontheight;
    const int32_t count = v.element_count();
    if (v.neogeo_sprites()) {
        if (colors_in_use) {
            // These tiles index the palette directly by colour code times granularity, so
            // set_color is not used. The blanket mark must come first, since it would overwrite
            // the individual ones.
            mark_all(USED_TRANSPARENT);
            for (int32_t p = 0; p < gfx->color_granularity; p++) mark(gfx->color_granularity * v.color + p, USED);
            apply_marks();
        }
        Bitmap* b = Machine->scrbitmap;
        const NeogeoZoomedTileFn draw =
            b->depth == 16 ? neogeo_services.draw_zoomed_tile16 : neogeo_services.draw_zoomed_tile8;
        const ClipRect clip{Machine->uixmin, Machine->uixmin + Machine->uiwidth - 1, Machine->uiymin,
                            Machine->uiymin + Machine->uiheight - 1};
        // A missing draw function for this depth ends the loop at once, leaving the page empty and
        // last at 0.
        for (int32_t i = 0; i < v.page && v.first + i < count && draw; i++) {
            draw(b, gfx, static_cast<uint32_t>(v.first + i), static_cast<uint32_t>(v.color), 0, 0,
                 (i % v.columns) * gfx->width + Machine->uixmin,
                 ch + (i / v.columns) * gfx->height + 1 + Machine->uiymin, 16, 16, &clip);
            v.last = v.first + i;
        }
        return;
    }

    // Flipped where the UI orientation differs from the game's, so that the
    // elements look as in the game.
    const uint32_t differ = (Machine->ui_orientation ^ Machine->orientation) & (ORIENTATION_FLIP_X | ORIENTATION_FLIP_Y);
    // Must come after differ is computed: from here on both orientations are equal and no
    // difference would be found.
    UiOrientation turned;
    int flipx = (differ & ORIENTATION_FLIP_X) != 0, flipy = (differ & ORIENTATION_FLIP_Y) != 0;
    // The flips trade places when the UI swaps its axes: a difference in FLIP_X alone then gives
    // flipy = 1.
    if (Machine->ui_orientation & ORIENTATION_SWAP_XY) std::swap(flipx, flipy);
    if (colors_in_use) {
        mark_all(USED_TRANSPARENT);
        for (int32_t p = 0; p < gfx->color_granularity; p++) mark(set_color(gfx, v.color, p), USED);
        apply_marks();
    }
    for (int32_t i = 0; i < v.page && v.first + i < count; i++) {
        // The grid starts one text line down, below the title. With 32 columns of 8 x 8 elements
        // and an 8-pixel font, element 33 of the page sits at x = 8, y = 16 within the UI area.
        drawgfx(Machine->scrbitmap, gfx, static_cast<uint32_t>(v.first + i), static_cast<uint32_t>(v.color), flipx,
                flipy, (i % v.columns) * gfx->width + Machine->uixmin,
                ch + (i / v.columns) * gfx->height + Machine->uiymin, nullptr, TRANSPARENCY_OPAQUE, 0);
        v.last = v.first + i;
    }
}

void draw_palette(const Viewer& v) {
    const int32_t cw = Machine->uifontwidth, ch = Machine->uifontheight;
    // Blocks are a third wider than a character: a 6-pixel font gives 8, so sixteen columns and
    // the three-character row label need 146 pixels.
    const int32_t w = 4 * cw / 3, h = ch;
    // Colours on this page, at most 256. With 600 colours, page 1 gets 344 cut to 256 and page 2
    // the remaining 88.
    int32_t n = total_colors() - 256 * v.palette_page;
    if (n > 256) n = 256;
    if (n < 0) n = 0;
    if (colors_in_use) {
        // Unlike in draw_set, the colours off the page get no mark at all, so pens are asked for
        // only for the ones shown.
        mark_all(0);
        for (int32_t k = 0; k < n; k++) mark(256 * v.palette_page + k, USED);
        apply_marks();
    }
    char label[16];
    for (int32_t c = 0; c < 16; c++) {
        std::snprintf(label, sizeof label, "%X", static_cast<unsigned>(c));
        ui_text_at(label, 3 * cw + w * c, 2 * ch);
    }
    for (int32_t row = 0; 16 * row < n; row++) {
        // The label is the colour number without its last hex digit, which the column heading
        // supplies: page 2, row 5 shows 25 for colours 250 to 25F.
        std::snprintf(label, sizeof label, "%3X", static_cast<unsigned>(16 * v.palette_page + row));
        ui_text_at(label, 0, (3 + row) * ch);
    }
    // Blocks go through the UI lines, which are cut to the bitmap: the
    // sixteen columns may reach past a narrow screen.
    for (int32_t k = 0; k < n; k++) {
        const uint32_t pen = Machine->pens ? Machine->pens[256 * v.palette_page + k] : 0;
        const int32_t x = 3 * cw + w * (k % 16) + Machine->uixmin;
        const int32_t y = (3 + k / 16) * ch + Machine->uiymin;
        for (int32_t r = 0; r < h; r++) ui_hline(x, w, y + r, pen);
    }
}

bool control(uint32_t type) { return ui_control_pressed(static_cast<int32_t>(type)) != 0; }
bool control_repeat(uint32_t type, int32_t speed) {
    return ui_control_pressed_repeat(static_cast<int32_t>(type), speed) != 0;
}

}  // namespace

void ui_gfx_viewer() {
    if (!Machine->scrbitmap || !Machine->drv || !Machine->gamedrv) return;
    std::vector<uint8_t> saved;
    // The marks are copied before any drawing, because both views overwrite the whole array; they
    // are put back on leaving.
    if (colors_in_use) saved.assign(colors_in_use, colors_in_use + total_colors());

    Viewer v;
    v.neogeo = ui_game_is_neogeo() != 0;
    bool redraw = true;
    for (;;) {
        if (v.set >= 0) {
            const GraphicsSet* gfx = Machine->gfx[v.set];
            v.columns = gfx->width > 0 ? Machine->uiwidth / gfx->width : 0;
            v.rows = gfx->height > 0 ? (Machine->uiheight - Machine->uifontheight) / gfx->height : 0;
            // At least one column and one row, even for elements larger than the area: draw_set
            // divides by columns, and paging needs a step above zero.
            if (v.columns < 1) v.columns = 1;
            if (v.rows < 1) v.rows = 1;
            v.page = v.columns * v.rows;
        }
        if (redraw) {
            redraw = false;
            v.last = 0;
            host_bitmap_clear(Machine->scrbitmap);
            char title[64];
            if (v.set < 0) {
                draw_palette(v);
                std::snprintf(title, sizeof title, "PALETTE");
            } else {
                const int32_t count = v.element_count();
                // Moving to a smaller set can leave first past its end. With 100 elements and a
                // page of 64, first = 200 is pulled back to 36, so the page is full.
                if (v.first >= count) {
                    v.first = count - v.page;
                    if (v.first < 0) v.first = 0;
                }
                draw_set(v);
                std::snprintf(title, sizeof title, "GFXSET %d COLOR %2X CODE %X-%X", static_cast<int>(v.set),
                              static_cast<unsigned>(v.color), static_cast<unsigned>(v.first),
                              static_cast<unsigned>(v.last));
            }
            ui_text_at(title, 0, 0);
        }
        // Runs on each pass, redraw or not, so frames keep being shown while the viewer waits for
        // a key.
        host_frame_update();

        int32_t step = v.page;
        // Control steps by one row of elements and Shift by a single one. Shift is tested last and
        // wins when both are held.
        if (input_code_is_pressed(KEYCODE_LCONTROL) || input_code_is_pressed(KEYCODE_RCONTROL)) step = v.columns;
        if (input_code_is_pressed(KEYCODE_LSHIFT) || input_code_is_pressed(KEYCODE_RSHIFT)) step = 1;

        // The limit is tested before the array is read, and an empty entry stops the walk, so set
        // always names a decoded set or the palette.
        if (control_repeat(IPT_UI_RIGHT, 8) && v.set + 1 < MAX_GFX_ELEMENTS && Machine->gfx[v.set + 1]) {
            v.set++;
            redraw = true;
        }
        if (control_repeat(IPT_UI_LEFT, 8) && v.set > -1) {
            v.set--;
            redraw = true;
        }
        if (input_code_pressed_repeat(KEYCODE_PGDN, 4)) {
            if (v.set >= 0) {
                // A step that would pass the end is refused, not shortened: with 100 elements and
                // a page of 64, first goes to 64 and stays there.
                if (v.first + step < v.element_count()) {
                    v.first += step;
                    redraw = true;
                }
            } else if (256 * (v.palette_page + 1) < total_colors()) {
                v.palette_page++;
                redraw = true;
            }
        }
        if (input_code_pressed_repeat(KEYCODE_PGUP, 4)) {
            if (v.set >= 0) {
                // Going back is cut at 0 instead of refused, so from 10 a step of 64 shows the
                // start; at 0 nothing changes and no redraw is asked for.
                const int32_t to = v.first - step < 0 ? 0 : v.first - step;
                if (to != v.first) redraw = true;
                v.first = to;
            } else if (v.palette_page > 0) {
                v.palette_page--;
                redraw = true;
            }
        }
        // The set test must stand before the array access, since set is -1 in the palette view.
        if (control_repeat(IPT_UI_UP, 6) && v.set >= 0 && v.color < Machine->gfx[v.set]->total_colors - 1) {
            v.color++;
            redraw = true;
        }
        if (control_repeat(IPT_UI_DOWN, 6) && v.set >= 0 && v.color > 0) {
            v.color--;
            redraw = true;
        }
        if (control(IPT_UI_SNAPSHOT)) host_snapshot_save(Machine->scrbitmap);
        if (control(IPT_UI_SHOW_GFX) || control(IPT_UI_CANCEL)) break;
    }

    host_bitmap_clear(Machine->scrbitmap);
    if (colors_in_use) {
        // The whole palette is marked and applied before the saved marks return. The copy comes
        // last, so those marks are in place for the next palette update and are not applied here.
        mark_all(USED_TRANSPARENT);
        palette_apply_changes();
        std::memcpy(colors_in_use, saved.data(), saved.size());
    }
}
