// The sprite manager: preparing the lists (orientation, hiding, occlusion
// masks) and drawing them by priority.
#include "video/sprite.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/errorlog.h"
#include "core/machine.h"
#include "video/palette.h"

namespace {

// Turns lists of sprites in game coordinates into pixels on the screen bitmap, in two stages.
// Preparing walks the chain of lists, converts the entries in place, hides some of them, and draws
// later sprites of higher priority into byte masks belonging to the sprites they cover. Rendering
// then draws one list's sprites of one priority and leaves out pixels whose mask byte is set;
// zoomed lists take no part in the masking. Both stages share one drawing state, which each fills
// before use. Start-up has to come first, and entries must be filled afresh before each prepare,
// since the conversion is not undone.
SpriteList* first_sprite_list = nullptr;

// The screen as noted at start-up.
Bitmap* screen = nullptr;
int screen_width = 0, screen_height = 0;
uint32_t orientation = 0;
// In screen orientation, with left and top inclusive and right and bottom exclusive. Each render
// call copies these into the drawing state, because preparing masks leaves other limits there.
int screen_clip_left = 0, screen_clip_top = 0, screen_clip_right = 0, screen_clip_bottom = 0;

int flicker_phase = 0;  // alternates on every prepare; not reset per game
const uint16_t* shade_table = nullptr;

// One byte buffer holds every occlusion mask of a frame; masks are addressed
// by offset because the buffer moves when it grows.
uint8_t* mask_buffer = nullptr;
int mask_buffer_size = 0;
// Bytes handed out since the last prepare. This returns to 0 every frame, while mask_buffer_size,
// the capacity, only grows until shutdown.
int mask_buffer_used = 0;

// The drawing state shared by the routines during one call.
struct SpriteDrawState {
    int transparent_pen = 0;
    // Right and bottom are exclusive. While a mask is drawn these limits are relative to the
    // covered sprite, not to the screen.
    int clip_left = 0, clip_right = 0, clip_top = 0, clip_bottom = 0;
    Bitmap* dest = nullptr;       // screen drawing
    uint8_t* mask_dest = nullptr;  // write-to-mask drawing: the mask's first byte
    int mask_line = 0;             // its row length
    bool write_to_mask = false;
    // Subtracted from sprite positions: 0 for screen drawing, the covered sprite's corner while
    // its mask is drawn.
    int origin_x = 0, origin_y = 0;
};
SpriteDrawState draw;

inline bool is_visible(const SpriteEntry& s) { return (s.flags & SPRITE_VISIBLE) != 0; }

// The pen the 0x10 flag draws over, or -1 when the palette has none.
int32_t through_pen() {
    // On -1 draw_block gives up the whole sprite, so no pixel is ever compared with a pen that
    // does not exist.
    if (transparent_color_index < 0 || !Machine->pens) return -1;
    return Machine->pens[transparent_color_index];
}

// One row of a block: the source pixels from `line[first]` on, stepping by
// `step`, put at d[x1] .. d[x2 - 1] through `put(d[x], pen)` unless they are
// the transparent pen.
template <typename P, typename Put>
inline void draw_row(const uint8_t* line, int first, int step, int pen_skip, P* d, int x1, int x2, Put put) {
    // The source index runs apart from x, so a mirrored row simply walks backwards: with first 15
    // and step -1, column x1 takes pixel 15 and x1 + 1 takes pixel 14.
    for (int x = x1, i = first; x < x2; x++, i += step) {
        const int p = line[i];
        if (p != pen_skip) put(d[x], x, p);
    }
}

// Lets draw_block copy a row whole, skip it, or test it pixel by pixel.
enum class MaskSpan { OPEN, COVERED, MIXED };

// Whether n mask bytes are all 0 (open), all 255 (covered) or neither,
// eight at a time.
inline MaskSpan mask_span(const uint8_t* m, int n) {
    // A bit set anywhere stays set in any, and a bit clear anywhere is lost from all, so two
    // compares at the end settle the answer.
    uint64_t any = 0, all = ~uint64_t{0};
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        // Copied rather than read through a cast pointer, because a mask row can start at any
        // address.
        std::memcpy(&w, m + i, 8);
        any |= w;
        all &= w;
    }
    for (; i < n; i++) {
        any |= m[i];
        // The upper 56 bits are forced to one, so a single byte can only clear the low eight bits
        // of all. With n = 11 the first eight bytes go as one word and the last three come through
        // here.
        all &= m[i] | ~uint64_t{0xFF};
    }
    if (any == 0) return MaskSpan::OPEN;
    // Mask bytes are 0 or 255: all ones in every byte seen means covered.
    return all == ~uint64_t{0} ? MaskSpan::COVERED : MaskSpan::MIXED;
}

// One row of a block without transparent pixels.
template <typename P>
inline void draw_solid_row(const uint8_t* line, int first, int step, const uint16_t* pal, P* d, int x1, int x2) {
    if (step > 0) {
        // Shifts the pointer so that src[x] is the source pixel for screen column x, which lets
        // one index serve both sides.
        const uint8_t* src = line + first - x1;
        int x = x1;
        for (; x + 4 <= x2; x += 4) {
            d[x] = static_cast<P>(pal[src[x]]);
            d[x + 1] = static_cast<P>(pal[src[x + 1]]);
            d[x + 2] = static_cast<P>(pal[src[x + 2]]);
            d[x + 3] = static_cast<P>(pal[src[x + 3]]);
        }
        for (; x < x2; x++) d[x] = static_cast<P>(pal[src[x]]);
    } else
        for (int x = x1, i = first; x < x2; x++, i--) d[x] = static_cast<P>(pal[line[i]]);
}

// Draws a rectangle of w x h source pixels whose top-left lands at screen
// (sx, sy) (origin already subtracted); src is its first source pixel. The
// sprite's own mask, if any, is addressed in whole-sprite coordinates.
template <typename P>
void draw_block(const SpriteEntry& s, const uint8_t* src, int line_offset, int sx, int sy, int w, int h) {
    // The block is cut to the clip before any pixel is touched; everything below relies on x1..x2
    // and y1..y2 lying inside the destination.
    const int x1 = std::max(sx, draw.clip_left), x2 = std::min(sx + w, draw.clip_right);
    const int y1 = std::max(sy, draw.clip_top), y2 = std::min(sy + h, draw.clip_bottom);
    if (x1 >= x2 || y1 >= y2) return;
    const int pen_skip = draw.transparent_pen;
    const bool fx = s.flags & SPRITE_FLIPX, fy = s.flags & SPRITE_FLIPY;
    const uint8_t* mask = nullptr;
    // The pointer is worked out afresh on each call from the offset, as the buffer may have moved
    // since the mask was allocated.
    if (!draw.write_to_mask && s.mask_offset >= 0) mask = mask_buffer + s.mask_offset;
    // A sprite's own occlusion mask takes precedence: when it has one, the draw-through test is
    // not applied.
    const bool through = !draw.write_to_mask && !mask && (s.flags & SPRITE_TRANSPARENCY_THROUGH);
    const int32_t tpen = through ? through_pen() : -1;
    if (through && tpen < 0) return;
    if (!draw.write_to_mask && !s.pal_data) return;  // nothing would be drawn
    const uint16_t* pal = s.pal_data;
    // A sprite whose pen usage leaves out the transparent pen has no
    // transparent pixel: its rows need no test of the pen.
    const bool solid = s.pen_usage != 0 && pen_skip >= 0 && pen_skip < 32 && !(s.pen_usage & (1u << pen_skip));
    // The source pixel of x1 in each row, and the way along the row.
    const int first = fx ? w - 1 - (x1 - sx) : x1 - sx, step = fx ? -1 : 1;
    for (int y = y1; y < y2; y++) {
        // Flipping picks another source row for the same screen row, so cut-off rows are skipped
        // correctly in both directions.
        const int row = fy ? h - 1 - (y - sy) : y - sy;
        const uint8_t* line = src + static_cast<std::ptrdiff_t>(row) * line_offset;
        if (draw.write_to_mask) {
            // Only covered pixels are set to 255 and the others are left alone, so several
            // covering sprites add up in one mask.
            uint8_t* d = draw.mask_dest + static_cast<std::ptrdiff_t>(y) * draw.mask_line;
            if (solid)
                std::memset(d + x1, 255, static_cast<size_t>(x2 - x1));
            else
                draw_row(line, first, step, pen_skip, d, x1, x2, [](uint8_t& o, int, int) { o = 255; });
            continue;
        }
        P* d = reinterpret_cast<P*>(draw.dest->line[y]);
        if (mask) {
            // Biased so that m[x] is the mask byte for screen column x. For a sprite at (10, 20)
            // with total_width 16, screen pixel (12, 21) gives 1 * 16 - 10 + 12 = 18, the third
            // byte of the second mask row.
            const uint8_t* m = mask + static_cast<std::ptrdiff_t>(y - s.y) * s.total_width - s.x;
            if (solid) {
                // Rows the mask leaves wholly open take the plain copy; rows
                // it wholly covers draw nothing.
                const MaskSpan span = mask_span(m + x1, x2 - x1);
                if (span == MaskSpan::OPEN)
                    draw_solid_row(line, first, step, pal, d, x1, x2);
                else if (span == MaskSpan::MIXED)
                    for (int x = x1, i = first; x < x2; x++, i += step)
                        if (m[x] == 0) d[x] = static_cast<P>(pal[line[i]]);
                continue;
            }
            draw_row(line, first, step, pen_skip, d, x1, x2, [m, pal](P& o, int x, int p) {
                if (m[x] == 0) o = static_cast<P>(pal[p]);
            });
        } else if (solid && !through) {
            draw_solid_row(line, first, step, pal, d, x1, x2);
        } else if (through) {
            const P t = static_cast<P>(tpen);
            draw_row(line, first, step, pen_skip, d, x1, x2, [t, pal](P& o, int, int p) {
                if (o == t) o = static_cast<P>(pal[p]);
            });
        } else {
            draw_row(line, first, step, pen_skip, d, x1, x2, [pal](P& o, int, int p) { o = static_cast<P>(pal[p]); });
        }
    }
}

template <typename P>
void draw_rectangle(const SpriteEntry& s) {
    // The offsets choose a window in the source. Flips mirror inside that window in draw_block, so
    // they do not change this start address.
    const uint8_t* src = s.pen_data + static_cast<std::ptrdiff_t>(s.y_offset) * s.line_offset + s.x_offset;
    draw_block<P>(s, src, s.line_offset, s.x - draw.origin_x, s.y - draw.origin_y, s.total_width, s.total_height);
}

template <typename P>
void draw_stacked(const SpriteEntry& s) {
    // A zero or negative tile size would divide by zero below or keep the loops from ending.
    if (s.tile_width <= 0 || s.tile_height <= 0) return;
    // Rounded up, because a partly used tile still occupies a full place in the data: total height
    // 40 with tiles of 16 gives 3.
    const int tiles_down = (s.total_height + s.tile_height - 1) / s.tile_height;
    const std::ptrdiff_t tile_bytes = static_cast<std::ptrdiff_t>(s.tile_height) * s.line_offset;
    for (int k = 0; k * s.tile_width < s.total_width; k++) {
        for (int r = 0; r * s.tile_height < s.total_height; r++) {
            // Flipping has to mirror the places of the tiles as well as their pixels, which
            // draw_block does. At x = 100 with total width 32 and tiles of 16, column 0 lands at
            // 116 and column 1 at 100.
            const int tx = (s.flags & SPRITE_FLIPX) ? s.x + s.total_width - s.tile_width - k * s.tile_width
                                                    : s.x + k * s.tile_width;
            const int ty = (s.flags & SPRITE_FLIPY) ? s.y + s.total_height - s.tile_height - r * s.tile_height
                                                    : s.y + r * s.tile_height;
            // Tiles are stored column by column, top to bottom. With 3 tiles down, the top tile of
            // the second column is tile 3.
            const uint8_t* src = s.pen_data + (static_cast<std::ptrdiff_t>(k) * tiles_down + r) * tile_bytes;
            draw_block<P>(s, src, s.line_offset, tx - draw.origin_x, ty - draw.origin_y, s.tile_width,
                          s.tile_height);
        }
    }
}

template <typename P>
inline void zoom_plot(const SpriteEntry& s, P* d, int p) {
    // With the partial flag only pixels of shadow_pen shade and the rest are drawn normally; with
    // the plain flag alone every plotted pixel shades.
    if (s.flags & (SPRITE_SHADOW | SPRITE_PARTIAL_SHADOW)) {
        const bool shade = (s.flags & SPRITE_PARTIAL_SHADOW) ? p == s.shadow_pen : true;
        if (shade) {
            // Shading looks up the value already on the screen, not the sprite's pen. Without a
            // table the pixel stays as it is.
            if (shade_table) *d = static_cast<P>(shade_table[*d]);
            return;
        }
    }
    if (s.pal_data) *d = static_cast<P>(s.pal_data[p]);
}

// A tile_width x tile_height source stretched to total_width x total_height.
template <typename P>
void draw_zoomed(const SpriteEntry& s) {
    if (s.total_width <= 0 || s.total_height <= 0 || !s.pen_data) return;
    const int L = draw.clip_left, R = draw.clip_right, T = draw.clip_top, B = draw.clip_bottom;
    const bool fx = s.flags & SPRITE_FLIPX, fy = s.flags & SPRITE_FLIPY;
    int xs, xe, xstep, hstart;  // destination columns xs..xe inclusive in steps of xstep
    if (!fx) {
        xs = std::max(s.x, L);
        xe = std::min(s.x + s.total_width, R) - 1;
        xstep = 1;
        // The counters step through the source without division: each screen pixel adds the source
        // size, and each full total size moves one source pixel on. With 16 pixels stretched to
        // 32, every source pixel is used twice. Five columns cut off at the left start the count
        // at 80, so two steps of 32 make the first visible column use source pixel 2.
        hstart = s.x < L ? s.tile_width * (L - s.x) : 0;
        if (xs > xe) return;
    } else {
        // A flipped sprite is walked from its right edge leftwards while the source still runs
        // forwards, so the columns to account for in hstart are those cut off at the right.
        xs = std::min(s.x + s.total_width, R) - 1;
        xe = std::max(s.x, L);
        xstep = -1;
        hstart = std::max(0, s.tile_width * (s.x + s.total_width - R));
        if (xs < xe) return;
    }
    int ys, ye, ystep, vstart;
    if (!fy) {
        ys = std::max(s.y, T);
        ye = std::min(s.y + s.total_height, B) - 1;
        ystep = 1;
        vstart = s.y < T ? s.tile_height * (T - s.y) : 0;
        if (ys > ye) return;
    } else {
        ys = std::min(s.y + s.total_height, B) - 1;
        ye = std::max(s.y, T);
        ystep = -1;
        vstart = std::max(0, s.tile_height * (s.y + s.total_height - B));
        if (ys < ye) return;
    }
    const int xn = (xe - xs) * xstep + 1, yn = (ye - ys) * ystep + 1;
    if (!(orientation & ORIENTATION_SWAP_XY)) {
        const uint8_t* row = s.pen_data;
        int vcount = vstart;
        for (int j = 0, y = ys; j < yn; j++, y += ystep) {
            // A loop rather than a single test, because shrinking or a clipped start can pass
            // several source rows at once.
            while (vcount >= s.total_height) {
                vcount -= s.total_height;
                row += s.line_offset;
            }
            P* d = reinterpret_cast<P*>(draw.dest->line[y]);
            const uint8_t* src = row;
            int hcount = hstart;
            for (int i = 0, x = xs; i < xn; i++, x += xstep) {
                while (hcount >= s.total_width) {
                    hcount -= s.total_width;
                    src++;
                }
                const int p = *src;
                // In zoomed sources 255 ends the row: nothing after it is drawn. Pen 0 is the
                // transparent one here, whatever the list's transparent_pen says.
                if (p == 255) break;
                if (p != 0) zoom_plot<P>(s, d + x, p);
                hcount += s.tile_width;
            }
            vcount += s.tile_height;
        }
    } else {
        // The source stays in game orientation: screen columns walk source
        // rows, and each column walks along a source row.
        const uint8_t* row = s.pen_data;
        int hcount = hstart;
        for (int i = 0, x = xs; i < xn; i++, x += xstep) {
            while (hcount >= s.total_width) {
                hcount -= s.total_width;
                row += s.line_offset;
            }
            const uint8_t* src = row;
            int vcount = vstart;
            for (int j = 0, y = ys; j < yn; j++, y += ystep) {
                while (vcount >= s.total_height) {
                    vcount -= s.total_height;
                    src++;
                }
                const int p = *src;
                // The end marker stops a screen column here, because a source row runs down the
                // screen.
                if (p == 255) break;
                if (p != 0) zoom_plot<P>(s, reinterpret_cast<P*>(draw.dest->line[y]) + x, p);
                vcount += s.tile_height;
            }
            hcount += s.tile_width;
        }
    }
}

// Flags the palette entries a visible sprite uses. Only pens present in pen_usage are marked, so a
// sprite with a usage of 0 marks nothing, and a palette outside the remapped colour table is
// passed over.
void mark_colors(const SpriteEntry& s) {
    if (!colors_in_use || !s.pal_data || !Machine->remapped_colortable || !Machine->drv) return;
    if (s.pal_data < Machine->remapped_colortable) return;
    const std::ptrdiff_t base = s.pal_data - Machine->remapped_colortable;
    for (int n = 0; n < 32; n++) {
        if (!(s.pen_usage & (1u << n))) continue;
        const std::ptrdiff_t c = base + n;
        if (c < Machine->drv->total_colors) colors_in_use[c] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    }
}

// Runs in two passes, since the overlap tests of the second need every entry already converted and
// hidden or not. The entries are changed in place: preparing the same contents twice would swap
// and mirror them twice.
void prepare_list(SpriteList* list) {
    draw.transparent_pen = list->transparent_pen;
    draw.write_to_mask = true;
    draw.clip_left = draw.clip_top = 0;
    const int n = list->num_sprites;
    for (int i = 0; i < n; i++) {
        SpriteEntry& s = list->sprite[i];
        if (orientation & ORIENTATION_SWAP_XY) {
            std::swap(s.x, s.y);
            std::swap(s.total_width, s.total_height);
            std::swap(s.tile_width, s.tile_height);
            std::swap(s.x_offset, s.y_offset);
            const int f = s.flags & (SPRITE_FLIPX | SPRITE_FLIPY);
            // Swapping the axes turns a lone x flip into a y flip and the reverse; with both or
            // neither set, nothing changes.
            if (f == SPRITE_FLIPX || f == SPRITE_FLIPY) s.flags ^= SPRITE_FLIPX | SPRITE_FLIPY;
        }
        // The pen data is stored unflipped, so the window the offsets pick
        // stays where it is; the toggled flip mirrors it on the screen.
        if (orientation & ORIENTATION_FLIP_X) {
            // The left edge becomes the distance from the old right edge to the screen's right: on
            // a 320 wide screen, x = 10 with width 16 gives 294.
            s.x = screen_width - s.x - s.total_width;
            s.flags ^= SPRITE_FLIPX;
        }
        if (orientation & ORIENTATION_FLIP_Y) {
            s.y = screen_height - s.y - s.total_height;
            s.flags ^= SPRITE_FLIPY;
        }
        // Tested after the conversion, because the limits are those of the screen. Flickering
        // sprites vanish on every second prepare.
        if ((flicker_phase == 1 && (s.flags & SPRITE_FLICKER)) || s.total_width < 1 || s.total_height < 1 ||
            s.x + s.total_width < 1 || s.x >= screen_width || s.y + s.total_height < 1 || s.y >= screen_height)
            s.flags &= ~SPRITE_VISIBLE;
        // Offsets from the previous frame mean nothing once the buffer is handed out again.
        s.mask_offset = -1;
    }
    if (list->sprite_type == SPRITE_TYPE_ZOOM) return;

    const bool reverse = list->flags & SPRITE_LIST_FRONT_TO_BACK;
    // k and j count in drawing order, whichever end of the array that starts from, so j > k always
    // means drawn later.
    for (int k = 0; k < n; k++) {
        SpriteEntry& s = list->sprite[reverse ? n - 1 - k : k];
        if (!is_visible(s)) continue;
        mark_colors(s);
        if (k == n - 1 || s.priority >= list->max_priority) continue;
        for (int j = k + 1; j < n; j++) {
            const SpriteEntry& f = list->sprite[reverse ? n - 1 - j : j];
            // Equal priorities need no mask: both sprites are drawn in the same render call and
            // the later one simply lands on top.
            if (!is_visible(f) || f.priority <= s.priority || !f.pen_data) continue;
            if (!(f.x < s.x + s.total_width && f.y < s.y + s.total_height && s.x < f.x + f.total_width &&
                  s.y < f.y + f.total_height))
                continue;
            // The mask is made at the first overlap, so uncovered sprites cost no buffer space. If
            // it cannot be had, the sprite keeps -1 and is drawn without occlusion.
            if (s.mask_offset < 0) {
                const int64_t bytes = static_cast<int64_t>(s.total_width) * s.total_height;
                if (bytes > 0x4000000) break;
                s.mask_offset = mask_buffer_alloc(static_cast<int>(bytes));
                if (s.mask_offset < 0) break;
            }
            // Moves the covering sprite into the covered one's own coordinates and clips it to
            // that size, so the mask is indexed from the covered sprite's corner.
            draw.origin_x = s.x;
            draw.origin_y = s.y;
            draw.clip_right = s.total_width;
            draw.clip_bottom = s.total_height;
            draw.mask_dest = mask_buffer + s.mask_offset;
            draw.mask_line = s.total_width;
            if (list->sprite_type == SPRITE_TYPE_STACK)
                draw_stacked<uint8_t>(f);
            else
                draw_rectangle<uint8_t>(f);
        }
    }
}

}  // namespace

void sprite_manager_startup() {
    screen = Machine->scrbitmap;
    orientation = Machine->orientation;
    screen_width = screen ? screen->width : 0;
    screen_height = screen ? screen->height : 0;
    // The visible area has inclusive maxima, hence the + 1 below for exclusive edges. It is in
    // game orientation and is swapped first, then mirrored, in the same order as the sprites.
    ClipRect v = Machine->drv ? Machine->drv->visible_area : ClipRect{0, screen_width - 1, 0, screen_height - 1};
    int left = v.min_x, top = v.min_y, right = v.max_x + 1, bottom = v.max_y + 1;
    if (orientation & ORIENTATION_SWAP_XY) {
        std::swap(left, top);
        std::swap(right, bottom);
    }
    if (orientation & ORIENTATION_FLIP_X) {
        const int l = screen_width - right, r = screen_width - left;
        left = l;
        right = r;
    }
    if (orientation & ORIENTATION_FLIP_Y) {
        const int t = screen_height - bottom, b = screen_height - top;
        top = t;
        bottom = b;
    }
    // Never beyond the screen bitmap itself.
    screen_clip_left = std::max(left, 0);
    screen_clip_top = std::max(top, 0);
    screen_clip_right = std::min(right, screen_width);
    screen_clip_bottom = std::min(bottom, screen_height);
    first_sprite_list = nullptr;
}

// Frees the lists together with their sprite arrays, so pointers kept from sprite_list_new are
// dead afterwards.
void sprite_manager_shutdown() {
    std::free(mask_buffer);
    mask_buffer = nullptr;
    mask_buffer_size = mask_buffer_used = 0;
    while (first_sprite_list) {
        SpriteList* next = first_sprite_list->next;
        delete[] first_sprite_list->sprite;
        delete first_sprite_list;
        first_sprite_list = next;
    }
}

// The manager owns the list and frees it at shutdown. Type, transparent pen and max_priority start
// at their defaults for the caller to set; with max_priority left at 0, sprites of priority 0 and
// up get no mask.
SpriteList* sprite_list_new(int num_sprites, int flags) {
    num_sprites = std::max(num_sprites, 1);
    auto* list = new (std::nothrow) SpriteList{};
    if (!list) return nullptr;
    list->sprite = new (std::nothrow) SpriteEntry[num_sprites]{};
    if (!list->sprite) {
        delete list;
        return nullptr;
    }
    for (int i = 0; i < num_sprites; i++) list->sprite[i].mask_offset = -1;
    list->num_sprites = num_sprites;
    list->flags = flags;
    list->next = first_sprite_list;
    first_sprite_list = list;
    return list;
}

int mask_buffer_alloc(int size) {
    if (size < 0) return -1;
    const int offset = mask_buffer_used;
    // Summed in 64 bits, so an overflow of the int counters is caught instead of wrapping.
    const int64_t needed = static_cast<int64_t>(mask_buffer_used) + size;
    if (needed > 0x7FFFFFFF) return -1;
    if (needed > mask_buffer_size) {
        // On failure the old block stays valid and neither counter changes, so masks already
        // handed out this frame remain usable.
        auto* grown = static_cast<uint8_t*>(std::realloc(mask_buffer, static_cast<size_t>(needed)));
        logerror("increased sprite mask buffer size to %d bytes.\n", static_cast<int>(needed));
        if (!grown) {
            logerror("Error! insufficient memory for mask_buffer_alloc\n");
            return -1;
        }
        mask_buffer = grown;
        mask_buffer_size = static_cast<int>(needed);
    }
    mask_buffer_used = static_cast<int>(needed);
    // Space is reused from frame to frame, so old mask bytes have to be cleared.
    if (size) std::memset(mask_buffer + offset, 0, static_cast<size_t>(size));
    return offset;
}

// Call once per frame, after the boards have filled their entries and before any rendering. It
// drops all masks of the previous frame.
void sprite_lists_prepare() {
    mask_buffer_used = 0;
    flicker_phase ^= 1;
    for (SpriteList* l = first_sprite_list; l; l = l->next) prepare_list(l);
}

// Draws only sprites whose priority equals the argument, so a board calls it once per priority
// level. Entries are not changed, and any number of calls may follow one prepare.
void sprite_list_render(SpriteList* list, int priority) {
    if (!list || !screen) return;
    // The whole shared state is set again, since preparing leaves it aimed at a mask.
    draw.origin_x = draw.origin_y = 0;
    draw.dest = screen;
    draw.transparent_pen = list->transparent_pen;
    draw.write_to_mask = false;
    draw.clip_left = screen_clip_left;
    draw.clip_right = screen_clip_right;
    draw.clip_top = screen_clip_top;
    draw.clip_bottom = screen_clip_bottom;
    const bool d16 = screen->depth == 16;
    const int n = list->num_sprites;
    const bool reverse = list->flags & SPRITE_LIST_FRONT_TO_BACK;
    for (int k = 0; k < n; k++) {
        const SpriteEntry& s = list->sprite[reverse ? n - 1 - k : k];
        if (!is_visible(s) || s.priority != priority || !s.pen_data) continue;
        if (list->sprite_type == SPRITE_TYPE_STACK) {
            d16 ? draw_stacked<uint16_t>(s) : draw_stacked<uint8_t>(s);
        } else if (list->sprite_type == SPRITE_TYPE_ZOOM) {
            d16 ? draw_zoomed<uint16_t>(s) : draw_zoomed<uint8_t>(s);
        } else {
            d16 ? draw_rectangle<uint16_t>(s) : draw_rectangle<uint8_t>(s);
        }
    }
}

// Keeps the pointer, not a copy: the table must outlive its use and have an entry for each pixel
// value shading can meet.
void sprite_shade_table_set(const uint16_t* table) { shade_table = table; }
