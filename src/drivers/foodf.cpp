// Food Fight board: one 68000 at 6 MHz (four level-1 interrupts a frame and a
// level-2 one 100 microseconds after the last), the playfield and motion
// objects of boardvideo/foodf, three POKEYs, the analog sticks behind one
// multiplexer, and the 4-bit NVRAM.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/foodf.h"

#include "boardlogic/foodf.h"
#include "boardlogic/nibble_nvram.h"
#include "boardvideo/foodf.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/pokey.h"
#include "video/gfxdecode.h"

namespace {

// Describes a single-CPU game: address tables route the 68000's accesses to the video, sound,
// stick and saved-memory handlers, and a machine record binds them to the graphics layouts. The
// sticks take two steps: a write at 0x944000-0x944007 selects a channel, and a later read at
// 0x940000-0x940007 returns it. The zero reader answers two address ranges that have no other read
// handler.
uint32_t read_zero(uint32_t) { return 0; }

// MAP_BANK1 and MAP_BANK2 appear in both tables, so reads and writes of each range meet the same
// memory; the palette has no read range.
const ReadRange foodf_readmem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x014000, 0x01BFFF, MAP_BANK1},
    {0x01C000, 0x01CFFF, MAP_BANK2},
    {0x800000, 0x8007FF, foodf_playfield_r},
    {0x900000, 0x9001FF, nibble_nvram_r},
    {0x940000, 0x940007, foodf_analog_r},
    {0x948000, 0x948003, foodf_in4_r},
    {0x94C000, 0x94C003, read_zero},
    {0x958000, 0x958003, read_zero},
    {0xA40000, 0xA4001F, foodf_pokey1_r},
    {0xA80000, 0xA8001F, foodf_pokey2_r},
    {0xAC0000, 0xAC001F, foodf_pokey3_r},
    {},
};

const WriteRange foodf_writemem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x014000, 0x01BFFF, MAP_BANK1},
    {0x01C000, 0x01CFFF, MAP_BANK2, &foodf_mo_ram, &foodf_mo_ram_size},
    {0x800000, 0x8007FF, foodf_playfield_w, &foodf_playfield, &foodf_playfield_size},
    {0x900000, 0x9001FF, nibble_nvram_w},
    {0x944000, 0x944007, foodf_analog_select_w},
    {0x948000, 0x948003, MAP_NOP},
    {0x950000, 0x9501FF, foodf_palette_w, &foodf_palette_ram},
    {0x954000, 0x954003, MAP_NOP},
    {0x958000, 0x958003, MAP_NOP},
    {0xA40000, 0xA4001F, foodf_pokey1_w},
    {0xA80000, 0xA8001F, foodf_pokey2_w},
    {0xAC0000, 0xAC001F, foodf_pokey3_w},
    {},
};

// The two planes are the two halves of each byte, and a tile's left four pixels come from its
// second 8 bytes: pixel 0 of row 1 uses bits 72 and 76. At 16 bytes each, 512 tiles fill 0x2000
// bytes.
constexpr GraphicsLayout make_playfield_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 512;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    for (uint32_t i = 0; i < 4; i++) {
        l.xoffset[i] = 64 + i;
        l.xoffset[i + 4] = i;
    }
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = i * 8;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout make_object_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 256;
    l.planes = 2;
    l.planeoffset[0] = 0x2000 * 8;  // the second 8 KB half
    l.planeoffset[1] = 0;
    for (uint32_t i = 0; i < 8; i++) {
        // The left half of an object is in the second 16 bytes and the right half in the first.
        // One plane takes 32 bytes, so 256 objects fill each 8 KB half.
        l.xoffset[i] = 128 + i;
        l.xoffset[i + 8] = i;
    }
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = i * 8;
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout playfield_layout = make_playfield_layout();
constexpr GraphicsLayout object_layout = make_object_layout();

const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &playfield_layout, 0, 64},
    {int(MEMREGION_GFX2), 0, &object_layout, 0, 64},
    {},
};

const POKEYConfig foodf_pokey_interface = {3, 600000, {33, 33, 33}, {}, {}, {}, {}, {}};

MachineDescription make_machine() {
    MachineDescription m;
    // foodf_interrupt is called four times a frame, about 25000 CPU cycles apart at 60 frames a
    // second.
    m.cpu[0] = CpuSlot{CPU_M68000, 6000000, foodf_readmem, foodf_writemem, nullptr, nullptr,
                       foodf_interrupt, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 223};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = foodf_palette_setup;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = foodf_video_start;
    m.vh_stop = foodf_video_stop;
    m.vh_update = foodf_video_update;
    m.sound[0] = SoundSlot{SOUND_POKEY, &foodf_pokey_interface};
    m.nvram_handler = nibble_nvram_handler;
    return m;
}

using namespace port_templates;

// Default equals mask, so an idle input reads 1 and a press reads 0.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// Reuses the mask and default fields for the lowest and highest stick value, and packs sensitivity
// and key step into the type. It qualifies the entry before it, so it has to follow a stick's bit
// entry.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}
// A stick rests at 0x7F, the middle of its 0x00-0xFF range.
#define STICK(type) PORT_START, bit(0xFF, 0x7F, type), analog_range(0x00, 0xFF, 100, 10)

// Ports are numbered by position: both X axes are 0 and 1, both Y axes 2 and 3, and the digital
// inputs 4.
const InputPortTemplate input_ports_foodf[] = {
    STICK(IPT_AD_STICK_X),
    STICK(IPT_AD_STICK_X | IPF_PLAYER2),
    STICK(IPT_AD_STICK_Y),
    STICK(IPT_AD_STICK_Y | IPF_PLAYER2),
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_START1), lo(0x08, IPT_START2),
    lo(0x10, IPT_COIN3), lo(0x20, IPT_BUTTON1), lo(0x40, IPT_BUTTON1 | IPF_PLAYER2),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END};

#undef STICK

// The two program files as one pair of even and odd bytes.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// Each program file fills every second byte: foodf.81.0 supplies the even addresses, the high half
// of each 68000 word, and foodf.81.1 the odd ones.
const RomModule rom_foodf[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("foodf.81.0", 0x00000, 0x8000 | ALT, 0),
    ROM_LOAD("foodf.81.1", 0x00001, 0x8000 | ALT, 0), ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("foodf.89.0", 0x0000, 0x2000, 0), ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("foodf.8a.0", 0x0000, 0x4000, 0), ROM_LIST_END()};

}  // namespace

MachineDescription machine_foodf = make_machine();
// The list itself is local to this file, so this pointer gives other files a way to reach it.
const InputPortTemplate* const foodf_input_list = input_ports_foodf;

extern const GameEntry driver_foodf = {"foodf", &driver_root, "foodf", "Food Fight", "1982", "Atari",
                                       &machine_foodf, input_ports_foodf, nullptr, rom_foodf,
                                       GAME_NO_COCKTAIL_FLIP};
