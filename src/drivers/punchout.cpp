// The Punch-Out!! board family. A Z80 main board driving two stacked
// monitors (see boardvideo/punchout), an N2A03 sound CPU fed through two
// latches and held in reset from the main board, a VLM5030 speech chip on the
// main CPU's ports, and 1 KB of battery RAM kept in the game's NVRAM file.
#include "drivers/punchout.h"

#include <cstring>

#include "boardvideo/punchout.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/n2a03snd.h"
#include "soundchips/vlm5030.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Describes four game sets on two machine configurations, mostly as tables. Each GameEntry at the
// end ties a ROM list, an input list and an init function to a machine built by make_punchout. The
// memory maps route CPU accesses to the video, latch and speech handlers, and their write rows
// also fill shared pointers such as this one, so the maps must be set up before the battery RAM
// handler can do anything. The graphics layouts, decode tables and ROM lists depend on one
// another: plane offsets must match where the ROM macros place the files.
uint8_t* punchout_nvram = nullptr;
// Filled with the pointer by the 0xC000-0xC3FF write row. That row spans 0x400 bytes, which has to
// stay equal to PUNCHOUT_NVRAM_BYTES or the handler below will return early.
int32_t punchout_nvram_size = 0;

// ---------------------------------------------------------------------------
// Board handlers

uint32_t punchout_dsw2_busy_r(uint32_t) {
    // Bit 4 of port 3 is not a switch here: the input list's value for it is masked out and the
    // speech chip's state put in, inverted. With the port at 0x1F the CPU reads 0x0F while the
    // chip is busy and 0x1F once it is idle.
    return (read_input_port(3) & ~0x10u) | (VLM5030_busy_line_r() ? 0 : 0x10);
}

// Bit 0 set holds the N2A03 in reset until a write with bit 0 clear.
void punchout_audio_reset_w(uint32_t, uint32_t data) { drive_reset_line(1, (data & 1) ? LINE_ASSERT : LINE_CLEAR); }

// The three speech lines each look at bit 0 alone, so a write of 0xFE counts as 0 and 0x01 as 1.
// The data byte itself goes through port 0x04, separate from these control lines.
void punchout_speech_reset_w(uint32_t, uint32_t data) { VLM5030_reset_line_w(static_cast<int32_t>(data & 1)); }
void punchout_speech_start_w(uint32_t, uint32_t data) { VLM5030_start_line_w(static_cast<int32_t>(data & 1)); }
void punchout_speech_vcu_w(uint32_t, uint32_t data) { VLM5030_vcu_line_w(static_cast<int32_t>(data & 1)); }

// Only a file of exactly 1,024 bytes is taken back; anything else is ignored
// with a log line and the RAM starts as zeros, as with no file.
void punchout_nvram_handler(HostFile* file, int32_t read_or_write) {
    // Until the main CPU's write map has filled in the pointer and size they are null and 0.
    // Returning here then keeps a save from reading through null and leaves the file as it was.
    if (!punchout_nvram || punchout_nvram_size < PUNCHOUT_NVRAM_BYTES) return;
    // Nonzero means save, zero means load.
    if (read_or_write) {
        // With no file to write to, the save is skipped and the RAM is left alone.
        if (file) host_file_write(file, punchout_nvram, PUNCHOUT_NVRAM_BYTES);
        return;
    }
    // Clearing has to come before the read. A rejected file leaves the buffer as it stands, so
    // without this the previous contents would survive.
    std::memset(punchout_nvram, 0, PUNCHOUT_NVRAM_BYTES);
    nvram_read_exact(file, punchout_nvram, PUNCHOUT_NVRAM_BYTES);
}

namespace {

// Accepts a write and drops it. The port map points here for ports that the games may write but
// that need no action.
void port_nop_w(uint32_t, uint32_t) {}

// ---------------------------------------------------------------------------
// Maps

const ReadRange punchout_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM}, {0xC000, 0xC3FF, MAP_RAM}, {0xD000, 0xFFFF, MAP_RAM}, {}};

// The register and scroll-table rows come before the layers' rows, so writes
// there mark nothing dirty.
const WriteRange punchout_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC3FF, MAP_RAM, &punchout_nvram, &punchout_nvram_size},
    {0xD000, 0xD7FF, MAP_RAM},
    {0xDFF0, 0xDFF7, MAP_RAM, &punchout_bigsprite1_regs},
    {0xDFF8, 0xDFFC, MAP_RAM, &punchout_bigsprite2_regs},
    {0xDFFD, 0xDFFD, punchout_palette_bank_w, &punchout_palette_bank},
    {0xD800, 0xDFFF, generic_videoram_w, &videoram, &videoram_size},
    {0xE000, 0xE7FF, punchout_bigsprite1_ram_w, &punchout_bigsprite1_ram, &punchout_bigsprite1_size},
    {0xE800, 0xEFFF, punchout_bigsprite2_ram_w, &punchout_bigsprite2_ram, &punchout_bigsprite2_size},
    {0xF000, 0xF03F, MAP_RAM, &punchout_scroll_table},
    {0xF000, 0xFFFF, punchout_bg2_w, &punchout_bg_ram, &punchout_bg_size},
    {},
};

// Ports 0 to 3 follow the order of the PORT_START entries in the input lists, so moving a port in
// a list changes what the game reads here. Port 3 goes through the handler that merges in the
// speech busy bit.
const PortReadRange punchout_readport[] = {{0x00, 0x00, read_input_port_0_r},
                                           {0x01, 0x01, read_input_port_1_r},
                                           {0x02, 0x02, read_input_port_2_r},
                                           {0x03, 0x03, punchout_dsw2_busy_r},
                                           {}};
// Ports 0x02 and 0x03 load the two latches that the sound CPU reads at 0x4016 and 0x4017. Speech
// uses 0x04 for data and 0x0C to 0x0E for its control lines, and 0x0B controls the sound CPU's
// reset.
const PortWriteRange punchout_writeport[] = {
    {0x00, 0x01, port_nop_w},
    {0x02, 0x02, write_sound_latch1_w},
    {0x03, 0x03, write_sound_latch2_w},
    {0x04, 0x04, VLM5030_data_byte_w},
    {0x05, 0x06, port_nop_w},
    {0x08, 0x08, irq_enable_latch_w},
    {0x09, 0x0A, port_nop_w},
    {0x0B, 0x0B, punchout_audio_reset_w},
    {0x0C, 0x0C, punchout_speech_reset_w},
    {0x0D, 0x0D, punchout_speech_start_w},
    {0x0E, 0x0E, punchout_speech_vcu_w},
    {0x0F, 0x0F, port_nop_w},
    {},
};

// The two latch rows must stay ahead of the 0x4000-0x4017 row, which also covers their addresses.
// Put after it, they would be shadowed and the sound CPU would read its own sound registers
// instead of the commands from the main board.
const ReadRange punchout_sound_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x4016, 0x4016, read_sound_latch1_r},
    {0x4017, 0x4017, read_sound_latch2_r},
    {0x4000, 0x4017, N2A03_sound_registers_0_r},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};
// Writes to 0x4016 and 0x4017 go to the sound registers, unlike reads of the same addresses,
// because the latches are filled from the main CPU's ports.
const WriteRange punchout_sound_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM}, {0x4000, 0x4017, N2A03_sound_registers_0_w}, {0xE000, 0xFFFF, MAP_ROM}, {}};

// ---------------------------------------------------------------------------
// Graphics: 8 x 8 tiles, x bits 0-7, rows 8 bits apart.

constexpr GraphicsLayout tile_layout(uint32_t total, uint16_t planes, uint32_t plane_step) {
    // Offsets in a layout count bits, not bytes. One tile plane takes 8 rows of 8 bits, hence the
    // step of 64 bits, or 8 bytes, from one tile to the next.
    GraphicsLayout l;
    l.width = l.height = 8;
    l.total = total;
    l.planes = planes;
    // Planes are numbered from the end of the region backwards. With 3 planes and a step of 524288
    // bits, plane 0 starts at bit 1048576, plane 1 at 524288 and plane 2 at 0, which are byte
    // offsets 0x20000, 0x10000 and 0.
    for (uint16_t p = 0; p < planes; p++) l.planeoffset[p] = (planes - 1u - p) * plane_step;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// In these five layouts the plane step equals the tile count times 64, so the planes lie end to
// end. Here 1024 * 64 is 65536 bits, or 0x2000 bytes, the size of one ROM file in the GFX1 and
// GFX2 regions of the Punch-Out!! sets.
constexpr GraphicsLayout layout_1024x2 = tile_layout(1024, 2, 65536);
// Arm Wrestling's GFX1: each plane is one 0x4000-byte file.
constexpr GraphicsLayout layout_2048x2 = tile_layout(2048, 2, 131072);
// Arm Wrestling's GFX2: three planes of 0x4000 bytes fill its 0xC000-byte region.
constexpr GraphicsLayout layout_2048x3 = tile_layout(2048, 3, 131072);
// Each plane is 0x10000 bytes, so the three take up the whole 0x30000-byte GFX3 region. The ROM
// lists put the files marked 2, 3 and 4 in the first, second and third plane.
constexpr GraphicsLayout layout_8192x3 = tile_layout(8192, 3, 524288);
// Each plane is 0x8000 bytes, which is why the second group of GFX4 files loads at 0x8000 even
// though the first group ends well before it.
constexpr GraphicsLayout layout_4096x2 = tile_layout(4096, 2, 262144);

// The last two numbers of a row are the first colour table entry and the count of colour codes. A
// 2-plane code uses 4 entries and a 3-plane code 8, so each row here takes 512: 128 * 4 or 64 * 8.
// The rows therefore start at 0, 512, 1024 and 1536 and end at 2048, the table length set in
// make_punchout.
const GraphicsDecodeEntry punchout_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &layout_1024x2, 0, 128},
    {static_cast<int>(MEMREGION_GFX2), 0, &layout_1024x2, 512, 128},
    {static_cast<int>(MEMREGION_GFX3), 0, &layout_8192x3, 1024, 64},
    {static_cast<int>(MEMREGION_GFX4), 0, &layout_4096x2, 1536, 128},
    {},
};
// The first layer has 256 codes of 4 entries, 1024 in all, which pushes the later layers up by 512
// compared with the table above. The last row ends at 2048 + 128 * 4 = 2560.
const GraphicsDecodeEntry armwrest_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &layout_2048x2, 0, 256},
    {static_cast<int>(MEMREGION_GFX2), 0, &layout_2048x3, 1024, 64},
    {static_cast<int>(MEMREGION_GFX3), 0, &layout_8192x3, 1536, 64},
    {static_cast<int>(MEMREGION_GFX4), 0, &layout_4096x2, 2048, 128},
    {},
};

// ---------------------------------------------------------------------------
// Sound and machines

const NintendoSoundConfig punchout_nes_interface = {1, {static_cast<int32_t>(MEMREGION_CPU2), 0}, {50, 0}};

// The 44 wave names count in hexadecimal from 00 to 2b, so a name's number is its position after
// the leading set name. Both machines share this list, and the closing nullptr marks its end.
const char* punchout_sample_names[] = {
    "*punchout", "00.wav", "01.wav", "02.wav", "03.wav", "04.wav", "05.wav", "06.wav", "07.wav", "08.wav", "09.wav",
    "0a.wav",    "0b.wav", "0c.wav", "0d.wav", "0e.wav", "0f.wav", "10.wav", "11.wav", "12.wav", "13.wav", "14.wav",
    "15.wav",    "16.wav", "17.wav", "18.wav", "19.wav", "1a.wav", "1b.wav", "1c.wav", "1d.wav", "1e.wav", "1f.wav",
    "20.wav",    "21.wav", "22.wav", "23.wav", "24.wav", "25.wav", "26.wav", "27.wav", "28.wav", "29.wav", "2a.wav",
    "2b.wav",    nullptr};
// Speech data is taken from MEMREGION_SOUND1, which each ROM list below fills with one 0x4000-byte
// file at offset 0.
const VLM5030Config punchout_vlm5030_interface = {3580000, 50, static_cast<int32_t>(MEMREGION_SOUND1), 0, 0,
                                                  punchout_sample_names};

// Builds both machines from one description, so the CPUs, ports, sound and battery RAM cannot
// drift apart. The flag changes the graphics decode table, the colour table length and the video
// hooks. Those belong together: the palette set-up must fill a table of exactly the length that
// the decode rows index.
constexpr MachineDescription make_punchout(bool armwrest) {
    MachineDescription m;
    // The main CPU takes one NMI per frame. Its reads and writes of I/O ports go through the
    // separate port tables.
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, punchout_readmem, punchout_writemem, punchout_readport, punchout_writeport,
                       interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    // The sound CPU also gets one NMI per frame. It has no port tables, because its latches and
    // sound registers sit in its memory map.
    m.cpu[1] = CpuSlot{CPU_N2A03 | CPU_AUDIO_FLAG, 1789772, punchout_sound_readmem, punchout_sound_writemem, nullptr,
                       nullptr, interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    // The two monitors share one bitmap, so the height is twice 240 lines and the visible area
    // covers all of it.
    m.screen_height = 480;
    m.visible_area = {0, 255, 0, 479};
    m.gfxdecodeinfo = armwrest ? armwrest_gfxdecodeinfo : punchout_gfxdecodeinfo;
    m.total_colors = 1025;
    // Must equal the end of the last row in the chosen decode table: 1536 + 512 = 2048, or 2048 +
    // 512 = 2560 for Arm Wrestling.
    m.color_table_len = armwrest ? 2560 : 2048;
    m.vh_init_palette = armwrest ? armwrest_palette_init : punchout_palette_init;
    m.video_attributes = 0x40;
    m.vh_start = armwrest ? armwrest_video_start : punchout_video_start;
    // Both start hooks are paired with this one stop hook, so whatever either of them sets up has
    // to be released here.
    m.vh_stop = punchout_video_stop;
    m.vh_update = armwrest ? armwrest_video_update : punchout_video_update;
    m.sound[0] = SoundSlot{SOUND_NES, &punchout_nes_interface};
    m.sound[1] = SoundSlot{SOUND_VLM5030, &punchout_vlm5030_interface};
    m.nvram_handler = punchout_nvram_handler;
    return m;
}

}  // namespace

// Serves three game sets: Punch-Out!! and both Super Punch-Out!! versions. What differs between
// those lies in their ROM lists, input lists and init functions, so a change here affects all
// three.
MachineDescription machine_punchout = make_punchout(false);
// Used by Arm Wrestling alone.
MachineDescription machine_armwrest = make_punchout(true);

// ---------------------------------------------------------------------------
// Input ports

namespace {
using namespace port_templates;
}  // namespace

// The second argument of bit() is the value at rest. A spare bit made this way reads 0, in line
// with the active-high buttons around it.
#define SPARE(mask) bit(mask, 0, IPT_UNKNOWN)
// Same, but the bit rests at 1. It is used for bit 4 of port 3, whose value the busy handler
// replaces on each read.
#define SPARE_LOW(mask) bit(mask, mask, IPT_UNKNOWN)
// A one-bit switch with no known purpose, off by default. Its On choice has to be the mask itself,
// since choices are compared with the masked port bits.
#define DIP_UNKNOWN(mask) label(mask, 0, "Unknown"), choice(0, "Off"), choice(mask, "On")
#define DIFFICULTY                                                                                          \
    label(0x03, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x01, "Medium"), choice(0x02, "Hard"),   \
        choice(0x03, "Hardest")
// IPF_TOGGLE_ON_PRESS makes F2 flip the switch at each press, so it need not be held.
#define SERVICE_MODE                                                                                         \
    label(0x80, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"),         \
        choice(0x80, "On")
// Holds three PORT_START entries, so it must follow exactly one port in a list for its parts to
// become ports 1, 2 and 3. Coinage codes 3, 4, 8 and 9 have no choice. The macro ends without a
// comma, and the list using it supplies one.
#define PUNCHOUT_PORTS_1_TO_3                                                                                \
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_RIGHT), bit(0x02, 0, IPT_JOYSTICK_LEFT), bit(0x04, 0, IPT_JOYSTICK_UP), \
        bit(0x08, 0, IPT_JOYSTICK_DOWN), SPARE(0x10), SPARE(0x20), bit(0x40, 0, IPT_COIN2),                   \
        bit(0x80, 0, IPT_COIN1), PORT_START, DIFFICULTY, label(0x0C, 0x00, "Time"), choice(0x00, "Longest"),  \
        choice(0x04, "Long"), choice(0x08, "Short"), choice(0x0C, "Shortest"), label(0x10, 0x10, "Demo Sounds"), \
        choice(0x00, "Off"), choice(0x10, "On"), label(0x20, 0x00, "Rematch at a Discount"), choice(0x00, "Off"), \
        choice(0x20, "On"), DIP_UNKNOWN(0x40), SERVICE_MODE, PORT_START, label(0x0F, 0x00, "Coinage"),           \
        choice(0x0E, "5 Coins/1 Credit"), choice(0x0B, "4 Coins/1 Credit"), choice(0x0C, "3 Coins/1 Credit"),  \
        choice(0x01, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),                                     \
        choice(0x0D, "1 Coin/3 Credits (2 min.)"), choice(0x02, "1 Coin/2 Credits"),                           \
        choice(0x05, "1 Coin/3 Credits"), choice(0x06, "1 Coin/4 Credits"), choice(0x0A, "1 Coin/5 Credits"),  \
        choice(0x07, "1 Coin/6 Credits"), choice(0x0F, "Free Play"), SPARE_LOW(0x10),                           \
        label(0x80, 0x00, "Copyright"), choice(0x00, "Nintendo"), choice(0x80, "Nintendo of America")

// Port 0 holds the buttons, which read 1 when pressed. The sticks and coins come from the shared
// ports.
const InputPortTemplate input_ports_punchout[] = {
    PORT_START, bit(0x01, 0, IPT_BUTTON1), SPARE(0x02), bit(0x04, 0, IPT_BUTTON2), bit(0x08, 0, IPT_BUTTON3),
    SPARE(0x10), SPARE(0x20), SPARE(0x40), SPARE(0x80),
    PUNCHOUT_PORTS_1_TO_3,
    LIST_END,
};

// Differs from the list above in bit 6 of port 0. Button 4 rests at 1 and reads 0 when pressed, so
// an idle port 0 gives 0x40, where the plain Punch-Out!! list gives 0.
const InputPortTemplate input_ports_spnchout[] = {
    PORT_START, bit(0x01, 0, IPT_BUTTON1), SPARE(0x02), bit(0x04, 0, IPT_BUTTON2), bit(0x08, 0, IPT_BUTTON3),
    SPARE(0x10), SPARE(0x20), bit(0x40, 0x40, IPT_BUTTON4), SPARE(0x80),
    PUNCHOUT_PORTS_1_TO_3,
    LIST_END,
};

// Shares no port layout with the other games. Coin 2 moves to bit 5 to make room for coin 3 at bit
// 6, and joystick up sits in port 0 as an active-low bit, so that port idles at 0x40. Port 3 still
// keeps bit 4 for the speech busy state.
const InputPortTemplate input_ports_armwrest[] = {
    PORT_START, SPARE(0x01), SPARE(0x02), SPARE(0x04), SPARE(0x08), SPARE(0x10), bit(0x20, 0, IPT_BUTTON1),
    bit(0x40, 0x40, IPT_JOYSTICK_UP), SPARE(0x80),
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_RIGHT), bit(0x02, 0, IPT_JOYSTICK_LEFT), SPARE(0x04), SPARE(0x08),
    SPARE(0x10), bit(0x20, 0, IPT_COIN2), bit(0x40, 0, IPT_COIN3), bit(0x80, 0, IPT_COIN1),
    PORT_START, DIFFICULTY, DIP_UNKNOWN(0x04), DIP_UNKNOWN(0x08), DIP_UNKNOWN(0x10), DIP_UNKNOWN(0x20),
    label(0x40, 0x00, "Rematches"), choice(0x40, "3"), choice(0x00, "7"), SERVICE_MODE,
    PORT_START, DIP_UNKNOWN(0x01), DIP_UNKNOWN(0x02), DIP_UNKNOWN(0x04), DIP_UNKNOWN(0x08), SPARE_LOW(0x10),
    LIST_END,
};

#undef PUNCHOUT_PORTS_1_TO_3
#undef SERVICE_MODE
#undef DIFFICULTY
#undef DIP_UNKNOWN
#undef SPARE_LOW
#undef SPARE

// ---------------------------------------------------------------------------
// ROM lists

namespace {

// Four 8 KB files and one 16 KB file fill 0x0000-0xBFFF, exactly the ROM range of the main map.
// The sound program takes the top 8 KB of its address space, where the 6502 family fetches its
// reset and interrupt vectors, and all four sets load the same file for it.
#define PO_CPU(l, k, j, h, f)                                                                                \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(l, 0x0000, 0x2000, 0), ROM_LOAD(k, 0x2000, 0x2000, 0),      \
        ROM_LOAD(j, 0x4000, 0x2000, 0), ROM_LOAD(h, 0x6000, 0x2000, 0), ROM_LOAD(f, 0x8000, 0x4000, 0),       \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("chp1-c.4k", 0xE000, 0x2000, 0)
// Six files of 0x200 bytes end at 0x0C00 and the 0x100-byte one follows, which gives the region
// size of 0x0D00. Argument order fixes the offsets, so swapping two names swaps what is found
// there.
#define PO_PROMS(e6, e7, f6, e8, f7, f8, d2)                                                                  \
    ROM_REGION(0x0D00, MEMREGION_PROMS), ROM_LOAD(e6, 0x0000, 0x0200, 0), ROM_LOAD(e7, 0x0200, 0x0200, 0),   \
        ROM_LOAD(f6, 0x0400, 0x0200, 0), ROM_LOAD(e8, 0x0600, 0x0200, 0), ROM_LOAD(f7, 0x0800, 0x0200, 0),    \
        ROM_LOAD(f8, 0x0A00, 0x0200, 0), ROM_LOAD(d2, 0x0C00, 0x0100, 0)
// A 0x2000-byte file loaded in four quarters at +0, +0x1000, +0x800, +0x1800.
#define QUARTERS(name, at)                                                                                   \
    ROM_LOAD(name, at, 0x0800, 0), ROM_CONTINUE(at + 0x1000, 0x0800), ROM_CONTINUE(at + 0x0800, 0x0800),     \
        ROM_CONTINUE(at + 0x1800, 0x0800)
// Each pair fills the first 0x4000 bytes of a 0x8000-byte plane, leaving the upper half of both
// planes without file data.
#define GFX4_PLAIN                                                                                           \
    ROM_REGION(0x10000, MEMREGION_GFX4 | MEMREGION_DISPOSE), ROM_LOAD("chp1-v.6p", 0x0000, 0x2000, 0),       \
        ROM_LOAD("chp1-v.6n", 0x2000, 0x2000, 0), ROM_LOAD("chp1-v.8p", 0x8000, 0x2000, 0),                    \
        ROM_LOAD("chp1-v.8n", 0xA000, 0x2000, 0)
// Loads the same four files as GFX4_PLAIN but exchanges the second and third quarters of each. A
// quarter holds 256 tiles of 8 bytes, so tiles 256-511 of a file end up as tiles 512-767. The
// choice must be the same for both planes, or a tile would mix two pictures.
#define GFX4_QUARTERS                                                                                        \
    ROM_REGION(0x10000, MEMREGION_GFX4 | MEMREGION_DISPOSE), QUARTERS("chp1-v.6p", 0x0000),                  \
        QUARTERS("chp1-v.6n", 0x2000), QUARTERS("chp1-v.8p", 0x8000), QUARTERS("chp1-v.8n", 0xA000)
// The third plane has no v file, so 0x2C000-0x2FFFF gets no file data. Both Super Punch-Out!! sets
// use this block.
#define GFX3_SUPER                                                                                           \
    ROM_REGION(0x30000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD("chs1-v.2r", 0x00000, 0x4000, 0),      \
        ROM_LOAD("chs1-v.2t", 0x04000, 0x4000, 0), ROM_LOAD("chs1-v.2u", 0x08000, 0x4000, 0),                  \
        ROM_LOAD("chs1-v.2v", 0x0C000, 0x2000, 0), ROM_LOAD("chs1-v.3r", 0x10000, 0x4000, 0),                  \
        ROM_LOAD("chs1-v.3t", 0x14000, 0x4000, 0), ROM_LOAD("chs1-v.3u", 0x18000, 0x4000, 0),                  \
        ROM_LOAD("chs1-v.3v", 0x1C000, 0x2000, 0), ROM_LOAD("chs1-v.4r", 0x20000, 0x4000, 0),                  \
        ROM_LOAD("chs1-v.4t", 0x24000, 0x4000, 0), ROM_LOAD("chs1-v.4u", 0x28000, 0x4000, 0)

// The u files in GFX3 are half the size of those in GFX3_SUPER, so each plane has a gap from
// 0xA000 to 0xBFFF and the v files still start at 0xC000. Keeping that start keeps the tile
// numbers aligned across planes.
const RomModule rom_punchout[] = {
    PO_CPU("chp1-c.8l", "chp1-c.8k", "chp1-c.8j", "chp1-c.8h", "chp1-c.8f"),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("chp1-b.4c", 0x0000, 0x2000, 0),
    ROM_LOAD("chp1-b.4d", 0x2000, 0x2000, 0),
    ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("chp1-b.4a", 0x0000, 0x2000, 0),
    ROM_LOAD("chp1-b.4b", 0x2000, 0x2000, 0),
    ROM_REGION(0x30000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("chp1-v.2r", 0x00000, 0x4000, 0),
    ROM_LOAD("chp1-v.2t", 0x04000, 0x4000, 0),
    ROM_LOAD("chp1-v.2u", 0x08000, 0x2000, 0),
    ROM_LOAD("chp1-v.2v", 0x0C000, 0x2000, 0),
    ROM_LOAD("chp1-v.3r", 0x10000, 0x4000, 0),
    ROM_LOAD("chp1-v.3t", 0x14000, 0x4000, 0),
    ROM_LOAD("chp1-v.3u", 0x18000, 0x2000, 0),
    ROM_LOAD("chp1-v.3v", 0x1C000, 0x2000, 0),
    ROM_LOAD("chp1-v.4r", 0x20000, 0x4000, 0),
    ROM_LOAD("chp1-v.4t", 0x24000, 0x4000, 0),
    ROM_LOAD("chp1-v.4u", 0x28000, 0x2000, 0),
    GFX4_PLAIN,
    PO_PROMS("chp1-b.6e", "chp1-b.7e", "chp1-b.6f", "chp1-b.8e", "chp1-b.7f", "chp1-b.8f", "chp1-v.2d"),
    ROM_REGION(0x4000, MEMREGION_SOUND1),
    ROM_LOAD("chp1-c.6p", 0x0000, 0x4000, 0),
    ROM_LIST_END(),
};

// Reuses Punch-Out!! files for GFX2, GFX4 and the sound program, but loads the graphics ones in
// quarters.
const RomModule rom_spnchout[] = {
    PO_CPU("chs1-c.8l", "chs1-c.8k", "chs1-c.8j", "chs1-c.8h", "chs1-c.8f"),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    QUARTERS("chs1-b.4c", 0x0000),
    QUARTERS("chs1-b.4d", 0x2000),
    ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    QUARTERS("chp1-b.4a", 0x0000),
    QUARTERS("chp1-b.4b", 0x2000),
    GFX3_SUPER,
    GFX4_QUARTERS,
    PO_PROMS("chs1-b.6e", "chs1-b.7e", "chs1-b.6f", "chs1-b.8e", "chs1-b.7f", "chs1-b.8f", "chs1-v.2d"),
    ROM_REGION(0x10000, MEMREGION_SOUND1),
    ROM_LOAD("chs1-c.6p", 0x0000, 0x4000, 0),
    ROM_LIST_END(),
};

// GFX1 loads straight here, while its GFX2 and GFX4 are still quartered. The program, PROM and
// speech files that differ from the set above have names of their own, and the others are the same
// files.
const RomModule rom_spnchotj[] = {
    PO_CPU("chs1c8la.bin", "chs1c8ka.bin", "chs1-c.8j", "chs1-c.8h", "chs1c8fa.bin"),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("b_4c_01a.bin", 0x0000, 0x2000, 0),
    ROM_LOAD("b_4d_01a.bin", 0x2000, 0x2000, 0),
    ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    QUARTERS("chp1-b.4a", 0x0000),
    QUARTERS("chp1-b.4b", 0x2000),
    GFX3_SUPER,
    GFX4_QUARTERS,
    PO_PROMS("chs1b_6e.bpr", "chs1-b.7e", "chs1b_6f.bpr", "chs1-b.8e", "chs1b_7f.bpr", "chs1-b.8f", "chs1-v.2d"),
    ROM_REGION(0x10000, MEMREGION_SOUND1),
    ROM_LOAD("chs1c6pa.bin", 0x0000, 0x4000, 0),
    ROM_LIST_END(),
};

// GFX4 gets one 0x2000-byte file per plane, so 1024 of its 4096 tiles have file data. The PROM
// region is 0x100 bytes longer than PO_PROMS makes it: chv1-b.3c takes 0x0C00 and the 2d PROM
// moves to 0x0D00, so palette code for the two machines cannot share those offsets.
const RomModule rom_armwrest[] = {
    PO_CPU("chv1-c.8l", "chv1-c.8k", "chv1-c.8j", "chv1-c.8h", "chpv-c.8f"),
    ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("chpv-b.2e", 0x0000, 0x4000, 0),
    ROM_LOAD("chpv-b.2d", 0x4000, 0x4000, 0),
    ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("chpv-b.2m", 0x0000, 0x4000, 0),
    ROM_LOAD("chpv-b.2l", 0x4000, 0x4000, 0),
    ROM_LOAD("chpv-b.2k", 0x8000, 0x4000, 0),
    ROM_REGION(0x30000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("chv1-v.2r", 0x00000, 0x4000, 0),
    ROM_LOAD("chv1-v.2t", 0x04000, 0x4000, 0),
    ROM_LOAD("chv1-v.2v", 0x0C000, 0x4000, 0),
    ROM_LOAD("chv1-v.3r", 0x10000, 0x4000, 0),
    ROM_LOAD("chv1-v.3t", 0x14000, 0x4000, 0),
    ROM_LOAD("chv1-v.3v", 0x1C000, 0x4000, 0),
    ROM_LOAD("chv1-v.4r", 0x20000, 0x4000, 0),
    ROM_LOAD("chv1-v.4t", 0x24000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_LOAD("chv1-v.6p", 0x0000, 0x2000, 0),
    ROM_LOAD("chv1-v.8p", 0x8000, 0x2000, 0),
    ROM_REGION(0x0E00, MEMREGION_PROMS),
    ROM_LOAD("chpv-b.7b", 0x0000, 0x0200, 0),
    ROM_LOAD("chpv-b.4b", 0x0200, 0x0200, 0),
    ROM_LOAD("chpv-b.7c", 0x0400, 0x0200, 0),
    ROM_LOAD("chpv-b.4c", 0x0600, 0x0200, 0),
    ROM_LOAD("chpv-b.7d", 0x0800, 0x0200, 0),
    ROM_LOAD("chpv-b.4d", 0x0A00, 0x0200, 0),
    ROM_LOAD("chv1-b.3c", 0x0C00, 0x0100, 0),
    ROM_LOAD("chpv-v.2d", 0x0D00, 0x0100, 0),
    ROM_REGION(0x10000, MEMREGION_SOUND1),
    ROM_LOAD("chv1-c.6p", 0x0000, 0x4000, 0),
    ROM_LIST_END(),
};

#undef GFX3_SUPER
#undef GFX4_QUARTERS
#undef GFX4_PLAIN
#undef QUARTERS
#undef PO_PROMS
#undef PO_CPU

}  // namespace

// A const at namespace scope is local to its source file by default, so extern is needed for other
// code to link to these entries.
extern const GameEntry driver_punchout = {"punchout", &driver_root, "punchout", "Punch-Out!!", "1984", "Nintendo",
                                          &machine_punchout, input_ports_punchout, punchout_init, rom_punchout, 0};
// Listed under driver_root rather than as a clone of Punch-Out!!, although it shares that machine
// and several ROM files.
extern const GameEntry driver_spnchout = {"punchout", &driver_root, "spnchout", "Super Punch-Out!!", "1984",
                                          "Nintendo", &machine_punchout, input_ports_spnchout, spnchout_init,
                                          rom_spnchout, 0};
// A clone of the entry above, with the same machine and inputs. Its own init function goes with
// its own ROM list.
extern const GameEntry driver_spnchotj = {"punchout", &driver_spnchout, "spnchotj", "Super Punch-Out!! (Japan)", "1984",
                                          "Nintendo", &machine_punchout, input_ports_spnchout, spnchotj_init,
                                          rom_spnchotj, 0};
extern const GameEntry driver_armwrest = {"punchout", &driver_root, "armwrest", "Arm Wrestling", "1985", "Nintendo",
                                          &machine_armwrest, input_ports_armwrest, armwrest_init, rom_armwrest, 0};
