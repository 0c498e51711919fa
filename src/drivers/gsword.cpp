// The Great Swordsman board: a main Z80 for the game and the video, a sub
// Z80 that reads the controls and plays two AY-3-8910s, and a sound Z80
// feeding ADPCM codes to an MSM5205. Every input and dip switch passes
// through four Taito 8741s: chips 0 and 1 link the main and sub CPUs, chips
// 2 and 3 multiplex the player ports for the sub CPU. No names or checksums
// are known for the files: each is named <game>.<region>.<n> and checked by
// its length.
#include "drivers/gsword.h"

#include "boardlogic/tait8741.h"
#include "boardvideo/gsword.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "soundchips/msm5205.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

int32_t gsword_nmi_step = 0;
int32_t gsword_nmi_count = 0;

namespace {

constexpr int32_t NO_INTERRUPT = -1;
constexpr int32_t Z80_NMI = -2;

uint8_t ay_address[2] = {0, 0};

const Tait8741Interface gsword_8741_interface = {
    4,
    {TAIT8741_MASTER, TAIT8741_SLAVE, TAIT8741_PORT, TAIT8741_PORT},
    {1, 0, 0, 0},
    {read_input_port_7_r, read_input_port_6_r, gsword_8741_2_r, gsword_8741_3_r},
};

uint32_t gsword_ay0_address_r(uint32_t) { return ay_address[0] + 1u; }
uint32_t gsword_ay1_address_r(uint32_t) { return ay_address[1] + 1u; }
void gsword_ay0_address_w(uint32_t, uint32_t data) {
    AY8910_address_0_w(0, data);
    ay_address[0] = static_cast<uint8_t>(data);
}
void gsword_ay1_address_w(uint32_t, uint32_t data) {
    AY8910_address_1_w(0, data);
    ay_address[1] = static_cast<uint8_t>(data);
}
uint32_t read_zero(uint32_t) { return 0; }
void write_nothing(uint32_t, uint32_t) {}

const ReadRange main_readmem[] = {
    {0x0000, 0x8FFF, MAP_ROM},
    {0x9000, 0x9FFF, MAP_RAM},
    {0xB000, 0xB7FF, MAP_RAM},
    {},
};

const WriteRange main_writemem[] = {
    {0x0000, 0x8FFF, MAP_ROM},
    {0x9000, 0x9FFF, MAP_RAM},
    {0xA380, 0xA3FF, MAP_RAM, &gsword_spritetile_ram},
    {0xA780, 0xA7FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xA980, 0xA980, gsword_charbank_w},
    {0xAA80, 0xAA80, gsword_videoctrl_w},
    {0xAB00, 0xAB00, MAP_RAM, &gsword_scrolly_ram},
    {0xAB80, 0xABFF, MAP_RAM, &gsword_spriteattrib_ram},
    {0xB000, 0xB7FF, gsword_videoram_w, &videoram, &videoram_size},
    {},
};

const PortReadRange main_readport[] = {
    {0x7E, 0x7F, tait8741_0_r},
    {},
};
const PortWriteRange main_writeport[] = {
    {0x7E, 0x7F, tait8741_0_w},
    {},
};

const ReadRange sub_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {},
};
const WriteRange sub_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x6000, 0x6000, gsword_soundlatch_w},
    {},
};

const PortReadRange sub_readport[] = {
    {0x00, 0x01, tait8741_2_r},
    {0x20, 0x21, tait8741_3_r},
    {0x40, 0x41, tait8741_1_r},
    {0x60, 0x60, gsword_ay0_address_r},
    {0x61, 0x61, AY8910_data_0_r},
    {0x80, 0x80, gsword_ay1_address_r},
    {0x81, 0x81, AY8910_data_1_r},
    {0xE0, 0xE0, read_zero},
    {},
};
const PortWriteRange sub_writeport[] = {
    {0x00, 0x01, tait8741_2_w},
    {0x20, 0x21, tait8741_3_w},
    {0x40, 0x41, tait8741_1_w},
    {0x60, 0x60, gsword_ay0_address_w},
    {0x61, 0x61, AY8910_data_0_w},
    {0x80, 0x80, gsword_ay1_address_w},
    {0x81, 0x81, AY8910_data_1_w},
    {0xA0, 0xA0, write_nothing},
    {0xE0, 0xE0, write_nothing},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0xA000, 0xA000, read_sound_latch1_r},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x8000, 0x8000, gsword_adpcm_data_w},
    {},
};

// Two planes in the nibbles of each byte; x in runs of four bits.
constexpr GraphicsLayout nibble_layout(uint16_t size, uint32_t total) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    const uint32_t xgroups[8] = {0, 64, 128, 192, 512, 576, 640, 704};
    const uint32_t ygroups[4] = {0, 256, 1024, 1280};
    const uint32_t groups = size / 4u;
    for (uint32_t g = 0; g < groups; g++)
        for (uint32_t i = 0; i < 4; i++) l.xoffset[4 * g + i] = (size == 8 ? 64 * g : xgroups[g]) + i;
    for (uint32_t b = 0; b < size / 8u; b++)
        for (uint32_t r = 0; r < 8; r++) l.yoffset[8 * b + r] = ygroups[b] + 8 * r;
    l.charincrement = size == 8 ? 128 : size == 16 ? 512 : 2048;
    return l;
}

constexpr GraphicsLayout char_layout = nibble_layout(8, 1024);
constexpr GraphicsLayout sprite16_layout = nibble_layout(16, 128);
constexpr GraphicsLayout sprite32_layout = nibble_layout(32, 64);

const GraphicsDecodeEntry gsword_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 64},
    {MEMREGION_GFX2, 0, &sprite16_layout, 256, 64},
    {MEMREGION_GFX3, 0, &sprite32_layout, 256, 64},
    {},
};

const AY8910Config gsword_ay8910_interface = {2, 1500000, {30, 30}, {}, {}, {nullptr, gsword_nmi_set_w}, {}};
const MSM5205Config gsword_msm5205_interface = {1, 384000, {nullptr}, {MSM5205_SEX_4B}, {60}};

constexpr MachineDescription make_gsword() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3000000, main_readmem, main_writemem, main_readport, main_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 3000000, sub_readmem, sub_writemem, sub_readport, sub_writeport,
                       gsword_snd_interrupt, 4, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 200;
    m.init_machine = gsword_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gsword_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 512;
    m.vh_init_palette = gsword_palette_from_prom;
    m.vh_start = gsword_video_start;
    m.vh_stop = gsword_video_stop;
    m.vh_update = gsword_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &gsword_ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_MSM5205, &gsword_msm5205_interface};
    return m;
}

using namespace port_templates;

constexpr uint32_t COIN = IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(1);

#define GSWORD_UNKNOWN_BIT(m) bit(m, 0x00, IPT_UNKNOWN)
#define GSWORD_STARTS(has10)                                                                              \
    PORT_START, bit(0x01, 0x00, IPT_START1), bit(0x02, 0x00, IPT_START2), GSWORD_UNKNOWN_BIT(0x04),       \
        GSWORD_UNKNOWN_BIT(0x08), has10, GSWORD_UNKNOWN_BIT(0x20), GSWORD_UNKNOWN_BIT(0x40), bit(0x80, 0x00, COIN)
#define GSWORD_PLAYER(p)                                                                                        \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x00, IPT_JOYSTICK_LEFT | p),               \
        GSWORD_UNKNOWN_BIT(0x04), bit(0x08, 0x00, IPT_BUTTON3 | p), bit(0x10, 0x00, IPT_BUTTON1 | p),           \
        bit(0x20, 0x00, IPT_BUTTON2 | p), GSWORD_UNKNOWN_BIT(0x40), bit(0x80, 0x00, COIN)
#define OFF_ON(m) label(m, 0x00, "Unknown"), choice(0x00, "Off"), choice(m, "On")

}  // namespace

const InputPortTemplate input_ports_gsword[] = {
    GSWORD_STARTS(GSWORD_UNKNOWN_BIT(0x10)),
    GSWORD_PLAYER(IPF_PLAYER1),
    // Port 2: as port 0 without bit 0x10.
    PORT_START,
    bit(0x01, 0x00, IPT_START1),
    bit(0x02, 0x00, IPT_START2),
    GSWORD_UNKNOWN_BIT(0x04),
    GSWORD_UNKNOWN_BIT(0x08),
    GSWORD_UNKNOWN_BIT(0x20),
    GSWORD_UNKNOWN_BIT(0x40),
    bit(0x80, 0x00, COIN),
    GSWORD_PLAYER(IPF_PLAYER2),

    PORT_START,
    GSWORD_UNKNOWN_BIT(0x01),
    GSWORD_UNKNOWN_BIT(0x02),
    GSWORD_UNKNOWN_BIT(0x04),
    GSWORD_UNKNOWN_BIT(0x08),
    GSWORD_UNKNOWN_BIT(0x10),
    GSWORD_UNKNOWN_BIT(0x20),
    GSWORD_UNKNOWN_BIT(0x40),
    bit(0x80, 0x00, COIN),

    PORT_START,
    label(0x1C, 0x00, "Coin A"),
    choice(0x1C, "5 Coins/1 Credit"),
    choice(0x18, "4 Coins/1 Credit"),
    choice(0x14, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x04, "1 Coin/2 Credits"),
    choice(0x08, "1 Coin/4 Credits"),
    choice(0x0C, "1 Coin/5 Credits"),

    PORT_START,
    OFF_ON(0x01),
    OFF_ON(0x02),
    label(0x0C, 0x04, "Stage 1 Difficulty"),
    choice(0x00, "Easy"),
    choice(0x04, "Normal"),
    choice(0x08, "Hard"),
    choice(0x0C, "Hardest"),
    label(0x10, 0x10, "Stage 2 Difficulty"),
    choice(0x00, "Easy"),
    choice(0x10, "Hard"),
    label(0x20, 0x20, "Stage 3 Difficulty"),
    choice(0x00, "Easy"),
    choice(0x20, "Hard"),
    label(0x40, 0x40, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x40, "On"),
    label(0x80, 0x00, "Free Game Round"),
    choice(0x00, "Off"),
    choice(0x80, "On"),

    PORT_START,
    OFF_ON(0x01),
    OFF_ON(0x02),
    label(0x04, 0x00, "Free Play"),
    choice(0x00, "Off"),
    choice(0x04, "On"),
    label(0x08, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x08, "Cocktail"),
    label(0x30, 0x00, "Stage Begins"),
    choice(0x00, "Fencing"),
    choice(0x10, "Kendo"),
    choice(0x20, "Rome"),
    choice(0x30, "Kendo"),
    label(0x40, 0x00, "Flip Screen"),
    choice(0x00, "Off"),
    choice(0x40, "On"),
    OFF_ON(0x80),
    LIST_END,
};

#undef GSWORD_UNKNOWN_BIT
#undef GSWORD_STARTS
#undef GSWORD_PLAYER
#undef OFF_ON

MachineDescription machine_gsword = make_gsword();

uint32_t gsword_8741_2_r(uint32_t port) {
    switch (port) {
        case 1: return read_input_port(0);
        case 2: return read_input_port(1);
        case 4: return read_input_port(3);
        default: logerror("8741-2 unknown read %d PC=%04x\n", port, active_cpu_pc()); return 0;
    }
}

uint32_t gsword_8741_3_r(uint32_t port) {
    switch (port) {
        case 1: return read_input_port(2);
        case 2: return read_input_port(1);
        case 4: return read_input_port(3);
        default: logerror("8741-3 unknown read %d PC=%04x\n", port, active_cpu_pc()); return 0;
    }
}

void gsword_nmi_set_w(uint32_t, uint32_t data) {
    switch (data & 0xFF) {
        case 0x02: gsword_nmi_step = 0, gsword_nmi_count = 0; break;
        case 0x0D: case 0x0F: case 0xFE: case 0xFF: gsword_nmi_step = 4; break;
        default: break;
    }
    logerror("NMI controll %02x\n", data & 0xFF);
}

int32_t gsword_snd_interrupt() {
    gsword_nmi_count += gsword_nmi_step;
    if (gsword_nmi_count < 4) return NO_INTERRUPT;
    gsword_nmi_count = 0;
    return Z80_NMI;
}

void gsword_soundlatch_w(uint32_t, uint32_t data) {
    write_sound_latch1_w(0, data);
    drive_nmi_line(2, LINE_PULSE);
}

void gsword_adpcm_data_w(uint32_t, uint32_t data) {
    MSM5205_data_nibble_w(0, static_cast<int32_t>(data & 0x0F));
    MSM5205_reset_w(0, (data >> 5) & 1);
    MSM5205_vclk_w(0, (data >> 4) & 1);
}

void gsword_game_init() {
    for (int32_t i = 0; i < 4; i++) tait8741_reset_chip(i);
    gsword_nmi_step = 0;
    gsword_nmi_count = 0;
    ay_address[0] = ay_address[1] = 0;
}

void gsword_machine_init() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU2);
    if (rom && memory_region_size(MEMREGION_CPU2) > 0x727) {
        rom[0x1DA] = 0xC3;
        rom[0x726] = 0x00;
        rom[0x727] = 0x00;
    }
    tait8741_start(&gsword_8741_interface);
}

namespace {

const RomModule rom_gsword[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("gsword.81.0", 0x0000, 0x9000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("gsword.82.0", 0x0000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("gsword.83.0", 0x0000, 0x6000, 0),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("gsword.89.0", 0x0000, 0x4000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("gsword.8a.0", 0x0000, 0x2000, 0),
    ROM_REGION(0x4000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("gsword.8b.0", 0x0000, 0x4000, 0),
    ROM_REGION(0x0360, MEMREGION_PROMS),
    ROM_LOAD("gsword.91.0", 0x0000, 0x0100, 0),
    ROM_LOAD("gsword.91.1", 0x0100, 0x0100, 0),
    ROM_LOAD("gsword.91.2", 0x0200, 0x0100, 0),
    ROM_LOAD("gsword.91.3", 0x0300, 0x0020, 0),
    ROM_LOAD("gsword.91.4", 0x0320, 0x0020, 0),
    ROM_LOAD("gsword.91.5", 0x0340, 0x0020, 0),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_gsword = {"gsword", &driver_root, "gsword", "Great Swordsman", "1984",
                                        "Taito Corporation", &machine_gsword, input_ports_gsword, gsword_game_init,
                                        rom_gsword, GAME_COLOURS_INEXACT};
