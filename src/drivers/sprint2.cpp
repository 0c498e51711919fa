// Sprint 1 and Sprint 2 board: a 6502 at 333 kHz, a 32 x 32 character
// playfield and four cars (src/boardvideo/sprint2.cpp), no sound. The
// steering wheels are dials: the board tells the game only that a wheel
// turned and which way, paid out one step per read. The gear shifters are
// sampled on every switch-bank read; the lowest pressed gear wins and a
// released shifter keeps its gear.
//
// No layouts are known for the graphics files: characters are 8 bytes of 8
// pixels (bit 7 leftmost), cars 16 bytes of two-byte rows. No checksums are
// known; the loader checks names and lengths.
#include "drivers/sprint2.h"

#include "boardvideo/sprint2.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Turns the board's memory-mapped reads and writes into port lookups and small pieces of state,
// and supplies the maps, ROM lists, port lists and machine records for two games. A switch-bank
// read refreshes the latched gear before it answers. A steering read turns dial movement into
// queued steps held in a Wheel, and the game's clear write resets only the reported state. Crash
// bits are shared with the board's video code, and the handlers here only report or clear them.
// Both games use one write map but differ in read map, refresh function, ports and ROM files.
struct Wheel {
    int32_t pending = 0;
    int32_t state = 0xFF;
    int32_t prev = 0;
};
Wheel wheels[2];
int32_t sprint2_sync_phase = 0;

// Samples a shifter: the first set bit of the four wins; none keeps the gear.
void sample_gear(uint32_t bits, int32_t& pos) {
    // Bits are tried from the lowest up, so 0x06 (gears 2 and 3 together) stops at bit 1 and
    // stores 2. Stored gears run from 1 to 4.
    for (int32_t g = 0; g < 4; g++) {
        if (bits & (1u << g)) {
            pos = g + 1;
            return;
        }
    }
}

// Moves one two-bit option field of port 0 up to bits 6-7, chosen by the low two offset bits. With
// dips at 0x24, offset 0x11 gives 0x04 << 4 = 0x40 and offset 0x12 gives 0x20 << 2 = 0x80.
uint32_t option_pair(uint32_t offset) {
    const uint32_t dips = read_input_port(0) & 0xFF;
    switch (offset & 3) {
        case 0x00: return (dips & 0x03) << 6;
        case 0x01: return (dips & 0x0C) << 4;
        case 0x02: return (dips & 0x30) << 2;
        default: return dips & 0xC0;
    }
}

// Two eight-byte windows hold the options. option_pair looks only at the low two bits, so the four
// pairs appear twice in each window.
bool is_option_offset(uint32_t offset) { return (offset >= 0x10 && offset <= 0x17) || (offset >= 0x30 && offset <= 0x37); }

// The result is 0x00 or 0x80. The buttons in port 2 are active low, so a pressed one reads 0x00.
inline uint32_t to_bit7(uint32_t port, int bit) { return ((port >> bit) & 1) << 7; }

}  // namespace

uint32_t sprint2_switch_bank_r(uint32_t offset) {
    // The read map repeats this 64-byte block four times; the mask keeps the switch below within
    // one block.
    offset &= 0x3F;
    const uint32_t gears = read_input_port(1);
    // Sampling comes before the option return, so even an option read updates both shifters.
    // Moving it below that return would miss gear changes during such reads.
    sample_gear(gears & 0x0F, sprint2_shift_pos1);
    sample_gear((gears >> 4) & 0x0F, sprint2_shift_pos2);
    if (is_option_offset(offset)) return option_pair(offset);
    const uint32_t port2 = read_input_port(2);
    switch (offset) {
        // The selected gear reads 0x00 and the others 0x80. Gear 4 has no offset of its own: it
        // shows as 0x80 at all three of a player's offsets.
        case 0x18: return sprint2_shift_pos1 == 1 ? 0x00 : 0x80;
        case 0x19: return sprint2_shift_pos2 == 1 ? 0x00 : 0x80;
        case 0x1A: return sprint2_shift_pos1 == 2 ? 0x00 : 0x80;
        case 0x1B: return sprint2_shift_pos2 == 2 ? 0x00 : 0x80;
        case 0x1C: return sprint2_shift_pos1 == 3 ? 0x00 : 0x80;
        case 0x1D: return sprint2_shift_pos2 == 3 ? 0x00 : 0x80;
        case 0x28: case 0x29: case 0x2A: return to_bit7(port2, int(offset - 0x28));
        // Offset 0x2C continues at port bit 3, so 0x2D reads bit 4, which is Start 2. Offset 0x2B
        // lies between the two groups and falls through to 0xFF.
        case 0x2C: case 0x2D: case 0x2E: return to_bit7(port2, int(offset - 0x2C + 3));
        default: return 0xFF;
    }
}

uint32_t sprint1_switch_bank_r(uint32_t offset) {
    offset &= 0x3F;
    sample_gear(read_input_port(1) & 0x0F, sprint2_shift_pos1);
    if (is_option_offset(offset)) return option_pair(offset);
    const uint32_t port2 = read_input_port(2);
    switch (offset) {
        case 0x28: return sprint2_shift_pos1 == 1 ? 0x00 : 0x80;
        case 0x29: return sprint2_shift_pos2 == 1 ? 0x00 : 0x80;
        case 0x2A: return sprint2_shift_pos1 == 2 ? 0x00 : 0x80;
        // The three offsets map to port 2 bits 0 to 2: gas, self test and Start 1 in this game's
        // port list.
        case 0x2B: case 0x2C: case 0x2D: return to_bit7(port2, int(offset - 0x2B));
        default: return 0xFF;
    }
}

// The coin inputs are active low in bits 6-7, so an idle port reads 0xFF and coin 1 alone gives
// 0xBF.
uint32_t sprint2_coin_port_r(uint32_t) { return read_input_port(4) & 0xFF; }

// Queues the movement since the last read, then pays out at most one step. With no step queued,
// the last direction is reported again until the game's clear write sets 0xFF.
uint32_t read_wheel(Wheel& w, int32_t port) {
    const int32_t dial = int32_t(read_input_port(port) & 0xFF);
    int32_t d = dial - w.prev;
    w.prev = dial;
    // The dial is an eight-bit value that wraps, so the shorter way round is taken. From 250 to 6
    // the raw difference is -244, which becomes +12.
    if (d > 128) d -= 256;
    else if (d < -128) d += 256;
    // Four dial counts make one step. A movement of +12 queues 3 steps, so this read and the next
    // two each report 0x7F if the dial then rests.
    w.pending += d / 4;
    if (w.pending >= 1) {
        w.state = 0x7F;
        w.pending -= 1;
    } else if (w.pending < 0) {
        // The queue is signed: falling steps are negative and count back up towards zero.
        w.state = 0x3F;
        w.pending += 1;
    }
    return uint32_t(w.state);
}

uint32_t sprint2_wheel1_r(uint32_t) { return read_wheel(wheels[0], 5); }
uint32_t sprint2_wheel2_r(uint32_t) { return read_wheel(wheels[1], 6); }

uint32_t sprint2_frame_sync_r(uint32_t) {
    // The phase advances before it is tested, so from 0 the first two reads give phases 1 and 2,
    // and the third returns to 0 and sets bit 7.
    sprint2_sync_phase = (sprint2_sync_phase + 1) % 3;
    // The port's own bit 7 is unused and idles at 1; masking it off leaves that bit to the phase
    // alone. Bit 6 still carries vblank.
    return (read_input_port(3) & 0x7F) | (sprint2_sync_phase == 0 ? 0x80 : 0);
}

// Reading leaves the crash bits set; they go back to zero through the matching clear write.
uint32_t sprint2_crash0_r(uint32_t) { return uint32_t(sprint2_crash_bits0); }
uint32_t sprint2_crash1_r(uint32_t) { return uint32_t(sprint2_crash_bits1); }

// Any nonzero byte lights the lamp, not just bit 0.
void sprint2_led_a_w(uint32_t, uint32_t data) { host_led_set(0, data ? 1 : 0); }
void sprint2_led_b_w(uint32_t, uint32_t data) { host_led_set(1, data ? 1 : 0); }
void sprint2_crash0_clear_w(uint32_t, uint32_t) { sprint2_crash_bits0 = 0; }
void sprint2_crash1_clear_w(uint32_t, uint32_t) { sprint2_crash_bits1 = 0; }
// Only the reported state is reset. Queued steps and the last dial position stay, so a turn not
// yet fully paid out continues on the next read.
void sprint2_wheel1_clear_w(uint32_t, uint32_t) { wheels[0].state = 0xFF; }
void sprint2_wheel2_clear_w(uint32_t, uint32_t) { wheels[1].state = 0xFF; }

namespace {

// Builds a read map whose one difference between games is the switch-bank handler. The input block
// at 0x0800 is listed four times, up to 0x0BFF. The range at 0xFFF0 is needed because the 6502
// fetches its vectors from 0xFFFA-0xFFFF.
#define SPRINT_READMEM(name, switch_bank)                                                                    \
    const ReadRange name[] = {                                                                               \
        {0x0000, 0x03FF, MAP_RAM},          {0x0400, 0x07FF, MAP_RAM},                                       \
        {0x0800, 0x083F, switch_bank},      {0x0840, 0x087F, sprint2_coin_port_r},                           \
        {0x0880, 0x08BF, sprint2_wheel1_r}, {0x08C0, 0x08FF, sprint2_wheel2_r},                              \
        {0x0900, 0x093F, switch_bank},      {0x0940, 0x097F, sprint2_coin_port_r},                           \
        {0x0980, 0x09BF, sprint2_wheel1_r}, {0x09C0, 0x09FF, sprint2_wheel2_r},                              \
        {0x0A00, 0x0A3F, switch_bank},      {0x0A40, 0x0A7F, sprint2_coin_port_r},                           \
        {0x0A80, 0x0ABF, sprint2_wheel1_r}, {0x0AC0, 0x0AFF, sprint2_wheel2_r},                              \
        {0x0B00, 0x0B3F, switch_bank},      {0x0B40, 0x0B7F, sprint2_coin_port_r},                           \
        {0x0B80, 0x0BBF, sprint2_wheel1_r}, {0x0BC0, 0x0BFF, sprint2_wheel2_r},                              \
        {0x0C00, 0x0FFF, sprint2_frame_sync_r}, {0x1000, 0x13FF, sprint2_crash0_r},                          \
        {0x1400, 0x17FF, sprint2_crash1_r}, {0x2000, 0x3FFF, MAP_ROM},                                       \
        {0xFFF0, 0xFFFF, MAP_ROM},          {},                                                              \
    };
SPRINT_READMEM(sprint1_readmem, sprint1_switch_bank_r)
SPRINT_READMEM(sprint2_readmem, sprint2_switch_bank_r)
#undef SPRINT_READMEM

const WriteRange sprint2_writemem[] = {
    {0x0010, 0x0013, MAP_RAM, &sprint2_car_x_ram},
    {0x0018, 0x001F, MAP_RAM, &sprint2_car_y_ram},
    {0x0000, 0x03FF, MAP_RAM},
    {0x0400, 0x07FF, generic_videoram_w, &videoram, &videoram_size},
    {0x0C00, 0x0C2F, MAP_RAM},
    {0x0C30, 0x0C3F, sprint2_led_a_w},
    {0x0C40, 0x0C4F, sprint2_led_b_w},
    {0x0C60, 0x0C6F, MAP_RAM},
    {0x0C80, 0x0CFF, MAP_NOP},
    {0x0D00, 0x0D7F, sprint2_crash0_clear_w},
    {0x0D80, 0x0DFF, sprint2_crash1_clear_w},
    {0x0E00, 0x0E7F, sprint2_wheel1_clear_w},
    {0x0E80, 0x0EFF, sprint2_wheel2_clear_w},
    {0x0F00, 0x0F7F, MAP_RAM},
    {0x2000, 0x3FFF, MAP_ROM},
    {},
};

// Offsets are in bits. A width of 8 gives rows 8 bits apart and 64 bits (8 bytes) per character; a
// width of 16 gives 128 bits (16 bytes) per car.
constexpr GraphicsLayout make_layout(int32_t width, uint32_t total) {
    GraphicsLayout l;
    l.width = width;
    l.height = 8;
    l.total = total;
    l.planes = 1;
    for (int32_t x = 0; x < width; x++) l.xoffset[x] = uint32_t(x);
    for (int32_t y = 0; y < 8; y++) l.yoffset[y] = uint32_t(y * width);
    l.charincrement = uint32_t(8 * width);
    return l;
}
constexpr GraphicsLayout charlayout = make_layout(8, 64);
constexpr GraphicsLayout carlayout = make_layout(16, 32);

const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 2},
    {MEMREGION_GFX2, 0, &carlayout, 4, 4},
    {},
};

// Everything except the read map and the refresh function is common to both games, so a change
// here affects both.
MachineDescription make_machine(const ReadRange* readmem, void (*update)(Bitmap*, int32_t)) {
    MachineDescription m;
    // One IRQ is requested per frame. At 333,333 Hz and 60 frames a second the CPU gets about
    // 5,555 cycles between them.
    m.cpu[0] = CpuSlot{CPU_M6502, 333333, readmem, sprint2_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 255};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 4;
    // One-plane graphics use two entries per colour: two character colours fill entries 0-3 and
    // four car colours fill 4-11, 12 in all.
    m.color_table_len = 12;
    m.vh_init_palette = sprint2_build_palette;
    m.vh_start = sprint2_video_open;
    m.vh_stop = sprint2_video_close;
    m.vh_update = update;
    return m;
}

// Each ROM_RELOAD repeats the file loaded just before it, so the order matters. The last program
// file appears at 0x3800 and again at 0xF800, which puts its final bytes under the CPU vectors:
// 0xFFFC holds the same byte as 0x3FFC.
#define SPRINT_ROMS(name)                                                                                     \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(name ".81.0", 0x2000, 0x0800, 0),                           \
        ROM_LOAD(name ".81.1", 0x2800, 0x0800, 0), ROM_LOAD(name ".81.2", 0x3000, 0x0800, 0),                 \
        ROM_RELOAD(0xF000, 0x0800), ROM_LOAD(name ".81.3", 0x3800, 0x0800, 0), ROM_RELOAD(0xF800, 0x0800),     \
        ROM_REGION(0x0400, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(name ".89.0", 0x0000, 0x0400, 0),     \
        ROM_REGION(0x0400, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(name ".8a.0", 0x0000, 0x0400, 0),     \
        ROM_LIST_END()
const RomModule rom_sprint1[] = {SPRINT_ROMS("sprint1")};
const RomModule rom_sprint2[] = {SPRINT_ROMS("sprint2")};
#undef SPRINT_ROMS

using namespace port_templates;

// The entry has no mask or default of its own; it carries dial settings and has to follow the
// IPT_DIAL entry it belongs to.
constexpr InputPortTemplate dial(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

// Port 0: the five options in the order named. The first two take one bit
// each (read together by the first pair reader), the others a pair each.
#define OPTIONS(first)                                                                                         \
    PORT_START, label(0x01, 0x00, first), choice(0x00, "0"), choice(0x01, "1"),                               \
        label(0x02, 0x00, "Oil Slicks"), choice(0x00, "0"), choice(0x02, "1"),                                \
        label(0x0C, 0x00, "Coinage"), choice(0x00, "0"), choice(0x04, "1"), choice(0x08, "2"), choice(0x0C, "3"), \
        label(0x30, 0x00, "Extended Play"), choice(0x00, "0"), choice(0x10, "1"), choice(0x20, "2"),          \
        choice(0x30, "3"), label(0xC0, 0x00, "Game Length"), choice(0x00, "0"), choice(0x40, "1"),            \
        choice(0x80, "2"), choice(0xC0, "3")
// Active high, as sample_gear expects. Shift 0 puts a player in bits 0-3 and shift 4 in bits 4-7,
// so player 2's second gear is 0x02 << 4 = 0x20.
#define GEARS(player, shift)                                                                                   \
    bit(0x01 << shift, 0x00, IPT_BUTTON2 | player, "Gear 1"), bit(0x02 << shift, 0x00, IPT_BUTTON3 | player, "Gear 2"), \
        bit(0x04 << shift, 0x00, IPT_BUTTON4 | player, "Gear 3"),                                             \
        bit(0x08 << shift, 0x00, IPT_BUTTON5 | player, "Gear 4")
// Supplies ports 3, 4 and 5. Handlers address ports by position, so this must follow port 2
// directly, with port 6 after it.
#define COMMON_TAIL                                                                                            \
    PORT_START, bit(0x40, 0x00, IPT_VBLANK), bit(0xBF, 0xBF, IPT_UNUSED),                                     \
        PORT_START, bit(0x3F, 0x3F, IPT_UNUSED), bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2),       \
        PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_PLAYER1), dial(100, 10)

}  // namespace

// Ports: 0 options, 1 gear shifters (active high), 2 gas, self test and
// starts (active low), 3 vblank in bit 6, 4 coins in bits 6-7 (active low),
// 5 player 1's dial, 6 player 2's dial (Sprint 1: 0xFF).
const InputPortTemplate input_ports_sprint1[] = {
    OPTIONS("Change Track"),
    PORT_START, GEARS(IPF_PLAYER1, 0), bit(0xF0, 0x00, IPT_UNUSED),
    PORT_START, bit(0x01, 0x01, IPT_BUTTON1 | IPF_PLAYER1, "Gas"), bit(0x02, 0x02, IPT_SERVICE, "Self Test"),
    bit(0x04, 0x04, IPT_START1), bit(0xF8, 0xF8, IPT_UNUSED),
    COMMON_TAIL,
    PORT_START, bit(0xFF, 0xFF, IPT_UNUSED),
    LIST_END,
};

// The bit order in port 2 is tied to the offsets in sprint2_switch_bank_r: bits 0-2 answer at
// 0x28-0x2A and bits 3-5 at 0x2C-0x2E.
const InputPortTemplate input_ports_sprint2[] = {
    OPTIONS("Tracks on Demo"),
    PORT_START, GEARS(IPF_PLAYER1, 0), GEARS(IPF_PLAYER2, 4),
    PORT_START, bit(0x01, 0x01, IPT_BUTTON1 | IPF_PLAYER1, "Gas"), bit(0x02, 0x02, IPT_BUTTON1 | IPF_PLAYER2, "Gas"),
    bit(0x04, 0x04, IPT_SERVICE, "Self Test"), bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_BUTTON6 | IPF_PLAYER1, "Track Select"), bit(0xC0, 0xC0, IPT_UNUSED),
    COMMON_TAIL,
    PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_PLAYER2), dial(100, 10),
    LIST_END,
};
#undef OPTIONS
#undef GEARS
#undef COMMON_TAIL

MachineDescription machine_sprint1 = make_machine(sprint1_readmem, sprint1_video_refresh);
MachineDescription machine_sprint2 = make_machine(sprint2_readmem, sprint2_video_refresh);

void sprint2_reset_for_tests() {
    // A fresh Wheel has its last position at 0, so a dial already at 64 queues 16 steps on the
    // first read afterwards.
    wheels[0] = wheels[1] = Wheel{};
    sprint2_sync_phase = 0;
    sprint2_video_reset_for_tests();
}

// A const at namespace scope has internal linkage by default; extern makes the entry visible to
// other units.
extern const GameEntry driver_sprint1 = {"sprint2", &driver_root, "sprint1", "Sprint 1", "1978", "Atari",
                                         &machine_sprint1, input_ports_sprint1, nullptr, rom_sprint1, GAME_SILENT};
extern const GameEntry driver_sprint2 = {"sprint2", &driver_sprint1, "sprint2", "Sprint 2", "1976", "Atari",
                                         &machine_sprint2, input_ports_sprint2, nullptr, rom_sprint2, GAME_SILENT};
