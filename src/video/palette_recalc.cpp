// Per-frame palette recalculation of dynamic palettes: the 254 dynamic pens
// of 8-bit displays are handed to the colours on screen, pending colour
// changes applied, and the colours that moved while cached reported.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/palette.h"
#include "video/palette_internal.h"

namespace {

bool any_flagged = false;  // a colour was flagged in palette_changed this call
bool pens_moved = false;   // a colour's pen changed: rebuild the pen colour table
bool changed_unclear = false;  // palette_changed may hold a flag since it was last cleared

inline uint32_t rgb6_index(const uint8_t* c) { return ((c[0] >> 2) << 12) | ((c[1] >> 2) << 6) | (c[2] >> 2); }

inline void flag(int color) {
    palette_changed[color] = 1;
    any_flagged = true;
    changed_unclear = true;
}

// Whether any of the n bytes from p on is not 0 (looked at a word at a time).
bool any_set(const uint8_t* p, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (w) return true;
    }
    for (; i < n; i++)
        if (p[i]) return true;
    return false;
}

// Starts a recalculation: no colour flagged yet.
void start_recalc(int n) {
    if (changed_unclear) std::memset(palette_changed, 0, n);
    changed_unclear = false;
    any_flagged = false;
    pens_moved = false;
}

// Calls fn(i), in order, for each colour whose marks differ from the
// previous frame's. Most colours keep theirs from frame to frame, so runs of
// eight alike are passed over a word at a time. fn may change colour i's
// previous marks, none after it.
template <typename Fn>
void for_each_remarked(int n, Fn fn) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t now, prev;
        std::memcpy(&now, colors_in_use + i, 8);
        std::memcpy(&prev, colors_in_use_previous + i, 8);
        if (now == prev) continue;
        for (int k = i; k < i + 8; k++)
            if (colors_in_use[k] != colors_in_use_previous[k]) fn(k);
    }
    for (; i < n; i++)
        if (colors_in_use[i] != colors_in_use_previous[i]) fn(i);
}

inline bool cached_both(uint8_t prev, uint8_t now) { return (prev & COLOR_USE_CACHED) && (now & COLOR_USE_CACHED); }

// Whether a colour's previous marks say it was in use: drawn (visible) or
// held in a cache. Such a colour's pixels may still show its old pen.
inline bool held(uint8_t prev) { return (prev & (COLOR_USE_VISIBLE | COLOR_USE_CACHED)) != 0; }

// A colour in use last frame that moves to another pen is reported, cached
// mark or not: a board may keep pixels drawn with the old pen without having
// marked the colour cached. The first recalculation after the set-up
// reports by its own rule instead (flag_moved_off_setup_pens).
inline void flag_moved(int color, uint8_t prev) {
    if (!palette_setup_pens_live && held(prev)) flag(color);
}

// The first recalculation after the set-up: boards may already have drawn
// with the set-up pens, whatever their marks said (the previous marks are
// still empty). A colour moved off its set-up pen is reported when that pen
// no longer shows the colour (or the colour is now drawn transparent).
void flag_moved_off_setup_pens(const std::vector<uint16_t>& setup_map) {
    const int n = static_cast<int>(setup_map.size());
    for (int m = 0; m < n; m++) {
        const int was = setup_map[m];
        if (palette_changed[m] || color_pen_map[m] == was) continue;
        if (color_pen_map[m] == 1 || std::memcmp(pen_rgb + 3 * was, palette_rgb + 3 * m, 3) != 0) flag(m);
    }
}

// The lookup entries that were given a pen since the lookup was last cleared:
// a rebuild clears just these instead of all 262,144 entries. When more were
// set than the list holds, or the lookup is new, the whole lookup is cleared.
constexpr int LOOKUP_TOUCHED_MAX = 1024;
uint32_t lookup_touched[LOOKUP_TOUCHED_MAX];
int lookup_touched_count = 0;
bool lookup_touched_overflow = true;

void lookup_set(uint32_t idx, uint8_t q) {
    palette_rgb_lookup[idx] = q;
    if (lookup_touched_count < LOOKUP_TOUCHED_MAX)
        lookup_touched[lookup_touched_count++] = idx;
    else
        lookup_touched_overflow = true;
}

// Gives palette pen q a new colour, keeping the lookup (when built) in step.
void pen_set_rgb(int q, const uint8_t* rgb) {
    uint8_t* p = pen_rgb + 3 * q;
    if (palette_rgb_lookup) {
        const uint32_t old = rgb6_index(p);
        if (palette_rgb_lookup[old] == q) palette_rgb_lookup[old] = RGB_LOOKUP_NONE;
    }
    std::memcpy(p, rgb, 3);
    host_pen_modify(pen_table[q], rgb[0], rgb[1], rgb[2]);
    if (palette_rgb_lookup) {
        const uint32_t idx = rgb6_index(p);
        if (palette_rgb_lookup[idx] == RGB_LOOKUP_NONE) lookup_set(idx, static_cast<uint8_t>(q));
    }
}

void map_color(int color, int q) {
    color_pen_map[color] = static_cast<uint16_t>(q);
    Machine->pens[color] = pen_table[q];
}

// Step 1: the colour changes recorded since the last recalculation.
void apply_pending(int n) {
    if (!any_set(color_dirty, n)) return;
    // Colours by pen, so that the users of one pen are found without a scan
    // of the whole palette for every change.
    std::vector<int> start(257, 0), order(n);
    for (int i = 0; i < n; i++) start[color_pen_map[i] + 1]++;
    for (int p = 0; p < 256; p++) start[p + 1] += start[p];
    {
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (int i = 0; i < n; i++) order[fill[color_pen_map[i]]++] = i;
    }
    for (int l = 0; l < n; l++) {
        if (!color_dirty[l]) continue;
        const int p = color_pen_map[l];
        const uint8_t* v = palette_rgb_pending + 3 * l;
        if (pen_usage_count[p] == 1) {
            color_dirty[l] = 0;
            std::memcpy(palette_rgb + 3 * l, v, 3);
            pen_set_rgb(p, v);
            continue;
        }
        bool all_alike = p > 1;
        for (int k = start[p]; all_alike && k < start[p + 1]; k++) {
            const int j = order[k];
            if (!(colors_in_use_previous[j] & COLOR_USE_VISIBLE)) continue;
            if (!color_dirty[j] || std::memcmp(palette_rgb_pending + 3 * j, v, 3) != 0) all_alike = false;
        }
        uint8_t rgb[3];
        std::memcpy(rgb, v, 3);
        if (all_alike) pen_set_rgb(p, rgb);
        for (int k = start[p]; k < start[p + 1]; k++) {
            const int m = order[k];
            if (m < l || !color_dirty[m]) continue;
            color_dirty[m] = 0;
            if (all_alike) {
                std::memcpy(palette_rgb + 3 * m, rgb, 3);
            } else {
                std::memcpy(palette_rgb + 3 * m, palette_rgb_pending + 3 * m, 3);
                colors_in_use_previous[m] |= COLOR_USE_REMAP;
            }
        }
    }
}

}  // namespace

void palette_build_rgb_lookup() {
    if (!palette_rgb_lookup) {
        palette_rgb_lookup = static_cast<uint8_t*>(std::malloc(64 * 64 * 64));
        if (!palette_rgb_lookup) return;
        lookup_touched_overflow = true;
    }
    if (lookup_touched_overflow) {
        std::memset(palette_rgb_lookup, RGB_LOOKUP_NONE, 64 * 64 * 64);
    } else {
        for (int k = 0; k < lookup_touched_count; k++) palette_rgb_lookup[lookup_touched[k]] = RGB_LOOKUP_NONE;
    }
    lookup_touched_count = 0;
    lookup_touched_overflow = false;
    lookup_set(0, 0);  // black is always pen 0
    // Each colour goes to the first of the pens in use holding it with the
    // highest use count.
    for (int i = 0; i < DYNAMIC_PENS; i++) {
        if (!pen_usage_count[i]) continue;
        const uint32_t idx = rgb6_index(pen_rgb + 3 * i);
        if (idx == 0) continue;
        const uint8_t cur = palette_rgb_lookup[idx];
        if (cur == RGB_LOOKUP_NONE)
            lookup_set(idx, static_cast<uint8_t>(i));
        else if (pen_usage_count[i] > pen_usage_count[cur])
            palette_rgb_lookup[idx] = static_cast<uint8_t>(i);
    }
}

int palette_compact_pens() {
    palette_build_rgb_lookup();
    if (!palette_rgb_lookup) return 0;
    const int n = palette_total_colors();
    int freed = 0;
    for (int c = 0; c < n; c++) {
        const uint8_t u = colors_in_use_previous[c];
        if (!(u & COLOR_USE_VISIBLE) || (u & (COLOR_USE_TRANSPARENT | COLOR_USE_REMAP))) continue;
        const uint8_t q = palette_rgb_lookup[rgb6_index(palette_rgb + 3 * c)];
        const int old = color_pen_map[c];
        if (q == RGB_LOOKUP_NONE || q == old) continue;
        flag(c);
        if (pen_usage_count[old] > 0 && --pen_usage_count[old] == 0) freed++;
        map_color(c, q);
        pen_usage_count[q]++;
        pens_moved = true;
    }
    return freed;
}

const uint8_t* palette_recalc_pens8() {
    const int n = palette_total_colors();
    int left_out = 0;
    start_recalc(n);
    std::vector<uint16_t> setup_map;
    if (palette_setup_pens_live) setup_map.assign(color_pen_map, color_pen_map + n);

    apply_pending(n);

    int needed = 0;
    for_each_remarked(n, [&](int i) {
        if (colors_in_use[i] & COLOR_USE_VISIBLE) needed++;
    });
    bool sharing = false;
    if (needed > 0) {
        int free_pens = 0;
        for (int i = 0; i < DYNAMIC_PENS; i++)
            if (pen_usage_count[i] == 0) free_pens++;
        if (free_pens < needed) {
            palette_build_rgb_lookup();
            sharing = palette_rgb_lookup != nullptr;
        }
    }

    int search = 2;
    bool compacted = false;
    if (needed > 0) for_each_remarked(n, [&](int m) {
        const uint8_t now = colors_in_use[m];
        if (!(now & COLOR_USE_VISIBLE)) return;
        uint8_t& prev = colors_in_use_previous[m];
        const uint8_t was = prev;
        if (prev & COLOR_USE_VISIBLE) {
            uint16_t& cnt = pen_usage_count[color_pen_map[m]];
            if (cnt > 0) cnt--;
            prev &= static_cast<uint8_t>(~COLOR_USE_VISIBLE);
        }
        if (now & COLOR_USE_TRANSPARENT) {
            if (color_pen_map[m] != 1) {
                flag_moved(m, was);
                color_pen_map[m] = 1;
                pens_moved = true;
            }
            pen_usage_count[1]++;
            Machine->pens[m] = pen_table[1];
            prev = now;
            return;
        }
        const uint8_t* rgb = palette_rgb + 3 * m;
        int pen = -1;
        for (;;) {
            if (sharing) {
                const uint8_t q = palette_rgb_lookup[rgb6_index(rgb)];
                if (q != RGB_LOOKUP_NONE) {
                    if (color_pen_map[m] != q) {
                        flag_moved(m, was);
                        pens_moved = true;
                    }
                    map_color(m, q);
                    pen_usage_count[q]++;
                    prev = now;
                    pen = -2;  // shared: the pen keeps its colour
                    break;
                }
            }
            const int cur = color_pen_map[m];
            if (cur < DYNAMIC_PENS && pen_usage_count[cur] == 0) {
                pen_usage_count[cur] = 1;
                Machine->pens[m] = pen_table[cur];
                pen = cur;
                break;
            }
            while (search < DYNAMIC_PENS && pen_usage_count[search] != 0) search++;
            if (search < DYNAMIC_PENS) {
                flag_moved(m, was);
                map_color(m, search);
                pen_usage_count[search] = 1;
                pens_moved = true;
                pen = search;
                break;
            }
            if (compacted) break;  // give up this colour
            compacted = true;
            const int freed = palette_compact_pens();
            sharing = palette_rgb_lookup != nullptr;
            if (freed == 0) break;
            any_flagged = true;  // the compaction flagged the colours it moved
            search = 2;
        }
        if (pen == -1) {
            left_out++;  // keeps its old pen; tried again next frame
            return;
        }
        if (pen >= 0) {
            pen_set_rgb(pen, rgb);
            prev = now;
        }
    });
    if (left_out > 0)
        logerror("Error: no way to shrink the palette to 256 colors, left out %d colors.\n", left_out);

    for_each_remarked(n, [](int i) {
        if (colors_in_use[i] & COLOR_USE_VISIBLE) return;
        if (colors_in_use_previous[i] & COLOR_USE_VISIBLE) {
            uint16_t& cnt = pen_usage_count[color_pen_map[i]];
            if (cnt > 0) cnt--;
        }
        colors_in_use_previous[i] = colors_in_use[i];
    });
    if (palette_setup_pens_live) flag_moved_off_setup_pens(setup_map);
    if (pens_moved) palette_rebuild_colortable();
    palette_setup_pens_live = false;
    return any_flagged ? palette_changed : nullptr;
}

namespace {

// The pass of the pen modes that need no pen allocation: `update(i, now,
// prev)` gives colour i its pen when its use changed (colours whose marks
// stay as they were keep their pens).
template <typename Update>
const uint8_t* recalc_each_color(Update update) {
    const int n = palette_total_colors();
    start_recalc(n);
    for_each_remarked(n, [&](int i) {
        const uint8_t now = colors_in_use[i], prev = colors_in_use_previous[i];
        update(i, now, prev);
        colors_in_use_previous[i] = now;
    });
    if (pens_moved) palette_rebuild_colortable();
    palette_setup_pens_live = false;
    return any_flagged ? palette_changed : nullptr;
}

}  // namespace

const uint8_t* palette_recalc_direct() {
    return recalc_each_color([](int i, uint8_t now, uint8_t prev) {
        if (!(now & COLOR_USE_VISIBLE) || now == prev) return;
        const uint8_t* c = palette_rgb + 3 * i;
        const uint16_t pen =
            (now & COLOR_USE_TRANSPARENT) ? transparent_platform_pen : pen_table[palette_cube_index(c[0], c[1], c[2])];
        const bool moved = Machine->pens[i] != pen;
        if (cached_both(prev, now) || (moved && (held(prev) || palette_setup_pens_live))) flag(i);
        if (moved) {
            Machine->pens[i] = pen;
            pens_moved = true;
        }
    });
}

const uint8_t* palette_recalc_palettized() {
    return recalc_each_color([](int i, uint8_t now, uint8_t prev) {
        if (!((now ^ prev) & COLOR_USE_TRANSPARENT)) return;
        // Its pen moves to or from the transparent pen.
        if (held(prev) || palette_setup_pens_live) flag(i);
        Machine->pens[i] = (now & COLOR_USE_TRANSPARENT) ? transparent_platform_pen : pen_table[i + 2];
        pens_moved = true;
    });
}

void palette_reset_used_colors() {
    if (!palette_is_dynamic()) return;
    std::memcpy(colors_in_use, color_usage_marks, palette_total_colors());
}

const uint8_t* palette_apply_changes() {
    if (!palette_is_dynamic()) return nullptr;
    switch (palette_mode) {
        case PALETTE_MODE_PENS8: return palette_recalc_pens8();
        case PALETTE_MODE_DIRECT: return palette_recalc_direct();
        default: return palette_recalc_palettized();
    }
}

// ---------------------------------------------------------------------------
// Colour-use counters of the tile caches
// ---------------------------------------------------------------------------

namespace {

void usage_add(int color_base, int p, int which, int delta) {
    const int t = palette_table_length(), n = palette_total_colors();
    const uint16_t* raw = Machine->game_colortable;
    const int idx = color_base + p;
    if (!raw || idx < 0 || idx >= t) return;
    const int c = raw[idx];
    if (c >= n) return;
    if (which & 1) color_usage_visible[c] += delta;
    if (which & 2) color_usage_cached[c] += delta;
    color_usage_marks[c] = static_cast<uint8_t>((color_usage_visible[c] ? COLOR_USE_VISIBLE : 0) |
                                                (color_usage_cached[c] ? COLOR_USE_CACHED : 0));
}

void usage_pixels(int color_base, int count, const uint8_t* pixels, int which, int delta) {
    if (!palette_is_dynamic() || !pixels) return;
    bool seen[256] = {};
    for (int i = 0; i < count; i++) seen[pixels[i]] = true;
    for (int p = 0; p < 256; p++)
        if (seen[p]) usage_add(color_base, p, which, delta);
}

void usage_mask(int color_base, uint32_t mask, int which, int delta) {
    if (!palette_is_dynamic() || mask == 0) return;
    for (int p = 0; p < 32; p++)
        if (mask & (1u << p)) usage_add(color_base, p, which, delta);
}

}  // namespace

void palette_usage_increase_pixels(int color_base, int count, const uint8_t* pixels, int which) {
    usage_pixels(color_base, count, pixels, which, 1);
}
void palette_usage_decrease_pixels(int color_base, int count, const uint8_t* pixels, int which) {
    usage_pixels(color_base, count, pixels, which, -1);
}
void palette_usage_increase_mask(int color_base, uint32_t pen_mask, int which) {
    usage_mask(color_base, pen_mask, which, 1);
}
void palette_usage_decrease_mask(int color_base, uint32_t pen_mask, int which) {
    usage_mask(color_base, pen_mask, which, -1);
}
