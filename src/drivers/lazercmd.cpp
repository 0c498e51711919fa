// The Lazer Command board: a slow S2650 (224 kHz) whose SENSE input toggles
// every 8,192 of the 128 timer calls a frame; program ROMs hold the high and
// low nibbles of each byte apart (inverted), and the 8 x 8 character ROM
// becomes 256 characters of 8 x 10 with grid lines. One bit of sound to a
// DAC. Video: src/boardvideo/lazercmd.cpp.
#include "drivers/lazercmd.h"

#include "boardvideo/lazercmd.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/s2650/s2650.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Rebuilds both games' ROMs into usable bytes and characters at start-up, then serves their
// hardware window at 0x1F00 to 0x1F03 and the timer that drives SENSE. Writes to the window pass
// through a parity step chosen by game into one common handler, which feeds the DAC and moves the
// marker. These three values persist between calls and the init functions leave them alone, so a
// later start carries on from the old count unless lazercmd_reset_for_test runs.
int32_t sense_count = 0, sense_toggle = 0, sound_bit = 0;

// The bit swings the output between two levels, 0 and 255; the copy kept here is what
// lazercmd_sound_bit reports.
void sound_out(int32_t bit) {
    sound_bit = bit;
    DAC_write_8bit_unipolar(0, bit ? 255 : 0);
}

// Common end of both games' writes. The caller has already worked `bit` out of `data`; it matters
// at offset 0 alone, and offset 3 is dropped.
void hardware_w(uint32_t offset, uint32_t data, int32_t bit) {
    switch (offset & 3) {
        case 0: sound_out(bit); break;
        case 1:
            // Marked before the store, while the coordinates still hold the marker's old place;
            // the other way round, the old spot would go unmarked.
            lazercmd_mark_marker_area();
            lazercmd_marker_y = uint8_t(data);
            break;
        case 2:
            lazercmd_mark_marker_area();
            lazercmd_marker_x = uint8_t(data);
            break;
        default: break;
    }
}

// High nibbles from `size` bytes at the region's start, low nibbles from
// `distance` further on, the result inverted.
void merge_nibbles(int32_t size, int32_t distance) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // Meadows Lanes needs 0x4000 + 0x4000 bytes, exactly its 0x8000 region. A missing or shorter
    // region is left as loaded.
    if (!rom || memory_region_size(MEMREGION_CPU1) < size + distance) return;
    // Example: 0x05 and 0x0A join as 0x5A and are stored as 0xA5. The result replaces the
    // high-nibble byte, so a second pass over the same region would spoil it.
    for (int32_t i = 0; i < size; i++) rom[i] = uint8_t(~((rom[i] << 4) | (rom[i + distance] & 0x0F)));
}

// 64 characters of 8 x 8 at 0xA00 become 256 of 8 x 10 at 0: plain, with row
// 9 cleared, with bit 0 cleared, and with both.
void build_characters() {
    uint8_t* gfx = memory_region_base(MEMREGION_GFX1);
    if (!gfx || memory_region_size(MEMREGION_GFX1) < 0xC00) return;
    for (int k = 0; k < 64; k++)
        for (int r = 0; r < 10; r++) {
            // The output takes 256 * 10 = 0xA00 bytes and ends just below the source, so building
            // in place overwrites no character still to be read. Rows 8 and 9 have no source byte
            // and start as solid 0xFF.
            const uint8_t b = r < 8 ? gfx[0xA00 + 8 * k + r] : 0xFF;
            gfx[10 * k + r] = b;
            // For k = 1 the four copies start at bytes 10, 650, 1290 and 1930, and their row 9
            // holds 0xFF, 0x00, 0xFE and 0x00.
            gfx[10 * (64 + k) + r] = r == 9 ? 0 : b;
            gfx[10 * (128 + k) + r] = b & 0xFE;
            gfx[10 * (192 + k) + r] = r == 9 ? 0 : (b & 0xFE);
        }
}

}  // namespace

void lazercmd_reset_for_test() {
    sense_count = sense_toggle = sound_bit = 0;
    lazercmd_video_reset_for_test();
}

int32_t lazercmd_sound_bit() { return sound_bit; }

// Offsets 2 and 3 do not follow the port numbers: 2 gives port 4 and 3 gives port 3. The switches,
// port 2, come in through the S2650 data port instead.
uint32_t lazercmd_hardware_r(uint32_t offset) {
    switch (offset & 3) {
        case 0: return read_input_port(0);
        case 1: return read_input_port(1);
        case 2: return read_input_port(4);
        default: return read_input_port(3);
    }
}

// The sound bit is the parity of data bits 4 to 7: 0x10 and 0x70 give 1, 0x30 and 0xF0 give 0.
void lazercmd_hardware_w(uint32_t offset, uint32_t data) {
    hardware_w(offset, data, ((data >> 4) ^ (data >> 5) ^ (data >> 6) ^ (data >> 7)) & 1);
}

// Here bits 4 and 5 alone count, so 0x40 gives 0 where Lazer Command would give 1.
void medlanes_hardware_w(uint32_t offset, uint32_t data) {
    hardware_w(offset, data, ((data >> 4) ^ (data >> 5)) & 1);
}

// At 128 calls a frame, 8,192 calls last 64 frames, a little over a second at 60 frames a second;
// a full SENSE cycle takes 128 frames.
int32_t lazercmd_timer() {
    if (++sense_count > 8191) {
        sense_count = 0;
        // The toggle starts at 0, so the first change raises the line. It holds the level last
        // driven and must flip after this test, not before.
        s2650_drive_sense_line(sense_toggle ? 0 : 1);
        sense_toggle ^= 1;
    }
    // The no-interrupt code lets the timer move SENSE without interrupting the CPU.
    return cpu_type_table[CPU_S2650]->no_int_code;
}

// The distance must match where rom_lazercmd puts its low-nibble files, 0x1000 above the high
// ones.
void init_lazercmd() {
    merge_nibbles(0x0C00, 0x1000);
    build_characters();
}

// Low nibbles sit 0x4000 up in rom_medlanes, so one pass covers both program areas, at 0x0000 and
// 0x1000.
void init_medlanes() {
    merge_nibbles(0x4000, 0x4000);
    build_characters();
}

namespace {

uint32_t lazercmd_ctrl_port_r(uint32_t) { return 0; }
// The program sees the low four switch bits; Video Invert, Marker Size and Color overlay, at 0x20
// to 0x80, are masked off.
uint32_t lazercmd_data_port_r(uint32_t) { return read_input_port(2) & 0x0F; }
void port_ignore_w(uint32_t, uint32_t) {}

const ReadRange lazercmd_readmem[] = {
    {0x0000, 0x0BFF, MAP_ROM}, {0x1C20, 0x1EFF, MAP_RAM}, {0x1F00, 0x1F03, lazercmd_hardware_r}, {}};
// The screen RAM row also publishes its base and length through videoram and videoram_size.
const WriteRange lazercmd_writemem[] = {
    {0x0000, 0x0BFF, MAP_ROM},
    {0x1C20, 0x1EFF, generic_videoram_w, &videoram, &videoram_size},
    {0x1F00, 0x1F03, lazercmd_hardware_w},
    {},
};
const ReadRange medlanes_readmem[] = {{0x0000, 0x0BFF, MAP_ROM},
                                      {0x1000, 0x1800, MAP_ROM},
                                      {0x1C20, 0x1EFF, MAP_RAM},
                                      {0x1F00, 0x1F03, lazercmd_hardware_r},
                                      {}};
// Must use medlanes_hardware_w, since the two games derive the sound bit differently; reads share
// one handler.
const WriteRange medlanes_writemem[] = {
    {0x0000, 0x0BFF, MAP_ROM},
    {0x1000, 0x1800, MAP_ROM},
    {0x1C20, 0x1EFF, generic_videoram_w, &videoram, &videoram_size},
    {0x1F00, 0x1F03, medlanes_hardware_w},
    {},
};
const PortReadRange lazercmd_readport[] = {
    {S2650_PORT_CONTROL, S2650_PORT_CONTROL, lazercmd_ctrl_port_r},
    {S2650_PORT_DATA, S2650_PORT_DATA, lazercmd_data_port_r},
    {},
};
const PortWriteRange lazercmd_writeport[] = {{S2650_PORT_CONTROL, S2650_PORT_DATA, port_ignore_w}, {}};

constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 10;
    l.total = 256;
    l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i;
    for (uint32_t i = 0; i < 10; i++) l.yoffset[i] = 8 * i;
    // Offsets are in bits: ten one-byte rows make 80, the same 10-byte step that build_characters
    // writes.
    l.charincrement = 80;
    return l;
}
constexpr GraphicsLayout charlayout = make_charlayout();
// One plane gives two colours a code, so six codes use up the machine's 12 colour entries.
const GraphicsDecodeEntry lazercmd_gfxdecodeinfo[] = {{int(MEMREGION_GFX1), 0, &charlayout, 0, 6}, {}};

const DACConfig lazercmd_dac_interface = {1, {255}};

constexpr MachineDescription make_lazercmd(const ReadRange* reads, const WriteRange* writes) {
    MachineDescription m;
    // At 224 kHz and 60 frames a second a frame is about 3,733 cycles, so the timer runs roughly
    // every 29.
    m.cpu[0] = CpuSlot{CPU_S2650, 224000, reads, writes, lazercmd_readport, lazercmd_writeport,
                       lazercmd_timer, 128, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 240;
    m.visible_area = {0, 255, 0, 239};
    m.gfxdecodeinfo = lazercmd_gfxdecodeinfo;
    m.total_colors = 12;
    m.color_table_len = 12;
    m.vh_init_palette = lazercmd_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = lazercmd_vh_update;
    m.sound[0] = SoundSlot{SOUND_DAC, &lazercmd_dac_interface};
    return m;
}

}  // namespace

MachineDescription machine_lazercmd = make_lazercmd(lazercmd_readmem, lazercmd_writemem);
MachineDescription machine_medlanes = make_lazercmd(medlanes_readmem, medlanes_writemem);

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
// Active low: the bit rests at 1 and reads 0 when pressed.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// Active high: the bit rests at 0, as the coin inputs here do.
constexpr InputPortTemplate hi(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, 0, type, name);
}
}  // namespace

const InputPortTemplate input_ports_lazercmd[] = {
    PORT_START,
    lo(0x01, IPT_JOYSTICK_UP), lo(0x02, IPT_JOYSTICK_DOWN), lo(0x04, IPT_JOYSTICK_RIGHT),
    lo(0x08, IPT_JOYSTICK_LEFT), lo(0xF0, IPT_UNUSED),
    PORT_START,
    lo(0x01, IPT_JOYSTICK_UP | P2), lo(0x02, IPT_JOYSTICK_DOWN | P2), lo(0x04, IPT_JOYSTICK_RIGHT | P2),
    lo(0x08, IPT_JOYSTICK_LEFT | P2), lo(0xF0, IPT_UNUSED),
    PORT_START,
    label(0x03, 0x03, "Game Time"), choice(0x00, "60 seconds"), choice(0x01, "90 seconds"),
    choice(0x02, "120 seconds"), choice(0x03, "180 seconds"),
    lo(0x18, IPT_UNUSED),
    label(0x20, 0x20, "Video Invert"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x40, "Marker Size"), choice(0x00, "Small"), choice(0x40, "Large"),
    label(0x80, 0x80, "Color overlay"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    label(0x01, 0x01, "Coinage"), choice(0x00, "2 Coins/1 Credit"), choice(0x01, "1 Coin/1 Credit"),
    lo(0x02, IPT_START1), lo(0x04, IPT_START2), hi(0x08, IPT_COIN1), hi(0xF0, IPT_UNUSED),
    PORT_START,
    lo(0x02, IPT_BUTTON1), lo(0x08, IPT_BUTTON2), lo(0x01, IPT_BUTTON1 | P2), lo(0x04, IPT_BUTTON2 | P2),
    lo(0xF0, IPT_UNUSED),
    LIST_END,
};

// Keeps Lazer Command's port numbers and video switch bits, because both games share the read
// handler and the screen update. Port 4 has no inputs but must stay, as offset 2 still reads it.
const InputPortTemplate input_ports_medlanes[] = {
    PORT_START,
    lo(0x04, IPT_JOYSTICK_RIGHT), lo(0x08, IPT_JOYSTICK_LEFT), lo(0x02, IPT_BUTTON1), lo(0x01, IPT_BUTTON2),
    lo(0xF0, IPT_UNUSED),
    PORT_START,
    lo(0x01, IPT_UNKNOWN, "Hook Left"), keys(static_cast<InputCode>(25), static_cast<InputCode>(0)),
    lo(0x02, IPT_UNKNOWN, "Hook Right"), keys(static_cast<InputCode>(23), static_cast<InputCode>(0)),
    lo(0xFC, IPT_UNUSED),
    PORT_START,
    label(0x01, 0x01, "Game Timer"), choice(0x00, "Off"), choice(0x01, "On"),
    label(0x02, 0x02, "Time"), choice(0x00, "3 seconds"), choice(0x02, "5 seconds"),
    lo(0x1C, IPT_UNUSED),
    label(0x20, 0x00, "Video Invert"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x00, "Marker Size"), choice(0x00, "Small"), choice(0x40, "Large"),
    label(0x80, 0x00, "Color overlay"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    label(0x01, 0x01, "Coinage"), choice(0x00, "2 Coins/1 Credit"), choice(0x01, "1 Coin/1 Credit"),
    lo(0x02, IPT_START1), hi(0x08, IPT_COIN1), hi(0xF4, IPT_UNUSED),
    PORT_START,
    lo(0xFF, IPT_UNUSED),
    LIST_END,
};

namespace {

// The character file loads at 0xA00 to leave room below it for the 256 built characters.
const RomModule rom_lazercmd[] = {
    ROM_REGION(0x8000, MEMREGION_CPU1),
    ROM_LOAD("lc.e5", 0x0000, 0x0400, 0),
    ROM_LOAD("lc.e6", 0x0400, 0x0400, 0),
    ROM_LOAD("lc.e7", 0x0800, 0x0400, 0),
    ROM_LOAD("lc.f5", 0x1000, 0x0400, 0),
    ROM_LOAD("lc.f6", 0x1400, 0x0400, 0),
    ROM_LOAD("lc.f7", 0x1800, 0x0400, 0),
    ROM_REGION(0x0C00, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("lc.b8", 0x0A00, 0x0200, 0),
    ROM_LIST_END(),
};

const RomModule rom_medlanes[] = {
    ROM_REGION(0x8000, MEMREGION_CPU1),
    ROM_LOAD("medlanes.2a", 0x0000, 0x0400, 0),
    ROM_LOAD("medlanes.2b", 0x0400, 0x0400, 0),
    ROM_LOAD("medlanes.2c", 0x0800, 0x0400, 0),
    ROM_LOAD("medlanes.1a", 0x1000, 0x0400, 0),
    ROM_LOAD("medlanes.1b", 0x1400, 0x0400, 0),
    ROM_LOAD("medlanes.3a", 0x4000, 0x0400, 0),
    ROM_LOAD("medlanes.3b", 0x4400, 0x0400, 0),
    ROM_LOAD("medlanes.3c", 0x4800, 0x0400, 0),
    ROM_LOAD("medlanes.4a", 0x5000, 0x0400, 0),
    ROM_LOAD("medlanes.4b", 0x5400, 0x0400, 0),
    ROM_REGION(0x0C00, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("medlanes.8b", 0x0A00, 0x0200, 0),
    ROM_LIST_END(),
};

}  // namespace

// A const object at namespace scope is private to its file by default; `extern` lets other files
// reach the entry. Its init function has to suit its ROM list, since the nibble distance depends
// on the load addresses.
extern const GameEntry driver_lazercmd = {"lazercmd", &driver_root, "lazercmd", "Lazer Command", "1976",
                                          "Meadows Games, Inc.", &machine_lazercmd, input_ports_lazercmd,
                                          init_lazercmd, rom_lazercmd, 0};
extern const GameEntry driver_medlanes = {"lazercmd", &driver_root, "medlanes", "Meadows Lanes", "1977",
                                          "Meadows Games, Inc.", &machine_medlanes, input_ports_medlanes,
                                          init_medlanes, rom_medlanes, 0};
