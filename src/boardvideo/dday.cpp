// D-Day video. Every cell is redrawn each frame from its three layers.
// Each pixel takes the dark copy of its colour (256 colours on) where its
// light character's bit is set. Cells draw straight into the screen at 8 or
// 16 bits: the pen is looked up through the machine's pens in both.
#include "boardvideo/dday.h"

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "soundchips/ay8910.h"
#include "video/bitmap.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Register writes are latched in dday, and dday_video_update turns them into a light character for
// each cell when it next draws. It relies on dday_game_init for the mirrored light characters and
// on dday_palette_init for the dark half of the colours, between which draw_char chooses pixel by
// pixel. Apart from the picture, dday_interrupt runs a two-digit countdown for the CPU to read,
// and dday_control_w also drives coin meters, sound chips and mixer.
uint8_t* dday_fgvideoram = nullptr;
uint8_t* dday_bgvideoram = nullptr;
DdayState dday;

namespace {

// Holds eight light maps of 512 bytes, then 256 light characters at 0x1000 and their mirrored
// copies at 0x1800, hence the size checks for 0x2000.
constexpr uint32_t LIGHT_REGION = 0x8C;
constexpr uint32_t MASK_REGION = 0x8D;

// One 8 x 8 cell of set `set`. mask: null draws every pixel (mode 0) or
// every non-zero pen (skip_zero); else only pixels whose mask bit equals pass.
void draw_char(Bitmap* bitmap, int set, uint32_t code, uint32_t colour, int x, int y, const ClipRect& clip,
               bool skip_zero, const uint8_t* light, const uint8_t* mask, int pass) {
    // The counts are checked here because zero would divide by zero in the wraps below.
    const GraphicsSet* gfx = Machine->gfx[set];
    if (!gfx || !gfx->gfxdata || gfx->total_elements <= 0 || gfx->total_colors <= 0 || !Machine->game_colortable)
        return;
    // Unrotated screens are written directly, inside the bitmap as well as
    // the clip (the cell is marked dirty below).
    const bool direct = Machine->orientation == 0 && (bitmap->depth == 8 || bitmap->depth == 16);
    int x0 = x < clip.min_x ? clip.min_x : x, x1 = x + 7 > clip.max_x ? clip.max_x : x + 7;
    int y0 = y < clip.min_y ? clip.min_y : y, y1 = y + 7 > clip.max_y ? clip.max_y : y + 7;
    if (direct) {
        if (x0 < 0) x0 = 0;
        if (y0 < 0) y0 = 0;
        if (x1 > bitmap->width - 1) x1 = bitmap->width - 1;
        if (y1 > bitmap->height - 1) y1 = bitmap->height - 1;
    }
    if (x0 > x1 || y0 > y1) return;
    host_dirty_mark(x0, y0, x1, y1, 0);
    code %= static_cast<uint32_t>(gfx->total_elements);
    colour %= static_cast<uint32_t>(gfx->total_colors);
    const int start = Machine->drv->gfxdecodeinfo[set].color_codes_start;
    const int colours = Machine->drv->total_colors;
    const uint8_t* data = gfx->gfxdata + code * static_cast<uint32_t>(gfx->char_modulo);
    // The cell's pens: [light][pen].
    uint32_t pens[2][4];
    for (int l = 0; l < 2; l++)
        for (int p = 0; p < 4; p++) {
            // Light pixels use the table's colour and dark ones the colour 256 higher, so 21
            // becomes 277. The sum wraps at the machine's colour count to stay inside pens.
            int c = Machine->game_colortable[start + static_cast<int>(colour) * 4 + p] + 256 * l;
            if (c >= colours) c %= colours;
            pens[l][p] = Machine->pens[c];
        }
    for (int py = y0; py <= y1; py++) {
        // Row and column are taken from the cell's own corner, not the clipped one, so a cell cut
        // at an edge still shows the right part of its character.
        const int r = py - y;
        for (int px = x0; px <= x1; px++) {
            const int k = px - x;
            const uint8_t p = data[r * gfx->line_modulo + k] & 3;
            if (skip_zero && p == 0) continue;
            // Bit 0 is the leftmost pixel, in the mask and in the light character alike: a mask
            // row of 0x01 with pass 1 draws only column 0.
            if (mask && ((mask[r] >> k) & 1) != pass) continue;
            const uint32_t pen = pens[(light[r] >> k) & 1][p];
            if (!direct)
                pixel_plot_current(bitmap, px, py, pen);
            else if (bitmap->depth == 8)
                bitmap_line8(bitmap, py)[px] = static_cast<uint8_t>(pen);
            else
                bitmap_line16(bitmap, py)[px] = static_cast<uint16_t>(pen);
        }
    }
}

}  // namespace

void dday_reset_for_test() { dday = DdayState{}; }

// Builds the mirrored light characters by reversing the bits of each byte: 0x13 becomes 0xC8. The
// update uses them for the right half of the screen. A region that is missing or too small is left
// alone.
void dday_game_init() {
    uint8_t* light = memory_region_base(LIGHT_REGION);
    if (!light || memory_region_size(LIGHT_REGION) < 0x2000) return;
    for (int i = 0; i < 0x800; i++) {
        uint8_t b = light[0x1000 + i], m = 0;
        for (int k = 0; k < 8; k++) m |= static_cast<uint8_t>(((b >> k) & 1) << (7 - k));
        light[0x1800 + i] = m;
    }
}

void dday_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    auto level = [](uint8_t v) {
        // The four weights add up to 255, so a PROM value of 15 is full brightness; 5 gives 14 +
        // 67 = 81.
        return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
    };
    for (int i = 0; i < 256; i++) {
        const uint8_t rgb[3] = {level(prom[i]), level(prom[i + 256]), level(prom[i + 512])};
        for (int c = 0; c < 3; c++) {
            palette[3 * i + c] = rgb[c];
            // The dark copy has an eighth of the brightness: 81 becomes 10.
            palette[3 * (256 + i) + c] = static_cast<uint8_t>(rgb[c] >> 3);
        }
    }
    static constexpr uint16_t table[32] = {0,  1,  21, 2,  4,  5,  3,  7,  8,  21, 10, 3,  8,  21, 10, 3,
                                           16, 17, 18, 7,  29, 21, 22, 27, 29, 21, 26, 27, 29, 2,  4,  27};
    for (int i = 0; i < 32; i++) {
        colortable[i] = table[i];
        colortable[256 + i] = static_cast<uint16_t>(table[i] + 256);
    }
}

int32_t dday_interrupt() {
    // The timer steps once in 60 calls and goes from 0 back to 99, so it stays within two digits.
    if (--dday.timer_frames <= 0) {
        dday.timer_frames = 60;
        dday.timer = dday.timer == 0 ? 99 : dday.timer - 1;
    }
    return interrupt_gen_none();
}

uint32_t dday_countdown_timer_r(uint32_t) {
    // One decimal digit in each half of the byte: 42 reads as 0x42.
    return static_cast<uint32_t>((dday.timer / 10) << 4 | (dday.timer % 10));
}

void dday_control_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    // The sound chips are reset only when bit 0x10 goes from set to clear. That needs the previous
    // value, so dday.control must be stored after this test.
    if (!(data & 0x10) && (dday.control & 0x10)) {
        AY8910_reset_chip(0);
        AY8910_reset_chip(1);
        dday.ay_resets++;
    }
    mixer_output_enable((data >> 4) & 1);
    dday.light_enable = (data & 0x40) != 0;
    dday.control = static_cast<uint8_t>(data);
}

void dday_light_mask_w(uint32_t, uint32_t data) {
    dday.light_map = data & 7;
    dday.light_flip = (data & 0x08) != 0;
}

// Colour RAM has one byte for a whole row: the mask drops the column, so offsets 0x40 to 0x5F all
// reach byte 0x40.
uint32_t dday_colorram_r(uint32_t offset) { return colorram ? colorram[offset & 0x3E0] : 0; }

void dday_colorram_w(uint32_t offset, uint32_t data) {
    if (colorram) colorram[offset & 0x3E0] = static_cast<uint8_t>(data);
}

void dday_video_update(Bitmap* bitmap, int32_t) {
    const uint8_t* light_base = memory_region_base(LIGHT_REGION);
    const uint8_t* masks = memory_region_base(MASK_REGION);
    if (!videoram || !colorram || !dday_fgvideoram || !dday_bgvideoram || !Machine->pens || !light_base ||
        memory_region_size(LIGHT_REGION) < 0x2000 || !masks || memory_region_size(MASK_REGION) < 0x800)
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    const uint8_t* map = light_base + 512 * dday.light_map;
    for (int i = 1023; i >= 0; i--) {
        const int k = i & 31, r = i >> 5;
        int s = 0, h = 0;
        if (dday.light_enable) {
            h = k >= 16 ? 1 : 0;
            // Each map row has only 16 entries. The right half reads them backwards, so column 20
            // uses entry 20 ^ 31 = 11, together with the mirrored characters.
            int m = map[(k ^ (h ? 31 : 0)) + 16 * r];
            // One half of the screen, the right one while light_flip is clear, shows light
            // character 1 wherever the map entry has bit 0x80.
            if (h != (dday.light_flip ? 1 : 0) && (m & 0x80)) m = 1;
            s = m & 0x3F;
        }
        // Character 5 in the right half is at 0x1000 + 40 + 0x800 = 0x1828. With the light off,
        // character 0 of the plain bank serves all cells.
        const uint8_t* light = light_base + 0x1000 + 8 * s + 0x800 * h;
        const uint8_t t = videoram[i];
        const uint8_t w = colorram[i & 0x3E0];
        // Bit 0 of the row's colour byte mirrors the background: the columns are read in reverse
        // (cell 33 takes 62) and the characters come from set 3 instead of set 2.
        const uint8_t b = dday_bgvideoram[i ^ ((w & 1) ? 31 : 0)];
        const int x = 8 * k, y = 8 * r;
        if (b) {
            const uint8_t* mask = masks + 8 * t;
            bool any = false;
            // An empty mask would make the first text pass draw nothing, so that pass is skipped.
            for (int n = 0; n < 8; n++) any = any || mask[n];
            if (any) draw_char(bitmap, 0, t, t >> 5, x, y, visible, false, light, mask, 1);
            // The background goes between two text passes: over the text where the mask bit is 1,
            // under it where it is 0. Both passes draw pen 0 too, so together they cover the whole
            // cell and nothing of the last frame remains.
            draw_char(bitmap, (w & 1) ? 3 : 2, b, b >> 5, x, y, visible, true, light, nullptr, 0);
            draw_char(bitmap, 0, t, t >> 5, x, y, visible, false, light, mask, 0);
        } else {
            draw_char(bitmap, 0, t, t >> 5, x, y, visible, false, light, nullptr, 0);
        }
        // Code 0 means no foreground here. The top three bits of a code also choose its colour, so
        // 0xA3 is drawn in colour 5.
        const uint8_t f = dday_fgvideoram[i];
        if (f) draw_char(bitmap, 1, f, f >> 5, x, y, visible, true, light, nullptr, 0);
    }
}
