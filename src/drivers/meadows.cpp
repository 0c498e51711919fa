// The Meadows board: a game S2650 and a sound S2650 at 625 kHz. The game CPU
// takes a SENSE toggle at every vblank and an IRQ (vector 0x82) while a coin
// is held; it latches a byte for the sound CPU, whose SENSE toggles 38 times
// a second. Video and sound: src/boardvideo/meadows.cpp and
// src/boardsound/meadows.cpp.
#include "drivers/meadows.h"

#include <cstring>

#include "boardsound/meadows.h"
#include "boardvideo/meadows.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/s2650/s2650.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// One-way mailbox from the game CPU to the sound CPU: meadows_hardware_w stores at offset 0,
// meadows_sound_r reads it back. Reading does not clear it, so the sound CPU sees the same byte
// until a different one is written.
uint8_t hardware_latch = 0;
// Cycle count noted at the last vblank interrupt, the zero point of the counter read at offset 2.
int32_t vblank_cycles = 0;
// The SENSE level last driven on each CPU. Both start at 0, so the first interrupt drives the line
// to 1.
uint8_t main_sense = 0, sound_sense = 0;

// Bit i of the low byte moves to bit 7 - i, so 0x01 becomes 0x80 and 0x06 becomes 0x60. Higher
// bits of v are ignored.
uint8_t reverse_bits(uint32_t v) {
    uint8_t r = 0;
    for (int i = 0; i < 8; i++)
        if (v & (1u << i)) r |= uint8_t(0x80 >> i);
    return r;
}

}  // namespace

// These statics outlive a machine, so a test that needs a known SENSE phase and latch has to call
// this first; it resets the video and sound halves too.
void meadows_reset_for_test() {
    hardware_latch = 0;
    vblank_cycles = 0;
    main_sense = sound_sense = 0;
    meadows_video_reset_for_test();
    meadows_sound_reset_for_test();
}

uint8_t meadows_hardware_latch() { return hardware_latch; }

// Offsets 0, 1 and 3 map to input ports 0, 1 and 2. Port 3, the coin, is not readable here;
// meadows_interrupt polls it.
uint32_t meadows_hardware_r(uint32_t offset) {
    switch (offset & 3) {
        case 0: return read_input_port(0);
        case 1: return read_input_port(1);
        // The counter appears with its bits in reverse order: 6 cycles after the vblank reads
        // 0x60, not 0x06. Only the low 8 bits of the difference count, so it wraps every 256
        // cycles.
        case 2: return reverse_bits(uint32_t(cycles_run_this_slice() - vblank_cycles) & 0xFF);
        default: return read_input_port(2);
    }
}

void meadows_hardware_w(uint32_t offset, uint32_t data) {
    switch (offset & 3) {
        case 0:
            // A repeated byte changes nothing, so it returns before the log line.
            if (uint8_t(data) == hardware_latch) return;
            logerror("meadows_hardware_w %d $%02x\n", int(offset), unsigned(data & 0xFF));
            hardware_latch = uint8_t(data);
            return;
        case 1:
        case 2: logerror("meadows_hardware_w %d $%02x\n", int(offset), unsigned(data & 0xFF)); return;
        default: return;
    }
}

// Offsets 1 to 3 read as 0.
uint32_t meadows_sound_r(uint32_t offset) { return (offset & 3) == 0 ? hardware_latch : 0; }

// Runs once a frame through the vblank slot of CPU 0. The coin IRQ is raised by hand below, so the
// return value is always the "no interrupt" code.
int32_t meadows_interrupt() {
    vblank_cycles = cycles_run_this_slice();
    // Drives the opposite of the remembered level, then the XOR records it; the two lines must
    // stay paired or the line stops alternating.
    s2650_drive_sense_line(main_sense ? 0 : 1);
    main_sense ^= 1;
    // The coin bit is active high and tested as a level, so a coin held for five vblanks gives
    // five pulses. The vector is stored before the pulse so that it is in place when the IRQ is
    // taken.
    if (read_input_port(3) & 0x01) {
        store_irq_line_vector(0, 0, 0x82);
        drive_irq_line(0, 0, LINE_PULSE);
    }
    return cpu_type_table[CPU_S2650]->no_int_code;
}

int32_t meadows_sound_interrupt() {
    s2650_drive_sense_line(sound_sense ? 0 : 1);
    sound_sense ^= 1;
    return cpu_type_table[CPU_S2650]->no_int_code;
}

// A ball for the sprite sets the board's ROMs leave empty.
void init_gypsyjug() {
    // Four rows of 16 pixels, two bytes each: 2, 4, 4 and 2 pixels lit around the centre.
    static const uint8_t ball[8] = {0x01, 0x80, 0x03, 0xC0, 0x03, 0xC0, 0x01, 0x80};
    uint8_t* gfx2 = memory_region_base(MEMREGION_GFX2);
    uint8_t* gfx3 = memory_region_base(MEMREGION_GFX3);
    const int32_t len2 = memory_region_size(MEMREGION_GFX2), len3 = memory_region_size(MEMREGION_GFX3);
    // The third set becomes a copy of the second, limited to the smaller region so that neither is
    // overrun.
    if (gfx2 && gfx3) std::memcpy(gfx3, gfx2, size_t(len3 < len2 ? len3 : len2));
    for (uint32_t region : {MEMREGION_GFX4, MEMREGION_GFX5}) {
        uint8_t* p = memory_region_base(region);
        const int32_t len = memory_region_size(region);
        // A sprite takes 32 bytes, two per row. Bytes 0 to 23 blank the top 12 rows and bytes 24
        // to 31 take the ball, so it sits at the bottom of every sprite in both sets.
        for (int32_t i = 0; p && i < len; i++) p[i] = (i & 31) < 24 ? 0 : ball[(i & 31) - 24];
    }
}

namespace {

// The sprite registers at 0x0D00 appear only in the write map. The empty entry ends the list, as
// in the other maps.
const ReadRange main_readmem[] = {
    {0x0000, 0x0BFF, MAP_ROM}, {0x0C00, 0x0C03, meadows_hardware_r}, {0x0E00, 0x0EFF, MAP_RAM},
    {0x1000, 0x1BFF, MAP_ROM}, {0x1C00, 0x1FFF, MAP_RAM},           {},
};
const WriteRange main_writemem[] = {
    {0x0000, 0x0BFF, MAP_ROM},
    {0x0C00, 0x0C03, meadows_hardware_w},
    {0x0D00, 0x0D0F, meadows_sprite_w},
    {0x0E00, 0x0EFF, MAP_RAM},
    {0x1000, 0x1BFF, MAP_ROM},
    {0x1C00, 0x1FFF, meadows_videoram_w, &videoram, &videoram_size},
    {},
};
// Reads at 0x0C00 fetch the latch, while writes to the same addresses go to meadows_sound_w.
const ReadRange sound_readmem[] = {
    {0x0000, 0x0BFF, MAP_ROM}, {0x0C00, 0x0C03, meadows_sound_r}, {0x0E00, 0x0EFF, MAP_RAM}, {}};
const WriteRange sound_writemem[] = {
    {0x0000, 0x0BFF, MAP_ROM}, {0x0C00, 0x0C03, meadows_sound_w}, {0x0E00, 0x0EFF, MAP_RAM}, {}};

// One bit per pixel, 8 bytes per character: 128 of them fill the 0x0400-byte region exactly. Row 3
// of character 5 starts at bit 5 * 64 + 24 = 344, byte 43.
constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 128;
    l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
// 32 sprites of 32 bytes fill 0x0400 bytes. init_gypsyjug writes its ball in this format, so a
// change here must be matched there.
constexpr GraphicsLayout make_spritelayout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 32;
    l.planes = 1;
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = i, l.yoffset[i] = 16 * i;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout charlayout = make_charlayout();
constexpr GraphicsLayout spritelayout = make_spritelayout();

// Order matters for code that picks a set by index: characters are 0, the four sprite sets 1 to 4.
const GraphicsDecodeEntry meadows_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &charlayout, 0, 4},   {int(MEMREGION_GFX2), 0, &spritelayout, 0, 4},
    {int(MEMREGION_GFX3), 0, &spritelayout, 0, 4}, {int(MEMREGION_GFX4), 0, &spritelayout, 0, 4},
    {int(MEMREGION_GFX5), 0, &spritelayout, 0, 4}, {},
};

const DACConfig meadows_dac_interface = {1, {100}};

// Both games share everything but the video start routine.
constexpr MachineDescription make_meadows(int32_t (*vh_start)()) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_S2650, 625000, main_readmem, main_writemem, nullptr, nullptr,
                       meadows_interrupt, 1, nullptr, 0, nullptr};
    // The 38 toggles a second do not divide evenly into 60 frames, so the routine sits in the
    // timed slot and the vblank slot stays empty.
    m.cpu[1] = CpuSlot{CPU_S2650 | CPU_AUDIO_FLAG, 625000, sound_readmem, sound_writemem, nullptr, nullptr,
                       nullptr, 0, meadows_sound_interrupt, 38, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 10;
    m.screen_width = 256;
    m.screen_height = 240;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = meadows_gfxdecodeinfo;
    m.total_colors = 254;
    m.color_table_len = 254;
    m.vh_init_palette = meadows_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = vh_start;
    m.vh_stop = meadows_vh_stop;
    m.vh_update = meadows_vh_update;
    m.sound[0] = SoundSlot{SOUND_DAC, &meadows_dac_interface};
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &meadows_custom_interface};
    return m;
}

}  // namespace

MachineDescription machine_deadeye = make_meadows(deadeye_vh_start);
MachineDescription machine_gypsyjug = make_meadows(gypsyjug_vh_start);

using namespace port_templates;

// The order of the PORT_START blocks fixes the numbers passed to read_input_port: buttons 0, stick
// 1, switches 2, coin 3. The lives switch stores lives minus 2, so the default 0x01 gives 3.
const InputPortTemplate input_ports_meadows[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON1), bit(0x02, 0x02, IPT_START1), bit(0xFC, 0xFC, IPT_UNKNOWN),
    PORT_START,
    bit(0xFF, 0x80, IPT_AD_STICK_X),
    {0x10, 0xF0, IPT_KEYS_FOLLOW | ipf_sensitivity(100) | ipf_key_step(10), nullptr},
    PORT_START,
    label(0x07, 0x01, "Lives"), choice(0x00, "2"), choice(0x01, "3"), choice(0x02, "4"), choice(0x03, "5"),
    choice(0x04, "6"), choice(0x05, "7"), choice(0x06, "8"), choice(0x07, "9"),
    label(0x18, 0x00, "Coinage"), choice(0x10, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x08, "1 Coin/2 Credits"), choice(0x18, "Free Play"),
    label(0x20, 0x20, "Demo Sounds?"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0xC0, 0x40, "Bonus Life"), choice(0x40, "5000"), choice(0x80, "15000"), choice(0xC0, "35000"),
    choice(0x00, "None"),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1), bit(0x8E, 0x8E, IPT_UNUSED),
    LIST_END,
};

namespace {

// The fourth program ROM loads at 0x1000 because 0x0C00 to 0x0FFF holds the ports, sprite
// registers and RAM.
const RomModule rom_deadeye[] = {
    ROM_REGION(0x8000, MEMREGION_CPU1),
    ROM_LOAD("de1.8h", 0x0000, 0x0400, 0),
    ROM_LOAD("de2.9h", 0x0400, 0x0400, 0),
    ROM_LOAD("de3.10h", 0x0800, 0x0400, 0),
    ROM_LOAD("de4.11h", 0x1000, 0x0400, 0),
    ROM_LOAD("de5.12h", 0x1400, 0x0400, 0),
    ROM_LOAD("de6.13h", 0x1800, 0x0400, 0),
    ROM_REGION(0x0400, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("de_char.15e", 0x0000, 0x0400, 0),
    ROM_REGION(0x0400, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("de_mov1.5a", 0x0000, 0x0400, 0),
    ROM_REGION(0x0400, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("de_mov2.13a", 0x0000, 0x0400, 0),
    ROM_REGION(0x0400, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_REGION(0x0400, MEMREGION_GFX5 | MEMREGION_DISPOSE),
    ROM_REGION(0x8000, MEMREGION_CPU2),
    ROM_LOAD("de_snd", 0x0000, 0x0400, 0),
    ROM_LIST_END(),
};

// GFX3, GFX4 and GFX5 load no ROM, but must be declared at full size: init_gypsyjug fills them.
const RomModule rom_gypsyjug[] = {
    ROM_REGION(0x8000, MEMREGION_CPU1),
    ROM_LOAD("gj.1b", 0x0000, 0x0400, 0),
    ROM_LOAD("gj.2b", 0x0400, 0x0400, 0),
    ROM_LOAD("gj.3b", 0x0800, 0x0400, 0),
    ROM_LOAD("gj.4b", 0x1000, 0x0400, 0),
    ROM_LOAD("gj.5b", 0x1400, 0x0400, 0),
    ROM_REGION(0x0400, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("gj.e15", 0x0000, 0x0400, 0),
    ROM_REGION(0x0400, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("gj.a", 0x0000, 0x0400, 0),
    ROM_REGION(0x0400, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_REGION(0x0400, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_REGION(0x0400, MEMREGION_GFX5 | MEMREGION_DISPOSE),
    ROM_REGION(0x8000, MEMREGION_CPU2),
    ROM_LOAD("gj.a4s", 0x0000, 0x0400, 0),
    ROM_LOAD("gj.a5s", 0x0400, 0x0400, 0),
    ROM_LOAD("gj.a6s", 0x0800, 0x0400, 0),
    ROM_LIST_END(),
};

}  // namespace

// A const object at namespace scope is local to its file by default; extern makes the entry
// visible to others.
extern const GameEntry driver_deadeye = {"meadows", &driver_root, "deadeye", "Dead Eye", "1978", "Meadows",
                                         &machine_deadeye, input_ports_meadows, nullptr, rom_deadeye, 0};
extern const GameEntry driver_gypsyjug = {"meadows", &driver_root, "gypsyjug", "Gypsy Juggler", "1978", "Meadows",
                                          &machine_gypsyjug, input_ports_meadows, init_gypsyjug, rom_gypsyjug, 0};
