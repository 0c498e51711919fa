// Artwork backdrops and overlays: loading from PNG, building overlays from
// element lists, the colour tables used to combine them with the picture,
// and the raster combining routines.
#include "video/artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/palette.h"
#include "video/png.h"

namespace {

// Keeps each artwork as a bitmap of its own colour indices plus a display copy holding the
// machine's pens. The index bitmap is filled from a palette PNG or painted from an element list;
// artwork_translate_pens then adds first_pen, looks up Machine->pens and writes the display copy.
// That step has to be repeated when the pens change, which overlay_recompute_pens does together
// with the brightness table. The raster routines finally put the display pixels over lit pixels,
// or a source bitmap over black ones. The second case relies on this shared pen table, so
// artwork_mark_black_pens must run before artwork_copy_onto_black.
uint8_t black_pens[256];

// Without a screen bitmap the machine's colour depth decides, and anything other than 16 counts as
// 8.
int screen_depth() {
    if (Machine->scrbitmap) return Machine->scrbitmap->depth;
    return Machine->color_depth == 16 ? 16 : 8;
}

bool swapped() { return (Machine->orientation & ORIENTATION_SWAP_XY) != 0; }

// Zero without a driver, so loops over the colours do nothing.
int total_machine_colors() { return Machine->drv ? Machine->drv->total_colors : 0; }

// Coordinates are those of the stored bitmap: no orientation is applied and no bounds are checked,
// so callers must clip.
uint32_t read_px(const Bitmap* b, int x, int y) {
    return b->depth == 16 ? bitmap_line16(b, y)[x] : b->line[y][x];
}
void write_px(Bitmap* b, int x, int y, uint32_t v) {
    if (b->depth == 16)
        bitmap_line16(b, y)[x] = static_cast<uint16_t>(v);
    else
        b->line[y][x] = static_cast<uint8_t>(v);
}
void clear_stored(Bitmap* b) {
    // Bytes per row at one or two bytes a pixel. Rows are cleared separately through their line
    // pointers, so they need not be contiguous.
    const size_t row = static_cast<size_t>(b->width) * (b->depth / 8);
    for (int y = 0; y < b->height; y++) std::memset(b->line[y], 0, row);
}

// A bitmap whose stored size is w x h whatever the orientation.
Bitmap* alloc_stored(int w, int h, int depth) {
    return swapped() ? host_bitmap_alloc(h, w, depth) : host_bitmap_alloc(w, h, depth);
}

// Loads a palette PNG into a bitmap of its indices (game orientation).
Bitmap* artwork_load_png(const char* filename, PngInfo* p) {
    const char* game = Machine->gamedrv && Machine->gamedrv->name ? Machine->gamedrv->name : "";
    HostFile* f = host_file_open(game, filename, HOST_FILETYPE_ARTWORK, 0);
    if (!f) {
        logerror("Unable to open PNG %s\n", filename);
        return nullptr;
    }
    const int ok = png_read_file(f, p);
    host_file_close(f);
    // Shared exit for the failures below. It clears the pointers after freeing, so the caller's
    // PngInfo does not keep stale ones.
    auto fail = [&]() -> Bitmap* {
        std::free(p->image);
        std::free(p->palette);
        std::free(p->trans);
        p->image = p->palette = p->trans = nullptr;
        return nullptr;
    };
    if (!ok) return fail();
    if (p->bit_depth > 8) {
        logerror("Unsupported bit depth %i (8 bit max.)\n", p->bit_depth);
        return fail();
    }
    // Type 3 is the PNG format's indexed colour. The artwork needs indices and a palette, not
    // direct colours.
    if (p->color_type != 3) {
        logerror("Unsupported color type %i (has to be 3)\n", p->color_type);
        return fail();
    }
    if (p->interlace_method) {
        logerror("Interlace unsupported\n");
        return fail();
    }
    // The copy loop below reads one byte per pixel, so lower depths must be expanded before it.
    if (!png_expand_low_depth(p)) return fail();
    png_remove_spare_pens(p);
    Bitmap* b = host_bitmap_alloc(static_cast<int>(p->width), static_cast<int>(p->height), screen_depth());
    if (!b) {
        logerror("Unable to allocate memory for artwork\n");
        return fail();
    }
    for (uint32_t y = 0; y < p->height; y++)
        for (uint32_t x = 0; x < p->width; x++)
            pixel_plot_current(b, static_cast<int>(x), static_cast<int>(y), p->image[y * p->width + x]);
    // Only the pixels are released here; the palette and transparency buffers stay in PngInfo for
    // the caller to take over.
    std::free(p->image);
    p->image = nullptr;
    return b;
}

// Loads the artwork's colours into the palette from first_pen on. Translation comes last so that
// it reads the pens after the changes have been applied.
void artwork_apply_palette(Artwork* a) {
    for (int i = 0; i < a->num_colors; i++)
        palette_change_color(a->first_pen + i, a->palette[3 * i], a->palette[3 * i + 1], a->palette[3 * i + 2]);
    palette_apply_changes();
    artwork_translate_pens(a);
}

// Without this flag the PNG reader and the element builder leave the display bitmap unfilled, so a
// later translation has to provide it.
bool modifies_palette() { return Machine->drv && (Machine->drv->video_attributes & VIDEO_MODIFIES_PALETTE); }

// Shades per transparent colour for a vector overlay, by how many pixels
// each covers; null when memory runs out.
int* overlay_count_shades(const Artwork* a, int available) {
    // At least one element is requested, because a zero-size allocation may return null and would
    // look like lack of memory. The caller releases the result with std::free.
    int* shades = static_cast<int*>(std::calloc(std::max(1, a->num_transparent), sizeof(int)));
    std::vector<int64_t> counts(std::max(1, a->num_transparent), 0);
    if (!shades) {
        logerror("Not enough memory!\n");
        return nullptr;
    }
    int64_t total = 0;
    const Bitmap* ci = a->color_index;
    for (int y = 0; y < ci->height; y++)
        for (int x = 0; x < ci->width; x++) {
            const uint32_t v = read_px(ci, x, y);
            // Indices below num_transparent are taken as the transparent colours; pixels of other
            // colours do not count.
            if (v < static_cast<uint32_t>(a->num_transparent)) {
                counts[v]++;
                total++;
            }
        }
    const int t = a->num_transparent;
    // Pens left for extra shades once the artwork's own colours have theirs.
    const int room = available - a->num_colors;
    int minimum = 3;
    if (room < 3 * t) {
        minimum = 0;
        logerror("Too many colors in overlay. Vector colors may be wrong.\n");
    }
    // An overlay with hardly any transparent pixels would divide by zero:
    // the divisor is then 1.
    const int64_t parts = static_cast<int64_t>(t) + room - static_cast<int64_t>(minimum) * t;
    // Pixels per extra shade. With 2 colours, room for 20 and 1600 pixels, parts is 2 + 20 - 6 =
    // 16 and the divisor 100; areas of 1200 and 400 pixels get 15 and 7 shades, which need 20
    // extra pens.
    int64_t divisor = parts > 0 ? total / parts : 0;
    if (divisor <= 0) divisor = 1;
    for (int i = 0; i < t; i++) shades[i] = static_cast<int>(minimum + counts[i] / divisor);
    return shades;
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation and release
// ---------------------------------------------------------------------------

Artwork* artwork_create(int width, int height) {
    // Starts out empty, so artwork_release can be called from each failing step below.
    auto* a = new (std::nothrow) Artwork{};
    if (!a) {
        logerror("Not enough memory for artwork!\n");
        return nullptr;
    }
    const int depth = screen_depth();
    a->color_index = alloc_stored(width, height, depth);
    a->display = alloc_stored(width, height, depth);
    if (!a->color_index || !a->display) {
        logerror("Not enough memory for artwork!\n");
        artwork_release(a);
        return nullptr;
    }
    // Pixels that no element or image covers keep index 0. The display bitmap is not cleared here.
    clear_stored(a->color_index);
    // Large enough for 256 x 256 entries. The contents are undefined until one of the table
    // builders has run, whereas the brightness table starts at zero and is indexed by pen value.
    a->blend = static_cast<uint16_t*>(std::malloc(65536 * sizeof(uint16_t)));
    a->brightness = static_cast<uint8_t*>(std::calloc(65536, 1));
    if (!a->blend || !a->brightness) {
        logerror("Not enough memory.\n");
        artwork_release(a);
        return nullptr;
    }
    // Only vector games get this third bitmap; elsewhere the pointer stays null, and
    // overlay_recompute_pens tests for that.
    if (Machine->drv && (Machine->drv->video_attributes & VIDEO_VECTOR_DISPLAY)) {
        a->vector_bitmap = alloc_stored(width, height, depth);
        if (!a->vector_bitmap) {
            logerror("Not enough memory for artwork!\n");
            artwork_release(a);
            return nullptr;
        }
        clear_stored(a->vector_bitmap);
    }
    return a;
}

// Frees everything the artwork owns, including the palette and alpha buffers taken over from the
// PNG reader. Those come from the C allocator, while the struct itself comes from new, hence the
// two ways of releasing.
void artwork_release(Artwork* a) {
    if (!a) return;
    host_bitmap_free(a->display);
    host_bitmap_free(a->color_index);
    host_bitmap_free(a->vector_bitmap);
    std::free(a->palette);
    std::free(a->alpha);
    std::free(a->brightness);
    std::free(a->blend);
    delete a;
}

// ---------------------------------------------------------------------------
// PNG artwork
// ---------------------------------------------------------------------------

Artwork* artwork_read_png_scaled(const char* filename, int first_pen, int max_colors, int width, int height) {
    // Width and height are those of the stored bitmap. The result is null when artwork is switched
    // off, loading fails or the image has more than max_colors colours.
    if (!core_options.artwork_enabled) return nullptr;
    Artwork* a = artwork_create(width, height);
    if (!a) return nullptr;
    a->first_pen = first_pen;
    PngInfo p;
    Bitmap* loaded = artwork_load_png(filename, &p);
    if (!loaded) {
        artwork_release(a);
        return nullptr;
    }
    // Ownership of the two buffers passes to the artwork here, so from now on artwork_release
    // frees them and p must not.
    a->palette = p.palette;
    a->num_colors = p.num_palette;
    a->alpha = p.trans;
    a->num_transparent = p.num_trans;
    if (a->num_colors > max_colors) {
        logerror("Too many colors in overlay.\n");
        logerror("Colors found: %d  Max Allowed: %d\n", a->num_colors, max_colors);
        artwork_release(a);
        host_bitmap_free(loaded);
        return nullptr;
    }
    // Scaled in game orientation over the whole artwork.
    const int gw = swapped() ? height : width, gh = swapped() ? width : height;
    // Scale factors in 16.16 fixed point: stretching 160 pixels to 320 gives 0x20000. The 64-bit
    // shift avoids overflow for large sizes, and the lower bound of 1 prevents a division by zero.
    const int32_t xs = static_cast<int32_t>((static_cast<int64_t>(gw) << 16) / std::max<uint32_t>(1, p.width));
    const int32_t ys = static_cast<int32_t>((static_cast<int64_t>(gh) << 16) / std::max<uint32_t>(1, p.height));
    const ClipRect all{0, gw - 1, 0, gh - 1};
    copybitmapzoom(a->color_index, loaded, 0, 0, 0, 0, &all, TRANSPARENCY_OPAQUE, 0, xs, ys);
    if (modifies_palette()) artwork_apply_palette(a);
    host_bitmap_free(loaded);
    return a;
}

Artwork* artwork_read_png_fullscreen(const char* filename, int first_pen, int max_colors) {
    if (!core_options.artwork_enabled || !Machine->scrbitmap) return nullptr;
    return artwork_read_png_scaled(filename, first_pen, max_colors, Machine->scrbitmap->width,
                                   Machine->scrbitmap->height);
}

// ---------------------------------------------------------------------------
// Overlays from element lists
// ---------------------------------------------------------------------------

OverlayScale overlay_scale_elements(OverlayElement* e, int width, int height) {
    // 0x10000 is a factor of 1, returned unchanged when there is nothing to scale.
    OverlayScale s{0x10000, 0x10000};
    if (!e || e[0].left < 0) return s;
    const int across = swapped() ? height : width, down = swapped() ? width : height;
    // The first element has to span the whole picture, since its right and bottom edges define the
    // size being scaled from. A right edge of 223 on a width of 448 gives 0x20000, so a left edge
    // of 10 becomes 20.
    s.sx = static_cast<int>((static_cast<int64_t>(across) << 16) / std::max(1, e[0].right + 1));
    s.sy = static_cast<int>((static_cast<int64_t>(down) << 16) / std::max(1, e[0].bottom + 1));
    // The list is rewritten in place and must end with an element whose left is negative.
    for (; e->left >= 0; e++) {
        e->left = static_cast<int>((static_cast<int64_t>(s.sx) * e->left) >> 16);
        e->right = static_cast<int>((static_cast<int64_t>(s.sx) * e->right) >> 16);
        e->top = static_cast<int>((static_cast<int64_t>(s.sy) * e->top) >> 16);
        // A negative bottom is a marker for a circle, not a coordinate, and must survive the
        // scaling. The circle's radius is in right and has already been scaled with the horizontal
        // factor.
        if (e->bottom >= 0) e->bottom = static_cast<int>((static_cast<int64_t>(s.sy) * e->bottom) >> 16);
    }
    return s;
}

// Returns a filled circle of the given index in a square of 2r pixels, or null for a radius below
// 1 or when memory runs out. The caller frees the bitmap.
Bitmap* artwork_circle_bitmap(int r, int index) {
    if (r <= 0) return nullptr;
    Bitmap* b = host_bitmap_alloc(2 * r, 2 * r, screen_depth());
    if (!b) return nullptr;
    // The surround gets 255, which overlay_build_from_elements passes to the blit as the
    // transparent pen.
    bitmap_paint_rect(b, 255, nullptr);
    auto span = [&](int row, int from, int to) {
        if (row < 0 || row >= 2 * r) return;
        for (int x = std::max(from, 0); x <= std::min(to, 2 * r - 1); x++)
            pixel_plot_current(b, x, row, static_cast<uint32_t>(index));
    };
    // Midpoint circle method: x shrinks and y grows until they meet, and d decides when x steps
    // inward. At the top of the loop w equals 2 * x, the width of the widest rows in this step.
    int w = 2 * r, y = 0, x = r, d = 1 - r;
    while (y < x) {
        int next_w = w;
        if (d >= 0) {
            x -= 1;
            next_w = w - 2;
        }
        // One step fills four rows: the two near the top and bottom edges and the two near the
        // centre line. For r = 2 the rows 0 and 3 cover columns 1 to 2, and rows 1 and 2 cover 0
        // to 3.
        span(r - x, r - y - 1, r + y);
        span(r + x - 1, r - y - 1, r + y);
        span(r - y - 1, r - x, r - x + next_w - 1);
        span(r + y, r - x, r - x + next_w - 1);
        if (d < 0)
            d += 2 * y + 3;
        else
            d += 2 * y + 5 - w;
        y += 1;
        w = next_w;
    }
    return b;
}

// Paints the elements in list order, so later ones cover earlier ones, and collects their distinct
// colours as the palette. The list ends at a negative left.
Artwork* overlay_build_from_elements(const OverlayElement* elements, int first_pen, int max_colors) {
    if (!Machine->scrbitmap || !elements) return nullptr;
    Artwork* a = artwork_create(Machine->scrbitmap->width, Machine->scrbitmap->height);
    if (!a) return nullptr;
    a->first_pen = first_pen;
    a->palette = static_cast<uint8_t*>(std::calloc(768, 1));
    a->alpha = static_cast<uint8_t*>(std::calloc(256, 1));
    if (!a->palette || !a->alpha) {
        logerror("Not enough memory for overlay!\n");
        artwork_release(a);
        return nullptr;
    }
    bool too_many = false;
    for (const OverlayElement* e = elements; e->left >= 0; e++) {
        int found = -1;
        for (int i = 0; i < a->num_colors && found < 0; i++) {
            if (a->palette[3 * i] != e->red || a->palette[3 * i + 1] != e->green || a->palette[3 * i + 2] != e->blue)
                continue;
            // An opaque element may share an entry of the same colour whatever its alpha; a
            // translucent one needs the same alpha too.
            if (e->alpha == OVERLAY_OPAQUE || a->alpha[i] == e->alpha) found = i;
        }
        if (found < 0) {
            // The palette holds 256 colours; a list needing more is refused below.
            if (a->num_colors >= 256) {
                too_many = true;
                a->num_colors++;
                continue;
            }
            found = a->num_colors++;
            a->palette[3 * found] = e->red;
            a->palette[3 * found + 1] = e->green;
            a->palette[3 * found + 2] = e->blue;
            if (e->alpha != OVERLAY_OPAQUE) {
                a->alpha[found] = e->alpha;
                // overlay_count_shades and overlay_build_vector_palette take the first
                // num_transparent indices as the transparent ones. For a vector game the
                // translucent colours must therefore come before the opaque ones in the list.
                a->num_transparent++;
            }
        }
        // For a circle, left and top are the centre and right is the radius. The blit offset moves
        // from the centre to the corner of the square.
        if (e->bottom == -1) {
            Bitmap* c = artwork_circle_bitmap(e->right, found);
            if (c) {
                bitmap_blit(a->color_index, c, 0, 0, e->left - e->right, e->top - e->right, nullptr,
                            TRANSPARENCY_ONE_PEN, 255);
                host_bitmap_free(c);
            }
        } else {
            // The rectangle's edges are inclusive on all four sides.
            const ClipRect r{e->left, e->right, e->top, e->bottom};
            bitmap_paint_rect(a->color_index, static_cast<uint32_t>(found), &r);
        }
    }
    if (too_many || a->num_colors > max_colors) {
        logerror("Too many colors in overlay.\n");
        logerror("Colors found: %d  Max Allowed: %d\n", a->num_colors, max_colors);
        artwork_release(a);
        return nullptr;
    }
    if (modifies_palette()) artwork_apply_palette(a);
    return a;
}

// ---------------------------------------------------------------------------
// Colour tables
// ---------------------------------------------------------------------------

void rgb_to_hsv(float r, float g, float b, float* h, float* s, float* v) {
    // Inputs run from 0 to 1; the hue comes out in degrees, saturation and value from 0 to 1.
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    *v = mx;
    const float delta = mx - mn;
    *s = mx > 0.0f ? delta / mx : 0.0f;
    // Greys have no hue. Leaving here also avoids dividing by a delta of zero.
    if (*s == 0.0f) {
        *h = 0.0f;
        return;
    }
    float hh;
    // The largest channel selects the third of the colour circle, and the other two give the
    // offset in it. (1, 0.5, 0) gives 0.5, which is 30 degrees.
    if (r == mx)
        hh = (g - b) / delta;
    else if (g == mx)
        hh = 2.0f + (b - r) / delta;
    else
        hh = 4.0f + (r - g) / delta;
    hh *= 60.0f;
    // Reds with more blue than green come out negative: (1, 0, 0.5) gives -30 and becomes 330.
    if (hh < 0.0f) hh += 360.0f;
    *h = hh;
}

void hsv_to_rgb(float h, float s, float v, float* r, float* g, float* b) {
    if (s == 0.0f) {
        *r = *g = *b = v;
        return;
    }
    // 360 degrees is the same as 0, so the sector number stays within 0 to 5.
    float hh = h >= 360.0f ? 0.0f : h / 60.0f;
    const int i = static_cast<int>(hh);
    const float f = hh - i;
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    // i is the 60-degree sector and f the position in it. A hue of 30 with full saturation and
    // value has i = 0 and f = 0.5, giving (1, 0.5, 0) again.
    switch (i) {
        case 0: *r = v; *g = t; *b = p; break;
        case 1: *r = q; *g = v; *b = p; break;
        case 2: *r = p; *g = v; *b = t; break;
        case 3: *r = p; *g = q; *b = v; break;
        case 4: *r = t; *g = p; *b = v; break;
        default: *r = v; *g = p; *b = q; break;
    }
}

int closest_rgb_index(const uint8_t* rgb, int count, int r, int g, int b) {
    // A colour within a tolerance on every channel (32, doubled until one
    // is) with the least product of the three distances (each plus one);
    // the first such colour on a tie, the first colour when none qualifies.
    // One pass keeps the best colour of each tolerance step.
    constexpr int STEPS = 6;  // 32 ... 1024
    int64_t best_product[STEPS];
    int best_index[STEPS];
    for (int s = 0; s < STEPS; s++) {
        // 256 * 256 * 256, the largest product for channels of 0 to 255; a candidate must be below
        // it.
        best_product[s] = int64_t{1} << 24;
        best_index[s] = -1;
    }
    for (int i = 0; i < count; i++) {
        const uint8_t* c = rgb + 3 * i;
        // One is added so that a channel that matches exactly does not make the product zero and
        // hide the other two.
        const int dr = std::abs(c[0] - r) + 1, dg = std::abs(c[1] - g) + 1, db = std::abs(c[2] - b) + 1;
        const int far = std::max(dr, std::max(dg, db));
        int s = 0;
        while (s < STEPS - 1 && far > (32 << s)) s++;
        if (far > (32 << s)) continue;
        const int64_t product = static_cast<int64_t>(dr) * dg * db;
        // The strict comparison keeps the earlier colour on a tie.
        if (product < best_product[s]) {
            best_product[s] = product;
            best_index[s] = i;
        }
    }
    // Each tolerance takes every colour of the steps below it too.
    int64_t product = int64_t{1} << 24;
    int index = -1;
    for (int s = 0; s < STEPS; s++) {
        if (best_index[s] >= 0 &&
            (best_product[s] < product || (best_product[s] == product && best_index[s] < index))) {
            product = best_product[s];
            index = best_index[s];
        }
        // The tightest tolerance with a match wins, even over a smaller product further out:
        // distances plus one of (20, 20, 20) beat (40, 1, 1), although the products are 8000 and
        // 40.
        if (index >= 0) return index;
    }
    return 0;
}

// Returns the position in pens, not the pen value stored there.
int closest_pen_index(const uint16_t* pens, int count, int r, int g, int b) {
    if (count <= 0) return 0;
    std::vector<uint8_t> rgb(3 * static_cast<size_t>(count));
    for (int i = 0; i < count; i++) host_pen_query(pens[i], &rgb[3 * i], &rgb[3 * i + 1], &rgb[3 * i + 2]);
    return closest_rgb_index(rgb.data(), count, r, g, b);
}

// Searches the first 256 machine colours at most, and returns 0 when there are no pens.
int artwork_closest_pen(int r, int g, int b) {
    const int n = std::min(256, total_machine_colors());
    if (!Machine->pens || n <= 0) return 0;
    return closest_pen_index(Machine->pens, n, r, g, b);
}

void artwork_build_blend_tables(Artwork* a) {
    if (!a || !Machine->pens) return;
    const int n = total_machine_colors();
    std::vector<uint8_t> rgb(3 * static_cast<size_t>(std::max(n, 1)));
    for (int i = 0; i < n; i++) {
        host_pen_query(Machine->pens[i], &rgb[3 * i], &rgb[3 * i + 1], &rgb[3 * i + 2]);
        // Filled for palettes of every size, as the limit below concerns the blend table only.
        a->brightness[Machine->pens[i]] = static_cast<uint8_t>(artwork_brightness_of(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]));
    }
    // The blend table holds total x total entries; larger palettes get none.
    if (n > 256) return;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) {
            // Entry (i, j) is colour j lightened by a quarter of colour i and capped: 230 with 200
            // / 4 added is 280 and becomes 255.
            const int r = std::min(255, rgb[3 * j] + rgb[3 * i] / 4);
            const int g = std::min(255, rgb[3 * j + 1] + rgb[3 * i + 1] / 4);
            const int b = std::min(255, rgb[3 * j + 2] + rgb[3 * i + 2] / 4);
            // Each entry is a full palette search, so 256 colours mean 65536 searches; this is too
            // slow to repeat per frame.
            a->blend[i * n + j] = static_cast<uint16_t>(artwork_closest_pen(r, g, b));
        }
}

// Writes the colours and their shade ramps into the caller's palette, and a level-to-pen row per
// transparent colour into the blend table. That layout differs from the one of
// artwork_build_blend_tables, so an artwork can hold only one of the two. Returns 0 when an
// argument is null or memory runs out.
int overlay_build_vector_palette(Artwork* a, uint8_t* palette, int available) {
    if (!a || !palette) return 0;
    int* shades = overlay_count_shades(a, available);
    if (!shades) return 0;
    if (a->palette && a->num_colors > 0)
        std::memcpy(palette + 3 * a->first_pen, a->palette, 3 * static_cast<size_t>(a->num_colors));
    // Counts the extra shade pens handed out so far; they follow the artwork's own colours in the
    // palette.
    int k = 0;
    for (int i = 0; i < a->num_transparent; i++) {
        float h, s, v;
        rgb_to_hsv(a->palette[3 * i] / 255.0f, a->palette[3 * i + 1] / 255.0f, a->palette[3 * i + 2] / 255.0f, &h, &s,
                   &v);
        // Alpha dims the resting colour: full value with an alpha of 51 gives 0.2. The dimmed
        // colour replaces the one copied above.
        const float b = v * a->alpha[i] / 255.0f;
        float r, g, bl;
        hsv_to_rgb(h, s, b, &r, &g, &bl);
        uint8_t* c = palette + 3 * (a->first_pen + i);
        c[0] = static_cast<uint8_t>(r * 255);
        c[1] = static_cast<uint8_t>(g * 255);
        c[2] = static_cast<uint8_t>(bl * 255);
        if (shades[i] > 1) {
            // The shades climb evenly from the dimmed value to full brightness. With 5 shades and
            // a start of 0.2, the four extra ones are 0.4, 0.6, 0.8 and 1.0.
            for (int j = 0; j < shades[i] - 1; j++) {
                hsv_to_rgb(h, s, b + (1.0f - b) * (j + 1) / (shades[i] - 1), &r, &g, &bl);
                uint8_t* e = palette + 3 * (a->first_pen + a->num_colors + k + j);
                e[0] = static_cast<uint8_t>(r * 255);
                e[1] = static_cast<uint8_t>(g * 255);
                e[2] = static_cast<uint8_t>(bl * 255);
            }
            for (int j = 0; j < 256; j++) {
                // Splits 256 levels evenly over the shades. With 5 shades, levels 0 to 51 use the
                // colour's own pen, 52 starts the first extra shade and 255 reaches the fourth.
                const int q = j * shades[i] / 256;
                a->blend[i * 256 + j] =
                    static_cast<uint16_t>(q == 0 ? a->first_pen + i : a->first_pen + a->num_colors + k + q - 1);
            }
            k += shades[i] - 1;
        }
    }
    std::free(shades);
    return 1;
}

// Converts artwork indices to machine pens for the display bitmap. An index beyond the machine's
// colours becomes 0, so the pens array is not read out of range.
int artwork_translate_pens(Artwork* a) {
    if (!a) return 0;
    const int n = total_machine_colors();
    for (int y = 0; y < a->color_index->height; y++)
        for (int x = 0; x < a->color_index->width; x++) {
            const int c = static_cast<int>(read_px(a->color_index, x, y)) + a->first_pen;
            write_px(a->display, x, y, (Machine->pens && c >= 0 && c < n) ? Machine->pens[c] : 0);
        }
    return a->first_pen;
}

// Needed after the pens change. It refreshes the display copy and the brightness table, and fills
// the vector bitmap with pen 0; the blend table is left as it was.
void overlay_recompute_pens(Artwork* a) {
    if (!a) return;
    artwork_translate_pens(a);
    const int n = total_machine_colors();
    for (int i = 0; Machine->pens && i < n; i++) {
        uint8_t r, g, b;
        host_pen_query(Machine->pens[i], &r, &g, &b);
        a->brightness[Machine->pens[i]] = static_cast<uint8_t>(artwork_brightness_of(r, g, b));
    }
    if (a->vector_bitmap && Machine->pens) bitmap_paint_rect(a->vector_bitmap, Machine->pens[0], nullptr);
}

void overlay_paint_lit_pixels(Bitmap* bitmap, Artwork* a) {
    if (!bitmap || !a || !Machine->pens) return;
    // The pen of colour 0 counts as black; a pixel with any other value is lit and takes the
    // overlay's colour.
    const uint32_t black = Machine->pens[0];
    // Limited to the common area, since the two bitmaps may differ in size.
    const int w = std::min(bitmap->width, a->display->width), h = std::min(bitmap->height, a->display->height);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (read_px(bitmap, x, y) != black) write_px(bitmap, x, y, read_px(a->display, x, y));
}

// 0xFF equals neither value stored by artwork_mark_black_pens, so its next call reports a change.
// Until that call, artwork_copy_onto_black would take every pen below 256 as black.
void artwork_black_pens_forget() { std::memset(black_pens, 0xFF, sizeof black_pens); }

// Returns 1 when a pen became black or stopped being black since the last call.
int artwork_mark_black_pens() {
    int changed = 0;
    for (int p = 0; p < 256; p++) {
        uint8_t r, g, b;
        host_pen_query(p, &r, &g, &b);
        const uint8_t black = (r == 0 && g == 0 && b == 0) ? 1 : 0;
        if (black != black_pens[p]) changed = 1;
        black_pens[p] = black;
    }
    return changed;
}

void artwork_copy_onto_black(Bitmap* dest, const Bitmap* src, int x, int y, const ClipRect* clip) {
    if (!dest || !src) return;
    const uint32_t o = Machine->orientation;
    // The default rectangle is already in stored coordinates, so the steps below convert only a
    // clip that was passed in.
    ClipRect c = clip ? *clip : ClipRect{0, dest->width - 1, 0, dest->height - 1};
    // The axes are swapped before flipping, because the flips use the stored width and height of
    // dest.
    if (o & ORIENTATION_SWAP_XY) {
        std::swap(x, y);
        if (clip) c = ClipRect{clip->min_y, clip->max_y, clip->min_x, clip->max_x};
    }
    if (o & ORIENTATION_FLIP_X) {
        // Mirrors the position by the far edge: a source 100 wide at x = 10 in a 320 wide bitmap
        // moves to 210.
        x = dest->width - src->width - x;
        // Mirroring exchanges the two limits: 0 to 99 in a width of 320 becomes 220 to 319.
        if (clip) c = ClipRect{dest->width - 1 - c.max_x, dest->width - 1 - c.min_x, c.min_y, c.max_y};
    }
    if (o & ORIENTATION_FLIP_Y) {
        y = dest->height - src->height - y;
        if (clip) c = ClipRect{c.min_x, c.max_x, dest->height - 1 - c.max_y, dest->height - 1 - c.min_y};
    }
    // The intersection of the source, the bitmap and the clip. It is what makes the unchecked
    // pixel access below valid.
    const int x1 = std::max({x, 0, c.min_x}), x2 = std::min({x + src->width - 1, dest->width - 1, c.max_x});
    const int y1 = std::max({y, 0, c.min_y}), y2 = std::min({y + src->height - 1, dest->height - 1, c.max_y});
    if (x1 > x2 || y1 > y2) return;
    // The whole clipped area is marked dirty, whether or not its pixels turn out to be black.
    host_dirty_mark(x1, y1, x2, y2, 0);
    for (int yy = y1; yy <= y2; yy++)
        for (int xx = x1; xx <= x2; xx++) {
            const uint32_t d = read_px(dest, xx, yy);
            // The black-pen table covers pens 0-255.
            if (d < 256 && black_pens[d]) write_px(dest, xx, yy, read_px(src, xx - x, yy - y));
        }
}
