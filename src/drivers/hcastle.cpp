// Haunted Castle board: the main Konami CPU at 3 MHz with 32 KB of fixed
// program ROM and 8 KB banks at 0x6000, and a sound Z80 at 3.58 MHz with a
// K007232, a YM3812 (whose interrupt reaches no CPU) and a K051649. Bank
// values 0x10-0x1F would reach past the program region: they read as a page
// of 0xFF. No checksums are known for these files; the loader checks names
// and lengths.
#include "drivers/hcastle.h"


#include "boardvideo/hcastle.h"
#include "boardvideo/k007121.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/k007232.h"
#include "soundchips/k051649.h"
#include "soundchips/ym3812.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/paletteram.h"

// Describes the board to the emulator core: address maps for both CPUs, the tile layout, sound
// chip settings, input ports, ROM lists and three game entries that share one machine. The main
// CPU reaches the handlers here through hcastle_writemem. A byte written to 0x0404 goes into the
// sound latch and a write to 0x0408 interrupts the Z80, which reads the latch at 0xD000 and drives
// the sound chips through its own map. The handlers find their data by memory region, so the
// region sizes in the ROM list and the bank arithmetic have to agree.
void hcastle_bankswitch_w(uint32_t, uint32_t data) {
    uint8_t* m = memory_region_base(MEMREGION_CPU1);
    // The banks start at 0x10000 in the region, after the part that is indexed by CPU address.
    // Value 0x03 gives 0x10000 + 3 * 0x2000 = 0x16000; value 0x0F gives 0x2E000, whose page ends
    // exactly at the region's 0x30000 bytes.
    const uint32_t at = 0x10000 + (data & 0x1F) * 0x2000;
    // Tests the end of the page, not its start, so a page that is only partly inside the region is
    // refused as well. A missing region takes the same branch.
    if (m && memory_region_size(MEMREGION_CPU1) >= static_cast<int32_t>(at + 0x2000)) {
        set_memory_bank(1, m + at);
    } else {
        // The window is read-only, so the shared page never takes a write.
        logerror("hcastle: bank %02x lies past the program ROM: it reads as 0xFF\n", data & 0x1F);
        // Mapping a page here, instead of just returning, keeps the window from still showing the
        // bank chosen before.
        set_memory_bank(1, memory_ff_page(0x2000));
    }
}

// The written value is ignored: the write itself is the signal, and the command byte travels
// separately through the latch.
void hcastle_sound_irq_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, -1000); }

void hcastle_coin_w(uint32_t, uint32_t data) {
    // The masked bits are passed on unshifted, so a meter that is on gets 0x40 or 0x80, not 1.
    coin_meter_w(0, data & 0x40);
    coin_meter_w(1, data & 0x80);
}

// The main program's idle loop reads 0x18DC: while the word there points
// at 0xFF 0xFF, nothing happens before the next interrupt.
uint32_t hcastle_speedup_r(uint32_t) {
    const uint8_t* m = memory_region_base(MEMREGION_CPU1);
    if (!m) return 0xFF;
    // The pointer is stored high byte first: 0x20 at 0x18DC and 0x10 at 0x18DD give 0x2010.
    const int32_t w = m[0x18DC] * 256 + m[0x18DD];
    // The bound is checked before the bytes are read, and with w + 1, so that the second byte lies
    // inside the region too. Two 0xFF bytes are needed; one alone leaves the CPU running.
    if (w + 1 < memory_region_size(MEMREGION_CPU1) && m[w] == 0xFF && m[w + 1] == 0xFF)
        suspend_active_cpu_until_interrupt();
    // Returns the byte a plain RAM read would give, so the program sees no difference whether or
    // not the CPU was suspended.
    return m[0x18DC];
}

// Each channel plays from one of four 128 KB pages: bits 0-1 pick the page for the first channel,
// bits 2-3 for the second. Value 0x06 gives 0x40000 and 0x20000. Page 3 ends at 0x80000, hence the
// size test; with a smaller or missing region the banks stay as they were.
void hcastle_sound_bank_w(uint32_t, uint32_t data) {
    const uint8_t* s = memory_region_base(MEMREGION_SOUND1);
    if (!s || memory_region_size(MEMREGION_SOUND1) < 0x80000) return;
    K007232_set_sample_banks(0, s + (data & 3) * 0x20000, s + ((data >> 2) & 3) * 0x20000);
}

// Splits one volume byte between the two channels: the high nibble feeds one level of channel 0,
// the low nibble the other level of channel 1. The factor 0x11 stretches 0-15 to 0-255, so 0xA3
// gives 0xAA and 0x33. The high nibble is not masked, so v has to stay within 0-0xFF.
void hcastle_volume_callback(int32_t v) {
    K007232_set_channel_levels(0, 0, (v >> 4) * 0x11, 0);
    K007232_set_channel_levels(0, 1, 0, (v & 0x0F) * 0x11);
}

// Left empty because the chip's config takes a handler. The sound program can still see the chip's
// state by reading 0xA000.
void hcastle_irqhandler(int32_t) {}

namespace {

// The three switch ports are read in reverse: 0x0413 is port 5, 0x0414 port 4 and 0x0415 port 3,
// so moving a port in the input list changes what these addresses return. The 0x18DC row lies
// inside the 0x0700-0x5FFF row, and the idle-loop read works only if it is found before that wider
// row.
const ReadRange hcastle_readmem[] = {
    {0x0020, 0x003F, MAP_RAM},
    {0x0220, 0x023F, MAP_RAM},
    {0x0410, 0x0410, read_input_port_0_r},
    {0x0411, 0x0411, read_input_port_1_r},
    {0x0412, 0x0412, read_input_port_2_r},
    {0x0413, 0x0413, read_input_port_5_r},
    {0x0414, 0x0414, read_input_port_4_r},
    {0x0415, 0x0415, read_input_port_3_r},
    {0x0418, 0x0418, hcastle_gfxbank_r},
    {0x0600, 0x06FF, read_palette_ram_r},
    {0x18DC, 0x18DC, hcastle_speedup_r},
    {0x0700, 0x5FFF, MAP_RAM},
    {0x6000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Both playfield RAMs are written through handlers but read back as plain RAM. The rows that carry
// a pointer tie that range to a variable of the video code, with its length where a second pointer
// follows, so changing a range's bounds also changes what the video code sees.
const WriteRange hcastle_writemem[] = {
    {0x0000, 0x0007, hcastle_pf1_control_w},
    {0x0020, 0x003F, MAP_RAM},
    {0x0200, 0x0207, hcastle_pf2_control_w},
    {0x0220, 0x023F, MAP_RAM},
    {0x0400, 0x0400, hcastle_bankswitch_w},
    {0x0404, 0x0404, write_sound_latch1_w},
    {0x0408, 0x0408, hcastle_sound_irq_w},
    {0x040C, 0x040C, watchdog_kick_w},
    {0x0410, 0x0410, hcastle_coin_w},
    {0x0418, 0x0418, hcastle_gfxbank_w},
    {0x0600, 0x06FF, palette_ram_xbgr555_be_w, &palette_ram},
    {0x0700, 0x1FFF, MAP_RAM},
    {0x2000, 0x2FFF, hcastle_pf1_video_w, &hcastle_pf1_videoram},
    {0x3000, 0x3FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x4000, 0x4FFF, hcastle_pf2_video_w, &hcastle_pf2_videoram},
    {0x5000, 0x5FFF, MAP_RAM, &spriteram2, &spriteram2_size},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange hcastle_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA000, YM3812_status_0_r},
    {0xB000, 0xB00D, K007232_registers_0_r},
    {0xD000, 0xD000, read_sound_latch1_r},
    {},
};

// The K051649 is write-only on this map; its rows follow each other without gaps from 0x9880 to
// 0x988F.
const WriteRange hcastle_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9800, 0x987F, K051649_wave_w},
    {0x9880, 0x9889, K051649_pitch_w},
    {0x988A, 0x988E, K051649_level_w},
    {0x988F, 0x988F, K051649_key_w},
    {0xA000, 0xA000, YM3812_address_0_w},
    {0xA001, 0xA001, YM3812_data_0_w},
    {0xB000, 0xB00D, K007232_registers_0_w},
    {0xC000, 0xC000, hcastle_sound_bank_w},
    {},
};

// Four bits per pixel, packed: a row is 32 bits and a tile 256 bits, or 32 bytes. 32768 tiles of
// 32 bytes fill the 0x100000 bytes of each graphics region exactly.
constexpr GraphicsLayout make_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 32768;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // The two bytes of each 16-bit word are swapped: pixels 0 and 1 come from the second byte
    // (bits 8 and 12), pixels 2 and 3 from the first.
    constexpr uint32_t x[8] = {8, 12, 0, 4, 24, 28, 16, 20};
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = x[i];
        l.yoffset[i] = 32 * i;
    }
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout hcastle_layout = make_layout();

// Each region gets 128 colour sets of 16 entries. The first takes 0-2047, the second starts at
// 2048, and together they fill the 4096 entries of color_table_len.
const GraphicsDecodeEntry hcastle_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &hcastle_layout, 0, 128},
    {MEMREGION_GFX2, 0, &hcastle_layout, 2048, 128},
    {},
};

// The shift binds before the OR, so this packs two numbers into one value: 44 in the low 16 bits
// and 50 in the high ones.
const K007232Config hcastle_k007232_interface = {1, {MEMREGION_SOUND1}, {44 | 50 << 16}, {hcastle_volume_callback}};
const YM3812Config hcastle_ym3812_interface = {1, 3579545, {35}, {hcastle_irqhandler}};
const K051649Config hcastle_k051649_interface = {3579545 / 2, 45};

constexpr MachineDescription make_hcastle() {
    MachineDescription m;
    // One interrupt a frame comes from interrupt_gen_irq. The Z80 slot below has none of its own
    // and depends on the write to 0x0408.
    m.cpu[0] = CpuSlot{CPU_KONAMI, 3000000, hcastle_readmem, hcastle_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, hcastle_sound_readmem, hcastle_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = hcastle_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 4096;
    m.vh_init_palette = hcastle_palette_setup;
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_BUFFERED_SPRITE_RAM;
    m.vh_start = hcastle_video_start;
    m.vh_stop = hcastle_video_stop;
    m.vh_update = hcastle_video_update;
    m.sound[0] = SoundSlot{SOUND_K007232, &hcastle_k007232_interface};
    m.sound[1] = SoundSlot{SOUND_YM3812, &hcastle_ym3812_interface};
    m.sound[2] = SoundSlot{SOUND_K051649, &hcastle_k051649_interface};
    return m;
}

using namespace port_templates;

// Opens its own port, so each use adds one to the port numbering. The bits are active low, with
// the mask as the resting value.
#define HCASTLE_PLAYER(p)                                                                                    \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),      \
        bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// Ports are numbered by their PORT_START, from 0, and the read map depends on that order. In a
// switch row the second value is the default and has to match one of the choices: "Difficulty"
// rests at 0x18, which is "Easy".
const InputPortTemplate input_ports_hcastle[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),

    HCASTLE_PLAYER(IPF_PLAYER1),
    HCASTLE_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x01, 0x01, "Unknown"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x02, 0x02, "Unknown"),
    choice(0x02, "Off"),
    choice(0x00, "On"),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x18, 0x18, "Difficulty"),
    choice(0x18, "Easy"),
    choice(0x10, "Normal"),
    choice(0x08, "Hard"),
    choice(0x00, "Hardest"),
    label(0x60, 0x60, "Energy"),
    choice(0x60, "Strong"),
    choice(0x40, "Normal"),
    choice(0x20, "Weak"),
    choice(0x00, "Very Weak"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COIN_LIST(4),

    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x02, 0x02, "Upright Controls"),
    choice(0x02, "Single"),
    choice(0x00, "Dual"),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "Allow Continue"),
    choice(0x00, "No"),
    choice(0x08, "Yes"),
    bit(0x10, 0x10, IPT_UNKNOWN),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    LIST_END,
};

#undef HCASTLE_PLAYER

// The three entries below point at this one object, so a change made to it for one set reaches the
// others.
MachineDescription machine_hcastle = make_hcastle();

namespace {

// The sets differ just in their two program files. The first fills the fixed ROM at 0x8000, the
// second the sixteen 8 KB banks from 0x10000; nothing is loaded below 0x8000, where the CPU has
// its RAM and registers.
#define HCASTLE_SET(p1, p2)                                                                                   \
    ROM_REGION(0x30000, MEMREGION_CPU1), ROM_LOAD(p1, 0x08000, 0x08000, 0), ROM_LOAD(p2, 0x10000, 0x20000, 0), \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("768.e01", 0x00000, 0x08000, 0),                        \
        ROM_REGION(0x100000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("d95.g21", 0x00000, 0x80000, 0),     \
        ROM_LOAD("d94.g19", 0x80000, 0x80000, 0), ROM_REGION(0x100000, MEMREGION_GFX2 | MEMREGION_DISPOSE),     \
        ROM_LOAD("d91.j5", 0x00000, 0x80000, 0), ROM_LOAD("d92.j6", 0x80000, 0x80000, 0),                     \
        ROM_REGION(0x0500, MEMREGION_PROMS), ROM_LOAD("768c13.j21", 0x0000, 0x0100, 0),                        \
        ROM_LOAD("768c14.j22", 0x0100, 0x0100, 0), ROM_LOAD("768c11.i4", 0x0200, 0x0100, 0),                   \
        ROM_LOAD("768c10.i3", 0x0300, 0x0100, 0), ROM_LOAD("768b12.d20", 0x0400, 0x0100, 0),                   \
        ROM_REGION(0x80000, MEMREGION_SOUND1), ROM_LOAD("d93.e17", 0x00000, 0x80000, 0), ROM_LIST_END()

const RomModule rom_hcastle[] = {HCASTLE_SET("768.k03", "768.g06")};
const RomModule rom_hcastlea[] = {HCASTLE_SET("m03.k12", "b06.k8")};
const RomModule rom_hcastlej[] = {HCASTLE_SET("768p03.k12", "768j06.k8")};

#undef HCASTLE_SET

// Orientation 0; the cocktail flip is not offered.
constexpr uint32_t HCASTLE_FLAGS = GAME_NO_COCKTAIL_FLIP;

}  // namespace

extern const GameEntry driver_hcastle = {"hcastle", &driver_root, "hcastle", "Haunted Castle (set 1)", "1988",
                                         "Konami", &machine_hcastle, input_ports_hcastle, nullptr, rom_hcastle,
                                         HCASTLE_FLAGS};
// Names driver_hcastle as its parent, as the Japanese set does, while the first set hangs from
// driver_root.
extern const GameEntry driver_hcastlea = {"hcastle", &driver_hcastle, "hcastlea", "Haunted Castle (set 2)", "1988",
                                          "Konami", &machine_hcastle, input_ports_hcastle, nullptr, rom_hcastlea,
                                          HCASTLE_FLAGS};
extern const GameEntry driver_hcastlej = {"hcastle", &driver_hcastle, "hcastlej", "Akuma-Jou Dracula (Japan)", "1988",
                                          "Konami", &machine_hcastle, input_ports_hcastle, nullptr, rom_hcastlej,
                                          HCASTLE_FLAGS};
