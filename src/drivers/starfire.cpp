// Star Fire and Fire One: Exidy's Z80 bitmap board of 1979, without sound.
// No checksums are known for these files; the loader checks names and
// lengths.
#include "drivers/starfire.h"

#include "boardvideo/starfire.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"

namespace {

// Describes one Z80 bitmap board for two games. The macro here builds a read and a write table
// with a shared layout, in which only the end of ROM and the two I/O handlers differ. make_machine
// wraps such a pair in a machine description, and each game entry joins its machine to an input
// list and a ROM list. Colour RAM and video RAM go through handlers in both directions, so the CPU
// does not touch them as plain memory.
#define STARFIRE_MAPS(prefix, rom_end, io_w, input_r)                                       \
    const ReadRange prefix##_readmem[] = {                                                   \
        {0x0000, rom_end, MAP_ROM},                                                          \
        {0x8000, 0x83FF, MAP_RAM},                                                           \
        {0x8400, 0x97FF, starfire_scratch_r},                                                \
        {0x9800, 0x9FFF, input_r},                                                           \
        {0xA000, 0xBFFF, starfire_colorram_r},                                               \
        {0xC000, 0xFFFF, starfire_videoram_r},                                               \
        {},                                                                                  \
    };                                                                                       \
    const WriteRange prefix##_writemem[] = {                                                 \
        {0x8000, 0x83FF, MAP_RAM},                                                           \
        {0x8400, 0x8FFF, starfire_scratch_w},                                                \
        {0x9000, 0x9FFF, io_w},                                                              \
        {0xA000, 0xBFFF, starfire_colorram_w},                                               \
        {0xC000, 0xFFFF, starfire_videoram_w},                                               \
        {},                                                                                  \
    };

// The ROM end follows from the file count: 11 pieces of 0x800 bytes end at 0x57FF, and 14 end at
// 0x6FFF. A longer ROM list needs a higher end here. In both games 0x9000-0x97FF is split by
// direction: writes reach the I/O handler, reads the scratch handler.
STARFIRE_MAPS(starfire, 0x57FF, starfire_io_w, starfire_input_r)
STARFIRE_MAPS(fireone, 0x6FFF, fireone_io_w, fireone_input_r)

#undef STARFIRE_MAPS

constexpr MachineDescription make_machine(const ReadRange* readmem, const WriteRange* writemem) {
    MachineDescription m;
    // The 2 asks for starfire_interrupt twice a frame, which at 57 frames a second makes 114 calls
    // a second.
    m.cpu[0] = CpuSlot{CPU_Z80, 2500000, readmem, writemem, nullptr, nullptr, starfire_interrupt, 2, nullptr, 0,
                       nullptr};
    m.frames_per_second = 57.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // The bounds are inclusive, so 0 to 255 shows all 256 columns and lines.
    m.visible_area = {0, 255, 0, 255};
    m.total_colors = 64;
    m.color_table_len = 64;
    // Tells the core that colours change while the game runs; no initial palette function is set
    // here.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = starfire_video_start;
    m.vh_stop = starfire_video_stop;
    m.vh_update = starfire_video_update;
    return m;
}

using namespace port_templates;

// Qualifies the analog bit entry placed just before it in a list, so the two must stay together.
// The sensitivity and key step are packed into the type field beside the keys-follow marker.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

// The default equals the mask, so an untouched switch reads 1 and means Off. With all eight at
// rest the port reads 0xFF.
#define UNKNOWN_SWITCH(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")
#define SWITCH_PORT                                                                                             \
    PORT_START, UNKNOWN_SWITCH(0x01), UNKNOWN_SWITCH(0x02), UNKNOWN_SWITCH(0x04), UNKNOWN_SWITCH(0x08),         \
        UNKNOWN_SWITCH(0x10), UNKNOWN_SWITCH(0x20), UNKNOWN_SWITCH(0x40), UNKNOWN_SWITCH(0x80)

}  // namespace

// Port 0 the switches, port 1 coin, start and fire, ports 2 and 3 the
// stick, port 4 the throttle.
const InputPortTemplate input_ports_starfire[] = {
    SWITCH_PORT,
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_START1), bit(0x04, 0x00, IPT_BUTTON1),
    bit(0xF8, 0x00, IPT_UNKNOWN),
    PORT_START, bit(0xFF, 0x80, IPT_AD_STICK_X), analog_range(0x00, 0xFF, 100, 10),
    PORT_START, bit(0xFF, 0x80, IPT_AD_STICK_Y), analog_range(0x00, 0xFF, 100, 10),
    PORT_START, bit(0xFF, 0x00, IPT_PEDAL), analog_range(0x00, 0xFF, 100, 10),
    LIST_END,
};

// Port 0 the switches, port 1 coins and starts, ports 2 and 3 the two
// players' controls (the board reads one of them by the player select).
const InputPortTemplate input_ports_fireone[] = {
    SWITCH_PORT,
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_START1),
    bit(0x08, 0x00, IPT_START2), bit(0xF0, 0x00, IPT_UNKNOWN),
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_LEFT), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT),
    bit(0x04, 0x00, IPT_BUTTON1), bit(0xF8, 0x00, IPT_UNKNOWN),
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x04, 0x00, IPT_BUTTON1 | IPF_PLAYER2), bit(0xF8, 0x00, IPT_UNKNOWN),
    LIST_END,
};

#undef SWITCH_PORT
#undef UNKNOWN_SWITCH

MachineDescription machine_starfire = make_machine(starfire_readmem, starfire_writemem);
MachineDescription machine_fireone = make_machine(fireone_readmem, fireone_writemem);

namespace {

// The number serves both as text and as a factor: PIECE(starfire, 3) names "starfire.81.3" and
// loads it at 0x1800. Write it as a plain decimal literal, since an expression would end up in the
// file name.
#define PIECE(g, n) ROM_LOAD(#g ".81." #n, 0x800 * (n), 0x800, 0)

// The region spans the Z80's whole 64K address space, although the files fill only 0x0000-0x57FF.
const RomModule rom_starfire[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    PIECE(starfire, 0), PIECE(starfire, 1), PIECE(starfire, 2), PIECE(starfire, 3), PIECE(starfire, 4),
    PIECE(starfire, 5), PIECE(starfire, 6), PIECE(starfire, 7), PIECE(starfire, 8), PIECE(starfire, 9),
    PIECE(starfire, 10),
    ROM_LIST_END(),
};

const RomModule rom_fireone[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    PIECE(fireone, 0), PIECE(fireone, 1), PIECE(fireone, 2), PIECE(fireone, 3), PIECE(fireone, 4),
    PIECE(fireone, 5), PIECE(fireone, 6), PIECE(fireone, 7), PIECE(fireone, 8), PIECE(fireone, 9),
    PIECE(fireone, 10), PIECE(fireone, 11), PIECE(fireone, 12), PIECE(fireone, 13),
    ROM_LIST_END(),
};

#undef PIECE

}  // namespace

// A const object has internal linkage by default; the extern keeps this entry visible to other
// source files. Both games hang directly from driver_root, so neither is a variant of the other.
extern const GameEntry driver_starfire = {"starfire", &driver_root, "starfire", "Star Fire", "1979", "Exidy",
                                          &machine_starfire, input_ports_starfire, nullptr, rom_starfire,
                                          GAME_BROKEN | GAME_SILENT};
extern const GameEntry driver_fireone = {"starfire", &driver_root, "fireone", "Fire One", "1979", "Exidy",
                                         &machine_fireone, input_ports_fireone, nullptr, rom_fireone,
                                         GAME_BROKEN | GAME_SILENT};
