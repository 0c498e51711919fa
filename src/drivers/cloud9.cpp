// The Cloud 9 prototype: a 6502 at 1.512 MHz with two POKEYs, a trackball,
// 256 bytes of battery RAM, a two-plane bitmap written as memory or through a
// self-stepping pixel port, and 20 motion objects.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/cloud9.h"

#include "boardlogic/cloud9.h"
#include "boardvideo/cloud9.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/pokey.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

const ReadRange cloud9_readmem[] = {
    {0x0000, 0x0002, cloud9_pixel_port_r},
    {0x0003, 0x05FF, MAP_RAM},
    {0x0600, 0x3FFF, MAP_RAM},
    {0x5500, 0x557F, MAP_RAM},
    {0x5800, 0x5800, read_input_port_0_r},
    {0x5801, 0x5801, read_input_port_1_r},
    {0x5900, 0x5900, read_input_port_2_r},
    {0x5901, 0x5901, read_input_port_3_r},
    {0x5A00, 0x5A0F, POKEY_registers_0_r},
    {0x5B00, 0x5B0F, POKEY_registers_1_r},
    {0x5C00, 0x5CFF, MAP_RAM},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange cloud9_writemem[] = {
    {0x0000, 0x0002, cloud9_pixel_port_w, &cloud9_pixel_xy},
    {0x0003, 0x05FF, MAP_RAM},
    {0x0600, 0x3FFF, cloud9_plane_byte_w, &videoram, &videoram_size},
    {0x5000, 0x50FF, MAP_RAM, &spriteram},
    {0x5400, 0x5400, watchdog_kick_w},
    {0x5480, 0x5480, MAP_NOP},
    {0x5500, 0x557F, cloud9_color_register_w, &cloud9_color_register_ram},
    {0x5580, 0x5580, MAP_RAM, &cloud9_x_step_ctl},
    {0x5581, 0x5581, MAP_RAM, &cloud9_y_step_ctl},
    {0x5584, 0x5584, MAP_RAM, &cloud9_plane_both},
    {0x5586, 0x5586, MAP_RAM, &cloud9_plane_sel},
    {0x5587, 0x5587, MAP_RAM, &cloud9_pen_bank},
    {0x5600, 0x5601, coin_meter_w},
    {0x5602, 0x5603, cloud9_led_out_w},
    {0x5A00, 0x5A0F, POKEY_registers_0_w},
    {0x5B00, 0x5B0F, POKEY_registers_1_w},
    {0x5C00, 0x5CFF, MAP_RAM, &cloud9_nv_ram},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// One bit plane per 4 KB file.
constexpr GraphicsLayout cloud9_layout(int size, uint32_t total) {
    GraphicsLayout l;
    l.width = static_cast<uint16_t>(size);
    l.height = static_cast<uint16_t>(size);
    l.total = total;
    l.planes = 4;
    l.planeoffset[0] = 98304;
    l.planeoffset[1] = 65536;
    l.planeoffset[2] = 32768;
    l.planeoffset[3] = 0;
    for (int i = 0; i < size; i++) l.xoffset[i] = static_cast<uint32_t>(i);
    for (int i = 0; i < size; i++) l.yoffset[i] = static_cast<uint32_t>(size * i);
    l.charincrement = size == 8 ? 128u : 256u;  // characters take every other 8-byte block
    return l;
}

constexpr GraphicsLayout cloud9_char_layout = cloud9_layout(8, 128);
constexpr GraphicsLayout cloud9_object_layout = cloud9_layout(16, 64);

const GraphicsDecodeEntry cloud9_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x800, &cloud9_char_layout, 0, 4},
    {MEMREGION_GFX1, 0x808, &cloud9_char_layout, 0, 4},
    {MEMREGION_GFX1, 0, &cloud9_object_layout, 0, 4},
    {},
};

const POKEYConfig cloud9_pokey_interface = {
    2, 1500000, {50, 50}, {}, {read_input_port_4_r, read_input_port_5_r}, {}, {}, {}};

constexpr MachineDescription make_cloud9() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 1512000, cloud9_readmem, cloud9_writemem, nullptr, nullptr, interrupt_gen_irq, 4,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 1460;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 255};
    m.gfxdecodeinfo = cloud9_gfxdecodeinfo;
    m.total_colors = 64;
    m.color_table_len = 64;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start_temp_bitmap;
    m.vh_stop = generic_vh_shutdown_temp_bitmap;
    m.vh_update = cloud9_video_refresh;
    m.sound[0] = SoundSlot{SOUND_POKEY, &cloud9_pokey_interface};
    m.nvram_handler = cloud9_nvram_handler;
    return m;
}

using namespace port_templates;

constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
constexpr InputPortTemplate analog(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t step) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

#define SWITCH(m, name) label(m, 0x00, name), choice(0x00, "Off"), choice(m, "On")
#define EIGHT_SWITCHES                                                                                          \
    SWITCH(0x01, "Switch 1"), SWITCH(0x02, "Switch 2"), SWITCH(0x04, "Switch 3"), SWITCH(0x08, "Switch 4"),     \
        SWITCH(0x10, "Switch 5"), SWITCH(0x20, "Switch 6"), SWITCH(0x40, "Switch 7"), SWITCH(0x80, "Switch 8")

}  // namespace

const InputPortTemplate input_ports_cloud9[] = {
    PORT_START, label(0x01, 0x01, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x01, "Off"),
    choice(0x00, "On"), lo(0x02, IPT_COIN1), lo(0x04, IPT_COIN2), lo(0x08, IPT_COIN3), bit(0x70, 0x70, IPT_UNUSED),
    bit(0x80, 0x00, IPT_VBLANK),
    PORT_START, lo(0x01, IPT_BUTTON1), lo(0x02, IPT_BUTTON2), lo(0x04, IPT_START1), lo(0x08, IPT_START2),
    bit(0xF0, 0xF0, IPT_UNUSED),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y), analog(0, 0, 30, 30),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X), analog(0, 0, 30, 30),
    PORT_START, EIGHT_SWITCHES,
    PORT_START, EIGHT_SWITCHES,
    LIST_END};

#undef SWITCH
#undef EIGHT_SWITCHES

MachineDescription machine_cloud9 = make_cloud9();

namespace {

const RomModule rom_cloud9[] = {
    ROM_REGION(0x14000, MEMREGION_CPU1),
    ROM_LOAD("cloud9.81.0", 0x6000, 0x2000, 0),
    ROM_LOAD("cloud9.81.1", 0x8000, 0x2000, 0),
    ROM_LOAD("cloud9.81.2", 0xA000, 0x2000, 0),
    ROM_LOAD("cloud9.81.3", 0xC000, 0x2000, 0),
    ROM_LOAD("cloud9.81.4", 0xE000, 0x2000, 0),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("cloud9.89.0", 0x0000, 0x1000, 0),
    ROM_LOAD("cloud9.89.1", 0x1000, 0x1000, 0),
    ROM_LOAD("cloud9.89.2", 0x2000, 0x1000, 0),
    ROM_LOAD("cloud9.89.3", 0x3000, 0x1000, 0),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_cloud9 = {"cloud9", &driver_root, "cloud9", "Cloud 9 (prototype)", "1983", "Atari",
                                        &machine_cloud9, input_ports_cloud9, nullptr, rom_cloud9,
                                        GAME_NO_COCKTAIL_FLIP};
