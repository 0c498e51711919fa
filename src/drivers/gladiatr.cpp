// The Gladiator board: a 6 MHz Z80 with banked ROM for the game and video, a
// 3 MHz Z80 with a YM2203 whose interrupt is its NMI, and a 6809 with banked
// ROM feeding an MSM5205. Inputs and dip switches pass through four Taito
// 8741s. The 1 KB at 0xF000 is kept in the game's non-volatile RAM file. No
// names or checksums are known for the files: each is named
// <game>.<region>.<n> and checked by its length.
#include "drivers/gladiatr.h"

#include <cstring>
#include <vector>

#include "boardlogic/tait8741.h"
#include "boardvideo/gladiatr.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/msm5205.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Builds the machine from memory maps, graphics layouts and an input list, and supplies the
// handlers that tie its three CPUs together. A port write by the main Z80 interrupts the second
// Z80; a command from the second goes into a latch and raises the 6809's NMI, which the 6809 drops
// by reading the latch. Switches and controls reach the programs through the 8741 callbacks, some
// with their bits rearranged, and one group through the YM2203. ROM windows are pointed into the
// regions by the two bank functions, and the sound windows have to be set before the 6809 runs.
uint8_t bank_value = 0;
// Filled in through the 0xF000 entry of main_writemem, which binds both the pointer and the size.
// Until then they are null and 0, which gladiatr_nvram_io checks for.
uint8_t* nvram = nullptr;
int32_t nvram_size = 0;

uint32_t read_zero(uint32_t) { return 0; }
// Gives writes to main port 0xBF a handler that has no effect.
void write_nothing(uint32_t, uint32_t) {}
void gladiatr_ym_porta_w(uint32_t, uint32_t) {}

// Moves bit i to bit 7 - i, so 0x13 becomes 0xC8.
uint8_t reverse_bits(uint8_t v) {
    uint8_t r = 0;
    for (int i = 0; i < 8; i++)
        if (v & (1 << i)) r |= static_cast<uint8_t>(0x80 >> i);
    return r;
}

// The ADPCM port's bank bit as last applied (-1: none yet); the sound
// program writes the port for every sample, mostly with the bit unchanged.
int64_t sound_banks_extra = -1;

// Points the three 16 KB windows of the 6809 at one half of three 32 KB blocks. The argument is 0
// or 0x4000 and picks the half for all three at once.
void set_sound_banks(uint32_t extra) {
    // The stored value is 64 bits wide so that -1 differs from any 32-bit argument; the first call
    // after a reset of this value therefore does the mapping.
    if (sound_banks_extra == extra) return;
    sound_banks_extra = extra;
    uint8_t* rom = memory_region_base(MEMREGION_CPU3);
    const int32_t size = memory_region_size(MEMREGION_CPU3);
    for (int32_t b = 0; b < 3; b++) {
        // The blocks start at 0x10000, where the ROM list loads the sound ROM. Window 2 with the
        // upper half gives 0x10000 + 0x10000 + 0x4000 = 0x24000, and its end at 0x28000 is exactly
        // the region size, which the test below must allow.
        const int32_t at = 0x10000 + 0x8000 * b + static_cast<int32_t>(extra);
        if (rom && at + 0x4000 <= size) {
            set_memory_bank(3 + b, rom + at);
        } else {
            logerror("gladiatr: sound bank %d lies past the ROM\n", 3 + b);
            set_memory_bank(3 + b, memory_ff_page(0x4000));
        }
    }
}

// Each row has one value per chip, in chip order. Chips 0 and 1 form a master and slave pair whose
// link entries name each other, and chips 2 and 3 work as plain input ports.
const Tait8741Interface gladiatr_8741_interface = {
    4,
    {TAIT8741_MASTER, TAIT8741_SLAVE, TAIT8741_PORT, TAIT8741_PORT},
    {1, 0, 0, 0},
    {gladiatr_8741_0_r, gladiatr_8741_1_r, gladiatr_8741_2_r, gladiatr_8741_3_r},
};

// Bank 1 is an 8 KB window and bank 2 a 16 KB one; gladiatr_bankswitch_w moves both together.
// Video memory is read as plain RAM, and just the register range needs a read handler.
const ReadRange main_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xBFFF, MAP_BANK2},
    {0xC000, 0xCBFF, MAP_RAM},
    {0xCC00, 0xCFFF, gladiatr_video_registers_r},
    {0xD000, 0xFFFF, MAP_RAM},
    {},
};

// The RAM is split finer than in the read map so that writes to palette, tile and register ranges
// pass through their handlers. The pointers in the entries give the video code and the NVRAM code
// their views of this memory, so moving a range moves those views too.
const WriteRange main_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCBFF, MAP_RAM, &spriteram},
    {0xCC00, 0xCFFF, gladiatr_video_registers_w},
    {0xD000, 0xD1FF, gladiatr_palette_ram_rg_w, &palette_ram},
    {0xD200, 0xD3FF, MAP_RAM},
    {0xD400, 0xD5FF, gladiatr_palette_ram_b_w, &palette_ram_upper},
    {0xD600, 0xD7FF, MAP_RAM},
    {0xD800, 0xDFFF, generic_videoram_w, &videoram, &videoram_size},
    {0xE000, 0xE7FF, generic_colorram_w, &colorram},
    {0xE800, 0xEFFF, MAP_RAM, &gladiatr_textram},
    {0xF000, 0xF3FF, MAP_RAM, &nvram, &nvram_size},
    {0xF400, 0xFFFF, MAP_RAM},
    {},
};

const PortReadRange main_readport[] = {
    {0x02, 0x02, gladiatr_bankswitch_r},
    {0x9E, 0x9F, tait8741_0_r},
    {},
};
const PortWriteRange main_writeport[] = {
    {0x01, 0x01, gladiatr_spritebank_w},
    {0x02, 0x02, gladiatr_bankswitch_w},
    {0x04, 0x04, gladiatr_irq_patch_w},
    {0x9E, 0x9F, tait8741_0_w},
    {0xBF, 0xBF, write_nothing},
    {},
};

// The second Z80 sees its own ROM and 1 KB of RAM and nothing of the main CPU's memory, so the two
// talk through I/O ports.
const ReadRange sub_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {},
};
const WriteRange sub_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {},
};

// Each 8741 takes two adjacent ports. Chip 1 is paired with the main CPU's chip 0, while chips 2
// and 3 bring in the controls.
const PortReadRange sub_readport[] = {
    {0x00, 0x00, YM2203_status_0_r},
    {0x01, 0x01, YM2203_data_0_r},
    {0x20, 0x21, tait8741_1_r},
    {0x40, 0x40, read_zero},
    {0x60, 0x61, tait8741_2_r},
    {0x80, 0x81, tait8741_3_r},
    {},
};
const PortWriteRange sub_writeport[] = {
    {0x00, 0x00, YM2203_address_0_w},
    {0x01, 0x01, YM2203_data_0_w},
    {0x20, 0x21, tait8741_1_w},
    {0x60, 0x61, tait8741_2_w},
    {0x80, 0x81, tait8741_3_w},
    {0xE0, 0xE0, gladiatr_sound_command_w},
    {},
};

// The 6809 fetches its reset and interrupt vectors from the top of memory, which lies in bank 5.
// That window must therefore point at ROM before the CPU starts.
const ReadRange sound_readmem[] = {
    {0x2000, 0x2FFF, gladiatr_sound_latch_r},
    {0x4000, 0x7FFF, MAP_BANK3},
    {0x8000, 0xBFFF, MAP_BANK4},
    {0xC000, 0xFFFF, MAP_BANK5},
    {},
};
// Any address in this range reaches the ADPCM port. No RAM is mapped for this CPU.
const WriteRange sound_writemem[] = {
    {0x1000, 0x1FFF, gladiatr_adpcm_w},
    {},
};

// 1024 characters of 8 bytes each take up the whole 0x2000 byte text region.
constexpr GraphicsLayout text_layout = [] {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}();

// 8 x 8, 3 planes, x in runs of four bits, 128 bits per element.
constexpr GraphicsLayout piece_layout(uint32_t p0, uint32_t p1) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 512;
    l.planes = 3;
    // The first plane lies apart from the other two, which share bytes: p1 and p1 + 4 are the two
    // halves of the same byte. Adding 4 to p0 likewise selects the other half of the first plane's
    // bytes.
    l.planeoffset[0] = p0;
    l.planeoffset[1] = p1;
    l.planeoffset[2] = p1 + 4;
    // The left four pixels come from bytes 0 to 7 of an element and the right four from bytes 8 to
    // 15, hence the step of 64 bits.
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = i, l.xoffset[4 + i] = 64 + i;
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 128;
    return l;
}

// Each layout covers 512 elements of 128 bits, a run of 0x10000 bits. Neighbouring pairs share a
// first plane run and take different halves of its bytes, as 4 and 0 do. The last run ends at
// 0xB0000 + 0x10000 = 0xC0000 bits, or 0x18000 bytes, the size of the region.
constexpr GraphicsLayout tile_layouts[8] = {
    piece_layout(4, 0x40000),       piece_layout(0, 0x50000),       piece_layout(0x10004, 0x80000),
    piece_layout(0x10000, 0x90000), piece_layout(0x20004, 0x60000), piece_layout(0x20000, 0x70000),
    piece_layout(0x30004, 0xA0000), piece_layout(0x30000, 0xB0000),
};
// The sprite sets pair their planes in a different order from the tiles: the second offset
// alternates between the areas at 0x40000 and 0x80000. The two tables are therefore not
// interchangeable.
constexpr GraphicsLayout sprite_low_layouts[4] = {
    piece_layout(4, 0x40000), piece_layout(0, 0x80000), piece_layout(0x10004, 0x50000), piece_layout(0x10000, 0x90000)};
constexpr GraphicsLayout sprite_high_layouts[8] = {
    piece_layout(4, 0x40000),       piece_layout(0, 0x80000),       piece_layout(0x10004, 0x50000),
    piece_layout(0x10000, 0x90000), piece_layout(0x20004, 0x60000), piece_layout(0x20000, 0xA0000),
    piece_layout(0x30004, 0x70000), piece_layout(0x30000, 0xB0000),
};

// A set's position here is its index: 0 is text, 1 to 8 tiles and 9 to 20 sprites, so inserting an
// entry renumbers those after it. Tiles and sprites share 64 codes of 8 colours, entries 0 to 511,
// and text takes 512 and 513. The high sprite sets start halfway into the region, at byte 0x18000.
const GraphicsDecodeEntry gladiatr_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &text_layout, 512, 1},
    {MEMREGION_GFX2, 0, &tile_layouts[0], 0, 64},
    {MEMREGION_GFX2, 0, &tile_layouts[1], 0, 64},
    {MEMREGION_GFX2, 0, &tile_layouts[2], 0, 64},
    {MEMREGION_GFX2, 0, &tile_layouts[3], 0, 64},
    {MEMREGION_GFX2, 0, &tile_layouts[4], 0, 64},
    {MEMREGION_GFX2, 0, &tile_layouts[5], 0, 64},
    {MEMREGION_GFX2, 0, &tile_layouts[6], 0, 64},
    {MEMREGION_GFX2, 0, &tile_layouts[7], 0, 64},
    {MEMREGION_GFX3, 0, &sprite_low_layouts[0], 0, 64},
    {MEMREGION_GFX3, 0, &sprite_low_layouts[1], 0, 64},
    {MEMREGION_GFX3, 0, &sprite_low_layouts[2], 0, 64},
    {MEMREGION_GFX3, 0, &sprite_low_layouts[3], 0, 64},
    {MEMREGION_GFX3, 0x18000, &sprite_high_layouts[0], 0, 64},
    {MEMREGION_GFX3, 0x18000, &sprite_high_layouts[1], 0, 64},
    {MEMREGION_GFX3, 0x18000, &sprite_high_layouts[2], 0, 64},
    {MEMREGION_GFX3, 0x18000, &sprite_high_layouts[3], 0, 64},
    {MEMREGION_GFX3, 0x18000, &sprite_high_layouts[4], 0, 64},
    {MEMREGION_GFX3, 0x18000, &sprite_high_layouts[5], 0, 64},
    {MEMREGION_GFX3, 0x18000, &sprite_high_layouts[6], 0, 64},
    {MEMREGION_GFX3, 0x18000, &sprite_high_layouts[7], 0, 64},
    {},
};

// Besides sound, the chip's port B brings in the third switch group, and its interrupt output is
// passed to the second Z80 as an NMI.
const YM2203Config gladiatr_ym2203_interface = {
    {1, 1500000, {0x00190019}, {}, {gladiatr_ym_portb_r}, {gladiatr_ym_porta_w}, {}}, {gladiatr_ym_irq}};
// There is no clock callback because the 6809 program clocks the chip itself through
// gladiatr_adpcm_w.
const MSM5205Config gladiatr_msm5205_interface = {1, 455000, {nullptr}, {MSM5205_SEX_4B}, {60}};

constexpr MachineDescription make_gladiatr() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, main_readmem, main_writemem, main_readport, main_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 3000000, sub_readmem, sub_writemem, sub_readport, sub_writeport,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    // The 6809 has no frame interrupt; its work is prompted by the NMI that a sound command
    // raises.
    m.cpu[2] = CpuSlot{CPU_M6809 | CPU_AUDIO_FLAG, 750000, sound_readmem, sound_writemem, nullptr, nullptr,
                       nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // Splitting the frame into 10 slices lets the CPUs take turns more often, which matters
    // because they wait on one another through the latch and the 8741s.
    m.cpu_slices_per_frame = 10;
    m.init_machine = gladiatr_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gladiatr_gfxdecodeinfo;
    m.total_colors = 514;
    m.color_table_len = 514;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = gladiatr_video_start;
    m.vh_stop = gladiatr_video_stop;
    m.vh_update = gladiatr_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &gladiatr_ym2203_interface};
    m.sound[1] = SoundSlot{SOUND_MSM5205, &gladiatr_msm5205_interface};
    m.nvram_handler = gladiatr_nvram_io;
    return m;
}

using namespace port_templates;

// Turns a coin press into an impulse of length 1, so holding the key down does not hold the coin
// bit.
constexpr uint32_t PULSE = IPF_IMPULSE | ipf_impulse_length(1);

#define GLADIATR_UNKNOWN(m) bit(m, 0x00, IPT_UNKNOWN)
// Opens a port with one player's stick and first two buttons, all active high. The third buttons
// of both players sit together in the last port of the list.
#define GLADIATR_PLAYER(p)                                                                                     \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x00, IPT_JOYSTICK_LEFT | p),              \
        bit(0x04, 0x00, IPT_JOYSTICK_UP | p), bit(0x08, 0x00, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x00, IPT_BUTTON1 | p), bit(0x20, 0x00, IPT_BUTTON2 | p), GLADIATR_UNKNOWN(0x40),           \
        GLADIATR_UNKNOWN(0x80)

}  // namespace

// Handlers read these groups by position. Ports 0 and 1 go through 8741 chips 0 and 1, port 2
// through the YM2203, ports 3 to 6 through chip 3 and port 7 through chip 2. A group added in the
// middle would shift the numbers those handlers use.
const InputPortTemplate input_ports_gladiatr[] = {
    PORT_START,
    label(0x03, 0x01, "Difficulty"),
    choice(0x00, "Easy"),
    choice(0x01, "Medium"),
    choice(0x02, "Hard"),
    choice(0x03, "Hardest"),
    label(0x04, 0x04, "After 4 Stages"),
    choice(0x04, "Continues"),
    choice(0x00, "Ends"),
    label(0x08, 0x00, "Bonus Life"),
    choice(0x00, "Only at 100000"),
    choice(0x08, "Every 100000"),
    label(0x30, 0x20, "Lives"),
    choice(0x00, "1"),
    choice(0x10, "2"),
    choice(0x20, "3"),
    choice(0x30, "4"),
    label(0x40, 0x00, "Allow Continue"),
    choice(0x40, "No"),
    choice(0x00, "Yes"),
    label(0x80, 0x80, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x80, "On"),

    PORT_START,
    label(0x03, 0x00, "Coin A"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"),
    choice(0x02, "1 Coin/4 Credits"),
    choice(0x03, "1 Coin/5 Credits"),
    label(0x0C, 0x00, "Coin B"),
    choice(0x0C, "5 Coins/1 Credit"),
    choice(0x08, "4 Coins/1 Credit"),
    choice(0x04, "3 Coins/1 Credit"),
    choice(0x00, "2 Coins/1 Credit"),
    label(0x10, 0x00, "Free Play"),
    choice(0x00, "Off"),
    choice(0x10, "On"),
    label(0x40, 0x40, "Cabinet"),
    choice(0x40, "Upright"),
    choice(0x00, "Cocktail"),
    label(0x80, 0x00, "Flip Screen"),
    choice(0x00, "Off"),
    choice(0x80, "On"),

    PORT_START,
    label(0x01, 0x00, "Invulnerability", IPF_CHEAT_ONLY),
    choice(0x00, "Off"),
    choice(0x01, "On"),
    label(0x02, 0x00, "Memory Backup"),
    choice(0x00, "Normal"),
    choice(0x02, "Clear"),
    label(0x0C, 0x00, "Starting Stage"),
    choice(0x00, "1"),
    choice(0x04, "2"),
    choice(0x08, "3"),
    choice(0x0C, "4"),
    label(0x80, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x00, "Off"),
    choice(0x80, "On"),

    PORT_START,
    bit(0x01, 0x00, IPT_START1),
    bit(0x02, 0x00, IPT_START2),
    GLADIATR_UNKNOWN(0x04),
    GLADIATR_UNKNOWN(0x08),
    GLADIATR_UNKNOWN(0x10),
    GLADIATR_UNKNOWN(0x20),
    GLADIATR_UNKNOWN(0x40),
    GLADIATR_UNKNOWN(0x80),

    PORT_START,
    bit(0x01, 0x00, IPT_START1),
    bit(0x02, 0x00, IPT_START2),
    GLADIATR_UNKNOWN(0x04),
    GLADIATR_UNKNOWN(0x08),
    GLADIATR_UNKNOWN(0x10),
    GLADIATR_UNKNOWN(0x20),
    bit(0x40, 0x00, IPT_COIN1 | PULSE),
    bit(0x80, 0x00, IPT_COIN2 | PULSE),

    GLADIATR_PLAYER(IPF_PLAYER1),
    GLADIATR_PLAYER(IPF_PLAYER2),

    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON3 | IPF_PLAYER1),
    bit(0x02, 0x00, IPT_BUTTON3 | IPF_PLAYER2),
    GLADIATR_UNKNOWN(0x04),
    GLADIATR_UNKNOWN(0x08),
    GLADIATR_UNKNOWN(0x10),
    GLADIATR_UNKNOWN(0x20),
    GLADIATR_UNKNOWN(0x40),
    GLADIATR_UNKNOWN(0x80),
    LIST_END,
};

#undef GLADIATR_UNKNOWN
#undef GLADIATR_PLAYER

MachineDescription machine_gladiatr = make_gladiatr();

// Clears the recorded number alone; the ROM windows stay where they were until the next bank
// write.
void gladiatr_reset_state() { bank_value = 0; }

void gladiatr_machine_init() {
    tait8741_start(&gladiatr_8741_interface);
    // Forgetting the last setting forces the next call to map the windows, even if the previous
    // run also ended with bank bit 0.
    sound_banks_extra = -1;
    set_sound_banks(0);
}

// Bank 0 shows ROM offsets 0x10000 and 0x14000, and bank 1 shows 0x12000 and 0x18000. The value is
// recorded before it is checked, so gladiatr_bankswitch_r returns it even when it selects no ROM.
void gladiatr_bankswitch_w(uint32_t, uint32_t data) {
    bank_value = static_cast<uint8_t>(data);
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // The size test covers the highest window: 0x18000 plus 16 KB ends at 0x1C000.
    if (rom && bank_value <= 1 && memory_region_size(MEMREGION_CPU1) >= 0x1C000) {
        set_memory_bank(1, rom + (bank_value ? 0x12000 : 0x10000));
        set_memory_bank(2, rom + (bank_value ? 0x18000 : 0x14000));
        return;
    }
    // An empty socket: both windows show the 0xFF page.
    logerror("gladiatr: bank value %02x selects no ROM\n", bank_value);
    set_memory_bank(1, memory_ff_page(0x4000));
    set_memory_bank(2, memory_ff_page(0x4000));
}

uint32_t gladiatr_bankswitch_r(uint32_t) { return bank_value; }

// The written value does not matter; the write itself interrupts the second Z80.
void gladiatr_irq_patch_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 1); }

// The latch is filled before the NMI is raised so that the 6809's handler finds the new command.
// The line then stays asserted until the latch is read, and a second command before that replaces
// the first.
void gladiatr_sound_command_w(uint32_t, uint32_t data) {
    write_sound_latch1_w(0, data);
    drive_nmi_line(2, LINE_ASSERT);
}

// The 6809 takes an NMI on an edge, so the line has to drop here before the next command can cause
// another one.
uint32_t gladiatr_sound_latch_r(uint32_t) {
    drive_nmi_line(2, LINE_CLEAR);
    return read_sound_latch1_r(0);
}

// One byte carries everything: bit 6 is the bank, bit 5 reset, bit 4 the clock and bits 0 to 3 the
// sample. 0x5A selects the upper banks, sends 0xA, releases reset and sets the clock high. The
// clock comes last so that the chip already has the new sample and reset state when it changes.
void gladiatr_adpcm_w(uint32_t, uint32_t data) {
    set_sound_banks((data & 0x40) ? 0x4000 : 0);
    MSM5205_data_nibble_w(0, static_cast<int32_t>(data & 0x0F));
    MSM5205_reset_w(0, (data >> 5) & 1);
    MSM5205_vclk_w(0, (data >> 4) & 1);
}

// The switches are listed active high but read inverted: all at 0 gives 0xFF, and service mode
// alone gives 0x7F.
uint32_t gladiatr_ym_portb_r(uint32_t) { return read_input_port(2) ^ 0xFF; }

// The line follows the chip's output. A Z80 takes an NMI on the edge, so the output has to fall
// before another can occur.
void gladiatr_ym_irq(int32_t state) { drive_nmi_line(1, state ? LINE_ASSERT : LINE_CLEAR); }

// A nonzero read_or_write saves and zero loads. Without a file, saving does nothing.
void gladiatr_nvram_io(HostFile* file, int32_t read_or_write) {
    if (!nvram || nvram_size <= 0) return;
    if (read_or_write) {
        if (file) host_file_write(file, nvram, nvram_size);
        return;
    }
    // Clearing first means that bytes the load does not supply start as 0 instead of old contents.
    std::memset(nvram, 0, static_cast<size_t>(nvram_size));
    nvram_read_exact(file, nvram, nvram_size);
}

// The switches arrive in reverse order: a setting of 0xA6 reads as 0x65.
uint32_t gladiatr_8741_0_r(uint32_t) { return reverse_bits(static_cast<uint8_t>(read_input_port(0))); }

// Bits 0 and 1 keep their places while bits 2 to 7 are mirrored, bit i going to 9 - i. The default
// setting, 0x40 for an upright cabinet, therefore reads as 0x08.
uint32_t gladiatr_8741_1_r(uint32_t) {
    const uint8_t v = static_cast<uint8_t>(read_input_port(1));
    uint8_t r = v & 0x03;
    for (int i = 2; i < 8; i++)
        if (v & (1 << i)) r |= static_cast<uint8_t>(1 << (9 - i));
    return r;
}

// Just port 1 of this chip is wired, to the third buttons; the others read 0.
uint32_t gladiatr_8741_2_r(uint32_t port) { return port == 1 ? read_input_port(7) : 0; }

// Port 1 gives the start buttons, port 2 the first player and port 4 the second.
uint32_t gladiatr_8741_3_r(uint32_t port) {
    uint32_t v = 0;
    switch (port) {
        case 1: v = read_input_port(3); break;
        case 2: v = read_input_port(5); break;
        case 4: v = read_input_port(6); break;
        default: break;
    }
    // Either coin sets bit 7 whichever port is read, so the program can notice a coin without
    // reading a separate one. First player right with a coin reads 0x81 on port 2. The merged
    // groups leave that bit at 0.
    if (read_input_port(4) & 0xC0) v |= 0x80;
    return v;
}

namespace {

// The name must be a string literal, since it is joined to each file suffix. Banked ROM for the
// main CPU and the 6809 is loaded from 0x10000, above the 64 KB the CPUs address, where the bank
// functions look for it. Graphics regions carry the dispose flag, so later code should use the
// decoded sets and not the raw bytes.
#define GLADIATR_ROMS(name)                                                                        \
    ROM_REGION(0x1C000, MEMREGION_CPU1), ROM_LOAD(name ".81.0", 0x00000, 0x6000, 0),               \
        ROM_LOAD(name ".81.1", 0x10000, 0x4000, 0), ROM_LOAD(name ".81.2", 0x14000, 0x8000, 0),    \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(name ".82.0", 0x0000, 0x4000, 0),            \
        ROM_REGION(0x28000, MEMREGION_CPU3), ROM_LOAD(name ".83.0", 0x10000, 0x18000, 0),          \
        ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(name ".89.0", 0, 0x2000, 0), \
        ROM_REGION(0x18000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(name ".8a.0", 0, 0x18000, 0), \
        ROM_REGION(0x30000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(name ".8b.0", 0, 0x30000, 0), \
        ROM_LIST_END()

const RomModule rom_gladiatr[] = {GLADIATR_ROMS("gladiatr")};
const RomModule rom_ogonsiro[] = {GLADIATR_ROMS("ogonsiro")};

#undef GLADIATR_ROMS

}  // namespace

extern const GameEntry driver_gladiatr = {"gladiatr", &driver_root, "gladiatr", "Gladiator (US)", "1986",
                                          "Taito America Corporation", &machine_gladiatr, input_ports_gladiatr,
                                          nullptr, rom_gladiatr, GAME_NO_COCKTAIL_FLIP};
// Shares machine and input list with its parent and differs in its ROM files, which must have the
// same sizes and layout.
extern const GameEntry driver_ogonsiro = {"gladiatr", &driver_gladiatr, "ogonsiro", "Ohgon no Siro (Japan)", "1986",
                                          "Taito Corporation", &machine_gladiatr, input_ports_gladiatr, nullptr,
                                          rom_ogonsiro, GAME_NO_COCKTAIL_FLIP};
