// Double Dribble board: three M6809s at 1.536 MHz. The main CPU runs the game
// with a banked program window at 0x8000 and owns the video; the second CPU
// reads the inputs and shares 8 KB of RAM with the main CPU and 2 KB with the
// sound CPU, which drives a YM2203 and a VLM5030 whose control lines hang on
// the YM2203's port A. No checksums are known for these files; the loader
// checks their names and lengths.
#include "drivers/ddrible.h"

#include "boardlogic/capbank.h"
#include "boardvideo/ddrible.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/random.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "drivers/konami_coins.h"
#include "soundchips/vlm5030.h"
#include "soundchips/ym2203.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Registers and shared memory link the three CPUs here, and tables gather the parts into one
// machine record. The write maps supply the addresses for the two shared RAM pointers, through
// which handlers on different CPUs reach the same bytes. Writes by the main CPU set two interrupt
// flags, which the once-a-frame callbacks test for itself and for the second CPU. The sound CPU
// steers speech through the port callbacks of the YM2203. The game entry at the end joins machine,
// input list and ROM list.
uint8_t* ddrible_shared_ram = nullptr;
uint8_t* ddrible_sound_shared_ram = nullptr;
// Both flags are written through the main CPU's map, at 0x0004 and 0x0804, so the main CPU also
// decides whether the second CPU is interrupted.
uint8_t ddrible_main_irq_enable = 0, ddrible_sub_irq_enable = 0;

namespace {

constexpr int32_t M6809_FIRQ_VALUE = 2;
// Both sizes must stay powers of two, since the handlers wrap offsets with size - 1: 0x2005 &
// 0x1FFF gives 0x0005.
constexpr uint32_t SHARED_BYTES = 0x2000, SOUND_SHARED_BYTES = 0x800;

// Serves 0x4000-0x5FFF of the main CPU and 0x0000-0x1FFF of the second, so 0x4010 on the first and
// 0x0010 on the second are one byte. Without RAM behind the pointer a read gives 0xFF.
uint32_t ddrible_shared_r(uint32_t offset) {
    return ddrible_shared_ram ? ddrible_shared_ram[offset & (SHARED_BYTES - 1)] : 0xFF;
}
void ddrible_shared_w(uint32_t offset, uint32_t data) {
    if (ddrible_shared_ram) ddrible_shared_ram[offset & (SHARED_BYTES - 1)] = static_cast<uint8_t>(data);
}
uint32_t ddrible_sound_shared_r(uint32_t offset) {
    return ddrible_sound_shared_ram ? ddrible_sound_shared_ram[offset & (SOUND_SHARED_BYTES - 1)] : 0xFF;
}
void ddrible_sound_shared_w(uint32_t offset, uint32_t data) {
    if (ddrible_sound_shared_ram)
        ddrible_sound_shared_ram[offset & (SOUND_SHARED_BYTES - 1)] = static_cast<uint8_t>(data);
}

void ddrible_main_irq_enable_w(uint32_t, uint32_t data) { ddrible_main_irq_enable = (data & 2) ? 1 : 0; }
void ddrible_sub_irq_enable_w(uint32_t, uint32_t data) { ddrible_sub_irq_enable = (data & 2) ? 1 : 0; }

void ddrible_coin_counter_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, (data >> 1) & 1);
}

}  // namespace

void ddrible_reset_state() { ddrible_video_reset_state(); }

void ddrible_machine_init() { ddrible_main_irq_enable = ddrible_sub_irq_enable = 0; }

// The flag is tested but not cleared, so a FIRQ is requested every frame for as long as it stays
// set.
int32_t ddrible_main_interrupt() { return ddrible_main_irq_enable ? M6809_FIRQ_VALUE : interrupt_gen_none(); }
int32_t ddrible_sub_interrupt() { return ddrible_sub_irq_enable ? M6809_FIRQ_VALUE : interrupt_gen_none(); }

// Five 8 KB banks from 0x10000; values 5-15 reach past the region and read
// as an empty socket (0xFF).
void ddrible_rom_bank_w(uint32_t, uint32_t data) {
    // Only the low four bits count. Value 4 gives 0x10000 + 4 * 0x2000 = 0x18000, the last full
    // bank before the region ends at 0x1A000.
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + static_cast<int64_t>(data & 0x0F) * 0x2000, 0x2000);
}

// Returns a pseudo-random byte instead of the speech chip's state, so a program that waits for a
// bit to change sees either value sooner or later.
uint32_t ddrible_speech_status_r(uint32_t) { return static_cast<uint32_t>(vorn_rand()) & 0xFF; }

// Bits 6, 5 and 4 are the reset, start and VCU levels, bit 3 the speech ROM half and bits 2-0 the
// filters. A write of 0x28 sets start to 1, reset and VCU to 0, and picks the upper half.
void ddrible_speech_control_w(uint32_t, uint32_t data) {
    VLM5030_reset_line_w((data >> 6) & 1);
    VLM5030_start_line_w((data >> 5) & 1);
    VLM5030_vcu_line_w((data >> 4) & 1);
    // The chip is configured for 0x10000 bytes and the region holds 0x20000, so bit 3 moves the
    // base by one half. Without a region the base is left alone.
    if (const uint8_t* speech = memory_region_base(MEMREGION_SOUND1))
        VLM5030_set_rom(speech + ((data & 0x08) ? 0x10000 : 0));
    stream_rc_filter_set(2, 1000, 2200, 1000, (data & 0x04) ? 150000 : 0);
    stream_rc_filter_set(1, 1000, 2200, 1000, (data & 0x02) ? 150000 : 0);
    stream_rc_filter_set(0, 1000, 2200, 1000, (data & 0x01) ? 150000 : 0);
}

namespace {

const ReadRange ddrible_readmem_cpu0[] = {
    {0x1800, 0x187F, MAP_RAM},
    {0x2000, 0x3FFF, MAP_RAM},
    {0x4000, 0x5FFF, ddrible_shared_r},
    {0x6000, 0x7FFF, MAP_RAM},
    {0x8000, 0x9FFF, MAP_BANK1},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};

// Writes at 0x8000 reach the bank register although reads there come from the banked ROM. Entries
// with a pointer also tell the handlers and the video where their memory lies.
const WriteRange ddrible_writemem_cpu0[] = {
    {0x0000, 0x0000, ddrible_fg_scroll_y_w},
    {0x0001, 0x0002, ddrible_fg_scroll_x_w},
    {0x0003, 0x0003, ddrible_fg_bank_w},
    {0x0004, 0x0004, ddrible_main_irq_enable_w},
    {0x0800, 0x0800, ddrible_bg_scroll_y_w},
    {0x0801, 0x0802, ddrible_bg_scroll_x_w},
    {0x0803, 0x0803, ddrible_bg_bank_w},
    {0x0804, 0x0804, ddrible_sub_irq_enable_w},
    {0x1800, 0x187F, palette_ram_xbgr555_be_w, &palette_ram},
    {0x2000, 0x2FFF, ddrible_fg_ram_w, &ddrible_fg_ram},
    {0x3000, 0x3FFF, MAP_RAM, &ddrible_sprite_list_1},
    {0x4000, 0x5FFF, ddrible_shared_w, &ddrible_shared_ram},
    {0x6000, 0x6FFF, ddrible_bg_ram_w, &ddrible_bg_ram},
    {0x7000, 0x7FFF, MAP_RAM, &ddrible_sprite_list_2},
    {0x8000, 0x8000, ddrible_rom_bank_w},
    {0x8001, 0xFFFF, MAP_ROM},
    {},
};

// Port numbers follow the order of the PORT_START entries in the input list, so 0x2800 reads the
// coin switches (port 3) and 0x2801 player 1 (port 0). Reordering the list would break this map.
const ReadRange ddrible_readmem_cpu1[] = {
    {0x0000, 0x1FFF, ddrible_shared_r},
    {0x2000, 0x27FF, ddrible_sound_shared_r},
    {0x2800, 0x2800, read_input_port_3_r},
    {0x2801, 0x2801, read_input_port_0_r},
    {0x2802, 0x2802, read_input_port_1_r},
    {0x2803, 0x2803, read_input_port_2_r},
    {0x2C00, 0x2C00, read_input_port_4_r},
    {0x3000, 0x3000, read_input_port_5_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange ddrible_writemem_cpu1[] = {
    {0x0000, 0x1FFF, ddrible_shared_w},
    {0x2000, 0x27FF, ddrible_sound_shared_w},
    {0x3400, 0x3400, ddrible_coin_counter_w},
    {0x3C00, 0x3C00, watchdog_kick_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange ddrible_readmem_cpu2[] = {
    {0x0000, 0x07FF, ddrible_sound_shared_r},
    {0x1000, 0x1000, YM2203_status_0_r},
    {0x1001, 0x1001, YM2203_data_0_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange ddrible_writemem_cpu2[] = {
    {0x0000, 0x07FF, ddrible_sound_shared_w, &ddrible_sound_shared_ram},
    {0x1000, 0x1000, YM2203_address_0_w},
    {0x1001, 0x1001, YM2203_data_0_w},
    {0x3000, 0x3000, VLM5030_data_byte_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The second half of each graphics region starts 0x20000 bytes (bit
// 1048576) on.
constexpr uint32_t H = 1048576;

// Builds 8 x 8 or 16 x 16 elements from packed four-bit pixels. A row takes two pixels from a byte
// in the first half of the region, two from the second half, then repeats with the next byte of
// each.
constexpr GraphicsLayout ddrible_layout(uint32_t w, uint32_t total, uint32_t inc) {
    GraphicsLayout l;
    l.width = w;
    l.height = w;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    constexpr uint32_t x8[] = {0, 4, H, H + 4, 8, 12, H + 8, H + 12};
    for (uint32_t i = 0; i < w; i++) {
        // A 16-pixel element is four 8 x 8 blocks: the right ones start 128 bits on and the lower
        // ones 256. Pixel x = 10 uses x8[2] + 128 = H + 128, and row 9 starts at 16 + 256 = 272.
        l.xoffset[i] = x8[i % 8] + (i >= 8 ? 128 : 0);
        l.yoffset[i] = 16 * (i % 8) + (i >= 8 ? 256 : 0);
    }
    l.charincrement = inc;
    return l;
}

// 4,096 characters of 16 bytes per half take 0x10000 bytes, which is why the sprites of the same
// region begin at 0x10000.
constexpr GraphicsLayout charlayout = ddrible_layout(8, 4096, 128);
constexpr GraphicsLayout charlayout2 = ddrible_layout(8, 8192, 128);
constexpr GraphicsLayout spritelayout = ddrible_layout(16, 1024, 512);
constexpr GraphicsLayout spritelayout2 = ddrible_layout(16, 2048, 512);

// The last entry's 16 sets of 16 pens begin at 64 and so fill places 64-319 of the colour table;
// the other three entries use one set each among the first 64.
const GraphicsDecodeEntry ddrible_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x00000, &charlayout, 48, 1},
    {MEMREGION_GFX2, 0x00000, &charlayout2, 16, 1},
    {MEMREGION_GFX1, 0x10000, &spritelayout, 32, 1},
    {MEMREGION_GFX2, 0x40000, &spritelayout2, 64, 16},
    {},
};

// Level 25 for the SSG (low half) and the FM part (high half).
const YM2203Config ddrible_ym2203_interface = {
    {1, 3580000, {0x00190019}, {nullptr}, {ddrible_speech_status_r}, {ddrible_speech_control_w}, {nullptr}},
    {nullptr}};

const VLM5030Config ddrible_vlm5030_interface = {3580000, 25, static_cast<int32_t>(MEMREGION_SOUND1), 0x10000, 0,
                                                 nullptr};

constexpr MachineDescription make_ddribble() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 1536000, ddrible_readmem_cpu0, ddrible_writemem_cpu0, nullptr, nullptr,
                       ddrible_main_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809, 1536000, ddrible_readmem_cpu1, ddrible_writemem_cpu1, nullptr, nullptr,
                       ddrible_sub_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_M6809, 1536000, ddrible_readmem_cpu2, ddrible_writemem_cpu2, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // At 1,536,000 / 60 = 25,600 cycles a frame, each slice is 256 cycles, which limits how far
    // the CPUs drift apart while they exchange data in shared RAM.
    m.cpu_slices_per_frame = 100;
    m.init_machine = ddrible_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = ddrible_gfxdecodeinfo;
    m.total_colors = 64;
    m.color_table_len = 64 + 256;
    m.vh_init_palette = ddrible_palette_setup;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = ddrible_video_start;
    m.vh_update = ddrible_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ddrible_ym2203_interface};
    m.sound[1] = SoundSlot{SOUND_VLM5030, &ddrible_vlm5030_interface};
    return m;
}

using namespace port_templates;

constexpr uint32_t NO_INPUT = IPT_UNUSED | IPF_IGNORED;

// Inputs are active low, so each default equals its mask. Bit 5 is button 3 and bit 6 is button 2,
// not the numerical order.
#define DDRIBLE_PLAYER(p)                                                                                   \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),             \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                         \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON3 | p), bit(0x40, 0x40, IPT_BUTTON2 | p), \
        bit(0x80, 0x80, NO_INPUT)

#define DDRIBLE_UNKNOWN(m) label(m, 0x00, "Unknown"), choice(m, "Off"), choice(0x00, "On")

}  // namespace

const InputPortTemplate input_ports_ddribble[] = {
    DDRIBLE_PLAYER(IPF_PLAYER1),
    DDRIBLE_PLAYER(IPF_PLAYER2),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, NO_INPUT),
    bit(0x40, 0x40, NO_INPUT),
    bit(0x80, 0x80, NO_INPUT),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "4 Coins/5 Credits"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COINS(4, "4 Coins/5 Credits"),

    PORT_START,
    DDRIBLE_UNKNOWN(0x01),
    DDRIBLE_UNKNOWN(0x02),
    DDRIBLE_UNKNOWN(0x04),
    DDRIBLE_UNKNOWN(0x08),
    DDRIBLE_UNKNOWN(0x10),
    label(0x60, 0x40, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    DDRIBLE_UNKNOWN(0x02),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x00, "Allow vs match with 1 Credit"),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    bit(0x10, 0x10, NO_INPUT),
    bit(0x20, 0x20, NO_INPUT),
    bit(0x40, 0x40, NO_INPUT),
    bit(0x80, 0x80, NO_INPUT),
    LIST_END,
};

#undef DDRIBLE_PLAYER
#undef DDRIBLE_UNKNOWN

MachineDescription machine_ddribble = make_ddribble();

namespace {

// The first file is split: its first 0xA000 bytes are the five banks from 0x10000, and its last
// 0x6000 go to the fixed window 0xA000-0xFFFF.
const RomModule rom_ddribble[] = {
    ROM_REGION(0x1A000, MEMREGION_CPU1),
    ROM_LOAD("690c03.bin", 0x10000, 0xA000, 0),
    ROM_CONTINUE(0xA000, 0x6000),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("690c02.bin", 0x8000, 0x8000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("690b01.bin", 0x8000, 0x8000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("690a05.bin", 0x00000, 0x20000, 0),
    ROM_LOAD("690a06.bin", 0x20000, 0x20000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("690a10.bin", 0x00000, 0x20000, 0),
    ROM_LOAD("690a09.bin", 0x20000, 0x20000, 0),
    ROM_LOAD("690a08.bin", 0x40000, 0x20000, 0),
    ROM_LOAD("690a07.bin", 0x60000, 0x20000, 0),
    ROM_REGION(0x0100, MEMREGION_PROMS),
    ROM_LOAD("690a11.i15", 0x0000, 0x0100, 0),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("690a04.bin", 0x00000, 0x20000, 0),
    ROM_LIST_END(),
};

}  // namespace

// Orientation 0, no cocktail flip.
extern const GameEntry driver_ddribble = {"ddribble", &driver_root, "ddribble", "Double Dribble", "1986", "Konami",
                                          &machine_ddribble, input_ports_ddribble, nullptr, rom_ddribble, 0x200};
