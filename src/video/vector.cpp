// The vector display engine: lists, tables, line drawing and the artwork
// variants of rendering.
#include "video/vector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/random.h"
#include "video/artwork.h"
#include "video/bitmap.h"

namespace {

// Options copied at start.
int antialias = 0;
int translucency = 0;
int flicker = 0;
// 16.16 fixed point, so 0x10000 is a beam one pixel wide.
int beam = 0x10000;
bool beam_is_one = true;

// Maps a colour index to the pen value stored in the bitmaps; inverse_pens goes the other way. The
// tables and the list work in colour indices, and only pixel reads and writes deal in pens.
const uint16_t* pens = nullptr;
int total_colors = 0;

// The list being filled and the one before it. vector_start_new_list swaps the two pointers
// instead of copying, and a null new_list is how the public functions recognise a stopped engine.
VectorPoint* new_list = nullptr;
VectorPoint* old_list = nullptr;
int new_index = 0;
int old_index = 0;
// Calls of vector_start_new_list since the last render. Only the first of them swaps the lists.
int list_starts = 0;

// Pixels written by the current frame, x in the upper 16 bits and y in the lower. The next render
// uses it to mark dirty areas and erase, so it must survive until both are done.
uint32_t* pixel_list = nullptr;
int pixel_count = 0;

Bitmap* vecbitmap = nullptr;
int vecwidth = 0, vecheight = 0;
int clip_xmin = 0, clip_ymin = 0, clip_xmax = 0, clip_ymax = 0;
int32_t xscale = 0, yscale = 0;
int fraction_bits = 16;
// Where the beam stands, already scaled: whole pixels without antialiasing, 16.16 with it.
int xprev = 0, yprev = 0;  // kept across calls and frames

int* width_table = nullptr;        // 2,049 entries
uint16_t* intensity_table = nullptr;  // 256 rows x total colours
uint16_t* merge_table = nullptr;      // total x total
uint16_t* inverse_pens = nullptr;     // 65,536 entries
uint8_t gamma_table[256];
uint8_t rgamma_table[256];
float gamma_value = 1.2f;
float intensity_correction = 1.5f;

// Colours beyond this make the merge table too large to build.
constexpr int MAX_VECTOR_COLORS = 4096;

// The high 32 bits of |a| x b with the sign of a, formed from 16-bit halves.
int32_t vec_mult(int32_t a, int32_t b) {
    // Working on the magnitude of a makes -a give exactly the negated result of a, where shifting
    // a negative product would round it down. Widening before the negation keeps INT32_MIN valid.
    // Example: a = 2^20 and b = 2^28 give 2^48 >> 32 = 0x10000.
    const bool neg = a < 0;
    const int64_t ua = neg ? -static_cast<int64_t>(a) : a;
    const int64_t alo = ua & 0xFFFF, ahi = ua >> 16;
    const int64_t blo = b & 0xFFFF, bhi = b >> 16;  // arithmetic shift: b's sign stays in the high half
    int64_t r = ((alo * blo) >> 16) + alo * bhi + ahi * blo;
    r = (r >> 16) + ahi * bhi;
    return static_cast<int32_t>(neg ? -r : r);
}

uint32_t read_pixel(int x, int y) {
    if (vecbitmap->depth == 16) return bitmap_line16(vecbitmap, y)[x];
    return vecbitmap->line[y][x];
}
void write_pixel(Bitmap* b, int x, int y, uint32_t pen) {
    if (b->depth == 16)
        bitmap_line16(b, y)[x] = static_cast<uint16_t>(pen);
    else
        b->line[y][x] = static_cast<uint8_t>(pen);
}
uint32_t read_at(const Bitmap* b, int x, int y) {
    if (b->depth == 16) return bitmap_line16(b, y)[x];
    return b->line[y][x];
}

// One row per intensity 0-255, one column per colour. There is no range check here, so callers
// must pass a colour below total_colors.
inline int intensity_color(int intensity, int color) {
    return intensity_table[static_cast<size_t>(intensity) * total_colors + color];
}

void vector_plot(int x, int y, int color, bool dirty) {
    // The right and bottom limits are exclusive. set_clip and vector_render_list keep the limits
    // within the bitmap, so this test also guards the unchecked pixel access below and keeps x and
    // y non-negative for packing.
    if (x < clip_xmin || x >= clip_xmax || y < clip_ymin || y >= clip_ymax) return;
    // The bitmap holds pens but the merge table wants colour indices, so the pen under the beam is
    // translated back first. A pen outside the palette comes back as colour 0.
    const int under = inverse_pens[read_pixel(x, y) & 0xFFFF];
    const int merged = merge_table[static_cast<size_t>(under) * total_colors + color];
    write_pixel(vecbitmap, x, y, pens[merged]);
    // A pixel crossed by several lines is listed once for each crossing. That does no harm,
    // because erasing or restoring it again gives the same result.
    if (pixel_count < MAX_PIXELS) pixel_list[pixel_count++] = (static_cast<uint32_t>(x) << 16) | static_cast<uint32_t>(y);
    if (dirty) dirty_map_mark_pixel(x, y);
}

// Points come from emulated memory: one far beyond any screen is held at a
// distance where the fixed-point products below still fit.
constexpr int POINT_LIMIT = (1 << 27) - 1;

// Turns list coordinates into 16.16 bitmap pixels. The factor 16 and the 32-bit drop in vec_mult
// match the scales set up in vector_render_list: with 16 fraction bits, a range of 256 and 256
// pixels, xscale is 2^28 and x = 128 << 16 comes out as 128 << 16.
void scale_point(int x, int y, int& x2, int& y2) {
    x2 = vec_mult(std::clamp(x, -POINT_LIMIT, POINT_LIMIT) * 16, xscale);
    y2 = vec_mult(std::clamp(y, -POINT_LIMIT, POINT_LIMIT) * 16, yscale);
    const uint32_t o = Machine->orientation;
    // The swap must come before the flips, which mirror in final bitmap axes. At a width of 256, a
    // flipped x of 0 becomes pixel 255.
    if (o & ORIENTATION_SWAP_XY) std::swap(x2, y2);
    if (o & ORIENTATION_FLIP_X) x2 = ((vecwidth - 1) << 16) - x2;
    if (o & ORIENTATION_FLIP_Y) y2 = ((vecheight - 1) << 16) - y2;
}

// The dirty flag of the line being drawn. draw_to sets it before it calls plot_major, which has no
// parameter for it.
bool dirty_current = false;

// Lets the antialiased walk use one loop for both directions by exchanging the axes back at the
// last moment.
void plot_major(bool xmajor, int major, int minor, int color) {
    if (xmajor)
        vector_plot(major, minor, color, dirty_current);
    else
        vector_plot(minor, major, color, dirty_current);
}

// Moves the beam to a point and draws the segment from the previous one. With intensity 0 or a
// colour outside the palette nothing is drawn, but the beam still moves, so the next segment
// starts in the right place.
void draw_to(int x, int y, int color, int intensity, bool dirty) {
    int x2, y2;
    scale_point(x, y, x2, y2);
    if (antialias) {
        if (beam_is_one) {
            // A one-pixel beam is snapped to the nearest whole pixel at its end points: 2.5
            // (0x28000) becomes 3.0, while 0x27FFF becomes 2.0. Horizontal and vertical lines then
            // stay sharp instead of spreading over two rows.
            x2 = (x2 + 0x8000) & ~0xFFFF;
            y2 = (y2 + 0x8000) & ~0xFFFF;
        }
    } else {
        x2 >>= 16;
        y2 >>= 16;
    }
    if (intensity != 0 && color >= 0 && color < total_colors) {
        const int k = intensity_color(intensity, color);
        dirty_current = dirty;
        int x1 = xprev, y1 = yprev;
        if (!antialias) {
            const int dx = std::abs(x1 - x2), dy = std::abs(y1 - y2);
            const int sx = x2 < x1 ? -1 : 1, sy = y2 < y1 ? -1 : 1;
            // Steps one pixel along the longer axis and lets the error term decide when the
            // shorter one follows. From (0,0) to (4,2), e starts at 2 and the pixels are (0,0),
            // (1,0), (2,1), (3,1), (4,2). Both ends are plotted, so a line of no length still
            // gives one dot.
            if (dx >= dy) {
                int e = dx / 2;
                for (;;) {
                    vector_plot(x1, y1, k, dirty);
                    if (x1 == x2) break;
                    x1 += sx;
                    e -= dy;
                    if (e < 0) {
                        y1 += sy;
                        e += dx;
                    }
                }
            } else {
                int e = dy / 2;
                for (;;) {
                    vector_plot(x1, y1, k, dirty);
                    if (y1 == y2) break;
                    y1 += sy;
                    e -= dx;
                    if (e < 0) {
                        x1 += sx;
                        e += dy;
                    }
                }
            }
        } else {
            // Two 32-bit end points on opposite sides of the origin can differ by more than an int
            // holds, hence the 64-bit differences.
            const int64_t adx = std::abs(static_cast<int64_t>(x2) - x1), ady = std::abs(static_cast<int64_t>(y2) - y1);
            const bool xmajor = adx >= ady;
            // Major axis in whole pixels, minor axis in 16.16.
            int64_t maj1 = xmajor ? x1 : y1, maj2 = xmajor ? x2 : y2;
            int64_t min1 = xmajor ? y1 : x1;
            const int64_t dmaj = xmajor ? adx : ady;
            const int64_t dmin = (xmajor ? static_cast<int64_t>(y2) - y1 : static_cast<int64_t>(x2) - x1);
            // Change of the minor axis per whole pixel of the major one, in 16.16. A major length
            // of 2.0 and a minor change of 1.0 give 0x100000 / 0x20 = 0x8000, a half. Lengths
            // under 1/16 pixel would divide by zero and take slope 1. The clamp absorbs the bits
            // lost from the divisor and keeps the index into width_table at 2048 or less.
            int32_t slope;
            if ((dmaj >> 12) == 0)
                slope = 0x10000;
            else
                slope = static_cast<int32_t>(std::clamp<int64_t>((dmin * 16) / (dmaj >> 12), -0x10000, 0x10000));
            const int a = static_cast<int>(maj1 >> 16), b = static_cast<int>(maj2 >> 16);
            const int step = b < a ? -1 : 1;
            // The beam's extent measured along the minor axis, which grows as the line tilts. At
            // 45 degrees a beam of 0x10000 gives 92681, about 1.414 pixels.
            const int32_t w = vec_mult(beam * 16, width_table[std::abs(slope) >> 5]);
            // Centres a wide beam on the line. A one-pixel beam is left alone, since its ends were
            // snapped to whole pixels and half a pixel of shift would blur it.
            if (!beam_is_one) min1 -= w / 2;
            for (int m = a;; m += step) {
                // The beam covers f to f + w on the minor axis: a partly covered first pixel, the
                // fully covered ones, then a partly covered last. With a fraction of 0.25 and w =
                // 2.5 that is 0.75, one solid pixel and 0.75. The colour k already carries the
                // line's intensity, and the edge pixels are dimmed again by their coverage.
                const int64_t f = min1;
                const int r = static_cast<int>(f >> 16);
                // rgamma_table is gamma_table read backwards, so the fraction by which the beam
                // misses this pixel looks up the brightness of the part it covers.
                plot_major(xmajor, m, r, intensity_color(rgamma_table[(f >> 8) & 0xFF], k));
                int solid = static_cast<int>((w + (f & 0xFFFF) - 0x10000) >> 16);
                if (solid < 0) solid = 0;
                for (int i = 1; i <= solid; i++) plot_major(xmajor, m, r + i, k);
                plot_major(xmajor, m, r + solid + 1, intensity_color(gamma_table[((f + w) & 0xFFFF) >> 8], k));
                if (m == b) break;
                min1 += slope;
            }
        }
    }
    xprev = x2;
    yprev = y2;
}

// Takes two opposite corners in list coordinates. Both pass through scale_point like any other
// point, so the window follows orientation. An empty or reversed rectangle is logged and opens the
// clip to the whole bitmap.
void set_clip(int x1, int y1, int x2, int y2) {
    if (x1 < x2 && y1 < y2) {
        int ax, ay, bx, by;
        scale_point(x1, y1, ax, ay);
        scale_point(x2, y2, bx, by);
        // Orientation may have mirrored or exchanged the corners.
        const int xmin = std::min(ax, bx), xmax = std::max(ax, bx);
        const int ymin = std::min(ay, by), ymax = std::max(ay, by);
        clip_xmin = std::max(xmin >> 16, 0);
        clip_ymin = std::max(ymin >> 16, 0);
        clip_xmax = std::min(xmax >> 16, vecwidth);
        clip_ymax = std::min(ymax >> 16, vecheight);
    } else {
        logerror("Error in clipping parameters.\n");
        clip_xmin = clip_ymin = 0;
        clip_xmax = vecwidth;
        clip_ymax = vecheight;
    }
}

// arg1 and arg2 delimit the entries that this vector added to pixel_list when it was last drawn.
// They mean something only while that frame's pixels are still in the list. The clamp keeps the
// indices inside the array.
void mark_pixels_dirty(const VectorPoint& v) {
    const int a = std::clamp(v.arg1, 0, MAX_PIXELS), b = std::clamp(v.arg2, 0, MAX_PIXELS);
    for (int i = a; i < b; i++) dirty_map_mark_pixel(static_cast<int>(pixel_list[i] >> 16), static_cast<int>(pixel_list[i] & 0xFFFF));
}

// Compares the previous and new lists entry by entry and marks the old pixels of whatever changed.
// Since a segment also depends on where it starts, an entry is clean only if the point before it
// matched too. With old A B C D and new A B X D, only B is clean: A has no known predecessor, and
// D now starts at X.
void mark_changed_vectors() {
    VectorPoint old_clip{}, new_clip{};
    bool clips_match = true, last_match = false;
    const int n = std::min(old_index, new_index);
    for (int i = 0; i < n; i++) {
        const VectorPoint& o = old_list[i];
        VectorPoint& nw = new_list[i];
        if (o.status == VECTOR_CLIP) old_clip = o;
        if (nw.status == VECTOR_CLIP) new_clip = nw;
        if (o.status == VECTOR_CLIP || nw.status == VECTOR_CLIP) {
            // Equal points under different clip windows show different pixels, so no point counts
            // as matching until the latest clips of both lists agree. A pair of equal clips leaves
            // last_match alone, because a clip does not move the beam.
            clips_match = old_clip.x == new_clip.x && old_clip.y == new_clip.y && old_clip.arg1 == new_clip.arg1 &&
                          old_clip.arg2 == new_clip.arg2;
            if (!clips_match) last_match = false;
            if (o.status == VECTOR_CLIP) continue;
        } else if (clips_match && o.x == nw.x && o.y == nw.y && o.col == nw.col && o.intensity == nw.intensity) {
            if (last_match) {
                nw.status = VECTOR_CLEAN;
                continue;
            }
            last_match = true;
        } else {
            last_match = false;
        }
        mark_pixels_dirty(o);
    }
    // Old vectors beyond the end of the new list have vanished, so their pixels must be refreshed.
    // Extra new entries need no work here, as they are appended as VECTOR_DIRTY.
    for (int i = n; i < old_index; i++)
        if (old_list[i].status != VECTOR_CLIP) mark_pixels_dirty(old_list[i]);
}

// Clearing the pointers makes a second call harmless, and zeroing the counts stops a later start
// from walking entries that belonged to freed lists.
void free_all() {
    std::free(width_table);
    std::free(intensity_table);
    std::free(merge_table);
    std::free(inverse_pens);
    std::free(pixel_list);
    std::free(new_list);
    std::free(old_list);
    width_table = nullptr;
    intensity_table = merge_table = inverse_pens = nullptr;
    pixel_list = nullptr;
    new_list = old_list = nullptr;
    new_index = old_index = pixel_count = list_starts = 0;
}

// Restores the artwork under what was drawn: all of it on a full refresh,
// else only the pixels of the pixel list.
void restore_artwork(Bitmap* bitmap, const Artwork* art, int full_refresh) {
    // Must run before vector_render_list, which replaces the pixel list. At this point the list
    // still names the previous frame's pixels.
    if (full_refresh) {
        bitmap_blit(bitmap, art->display, 0, 0, 0, 0, nullptr, TRANSPARENCY_OPAQUE, 0);
        host_dirty_mark(0, 0, bitmap->width - 1, bitmap->height - 1, 0);
        return;
    }
    for (int i = 0; i < pixel_count; i++) {
        const int x = pixel_list[i] >> 16, y = pixel_list[i] & 0xFFFF;
        if (x < bitmap->width && y < bitmap->height && x < art->display->width && y < art->display->height)
            write_pixel(bitmap, x, y, read_at(art->display, x, y));
    }
}

// The vector bitmap must be exactly as large as the target, because pixel-list coordinates
// recorded while drawing into the one are used on the other. The display may be larger.
bool artwork_usable(const Bitmap* bitmap, const Artwork* art) {
    return bitmap && art && art->display && art->color_index && art->vector_bitmap &&
           art->display->width >= bitmap->width && art->display->height >= bitmap->height &&
           art->vector_bitmap->width == bitmap->width && art->vector_bitmap->height == bitmap->height;
}

// Recolours the freshly drawn pixels through the overlay. The blend table has 256 brightness steps
// per overlay colour, so overlay colour 2 at brightness 128 reads entry 640. Pixels at or above
// num_transparent keep what the restore step put there.
void overlay_combine(Bitmap* bitmap, const Artwork* overlay) {
    for (int i = 0; i < pixel_count; i++) {
        const int x = pixel_list[i] >> 16, y = pixel_list[i] & 0xFFFF;
        const int ci = static_cast<int>(read_at(overlay->color_index, x, y));
        if (ci >= overlay->num_transparent) continue;
        const int bright = overlay->brightness[read_at(overlay->vector_bitmap, x, y) & 0xFFFF];
        const int color = overlay->blend[(ci * 256 + bright) & 0xFFFF];
        if (color < total_colors) write_pixel(bitmap, x, y, pens[color]);
    }
}

}  // namespace

int vector_closest_color(int r, int g, int b) { return closest_pen_index(pens, total_colors, r, g, b); }

// The limits keep the shift 44 - fraction_bits in vector_render_list between 16 and 44.
void vector_set_fraction_bits(int n) { fraction_bits = std::clamp(n, 0, 28); }

int vector_engine_start() {
    // A restart releases the earlier tables first, so starting twice in a row does not leak them.
    free_all();
    antialias = core_options.vector_antialias;
    translucency = core_options.vector_translucency;
    flicker = core_options.vector_flicker;
    // Beams narrower than one pixel are not supported.
    beam = std::max(core_options.vector_beam, 0x10000);
    beam_is_one = beam == 0x10000;
    pens = Machine->pens;
    total_colors = Machine->drv ? Machine->drv->total_colors : 0;
    // Checked before allocating. The merge table grows with the square of the palette: 4096
    // colours already take 32 MiB.
    if (!pens || total_colors <= 0 || total_colors > MAX_VECTOR_COLORS) return 1;

    const size_t tc = static_cast<size_t>(total_colors);
    width_table = static_cast<int*>(std::malloc(2049 * sizeof(int)));
    intensity_table = static_cast<uint16_t*>(std::malloc(256 * tc * sizeof(uint16_t)));
    merge_table = static_cast<uint16_t*>(std::malloc(tc * tc * sizeof(uint16_t)));
    // Zero-filled, so that pens which belong to no colour translate to colour 0.
    inverse_pens = static_cast<uint16_t*>(std::calloc(65536, sizeof(uint16_t)));
    pixel_list = static_cast<uint32_t*>(std::malloc(MAX_PIXELS * sizeof(uint32_t)));
    new_list = static_cast<VectorPoint*>(std::calloc(MAX_POINTS, sizeof(VectorPoint)));
    old_list = static_cast<VectorPoint*>(std::calloc(MAX_POINTS, sizeof(VectorPoint)));
    if (!width_table || !intensity_table || !merge_table || !inverse_pens || !pixel_list || !new_list || !old_list) {
        vector_engine_stop();
        return 1;
    }
    for (int i = 0; i <= 2048; i++) width_table[i] = static_cast<int>(268435456.0 / std::cos(std::atan(i / 2048.0)) + 0.5);
    // When several colours share a pen, the highest index wins.
    for (int i = 0; i < total_colors; i++) inverse_pens[pens[i]] = static_cast<uint16_t>(i);

    std::vector<uint8_t> rgb(3 * tc);
    for (size_t n = 0; n < tc; n++) host_pen_query(pens[n], &rgb[3 * n], &rgb[3 * n + 1], &rgb[3 * n + 2]);
    // Four neighbouring intensities share one colour search, which saves three quarters of the
    // searches. Intensities 0-3 scale each component to 0, and 252-255 scale 255 to 253 * 255 >> 8
    // = 252.
    for (int i = 0; i < 256; i += 4)
        for (size_t n = 0; n < tc; n++) {
            const int k = closest_rgb_index(rgb.data(), total_colors, ((i + 1) * rgb[3 * n]) >> 8,
                                            ((i + 1) * rgb[3 * n + 1]) >> 8, ((i + 1) * rgb[3 * n + 2]) >> 8);
            for (int j = 0; j < 4; j++) intensity_table[(i + j) * tc + n] = static_cast<uint16_t>(k);
        }
    // Merging is symmetric, so half the pairs are searched and each result is stored twice.
    // Components 200 and 100 combine to 255 with translucency and to 200 without.
    for (size_t a = 0; a < tc; a++)
        for (size_t b = 0; b <= a; b++) {
            int c[3];
            for (int j = 0; j < 3; j++) {
                const int x = rgb[3 * a + j], y = rgb[3 * b + j];
                c[j] = translucency ? std::min(255, x + y) : std::max(x, y);
            }
            const uint16_t k = static_cast<uint16_t>(closest_rgb_index(rgb.data(), total_colors, c[0], c[1], c[2]));
            merge_table[a * tc + b] = merge_table[b * tc + a] = k;
        }
    // Fills the gamma tables, keeping a value that was set before the start.
    vector_set_gamma(gamma_value);
    return 0;
}

void vector_engine_stop() { free_all(); }

// Rebuilds both lookup tables, which draw_to and vector_render_list read directly, so a change
// shows at the next render. Gammas above 1 lift the middle values: at g = 2, entry 64 becomes 127,
// while 0 and 255 stay put.
void vector_set_gamma(float g) {
    gamma_value = g;
    for (int i = 0; i < 256; i++) {
        const int v = std::min(255, static_cast<int>(255.0 * std::pow(i / 255.0, 1.0 / g)));
        gamma_table[i] = static_cast<uint8_t>(std::max(v, 0));
        rgamma_table[255 - i] = gamma_table[i];
    }
}
float vector_get_gamma() { return gamma_value; }
void vector_set_intensity_correction(float value) { intensity_correction = value; }
float vector_get_intensity_correction() { return intensity_correction; }
// The translucency option as the engine copied it at its start.
int vector_get_translucency() { return translucency; }

void vector_start_new_list() {
    if (!new_list) return;
    // Swapping only once per render keeps old_list equal to the list last drawn, whose pixel
    // ranges the comparison needs. If a board starts two lists before a render, the second start
    // just discards the points of the first.
    if (list_starts == 0) {
        std::swap(old_list, new_list);
        old_index = new_index;
    }
    new_index = 0;
    list_starts++;
}

namespace {
// Once full, the index stays on the last slot, which further entries overwrite. Writes thus stay
// inside the array, and that slot, being beyond the count, is not rendered.
void list_advance() {
    new_index++;
    if (new_index >= MAX_POINTS) {
        new_index = MAX_POINTS - 1;
        logerror("*** Warning! Vector list overflow!\n");
    }
}
}  // namespace

void vector_list_append_point(int x, int y, int color, int intensity) {
    if (!new_list) return;
    // With the default correction of 1.5, intensity 100 becomes 150 and 200 is capped at 255.
    int v = std::min(255, static_cast<int>(intensity * intensity_correction));
    if (flicker && v > 0) {
        const int r = vorn_rand() & 0xFF;
        // The random term runs from 128 down to -127, so flicker both brightens and dims in
        // proportion to v. With v = 200, flicker = 100 and r = 0 the gain is 39. A dark move is
        // skipped above, so it cannot start to glow.
        v += (v * flicker * (128 - r)) >> 16;
        v = std::clamp(v, 0, 255);
    }
    VectorPoint& p = new_list[new_index];
    p.x = x;
    p.y = y;
    p.col = color;
    p.intensity = std::max(v, 0);
    p.status = VECTOR_DIRTY;
    list_advance();
}

// The corners are stored unscaled. The clip takes its place in list order and governs the points
// appended after it, up to the next clip.
void vector_list_append_clip(int xmin, int ymin, int xmax, int ymax) {
    if (!new_list) return;
    VectorPoint& p = new_list[new_index];
    p.x = xmin;
    p.y = ymin;
    p.arg1 = xmax;
    p.arg2 = ymax;
    p.col = p.intensity = 0;
    p.status = VECTOR_CLIP;
    list_advance();
}

void vector_render_list(Bitmap* bitmap) {
    if (!bitmap || !new_list) return;
    vecbitmap = bitmap;
    vecwidth = bitmap->width;
    vecheight = bitmap->height;
    clip_xmin = clip_ymin = 0;
    clip_xmax = vecwidth;
    clip_ymax = vecheight;
    // Reopens the swap, so that the next vector_start_new_list turns the list drawn here into
    // old_list.
    list_starts = 0;
    const ClipRect v = Machine->drv ? Machine->drv->visible_area : ClipRect{0, 1, 0, 1};
    // Makes the visible range, shifted left by fraction_bits, map to the full bitmap size in 16.16
    // after scale_point.
    const int64_t unit = int64_t{1} << (44 - fraction_bits);
    const int64_t t = unit / std::max(1, v.max_x - v.min_x);
    const int64_t u = unit / std::max(1, v.max_y - v.min_y);
    const bool swap = Machine->orientation & ORIENTATION_SWAP_XY;
    // With swapped axes the list's x ends up as bitmap y, so it is scaled to the height. The cap
    // saturates a scale too large for 32 bits instead of letting it wrap.
    xscale = static_cast<int32_t>(std::min<int64_t>(t * (swap ? vecheight : vecwidth), INT32_MAX));
    yscale = static_cast<int32_t>(std::min<int64_t>(u * (swap ? vecwidth : vecheight), INT32_MAX));

    // Must come before the erase and the reset of pixel_count, because it reads the previous
    // frame's entries of pixel_list.
    mark_changed_vectors();
    const uint32_t black = pens[0];
    // The whole previous frame has to be cleared before any line is drawn: drawing merges with
    // what it finds, so leftovers would mix into the new lines. The bounds test covers a bitmap
    // smaller than the one drawn into last time.
    for (int i = pixel_count - 1; i >= 0; i--) {
        const int x = pixel_list[i] >> 16, y = pixel_list[i] & 0xFFFF;
        if (x < vecwidth && y < vecheight) write_pixel(vecbitmap, x, y, black);
    }
    pixel_count = 0;
    for (int i = 0; i < new_index; i++) {
        VectorPoint& p = new_list[i];
        if (p.status == VECTOR_CLIP) {
            set_clip(p.x, p.y, p.arg1, p.arg2);
            continue;
        }
        p.arg1 = pixel_count;
        // Clean vectors are drawn again too, as the erase removed them; they merely skip the dirty
        // marking. Gamma leaves 0 at 0, so beam moves stay invisible.
        draw_to(p.x, p.y, p.col, gamma_table[std::clamp(p.intensity, 0, 255)], p.status != VECTOR_CLEAN);
        p.arg2 = pixel_count;
    }
}

// The pointer is to the live list, not a copy. It is null while the engine is stopped, and after
// the next swap it refers to the previous list.
const VectorPoint* vector_current_list(int* count) {
    if (count) *count = new_index;
    return new_list;
}

const uint32_t* vector_pixel_list(int* count) {
    if (count) *count = pixel_count;
    return pixel_list;
}

void vector_render_over_backdrop(Bitmap* bitmap, Artwork* backdrop, int full_refresh) {
    if (!artwork_usable(bitmap, backdrop) || !new_list) return;
    restore_artwork(bitmap, backdrop, full_refresh);
    vector_render_list(backdrop->vector_bitmap);
    for (int i = 0; i < pixel_count; i++) {
        const int x = pixel_list[i] >> 16, y = pixel_list[i] & 0xFFFF;
        const uint32_t vpen = read_at(backdrop->vector_bitmap, x, y);
        uint32_t q = vpen;
        // The blend table is indexed by backdrop colour times total_colors plus vector colour.
        // With at most 256 colours the index stays within 16 bits: 255 * 256 + 255 = 65535.
        if (translucency && total_colors <= 256) {
            const int bi = static_cast<int>(read_at(backdrop->color_index, x, y)) + backdrop->first_pen;
            const int vc = inverse_pens[vpen & 0xFFFF];
            if (bi >= 0 && bi < total_colors) q = pens[backdrop->blend[(bi * total_colors + vc) & 0xFFFF]];
        }
        // Only pixels brighter than the artwork replace it, so dim or black line edges do not
        // punch dark holes into the backdrop.
        if (backdrop->brightness[q & 0xFFFF] > backdrop->brightness[read_at(backdrop->display, x, y) & 0xFFFF])
            write_pixel(bitmap, x, y, q);
    }
}

void vector_render_through_overlay(Bitmap* bitmap, Artwork* overlay, int full_refresh) {
    if (!artwork_usable(bitmap, overlay) || !new_list) return;
    restore_artwork(bitmap, overlay, full_refresh);
    vector_render_list(overlay->vector_bitmap);
    overlay_combine(bitmap, overlay);
}

void vector_render_over_overlay_and_backdrop(Bitmap* bitmap, Artwork* overlay, Artwork* backdrop, int full_refresh) {
    if (!artwork_usable(bitmap, overlay) || !backdrop || !backdrop->display || !new_list) return;
    // artwork_usable has checked only the overlay. From the backdrop just the display is read, so
    // that is the one size tested here.
    if (backdrop->display->width < bitmap->width || backdrop->display->height < bitmap->height) return;
    // Gives a pixel its look without vectors: the backdrop where the overlay is transparent, the
    // overlay's own picture elsewhere. The test matches the one in overlay_combine, which draws
    // only on the transparent part.
    auto restore_one = [&](int x, int y) {
        const int ci = static_cast<int>(read_at(overlay->color_index, x, y));
        write_pixel(bitmap, x, y,
                    ci < overlay->num_transparent ? read_at(backdrop->display, x, y) : read_at(overlay->display, x, y));
    };
    // An empty pixel list gives no record of what to restore, so the whole picture is rebuilt, as
    // on a full refresh.
    if (full_refresh || pixel_count == 0) {
        for (int y = 0; y < bitmap->height; y++)
            for (int x = 0; x < bitmap->width; x++) restore_one(x, y);
        host_dirty_mark(0, 0, bitmap->width - 1, bitmap->height - 1, 0);
    } else {
        for (int i = 0; i < pixel_count; i++) {
            const int x = pixel_list[i] >> 16, y = pixel_list[i] & 0xFFFF;
            if (x < bitmap->width && y < bitmap->height) restore_one(x, y);
        }
    }
    vector_render_list(overlay->vector_bitmap);
    overlay_combine(bitmap, overlay);
}
