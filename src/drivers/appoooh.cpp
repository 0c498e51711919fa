// Appoooh board: a Z80 with a banked program window, two character layers,
// two sprite banks, three SN76496 and an MSM5205 voice that plays 4-bit
// ADPCM from a sample ROM, two nibbles a byte, until a byte of 0x70 or the
// end of the ROM. No checksums are known for these files; the loader checks
// their names and lengths.
#include "drivers/appoooh.h"

#include "boardvideo/appoooh.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/msm5205.h"
#include "soundchips/sn76496.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Plays voice samples through three shared variables and describes the machine around them in
// tables. A port write of a page number starts a sample; the MSM5205 then calls back at its own
// clock for one nibble at a time, and a new ROM byte is fetched at every other call. The voice
// runs only while adpcm_position is zero or more, and stopping sets it to -1 and holds the chip in
// reset. The memory maps, port maps, graphics layouts and chip settings meet in make_appoooh, and
// the game entry joins that machine to its input and ROM lists.
int32_t adpcm_position = -1;
// Holds the whole byte, 0 to 255, so -1 can never be mistaken for data.
int32_t adpcm_pending = -1;
// Kept only for appoooh_adpcm_state; playback never reads it.
int32_t adpcm_last = -1;

// Leaves adpcm_pending as it is, so a stopped voice can still show a byte there. The negative
// position is the only sign of idleness that the clock callback tests.
void adpcm_stop() {
    adpcm_position = -1;
    MSM5205_reset_w(0, 1);
}

}  // namespace

// The data byte counts pages of 256 bytes: 0x12 starts at offset 0x1200. Clearing the pending byte
// makes the next clock fetch a fresh one even if this write cuts off another sample between two
// nibbles. Pages from 0xA0 up lie past the 0xA000-byte sample ROM, so the first clock stops them
// again.
void appoooh_adpcm_w(uint32_t, uint32_t data) {
    adpcm_position = static_cast<int32_t>((data & 0xFF) * 256);
    MSM5205_reset_w(0, 0);
    adpcm_pending = -1;
}

// A byte of 0x3A takes two calls: the first finds nothing pending, sends 3 and keeps the byte; the
// second sends 0x0A and sets pending back to -1.
void appoooh_adpcm_vclk(int32_t) {
    if (adpcm_position < 0) return;
    if (adpcm_pending == -1) {
        const uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
        if (!rom || adpcm_position >= memory_region_size(MEMREGION_SOUND1)) {
            adpcm_stop();
            return;
        }
        const uint8_t b = rom[adpcm_position++];
        adpcm_pending = b;
        adpcm_last = b >> 4;
        MSM5205_data_nibble_w(0, b >> 4);
        // The whole byte is compared, after its high nibble 7 has gone to the chip. The 0x70 stays
        // pending, which does no harm: later clocks return on the negative position and the next
        // start clears it.
        if (b == 0x70) adpcm_stop();
    } else {
        adpcm_last = adpcm_pending & 0x0F;
        MSM5205_data_nibble_w(0, adpcm_last);
        adpcm_pending = -1;
    }
}

AppooohAdpcm appoooh_adpcm_state() { return {adpcm_position, adpcm_pending, adpcm_last}; }

namespace {

// At every reset the voice is idle and held in reset, so that it stays
// silent until the program starts a sample.
void appoooh_machine_init() {
    // adpcm_stop would not be enough here, because it keeps the pending byte and the last nibble
    // of the earlier run.
    adpcm_position = -1;
    adpcm_pending = -1;
    adpcm_last = -1;
    MSM5205_reset_w(0, 1);
}

void nop_w(uint32_t, uint32_t) {}

const ReadRange appoooh_readmem[] = {
    {0x0000, 0x9FFF, MAP_ROM}, {0xA000, 0xDFFF, MAP_BANK1}, {0xE000, 0xE7FF, MAP_RAM},
    {0xE800, 0xEFFF, MAP_RAM}, {0xF000, 0xFFFF, MAP_RAM},   {},
};

// Each character layer gives up its first 0x20 bytes to sprites, so its codes start at 0xF020 or
// 0xF820 and its colours 0x400 higher, each range 0x3E0 bytes long.
const WriteRange appoooh_writemem[] = {
    {0x0000, 0xDFFF, MAP_ROM},
    {0xE000, 0xE7FF, MAP_RAM},
    {0xE800, 0xEFFF, MAP_RAM},
    {0xF000, 0xF01F, MAP_RAM, &spriteram, &spriteram_size},
    {0xF020, 0xF3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xF420, 0xF7FF, generic_colorram_w, &colorram},
    {0xF800, 0xF81F, MAP_RAM, &appoooh_spriteram2},
    {0xF820, 0xFBFF, appoooh_bg_videoram_w, &appoooh_bg_videoram},
    {0xFC20, 0xFFFF, appoooh_bg_colorram_w, &appoooh_bg_colorram},
    {},
};

// Port numbers and input list order differ: port 0x03 reads the fourth list, the switches, and
// port 0x04 the third, with the extra buttons and coin.
const PortReadRange appoooh_readport[] = {
    {0x00, 0x00, read_input_port_0_r},
    {0x01, 0x01, read_input_port_1_r},
    {0x03, 0x03, read_input_port_3_r},
    {0x04, 0x04, read_input_port_2_r},
    {},
};

const PortWriteRange appoooh_writeport[] = {
    {0x00, 0x00, SN76496_data_0_w}, {0x01, 0x01, SN76496_data_1_w}, {0x02, 0x02, SN76496_data_2_w},
    {0x03, 0x03, appoooh_adpcm_w},  {0x04, 0x04, appoooh_out_w},    {0x05, 0x05, nop_w},
    {},
};

// Offsets are in bits. The planes lie 131072 bits (0x4000 bytes) apart, which is 2048 characters
// of 8 bytes or 512 sprites of 32, so both layouts can read the same 0xC000-byte region.
constexpr GraphicsLayout make_layout(int size, int total) {
    GraphicsLayout l;
    l.width = static_cast<uint16_t>(size);
    l.height = static_cast<uint16_t>(size);
    l.total = static_cast<uint32_t>(total);
    l.planes = 3;
    l.planeoffset[0] = 262144;
    l.planeoffset[1] = 131072;
    l.planeoffset[2] = 0;
    for (int i = 0; i < 8; i++) {
        l.xoffset[i] = static_cast<uint32_t>(7 - i);
        l.yoffset[i] = 8u * i;
        // A sprite is four 8x8 blocks: the right half lies 64 bits on and the lower half 128.
        // Pixel x 9, y 10 is at 70 + 144 = bit 214 of its plane.
        if (size == 16) l.xoffset[8 + i] = static_cast<uint32_t>(71 - i), l.yoffset[8 + i] = 128u + 8u * i;
    }
    l.charincrement = size == 16 ? 256 : 64;
    return l;
}
constexpr GraphicsLayout char_layout = make_layout(8, 2048);
constexpr GraphicsLayout sprite_layout = make_layout(16, 512);

// Three planes give 8 pens a colour code, so 32 codes take 256 table entries: the first region
// uses 0-255 and the second 256-511, filling color_table_len.
const GraphicsDecodeEntry appoooh_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 32},
    {MEMREGION_GFX2, 0, &char_layout, 256, 32},
    {MEMREGION_GFX1, 0, &sprite_layout, 0, 32},
    {MEMREGION_GFX2, 0, &sprite_layout, 256, 32},
    {},
};

const SN76496Config appoooh_sn76496_interface = {3, {3072000, 3072000, 3072000}, {30, 30, 30}};
// 384000 / 64 gives 6000 nibbles a second, or 3000 sample bytes.
const MSM5205Config appoooh_msm5205_interface = {1, 384000, {appoooh_adpcm_vclk}, {MSM5205_S64_4B}, {50}};

constexpr MachineDescription make_appoooh() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, appoooh_readmem, appoooh_writemem, appoooh_readport, appoooh_writeport,
                       interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = appoooh_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 8, 231};
    m.gfxdecodeinfo = appoooh_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 512;
    m.vh_init_palette = appoooh_palette_from_prom;
    m.vh_start = appoooh_video_start;
    m.vh_stop = appoooh_video_stop;
    m.vh_update = appoooh_draw_screen;
    m.sound[0] = SoundSlot{SOUND_SN76496, &appoooh_sn76496_interface};
    m.sound[1] = SoundSlot{SOUND_MSM5205, &appoooh_msm5205_interface};
    return m;
}

using namespace port_templates;

constexpr InputPortTemplate hi(uint16_t mask, uint32_t type) { return bit(mask, 0x00, type); }

}  // namespace

const InputPortTemplate input_ports_appoooh[] = {
    PORT_START,
    hi(0x01, IPT_JOYSTICK_UP),
    hi(0x02, IPT_JOYSTICK_RIGHT),
    hi(0x04, IPT_JOYSTICK_DOWN),
    hi(0x08, IPT_JOYSTICK_LEFT),
    hi(0x10, IPT_BUTTON1),
    hi(0x20, IPT_COIN1),
    hi(0x40, IPT_COIN2),
    hi(0x80, IPT_BUTTON2),
    PORT_START,
    hi(0x01, IPT_JOYSTICK_UP | IPF_PLAYER2),
    hi(0x02, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    hi(0x04, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    hi(0x08, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    hi(0x10, IPT_BUTTON1 | IPF_PLAYER2),
    hi(0x20, IPT_START1),
    hi(0x40, IPT_START2),
    hi(0x80, IPT_BUTTON2 | IPF_PLAYER2),
    PORT_START,
    hi(0x01, IPT_BUTTON3),
    hi(0x02, IPT_BUTTON3 | IPF_PLAYER2),
    hi(0x04, IPT_COIN3),
    hi(0xF8, IPT_UNKNOWN),
    PORT_START,
    label(0x07, 0x00, "Coin A"),
    choice(0x03, "4 Coins/1 Credit"),
    choice(0x02, "3 Coins/1 Credit"),
    choice(0x01, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x07, "2 Coins/3 Credits"),
    choice(0x04, "1 Coin/2 Credits"),
    choice(0x05, "1 Coin/3 Credits"),
    choice(0x06, "1 Coin/4 Credits"),
    label(0x18, 0x00, "Coin B"),
    choice(0x18, "3 Coins/1 Credit"),
    choice(0x10, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x08, "1 Coin/2 Credits"),
    label(0x20, 0x20, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x20, "On"),
    label(0x40, 0x40, "Cabinet"),
    choice(0x40, "Upright"),
    choice(0x00, "Cocktail"),
    label(0x80, 0x00, "Difficulty"),
    choice(0x00, "Easy"),
    choice(0x80, "Hard"),
    LIST_END,
};

MachineDescription machine_appoooh = make_appoooh();

namespace {

// The second program file lands at 0x10000, outside the Z80's 64K space, so the program can reach
// it only through the 0x4000-byte bank window at 0xA000.
const RomModule rom_appoooh[] = {
    ROM_REGION(0x14000, MEMREGION_CPU1),
    ROM_LOAD("appoooh.81.0", 0x00000, 0xE000, 0),
    ROM_LOAD("appoooh.81.1", 0x10000, 0x4000, 0),
    ROM_REGION(0xC000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("appoooh.89.0", 0x0000, 0xC000, 0),
    ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("appoooh.8a.0", 0x0000, 0xC000, 0),
    ROM_REGION(0x0220, MEMREGION_PROMS),
    ROM_LOAD("appoooh.91.0", 0x0000, 0x0220, 0),
    ROM_REGION(0xA000, MEMREGION_SOUND1),
    ROM_LOAD("appoooh.92.0", 0x0000, 0xA000, 0),
    ROM_LIST_END(),
};

}  // namespace

// A const object at namespace scope is local to its file unless declared extern, so the keyword is
// what lets other files refer to this entry.
extern const GameEntry driver_appoooh = {"appoooh", &driver_root, "appoooh", "Appoooh", "1984", "Sega",
                                         &machine_appoooh, input_ports_appoooh, nullptr, rom_appoooh, 0x0};
