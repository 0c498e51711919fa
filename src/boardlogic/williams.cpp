// Williams board logic. The game inits wire the PIAs and set the CMOS window,
// bank table and blitter settings once per game; the machine inits restart
// the PIAs, banks and scanline timers at every reset. The timers re-arm
// themselves; the board releases its own before arming them again and when
// the video stops, so a reset never doubles them.
#include "boardlogic/williams.h"

#include <cstring>

#include "boardlogic/6821pia.h"
#include "boardlogic/capbank.h"
#include "boardsound/williams.h"
#include "boardvideo/williams.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/timer.h"
#include "cpu/m6809/m6809.h"
#include "soundchips/hc55516.h"
#include "video/paletteram.h"

namespace {

// The CMOS window is an offset and length inside the CPU 1 region. game_init replaces both for
// each game, and the NVRAM handler works on those bytes directly.
uint32_t cmos_address = 0xCC00;
int32_t cmos_size = 1024;
// Stays null for games without a Defender-style bank register; defender_bank_select_w then does
// nothing.
const uint32_t* bank_table = nullptr;
uint8_t input_select = 0;
uint8_t blaster_bank = 0;
uint8_t vram_select = 0;
// The low byte is the last Joust 2 sound command and bit 8 a line from the main PIA. Two callbacks
// each replace their own part and keep the other.
uint16_t joust2_latch = 0;

// Indexed by the low three bits of the bank register. Values up to 0xFFFF mean the I/O page,
// larger ones are ROM offsets in the CPU 1 region.
constexpr uint32_t defender_banks[8] = {0xC000, 0x10000, 0x11000, 0x12000, 0xC000, 0xC000, 0xC000, 0x13000};
constexpr uint32_t colony7_banks[8] = {0xC000, 0x10000, 0x11000, 0x12000, 0xC000, 0xC000, 0xC000, 0xC000};
// Entry 0 is not looked up, since bank 0 maps video RAM. Entries 1 and 3 name the same ROM, as do
// 5 and 7, but 3 and 7 also bring in the palette RAM.
constexpr uint32_t williams2_banks[8] = {0, 0x10000, 0x20000, 0x10000, 0, 0x30000, 0x40000, 0x30000};
// Sixteen entries for a 4-bit register; the last four repeat entries 8 to 11.
constexpr uint32_t blaster_banks[16] = {0,       0x10000, 0x14000, 0x18000, 0x1C000, 0x20000, 0x24000, 0x28000,
                                        0x2C000, 0x30000, 0x34000, 0x38000, 0x2C000, 0x30000, 0x34000, 0x38000};

// The 6809 fetches through a bank's base until its next jump, up to 0xFFFF:
// a ROM bank counts as inside its region only with that much behind it (the
// regions are sized for it).
constexpr int64_t FETCH_WINDOW_0000 = 0x10000;
// Each window is the distance from the bank's CPU address to 0x10000, here 0x10000 - 0x4000.
constexpr int64_t FETCH_WINDOW_4000 = 0xC000;
constexpr int64_t FETCH_WINDOW_C000 = 0x4000;

// The pending entry of each timer chain. The callbacks refresh these on every re-arm, so
// release_all can find the current one; edge_off_timer goes back to null once its callback has
// run.
TimerEntry* scan_timer = nullptr;
TimerEntry* edge_timer = nullptr;
TimerEntry* edge_off_timer = nullptr;

uint8_t* region() { return memory_region_base(MEMREGION_CPU1); }

int32_t line(int state) { return state ? LINE_ASSERT : LINE_CLEAR; }

// ---------------------------------------------------------------------------
// PIA interfaces

int port0(int) { return static_cast<int>(read_input_port(0)); }
int port1(int) { return static_cast<int>(read_input_port(1)); }
int port2(int) { return static_cast<int>(read_input_port(2)); }
void dac_w(int, int data) { DAC_write_8bit_unipolar(0, data & 0xFF); }
void speech_digit_w(int, int data) { HC55516_digit_w(0, static_cast<uint32_t>(data)); }
void speech_clock_w(int, int data) { HC55516_clock_w(0, static_cast<uint32_t>(data)); }
// Crosses from the main board to the sound board: the main PIA's CB2 output strobes CA1 of PIA 2.
// The next two go from PIA 2 to PIA 1.
void pia2_ca1_w(int, int data) { PIA6821_set_input_ca1(2, data); }
void pia1_portb_w(int, int data) { PIA6821_set_input_b(1, data); }
void pia1_cb1_w(int, int data) { PIA6821_set_input_cb1(1, data); }

constexpr Pia6821Interface pia(PiaReadCallback in_a, PiaReadCallback in_b, PiaWriteCallback out_a,
                               PiaWriteCallback out_b, PiaWriteCallback out_ca2, PiaWriteCallback out_cb2,
                               PiaIrqCallback irq_a, PiaIrqCallback irq_b) {
    // The third to sixth members are null for each interface built here. Control line changes are
    // pushed in with PIA6821_set_input calls, such as those of the scanline timers.
    return Pia6821Interface{in_a, in_b, nullptr, nullptr, nullptr, nullptr, out_a, out_b, out_ca2, out_cb2, irq_a,
                            irq_b};
}

const Pia6821Interface plain_inputs = pia(port0, port1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
const Pia6821Interface mux_inputs =
    pia(williams_mux_input_0_r, port1, nullptr, nullptr, nullptr, williams_input_select_w, nullptr, nullptr);
const Pia6821Interface double_mux_inputs = pia(williams_mux_input_0_r, williams_mux_input_1_r, nullptr, nullptr,
                                               nullptr, williams_input_select_w, nullptr, nullptr);
const Pia6821Interface stick_inputs =
    pia(williams_stick_code_r, port1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
const Pia6821Interface defender_inputs =
    pia(defender_input_port_0_r, port1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
const Pia6821Interface stargate_inputs =
    pia(stargate_input_port_0_r, port1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
const Pia6821Interface main_pia =
    pia(port2, nullptr, nullptr, williams_snd_cmd_w, nullptr, nullptr, williams_main_irq, williams_main_irq);
const Pia6821Interface sound_pia =
    pia(nullptr, nullptr, dac_w, nullptr, nullptr, nullptr, williams_snd_irq, williams_snd_irq);
const Pia6821Interface speech_pia =
    pia(nullptr, nullptr, dac_w, nullptr, speech_digit_w, speech_clock_w, williams_snd_irq, williams_snd_irq);
// The input select hangs on the CA2 output here, while the earlier mux_inputs has it on CB2.
const Pia6821Interface williams2_mux_inputs =
    pia(williams_mux_input_0_r, port1, nullptr, nullptr, williams_input_select_w, nullptr, nullptr, nullptr);
const Pia6821Interface williams2_main_pia = pia(port2, nullptr, nullptr, williams2_snd_cmd_w, nullptr, pia2_ca1_w,
                                                williams_main_irq, williams_main_irq);
const Pia6821Interface williams2_sound_pia =
    pia(nullptr, nullptr, pia1_portb_w, dac_w, pia1_cb1_w, nullptr, williams_snd_irq, williams_snd_irq);
// The only interface whose A side drives the FIRQ line; its B side stays on IRQ.
const Pia6821Interface mysticm_inputs =
    pia(port0, port1, nullptr, nullptr, nullptr, nullptr, williams_main_firq, williams_main_irq);
const Pia6821Interface tshoot_inputs = pia(tshoot_input_port_0_r, port1, nullptr, tshoot_lamp_w,
                                           williams_input_select_w, nullptr, williams_main_irq, williams_main_irq);
const Pia6821Interface tshoot_sound_pia =
    pia(nullptr, nullptr, pia1_portb_w, dac_w, pia1_cb1_w, tshoot_maxvol_w, williams_snd_irq, williams_snd_irq);
// CA2 feeds bit 8 of the sound latch as well as PIA 3, while CB2 still strobes the sound PIA.
const Pia6821Interface joust2_main_pia = pia(port2, nullptr, nullptr, joust2_snd_cmd_w, joust2_pia_3_cb1_w,
                                             pia2_ca1_w, williams_main_irq, williams_main_irq);

void game_init(uint32_t cmos_at, int32_t cmos_bytes, const Pia6821Interface* p0, const Pia6821Interface* p1,
               const Pia6821Interface* p2) {
    // Everything a game can choose goes back to its default here. The bank table, blitter and tile
    // settings therefore have to be set after this call, or they are lost.
    cmos_address = cmos_at;
    cmos_size = cmos_bytes;
    bank_table = nullptr;
    input_select = 0;
    blaster_bank = 0;
    vram_select = 0;
    joust2_latch = 0;
    williams_video_config = WilliamsVideoConfig{};
    PIA6821_clear_config();
    PIA6821_configure(0, 0, p0);
    PIA6821_configure(1, 0, p1);
    PIA6821_configure(2, 0, p2);
}

void blitter(uint8_t xor_value, uint8_t clip, uint8_t blaster) {
    williams_video_config.blitter_xor = xor_value;
    williams_video_config.blitter_clip = clip;
    williams_video_config.blaster = blaster;
}

// The sixteen row values are copied, so a caller may pass a local array.
void tiles(uint8_t mask, uint8_t flip, int8_t x_offset, uint8_t two_bank, const uint8_t (&rows)[16]) {
    WilliamsVideoConfig& c = williams_video_config;
    c.tile_mask = mask;
    c.flip_bit = flip;
    c.x_offset = x_offset;
    c.two_bank = two_bank;
    std::memcpy(c.row_colors, rows, 16);
}

constexpr uint8_t tshoot_rows[16] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};

void ram_d000() {
    // Opens 0xD000-0xDFFF of the main CPU as plain RAM for both reads and writes.
    install_new_read_handler(0, 0xD000, 0xDFFF, MAP_RAM);
    install_new_write_handler(0, 0xD000, 0xDFFF, MAP_RAM);
}

// ---------------------------------------------------------------------------
// Timers

void williams_scanline_callback(int32_t l);
void williams_line240_callback(int32_t);
void williams_line240_off_callback(int32_t);
void williams2_scanline_callback(int32_t l);
void williams2_line254_callback(int32_t);
void williams2_line8_callback(int32_t);

// Releases the board's timers that are still armed: a pointer is trusted
// only while its entry still runs one of the board's callbacks.
void release_all() {
    TimerEntry* s = scan_timer;
    TimerEntry* e = edge_timer;
    TimerEntry* o = edge_off_timer;
    // The pointers are cleared whether or not their entries get released, so a second call finds
    // nothing to do.
    scan_timer = edge_timer = edge_off_timer = nullptr;
    for (TimerEntry* t : {s, e, o})
        if (t && (t->callback == williams_scanline_callback || t->callback == williams2_scanline_callback ||
                  t->callback == williams_line240_callback || t->callback == williams2_line254_callback ||
                  t->callback == williams_line240_off_callback || t->callback == williams2_line8_callback))
            timer_release(t);
}

void williams_scanline_callback(int32_t l) {
    PIA6821_set_input_cb1(1, (l & 0x20) ? 1 : 0);
    williams_draw_band(l);
    // Steps of 16 lines wrap at 256, so 240 is followed by 0 and the chain goes round the frame by
    // itself.
    const int32_t next = (l + 16) & 0xFF;
    scan_timer = timer_arm_once(time_until_scanline(next), next, williams_scanline_callback);
}

void williams_line240_off_callback(int32_t) {
    PIA6821_set_input_ca1(1, 0);
    edge_off_timer = nullptr;
}

void williams_line240_callback(int32_t) {
    PIA6821_set_input_ca1(1, 1);
    edge_off_timer = timer_arm_once(time_until_scanline(0), 0, williams_line240_off_callback);
    edge_timer = timer_arm_once(time_until_scanline(240), 0, williams_line240_callback);
}

void williams2_scanline_callback(int32_t l) {
    const int v = (l & 0x20) ? 1 : 0;
    // The same bit 5 signal goes to two PIAs on these boards: CB1 of PIA 0 and CA1 of PIA 1.
    PIA6821_set_input_cb1(0, v);
    PIA6821_set_input_ca1(1, v);
    williams2_draw_band(l);
    const int32_t next = (l + 16) & 0xFF;
    scan_timer = timer_arm_once(time_until_scanline(next), next, williams2_scanline_callback);
}

void williams2_line8_callback(int32_t) {
    PIA6821_set_input_ca1(0, 1);
    edge_off_timer = nullptr;
}

void williams2_line254_callback(int32_t) {
    PIA6821_set_input_ca1(0, 0);
    edge_off_timer = timer_arm_once(time_until_scanline(8), 0, williams2_line8_callback);
    edge_timer = timer_arm_once(time_until_scanline(254), 0, williams2_line254_callback);
}

// ---------------------------------------------------------------------------
// Sound commands

void snd_cmd_callback(int32_t data) {
    // The data is put on port B before the strobe moves, so a sound CPU answering the CB1 edge
    // reads the new command. A value of 0xFF pulls CB1 low; other values put it high.
    PIA6821_set_input_b(2, data);
    PIA6821_set_input_cb1(2, data == 0xFF ? 0 : 1);
}
// No strobe is sent here: on these boards it comes separately, from the main PIA's CB2 through
// pia2_ca1_w.
void williams2_snd_cmd_callback(int32_t data) { PIA6821_set_input_a(2, data); }
// Bit 8 of the latch is dropped, as port A takes the command byte alone.
void joust2_snd_cmd_callback(int32_t data) { PIA6821_set_input_a(2, data & 0xFF); }

}  // namespace

// ---------------------------------------------------------------------------
// Game inits

void defender_init() {
    game_init(0xC400, 256, &defender_inputs, &main_pia, &sound_pia);
    // Set after game_init, which clears the table. Without it the bank register would be ignored.
    bank_table = defender_banks;
}
void mayday_init() {
    game_init(0xC400, 256, &plain_inputs, &main_pia, &sound_pia);
    bank_table = defender_banks;
}
void colony7_init() {
    game_init(0xC400, 256, &plain_inputs, &main_pia, &sound_pia);
    bank_table = colony7_banks;
}
void stargate_init() {
    game_init(0xCC00, 1024, &stargate_inputs, &main_pia, &sound_pia);
}
void robotron_init() {
    game_init(0xCC00, 1024, &plain_inputs, &main_pia, &sound_pia);
    blitter(4, 0, 0);
}
void joust_init() {
    game_init(0xCC00, 1024, &mux_inputs, &main_pia, &sound_pia);
    blitter(4, 0, 0);
}
void bubbles_init() {
    game_init(0xCC00, 1024, &plain_inputs, &main_pia, &sound_pia);
    blitter(4, 0, 0);
}
void splat_init() {
    game_init(0xCC00, 1024, &double_mux_inputs, &main_pia, &sound_pia);
    // Differs from the Robotron setup in its XOR value of 0 where that has 4, and in multiplexing
    // both input ports.
    blitter(0, 0, 0);
}
void sinistar_init() {
    game_init(0xCC00, 1024, &stick_inputs, &main_pia, &speech_pia);
    // The one game here that turns blitter clipping on; the address it uses is set by
    // williams_vram_select_w.
    blitter(4, 1, 0);
    ram_d000();
}
void blaster_init() {
    game_init(0xCC00, 1024, &stick_inputs, &main_pia, &sound_pia);
    // The last flag also decides, in williams_machine_init, which video RAM select handler puts
    // the banks in place.
    blitter(0, 0, 1);
}
void mysticm_init() {
    game_init(0xCC00, 1024, &mysticm_inputs, &williams2_main_pia, &williams2_sound_pia);
    ram_d000();
    // Tile rows 0 to 5 take colour value 1 and the rest 0. Mystic Marathon is also the only game
    // with the two_bank flag set.
    constexpr uint8_t rows[16] = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    tiles(127, 0x80, 0, 1, rows);
}
void tshoot_init() {
    game_init(0xCC00, 1024, &tshoot_inputs, &williams2_main_pia, &tshoot_sound_pia);
    tiles(127, 0x80, 0, 0, tshoot_rows);
}
void inferno_init() {
    game_init(0xCC00, 1024, &williams2_mux_inputs, &williams2_main_pia, &williams2_sound_pia);
    ram_d000();
    tiles(127, 0x80, 0, 0, tshoot_rows);
}
void joust2_init() {
    game_init(0xCC00, 1024, &williams2_mux_inputs, &joust2_main_pia, &williams2_sound_pia);
    constexpr uint8_t rows[16] = {};
    // Tiles use all eight bits of the mask and no flip bit, where the other tile games keep 0x80
    // as the flip bit and mask with 127.
    tiles(255, 0, -2, 0, rows);
    uint8_t* r = memory_region_base(MEMREGION_CPU3);
    // 0x70000 is where the last copy ends: 2 * 0x20000 + 0x20000 + 0x10000. A smaller region is
    // left alone.
    if (!r || memory_region_size(MEMREGION_CPU3) < 0x70000) return;
    for (int i = 0; i < 3; i++) {
        // The 32 KB at +0x10000 is doubled first, so that the 64 KB copy after it carries both
        // halves. For i = 0 the bytes from 0x10000 then also appear at 0x18000, 0x20000 and
        // 0x28000. The next pass reads from 0x30000, which this one does not touch.
        std::memcpy(r + i * 0x20000 + 0x18000, r + i * 0x20000 + 0x10000, 0x8000);
        std::memcpy(r + i * 0x20000 + 0x20000, r + i * 0x20000 + 0x10000, 0x10000);
    }
}

// ---------------------------------------------------------------------------
// Machine inits

void williams_machine_init() {
    // Comes before the timers are armed, so the first scanline callbacks set inputs on freshly
    // reset PIAs.
    PIA6821_reset_all();
    // Reads of the bitmap start at video RAM: the bank never points nowhere.
    if (williams_video_config.blaster)
        blaster_vram_select_w(0, 0);
    else
        williams_vram_select_w(0, 0);
    release_all();
    scan_timer = timer_arm_once(time_until_scanline(0), 0, williams_scanline_callback);
    edge_timer = timer_arm_once(time_until_scanline(240), 0, williams_line240_callback);
}

void defender_machine_init() {
    williams_machine_init();
    // Entry 0 of both bank tables is 0xC000, so the game starts with the I/O page showing.
    defender_bank_select_w(0, 0);
    set_memory_bank(1, williams_videoram());
}

void williams2_machine_init() {
    PIA6821_reset_all();
    // Bank 0 maps video RAM into the switched windows, so a reset does not carry over the last ROM
    // bank.
    williams2_bank_select_w(0, 0);
    release_all();
    scan_timer = timer_arm_once(time_until_scanline(0), 0, williams2_scanline_callback);
    edge_timer = timer_arm_once(time_until_scanline(254), 0, williams2_line254_callback);
}

void joust2_machine_init() {
    williams2_machine_init();
    williams_cvsd_board_setup(2, 3);
    // A second reset follows the CVSD board setup, so the PIAs leave here in their reset state
    // even if the setup changed one.
    PIA6821_reset_all();
}

void williams_board_video_stop() {
    // The scanline callbacks draw bands, so they must be gone before the video they draw into is
    // stopped.
    release_all();
    williams_video_stop();
}

void williams2_board_video_stop() {
    release_all();
    williams2_video_stop();
}

// ---------------------------------------------------------------------------
// CMOS

void williams_nvram_handler(HostFile* file, int32_t read_or_write) {
    uint8_t* r = region();
    // The sum is taken in 64 bits and checked against the region, so a window that does not fit is
    // neither saved nor loaded.
    if (!r || static_cast<int64_t>(cmos_address) + cmos_size > memory_region_size(MEMREGION_CPU1)) return;
    uint8_t* cmos = r + cmos_address;
    if (read_or_write) {
        if (file) host_file_write(file, cmos, cmos_size);
        return;
    }
    // Clearing first means that nothing left from earlier contents stays in the CMOS when a load
    // is attempted.
    std::memset(cmos, 0, static_cast<size_t>(cmos_size));
    nvram_read_exact(file, cmos, cmos_size);
}

// ---------------------------------------------------------------------------
// Inputs

int williams_mux_input_0_r(int) { return static_cast<int>(read_input_port(input_select ? 3 : 0)); }
int williams_mux_input_1_r(int) { return static_cast<int>(read_input_port(input_select ? 4 : 1)); }
void williams_input_select_w(int, int data) { input_select = static_cast<uint8_t>(data); }

int williams_stick_code_r(int) {
    // Slides a three-bit pattern through a 4-bit window: positions 0 to 7 give 0, 1, 3, 7, 14, 12,
    // 8 and 0. From 8 up the masked shift is 24 or more, so the result is 0. Port 3 fills the high
    // nibble and port 4 the low one.
    const auto g = [](uint32_t v) { return (0x70u >> ((7 - v) & 31)) & 0xF; };
    return static_cast<int>(g((read_input_port(3) >> 4) & 15) << 4 | g((read_input_port(4) >> 4) & 15));
}

namespace {
int heading_input(uint16_t heading_at) {
    uint32_t v = read_input_port(0);
    uint32_t stick = read_input_port(3) & 0x42;
    const uint8_t* r = region();
    // Bits 1 and 6 of port 3 trade places when the game's own byte at heading_at is 0xFD;
    // otherwise they pass straight through. If both are pressed in that state, only bit 6 remains.
    // The address differs per game.
    if (stick && r && heading_at < memory_region_size(MEMREGION_CPU1) && r[heading_at] == 0xFD) {
        if (stick & 0x02)
            stick = (stick & ~0x02u) | 0x40;
        else
            stick = (stick & ~0x40u) | 0x02;
    }
    return static_cast<int>(v | stick);
}
}  // namespace

int defender_input_port_0_r(int) { return heading_input(0xA0BB); }
int stargate_input_port_0_r(int) { return heading_input(0x9C92); }

int tshoot_input_port_0_r(int offset) {
    const int v = williams_mux_input_0_r(offset);
    // The low six bits become Gray code, in which neighbouring positions differ in one bit, and
    // bits 6-7 pass unchanged. The 0x1F mask keeps bit 6 from sliding into bit 5: 0x45 gives 0x40
    // | (5 ^ 2) = 0x47.
    return (v & 0xC0) | ((v & 0x3F) ^ ((v >> 1) & 0x1F));
}

// ---------------------------------------------------------------------------
// Outputs and interrupts

void williams_main_irq(int state) { drive_irq_line(0, M6809_IRQ_LINE, line(state)); }
void williams_main_firq(int state) { drive_irq_line(0, M6809_FIRQ_LINE, line(state)); }
void williams_snd_irq(int state) { drive_irq_line(1, 0, line(state)); }

// A timer of zero length hands the byte over, so PIA 2 changes in the callback and not inside the
// main CPU's write. The top two bits are forced on: 0x05 arrives as 0xC5, and 0x3F as 0xFF, the
// value that pulls the strobe low.
void williams_snd_cmd_w(int, int data) { timer_arm_once(0.0, (data | 0xC0) & 0xFF, snd_cmd_callback); }
void williams2_snd_cmd_w(int, int data) { timer_arm_once(0.0, data & 0xFF, williams2_snd_cmd_callback); }

void joust2_snd_cmd_w(int, int data) {
    joust2_latch = static_cast<uint16_t>((joust2_latch & 0xFF00) | (data & 0xFF));
    // The CVSD board gets the full latch at once, bit 8 included, while PIA 2 gets its byte
    // through the timer.
    williams_cvsd_board_command_w(0, joust2_latch);
    timer_arm_once(0.0, joust2_latch, joust2_snd_cmd_callback);
}

void joust2_pia_3_cb1_w(int, int data) {
    // Only bit 0 of data is kept, moved to bit 8: a latch of 0x0012 becomes 0x0112 when the line
    // goes high.
    joust2_latch = static_cast<uint16_t>((joust2_latch & 0xFF) | ((data & 1) << 8));
    PIA6821_set_input_cb1(3, data);
}

uint16_t joust2_sound_latch() { return joust2_latch; }

void tshoot_lamp_w(int, int data) {
    host_led_set(0, (data >> 2) & 1);
    host_led_set(1, (data >> 3) & 1);
}

void tshoot_maxvol_w(int, int data) { logerror("tshoot maxvol = %d (pc:%x)\n", data, active_cpu_pc()); }

void williams2_7segment_w(uint32_t, uint32_t data) {
    int digit = -1;
    // Segment bits are active low: 0x00 lights all seven for an 8, and 0x40 leaves only the middle
    // one dark for a 0. The digits 6 and 9 have two forms, with and without the tail. Other
    // patterns are logged as blank, and a clear bit 7 lights the dot.
    switch (data & 0x7F) {
        case 0x40: digit = 0; break;
        case 0x79: digit = 1; break;
        case 0x24: digit = 2; break;
        case 0x30: digit = 3; break;
        case 0x19: digit = 4; break;
        case 0x12: digit = 5; break;
        case 0x02: case 0x03: digit = 6; break;
        case 0x78: digit = 7; break;
        case 0x00: digit = 8; break;
        case 0x10: case 0x18: digit = 9; break;
        default: break;
    }
    const char dot = (data & 0x80) ? ' ' : '.';
    if (digit < 0)
        logerror("[ %c]\n", dot);
    else
        logerror("[%d%c]\n", digit, dot);
}

// ---------------------------------------------------------------------------
// Banking

void defender_bank_select_w(uint32_t, uint32_t data) {
    uint8_t* r = region();
    if (!r || !bank_table) return;
    const uint32_t offset = bank_table[data & 7];
    if (offset > 0xFFFF) {
        // ROM is read through the bank itself and writes to it go to the ROM handler, so the
        // devices cannot be reached until an entry of 0xC000 is selected again.
        capcom_rom_bank(2, MEMREGION_CPU1, offset, FETCH_WINDOW_C000);
        set_bank_read_handler(2, MAP_BANK2);
        set_bank_write_handler(2, MAP_ROM);
    } else {
        // The base is pointed at the same bytes that defender_io_r falls back to, so direct access
        // through the bank and the handler see one memory.
        set_memory_bank(2, r + 0xC000);
        set_bank_read_handler(2, defender_io_r);
        set_bank_write_handler(2, defender_io_w);
    }
}

uint32_t defender_io_r(uint32_t offset) {
    offset &= 0xFFF;
    // The PIAs sit in reverse order: PIA 1 at 0xC00 and PIA 0 at 0xC04. Offsets without a device
    // read back the last byte written.
    if (offset >= 0xC00 && offset <= 0xC03) return PIA6821_read(1, static_cast<int>(offset & 3)) & 0xFF;
    if (offset >= 0xC04 && offset <= 0xC07) return PIA6821_read(0, static_cast<int>(offset & 3)) & 0xFF;
    if (offset == 0x800) return williams_video_counter_r(0);
    const uint8_t* r = region();
    return r ? r[0xC000 + offset] : 0xFF;
}

void defender_io_w(uint32_t offset, uint32_t data) {
    offset &= 0xFFF;
    // The byte is stored before any device sees it. That makes the rest of the page behave as RAM,
    // including the CMOS at offset 0x400, which the NVRAM handler saves from the same place.
    if (uint8_t* r = region()) r[0xC000 + offset] = static_cast<uint8_t>(data);
    if (offset == 0x3FC) watchdog_kick_w(0, data);
    if (offset < 16) palette_ram_bgr233_w(offset, data);
    if (offset >= 0xC00 && offset <= 0xC03) PIA6821_write(1, static_cast<int>(offset & 3), static_cast<int>(data));
    if (offset >= 0xC04 && offset <= 0xC07) PIA6821_write(0, static_cast<int>(offset & 3), static_cast<int>(data));
}

void williams_vram_select_w(uint32_t, uint32_t data) {
    // Bit 2 chooses the clip address, and bit 0 chooses whether reads in bank 1 see ROM or video
    // RAM; the two are independent.
    williams_clip_address = (data & 4) ? 0x7400 : 0xFFFF;
    vram_select = data & 1;
    if (data & 1)
        set_memory_bank(1, region());
    else
        set_memory_bank(1, williams_videoram());
}

void blaster_vram_select_w(uint32_t, uint32_t data) {
    vram_select = static_cast<uint8_t>(data);
    uint8_t* vram = williams_videoram();
    // Any nonzero byte shows ROM in both windows: the bank chosen earlier in the first, a fixed
    // 0x4000 in the second. Zero puts video RAM back in both.
    if (data & 0xFF) {
        capcom_rom_bank(1, MEMREGION_CPU1, blaster_banks[blaster_bank], FETCH_WINDOW_0000);
        capcom_rom_bank(2, MEMREGION_CPU1, 0x4000, FETCH_WINDOW_4000);
    } else if (vram) {
        set_memory_bank(1, vram);
        set_memory_bank(2, vram + 0x4000);
    }
}

void blaster_bank_select_w(uint32_t, uint32_t data) {
    // The number is kept even while video RAM is showing; blaster_vram_select_w applies it when
    // ROM is next selected.
    blaster_bank = data & 15;
    // The bank shows only while the video RAM select reads ROM.
    if (vram_select)
        capcom_rom_bank(1, MEMREGION_CPU1, blaster_banks[blaster_bank], FETCH_WINDOW_0000);
}

void williams2_bank_select_w(uint32_t, uint32_t data) {
    uint8_t* vram = williams_videoram();
    if (!vram) return;
    williams2_bank = data & 7;
    if (williams2_bank == 0) {
        set_memory_bank(1, vram);
        set_memory_bank(2, vram + 0x8000);
    } else {
        capcom_rom_bank(1, MEMREGION_CPU1, williams2_banks[williams2_bank], FETCH_WINDOW_0000);
        // Banks 3 and 7 replace the second window with palette RAM; the other ROM banks keep video
        // RAM there. A value of 6 maps ROM from 0x40000 and leaves the palette out.
        if ((williams2_bank & 3) == 3 && williams2_paletteram())
            set_memory_bank(2, williams2_paletteram());
        else
            set_memory_bank(2, vram + 0x8000);
    }
    // The third window stays on video RAM at 0x8800 whichever bank is chosen, so it needs no case
    // of its own.
    set_memory_bank(3, vram + 0x8800);
}
