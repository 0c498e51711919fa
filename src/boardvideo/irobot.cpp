// I, Robot board: registers, windows, banks, interrupts, NVRAM, the math box
// glue, the polygon generator and the screen.
#include "boardvideo/irobot.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "boardlogic/irobot_mathbox.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/timer.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Decodes the board's register writes into shared state that steers the memory windows, the math
// box, the polygon generator and the display. The math box works in one of two polygon buffers
// while the CPU window and the generator use the other, and polygons go into one of two bitmaps
// while the other is shown. Both units do their work at once when started; one-shot timers only
// hold their busy flags for a while, and the math box's timer raises the FIRQ. A separate timer
// chain follows the scanlines for the vertical blank and the IRQ.
IrobotState irobot_state;
uint8_t* irobot_nvram = nullptr;
int32_t irobot_nvram_size = 0;
uint8_t* irobot_alpha_ram = nullptr;
int32_t irobot_alpha_ram_size = 0;

namespace {

constexpr int NVRAM_BYTES = 256;
IrobotState& st = irobot_state;
TimerEntry* scanline_timer = nullptr;
TimerEntry* polygen_timer = nullptr;
TimerEntry* done_timer = nullptr;
Bitmap* poly_bitmaps[2] = {nullptr, nullptr};

uint8_t* mb_region() {
    uint8_t* r = memory_region_base(MEMREGION_CPU2);
    // The polygon buffers reach up to 0xFFFF, so a region shorter than 64K counts as absent and
    // callers need only test for null.
    return r && memory_region_size(MEMREGION_CPU2) >= 0x10000 ? r : nullptr;
}
// The two polygon buffers: host-order words at 0xE000 and 0xF000.
uint16_t* buffer(int n) {
    uint8_t* r = mb_region();
    return r ? reinterpret_cast<uint16_t*>(r + (n ? 0xF000 : 0xE000)) : nullptr;
}
uint8_t* buffer_bytes(int n) {
    uint8_t* r = mb_region();
    return r ? r + (n ? 0xF000 : 0xE000) : nullptr;
}

void release_own(TimerEntry*& t, TimerCallback callback) {
    // The stored pointer can outlive its timer, so the entry is released only while it still
    // carries our callback; otherwise another owner's timer could be cancelled.
    if (t && t->callback == callback) timer_release(t);
    t = nullptr;
}

void log_pc() { logerror("pc: %4x, scanline: %d\n", active_cpu_pc(), current_scanline()); }

void scanline_callback(int32_t s) {
    if (s == 0) st.vblank = 0;
    if (s == 224) st.vblank = 1;
    logerror("SCANLINE CALLBACK %d\n", s);
    // The IRQ follows bit 5 of the line: asserted at 32, 96, 160 and 224, cleared at 0, 64, 128
    // and 192.
    drive_irq_line(0, 0, ((s >> 5) & 1) ? LINE_ASSERT : LINE_CLEAR);
    s += 32;
    if (s > 255) s = 0;
    // Each call arms the next, 32 lines on, and after 224 the chain returns to 0. Losing one link
    // would stop both the IRQ and the blank flag.
    scanline_timer = timer_arm_once(time_until_scanline(s), s, scanline_callback);
}

}  // namespace

void irobot_game_init() {
    irobot_mathbox_init(memory_region_base(MEMREGION_CPU2), memory_region_size(MEMREGION_CPU2));
}

void irobot_machine_init() {
    st.vblank = st.polygen_busy = st.mathbox_busy = 0;
    // Timers live on across a reset: release ours before arming new ones.
    release_own(scanline_timer, scanline_callback);
    release_own(polygen_timer, irobot_polygen_done);
    release_own(done_timer, irobot_mathbox_done);
    scanline_timer = timer_arm_once(time_until_scanline(0), 0, scanline_callback);
    irobot_rom_banksel_w(0, 0);
    // Goes through the handlers so that the memory banks are really mapped and not just the fields
    // zeroed.
    irobot_out0_w(0, 0);
    st.cpu_buffer = 0;
    st.window_mode = 0;
}

void irobot_clear_irq_w(uint32_t, uint32_t) { drive_irq_line(0, 0, LINE_CLEAR); }
void irobot_clear_firq_w(uint32_t, uint32_t) { drive_irq_line(0, 1, LINE_CLEAR); }

void irobot_nvram_w(uint32_t offset, uint32_t data) {
    // Cells are four bits wide, so the upper half of the byte is dropped.
    if (irobot_nvram && offset < static_cast<uint32_t>(irobot_nvram_size)) irobot_nvram[offset] = data & 0x0F;
}

// Only a file of exactly 256 bytes is loaded; any other is ignored.
void irobot_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (!irobot_nvram || irobot_nvram_size < NVRAM_BYTES) return;
    if (read_or_write) {
        if (file) host_file_write(file, irobot_nvram, NVRAM_BYTES);
        return;
    }
    // Clearing first means the memory starts as zeros when no file is loaded.
    std::memset(irobot_nvram, 0, NVRAM_BYTES);
    nvram_read_exact(file, irobot_nvram, NVRAM_BYTES);
}

uint32_t irobot_sharedmem_r(uint32_t offset) {
    uint8_t* r = mb_region();
    if (!r) return 0xFF;
    offset &= 0x1FFF;
    switch (st.window_mode) {
        // The region holds 16-bit words in host order, and offset ^ 1 picks the other byte of the
        // pair, so on a little-endian host the CPU sees the high byte at the even address.
        case 0: return r[(st.rom_select & 1) * 0x2000 + (offset ^ 1)];
        // Four pages of 8K from 0x4000: rom_select 2 with offset 0x10 reads 0x8011.
        case 1: return r[0x4000 + (st.rom_select & 3) * 0x2000 + (offset ^ 1)];
        // A buffer is 4K, so it appears twice in the 8K window.
        case 2: return buffer_bytes(st.cpu_buffer)[(offset & 0xFFF) ^ 1];
        default: return r[0xC000 + (offset ^ 1)];
    }
}

void irobot_sharedmem_w(uint32_t offset, uint32_t data) {
    uint8_t* r = mb_region();
    if (!r) return;
    offset &= 0x1FFF;
    // Modes 0 and 1 show ROM, and writes to them are dropped.
    if (st.window_mode == 3) r[0xC000 + (offset ^ 1)] = static_cast<uint8_t>(data);
    else if (st.window_mode == 2) buffer_bytes(st.cpu_buffer)[(offset & 0xFFF) ^ 1] = static_cast<uint8_t>(data);
}

uint32_t irobot_status_r(uint32_t) {
    logerror("status read. ");
    log_pc();
    // The math box bit is inverted: 0x20 means idle. With nothing running outside the blank the
    // result is 0x20.
    return (st.mathbox_busy ? 0 : 0x20) | (st.polygen_busy ? 0x40 : 0) | (st.vblank ? 0x80 : 0);
}

void irobot_statwr_w(uint32_t, uint32_t data) {
    logerror("write %2x ", data);
    log_pc();
    // Both selectors must change before the clear and the generator start below, which use them to
    // pick the buffer and the bitmap. A single write can thus swap, clear and draw.
    st.cpu_buffer = (data >> 7) & 1;
    st.bitmap_select = (data >> 1) & 1;
    // Acts on a rising bit 0 only; holding the bit set does not clear again. The clear comes
    // before the generator so it cannot wipe new polygons.
    if (!st.clear_flag && (data & 1)) irobot_poly_clear();
    st.clear_flag = data & 1;
    // Starts on a rising bit 2 compared with the previous write, so the program must write the bit
    // as 0 before it can start again.
    if ((data & 4) && !(st.status & 4)) {
        irobot_run_polygon_generator();
        st.polygen_starts++;
        if (st.polygen_busy && polygen_timer) {
            logerror("vg start [busy!] ");
            log_pc();
            // A start while busy pushes back the running timer; arming a second one would let the
            // older one end the busy state early.
            timer_rearm(polygen_timer, 0.01);
        } else {
            logerror("vg start ");
            log_pc();
            release_own(polygen_timer, irobot_polygen_done);
            polygen_timer = timer_arm_once(0.01, 0, irobot_polygen_done);
        }
        st.polygen_busy = 1;
    }
    // Rising edge again, which is why st.status is replaced only after this test.
    if ((data & 0x10) && !(st.status & 0x10)) irobot_mathbox_run();
    st.status = static_cast<uint8_t>(data);
}

void irobot_polygen_done(int32_t) {
    logerror("vg done. ");
    log_pc();
    st.polygen_busy = 0;
    // The one-shot timer has fired, so the pointer must not be rearmed or released later.
    polygen_timer = nullptr;
}

void irobot_mathbox_run() {
    MathboxMemory m;
    m.region = mb_region();
    m.region_size = m.region ? memory_region_size(MEMREGION_CPU2) : 0;
    // The math box gets the buffer the CPU is not looking at. Its results reach the generator once
    // bit 7 of the status write swaps the two.
    m.polygon = buffer(st.cpu_buffer ^ 1);
    const uint32_t cycles = irobot_mathbox_execute(m);
    if (st.mathbox_busy && done_timer) {
        logerror("mb start [busy!] ");
        log_pc();
        st.last_done_delay = cycles * 2e-7;
        timer_rearm(done_timer, st.last_done_delay);
    } else {
        release_own(done_timer, irobot_mathbox_done);
        // From idle, 12000 cycles keep the math box busy for 1 ms.
        st.last_done_delay = cycles / 12000000.0;
        done_timer = timer_arm_once(st.last_done_delay, 0, irobot_mathbox_done);
        logerror("mb start ");
        log_pc();
    }
    st.mathbox_busy = 1;
}

void irobot_mathbox_done(int32_t) {
    logerror("mb done. ");
    log_pc();
    st.mathbox_busy = 0;
    st.firqs++;
    done_timer = nullptr;
    // The line stays asserted until the program writes to irobot_clear_firq_w.
    drive_irq_line(0, 1, LINE_ASSERT);
}

void irobot_out0_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int page = (data >> 5) & 3;
    // Page 3 leaves the current mapping in place. Page 2, from data 0x40, maps 0x1D000.
    if (page != 3 && rom && memory_region_size(MEMREGION_CPU1) >= 0x30000)
        set_memory_bank(2, rom + 0x1C000 + 0x800 * page);
    st.window_mode = (data >> 3) & 3;
    st.rom_select = (data >> 1) & 3;
    st.alpha_map = (data >> 7) & 1;
}

void irobot_rom_banksel_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int n = (data >> 1) & 7;
    // Six pages of 8K, the last one at 0x1A000 and ending where the pages of irobot_out0_w begin.
    // Values 6 and 7 leave the bank as it was.
    if (n <= 5 && rom && memory_region_size(MEMREGION_CPU1) >= 0x30000) set_memory_bank(1, rom + 0x10000 + 0x2000 * n);
    host_led_set(0, (data >> 4) & 1);
    host_led_set(1, (data >> 5) & 1);
}

void irobot_control_w(uint32_t, uint32_t data) { st.analog_select = data & 3; }
uint32_t irobot_control_r(uint32_t) {
    if (st.analog_select == 0) return read_input_port(5);
    if (st.analog_select == 1) return read_input_port(6);
    return 0;
}

// ---------------------------------------------------------------------------
// Video

namespace {

// The bitmap being drawn is the one irobot_video_update does not show.
Bitmap* drawing() { return poly_bitmaps[st.bitmap_select ? 1 : 0]; }
constexpr int MAX_X = 256, MAX_Y = 256;

void plot(Bitmap* b, int x, int y, uint32_t pen) {
    if (b && x >= 0 && x < MAX_X && y >= 0 && y < MAX_Y) pixel_plot_current(b, x, y, pen);
}
void hline(Bitmap* b, int x1, int x2, int y, uint32_t pen) {
    // No bounds test here: the caller must clip both ends and y first.
    for (int x = x1; x <= x2; x++) pixel_plot_current(b, x, y, pen);
}

// Words past the buffer read as list ends.
uint16_t word(const uint16_t* p, int i) { return i >= 0 && i < IROBOT_POLY_WORDS ? p[i] : 0xFFFF; }
// Words have seven fraction bits and an origin of 128: 0x4000 is 0 and 0x4080 is 1.
int coord(int32_t v) { return (v >> 7) - 128; }
// The low six bits of a y word lie below the whole-pixel part, so the same word can carry the
// colour.
uint32_t pen_of(uint16_t w) { return Machine->pens[w & 0x3F]; }

void draw_polygon(Bitmap* b, const uint16_t* p, int rec) {
    // Record layout: left list index, right start x, left start x, start y with the colour, then
    // slope and end-y pairs for the right edge. The first pair is read below, so the next one is
    // at rec + 6.
    int right_entry = rec + 6;
    const int left_list = word(p, rec) & 0x7FF;
    int y = coord(word(p, rec + 3));
    const uint32_t pen = pen_of(word(p, rec + 3));
    int32_t right_slope = static_cast<int16_t>(word(p, rec + 4));
    int right_end = coord(word(p, rec + 5));
    // An end marker as the first right pair means an empty polygon.
    if (right_slope == -1 && word(p, rec + 5) == 0xFFFF) return;
    int32_t rx = int32_t(word(p, rec + 1)) + right_slope;
    int left_entry = left_list;
    int32_t left_slope = static_cast<int16_t>(word(p, left_entry));
    int left_end = coord(word(p, left_entry + 1));
    int32_t lx = int32_t(word(p, rec + 2)) + left_slope;
    left_entry += 2;
    for (;;) {
        // Rows outside the bitmap are not drawn but the edges still step, so a polygon that starts
        // above the top enters at the right place.
        if (y >= 0 && y < MAX_Y) {
            const int a = coord(rx), c = coord(lx);
            // The edges may cross, so they are ordered before clipping. When both lie off the same
            // side, lo exceeds hi and the row is skipped.
            const int lo = std::max(std::min(a, c), 0), hi = std::min(std::max(a, c), MAX_X - 1);
            if (lo <= hi) hline(b, lo, hi, y, pen);
        }
        y++;
        // The end row is exclusive: a start of 10 and an end of 12 draw rows 10 and 11. On
        // reaching the end the next slope is loaded, and x does not advance on that step.
        if (y < right_end) {
            rx += right_slope;
        } else {
            const uint16_t s = word(p, right_entry), e = word(p, right_entry + 1);
            right_entry += 2;
            // The right edge's list decides where the polygon ends. As word() returns 0xFFFF past
            // the buffer, the loop also stops when the marker is missing.
            if (s == 0xFFFF && e == 0xFFFF) break;
            right_slope = static_cast<int16_t>(s);
            right_end = coord(e);
        }
        if (y < left_end) {
            lx += left_slope;
        } else {
            // The left list is not tested for an end marker, because the right one finishes the
            // polygon.
            left_slope = static_cast<int16_t>(word(p, left_entry));
            left_end = coord(word(p, left_entry + 1));
            left_entry += 2;
        }
    }
}

}  // namespace

void irobot_draw_line(int x1, int y1, int x2, int y2, uint32_t pen) {
    Bitmap* b = drawing();
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x2 < x1 ? -1 : 1, sy = y2 < y1 ? -1 : 1;
    int x = x1, y = y1;
    // Steps along the longer axis with an error term starting at half its length, and plots both
    // end points. From 0,0 to 4,2 it plots 0,0 then 1,0 then 2,1 then 3,1 then 4,2. Equal end
    // points give one dot.
    if (dx >= dy) {
        int e = dx >> 1;
        for (;;) {
            plot(b, x, y, pen);
            e -= dy;
            if (x == x2) break;
            x += sx;
            if (e < 0) e += dx, y += sy;
        }
    } else {
        int e = dy >> 1;
        for (;;) {
            plot(b, x, y, pen);
            if (y == y2) break;
            e -= dx;
            y += sy;
            if (e < 0) e += dy, x += sx;
        }
    }
}

void irobot_run_polygon_generator() {
    logerror("Starting Polygon Generator, Clear=%d\n", st.clear_flag);
    Bitmap* b = drawing();
    const uint16_t* p = buffer(st.cpu_buffer);
    if (!b || !p) return;
    // The buffer begins with a list of commands: the top four bits give the kind and the low
    // eleven the word index of its records. 0x8010 draws the points listed from word 0x10, and
    // 0xFFFF ends the list.
    for (int i = 0; i < IROBOT_POLY_WORDS; i++) {
        const uint16_t w = p[i];
        if (w == 0xFFFF) break;
        const int rec = w & 0x7FF;
        switch (w >> 12) {
            case 8:
                // Points are x and y word pairs up to an x of 0xFFFF; the limit leaves room for a
                // whole pair.
                for (int q = rec; q < IROBOT_POLY_WORDS - 1; q += 2) {
                    const uint16_t xw = word(p, q), yw = word(p, q + 1);
                    if (xw == 0xFFFF) break;
                    plot(b, coord(xw), coord(yw), pen_of(yw));
                }
                break;
            case 12:
                for (int q = rec; q < IROBOT_POLY_WORDS; q += 4) {
                    const uint16_t w0 = word(p, q);
                    if (w0 == 0xFFFF) break;
                    const uint16_t w1 = word(p, q + 1), w3 = word(p, q + 3);
                    const int32_t slope = static_cast<int16_t>(word(p, q + 2));
                    const int y1 = coord(w1), y2 = coord(w0), x1 = coord(w3);
                    // The end x is worked out from the slope over the rows covered, both ends
                    // included: w3 = 0x4000 with slope 0x80 from row 10 to 12 adds 3 x 0x80 and
                    // gives x2 = 3.
                    const int x2 = coord(int32_t(w3) + slope * (y2 - y1 + 1));
                    irobot_draw_line(x1, y1, x2, y2, pen_of(w1));
                }
                break;
            case 4: draw_polygon(b, p, rec); break;
            default: break;
        }
    }
}

void irobot_poly_clear() {
    if (drawing()) host_bitmap_clear(drawing());
}

void irobot_palette_ram_w(uint32_t offset, uint32_t data) {
    // The colour has nine inverted bits: the data byte above address bit 0. From the top they are
    // two bits each of red, green and blue, then three of intensity. Data 0 at an even offset
    // gives 0x1FF, and each channel becomes 3 x 8 x 7 = 168.
    const uint32_t v = ~((data << 1) | (offset & 1)) & 0x1FF;
    const uint32_t i = v & 7;
    palette_change_color(static_cast<int>((offset >> 1) & 0x3F), static_cast<uint8_t>(((v >> 7) & 3) * 8 * i),
                         static_cast<uint8_t>(((v >> 5) & 3) * 8 * i), static_cast<uint8_t>(((v >> 3) & 3) * 8 * i));
}

void irobot_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    // Polygon colours start as the eight on/off mixes repeated, until irobot_palette_ram_w changes
    // them.
    for (int c = 0; c < 64; c++) {
        palette[3 * c] = (c & 1) ? 255 : 0;
        palette[3 * c + 1] = (c & 2) ? 255 : 0;
        palette[3 * c + 2] = (c & 4) ? 255 : 0;
        colortable[c] = static_cast<uint16_t>(c);
    }
    for (int k = 0; k < 32; k++) {
        // Without a PROM the character colours are black. The brightest channel value is 3 x 16 x
        // 3 = 144.
        const uint8_t p = prom ? prom[k] : 0;
        const int i = p & 3;
        palette[3 * (64 + k)] = static_cast<uint8_t>((p >> 6) * 16 * i);
        palette[3 * (64 + k) + 1] = static_cast<uint8_t>(((p >> 4) & 3) * 16 * i);
        palette[3 * (64 + k) + 2] = static_cast<uint8_t>(((p >> 2) & 3) * 16 * i);
        // Rearranges the low three bits of the index, bit 0 moving to bit 2 and the other two down
        // by one: k = 5 gives 0x46.
        colortable[64 + k] = static_cast<uint16_t>(0x40 + ((k & 0x18) | ((k & 1) << 2) | ((k & 6) >> 1)));
    }
}

int32_t irobot_vh_start() {
    // The polygon bitmaps take the screen's depth so their pens can be copied across unchanged.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    poly_bitmaps[0] = host_bitmap_alloc(MAX_X, MAX_Y, depth);
    poly_bitmaps[1] = host_bitmap_alloc(MAX_X, MAX_Y, depth);
    if (!poly_bitmaps[0] || !poly_bitmaps[1]) {
        // Frees whichever of the two was allocated, since the stop skips null entries.
        irobot_vh_stop();
        return 1;
    }
    return 0;
}

void irobot_vh_stop() {
    for (Bitmap*& b : poly_bitmaps) {
        if (b) host_bitmap_free(b);
        // Cleared so that a second stop frees nothing and drawing() returns null.
        b = nullptr;
    }
}

Bitmap* irobot_poly_bitmap(int which) { return poly_bitmaps[which & 1]; }

void irobot_video_update(Bitmap* bitmap, int32_t) {
    logerror("Screen Refresh\n");
    palette_apply_changes();
    const ClipRect& visible = Machine->drv->visible_area;
    // The opposite choice to drawing(), so a half-drawn picture stays hidden until bit 1 of the
    // status write changes.
    const Bitmap* shown = poly_bitmaps[st.bitmap_select ? 0 : 1];
    if (shown) bitmap_blit(bitmap, shown, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    if (!irobot_alpha_ram || irobot_alpha_ram_size < 1024) return;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col++) {
            const uint8_t v = irobot_alpha_ram[row * 32 + col];
            // The low six bits are the character and the top two its colour: 0x85 is character 5
            // in colour 2. Pixels whose table entry is colour 64 are skipped and let the polygons
            // show through.
            if (v) drawgfx(bitmap, Machine->gfx[0], v & 0x3F, v >> 6, 0, 0, col * 8, row * 8, &visible,
                           TRANSPARENCY_ONE_COLOR, 64);
        }
}

// Resets the registers and counters only; the timers and the polygon bitmaps are left as they are.
void irobot_reset_state() { st = IrobotState{}; }
