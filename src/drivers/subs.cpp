// Subs board: a 6502 at 756 kHz, 57 frames a second, four NMIs a frame while
// the self-test switch is off; the two monitors of
// src/boardvideo/subs.cpp; no sound (its outputs are accepted). The dials
// report a turn and its direction, paid out one step per read. Two PROMs are
// merged by the game init into the program's first 256 bytes.
//
// No layouts are known for the graphics files: characters are 8 bytes of 8
// pixels, objects 16 rows of two bytes (left byte from the region's second
// half). No checksums are known; the loader checks names and lengths.
#include "drivers/subs.h"

#include "boardvideo/subs.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

struct Knob {
    int32_t pending = 0;
    int32_t state = 0;
    int32_t last = 0;
};
Knob knobs[2];

uint32_t subs_knob(Knob& k, int32_t port) {
    const int32_t dial = int32_t(read_input_port(port) & 0xFF);
    int32_t d = dial - k.last;
    k.last = dial;
    if (d > 128) d -= 256;
    else if (d < -128) d += 256;
    k.pending += d / 4;
    if (k.pending >= 1) {
        k.state = 0xC0;
        k.pending -= 1;
    } else if (k.pending < 0) {
        k.state = 0x80;
        k.pending += 1;
    }
    return uint32_t(k.state);
}

void subs_machine_reset() {
    for (Knob& k : knobs) k.pending = k.state = 0;
}

void subs_merge_proms() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (!rom || memory_region_size(MEMREGION_CPU1) < 0x10000) return;
    for (int32_t i = 0; i < 256; i++) rom[0x2000 + i] = uint8_t(rom[0x9000 + i] + 16 * rom[0x8000 + i]);
}

uint32_t subs_panel_r(uint32_t offset) { return ((read_input_port(2) >> (offset & 7)) & 1) << 7; }
uint32_t subs_option_pair_r(uint32_t offset) { return (read_input_port(0) >> (6 - 2 * (offset & 3))) & 3; }

void led_w(int32_t led, uint32_t offset) {
    const bool on = !(offset & 1);
    host_led_set(led, on ? 1 : 0);
    logerror("LED %d %s\n", int(led), on ? "ON" : "OFF");
}
void subs_led_a_w(uint32_t offset, uint32_t) { led_w(0, offset); }
void subs_led_b_w(uint32_t offset, uint32_t) { led_w(1, offset); }
void subs_nop_w(uint32_t, uint32_t) {}

}  // namespace

uint32_t subs_knob_switch_r(uint32_t offset) {
    const uint32_t k = offset & 7;
    if (k < 4) return ((read_input_port(1) >> k) & 1) << 7;
    const uint32_t v = subs_knob(knobs[k < 6 ? 0 : 1], k < 6 ? 3 : 4);
    return (k & 1) ? (v & 0x80) : ((v << 1) & 0x80);
}

void subs_knob_clear_w(uint32_t, uint32_t) { knobs[0].state = knobs[1].state = 0; }

int32_t subs_nmi_source() { return (read_input_port(2) & 0x40) ? interrupt_gen_nmi() : interrupt_gen_none(); }

void subs_reset_for_tests() {
    for (Knob& k : knobs) k = Knob{};
}

namespace {

const ReadRange subs_readmem[] = {
    {0x0000, 0x0007, subs_knob_switch_r},
    {0x0020, 0x0027, subs_panel_r},
    {0x0060, 0x0063, subs_option_pair_r},
    {0x0000, 0x01FF, MAP_RAM},
    {0x0800, 0x0BFF, MAP_RAM},
    {0x2000, 0x3FFF, MAP_ROM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange subs_writemem[] = {
    {0x0000, 0x0000, subs_nop_w},
    {0x0020, 0x0020, subs_knob_clear_w},
    {0x0060, 0x0061, subs_led_a_w},
    {0x0062, 0x0063, subs_led_b_w},
    {0x0064, 0x0065, subs_nop_w},
    {0x0066, 0x0067, subs_nop_w},
    {0x0068, 0x0069, subs_nop_w},
    {0x006A, 0x006B, subs_nop_w},
    {0x006C, 0x006D, subs_right_polarity_w},
    {0x006E, 0x006F, subs_left_polarity_w},
    {0x0090, 0x009F, generic_spriteram_w, &spriteram, &spriteram_size},
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x0BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x2000, 0x3FFF, MAP_ROM},
    {},
};

constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 256;
    l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
// The left eight pixels of each row come from the region's second half.
constexpr GraphicsLayout make_objectlayout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 64;
    l.planes = 1;
    for (uint32_t x = 0; x < 16; x++) l.xoffset[x] = x < 8 ? 0x2000 + x : x - 8;
    for (uint32_t y = 0; y < 16; y++) l.yoffset[y] = 8 * y;
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout charlayout = make_charlayout();
constexpr GraphicsLayout objectlayout = make_objectlayout();

const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 2},
    {MEMREGION_GFX2, 0, &objectlayout, 0, 2},
    {},
};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 756000, subs_readmem, subs_writemem, nullptr, nullptr, subs_nmi_source, 4, nullptr,
                       0, nullptr};
    m.frames_per_second = 57.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = subs_machine_reset;
    m.screen_width = 512;
    m.screen_height = 256;
    m.visible_area = {0, 511, 0, 255};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 4;
    m.color_table_len = 4;
    m.vh_init_palette = subs_build_palette;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = subs_video_refresh;
    return m;
}

const RomModule rom_subs[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("subs.81.0", 0x2800, 0x0800, 0),
    ROM_LOAD("subs.81.1", 0x3000, 0x0800, 0),
    ROM_LOAD("subs.81.2", 0x3800, 0x0800, 0),
    ROM_RELOAD(0xF800, 0x0800),
    ROM_LOAD("subs.81.3", 0x8000, 0x0100, 0),
    ROM_LOAD("subs.81.4", 0x9000, 0x0100, 0),
    ROM_REGION(0x0800, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("subs.89.0", 0x0000, 0x0800, 0),
    ROM_REGION(0x0800, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("subs.8a.0", 0x0000, 0x0400, 0),
    ROM_LOAD("subs.8a.1", 0x0400, 0x0400, 0),
    ROM_LIST_END(),
};

using namespace port_templates;

constexpr InputPortTemplate dial(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

#define PAIR(mask, shift, name)                                                                                \
    label(mask, 0x00, name), choice(0x00, "0"), choice(1 << shift, "1"), choice(2 << shift, "2"),             \
        choice(3 << shift, "3")

}  // namespace

// Port 0: the five options in the order named, the first two one bit each,
// the others a pair each; port 1 two unnamed bits and tilt (bit 2); port 2
// coin 1, start 1, coin 2, start 2, vblank (bit 4), fire 1, self test (bit
// 6, active low), fire 2; ports 3 and 4 the dials. Active high otherwise.
const InputPortTemplate input_ports_subs[] = {
    PORT_START, label(0x01, 0x00, "Demo Sounds"), choice(0x00, "0"), choice(0x01, "1"),
    label(0x02, 0x00, "Credit/Time"), choice(0x00, "0"), choice(0x02, "1"), PAIR(0x0C, 2, "Language"),
    PAIR(0x30, 4, "Free Play"), PAIR(0xC0, 6, "Game Length"),
    PORT_START, bit(0x03, 0x00, IPT_UNUSED), bit(0x04, 0x00, IPT_TILT), bit(0xF8, 0x00, IPT_UNUSED),
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_START1), bit(0x04, 0x00, IPT_COIN2),
    bit(0x08, 0x00, IPT_START2), bit(0x10, 0x00, IPT_VBLANK), bit(0x20, 0x00, IPT_BUTTON1),
    bit(0x40, 0x40, IPT_SERVICE, "Self Test"), bit(0x80, 0x00, IPT_BUTTON1 | IPF_PLAYER2),
    PORT_START, bit(0xFF, 0x00, IPT_DIAL), dial(100, 10),
    PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_PLAYER2), dial(100, 10),
    LIST_END,
};
#undef PAIR

MachineDescription machine_subs = make_machine();

extern const GameEntry driver_subs = {"subs", &driver_root, "subs", "Subs", "1977", "Atari", &machine_subs,
                                      input_ports_subs, subs_merge_proms, rom_subs, GAME_SILENT};
