// Tutankham board: an M6809 at 1.5 MHz taking an IRQ each of its 30 frames a
// second, the bitmap video, a 4 KB window onto sixteen banks of program ROM
// and the Time Pilot sound board. Tutankham and its licensed set. No
// checksums are known for these files; the loader checks their names and
// lengths.
#include "drivers/tutankhm.h"

#include "boardsound/timeplt.h"
#include "boardvideo/tutankhm.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "video/generic.h"
#include "video/paletteram.h"

// Switches the program ROM window and describes the Tutankham machine as tables. A write to 0x8300
// reaches tutankhm_bankselect_w, which points bank 1 into the CPU1 region, and the read map shows
// that bank at 0x9000-0x9FFF. make_tutankhm joins the maps, the video callbacks and the borrowed
// sound board. Both game entries share the resulting machine and port list and differ in two
// program ROM files.
void tutankhm_bankselect_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // The banks lie after the first 64 KB of the region. Data 0x13 is masked to 3 and gives
    // 0x13000, where j4.bin is loaded.
    const int32_t at = 0x10000 + static_cast<int32_t>(data & 0x0F) * 0x1000;
    // The whole 4 KB has to fit. Bank 15 ends exactly at 0x20000, the region size in the ROM lists
    // below, and still passes.
    if (rom && at + 0x1000 <= memory_region_size(MEMREGION_CPU1)) {
        set_memory_bank(1, rom + at);
        return;
    }
    // Without a region, or with one too short, the window moves to memory_ff_page, so it does not
    // stay on the bank chosen before.
    logerror("tutankhm: bank %u lies past the program ROM\n", data & 0x0F);
    set_memory_bank(1, memory_ff_page(0x1000));
}

namespace {

const ReadRange tutankhm_readmem[] = {
    {0x0000, 0x7FFF, MAP_RAM},
    {0x8120, 0x8120, watchdog_kick_r},
    {0x8160, 0x8160, read_input_port_0_r},
    {0x8180, 0x8180, read_input_port_1_r},
    {0x81A0, 0x81A0, read_input_port_2_r},
    {0x81C0, 0x81C0, read_input_port_3_r},
    {0x81E0, 0x81E0, read_input_port_4_r},
    {0x8800, 0x8FFF, MAP_RAM},
    {0x9000, 0x9FFF, MAP_BANK1},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};

// Video RAM is written through a handler but read directly, so tutankhm_videoram_w has to store
// the byte besides its other work. The 16 palette bytes match total_colors. Sound uses two
// registers: the value goes to the latch at 0x8700, and 0x8600 triggers the sound IRQ.
const WriteRange tutankhm_writemem[] = {
    {0x0000, 0x7FFF, tutankhm_videoram_w, &videoram, &videoram_size},
    {0x8000, 0x800F, palette_ram_bgr233_w, &palette_ram},
    {0x8100, 0x8100, MAP_RAM, &tutankhm_scroll},
    {0x8200, 0x8200, irq_enable_latch_w},
    {0x8202, 0x8203, MAP_RAM},
    {0x8205, 0x8205, MAP_NOP},
    {0x8206, 0x8207, tutankhm_flipscreen_w},
    {0x8300, 0x8300, tutankhm_bankselect_w},
    {0x8600, 0x8600, timeplt_sound_irq_trigger_w},
    {0x8700, 0x8700, write_sound_latch1_w},
    {0x8800, 0x8FFF, MAP_RAM},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};

constexpr MachineDescription make_tutankhm() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 1500000, tutankhm_readmem, tutankhm_writemem, nullptr, nullptr, interrupt_gen_irq,
                       1, nullptr, 0, nullptr};
    m.cpu[1] = timeplt_sound_cpu;
    m.frames_per_second = 30.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.total_colors = 16;
    m.color_table_len = 0;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = tutankhm_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = tutankhm_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &timeplt_ay8910_interface};
    return m;
}

using namespace port_templates;

// Opens its own port, so each use adds one. Bits read 1 at rest and 0 when pressed. The last entry
// has no comma, so the user supplies it.
#define TUTANKHM_PLAYER(p)                                                                                 \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p | IPF_FOUR_WAY),                                       \
        bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p | IPF_FOUR_WAY), bit(0x04, 0x04, IPT_JOYSTICK_UP | p | IPF_FOUR_WAY), \
        bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p | IPF_FOUR_WAY), bit(0x10, 0x10, IPT_BUTTON1 | p),                \
        bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_BUTTON3 | p), bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// The order must match the read_input_port handlers at 0x8160-0x81E0: switches, coins, player 1,
// player 2, coinage. By default port 0 reads 0x03 + 0x08 + 0x30 + 0x40 = 0x7B. The lives codes do
// not run in order: 0x01 gives 4 and 0x02 gives 5.
const InputPortTemplate input_ports_tutankhm[] = {
    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x03, "3"),
    choice(0x01, "4"),
    choice(0x02, "5"),
    choice(0x00, "256", IPF_CHEAT_ONLY),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x08, 0x08, "Bonus Life"),
    choice(0x08, "30000"),
    choice(0x00, "40000"),
    label(0x30, 0x30, "Difficulty"),
    choice(0x30, "Easy"),
    choice(0x10, "Normal"),
    choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x40, 0x40, "Flash Bomb"),
    choice(0x40, "1 per Life"),
    choice(0x00, "1 per Game"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    TUTANKHM_PLAYER(IPF_PLAYER1),
    TUTANKHM_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COINS(4, "Disabled"),
    LIST_END,
};

#undef TUTANKHM_PLAYER

MachineDescription machine_tutankhm = make_tutankhm();

namespace {

// The h files fill the fixed ROM at 0xA000-0xFFFF and j1 to j9 supply banks 0 to 8; banks 9 to 15
// lie inside the region but have no file. ROM_LIST_END is left to each list.
#define TUTANKHM_SET(h3, h6)                                                                               \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD("h1.bin", 0xA000, 0x1000, 0),                            \
        ROM_LOAD("h2.bin", 0xB000, 0x1000, 0), ROM_LOAD(h3, 0xC000, 0x1000, 0),                            \
        ROM_LOAD("h4.bin", 0xD000, 0x1000, 0), ROM_LOAD("h5.bin", 0xE000, 0x1000, 0),                      \
        ROM_LOAD(h6, 0xF000, 0x1000, 0), ROM_LOAD("j1.bin", 0x10000, 0x1000, 0),                           \
        ROM_LOAD("j2.bin", 0x11000, 0x1000, 0), ROM_LOAD("j3.bin", 0x12000, 0x1000, 0),                    \
        ROM_LOAD("j4.bin", 0x13000, 0x1000, 0), ROM_LOAD("j5.bin", 0x14000, 0x1000, 0),                    \
        ROM_LOAD("j6.bin", 0x15000, 0x1000, 0), ROM_LOAD("j7.bin", 0x16000, 0x1000, 0),                    \
        ROM_LOAD("j8.bin", 0x17000, 0x1000, 0), ROM_LOAD("j9.bin", 0x18000, 0x1000, 0),                    \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("11-7a.bin", 0x0000, 0x1000, 0),                     \
        ROM_LOAD("10-8a.bin", 0x1000, 0x1000, 0)

const RomModule rom_tutankhm[] = {TUTANKHM_SET("h3.bin", "h6.bin"), ROM_LIST_END()};
const RomModule rom_tutankst[] = {TUTANKHM_SET("ra1_3h.cpu", "ra1_6h.cpu"), ROM_LIST_END()};

#undef TUTANKHM_SET

}  // namespace

// One word gives both the symbol and the short name. The macro ends in a semicolon, so its uses
// carry none.
#define VORN_GAME(parent, name, desc, maker, rom)                                                              \
    extern const GameEntry driver_##name = {"tutankhm", parent, #name, desc, "1982", maker, &machine_tutankhm, \
                                            input_ports_tutankhm, nullptr, rom, 5};

// Has to come before tutankst, whose entry takes the address of this one.
VORN_GAME(&driver_root, tutankhm, "Tutankham", "Konami", rom_tutankhm)
VORN_GAME(&driver_tutankhm, tutankst, "Tutankham (Stern)", "[Konami] (Stern license)", rom_tutankst)

#undef VORN_GAME
