// A layer of graphics elements drawn with one transparent pen over all the
// rest of the screen (a text layer, say), kept drawn in a bitmap of the
// screen's size with a mask beside it of the pixels it covers. A frame
// draws again only the cells whose contents changed and copies the rest
// through the mask, which gives the pixels drawing every cell onto the
// screen would.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/gfxtypes.h"

struct GraphicsSet;

struct CellOverlay {
    Bitmap* pixels = nullptr;
    Bitmap* mask = nullptr;       // all ones where a cell's pixel is drawn, 0 elsewhere
    std::vector<uint64_t> drawn;  // per cell: the key it was drawn with
    bool valid = false;           // false: every cell is drawn again
};

// Screen-sized bitmaps of the screen's depth for `cells` cells; false (and
// nothing kept) when memory runs out.
bool overlay_start(CellOverlay& o, int cells);
void overlay_stop(CellOverlay& o);
// Every cell is drawn again on the next frame (pens or positions moved).
void overlay_invalidate(CellOverlay& o);
// Whether the overlay can stand in for drawing onto `screen`.
bool overlay_usable(const CellOverlay& o, const Bitmap* screen);
// Starts a frame: a stale overlay is cleared.
void overlay_begin(CellOverlay& o);
// Cell n shows element `code` of `gfx` in `colour` at game position (x, y),
// w x h pixels, through `clip`, pixels of pen `transparent_pen` left out;
// drawn again when `key` differs from the cell's last one. The key must
// change whenever anything drawn would; a cell keeps its place from frame to
// frame (invalidate the overlay when places move) and overlaps no other.
void overlay_draw_cell(CellOverlay& o, int n, uint64_t key, const GraphicsSet* gfx, uint32_t code, uint32_t colour,
                       int x, int y, int w, int h, const ClipRect& clip, uint32_t transparent_pen);
inline void overlay_cell(CellOverlay& o, int n, uint64_t key, const GraphicsSet* gfx, uint32_t code, uint32_t colour,
                         int x, int y, int w, int h, const ClipRect& clip, uint32_t transparent_pen) {
    if (o.valid && n >= 0 && static_cast<std::size_t>(n) < o.drawn.size() && o.drawn[static_cast<std::size_t>(n)] == key) return;
    overlay_draw_cell(o, n, key, gfx, code, colour, x, y, w, h, clip, transparent_pen);
}
// Copies the covered pixels onto the screen and ends the frame.
void overlay_copy(CellOverlay& o, Bitmap* screen, const ClipRect& clip);
