// Shanghai board: the HD63484 model and the display of its windows.
#include "boardvideo/shanghai.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/cpuint.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"

Hd63484State shanghai_hd63484 = {};
uint8_t* shanghai_vram = nullptr;
int32_t shanghai_view_offset = 0;

namespace {

constexpr uint32_t VRAM_MASK = 0x1FFFFF;
constexpr int32_t LINE = 384;

struct CommandInfo {
    const char* name;
    int length;  // words with the command; -1: 2 + P1, -2: 2 + 2 P1
};
constexpr CommandInfo commands[64] = {
    {"undef", 0}, {"ORG  ", 3}, {"WPR  ", 2}, {"RPR  ", 1}, {"undef", 0}, {"undef", 0}, {"WPTN ", -1},
    {"RPTN ", 2}, {"undef", 0}, {"DRD  ", 3}, {"DWT  ", 3}, {"DMOD ", 3}, {"undef", 0}, {"undef", 0},
    {"undef", 0}, {"undef", 0}, {"undef", 0}, {"RD   ", 1}, {"WT   ", 2}, {"MOD  ", 2}, {"undef", 0},
    {"undef", 0}, {"CLR  ", 4}, {"SCLR ", 4}, {"CPY  ", 5}, {"CPY  ", 5}, {"CPY  ", 5}, {"CPY  ", 5},
    {"SCPY ", 5}, {"SCPY ", 5}, {"SCPY ", 5}, {"SCPY ", 5}, {"AMOVE", 3}, {"RMOVE", 3}, {"ALINE", 3},
    {"RLINE", 3}, {"ARCT ", 3}, {"RRCT ", 3}, {"APLL ", -2}, {"RPLL ", -2}, {"APLG ", -2}, {"RPLG ", -2},
    {"CRCL ", 2}, {"ELPS ", 4}, {"AARC ", 5}, {"RARC ", 5}, {"AEARC", 7}, {"REARC", 7}, {"AFRCT", 3},
    {"RFRCT", 3}, {"PAINT", 1}, {"DOT  ", 1}, {"PTN  ", 2}, {"PTN  ", 2}, {"PTN  ", 2}, {"PTN  ", 2},
    {"AGCPY", 5}, {"AGCPY", 5}, {"AGCPY", 5}, {"AGCPY", 5}, {"RGCPY", 5}, {"RGCPY", 5}, {"RGCPY", 5},
    {"RGCPY", 5},
};

Hd63484State& hd = shanghai_hd63484;

uint8_t& at(int32_t address) { return shanghai_vram[static_cast<uint32_t>(address) & VRAM_MASK]; }

// One byte through an operation; the fill knows only 0-3.
void apply(int32_t address, uint8_t s, int op) {
    if (!shanghai_vram) return;
    uint8_t& d = at(address);
    const uint8_t k = static_cast<uint8_t>(hd.compare);
    switch (op & 7) {
        case 0: d = s; break;
        case 1: d |= s; break;
        case 2: d &= s; break;
        case 3: d ^= s; break;
        case 4: if (d == k) d = s; break;
        case 5: if (d != k) d = s; break;
        case 6: if (d < s) d = s; break;
        case 7: if (s < d) d = s; break;
    }
}
uint8_t read_byte(int32_t address) { return shanghai_vram ? at(address) : 0; }

// A rectangle of more bytes than the video memory holds is cut to as many
// rows as fit (a run of program data as parameters cannot stall the
// machine for billions of steps).
int32_t rows_that_fit(int32_t w, int32_t h) {
    const int64_t row = int64_t(std::abs(w)) + 1, rows = int64_t(std::abs(h)) + 1;
    if (row * rows <= int64_t(VRAM_MASK) + 1) return int32_t(rows);
    logerror("HD63484: %lld x %lld rectangle cut to the video memory's size\n", static_cast<long long>(row),
             static_cast<long long>(rows));
    return int32_t(std::max<int64_t>(1, (int64_t(VRAM_MASK) + 1) / row));
}

// |W| + 1 bytes a row stepping +-1, |H| + 1 rows stepping -384 (H >= 0) or
// +384; the result is the last byte written.
int32_t fill(int32_t start, int32_t w, int32_t h, uint8_t value, int op) {
    const int32_t step = w >= 0 ? 1 : -1, row = h >= 0 ? -LINE : LINE;
    int32_t last = start;
    const int32_t rows = rows_that_fit(w, h);
    for (int32_t y = 0; y < rows; y++) {
        const int32_t row_start = start + y * row;
        for (int32_t x = 0; x <= std::abs(w); x++) apply(last = row_start + x * step, value, op);
    }
    return last;
}

// Copy of |W| + 1 by |H| + 1 bytes; the result is the last destination
// byte written.
int32_t copy(int32_t src, int32_t dst, int32_t w, int32_t h, int command) {
    static constexpr int32_t xs[8] = {1, 1, -1, -1, -LINE, LINE, -LINE, LINE};
    static constexpr int32_t ys[8] = {-LINE, LINE, -LINE, LINE, 1, 1, -1, -1};
    const int dir = (command >> 8) & 7, op = command & 7;
    const int32_t x_step = xs[dir], y_step = ys[dir];
    const int32_t src_step = w >= 0 ? 1 : -1, src_row = h >= 0 ? -LINE : LINE;
    int32_t last = dst;
    if (!(command & 0x800)) {
        const int32_t rows = rows_that_fit(w, h);
        for (int32_t y = 0; y < rows; y++) {
            const int32_t s0 = src + y * src_row, d0 = dst + y * y_step;
            for (int32_t x = 0; x <= std::abs(w); x++) apply(last = d0 + x * x_step, read_byte(s0 + x * src_step), op);
        }
    } else {
        // Runs down the source's lines; each run starts one byte on in the
        // source and one row step on in the destination.
        const int32_t runs = rows_that_fit(h, w);
        for (int32_t x = 0; x < runs; x++) {
            const int32_t s0 = src + x * src_step, d0 = dst + x * y_step;
            for (int32_t y = 0; y <= std::abs(h); y++) apply(last = d0 + y * x_step, read_byte(s0 + y * src_row), op);
        }
    }
    return last;
}

int32_t point(int32_t x, int32_t y) { return static_cast<int32_t>(hd.origin * 2) + x - y * LINE; }
uint32_t word_address(uint16_t high, uint16_t low) { return ((uint32_t(high) << 12) & 0xFFFFF) | (low >> 4); }

void log_command(int length) {
    const uint16_t c = hd.fifo[0];
    logerror("PC %05x: HD63484 command %s (%04x) ", active_cpu_pc(), commands[c >> 10].name, c);
    for (int i = 1; i < length && i < HD63484_FIFO_WORDS; i++) logerror("%04x ", hd.fifo[i]);
    logerror("\n");
}

void run(const uint16_t* f) {
    const uint16_t c = f[0];
    const auto s16 = [](uint16_t v) { return static_cast<int32_t>(static_cast<int16_t>(v)); };
    if (c == 0x0400) {
        hd.origin = word_address(f[1], f[2]);
    } else if (c == 0x0800) {
        hd.colour0 = f[1];
    } else if (c == 0x0801) {
        hd.colour1 = f[1];
    } else if (c == 0x0802) {
        hd.compare = f[1];
    } else if (c == 0x080C) {
        hd.rwp = ((uint32_t(f[1]) << 12) & 0xFFFFF) | (hd.rwp & 0xFFF);
    } else if (c == 0x080D) {
        hd.rwp = (hd.rwp & 0xFF000) | (f[1] >> 4);
    } else if (c == 0x4800) {
        if (shanghai_vram) at(int32_t(hd.rwp * 2)) = uint8_t(f[1]), at(int32_t(hd.rwp * 2 + 1)) = uint8_t(f[1] >> 8);
        hd.rwp = (hd.rwp + 1) & 0xFFFFF;
    } else if (c == 0x5800 || (c >= 0x5C00 && c <= 0x5C03)) {
        const int32_t last = fill(int32_t(hd.rwp * 2), s16(f[2]) * 2 + 1, s16(f[3]), uint8_t(f[1]), c & 3);
        hd.rwp = (static_cast<uint32_t>(last) & VRAM_MASK) / 2;
    } else if ((c & 0xF0FF) == 0x6000 || (c & 0xF0FC) == 0x7000) {
        const int32_t last = copy(int32_t(word_address(f[1], f[2]) * 2), int32_t(hd.rwp * 2), s16(f[3]) * 2 + 1,
                                  s16(f[4]), c);
        hd.rwp = (static_cast<uint32_t>(last) & VRAM_MASK) / 2;
    } else if (c == 0x8000) {
        hd.cp_x = static_cast<int16_t>(f[1]), hd.cp_y = static_cast<int16_t>(f[2]);
    } else if ((c & 0xFFF8) == 0xC000) {
        fill(point(hd.cp_x, hd.cp_y), s16(f[1]) - hd.cp_x, s16(f[2]) - hd.cp_y, uint8_t(hd.colour0), c & 7);
    } else if ((c & 0xF0F8) == 0xE000) {
        const int32_t last = copy(point(s16(f[1]), s16(f[2])), point(hd.cp_x, hd.cp_y), s16(f[3]), s16(f[4]), c);
        // The current point from the final destination byte, origin-relative.
        const int32_t o = last - static_cast<int32_t>(hd.origin * 2);
        const int32_t x = ((o % LINE) + LINE) % LINE;
        hd.cp_x = static_cast<int16_t>(x);
        hd.cp_y = static_cast<int16_t>(-((o - x) / LINE));
    } else {
        logerror("unsupported command\n");
    }
}

}  // namespace

void shanghai_hd63484_command_w(uint16_t word) {
    if (hd.fifo_count < HD63484_FIFO_WORDS) hd.fifo[hd.fifo_count] = word;
    hd.fifo_count++;
    int length = commands[hd.fifo[0] >> 10].length;
    if (length < 0) {
        if (hd.fifo_count < 2) return;
        length = length == -1 ? 2 + hd.fifo[1] : 2 + 2 * hd.fifo[1];
    }
    if (hd.fifo_count < length) return;
    if (hd.fifo_count > HD63484_FIFO_WORDS) {
        logerror("PC %05x: HD63484 command %04x of %d words does not fit the FIFO: not performed\n", active_cpu_pc(),
                 hd.fifo[0], hd.fifo_count);
    } else {
        log_command(length);
        run(hd.fifo);
    }
    hd.fifo_count = 0;
}

uint32_t shanghai_hd63484_status_r(uint32_t offset) {
    if (offset & 1) return 0xFF;
    if (active_cpu_pc() != 0xFCED6) logerror("%05x: HD63484 status read\n", active_cpu_pc());
    return 0x22;
}

uint32_t shanghai_hd63484_data_r(uint32_t offset) {
    if (hd.address[0] == 0x80) {
        const int line = current_scanline();
        return (offset & 1) ? (line >> 8) & 0xFF : line & 0xFF;
    }
    logerror("%05x: HD63484 read register %02x\n", active_cpu_pc(), hd.address[0]);
    return 0;
}

void shanghai_hd63484_address_w(uint32_t offset, uint32_t data) {
    hd.address[offset & 1] = static_cast<uint8_t>(data);
    if ((offset & 1) == 0) hd.latch_overflow = false;
}

void shanghai_hd63484_data_w(uint32_t offset, uint32_t data) {
    hd.data[offset & 1] = static_cast<uint8_t>(data);
    if ((offset & 1) == 0) return;
    const uint16_t word = static_cast<uint16_t>(hd.data[1] << 8 | hd.data[0]);
    if (hd.address[0] == 0) {
        shanghai_hd63484_command_w(word);
        return;
    }
    // An auto-incremented latch that ran past 0xFE names no register: the
    // write is dropped until the latch is written again.
    if (hd.latch_overflow) {
        logerror("PC %05x: HD63484 register write %04x past the register file dropped\n", active_cpu_pc(), word);
        return;
    }
    logerror("PC %05x: HD63484 register %02x write %04x\n", active_cpu_pc(), hd.address[0], word);
    hd.regs[hd.address[0] >> 1] = word;
    if (hd.address[0] & 0x80) {
        if (hd.address[0] >= 0xFE) hd.latch_overflow = true;
        else hd.address[0] = static_cast<uint8_t>(hd.address[0] + 2);
    }
}

void shanghai_coin_counter_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, (data >> 1) & 1);
}

int32_t shanghai_interrupt() {
    irq_vector_latch_w(0, 0x80);
    return interrupt_gen_irq();
}

void shanghai_palette_init(uint8_t* palette, uint16_t*, const uint8_t*) {
    for (int i = 0; i < 256; i++) {
        const auto b = [i](int n) { return (i >> n) & 1; };
        palette[3 * i] = static_cast<uint8_t>(33 * b(2) + 71 * b(3) + 151 * b(4));
        palette[3 * i + 1] = static_cast<uint8_t>(33 * b(5) + 71 * b(6) + 151 * b(7));
        palette[3 * i + 2] = static_cast<uint8_t>(71 * b(0) + 151 * b(1));
    }
}

int32_t shanghai_hd63484_start() {
    hd.fifo_count = 0;
    shanghai_vram = static_cast<uint8_t*>(std::calloc(0x200000, 1));
    return shanghai_vram ? 0 : 1;
}
int32_t shanghai_vh_start() { return shanghai_hd63484_start(); }
void shanghai_vh_stop() {
    std::free(shanghai_vram);
    shanghai_vram = nullptr;
}

namespace {

void draw_window(Bitmap* bitmap, uint32_t a, bool skip_zero) {
    const uint16_t* pens = Machine->pens;
    const bool direct = Machine->orientation == 0 && bitmap->depth == 8 && bitmap->width >= 384 && bitmap->height >= 280;
    for (int y = 0; y < 280; y++) {
        if (direct && a + 384 <= VRAM_MASK + 1) {
            uint8_t* row = bitmap->line[y];
            const uint8_t* v = shanghai_vram + a;
            for (int x = 0; x < 384; x++)
                if (!skip_zero || v[x]) row[x] = static_cast<uint8_t>(pens[v[x]]);
            a = (a + 384) & VRAM_MASK;
            continue;
        }
        for (int x = 0; x < 384; x++) {
            const uint8_t v = shanghai_vram[a];
            if (!skip_zero || v) pixel_plot_current(bitmap, x, y, pens[v]);
            a = (a + 1) & VRAM_MASK;
        }
    }
}

uint32_t window_start(int high, int low) {
    const int64_t words = int64_t(shanghai_view_offset) + int64_t(hd.regs[high / 2] & 0x1F) * 0x10000 + hd.regs[low / 2];
    return static_cast<uint32_t>(words * 2) & VRAM_MASK;
}

}  // namespace

void shanghai_video_update(Bitmap* bitmap, int32_t) {
    if (!shanghai_vram) return;
    if (input_code_pressed_once(KEYCODE_Z)) shanghai_view_offset -= 53760;
    if (input_code_pressed_once(KEYCODE_X)) shanghai_view_offset += 53760;
    draw_window(bitmap, window_start(0xCC, 0xCE), false);
    if ((hd.regs[0x06 / 2] & 0x300) == 0x300) draw_window(bitmap, window_start(0xDC, 0xDE), true);
}

void shanghai_reset_state() {
    hd = Hd63484State{};
    shanghai_view_offset = 0;
}
