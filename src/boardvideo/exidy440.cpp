// Exidy 440 board logic and video.
//
// The CPU reads and writes the bitmap a scanline at a time (the line chosen
// by the RAM byte at 0x2B02). Outside Top Secret's scroll mode the picture is
// drawn by a timer near the end of the vertical blank, which also places the
// aim cross and arms the beam timers around the aim point; sprites are drawn
// per band of 8 lines from the copy of sprite RAM taken when the beam reached
// the band, and sprite pixels whose colour carries the collision bit arm a
// timer for the moment the beam draws them. Only lines the CPU or a sprite
// touched are drawn again.
#include "boardvideo/exidy440.h"

#include <cstdlib>
#include <cstring>

#include "boardsound/exidy440.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/timer.h"
#include "video/bitmap.h"
#include "video/palette.h"

Exidy440State exidy440;
uint8_t* exidy440_videoram = nullptr;

namespace {

constexpr uint32_t NVRAM_OFFSET = 0x4E000, NVRAM_BYTES = 0x2000;

uint8_t* palette_ram = nullptr;  // 2 banks x 512 bytes
uint8_t* line_dirty = nullptr;   // 256
uint8_t* bands = nullptr;        // 30 x 160
bool showdown_logged[3] = {};

uint8_t* cpu1() { return memory_region_base(MEMREGION_CPU1); }
bool cpu1_has(uint32_t end) { return cpu1() && memory_region_size(MEMREGION_CPU1) >= static_cast<int32_t>(end); }

void update_firq() {
    const bool on = exidy440.firq_vblank || (exidy440.firq_enable && exidy440.firq_beam);
    drive_irq_line(0, 1, on ? LINE_ASSERT : LINE_CLEAR);
}

void set_palette_entry(int i) {
    const uint8_t* bank = palette_ram + exidy440.palette_display_bank * 512;
    const uint16_t word = static_cast<uint16_t>(bank[2 * i] << 8 | bank[2 * i + 1]);
    palette_change_color(i, static_cast<uint8_t>(((word >> 10) & 0x1F) << 3),
                         static_cast<uint8_t>(((word >> 5) & 0x1F) << 3), static_cast<uint8_t>((word & 0x1F) << 3));
}

void coin_edge_check() {
    const uint8_t now = read_input_port(3) & 3;
    for (int bit = 0; bit < 2; bit++) {
        const uint8_t m = static_cast<uint8_t>(1 << bit);
        if (((now ^ exidy440.coin_last) & m) && !(now & m)) {
            exidy440.coin_latch &= static_cast<uint8_t>(~m);
            drive_irq_line(0, 0, LINE_ASSERT);
        }
    }
    exidy440.coin_last = now;
}

uint8_t coin_port() {
    return static_cast<uint8_t>(((read_input_port(3) & 0xFC) | exidy440.coin_latch) ^ exidy440.port3_xor);
}

void set_bank(uint8_t bank) {
    exidy440.bank = bank & 0x0F;
    if (cpu1_has(0x50000)) set_memory_bank(1, cpu1() + 0x10000 + exidy440.bank * 0x4000);
}

double beam_time(int x, int y) { return time_until_scanline(y) + scanline_duration() * x * 0.003125; }

void beam_hit(int32_t x) {
    if (exidy440.firq_select && exidy440.firq_enable) {
        exidy440.firq_beam = 1;
        update_firq();
    }
    exidy440.beam_x_latch = static_cast<uint8_t>(((x + 1) / 2 + 3) ^ 2);
}

void collision_hit(int32_t x) {
    if (!exidy440.firq_select && exidy440.firq_enable) {
        exidy440.firq_beam = 1;
        update_firq();
    }
    exidy440.beam_x_latch = static_cast<uint8_t>(((x + 1) / 2 + 3) ^ 2);
}

void band_copy(int32_t line) {
    if (!bands) return;
    if (cpu1_has(0x20A0)) std::memcpy(bands + (line / 8) * 160, cpu1() + 0x2000, 160);
    line += 8;
    if (line >= 240) line = 0;
    timer_arm_once(time_until_scanline(line), line, band_copy);
}

void draw(Bitmap* bitmap, int scroll) {
    if (!exidy440_videoram || !Machine->pens || !bitmap) return;
    if (palette_apply_changes()) std::memset(line_dirty, 1, 256);
    const uint16_t* pens = Machine->pens;
    for (int y = 0; y < 240; y++) {
        const int s = (y + scroll) % 240;
        if (!line_dirty[s]) continue;
        const uint8_t* src = exidy440_videoram + s * 512;
        for (int x = 0; x < 320; x++) pixel_plot_current(bitmap, x, y, pens[src[x] & 0x0F]);
        line_dirty[s] = 0;
    }
    const uint8_t* images = cpu1();
    if (!images) return;
    const uint8_t* display = palette_ram + exidy440.palette_display_bank * 512;
    int collisions = exidy440.scroll_mode ? 128 : 0;
    int armed = 0;
    for (int b = 0; b < 30; b++) {
        const int k = 8 * b;
        const uint8_t* list = bands + b * 160;
        for (int n = 39; n >= 0; n--) {
            const uint8_t* spr = list + 4 * n;
            const int yb = ((~spr[0]) & 0xFF) + 1;
            int x = (~(spr[1] << 8 | spr[2])) & 0x1FF;
            if (x >= 495) x -= 511;
            const int image = (~spr[3]) & 0x3F;
            if (yb < k || yb >= k + 23) continue;
            const uint8_t* rows = images + image * 128;
            int s = yb + scroll, m = yb;
            for (int r = 0; r < 16; r++, s--, m--) {
                s = ((s % 240) + 240) % 240;
                if (m < k) break;
                if (m >= k + 8) continue;
                line_dirty[s] = 1;
                const uint8_t* row = rows + r * 8;
                for (int j = 0; j < 8; j++) {
                    for (int half = 0; half < 2; half++) {
                        const int column = x + 2 * j + half;
                        const int nibble = half ? (row[j] & 0x0F) : (row[j] >> 4);
                        if (!nibble || column < 0 || column >= 320) continue;
                        const int colour = nibble * 16 + (exidy440_videoram[s * 512 + column] & 0x0F);
                        pixel_plot_current(bitmap, column, m, pens[colour]);
                        if (display[2 * colour] & 0x80) {
                            if (collisions < 128) {
                                timer_arm_once(beam_time(column, m), column, collision_hit);
                                armed++;
                            }
                            collisions++;
                        }
                    }
                }
            }
        }
    }
    exidy440.collision_timers = armed;
}

void beam_frame(int32_t) {
    Bitmap* bitmap = Machine->scrbitmap;
    palette_change_color(256, 255, 255, 255);
    draw(bitmap, 0);
    const int x = (read_input_port(4) & 0xFF) * 320 >> 8, y = (read_input_port(5) & 0xFF) * 240 >> 8;
    const double line = scanline_duration();
    double t = beam_time(x, y) - 6 * line;
    for (int i = 0; i < 13; i++, t += line) timer_arm_once(t > 0 ? t : 0, x, beam_hit);
    if (!bitmap || !Machine->pens) return;
    const uint16_t pen = Machine->pens[256];
    for (int k = -3; k <= 3; k++) {
        if (y + k >= 0 && y + k < 240 && x >= 0 && x < 320) {
            pixel_plot_current(bitmap, x, y + k, pen);
            line_dirty[y + k] = 1;
        }
        if (x + k >= 0 && x + k < 320 && y >= 0 && y < 240) pixel_plot_current(bitmap, x + k, y, pen);
    }
}

uint32_t showdown_r(int which, uint32_t address) {
    if (!showdown_logged[which]) logerror("showdown: protection read at %04X gives the ROM byte\n", address);
    showdown_logged[which] = true;
    const uint8_t* rom = cpu1();
    const uint32_t at = 0x10000 + exidy440.bank * 0x4000u + (address - 0x4000);
    return rom && cpu1_has(at + 1) ? rom[at] : 0xFF;
}
uint32_t showdown_4055_r(uint32_t) { return showdown_r(0, 0x4055); }
uint32_t showdown_40ed_r(uint32_t) { return showdown_r(1, 0x40ED); }
uint32_t showdown_5243_r(uint32_t) { return showdown_r(2, 0x5243); }

void init_game(uint8_t p0, uint8_t p2, uint8_t p3, uint8_t echo, uint8_t bit1, uint8_t c0, uint8_t scroll) {
    exidy440.port0_xor = p0, exidy440.port2_xor = p2, exidy440.port3_xor = p3;
    exidy440.vblank_echo = echo, exidy440.bit1_copy = bit1, exidy440.c0_value = c0, exidy440.scroll_mode = scroll;
}

}  // namespace

void exidy440_reset_for_test() {
    exidy440 = Exidy440State{};
    for (bool& b : showdown_logged) b = false;
}

// ---------------------------------------------------------------------------
// Board

uint32_t exidy440_switches_r(uint32_t) {
    uint32_t v = read_input_port(0);
    if (exidy440.firq_vblank) v ^= 0x80;
    if (exidy440.firq_beam) v ^= 0x40;
    if (exidy440.vblank_echo && exidy440.firq_vblank) v ^= 0x01;
    if (exidy440.bit1_copy) v = (v & ~1u) | ((v >> 1) & 1);
    return (v ^ exidy440.port0_xor) & 0xFF;
}

uint32_t exidy440_io_page_r(uint32_t offset) {
    offset &= 0xFF;
    switch (offset & 0xE0) {
        case 0x00: return exidy440_sound_command;
        case 0x20: {
            const uint8_t v = static_cast<uint8_t>(coin_port() ^ (exidy440_sound_ack ? 0 : 0x08));
            drive_irq_line(0, 0, LINE_CLEAR);
            return v;
        }
        case 0x60: return read_input_port(1);
        case 0x80: return (read_input_port(2) ^ exidy440.port2_xor) & 0xFF;
        case 0xA0: return coin_port() ^ (exidy440_sound_ack ? 0x08 : 0);
        case 0xC0:
            if (offset <= 0xC3) return exidy440.c0_value;
            if (offset == 0xC5) return (read_input_port(5) & 1) ? 1 : 2;
            if (offset == 0xC6) return read_input_port(4);
            if (offset == 0xC7) return read_input_port(6);
            return 0;
        default: return 0xFF;
    }
}

void exidy440_io_page_w(uint32_t offset, uint32_t data) {
    offset &= 0xFF;
    switch (offset & 0xE0) {
        case 0x00: timer_arm_once(0.0, static_cast<int32_t>(data & 0xFF), exidy440_sound_command_deliver); break;
        case 0x20: drive_irq_line(0, 0, LINE_CLEAR); break;
        case 0x40: exidy440.coin_latch = 3; break;
        case 0xC0:
            if (offset == 0xC1) exidy440.scroll = static_cast<uint8_t>(data);
            break;
        default: break;
    }
}

void exidy440_bank_window_w(uint32_t offset, uint32_t data) {
    offset &= 0x3FFF;
    if (exidy440.bank != 15 || offset < 0x2000 || !cpu1_has(0x50000)) return;
    cpu1()[0x4C000 + offset] = static_cast<uint8_t>(data);
}

int32_t exidy440_vblank_interrupt() {
    coin_edge_check();
    exidy440_video_vblank();
    return interrupt_gen_none();
}

void exidy440_machine_start() {
    set_bank(0);
    exidy440.coin_last = read_input_port(3) & 3;
    exidy440.coin_latch = 3;
}

void exidy440_nvram_io(HostFile* file, int32_t read_or_write) {
    if (!cpu1_has(NVRAM_OFFSET + NVRAM_BYTES)) return;
    uint8_t* nvram = cpu1() + NVRAM_OFFSET;
    if (read_or_write) {
        if (file) host_file_write(file, nvram, NVRAM_BYTES);
        return;
    }
    std::memset(nvram, 0, NVRAM_BYTES);
    nvram_read_exact(file, nvram, NVRAM_BYTES);
}

void init_crossbow() { init_game(0x00, 0x00, 0x00, 0, 0, 0x00, 0); }
void init_cheyenne() { init_game(0xFF, 0x00, 0x00, 0, 0, 0x00, 0); }
void init_combat() { init_game(0xFF, 0xFF, 0x00, 0, 0, 0x00, 0); }
void init_cracksht() { init_game(0xFF, 0xFF, 0x04, 0, 0, 0x00, 0); }
void init_claypign() { init_game(0xFF, 0xFF, 0x04, 0, 0, 0x76, 0); }
void init_chiller() { init_game(0xFF, 0xFF, 0x04, 0, 0, 0x00, 0); }
void init_topsecex() { init_game(0xFF, 0xFF, 0x04, 0, 0, 0x00, 1); }
void init_hitnmiss() { init_game(0xFF, 0xFF, 0x04, 0, 1, 0x00, 0); }
void init_whodunit() { init_game(0xFF, 0xFF, 0x04, 1, 0, 0x00, 0); }
void init_showdown() {
    init_game(0xFF, 0xFF, 0x04, 0, 0, 0x00, 0);
    install_new_read_handler(0, 0x4055, 0x4055, showdown_4055_r);
    install_new_read_handler(0, 0x40ED, 0x40ED, showdown_40ed_r);
    install_new_read_handler(0, 0x5243, 0x5243, showdown_5243_r);
    exidy440.bank = 0;
    showdown_4055_r(0);
    showdown_40ed_r(0);
}

// ---------------------------------------------------------------------------
// Video

uint32_t exidy440_scanline_r(uint32_t offset) {
    if (!exidy440_videoram || !cpu1_has(0x2B03)) return 0;
    const int line = cpu1()[0x2B02];
    const uint8_t* p = exidy440_videoram + line * 512 + 2 * (offset & 0xFF);
    return static_cast<uint32_t>((p[0] << 4 | p[1]) & 0xFF);
}

void exidy440_scanline_w(uint32_t offset, uint32_t data) {
    if (!exidy440_videoram || !cpu1_has(0x2B03)) return;
    const int line = cpu1()[0x2B02];
    uint8_t* p = exidy440_videoram + line * 512 + 2 * (offset & 0xFF);
    p[0] = static_cast<uint8_t>((data >> 4) & 0x0F);
    p[1] = static_cast<uint8_t>(data & 0x0F);
    line_dirty[line] = 1;
}

uint32_t exidy440_palette_r(uint32_t offset) {
    return palette_ram ? palette_ram[exidy440.palette_cpu_bank * 512 + (offset & 0x1FF)] : 0;
}

void exidy440_palette_w(uint32_t offset, uint32_t data) {
    if (!palette_ram) return;
    offset &= 0x1FF;
    palette_ram[exidy440.palette_cpu_bank * 512 + offset] = static_cast<uint8_t>(data);
    if (exidy440.palette_cpu_bank == exidy440.palette_display_bank) set_palette_entry(static_cast<int>(offset / 2));
}

uint32_t exidy440_beam_y_r(uint32_t) {
    const int line = current_scanline();
    return static_cast<uint32_t>(line > 255 ? 255 : line);
}

uint32_t exidy440_beam_x_r(uint32_t) {
    exidy440.firq_beam = 0;
    update_firq();
    return exidy440.beam_x_latch;
}

void exidy440_vblank_ack_w(uint32_t, uint32_t) {
    exidy440.firq_vblank = 0;
    update_firq();
}

void exidy440_board_control_w(uint32_t, uint32_t data) {
    const uint8_t old_display = exidy440.palette_display_bank;
    exidy440.firq_enable = (data >> 3) & 1;
    exidy440.firq_select = (data >> 2) & 1;
    exidy440.palette_cpu_bank = (data >> 1) & 1;
    exidy440.palette_display_bank = data & 1;
    set_bank(static_cast<uint8_t>(data >> 4));
    update_firq();
    if (palette_ram && exidy440.palette_display_bank != old_display)
        for (int i = 0; i < 256; i++) set_palette_entry(i);
}

void exidy440_video_vblank() {
    exidy440.firq_vblank = 1;
    update_firq();
    if (!exidy440.scroll_mode && Machine->drv)
        timer_arm_once((Machine->drv->vblank_duration - 50) * 1e-6, 0, beam_frame);
}

int32_t exidy440_video_start() {
    exidy440.firq_enable = exidy440.firq_select = 0;
    exidy440.palette_cpu_bank = exidy440.palette_display_bank = 0;
    exidy440.firq_vblank = exidy440.firq_beam = 0;
    exidy440.scroll = exidy440.last_scroll = 0;
    exidy440_videoram = static_cast<uint8_t*>(std::calloc(256 * 512, 1));
    palette_ram = static_cast<uint8_t*>(std::calloc(2 * 512, 1));
    line_dirty = static_cast<uint8_t*>(std::malloc(256));
    bands = static_cast<uint8_t*>(std::calloc(30 * 160, 1));
    if (!exidy440_videoram || !palette_ram || !line_dirty || !bands) {
        exidy440_video_stop();
        return 1;
    }
    std::memset(line_dirty, 1, 256);
    timer_arm_once(0.0, 0, band_copy);
    return 0;
}

void exidy440_video_stop() {
    std::free(exidy440_videoram);
    std::free(palette_ram);
    std::free(line_dirty);
    std::free(bands);
    exidy440_videoram = palette_ram = line_dirty = bands = nullptr;
}

void exidy440_video_update(Bitmap* bitmap, int32_t full_refresh) {
    if (!line_dirty) return;
    if (full_refresh) std::memset(line_dirty, 1, 256);
    if (!exidy440.scroll_mode) return;
    if (exidy440.scroll != exidy440.last_scroll) {
        exidy440.last_scroll = exidy440.scroll;
        std::memset(line_dirty, 1, 256);
    }
    draw(bitmap, exidy440.scroll);
}
