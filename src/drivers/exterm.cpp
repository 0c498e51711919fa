// Exterminator's board. The master TMS34010 runs the game and draws a
// 256 x 256 background of 16-bit pixels (bit 15 set: a palette colour, else
// direct 15-bit colour); the slave, started and fed by the master through
// its host interface, draws a double-buffered 256 x 256 foreground of 8-bit
// pixels laid over the background below line 40. Two 6502s play the sound:
// one drives two DACs, the other a YM2151 and an NMI timer.
#include "drivers/exterm.h"

#include <algorithm>
#include <cstring>

#include "boardsound/gottlieb.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/m6502/m6502.h"
#include "cpu/tms34010/tms34010.h"
#include "soundchips/ym2151.h"
#include "video/bitmap.h"
#include "video/palette.h"
#include "video/paletteram.h"

namespace {

// Plain memory the maps hand back.
uint8_t* master_ram = nullptr;  // bank 1: 0x180000-0x1FFFFF
// The map set-up fills each of these pairs from the write maps below. Before that the pointers are
// null and the sizes 0, which is why the helpers check them.
int32_t master_ram_size = 0;
uint8_t* nvram = nullptr;       // bank 2: 0x500000-0x500FFF
int32_t nvram_size = 0;
uint8_t* code_copy = nullptr;   // bank 3: 0x1FE00000-0x1FFFFFFF
int32_t code_copy_size = 0;
uint8_t* slave_ram = nullptr;   // bank 4: 0x1FF00000-0x1FFFFFFF
int32_t slave_ram_size = 0;

// One size serves both layers: 256 * 256 two-byte pixels for the background, and two buffers of
// 256 * 256 one-byte pixels for the foreground.
constexpr uint32_t VRAM_BYTES = 0x20000;
uint16_t background[VRAM_BYTES / 2];  // 256 rows of 256 words
uint8_t foreground[VRAM_BYTES];       // bit 16 the buffer, bits 8-15 the row

constexpr uint32_t MASTER_RAM_START = 0x180000;
constexpr uint32_t SLAVE_RAM_START = 0x1FF00000;
constexpr uint32_t NVRAM_BYTES = 0x1000;

// Aim counters for the two players, each kept in 0 to 63. They move when the game reads the input
// ports and are cleared through output_port_0_w.
uint8_t aim[2] = {0, 0};
uint16_t output_word = 0;

// The CPU core passes the bits to keep in the upper half of data and the new value in the lower.
// Writing over 0x1234 with data 0xFF0000AB keeps 0x1200 and gives 0x12AB; a full-word write has 0
// in the upper half and replaces everything.
uint16_t masked(uint16_t old, uint32_t data) {
    return static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
}

// Reads a little-endian word, and gives 0 when the memory isn't mapped yet or the second byte
// would lie past its end.
uint16_t word_at(const uint8_t* base, int32_t size, uint32_t offset) {
    if (!base || offset + 1 >= static_cast<uint32_t>(size)) return 0;
    return static_cast<uint16_t>(base[offset] | base[offset + 1] << 8);
}

// ---------------------------------------------------------------------------
// Video RAM.

uint32_t master_videoram_r(uint32_t offset) { return background[(offset >> 1) & 0xFFFF]; }
void master_videoram_w(uint32_t offset, uint32_t data) {
    uint16_t& w = background[(offset >> 1) & 0xFFFF];
    w = masked(w, data);
}
// The mask 0x1FFFE both wraps the offset and clears bit 0, so the second byte is in range too.
uint32_t slave_videoram_r(uint32_t offset) {
    const uint32_t at = offset & (VRAM_BYTES - 2);
    return static_cast<uint32_t>(foreground[at] | foreground[at + 1] << 8);
}
// Reads the pair of pixels first, so that writing one of them leaves its neighbour alone.
void slave_videoram_w(uint32_t offset, uint32_t data) {
    const uint32_t at = offset & (VRAM_BYTES - 2);
    const uint16_t w = masked(static_cast<uint16_t>(slave_videoram_r(at)), data);
    foreground[at] = static_cast<uint8_t>(w);
    foreground[at + 1] = static_cast<uint8_t>(w >> 8);
}

// 512 bytes of the shift register move at a time; a transfer that would
// pass the end of video RAM is skipped.
constexpr uint32_t SHIFTREG_BYTES = 512;

// The core's addresses count bits, so the shift by 3 gives bytes and the halving a word index. The
// 512 bytes are one background row: address 0x1000 is byte 0x200, the start of row 1. On a skipped
// transfer the buffer keeps what it held.
void to_shiftreg_master(uint32_t address, uint16_t* buffer) {
    const uint32_t at = address >> 3;
    if (at + SHIFTREG_BYTES > VRAM_BYTES) return;
    std::memcpy(buffer, background + at / 2, SHIFTREG_BYTES);
}
void from_shiftreg_master(uint32_t address, uint16_t* buffer) {
    const uint32_t at = address >> 3;
    if (at + SHIFTREG_BYTES > VRAM_BYTES) return;
    std::memcpy(background + at / 2, buffer, SHIFTREG_BYTES);
}
// Foreground pixels are bytes, so one transfer carries two rows of 256 and the byte address needs
// no halving.
void to_shiftreg_slave(uint32_t address, uint16_t* buffer) {
    const uint32_t at = address >> 3;
    if (at + SHIFTREG_BYTES > VRAM_BYTES) return;
    std::memcpy(buffer, foreground + at, SHIFTREG_BYTES);
}
void from_shiftreg_slave(uint32_t address, uint16_t* buffer) {
    const uint32_t at = address >> 3;
    if (at + SHIFTREG_BYTES > VRAM_BYTES) return;
    std::memcpy(foreground + at, buffer, SHIFTREG_BYTES);
}

const TMS34010Config master_config = {0, nullptr, to_shiftreg_master, from_shiftreg_master, nullptr, nullptr};
const TMS34010Config slave_config = {1, nullptr, to_shiftreg_slave, from_shiftreg_slave, nullptr, nullptr};

// ---------------------------------------------------------------------------
// Board handlers.

void host_w(uint32_t offset, uint32_t data) {
    // The 0x80000 bytes from 0x200000 hold four registers, each repeated over 0x20000 bytes:
    // 0x240000 is offset 0x40000, and 0x40000 >> 17 = 2, the data register that host_data_r reads.
    tms34010_host_control_w(1, static_cast<int32_t>(offset >> 17), data & 0xFFFF);
}
uint32_t host_data_r(uint32_t) { return tms34010_host_control_r(1, 2); }

// Serves both mapped ranges, each 0x200000 bytes long, from the swapped copy and not the loaded
// region, so data reads and the code in bank 3 agree on byte order.
uint32_t rom_r(uint32_t offset) { return word_at(code_copy, code_copy_size, offset & ~1u); }

// A read moves the counter by one while an aim bit is low, so the speed of aiming follows how
// often the game reads the port. Bit 1 counts up, bit 0 down, and both together cancel out. The
// mask makes it wrap: 0 - 1 gives 255, and 255 & 0x3F is 63. The raw port is returned for the
// caller's other bits.
uint32_t aimed_port(int which, int32_t buttons_port) {
    const uint32_t p = read_input_port(buttons_port);
    if (!(p & 0x02)) aim[which]++;
    if (!(p & 0x01)) aim[which]--;
    aim[which] &= 0x3F;
    return p;
}
// Bit 15 is the service switch, bits 8-13 the counter and the low byte port 0. With the counter at
// 5, the switch off and nothing pressed, that is 0x85FF.
uint32_t input_port_0_1_r(uint32_t) {
    const uint32_t p1 = aimed_port(0, 1);
    return ((p1 & 0x80) << 8) | static_cast<uint32_t>(aim[0]) << 8 | (read_input_port(0) & 0xFF);
}
// Here aimed_port is called just to move the counter; player 2's word has no service bit.
uint32_t input_port_2_3_r(uint32_t) {
    aimed_port(1, 3);
    return static_cast<uint32_t>(aim[1]) << 8 | (read_input_port(2) & 0xFF);
}

// Bits 0, 1 and 13 act only when they rise, so a bit left set doesn't clear the aim or reset the
// slave again on later writes. The coin meters get their level on every write. output_word must be
// updated last, since the edges are found against its old value.
void output_port_0_w(uint32_t, uint32_t data) {
    const uint16_t w = masked(output_word, data);
    const uint16_t rising = static_cast<uint16_t>(w & ~output_word);
    if (rising & 0x0001) aim[0] = 0;
    if (rising & 0x0002) aim[1] = 0;
    if (rising & 0x2000) drive_reset_line(1, LINE_PULSE);
    coin_meter_w(0, (w >> 15) & 1);
    coin_meter_w(1, (w >> 14) & 1);
    output_word = w;
}

// Offsets are in bytes, so colour 255 is at 510. The test takes in the keep bits too: just a
// full-word write of 0 is changed, to 0x0400, one step of red out of 31.
void palette_w(uint32_t offset, uint32_t data) {
    // Colour 255 written as black shows a very dark red.
    if (offset == 510 && data == 0) data = 0x0400;
    palette_ram_xrgb555_word_w(offset, data);
}

void dac_w(uint32_t offset, uint32_t data) { DAC_write_8bit_unipolar(static_cast<int32_t>(offset & 1), data & 0xFF); }

// Idle loops.
constexpr uint32_t MASTER_IDLE_WORD = 0x19001C;
// Running the wait loop is wasted time, so the CPU sleeps until an interrupt. The program counter
// test keeps other readers of the word from being put to sleep, and the zero test lets the loop go
// on once the word changes. The counter is a bit address: 0xFFF4D9B0 >> 3 is 0x1FFE9B36, inside
// bank 3. A program with its loop elsewhere doesn't match and simply runs in full.
uint32_t master_speedup_r(uint32_t) {
    const uint16_t v = word_at(master_ram, master_ram_size, MASTER_IDLE_WORD - MASTER_RAM_START);
    if (tms34010_cpu_get_pc() == 0xFFF4D9B0 && v == 0) suspend_active_cpu_until_interrupt();
    return v;
}
void master_speedup_placeholder_w(uint32_t offset, uint32_t data) {
    const uint32_t at = MASTER_IDLE_WORD - MASTER_RAM_START + (offset & ~1u);
    if (!master_ram || at + 1 >= static_cast<uint32_t>(master_ram_size)) return;
    const uint16_t w = masked(word_at(master_ram, master_ram_size, at), data);
    master_ram[at] = static_cast<uint8_t>(w);
    master_ram[at + 1] = static_cast<uint8_t>(w >> 8);
}
constexpr uint32_t SLAVE_IDLE_WORD = 0x1FFFFF72;
// The slave's idle loop is recognised by a write, not a read. The word is stored in either case,
// so slave RAM stays right whether or not the CPU goes to sleep.
void slave_speedup_w(uint32_t, uint32_t data) {
    if (tms34010_cpu_get_pc() == 0xFFFFF050) suspend_active_cpu_until_interrupt();
    const uint32_t at = SLAVE_IDLE_WORD - SLAVE_RAM_START;
    if (!slave_ram || at + 1 >= static_cast<uint32_t>(slave_ram_size)) return;
    const uint16_t w = masked(word_at(slave_ram, slave_ram_size, at), data);
    slave_ram[at] = static_cast<uint8_t>(w);
    slave_ram[at + 1] = static_cast<uint8_t>(w >> 8);
}

// The 6502s' RAM lies at the start of their own memory regions, so the idle checks can look at
// variables without going through the map. A missing region reads as 0.
uint8_t sound_byte(int32_t region, uint32_t at) {
    const uint8_t* ram = memory_region_base(region);
    return ram && at < static_cast<uint32_t>(memory_region_size(region)) ? ram[at] : 0;
}
// This stands in for the RAM byte at 0x07, so it has to return the real value to every reader,
// idle or not.
uint32_t sound_dac_speedup_r(uint32_t) {
    const uint8_t v = sound_byte(MEMREGION_CPU3, 0x07);
    if (m6502_cpu_get_pc() == 0x8E79 && v == 0) suspend_active_cpu_until_interrupt();
    return v;
}
// This loop waits on several variables, so all must be quiet before sleeping: bit 7 of 0x2B6 and
// of 0x04 clear, 0xBB equal to 0xBC, and 0x92 and 0x93 zero. Without one of the tests the CPU
// could sleep on pending work until the next interrupt.
uint32_t sound_ym2151_speedup_r(uint32_t) {
    const uint8_t v = sound_byte(MEMREGION_CPU4, 0x2B6);
    if (m6502_cpu_get_pc() == 0x8179 && !(v & 0x80) &&
        sound_byte(MEMREGION_CPU4, 0xBB) == sound_byte(MEMREGION_CPU4, 0xBC) &&
        sound_byte(MEMREGION_CPU4, 0x92) == 0 && sound_byte(MEMREGION_CPU4, 0x93) == 0 &&
        !(sound_byte(MEMREGION_CPU4, 0x04) & 0x80))
        suspend_active_cpu_until_interrupt();
    return v;
}

// ---------------------------------------------------------------------------
// Maps.

const ReadRange master_readmem[] = {
    {0x000000, 0x01FFFF, master_videoram_r},
    {0x19001C, 0x19001D, master_speedup_r},
    {0x180000, 0x1FFFFF, MAP_BANK1},
    {0x200000, 0x200001, MAP_NOP},
    {0x240000, 0x25FFFF, host_data_r},
    {0x280000, 0x280001, input_port_0_1_r},
    {0x288000, 0x288001, input_port_2_3_r},
    {0x290000, 0x290001, read_input_port_4_r},
    {0x300000, 0x300FFF, read_palette_ram_word_r},
    {0x301000, 0x301001, MAP_NOP},
    {0x500000, 0x500FFF, MAP_BANK2},
    {0x600000, 0x7FFFFF, rom_r},
    {0x07E00000, 0x07FFFFFF, rom_r},
    {0x18000000, 0x1800003F, tms34010_ioreg_r},
    {0x1FE00000, 0x1FFFFFFF, MAP_BANK3},
    {},
};

// Entries with pointers do more than map memory: they give master_ram, nvram and code_copy their
// addresses, which the init and the NVRAM handler need. That is why bank 3, where the program
// runs, has to appear in the write map too.
const WriteRange master_writemem[] = {
    {0x000000, 0x01FFFF, master_videoram_w},
    {0x180000, 0x1FFFFF, MAP_BANK1, &master_ram, &master_ram_size},
    {0x19001C, 0x19001D, master_speedup_placeholder_w},
    {0x200000, 0x27FFFF, host_w},
    {0x2A0000, 0x2A0001, output_port_0_w},
    {0x2B0000, 0x2B0001, gottlieb_sound_command_w},
    {0x2B8000, 0x2B8001, watchdog_kick_w},
    {0x300000, 0x300FFF, palette_w, &palette_ram},
    {0x500000, 0x500FFF, MAP_BANK2, &nvram, &nvram_size},
    {0x18000000, 0x1800003F, tms34010_ioreg_w},
    {0x1FE00000, 0x1FFFFFFF, MAP_BANK3, &code_copy, &code_copy_size},
    {},
};

// The slave has no ROM. Its program, and the reset vector at the top of bank 4, are in RAM that
// the master must fill through the host interface before starting it.
const ReadRange slave_readmem[] = {
    {0x000000, 0x01FFFF, slave_videoram_r},
    {0x18000000, 0x1800003F, tms34010_ioreg_r},
    {0x1FF00000, 0x1FFFFFFF, MAP_BANK4},
    {},
};

// The idle word lies inside bank 4, so its entry has to come first for slave_speedup_w to see the
// write.
const WriteRange slave_writemem[] = {
    {0x000000, 0x01FFFF, slave_videoram_w},
    {0x18000000, 0x1800003F, tms34010_ioreg_w},
    {0x1FFFFF72, 0x1FFFFF73, slave_speedup_w},
    {0x1FF00000, 0x1FFFFFFF, MAP_BANK4, &slave_ram, &slave_ram_size},
    {},
};

const ReadRange dac_readmem[] = {
    {0x0007, 0x0007, sound_dac_speedup_r},
    {0x0000, 0x07FF, MAP_RAM},
    {0x4000, 0x4000, read_sound_latch1_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// The DACs share 0x8000-0x8001 with the program ROM: reads see ROM, writes reach the DACs.
const WriteRange dac_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x8000, 0x8001, dac_w},
    {},
};
const ReadRange ym_readmem[] = {
    {0x02B6, 0x02B6, sound_ym2151_speedup_r},
    {0x0000, 0x07FF, MAP_RAM},
    {0x6800, 0x6800, read_sound_latch1_r},
    {0x7000, 0x7000, gottlieb_dac_cpu_nmi_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
const WriteRange ym_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x4000, 0x4000, exterm_ym2151_w},
    {0x6000, 0x6000, gottlieb_nmi_timer_reload_w},
    {0xA000, 0xA000, exterm_nmi_ym_select_w},
    {},
};

// ---------------------------------------------------------------------------
// Video.

constexpr int32_t DIRECT_BASE = 4096;

// Colours 0-4095 are left for the palette; the 32768 direct ones follow, so a 15-bit pixel finds
// its pen at DIRECT_BASE plus its value. Five bits become eight by repeating the top three below
// them: 31 gives 248 | 7 = 255 and 16 gives 128 | 4 = 132, so the full range is reached.
void palette_init(uint8_t* palette, uint16_t*, const uint8_t*) {
    uint8_t* p = palette + 3 * DIRECT_BASE;
    for (uint32_t i = 0; i < 32768; i++) {
        const uint32_t r = (i >> 10) & 31, g = (i >> 5) & 31, b = i & 31;
        *p++ = static_cast<uint8_t>(r << 3 | r >> 2);
        *p++ = static_cast<uint8_t>(g << 3 | g >> 2);
        *p++ = static_cast<uint8_t>(b << 3 | b >> 2);
    }
}

int32_t video_start() {
    std::memset(background, 0, sizeof background);
    std::memset(foreground, 0, sizeof foreground);
    // Colour 0 is drawn as the transparent pen: the foreground's see-through
    // pixels and the backdrop of a disabled display.
    if (colors_in_use) colors_in_use[0] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
    return 0;
}
void video_stop() {}

// Rows are written straight into a screen stored unturned; into a turned
// one each row is built aside and goes through the orientation pixel by
// pixel.
template <typename Pixel>
void draw(Bitmap* bitmap, const ClipRect& area, const uint16_t* pens) {
    const uint32_t o = Machine->orientation;
    const int32_t bottom = std::min(area.max_y, game_height(o, bitmap) - 1);
    // width is the last column to draw, not a count. The limit of 255 keeps x inside aside and
    // inside a 256-pixel row.
    const int32_t width = std::min({area.max_x, 255, game_width(o, bitmap) - 1});
    const uint16_t transparent = transparent_platform_pen;
    Pixel aside[256];
    // With orientation 0 the pixels go into the bitmap row itself and finish_row does nothing;
    // otherwise the row gathers in aside until finish_row plots it.
    auto row_at = [&](int32_t y) { return o ? aside : reinterpret_cast<Pixel*>(bitmap->line[y]); };
    auto finish_row = [&](int32_t y) {
        if (o)
            for (int32_t x = area.min_x; x <= width; x++) pixel_plot_current(bitmap, x, y, aside[x]);
    };
    // When the master's display is off, the whole area is blanked and the return skips both
    // layers.
    if (tms34010_display_disabled(0)) {
        for (int32_t y = area.min_y; y <= bottom; y++) {
            Pixel* dst = row_at(y);
            for (int32_t x = area.min_x; x <= width; x++) dst[x] = static_cast<Pixel>(transparent);
            finish_row(y);
        }
        return;
    }
    // Bit 11 of the slave's display start picks the buffer to show, which leaves the other free
    // for drawing.
    const uint8_t* fg = foreground + ((tms34010_read_cpu_dpystart(1) & 0x800) ? 0x10000 : 0);
    for (int32_t y = area.min_y; y <= bottom && y < 256; y++) {
        Pixel* dst = row_at(y);
        const uint16_t* bg = background + 256 * y;
        for (int32_t x = area.min_x; x <= width; x++) {
            // 0x8123 takes palette colour 0x123; 0x7FFF takes pen 4096 + 32767 = 36863, the last
            // one there is.
            const uint16_t w = bg[x];
            dst[x] = static_cast<Pixel>((w & 0x8000) ? pens[w & 0xFFF] : pens[DIRECT_BASE + w]);
        }
        if (y >= 40) {  // the top 40 lines show no foreground
            const uint8_t* row = fg + 256 * y;
            for (int32_t x = area.min_x; x <= width; x++) {
                // The test is on the pen, not on pixel value 0: video_start marked colour 0 as
                // transparent, so it gets the transparent pen. Foreground pixels share palette
                // colours 0-255 with the background.
                const uint16_t pen = pens[row[x]];
                if (pen != transparent) dst[x] = static_cast<Pixel>(pen);
            }
        }
        finish_row(y);
    }
}

// Palette changes have to be applied first, since draw looks up pens. The pixel type must match
// the bitmap's depth.
void video_update(Bitmap* bitmap, int32_t) {
    palette_apply_changes();
    if (!bitmap || !Machine->pens) return;
    const ClipRect& area = Machine->drv->visible_area;
    if (bitmap->depth == 16) draw<uint16_t>(bitmap, area, Machine->pens);
    else draw<uint8_t>(bitmap, area, Machine->pens);
}

void nvram_handler(HostFile* file, int32_t read_or_write) {
    if (!nvram || nvram_size < static_cast<int32_t>(NVRAM_BYTES)) return;
    if (read_or_write) {
        if (file) host_file_write(file, nvram, NVRAM_BYTES);
        return;
    }
    // Cleared first, so that bytes the read doesn't supply are 0 and not leftovers.
    std::memset(nvram, 0, NVRAM_BYTES);
    nvram_read_exact(file, nvram, NVRAM_BYTES);
}

const DACConfig dac_interface = {2, {50, 50, 0, 0}};
const YM2151Config ym2151_interface = {
    1, 4000000, {(50 | MIXER_PAN_LEFT << 8) | (50 | MIXER_PAN_RIGHT << 8) << 16}, {nullptr}, {nullptr}};

// Slot order matters: 0 and 1 are the CPU numbers passed to the TMS34010 calls and to
// drive_reset_line. No slot has a frame interrupt, so a CPU put to sleep by an idle check depends
// on interrupts raised elsewhere, such as the TMS34010's own display interrupt.
constexpr MachineDescription make_exterm() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_TMS34010, 5000000, master_readmem, master_writemem, nullptr, nullptr, interrupt_gen_none,
                       0, nullptr, 0, &master_config};
    m.cpu[1] = CpuSlot{CPU_TMS34010, 5000000, slave_readmem, slave_writemem, nullptr, nullptr, interrupt_gen_none,
                       0, nullptr, 0, &slave_config};
    m.cpu[2] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 2000000, dac_readmem, dac_writemem, nullptr, nullptr,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.cpu[3] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 2000000, ym_readmem, ym_writemem, nullptr, nullptr,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 263;
    m.visible_area = {0, 255, 0, 238};
    // That is 36864 colours, more than an 8-bit bitmap can tell apart, which is why the game entry
    // prefers 16 bits.
    m.total_colors = 4096 + 32768;
    m.vh_init_palette = palette_init;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = video_start;
    m.vh_stop = video_stop;
    m.vh_update = video_update;
    m.sound_attributes = 1;
    m.sound[0] = SoundSlot{SOUND_DAC, &dac_interface};
    m.sound[1] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.nvram_handler = nvram_handler;
    return m;
}

}  // namespace

MachineDescription machine_exterm = make_exterm();

// Has to run after the maps are set up and the ROMs loaded, as it needs code_copy, master_ram and
// slave_ram filled in and region CPU1 in memory.
void exterm_game_init() {
    // The code region appears whole at the top of the master's space. The
    // loader stores alternate-byte files for big-endian CPUs; this one is
    // little-endian, so each pair goes back in file order.
    const uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int32_t size = memory_region_size(MEMREGION_CPU1);
    if (rom && code_copy) {
        // The smaller size, rounded down to even, keeps i + 1 inside both buffers.
        const int32_t n = (size < code_copy_size ? size : code_copy_size) & ~1;
        for (int32_t i = 0; i < n; i += 2) {
            code_copy[i] = rom[i + 1];
            code_copy[i + 1] = rom[i];
        }
    }
    // Each RAM is handed over with the CPU address it starts at, so that a stack address can be
    // turned into a place in it.
    tms34010_set_stack_memory(0, master_ram, MASTER_RAM_START);
    tms34010_set_stack_memory(1, slave_ram, SLAVE_RAM_START);
}

uint8_t exterm_aim_counter(int which) { return aim[which & 1]; }
// With output_word back at 0, a bit set in the next output write counts as rising even if it was
// set before.
void exterm_reset_board_state() {
    aim[0] = aim[1] = 0;
    output_word = 0;
}

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
constexpr uint32_t FILLER = IPT_UNUSED | IPF_IGNORED;
}  // namespace

// Ports 0 and 2 give the low bytes of the two player words, 1 and 3 the aim buttons, and 4 the
// switches read at 0x290000. A keys() entry belongs to the entry just before it, so the two must
// stay together. Aim Left is bit 0, the one that makes aimed_port count down.
const InputPortTemplate input_ports_exterm[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_START1), bit(0x04, 0x04, IPT_JOYSTICK_UP),
    bit(0x08, 0x08, IPT_JOYSTICK_DOWN), bit(0x10, 0x10, IPT_JOYSTICK_LEFT), bit(0x20, 0x20, IPT_JOYSTICK_RIGHT),
    bit(0x40, 0x40, IPT_BUTTON2), bit(0x80, 0x80, IPT_BUTTON1),
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON3, "Aim Left"), keys(KEYCODE_Z), bit(0x02, 0x02, IPT_BUTTON4, "Aim Right"),
    keys(KEYCODE_X), bit(0x04, 0x04, FILLER), bit(0x08, 0x08, FILLER), bit(0x20, 0x20, FILLER),
    bit(0x40, 0x40, FILLER),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN2), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_JOYSTICK_UP | P2),
    bit(0x08, 0x08, IPT_JOYSTICK_DOWN | P2), bit(0x10, 0x10, IPT_JOYSTICK_LEFT | P2),
    bit(0x20, 0x20, IPT_JOYSTICK_RIGHT | P2), bit(0x40, 0x40, IPT_BUTTON2 | P2), bit(0x80, 0x80, IPT_BUTTON1 | P2),
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON3 | P2, "2 Aim Left"), keys(KEYCODE_H), bit(0x02, 0x02, IPT_BUTTON4 | P2, "2 Aim Right"),
    keys(KEYCODE_J), bit(0x04, 0x04, FILLER), bit(0x08, 0x08, FILLER), bit(0x10, 0x10, FILLER),
    bit(0x20, 0x20, FILLER), bit(0x40, 0x40, FILLER), bit(0x80, 0x80, FILLER),
    PORT_START,
    label(0x01, 0x01, "Unused"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x06, 0x06, "Coin A"), choice(0x06, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"),
    choice(0x04, "1 Coin/3 Credits"), choice(0x00, "1 Coin/4 Credits"),
    label(0x38, 0x38, "Coin B"), choice(0x38, "1 Coin/1 Credit"), choice(0x18, "1 Coin/2 Credits"),
    choice(0x28, "1 Coin/3 Credits"), choice(0x08, "1 Coin/4 Credits"), choice(0x30, "1 Coin/5 Credits"),
    choice(0x10, "1 Coin/6 Credits"), choice(0x20, "1 Coin/7 Credits"), choice(0x00, "1 Coin/8 Credits"),
    label(0x40, 0x40, "Memory Test"), choice(0x40, "Single"), choice(0x00, "Continous"),
    label(0x80, 0x80, "Free Play"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

namespace {
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// Files come in pairs for odd and even addresses, 0x20000 bytes a pair, and none covers
// 0x0C0000-0x17FFFF. The last pair, at 0x1E0000, appears at 0x1FFE0000 in the master's space,
// where its idle loop runs. CPU2 has no file because the slave's program arrives through the host
// interface.
const RomModule rom_exterm[] = {
    ROM_REGION(0x200000, MEMREGION_CPU1),
    ROM_LOAD("v101bg0", 0x000001, 0x10000 | ALT, 0),
    ROM_LOAD("v101bg1", 0x000000, 0x10000 | ALT, 0),
    ROM_LOAD("v101bg2", 0x020001, 0x10000 | ALT, 0),
    ROM_LOAD("v101bg3", 0x020000, 0x10000 | ALT, 0),
    ROM_LOAD("v101bg4", 0x040001, 0x10000 | ALT, 0),
    ROM_LOAD("v101bg5", 0x040000, 0x10000 | ALT, 0),
    ROM_LOAD("v101bg6", 0x060001, 0x10000 | ALT, 0),
    ROM_LOAD("v101bg7", 0x060000, 0x10000 | ALT, 0),
    ROM_LOAD("v101bg8", 0x080001, 0x10000 | ALT, 0),
    ROM_LOAD("v101bg9", 0x080000, 0x10000 | ALT, 0),
    ROM_LOAD("v101bg10", 0x0A0001, 0x10000 | ALT, 0),
    ROM_LOAD("v101bg11", 0x0A0000, 0x10000 | ALT, 0),
    ROM_LOAD("v101fg0", 0x180001, 0x10000 | ALT, 0),
    ROM_LOAD("v101fg1", 0x180000, 0x10000 | ALT, 0),
    ROM_LOAD("v101fg2", 0x1A0001, 0x10000 | ALT, 0),
    ROM_LOAD("v101fg3", 0x1A0000, 0x10000 | ALT, 0),
    ROM_LOAD("v101fg4", 0x1C0001, 0x10000 | ALT, 0),
    ROM_LOAD("v101fg5", 0x1C0000, 0x10000 | ALT, 0),
    ROM_LOAD("v101p0", 0x1E0001, 0x10000 | ALT, 0x6C8EE79A),
    ROM_LOAD("v101p1", 0x1E0000, 0x10000 | ALT, 0x557BFC84),
    ROM_REGION(0x1000, MEMREGION_CPU2),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("v101d1", 0x8000, 0x8000, 0x83268B7D),
    ROM_REGION(0x10000, MEMREGION_CPU4),
    ROM_LOAD("v101y1", 0x8000, 0x8000, 0xCBEAA837),
    ROM_LIST_END(),
};
}  // namespace

extern const GameEntry driver_exterm = {"exterm",         &driver_root,       "exterm",        "Exterminator",
                                        "1989",           "Gottlieb / Premier Technology", &machine_exterm,
                                        input_ports_exterm, exterm_game_init, rom_exterm,        GAME_PREFERS_16BIT};
