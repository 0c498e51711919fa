// The Tehkan World Cup board: two main Z80s at 4.608 MHz sharing work RAM
// and all video memory (the second held in reset by the first), and a sound
// Z80 with two AY-3-8910s whose ports hold the address of the MSM5205's
// samples. Game entries, machine, maps, graphics layouts, ROM lists and input
// ports. No names or checksums are known for the files: each is named
// <game>.<region>.<n> and checked by its length.
#include "drivers/tehkanwc.h"

#include "boardvideo/tehkanwc.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "soundchips/ay8910.h"
#include "soundchips/msm5205.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// The main Z80 starts the second one, shares RAM and video memory with it, and exchanges commands
// and replies with the sound Z80 through two latches. To play a sample, the sound Z80 sets an
// address through the ports of one AY-3-8910 and releases the MSM5205. The chip's clock then calls
// tehkanwc_adpcm_vclk, which feeds it 4 bits at a time and moves the address on, and the sound
// program can read that address back through the other AY-3-8910. Trackballs are reported as the
// distance from an origin that the main program sets. Three games share the one machine and differ
// in inputs and ROMs.
uint8_t* tehkanwc_shared_ram = nullptr;
// Index 0 and 1 are player 1's X and Y, 2 and 3 player 2's. The values are kept unmasked, and
// trackball() reduces the difference to 8 bits.
int32_t tehkanwc_trackball_origin[4] = {0, 0, 0, 0};
// A byte address set in two halves and counted up during play. It may run past the 32 KB of
// samples; only the lookup wraps it.
int32_t tehkanwc_adpcm_address = 0;
// 0 when the high half of the current byte is due next, 1 when the low half is. Address writes do
// not touch it.
int32_t tehkanwc_adpcm_low_nibble = 0;
// Optional hook that receives each nibble after the chip has had it; null means that nobody
// listens.
void (*tehkanwc_nibble_observer)(int32_t) = nullptr;

namespace {

// Must equal the length of the 0xC800-0xCFFF rows in the memory maps.
constexpr uint32_t SHARED_SIZE = 0x800;

// Both main CPUs come through this handler, so they see the same bytes. The memory is bound by the
// pointer in main_writemem; before that, or past the end, a read gives 0.
uint32_t shared_ram_r(uint32_t offset) {
    return tehkanwc_shared_ram && offset < SHARED_SIZE ? tehkanwc_shared_ram[offset] : 0;
}
// Like the read, this does nothing while the memory is unbound or when the offset is out of range.
void shared_ram_w(uint32_t offset, uint32_t data) {
    if (tehkanwc_shared_ram && offset < SHARED_SIZE) tehkanwc_shared_ram[offset] = static_cast<uint8_t>(data);
}

// Port 10 holds the direction keys: the first of a pair forces -63, the
// second +63.
uint32_t trackball(int keys_shift, int port, int origin) {
    // The shift brings the wanted pair of keys down to bits 0 and 1: 0 and 2 for player 1's X and
    // Y, 4 and 6 for player 2's.
    const uint32_t keys = read_input_port(10) >> keys_shift;
    // As a byte, -63 is 0xC1. While a key is held, the trackball and its origin are ignored, and
    // if both keys of a pair are down this first one wins.
    if (keys & 1) return static_cast<uint32_t>(-63) & 0xFF;
    if (keys & 2) return 63;
    // Working modulo 256 keeps the distance right when the reading wraps: with origin 0xFE and
    // reading 0x03, the difference is -251, which becomes 5.
    return static_cast<uint32_t>(read_input_port(port) - tehkanwc_trackball_origin[origin]) & 0xFF;
}

// The latch is written before CPU 2 is interrupted, so that the sound program reads the new
// command and not the one before.
void sound_cmd_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(2, -2);
}

// Any nonzero value lets the second CPU run; zero holds it in reset.
void sub_cpu_run_w(uint32_t, uint32_t data) { drive_reset_line(1, data ? 0 : 1); }

// The same sense as above: nonzero lets the MSM5205 play, zero keeps it in reset. The sample
// address is left alone, so the sound program sets it separately.
void msm5205_run_w(uint32_t, uint32_t data) { MSM5205_reset_w(0, data ? 0 : 1); }

// Timer callback armed by sound_reply_w; it acts on CPU 2, and its argument is not used.
void sound_cpu_reset(int32_t) { drive_reset_line(2, 3); }

// The game's sound program asks for a reset through its reply at one place.
void sound_reply_w(uint32_t offset, uint32_t data) {
    write_sound_latch2_w(offset, data);
    // Replies written from another place in the program only fill the latch. The test relies on
    // the value that active_cpu_pc() gives during the write, so a change in how that is reported
    // would stop it from matching. The reset is delayed, which leaves the reply already latched
    // when it happens.
    if (active_cpu_pc() == 0x08BC) timer_arm_once(1.0, 0, sound_cpu_reset);
}

// Replaces the low byte and keeps the high one: 0x1234 with data 0x80 becomes 0x1280. The mask
// also drops a carry above bit 15 left by long counting.
void adpcm_address_lo_w(uint32_t, uint32_t data) {
    tehkanwc_adpcm_address = (tehkanwc_adpcm_address & 0xFF00) | static_cast<int32_t>(data & 0xFF);
}
// The shift binds tighter than the |, so only the new byte moves up: 0x1280 with data 0x56 becomes
// 0x5680.
void adpcm_address_hi_w(uint32_t, uint32_t data) {
    tehkanwc_adpcm_address = (tehkanwc_adpcm_address & 0x00FF) | static_cast<int32_t>(data & 0xFF) << 8;
}
// Gives the current position, not the one last written, since the address counts up while a sample
// plays. The sound program can tell from it how far playback has come.
uint32_t adpcm_address_lo_r(uint32_t) { return static_cast<uint32_t>(tehkanwc_adpcm_address) & 0xFF; }
uint32_t adpcm_address_hi_r(uint32_t) { return (static_cast<uint32_t>(tehkanwc_adpcm_address) >> 8) & 0xFF; }

}  // namespace

// Offset 0 is X (key bits 0-1, port 3, origin 0) and offset 1 is Y (key bits 2-3, port 4, origin
// 1).
uint32_t tehkanwc_p1_trackball_r(uint32_t offset) {
    return trackball(static_cast<int>(2 * (offset & 1)), static_cast<int>(3 + (offset & 1)), static_cast<int>(offset & 1));
}
// The same for player 2: offset 1, for example, uses key bits 6-7, port 7 and origin 3.
uint32_t tehkanwc_p2_trackball_r(uint32_t offset) {
    return trackball(static_cast<int>(2 * (offset & 1) + 4), static_cast<int>(6 + (offset & 1)),
                     static_cast<int>(2 + (offset & 1)));
}
// Stores the present reading plus the data, so a read straight afterwards gives minus the data:
// writing 0 makes it 0, and writing 0x10 makes it 0xF0. The port must be the one that the matching
// read handler uses, or the distance would be meaningless.
void tehkanwc_p1_trackball_origin_w(uint32_t offset, uint32_t data) {
    tehkanwc_trackball_origin[offset & 1] = static_cast<int32_t>(data & 0xFF) + read_input_port(static_cast<int>(3 + (offset & 1)));
}
// Ports 6 and 7 with origins 2 and 3, in step with tehkanwc_p2_trackball_r.
void tehkanwc_p2_trackball_origin_w(uint32_t offset, uint32_t data) {
    tehkanwc_trackball_origin[2 + (offset & 1)] =
        static_cast<int32_t>(data & 0xFF) + read_input_port(static_cast<int>(6 + (offset & 1)));
}

// Each call delivers one nibble, the high half first. With byte 0xA7 at 0x0100, the first call
// sends 0xA, and the second sends 7 and moves on to 0x0101.
void tehkanwc_adpcm_vclk(int32_t) {
    const uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    // Wraps the lookup at 32 KB, the size of the sample region, while the stored address goes on
    // counting for the sound program to read.
    const int32_t at = tehkanwc_adpcm_address & 0x7FFF;
    // Without a sample ROM, or beyond the end of a shorter one, the chip is fed zeros.
    const uint8_t byte = rom && at < memory_region_size(MEMREGION_SOUND1) ? rom[at] : 0;
    const int32_t nibble = tehkanwc_adpcm_low_nibble ? byte & 15 : byte >> 4;
    MSM5205_data_nibble_w(0, nibble);
    if (tehkanwc_nibble_observer) tehkanwc_nibble_observer(nibble);
    // The address moves only after the low half, so this test has to come before the flag is
    // flipped on the next line.
    if (tehkanwc_adpcm_low_nibble) tehkanwc_adpcm_address++;
    tehkanwc_adpcm_low_nibble ^= 1;
}

// Clears the trackball origins and the sample position. The shared RAM pointer and the nibble hook
// stay as they are.
void tehkanwc_reset_state() {
    for (int32_t& o : tehkanwc_trackball_origin) o = 0;
    tehkanwc_adpcm_address = 0;
    tehkanwc_adpcm_low_nibble = 0;
}

namespace {

// The reads that the two main CPUs have in common. Keeping them in one list makes both see the
// same RAM, video memory and scroll values, and lets either one reach the watchdog.
#define TEHKANWC_SHARED_READS                                                                                  \
    {0xC800, 0xCFFF, shared_ram_r}, {0xD000, 0xD3FF, generic_videoram_r}, {0xD400, 0xD7FF, generic_colorram_r}, \
        {0xD800, 0xDDFF, read_palette_ram_r}, {0xDE00, 0xDFFF, MAP_RAM}, {0xE000, 0xE7FF, tehkanwc_bg_ram_r},  \
        {0xE800, 0xEBFF, generic_spriteram_r}, {0xEC00, 0xEC01, tehkanwc_xscroll_r},                            \
        {0xEC02, 0xEC02, tehkanwc_yscroll_r}, {0xF860, 0xF860, watchdog_kick_r}

// Several addresses differ between read and write: 0xF820 reads the sound CPU's reply but sends it
// a command, and 0xF840 reads input port 0 but starts or stops the second CPU. The port numbers
// here fix the order of ports in the input lists.
const ReadRange main_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    TEHKANWC_SHARED_READS,
    {0xF800, 0xF801, tehkanwc_p1_trackball_r},
    {0xF802, 0xF802, read_input_port_9_r},
    {0xF803, 0xF803, read_input_port_5_r},
    {0xF810, 0xF811, tehkanwc_p2_trackball_r},
    {0xF813, 0xF813, read_input_port_8_r},
    {0xF820, 0xF820, read_sound_latch2_r},
    {0xF840, 0xF840, read_input_port_0_r},
    {0xF850, 0xF850, read_input_port_1_r},
    {0xF870, 0xF870, read_input_port_2_r},
    {},
};

// The only map that binds the shared and video memory to their pointers. Sound commands, the
// second CPU's reset, the trackball origins and the LEDs are also found here alone.
const WriteRange main_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC800, 0xCFFF, shared_ram_w, &tehkanwc_shared_ram},
    {0xD000, 0xD3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD400, 0xD7FF, generic_colorram_w, &colorram},
    {0xD800, 0xDDFF, palette_ram_xbgr_be_w, &palette_ram},
    {0xDE00, 0xDFFF, MAP_RAM},
    {0xE000, 0xE7FF, tehkanwc_bg_ram_w, &tehkanwc_bg_ram, &tehkanwc_bg_ram_size},
    {0xE800, 0xEBFF, generic_spriteram_w, &spriteram, &spriteram_size},
    {0xEC00, 0xEC01, tehkanwc_xscroll_w},
    {0xEC02, 0xEC02, tehkanwc_yscroll_w},
    {0xF800, 0xF801, tehkanwc_p1_trackball_origin_w},
    {0xF802, 0xF802, tehkanwc_led_p1_w},
    {0xF810, 0xF811, tehkanwc_p2_trackball_origin_w},
    {0xF812, 0xF812, tehkanwc_led_p2_w},
    {0xF820, 0xF820, sound_cmd_w},
    {0xF840, 0xF840, sub_cpu_run_w},
    {},
};

// The second CPU reads no input ports and no sound reply, so whatever it needs of these has to
// reach it through shared memory.
const ReadRange sub_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xC7FF, MAP_RAM},
    TEHKANWC_SHARED_READS,
    {},
};

// Uses the same handlers as the main map but passes no pointers, because main_writemem has already
// supplied them.
const WriteRange sub_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC800, 0xCFFF, shared_ram_w},
    {0xD000, 0xD3FF, generic_videoram_w},
    {0xD400, 0xD7FF, generic_colorram_w},
    {0xD800, 0xDDFF, palette_ram_xbgr_be_w},
    {0xDE00, 0xDFFF, MAP_RAM},
    {0xE000, 0xE7FF, tehkanwc_bg_ram_w},
    {0xE800, 0xEBFF, generic_spriteram_w},
    {0xEC00, 0xEC01, tehkanwc_xscroll_w},
    {0xEC02, 0xEC02, tehkanwc_yscroll_w},
    {},
};

#undef TEHKANWC_SHARED_READS

// The command is read at 0xC000; a write to that same address is the reply.
const ReadRange sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0xC000, 0xC000, read_sound_latch1_r},
    {},
};

// Sample playback is switched at 0x8001, whereas the sample address goes through the AY-3-8910
// ports in sound_writeport.
const WriteRange sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x8001, 0x8001, msm5205_run_w},
    {0x8002, 0x8003, MAP_NOP},
    {0xC000, 0xC000, sound_reply_w},
    {},
};

// Only the data registers can be read. The register number has to be chosen first through the
// matching address port in sound_writeport.
const PortReadRange sound_readport[] = {
    {0x00, 0x00, AY8910_data_0_r},
    {0x02, 0x02, AY8910_data_1_r},
    {},
};

// Even ports carry data and odd ones select the register. On an AY-3-8910, registers 14 and 15 are
// its two I/O ports, so setting the sample address takes a select and a data write for each half.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, AY8910_data_0_w},
    {0x01, 0x01, AY8910_address_0_w},
    {0x02, 0x02, AY8910_data_1_w},
    {0x03, 0x03, AY8910_address_1_w},
    {},
};

// Nibble-packed pixels, the two of each byte swapped.
constexpr GraphicsLayout nibble_layout(int width, int height, uint32_t count, uint32_t step) {
    // The step is the size of an element in bits and must be width * height * 4: 256 for 8 x 8,
    // 512 for 16 x 8 and 1024 for 16 x 16.
    GraphicsLayout l{static_cast<uint16_t>(width), static_cast<uint16_t>(height), count, 4, {0, 1, 2, 3}, {}, {}, step};
    // Bit offsets of eight pixels in a row; each pair is reversed, so the left pixel comes from
    // offset 4 and the right one from offset 0.
    constexpr uint32_t pattern[8] = {4, 0, 12, 8, 20, 16, 28, 24};
    // The right half lies one 8 x 8 cell further on, 256 bits: column 10 is at 256 + 12 = 268.
    for (int x = 0; x < width; x++) l.xoffset[x] = (x >= 8 ? 256 : 0) + pattern[x & 7];
    // Rows are 32 bits apart, and the lower half follows the two upper cells: row 9 is at 512 + 32
    // = 544. A 16 x 8 tile never gets that far and consists of two cells.
    for (int y = 0; y < height; y++) l.yoffset[y] = (y >= 8 ? 512 : 0) + 32 * static_cast<uint32_t>(y & 7);
    return l;
}

// The counts use up their ROMs exactly: 512 * 32 bytes is 0x4000 here, while 512 * 128 for the
// sprites and 1024 * 64 for the tiles are both 0x10000.
constexpr GraphicsLayout chars = nibble_layout(8, 8, 512, 256);
constexpr GraphicsLayout sprites = nibble_layout(16, 16, 512, 1024);
constexpr GraphicsLayout tiles = nibble_layout(16, 8, 1024, 512);

// Characters use colours 0-255, sprites 256-383 in only 8 sets of 16, and tiles 512-767. The last
// of these sets the total of 768 colours in make_tehkanwc.
const GraphicsDecodeEntry tehkanwc_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &chars, 0, 16},
    {MEMREGION_GFX2, 0, &sprites, 256, 8},
    {MEMREGION_GFX3, 0, &tiles, 512, 16},
    {},
};

// The position in each list is the chip number: the first chip's ports only set the sample address
// and the second chip's only read it back, low byte on one port and high byte on the other.
const AY8910Config tehkanwc_ay8910_interface = {2,
                                                1536000,
                                                {25, 25},
                                                {nullptr, adpcm_address_lo_r},
                                                {nullptr, adpcm_address_hi_r},
                                                {adpcm_address_lo_w, nullptr},
                                                {adpcm_address_hi_w, nullptr}};

// The chip divides its 384 kHz clock by 48, so the callback runs 8000 times a second and uses 4000
// bytes. The whole 0x8000-byte ROM lasts about 8.2 seconds.
const MSM5205Config tehkanwc_msm5205_interface = {1, 384000, {tehkanwc_adpcm_vclk}, {MSM5205_S48_4B}, {25}};

// Builds the one machine description that the three games share, so a change here affects each of
// them.
MachineDescription make_tehkanwc() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4608000, main_readmem, main_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 4608000, sub_readmem, sub_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80, 4608000, sound_readmem, sound_writemem, sound_readport, sound_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // The CPUs take turns ten times per frame, which lets them answer each other through shared
    // RAM and the latches within a frame. At 4.608 MHz and 60 frames a second, a turn is 7680
    // cycles.
    m.cpu_slices_per_frame = 10;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = tehkanwc_gfxdecodeinfo;
    // Agrees with the palette RAM at 0xD800-0xDDFF: 0x600 bytes, two per colour.
    m.total_colors = 768;
    m.color_table_len = 768;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = tehkanwc_video_start;
    m.vh_stop = tehkanwc_video_stop;
    m.vh_update = tehkanwc_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &tehkanwc_ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_MSM5205, &tehkanwc_msm5205_interface};
    return m;
}

using namespace port_templates;

// The arguments are switch values in a fixed order of prices, so one macro serves both coin slots
// with different bits.
#define TWC_COINS(a, b, c, d, e, f, g, h)                                                                     \
    choice(a, "2 Coins/1 Credit"), choice(b, "1 Coin/1 Credit"), choice(c, "2 Coins/3 Credits"),              \
        choice(d, "1 Coin/2 Credits"), choice(e, "1 Coin/3 Credits"), choice(f, "1 Coin/4 Credits"),           \
        choice(g, "1 Coin/5 Credits"), choice(h, "1 Coin/6 Credits")

// The values are out of order: 0x03, the default, is 1:30 and 0x02 is 1:00.
#define TWC_ONE_P_TIME                                                                                        \
    label(0x03, 0x03, "1P Game Time"), choice(0x00, "2:30"), choice(0x01, "2:00"), choice(0x03, "1:30"),     \
        choice(0x02, "1:00")

// The table entry at an index is the switch value for the text at that index, so a table needs 32
// values in the order of these texts.
#define TWC_TIMES(v)                                                                                          \
    choice(v[0], "5:00/3:00 Extra"), choice(v[1], "5:00/2:45 Extra"), choice(v[2], "5:00/2:35 Extra"),        \
        choice(v[3], "5:00/2:30 Extra"), choice(v[4], "4:00/2:30 Extra"), choice(v[5], "4:00/2:15 Extra"),     \
        choice(v[6], "4:00/2:05 Extra"), choice(v[7], "4:00/2:00 Extra"), choice(v[8], "3:30/2:15 Extra"),     \
        choice(v[9], "3:30/2:00 Extra"), choice(v[10], "3:30/1:50 Extra"), choice(v[11], "3:30/1:45 Extra"),   \
        choice(v[12], "3:00/2:00 Extra"), choice(v[13], "3:00/1:45 Extra"), choice(v[14], "3:00/1:35 Extra"),  \
        choice(v[15], "3:00/1:30 Extra"), choice(v[16], "2:30/1:45 Extra"), choice(v[17], "2:30/1:30 Extra"),  \
        choice(v[18], "2:30/1:20 Extra"), choice(v[19], "2:30/1:15 Extra"), choice(v[20], "2:00/1:30 Extra"),  \
        choice(v[21], "2:00/1:15 Extra"), choice(v[22], "2:00/1:05 Extra"), choice(v[23], "2:00/1:00 Extra"),  \
        choice(v[24], "1:30/1:15 Extra"), choice(v[25], "1:30/1:00 Extra"), choice(v[26], "1:30/0:50 Extra"),  \
        choice(v[27], "1:30/0:45 Extra"), choice(v[28], "1:00/1:00 Extra"), choice(v[29], "1:00/0:45 Extra"),  \
        choice(v[30], "1:00/0:35 Extra"), choice(v[31], "1:00/0:30 Extra")

// Each multiple of 4 from 0x00 to 0x7C appears once, matching the mask 0x7C. The default, 0x7C, is
// at index 9 and so means "3:30/2:00 Extra".
constexpr uint16_t twc_times[32] = {0x00, 0x60, 0x20, 0x40, 0x04, 0x64, 0x24, 0x44, 0x1C, 0x7C, 0x3C,
                                    0x5C, 0x08, 0x68, 0x28, 0x48, 0x0C, 0x6C, 0x2C, 0x4C, 0x10, 0x70,
                                    0x30, 0x50, 0x14, 0x74, 0x34, 0x54, 0x18, 0x78, 0x38, 0x58};
// The same 32 values in another order. Here 0x7C is at index 16, so the same default means
// "2:30/1:45 Extra".
constexpr uint16_t gridiron_times[32] = {0x60, 0x00, 0x20, 0x40, 0x64, 0x04, 0x24, 0x44, 0x68, 0x08, 0x28,
                                         0x48, 0x6C, 0x0C, 0x2C, 0x4C, 0x7C, 0x1C, 0x3C, 0x5C, 0x70, 0x10,
                                         0x30, 0x50, 0x74, 0x14, 0x34, 0x54, 0x78, 0x18, 0x38, 0x58};

// Unlike an ordinary switch starting at 0, the default is passed in; the lists below pass the mask
// itself, which starts the switch as On.
#define TWC_OFF_ON(mask, def) label(mask, def, "Unknown"), choice(0x00, "Off"), choice(mask, "On")

// Ports 3-10: trackballs (second speed byte `keys`), buttons, coins and starts,
// and port 10's direction keys (`dirs`: the Tehkan World Cup list only).
#define TWC_TRACKBALL(type, p, keys)                                                                          \
    PORT_START, bit(0xFF, 0x80, type | p), {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(100) | ipf_key_step(keys), nullptr}

// Supplies seven ports, 3 to 9, so it has to follow directly after the third port of a list.
// Buttons, coins and starts rest at 1 and read 0 when pressed.
#define TWC_COMMON(keys)                                                                                      \
    TWC_TRACKBALL(IPT_TRACKBALL_X, IPF_PLAYER1, keys), TWC_TRACKBALL(IPT_TRACKBALL_Y, IPF_PLAYER1, keys),     \
        PORT_START, bit(0x1F, 0x1F, IPT_UNKNOWN), bit(0x20, 0x20, IPT_BUTTON1 | IPF_PLAYER1),                  \
        bit(0xC0, 0xC0, IPT_UNKNOWN), TWC_TRACKBALL(IPT_TRACKBALL_X, IPF_PLAYER2, keys),                       \
        TWC_TRACKBALL(IPT_TRACKBALL_Y, IPF_PLAYER2, keys), PORT_START, bit(0x1F, 0x1F, IPT_UNKNOWN),          \
        bit(0x20, 0x20, IPT_BUTTON1 | IPF_PLAYER2), bit(0xC0, 0xC0, IPT_UNKNOWN), PORT_START,                  \
        bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_START1),                   \
        bit(0x08, 0x08, IPT_START2), bit(0xF0, 0xF0, IPT_UNKNOWN)

// Opens no port of its own, so PORT_START must come before it. The suffix is joined to the names
// as a literal, which lets one list show them with a question mark.
#define TWC_DIFFICULTY(s)                                                                                     \
    label(0x03, 0x03, "Difficulty" s), choice(0x02, "Easy"), choice(0x03, "Normal"), choice(0x01, "Hard"),   \
        choice(0x00, "Very Hard"), label(0x04, 0x04, "Timer Speed" s), choice(0x04, "60/60"),                 \
        choice(0x00, "55/60"), label(0x08, 0x08, "Demo Sounds" s), choice(0x00, "Off"), choice(0x08, "On"),   \
        bit(0xF0, 0xF0, IPT_UNKNOWN)

}  // namespace

// Port 10 must keep its pairs in this order, X then Y for player 1 and then for player 2, because
// trackball() picks them by shifting. Its bits rest at 0, unlike the other buttons, so an
// untouched key leaves the trackball reading in force.
const InputPortTemplate input_ports_tehkanwc[] = {
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    TWC_COINS(0x01, 0x07, 0x00, 0x06, 0x05, 0x04, 0x03, 0x02),
    label(0x38, 0x38, "Coin B"),
    TWC_COINS(0x08, 0x38, 0x00, 0x30, 0x28, 0x20, 0x18, 0x10),
    label(0x40, 0x40, "Extra Time per Coin"),
    choice(0x40, "Normal"),
    choice(0x00, "Double"),
    label(0x80, 0x80, "1 Player Start"),
    choice(0x00, "2 Credits"),
    choice(0x80, "1 Credit"),

    PORT_START,
    TWC_ONE_P_TIME,
    label(0x7C, 0x7C, "2P Game Time"),
    TWC_TIMES(twc_times),
    label(0x80, 0x80, "Game Type"),
    choice(0x80, "Timer In"),
    choice(0x00, "Credit In"),

    PORT_START,
    TWC_DIFFICULTY(""),
    TWC_COMMON(0),

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER1),
    bit(0x02, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER1),
    bit(0x04, 0x00, IPT_JOYSTICK_DOWN | IPF_PLAYER1),
    bit(0x08, 0x00, IPT_JOYSTICK_UP | IPF_PLAYER1),
    bit(0x10, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x20, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x40, 0x00, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    bit(0x80, 0x00, IPT_JOYSTICK_UP | IPF_PLAYER2),
    LIST_END,
};

// Here the keys act through the trackball ports with a step of 63. Port 10 is still needed,
// because trackball() reads it each time, and it has to rest at 0 or it would force a movement.
const InputPortTemplate input_ports_gridiron[] = {
    PORT_START,
    label(0x01, 0x01, "1 Player Start"),
    choice(0x00, "2 Credits"),
    choice(0x01, "1 Credit"),
    label(0x02, 0x02, "2 Players Start"),
    choice(0x02, "2 Credits"),
    choice(0x00, "1 Credit"),
    TWC_OFF_ON(0x04, 0x04),
    TWC_OFF_ON(0x08, 0x08),
    TWC_OFF_ON(0x10, 0x10),
    TWC_OFF_ON(0x20, 0x20),
    TWC_OFF_ON(0x40, 0x40),
    TWC_OFF_ON(0x80, 0x80),

    PORT_START,
    TWC_ONE_P_TIME,
    label(0x7C, 0x7C, "2P Game Time"),
    TWC_TIMES(gridiron_times),
    label(0x80, 0x80, "Game Type?"),
    choice(0x80, "Timer In"),
    choice(0x00, "Credit In"),

    PORT_START,
    TWC_DIFFICULTY("?"),
    TWC_COMMON(63),
    PORT_START,
    bit(0xFF, 0x00, IPT_UNUSED),
    LIST_END,
};

// Ports 3 to 10 are the same as in the Gridiron Fight list; only the three settings ports in front
// of them differ.
const InputPortTemplate input_ports_teedoff[] = {
    PORT_START,
    label(0x03, 0x03, "Coin A"),
    choice(0x02, "2 Coins/1 Credit"),
    choice(0x03, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"),
    choice(0x00, "1 Coin/3 Credits"),
    label(0x0C, 0x0C, "Coin B"),
    choice(0x08, "2 Coins/1 Credit"),
    choice(0x0C, "1 Coin/1 Credit"),
    choice(0x04, "1 Coin/2 Credits"),
    choice(0x00, "1 Coin/3 Credits"),
    TWC_OFF_ON(0x10, 0x10),
    TWC_OFF_ON(0x20, 0x20),
    TWC_OFF_ON(0x40, 0x40),
    TWC_OFF_ON(0x80, 0x80),

    PORT_START,
    label(0xFF, 0xFF, "Unknown"),
    choice(0xFF, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x0F, 0x0F, "Unknown"),
    choice(0x0F, "Off"),
    choice(0x00, "On"),
    bit(0xF0, 0xF0, IPT_UNKNOWN),
    TWC_COMMON(63),
    PORT_START,
    bit(0xFF, 0x00, IPT_UNUSED),
    LIST_END,
};

#undef TWC_COINS
#undef TWC_ONE_P_TIME
#undef TWC_TIMES
#undef TWC_OFF_ON
#undef TWC_TRACKBALL
#undef TWC_COMMON
#undef TWC_DIFFICULTY

MachineDescription machine_tehkanwc = make_tehkanwc();

namespace {

// The main program is three 16 KB files placed back to back up to 0xBFFF. Only the graphics
// regions are disposable; the samples are read throughout play by tehkanwc_adpcm_vclk. The
// argument must be a string literal, since it is joined to the file suffixes.
#define TEHKANWC_SET(g)                                                                                       \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x0000, 0x4000, 0),                               \
        ROM_LOAD(g ".81.1", 0x4000, 0x4000, 0), ROM_LOAD(g ".81.2", 0x8000, 0x4000, 0),                        \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, 0x8000, 0),                           \
        ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD(g ".83.0", 0x0000, 0x4000, 0),                           \
        ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x4000, 0),        \
        ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x0000, 0x10000, 0),      \
        ROM_REGION(0x10000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(g ".8b.0", 0x0000, 0x10000, 0),      \
        ROM_REGION(0x8000, MEMREGION_SOUND1), ROM_LOAD(g ".92.0", 0x0000, 0x8000, 0), ROM_LIST_END()

const RomModule rom_tehkanwc[] = {TEHKANWC_SET("tehkanwc")};
const RomModule rom_gridiron[] = {TEHKANWC_SET("gridiron")};
const RomModule rom_teedoff[] = {TEHKANWC_SET("teedoff")};

#undef TEHKANWC_SET

// A quarter turn of the picture, used only by Tee'd Off.
constexpr uint32_t TURNED_RIGHT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X;

}  // namespace

// The extern keyword gives the const entry external linkage, so that other files can refer to it.
// Each of the three entries has the root as its parent, as these are separate games and not
// variants of one.
extern const GameEntry driver_tehkanwc = {"tehkanwc", &driver_root, "tehkanwc", "Tehkan World Cup", "1985", "Tehkan",
                                          &machine_tehkanwc, input_ports_tehkanwc, nullptr, rom_tehkanwc, 0};
extern const GameEntry driver_gridiron = {"tehkanwc", &driver_root, "gridiron", "Gridiron Fight", "1985", "Tehkan",
                                          &machine_tehkanwc, input_ports_gridiron, nullptr, rom_gridiron, 0};
// Runs on the same machine, turned a quarter, and carries the flag that marks a game as not
// working.
extern const GameEntry driver_teedoff = {"tehkanwc", &driver_root, "teedoff", "Tee'd Off", "1986", "Tecmo",
                                         &machine_tehkanwc, input_ports_teedoff, nullptr, rom_teedoff,
                                         TURNED_RIGHT | GAME_BROKEN};
