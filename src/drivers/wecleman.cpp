// WEC Le Mans 24 (1986) and Hot Chase (1988): two 68000s at 10 MHz (main:
// game, video, palette, inputs and the copy engine; sub: the road) sharing
// 16 KB, with a Z80, a YM2151 and a K007232 (WEC Le Mans) or an M6809 and
// three K007232s (Hot Chase) for sound. Game entries, machines, maps,
// graphics layouts, input ports and ROM lists.
//
// No CRCs are known for the sets: the loader checks names and lengths.
#include "drivers/wecleman.h"

#include "boardlogic/wecleman.h"
#include "boardvideo/wecleman.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/k007232.h"
#include "soundchips/ym2151.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// ---------------------------------------------------------------- WEC Le Mans

const ReadRange wecleman_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x043FFF, MAP_BANK1},
    {0x060000, 0x060007, MAP_BANK2},
    {0x080000, 0x080011, wecleman_blitter_r},
    {0x100000, 0x103FFF, wecleman_page_ram_r},
    {0x108000, 0x108FFF, wecleman_txt_ram_r},
    {0x110000, 0x110FFF, read_palette_ram_word_r},
    {0x124000, 0x127FFF, wecleman_shared_ram_r},
    {0x130000, 0x130FFF, wecleman_sprite_ram_r},
    {0x140010, 0x140011, wecleman_input_0_r},
    {0x140012, 0x140013, read_input_port_1_r},
    {0x140014, 0x140015, read_input_port_2_r},
    {0x140016, 0x140017, read_input_port_3_r},
    {0x140020, 0x140021, wecleman_selected_input_r},
    {},
};

// Ranges with a pointer field record where their memory lies, for the video and copy code to use.
// Banks 1 and 2 appear in both the read and write maps, so one base serves both directions; this
// file does not set the bases. Bank numbers mean different things in the two games: bank 3 is
// 0x140030 here but 0x100000 in Hot Chase's read map. At 0x140020 writes are dropped, while reads
// go to wecleman_selected_input_r.
const WriteRange wecleman_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x043FFF, MAP_BANK1},
    {0x060000, 0x060007, MAP_BANK2},
    {0x080000, 0x080011, wecleman_blitter_w, &wecleman_blitter_regs},
    {0x100000, 0x103FFF, wecleman_page_ram_w, &wecleman_page_ram},
    {0x108000, 0x108FFF, wecleman_txt_ram_w, &wecleman_txt_ram},
    {0x110000, 0x110FFF, wecleman_palette_ram_w, &palette_ram, &wecleman_palette_size},
    {0x124000, 0x127FFF, wecleman_shared_ram_w, &wecleman_shared_ram},
    {0x130000, 0x130FFF, wecleman_sprite_ram_w, &spriteram, &spriteram_size},
    {0x140000, 0x140001, wecleman_sound_command_w},
    {0x140002, 0x140003, wecleman_input_select_w},
    {0x140004, 0x140005, wecleman_irq_control_w},
    {0x140006, 0x140007, MAP_NOP},
    {0x140020, 0x140021, MAP_NOP},
    {0x140030, 0x140031, MAP_BANK3},
    {},
};

// The shared 16 KB sits at 0x070000 here and at 0x124000 on the main CPU. Both ranges are 0x4000
// long and use the same handlers, so 0x070010 and 0x124010 name the same location.
const ReadRange wecleman_sub_readmem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x060000, 0x060FFF, MAP_BANK8},
    {0x070000, 0x073FFF, wecleman_shared_ram_r},
    {},
};

// Road RAM is a bank that also records its base in wecleman_road_ram. The shared RAM entry carries
// no pointer, as the main CPU's map has already supplied it.
const WriteRange wecleman_sub_writemem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x060000, 0x060FFF, MAP_BANK8, &wecleman_road_ram},
    {0x070000, 0x073FFF, wecleman_shared_ram_w},
    {},
};

const ReadRange wecleman_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0x9000, 0x9000, wecleman_multiply_r},
    {0xA000, 0xA000, read_sound_latch1_r},
    {0xB000, 0xB00D, K007232_registers_0_r},
    {0xC001, 0xC001, YM2151_status_0_r},
    {},
};

// The YM2151 takes a register number at 0xC000 and then its value at 0xC001, so the order of the
// two writes matters. The multiplier accepts writes at two addresses but is read back at 0x9000
// alone.
const WriteRange wecleman_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0x9000, 0x9001, wecleman_multiply_w},
    {0xB000, 0xB00D, K007232_registers_0_w},
    {0xC000, 0xC000, YM2151_register_port_0_w},
    {0xC001, 0xC001, YM2151_data_port_0_w},
    {0xF000, 0xF000, wecleman_sound_bank_w},
    {},
};

// ------------------------------------------------------------------ Hot Chase

const ReadRange hotchase_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x063FFF, MAP_BANK1},
    {0x080000, 0x080011, MAP_BANK2},
    {0x100000, 0x100FFF, MAP_BANK3},
    {0x101000, 0x10101F, MAP_BANK4},
    {0x102000, 0x102FFF, MAP_BANK5},
    {0x103000, 0x10301F, MAP_BANK6},
    {0x110000, 0x111FFF, read_palette_ram_word_r},
    {0x120000, 0x123FFF, wecleman_shared_ram_r},
    {0x130000, 0x130FFF, wecleman_sprite_ram_r},
    {0x140006, 0x140007, MAP_NOP},
    {0x140010, 0x140011, hotchase_input_0_r},
    {0x140012, 0x140013, read_input_port_1_r},
    {0x140014, 0x140015, read_input_port_2_r},
    {0x140016, 0x140017, read_input_port_3_r},
    {0x140020, 0x140021, wecleman_selected_input_r},
    {},
};

// The layer RAM and zoom registers are written through handlers but read directly through banks 3
// to 6, and the copy engine's registers through bank 2. Those bank bases must therefore point at
// the same memory the handlers store into, or the program would read back something other than
// what it wrote.
const WriteRange hotchase_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x063FFF, MAP_BANK1},
    {0x080000, 0x080011, wecleman_blitter_w, &wecleman_blitter_regs},
    {0x100000, 0x100FFF, hotchase_bg_ram_w, &hotchase_bg_ram},
    {0x101000, 0x10101F, hotchase_bg_zoom_w, &hotchase_bg_regs},
    {0x102000, 0x102FFF, hotchase_fg_ram_w, &hotchase_fg_ram},
    {0x103000, 0x10301F, hotchase_fg_zoom_w, &hotchase_fg_regs},
    {0x110000, 0x111FFF, wecleman_palette_ram_w, &palette_ram, &wecleman_palette_size},
    {0x120000, 0x123FFF, wecleman_shared_ram_w, &wecleman_shared_ram},
    {0x130000, 0x130FFF, wecleman_sprite_ram_w, &spriteram, &spriteram_size},
    {0x140000, 0x140001, hotchase_sound_command_w},
    {0x140002, 0x140003, wecleman_input_select_w},
    {0x140004, 0x140005, wecleman_irq_control_w},
    {0x140020, 0x140021, MAP_NOP},
    {},
};

// The road RAM pointer belongs to bank 7 in this game, at 0x020000. Bank 8 is mapped as well but
// is a separate 4 KB, whereas in WEC Le Mans bank 8 is the road RAM itself.
const ReadRange hotchase_sub_readmem[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x020000, 0x020FFF, MAP_BANK7},
    {0x040000, 0x043FFF, wecleman_shared_ram_r},
    {0x060000, 0x060FFF, MAP_BANK8},
    {},
};

const WriteRange hotchase_sub_writemem[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x020000, 0x020FFF, MAP_BANK7, &wecleman_road_ram},
    {0x040000, 0x043FFF, wecleman_shared_ram_w},
    {0x060000, 0x060FFF, MAP_BANK8},
    {},
};

// The M6809 fetches its vectors from the top of the address space, so ROM has to cover 0xFFF0 to
// 0xFFFF. The ROM list loads the program at 0x08000 of its region to match.
const ReadRange hotchase_sound_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x1000, 0x100D, hotchase_K007232_0_r},
    {0x2000, 0x200D, hotchase_K007232_1_r},
    {0x3000, 0x300D, hotchase_K007232_2_r},
    {0x6000, 0x6000, read_sound_latch1_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Each K007232 has 14 registers, with the three chips 0x1000 apart. Writes to 0x5000 and 0x7000
// are accepted and ignored.
const WriteRange hotchase_sound_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x1000, 0x100D, hotchase_K007232_0_w},
    {0x2000, 0x200D, hotchase_K007232_1_w},
    {0x3000, 0x300D, hotchase_K007232_2_w},
    {0x4000, 0x4007, hotchase_sound_control_w},
    {0x5000, 0x5000, MAP_NOP},
    {0x7000, 0x7000, MAP_NOP},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// ------------------------------------------------------------------- Graphics

constexpr GraphicsLayout make_w0() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 4096, l.planes = 3;
    // The plane step is 0x40000 bits, or 0x8000 bytes, the length of one tile ROM; 4096 tiles of
    // 64 bits fill it exactly.
    l.planeoffset[0] = 0, l.planeoffset[1] = 0x40000, l.planeoffset[2] = 0x80000;
    // Column 0 comes from bit 0 of the row, then the remaining bits run backwards from 7 to 1. In
    // other words, column c uses bit (8 - c) & 7, so column 3 reads bit 5.
    const uint32_t xs[8] = {0, 7, 6, 5, 4, 3, 2, 1};
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 8u * static_cast<uint32_t>(i);
    l.charincrement = 64;
    return l;
}

constexpr GraphicsLayout make_w1() {
    GraphicsLayout l;
    // An element is a strip 64 pixels wide and one line high. 2048 strips take 0x4000 bytes in a
    // plane, so the first ROM holds two planes and the second holds the third.
    l.width = 64, l.height = 1, l.total = 2048, l.planes = 3;
    l.planeoffset[0] = 0x40000, l.planeoffset[1] = 0x20000, l.planeoffset[2] = 0;
    // Repeats the tiles' column order in each of the eight bytes: bit 0 first, then 7 down to 1.
    // Pixel 10 has k = 1 and j = 2, giving 8 + 8 - 2 = 14.
    for (uint32_t k = 0; k < 8; k++) {
        l.xoffset[8 * k] = 8 * k;
        for (uint32_t j = 1; j < 8; j++) l.xoffset[8 * k + j] = 8 * k + 8 - j;
    }
    l.yoffset[0] = 0;
    l.charincrement = 64;
    return l;
}

constexpr GraphicsLayout make_h_tiles(uint32_t total) {
    GraphicsLayout l;
    // Pixels are packed four bits each in plain left-to-right order, so a row is 64 bits and a
    // tile 1024 bits, or 128 bytes. The 1024 background tiles fill 0x20000 bytes and the 512
    // foreground tiles 0x10000, the sizes of their regions.
    l.width = 16, l.height = 16, l.total = total, l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = 4 * i, l.yoffset[i] = 64 * i;
    l.charincrement = 1024;
    return l;
}

constexpr GraphicsLayout make_h2() {
    GraphicsLayout l;
    // One-line strips again, but with four packed bits a pixel: 64 x 4 = 256 bits. 4096 strips
    // fill the 0x20000-byte region.
    l.width = 64, l.height = 1, l.total = 4096, l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 64; i++) l.xoffset[i] = 4 * i;
    l.yoffset[0] = 0;
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout wecleman_tiles = make_w0();
constexpr GraphicsLayout wecleman_road = make_w1();
constexpr GraphicsLayout hotchase_bg_tiles = make_h_tiles(1024);
constexpr GraphicsLayout hotchase_fg_tiles = make_h_tiles(512);
constexpr GraphicsLayout hotchase_road = make_h2();

// Three planes make sets of eight colours, and 256 sets cover the whole 2048-colour palette.
// MEMREGION_GFX1 is in neither game's table and is loaded without the dispose flag, so its bytes
// stay available undecoded.
const GraphicsDecodeEntry wecleman_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX2), 0, &wecleman_tiles, 0, 256},
    {static_cast<int>(MEMREGION_GFX3), 0, &wecleman_road, 0, 256},
    {},
};

// With four planes a set has 16 colours, so 128 sets span all 2048. The road starts at 1792 and
// has 16 sets, which end at 2047, the top of the palette.
const GraphicsDecodeEntry hotchase_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX2), 0, &hotchase_bg_tiles, 0, 128},
    {static_cast<int>(MEMREGION_GFX3), 0, &hotchase_fg_tiles, 0, 128},
    {static_cast<int>(MEMREGION_GFX4), 0, &hotchase_road, 1792, 16},
    {},
};

// ---------------------------------------------------------------------- Sound

const YM2151Config wecleman_ym2151_interface = {1, 3579545, {0x00000050}, {nullptr}, {nullptr}};
const K007232Config wecleman_k007232_interface = {1, {MEMREGION_SOUND1}, {0x02140114}, {nullptr}};
// Each of the three chips plays from its own region, in the order of the handlers at 0x1000,
// 0x2000 and 0x3000.
const K007232Config hotchase_k007232_interface = {
    3, {MEMREGION_SOUND1, MEMREGION_SOUND2, MEMREGION_SOUND3}, {0x00210021, 0x02210121, 0x02210121}, {}};

// ------------------------------------------------------------------- Machines

void common_video(MachineDescription& m) {
    // Holds the settings the two boards share. The whole 320 x 224 screen is visible, with no
    // hidden border lines. Palette changes at run time need the video attribute below.
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 320;
    m.screen_height = 224;
    m.visible_area = {0, 319, 0, 223};
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
}

// The main CPU's interrupt routine is called six times a frame, 360 times a second, whereas Hot
// Chase's is called once. The sub and sound CPUs have interrupt_gen_none and get nothing from the
// frame timing. The YM2151 and the K007232 take separate sound slots.
MachineDescription make_wecleman() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 10000000, wecleman_readmem, wecleman_writemem, nullptr, nullptr,
                       wecleman_interrupt, 6, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M68000, 10000000, wecleman_sub_readmem, wecleman_sub_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, wecleman_sound_readmem, wecleman_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 1, nullptr, 0, nullptr};
    common_video(m);
    m.init_machine = wecleman_machine_init;
    m.gfxdecodeinfo = wecleman_gfxdecodeinfo;
    m.vh_start = wecleman_video_start;
    m.vh_update = wecleman_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &wecleman_ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_K007232, &wecleman_k007232_interface};
    return m;
}

// The sound CPU is timed by the frame here, with eight calls, or 480 a second. This machine also
// sets a vh_stop hook, which WEC Le Mans leaves at its default.
MachineDescription make_hotchase() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 10000000, hotchase_readmem, hotchase_writemem, nullptr, nullptr,
                       hotchase_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M68000, 10000000, hotchase_sub_readmem, hotchase_sub_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_M6809 | CPU_AUDIO_FLAG, 3579545, hotchase_sound_readmem, hotchase_sound_writemem,
                       nullptr, nullptr, hotchase_sound_interrupt, 8, nullptr, 0, nullptr};
    common_video(m);
    m.init_machine = hotchase_machine_init;
    m.gfxdecodeinfo = hotchase_gfxdecodeinfo;
    m.vh_start = hotchase_video_start;
    m.vh_stop = hotchase_video_stop;
    m.vh_update = hotchase_video_update;
    m.sound[0] = SoundSlot{SOUND_K007232, &hotchase_k007232_interface};
    return m;
}

}  // namespace

// Both descriptions are built at start-up and hold addresses of the tables above, which have
// static storage and so outlive them.
MachineDescription machine_wecleman = make_wecleman();
MachineDescription machine_hotchase = make_hotchase();

// -------------------------------------------------------------------- Inputs

namespace {

using namespace port_templates;

// The entry after the wheel: its range, sensitivity and key speed.
constexpr InputPortTemplate wheel_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    // Reuses the fields that hold a mask and a default in a normal entry for the minimum and
    // maximum. It has meaning only as an extension of the analogue entry before it, so nothing may
    // be placed between the two.
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

}  // namespace

// Off is the bit set and on is 0, so a switch whose default equals its mask starts as off.
#define WEC_SWITCH(m, def, name) label(m, def, name), choice(m, "Off"), choice(0x00, "On")

// Port 0 with every bit's default `off` (0x00 active high, the mask active low).
#define WEC_PORT0(off)                                                                                         \
    PORT_START, bit(0x01, (off) & 0x01, IPT_COIN1), bit(0x02, (off) & 0x02, IPT_COIN2),                         \
        bit(0x04, (off) & 0x04, IPT_SERVICE, "Service Mode"), keys(KEYCODE_F2),                                 \
        bit(0x08, (off) & 0x08, IPT_COIN3), bit(0x10, (off) & 0x10, IPT_START1),                                \
        bit(0x40, (off) & 0x40, IPT_BUTTON2 | IPF_PLAYER1), bit(0x80, (off) & 0x80, IPT_UNKNOWN)

// No bit here is tied to a control. Bit 0x08 idles at 0 and the other seven at 1, so the port
// reads 0xF7.
#define WEC_PORT1                                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),       \
        bit(0x08, 0x00, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),                \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN)

// Expands to two ports: four buttons that are active high, then the wheel. The wheel rests at
// 0x80, near the middle of its 0 to 255 range, and returns there when released. Since the macro
// comes last in both lists, these are ports 4 and 5.
#define WEC_CONTROLS                                                                                           \
    PORT_START, bit(0x01, 0x00, IPT_BUTTON1 | IPF_PLAYER1), bit(0x02, 0x00, IPT_BUTTON2 | IPF_PLAYER1),          \
        bit(0x04, 0x00, IPT_BUTTON3 | IPF_PLAYER1), bit(0x08, 0x00, IPT_BUTTON4 | IPF_PLAYER1), PORT_START,      \
        bit(0xFF, 0x80, IPT_AD_STICK_X | IPF_RECENTRE), wheel_range(0, 255, 50, 5)

// Ports 1 to 3 are read straight by number in the memory map, so their order is fixed; port 0 goes
// through a handler. Passing 0x00 makes its inputs active high. The two coin switches share port
// 2, Coin A in the low four bits and Coin B in the high four, which is why the second use shifts
// by 4.
const InputPortTemplate input_ports_wecleman[] = {
    WEC_PORT0(0x00),
    WEC_PORT1,
    PORT_START,
    label(0x0F, 0x0F, "Coin A"), KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"), KONAMI_COINS(4, "Unknown"),
    PORT_START,
    label(0x01, 0x01, "Speed Unit"), choice(0x01, "Km/h"), choice(0x00, "mph"),
    WEC_SWITCH(0x02, 0x02, "Unknown B-1"),
    label(0x04, 0x04, "Unknown B-2"), choice(0x04, "Off"),
    label(0x18, 0x18, "Difficulty"), choice(0x18, "Easy"), choice(0x10, "Normal"), choice(0x08, "Hard"),
    choice(0x00, "Hardest"),
    label(0x20, 0x00, "Demo Sounds"), choice(0x20, "Off"), choice(0x00, "On"),
    WEC_SWITCH(0x40, 0x40, "Unknown B-6"),
    WEC_SWITCH(0x80, 0x80, "Unknown B-7"),
    WEC_CONTROLS,
    LIST_END,
};

// Lists all 16 values of a four-bit switch, moved up by s. With s = 4, 2 Coins/1 Credit goes from
// 0x0A to 0xA0. Zero is unchanged by a shift, and its meaning differs between the two slots, so
// the caller supplies that name.
#define HOTCHASE_COINS(s, zero)                                                                                \
    choice(0x02 << s, "5 Coins/1 Credit"), choice(0x04 << s, "4 Coins/1 Credit"),                               \
        choice(0x07 << s, "3 Coins/1 Credit"), choice(0x0A << s, "2 Coins/1 Credit"),                           \
        choice(0x01 << s, "5 Coins/3 Credits"), choice(0x06 << s, "3 Coins/2 Credits"),                         \
        choice(0x03 << s, "4 Coins/3 Credits"), choice(0x0F << s, "1 Coin/1 Credit"),                           \
        choice(0x05 << s, "3 Coins/4 Credits"), choice(0x09 << s, "2 Coins/3 Credits"),                         \
        choice(0x0E << s, "1 Coin/2 Credits"), choice(0x08 << s, "2 Coins/5 Credits"),                          \
        choice(0x0D << s, "1 Coin/3 Credits"), choice(0x0C << s, "1 Coin/4 Credits"),                           \
        choice(0x0B << s, "1 Coin/5 Credits"), choice(0x00, zero)

// Uses the same polarity as WEC_SWITCH but lists On first and takes its default from the mask, so
// it starts as off.
#define HOTCHASE_ON_OFF(m, name) label(m, m, name), choice(0x00, "On"), choice(m, "Off")

// The switch ports are the other way round from WEC Le Mans: the unknown switches are port 2 and
// the coins port 3. Passing 0xFF makes port 0 active low, while the buttons in WEC_CONTROLS stay
// active high.
const InputPortTemplate input_ports_hotchase[] = {
    WEC_PORT0(0xFF),
    WEC_PORT1,
    PORT_START,
    HOTCHASE_ON_OFF(0x01, "Unknown 2-0"),
    HOTCHASE_ON_OFF(0x02, "Unknown 2-1"),
    HOTCHASE_ON_OFF(0x04, "Unknown 2-2"),
    label(0x18, 0x18, "Unknown 2-3&4"), choice(0x18, "0"), choice(0x10, "4"), choice(0x08, "8"), choice(0x00, "c"),
    WEC_SWITCH(0x20, 0x20, "Unknown 2-5"),
    WEC_SWITCH(0x40, 0x40, "Unknown 2-6"),
    WEC_SWITCH(0x80, 0x80, "Unknown 2-7"),
    PORT_START,
    label(0x0F, 0x0F, "Coin A"), HOTCHASE_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"), HOTCHASE_COINS(4, "1 Coin/99 Credits"),
    WEC_CONTROLS,
    LIST_END,
};

#undef WEC_SWITCH
#undef WEC_PORT0
#undef WEC_PORT1
#undef WEC_CONTROLS
#undef HOTCHASE_COINS
#undef HOTCHASE_ON_OFF

// ------------------------------------------------------------------ ROM lists

namespace {

// Marks a file whose bytes go to every second address. Two such files, one starting at 0 and one
// at 1, build the 68000's 16-bit words, with the high byte coming from the even one. The flag is
// combined with the length argument, not the last one.
constexpr uint32_t A = LOADFLAG_ALTERNATE;

// The main program's four 0x10000 files form two interleaved pairs, covering 0x00000 to 0x1FFFF
// and 0x20000 to 0x3FFFF. The files of MEMREGION_GFX1 fill just the first 0x200000 of its 0x400000
// bytes.
const RomModule rom_wecleman[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1),
    ROM_LOAD("602f08.17h", 0x00000, 0x10000 | A, 0),
    ROM_LOAD("602f11.23h", 0x00001, 0x10000 | A, 0),
    ROM_LOAD("602a09.18h", 0x20000, 0x10000 | A, 0),
    ROM_LOAD("602a10.22h", 0x20001, 0x10000 | A, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("602a06.18a", 0x00000, 0x8000 | A, 0),
    ROM_LOAD("602a07.20a", 0x00001, 0x8000 | A, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("602a01.6d", 0x00000, 0x8000, 0),
    ROM_REGION(0x400000, MEMREGION_GFX1),
    ROM_LOAD("602a25.12e", 0x000000, 0x20000, 0),
    ROM_LOAD("602a26.14e", 0x020000, 0x20000, 0),
    ROM_LOAD("602a27.15e", 0x040000, 0x20000, 0),
    ROM_LOAD("602a28.17e", 0x060000, 0x20000, 0),
    ROM_LOAD("602a21.6e", 0x080000, 0x20000, 0),
    ROM_LOAD("602a22.7e", 0x0A0000, 0x20000, 0),
    ROM_LOAD("602a23.9e", 0x0C0000, 0x20000, 0),
    ROM_LOAD("602a24.10e", 0x0E0000, 0x20000, 0),
    ROM_LOAD("602a17.12c", 0x100000, 0x20000, 0),
    ROM_LOAD("602a18.14c", 0x120000, 0x20000, 0),
    ROM_LOAD("602a19.15c", 0x140000, 0x20000, 0),
    ROM_LOAD("602a20.17c", 0x160000, 0x20000, 0),
    ROM_LOAD("602a13.6c", 0x180000, 0x20000, 0),
    ROM_LOAD("602a14.7c", 0x1A0000, 0x20000, 0),
    ROM_LOAD("602a15.9c", 0x1C0000, 0x20000, 0),
    ROM_LOAD("602a16.10c", 0x1E0000, 0x20000, 0),
    ROM_REGION(0x18000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("602a31.26g", 0x00000, 0x8000, 0),
    ROM_LOAD("602a30.24g", 0x08000, 0x8000, 0),
    ROM_LOAD("602a29.23g", 0x10000, 0x8000, 0),
    ROM_REGION(0xC000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("602a04.11e", 0x00000, 0x8000, 0),
    ROM_LOAD("602a05.13e", 0x08000, 0x4000, 0),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("602a03.10a", 0x00000, 0x20000, 0),
    ROM_REGION(0x20000, MEMREGION_SOUND2),
    ROM_LOAD("602a02.8a", 0x00000, 0x20000, 0),
    ROM_REGION(0x4000, MEMREGION_USER1),
    ROM_LOAD("602a12.1a", 0x00000, 0x4000, 0),
    ROM_LIST_END(),
};

// The sub program is twice the size of WEC Le Mans's, two files of 0x10000, to match its ROM range
// up to 0x01FFFF. As there, the files fill the lower half of MEMREGION_GFX1, 0x300000 of 0x600000
// bytes.
const RomModule rom_hotchase[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1),
    ROM_LOAD("763k05", 0x00000, 0x10000 | A, 0),
    ROM_LOAD("763k04", 0x00001, 0x10000 | A, 0),
    ROM_LOAD("763k03", 0x20000, 0x10000 | A, 0),
    ROM_LOAD("763k02", 0x20001, 0x10000 | A, 0),
    ROM_REGION(0x20000, MEMREGION_CPU2),
    ROM_LOAD("763k07", 0x00000, 0x10000 | A, 0),
    ROM_LOAD("763k06", 0x00001, 0x10000 | A, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("763f01", 0x08000, 0x8000, 0),
    ROM_REGION(0x600000, MEMREGION_GFX1),
    ROM_LOAD("763e17", 0x000000, 0x80000, 0),
    ROM_LOAD("763e20", 0x080000, 0x80000, 0),
    ROM_LOAD("763e18", 0x100000, 0x80000, 0),
    ROM_LOAD("763e21", 0x180000, 0x80000, 0),
    ROM_LOAD("763e19", 0x200000, 0x80000, 0),
    ROM_LOAD("763e22", 0x280000, 0x80000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("763e14", 0x00000, 0x20000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("763a13", 0x00000, 0x10000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_LOAD("763e15", 0x00000, 0x20000, 0),
    ROM_REGION(0x40000, MEMREGION_SOUND1),
    ROM_LOAD("763e11", 0x00000, 0x40000, 0),
    ROM_REGION(0x40000, MEMREGION_SOUND2),
    ROM_LOAD("763e10", 0x00000, 0x40000, 0),
    ROM_REGION(0x100000, MEMREGION_SOUND3),
    ROM_LOAD("763e08", 0x00000, 0x80000, 0),
    ROM_LOAD("763e09", 0x80000, 0x80000, 0),
    ROM_REGION(0x8000, MEMREGION_USER1),
    ROM_LOAD("763a12", 0x00000, 0x8000, 0),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_wecleman = {"wecleman", &driver_root, "wecleman", "WEC Le Mans 24", "1986", "Konami",
                                          &machine_wecleman, input_ports_wecleman, wecleman_init, rom_wecleman,
                                          GAME_COLOURS_WRONG};
// Shares its first field with WEC Le Mans but has driver_root as its parent, so it is a game of
// its own and not a clone. It needs its own init hook and sets no warning flags.
extern const GameEntry driver_hotchase = {"wecleman", &driver_root, "hotchase", "Hot Chase", "1988", "Konami",
                                          &machine_hotchase, input_ports_hotchase, hotchase_init, rom_hotchase, 0};
