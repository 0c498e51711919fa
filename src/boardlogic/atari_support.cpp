// The board logic shared by the Atari Games raster boards: interrupt states,
// the main-CPU/6502 sound link, the 6502 idle detector, volume setters, the
// sound-off warning box, the EEPROM, the scanline timer, the playfield and
// motion-object band lists, the video-control block and the palette writers.
// See atari_support.h for what each group does.
#include "boardlogic/atari_support.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "boardlogic/atari_fm_volume.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/timer.h"
#include "core/ui_services.h"
#include "video/bitmap.h"
#include "video/palette.h"

namespace {

// Stores a masked word (host order) at a byte offset; returns the new word.
uint16_t store_masked(uint8_t* ram, uint32_t offset, uint32_t data) {
    // The upper half of `data` is a keep mask and the lower half the new word: a set mask bit
    // holds the old bit. With 0x1234 in RAM, data 0x00FFAB00 keeps the low byte and stores 0xAB34;
    // a full word write has a mask of zero.
    uint16_t old;
    std::memcpy(&old, ram + offset, 2);
    const uint32_t keep = data >> 16;
    const uint16_t v = static_cast<uint16_t>((old & keep) | (data & ~keep & 0xFFFF));
    std::memcpy(ram + offset, &v, 2);
    return v;
}

uint16_t load_word(const uint8_t* ram, uint32_t offset) {
    uint16_t v;
    std::memcpy(&v, ram + offset, 2);
    return v;
}

// Releases a timer this file armed. The pool is rebuilt for every machine,
// so a kept reference may by now name a slot that another user holds: only a
// slot still running the same callback is ours to release.
void release_own(TimerEntry*& timer, TimerCallback callback) {
    if (timer && timer->callback == callback) timer_release(timer);
    timer = nullptr;
}

// A byte lane counts as written when its eight keep-mask bits are all zero. Data 0xFF000042 writes
// just the low byte, 0x00FF4200 just the upper one, and a full word write satisfies both tests.
bool low_byte_written(uint32_t data) { return (data & 0x00FF0000) == 0; }
bool upper_byte_written(uint32_t data) { return (data & 0xFF000000) == 0; }

double frame_period() {
    // Falls back to 60 frames a second when there is no driver or its rate is not positive, so
    // callers can divide by the result.
    const float fps = Machine->drv ? Machine->drv->frames_per_second : 60.0f;
    return 1.0 / static_cast<double>(fps > 0 ? fps : 60.0f);
}

int32_t screen_width() { return Machine->drv ? Machine->drv->screen_width : 0; }
int32_t screen_height() { return Machine->drv ? Machine->drv->screen_height : 0; }

}  // namespace

// ===========================================================================
// Interrupt state.

int32_t atari_scanline_int_state = 0;
// Each of the three states is a level: a generator sets it to 1 and it holds until the matching
// acknowledge or atari_interrupt_reset. This one also falls when the main CPU reads the 6502's
// answer and on a sound reset, since both go through atari_sound_int_ack_w.
int32_t atari_sound_int_state = 0;
int32_t atari_video_int_state = 0;

namespace {
// The board's routine works out its interrupt lines from the three global states; it is told
// nothing about which one changed. Generators and acknowledges therefore store the state first and
// call it second.
AtariUpdateRoutine update_routine = nullptr;
TimerEntry* scanline_interrupt_timer = nullptr;

void call_update(int32_t param) {
    if (update_routine) update_routine(param);
}

void scanline_interrupt_callback(int32_t scanline) {
    // Re-arm first: one frame later at the same line, until set again.
    scanline_interrupt_timer = timer_arm_once(frame_period(), scanline, scanline_interrupt_callback);
    // The new timer is already in place when the update routine runs from here. If that routine
    // calls atari_scanline_int_set, the new timer is the one released, so the chain is moved and
    // not doubled.
    atari_scanline_int_gen(0);
}
}  // namespace

void atari_interrupt_reset(AtariUpdateRoutine update) {
    // The states are cleared without calling the routine, so this reset drives no interrupt line
    // itself.
    update_routine = update;
    atari_scanline_int_state = 0;
    atari_sound_int_state = 0;
    atari_video_int_state = 0;
    // The core keeps board timers across a reset: release the old chain so
    // that one scanline interrupt a frame remains, not two.
    release_own(scanline_interrupt_timer, scanline_interrupt_callback);
}

void atari_update_interrupts(int32_t param) { call_update(param); }

int32_t atari_video_int_gen() {
    atari_video_int_state = 1;
    call_update(0);
    return 0;
}

void atari_video_int_ack_w(uint32_t, uint32_t) {
    atari_video_int_state = 0;
    call_update(0);
}

void atari_scanline_int_set(int32_t scanline) {
    // The latest call wins: the pending interrupt is dropped before the new line is armed. The
    // first wait is the time to that line, and later ones are a whole frame, set by the callback.
    release_own(scanline_interrupt_timer, scanline_interrupt_callback);
    scanline_interrupt_timer =
        timer_arm_once(time_until_scanline(scanline), scanline, scanline_interrupt_callback);
}

int32_t atari_scanline_int_gen(int32_t) {
    atari_scanline_int_state = 1;
    call_update(0);
    return 0;
}

void atari_scanline_int_ack_w(uint32_t, uint32_t) {
    atari_scanline_int_state = 0;
    call_update(0);
}

void atari_sound_int_gen() {
    atari_sound_int_state = 1;
    call_update(0);
}

void atari_sound_int_ack_w(uint32_t, uint32_t) {
    atari_sound_int_state = 0;
    call_update(0);
}

// ---------------------------------------------------------------------------
// Main CPU timing.

namespace {
void atari_unhalt_cpu(int32_t cpu) { drive_halt_line(cpu, LINE_CLEAR); }
}  // namespace

void atari_halt_until_hblank_w(uint32_t, uint32_t) {
    // Halts CPU 0 until the beam reaches nine tenths of the screen width. At width 336 that point
    // is 302: from x 100 the wait is 202/336 of a line, while from x 310 the target becomes 638
    // and the wait 328/336, reaching into the next line. A width of zero would divide by zero, so
    // the CPU is then left running.
    const int32_t width = screen_width();
    if (width <= 0) return;
    const int32_t hblank = width * 9 / 10;
    const int32_t x = beam_x_position();
    const int32_t target = x >= hblank ? hblank + width : hblank;
    // The timer's parameter is the CPU number that atari_unhalt_cpu releases, so it must name the
    // same CPU as the halt below.
    timer_arm_once(scanline_duration() * (target - x) / width, 0, atari_unhalt_cpu);
    drive_halt_line(0, LINE_ASSERT);
}

// Nine tenths of a 336-pixel screen is 302 in whole numbers, so x 302 still reads 0 and x 303
// reads 1.
int32_t atari_in_hblank() { return beam_x_position() > screen_width() * 9 / 10 ? 1 : 0; }

// ===========================================================================
// Sound link.

uint8_t atari_sound_cpu = 1;
// Mailbox from the main CPU to the 6502. atari_delayed_sound_w fills it, raises the ready flag and
// asserts NMI; atari_6502_sound_r drops both but leaves the byte, so a second read gives the same
// command again.
uint8_t atari_command = 0;
int32_t atari_main_to_sound_ready = 0;
// Mailbox the other way. The ready flag and atari_sound_int_state rise together when an answer is
// delivered and fall together when the main CPU reads it.
uint8_t atari_result = 0;
int32_t atari_sound_to_main_ready = 0;

namespace {
uint8_t timed_irq_state = 0;
uint8_t ym2151_irq_state = 0;

void drive_sound_irq() {
    drive_irq_line(atari_sound_cpu, 1, (timed_irq_state || ym2151_irq_state) ? LINE_ASSERT : LINE_CLEAR);
}

// Events 50 microseconds apart during the first millisecond after a command:
// they only make the scheduler switch CPUs often, so the main CPU sees the
// 6502's answer with fine timing.
void command_boost(int32_t left) {
    // The count starts at 20 and the event that gets 1 arms no successor: 20 events, 50
    // microseconds apart, make the 1000 microseconds.
    if (left > 1) timer_arm_once(TIME_IN_USEC(50), left - 1, command_boost);
}

void atari_delayed_sound_w(int32_t data) {
    // A command that arrives before the last one was read is logged and then replaces it; there is
    // no queue.
    if (atari_main_to_sound_ready) logerror("Missed command from 68010\n");
    atari_command = static_cast<uint8_t>(data);
    atari_main_to_sound_ready = 1;
    drive_nmi_line(atari_sound_cpu, LINE_ASSERT);
    timer_arm_once(TIME_IN_USEC(50), 20, command_boost);
}

void atari_delayed_6502_sound_w(int32_t data) {
    if (atari_sound_to_main_ready) logerror("Missed result from 6502\n");
    atari_result = static_cast<uint8_t>(data);
    atari_sound_to_main_ready = 1;
    // Raised after the byte and the flag are stored, so that an update routine which looks at them
    // sees the new answer.
    atari_sound_int_gen();
}

void sound_reset_callback(int32_t keep_running) {
    // atari_sound_reset_w passes 0 and atari_sound_reset passes 1. With 0 the 6502 is also
    // released from a halt and its reset line pulsed; with 1 it keeps running. In both cases an
    // unread answer is dropped along with its interrupt.
    if (!keep_running) {
        drive_halt_line(atari_sound_cpu, LINE_CLEAR);
        drive_reset_line(atari_sound_cpu, LINE_PULSE);
    }
    atari_sound_to_main_ready = 0;
    atari_sound_int_ack_w(0, 0);
}

// The byte travels as the parameter of a timer with no delay, so the mailbox, flag and NMI change
// together in the callback and not in the middle of the main CPU's write handler.
void send_command(uint8_t byte) { timer_arm_once(TIME_NOW, byte, atari_delayed_sound_w); }
}  // namespace

void atari_sound_w(uint32_t, uint32_t data) {
    // A write that touches just the other half of the word sends no command. The upper-byte
    // variant below is the mirror of this and shifts its byte down first.
    if (low_byte_written(data)) send_command(static_cast<uint8_t>(data));
}

void atari_sound_upper_w(uint32_t, uint32_t data) {
    if (upper_byte_written(data)) send_command(static_cast<uint8_t>(data >> 8));
}

uint32_t atari_sound_r(uint32_t) {
    // Reading is also the acknowledge: it empties the mailbox and drops the sound interrupt before
    // returning. The unused half of the word reads as ones, so an answer of 0x42 gives 0xFF42 here
    // and 0x42FF from atari_sound_upper_r.
    atari_sound_to_main_ready = 0;
    atari_sound_int_ack_w(0, 0);
    return atari_result | 0xFF00u;
}

uint32_t atari_sound_upper_r(uint32_t) {
    atari_sound_to_main_ready = 0;
    atari_sound_int_ack_w(0, 0);
    return (static_cast<uint32_t>(atari_result) << 8) | 0xFFu;
}

void atari_sound_reset_w(uint32_t, uint32_t) { timer_arm_once(TIME_NOW, 0, sound_reset_callback); }

void atari_sound_reset() { timer_arm_once(TIME_NOW, 1, sound_reset_callback); }

uint32_t atari_6502_sound_r(uint32_t) {
    atari_main_to_sound_ready = 0;
    drive_nmi_line(atari_sound_cpu, LINE_CLEAR);
    return atari_command;
}

void atari_6502_sound_w(uint32_t, uint32_t data) {
    // No keep mask is tested here, unlike in the main CPU's handlers: the 6502 has an 8-bit bus,
    // so the low eight bits are the whole write.
    timer_arm_once(TIME_NOW, static_cast<int32_t>(data & 0xFF), atari_delayed_6502_sound_w);
}

int32_t atari_6502_irq_gen() {
    // The request is held until the 6502 reads or writes its acknowledge address; either handler
    // clears it, and the read returns 0.
    timed_irq_state = 1;
    drive_sound_irq();
    return 0;
}

uint32_t atari_6502_irq_ack_r(uint32_t) {
    timed_irq_state = 0;
    drive_sound_irq();
    return 0;
}

void atari_6502_irq_ack_w(uint32_t, uint32_t) {
    timed_irq_state = 0;
    drive_sound_irq();
}

void atari_ym2151_irq_gen(int32_t state) {
    // Any nonzero state counts as a request. The YM2151 drops it by reporting zero; the timed
    // interrupt's acknowledge does not touch it.
    ym2151_irq_state = state ? 1 : 0;
    drive_sound_irq();
}

void atari_sound_io_reset(int32_t cpu) {
    // Every later NMI, IRQ, halt and reset of the link goes to this CPU number. The states are
    // cleared here without driving a line.
    atari_sound_cpu = static_cast<uint8_t>(cpu);
    timed_irq_state = 0;
    ym2151_irq_state = 0;
    atari_command = 0;
    atari_result = 0;
    atari_main_to_sound_ready = 0;
    atari_sound_to_main_ready = 0;
}

// ---------------------------------------------------------------------------
// 6502 idle detector.

namespace {
// Each pointer names the first of two neighbouring bytes inside the CPU's memory region, which is
// indexed by CPU address. They stay null until atari_6502_speedup_init has found both pairs.
const uint8_t* speedup_pair1 = nullptr;
const uint8_t* speedup_pair2 = nullptr;
int32_t speedup_compare_pc2 = -1;
int32_t speedup_installed = 0;

// The operand of a three-byte absolute instruction at `pc` must be one less
// than the operand of the instruction after it; the result is the first
// operand, or -1 when the pattern is not there.
int32_t speedup_operand(const uint8_t* region, int32_t size, int32_t pc) {
    // Two three-byte instructions take six bytes, so all of them must lie in the region before any
    // operand is read.
    if (pc < 0 || pc + 6 > size) return -1;
    // Operands are stored low byte first. Operand bytes 20 00 and then 21 00 give 0x0020 and
    // 0x0021, which are one apart, so 0x0020 is the result. A second operand of zero is refused
    // because no address lies below it.
    const int32_t first = region[pc + 1] | (region[pc + 2] << 8);
    const int32_t second = region[pc + 4] | (region[pc + 5] << 8);
    if (second == 0 || first != second - 1) return -1;
    // Both bytes of the pair must lie inside the region.
    if (second >= size) return -1;
    return first;
}
}  // namespace

void atari_6502_speedup_init(int32_t cpu, int32_t compare_pc1, int32_t compare_pc2) {
    speedup_installed = 0;
    const uint8_t* region = memory_region_base(MEMREGION_CPU1 + static_cast<uint32_t>(cpu));
    const int32_t size = memory_region_size(MEMREGION_CPU1 + static_cast<uint32_t>(cpu));
    if (!region) return;
    const int32_t op1 = speedup_operand(region, size, compare_pc1);
    const int32_t op2 = speedup_operand(region, size, compare_pc2);
    // Both places must show the pattern or nothing is installed; the log names the first one that
    // failed.
    if (op1 < 0 || op2 < 0) {
        logerror("Error: address %04X does not point to a speedup location!\n",
                 static_cast<unsigned>(op1 < 0 ? compare_pc1 : compare_pc2) & 0xFFFFu);
        return;
    }
    speedup_pair1 = region + op1;
    speedup_pair2 = region + op2;
    speedup_compare_pc2 = compare_pc2;
    // Just the first byte of the second pair is hooked. The pointers and the compare address are
    // stored beforehand because the handler depends on them from its first call.
    install_new_read_handler(cpu, static_cast<uint32_t>(op2), static_cast<uint32_t>(op2), atari_6502_speedup_r);
    speedup_installed = 1;
}

uint32_t atari_6502_speedup_r(uint32_t) {
    if (!speedup_pair2) return 0xFF;
    const uint8_t value = speedup_pair2[0];
    // The CPU is suspended when three things hold: the read came from the instruction at the
    // second compare address, and the two bytes of each pair are equal. Reads of the same byte
    // from elsewhere in the program just get the value. The byte is fetched first and returned
    // either way, so the program sees ordinary memory.
    if (static_cast<int32_t>(read_active_cpu_register(REG_PREVIOUSPC)) == speedup_compare_pc2 &&
        speedup_pair1[0] == speedup_pair1[1] && value == speedup_pair2[1])
        suspend_active_cpu_until_interrupt();
    return value;
}

int32_t atari_6502_speedup_installed() { return speedup_installed; }

// ---------------------------------------------------------------------------
// Volume setters.

namespace {
void set_volume_by_name(const char* part, int32_t percent) {
    for (int32_t ch = 0; ch < 16; ch++) {
        const char* name = mixer_channel_name_get(ch);
        // The match is a case-sensitive substring test and does not stop at the first hit, so a
        // board with two chips of one kind gets both set. Channels without a name are skipped.
        if (name && std::strstr(name, part)) mixer_channel_volume_set(ch, percent);
    }
}
}  // namespace

void atari_set_oki6295_volume(int32_t percent) { set_volume_by_name("6295", percent); }
void atari_set_tms5220_volume(int32_t percent) { set_volume_by_name("5220", percent); }
void atari_set_pokey_volume(int32_t percent) { set_volume_by_name("Pokey", percent); }
// Goes through the shared FM setter, so it also reaches channels named for the YM2413.
void atari_set_ym3812_volume(int32_t percent) { atari_set_fm_volume(percent); }
void atari_set_ym2151_volume(int32_t percent) { set_volume_by_name("2151", percent); }

// ---------------------------------------------------------------------------
// Warning box.

namespace {
constexpr int MAX_WARNING_LINES = 10;
// One slot more than the limit leaves room for the closing null pointer. A null in the first slot
// means there is no box.
const char* warning_lines[MAX_WARNING_LINES + 1] = {};
int32_t warning_countdown = 0;
// The game whose start set the box: a game that ends while its box still
// counts leaves it to no other game, whether that game shows one or not.
const GameEntry* warning_game = nullptr;
}  // namespace

void atari_show_sound_warning() {
    // A box still counting from an earlier game does not carry over.
    warning_lines[0] = nullptr;
    warning_countdown = 0;
    warning_game = Machine->gamedrv;
    // A sample rate of zero means sound is off, the one case in which the box is wanted. The old
    // box has been cleared by now, so returning here leaves none.
    if (Machine->sample_rate != 0) return;
    warning_lines[0] = "This game may have trouble accepting";
    warning_lines[1] = "coins, or may even behave strangely,";
    warning_lines[2] = "because you have disabled sound.";
    warning_lines[3] = nullptr;
    // Fifteen seconds counted in frames, about 900 at 60 frames a second. atari_update_warnings
    // takes one off per call, so the time holds when it is called once a frame.
    warning_countdown = static_cast<int32_t>(15.0 / frame_period());
}

void atari_update_warnings(Bitmap*) {
    // Once the count has run out or another game is running, the list is emptied too, so later
    // calls do nothing until the next atari_show_sound_warning.
    if (warning_countdown <= 0 || !warning_lines[0] || warning_game != Machine->gamedrv) {
        warning_lines[0] = nullptr;
        warning_countdown = 0;
        return;
    }
    const int32_t w = Machine->uifontwidth, h = Machine->uifontheight;
    int32_t n = 0, longest = 0;
    while (n < MAX_WARNING_LINES && warning_lines[n]) {
        const int32_t len = static_cast<int32_t>(std::strlen(warning_lines[n]));
        if (len > longest) longest = len;
        n++;
    }
    // The box is one character cell larger than the text on each side. With a longest line of 36
    // characters and a 6-pixel font it is 38 * 6 = 228 pixels wide, which puts its left edge at 46
    // on a 320-pixel screen.
    const int32_t x0 = (Machine->uiwidth - (longest + 2) * w) / 2;
    const int32_t y0 = (Machine->uiheight - h * (n + 2)) / 2;
    // Blanks paint the top and bottom border rows, from cell 0 to cell longest + 1, so that the
    // game picture does not show through there.
    for (int32_t j = 0; j <= longest + 1; j++) {
        ui_text_at(" ", x0 + j * w, y0);
        ui_text_at(" ", x0 + j * w, y0 + (n + 1) * h);
    }
    for (int32_t k = 0; k < n; k++) {
        const int32_t y = y0 + (k + 1) * h;
        const int32_t len = static_cast<int32_t>(std::strlen(warning_lines[k]));
        // The padding is in pixels and centres the line: 32 characters in a box for 36 give 6 *
        // (36 - 32 + 2) / 2 = 18 pixels, and the longest line gets just its 6-pixel border.
        const int32_t pad = w * (longest - len + 2) / 2;
        // Blanks work inwards from both edges together. A font width of zero would leave `s`
        // standing still, hence the test on `w` in the loop condition.
        for (int32_t s = 0; w > 0 && s < pad; s += w) {
            ui_text_at(" ", x0 + s, y);
            ui_text_at(" ", x0 + (longest + 1) * w - s, y);
        }
        ui_text_at(warning_lines[k], x0 + pad, y);
    }
    warning_countdown--;
    // Either key takes the box down early. The count is only zeroed here; the next call clears the
    // list.
    if (input_code_is_pressed(KEYCODE_3) || input_code_is_pressed(KEYCODE_4)) warning_countdown = 0;
}

int32_t atari_warning_countdown() { return warning_countdown; }

// ===========================================================================
// EEPROM.

uint8_t* atari_eeprom = nullptr;
int32_t atari_eeprom_size = 0;
const uint16_t* atari_eeprom_default = nullptr;

namespace {
// Set by a write to the enable address and cleared by the next EEPROM write, so each enable admits
// one write.
uint8_t eeprom_unlocked = 0;
}

void atari_eeprom_reset() { eeprom_unlocked = 0; }

void atari_eeprom_enable_w(uint32_t, uint32_t) { eeprom_unlocked = 1; }

void atari_eeprom_w(uint32_t offset, uint32_t data) {
    if (!eeprom_unlocked) return;
    // A write outside the EEPROM stores nothing, but it still uses up the unlock below.
    if (atari_eeprom && offset + 1 < static_cast<uint32_t>(atari_eeprom_size))
        store_masked(atari_eeprom, offset & ~1u, data);
    eeprom_unlocked = 0;
}

uint32_t atari_eeprom_r(uint32_t offset) {
    if (!atari_eeprom || offset + 1 >= static_cast<uint32_t>(atari_eeprom_size) + 1u) return 0xFFFF;
    // The word's low byte is the data and the upper half reads as ones: a stored 0xAB12 gives
    // 0xFF12 here and 0xABFF from atari_eeprom_upper_r. Without an EEPROM, or past its end, all
    // bits read as ones.
    return load_word(atari_eeprom, offset & ~1u) | 0xFF00u;
}

uint32_t atari_eeprom_upper_r(uint32_t offset) {
    if (!atari_eeprom || offset + 1 >= static_cast<uint32_t>(atari_eeprom_size) + 1u) return 0xFFFF;
    return load_word(atari_eeprom, offset & ~1u) | 0x00FFu;
}

void atari_eeprom_unpack(uint8_t* memory, int32_t size, const uint16_t* image) {
    if (!memory || size <= 0) return;
    // Bytes that the image does not reach stay 0xFF. This also wipes whatever the buffer held
    // before, even when there is no image.
    std::memset(memory, 0xFF, static_cast<size_t>(size));
    if (!image) return;
    // The first image word selects the unit and the rest are runs, with a count in the upper byte
    // and a value in the lower, up to a zero word. The run 0x0310 writes 0x10 three times, or six
    // times when the first word is nonzero and each value fills both bytes of a word.
    const bool words = image[0] != 0;
    int32_t at = 0;
    for (const uint16_t* p = image + 1; *p; p++) {
        const int32_t count = *p >> 8;
        const uint8_t value = static_cast<uint8_t>(*p);
        for (int32_t i = 0; i < count; i++) {
            if (words) {
                // A pair that does not fit whole is not begun, so the buffer never ends in half a
                // word from the image.
                if (at + 2 > size) return;
                memory[at++] = value;
                memory[at++] = value;
            } else {
                if (at >= size) return;
                memory[at++] = value;
            }
        }
    }
}

void atari_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (!atari_eeprom || atari_eeprom_size <= 0) return;
    // Nonzero means save, zero means load. With no EEPROM set up neither happens.
    if (read_or_write) {
        if (file) host_file_write(file, atari_eeprom, atari_eeprom_size);
        return;
    }
    // When the saved contents cannot be read in full, the default image rebuilds the whole buffer,
    // so no bytes of a partial read are left in it.
    if (nvram_read_exact(file, atari_eeprom, atari_eeprom_size)) return;
    atari_eeprom_unpack(atari_eeprom, atari_eeprom_size, atari_eeprom_default);
}

// ===========================================================================
// Program-ROM window.

namespace {
const uint8_t* rom_window_base = nullptr;
int32_t rom_window_banks = 0;
uint32_t rom_window_bank_size = 0;
int32_t rom_window_current = 0;
}  // namespace

bool atari_rom_window_init(uint32_t region_offset, int32_t banks, uint32_t bank_size) {
    // Cleared before the checks, so a refused window reads 0xFFFF and, with zero banks, accepts no
    // bank number.
    rom_window_base = nullptr;
    rom_window_banks = 0;
    rom_window_bank_size = 0;
    rom_window_current = 0;
    const uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int64_t size = memory_region_size(MEMREGION_CPU1);
    // The window is read a word at a time, so a bank must be even and hold at least one word. The
    // end is worked out in 64 bits because banks times bank size can pass 32 bits.
    if (!rom || banks <= 0 || bank_size < 2 || (bank_size & 1) ||
        int64_t(region_offset) + int64_t(banks) * int64_t(bank_size) > size) {
        logerror("atari: program-ROM window past the program region; reading 0xFFFF\n");
        return false;
    }
    rom_window_base = rom + region_offset;
    rom_window_banks = banks;
    rom_window_bank_size = bank_size;
    return true;
}

void atari_rom_window_reset() { rom_window_current = 0; }

void atari_rom_window_set_bank(int32_t bank) {
    // A bad bank number is logged and leaves the current bank selected, which keeps the index in
    // atari_rom_window_r inside the region.
    if (bank < 0 || bank >= rom_window_banks) {
        logerror("atari: program-ROM window bank %d out of range\n", bank);
        return;
    }
    rom_window_current = bank;
}

int32_t atari_rom_window_bank() { return rom_window_current; }

uint32_t atari_rom_window_r(uint32_t offset) {
    if (!rom_window_base) return 0xFFFF;
    // The odd bit is dropped and the offset wraps inside the bank. With bank 2 of size 0x20000,
    // offset 0x20011 becomes 0x10 and the word comes from 0x40010.
    const uint32_t at = uint32_t(rom_window_current) * rom_window_bank_size + ((offset & ~1u) % rom_window_bank_size);
    return load_word(rom_window_base, at);
}

void atari_rom_window_w(uint32_t, uint32_t) {}

// ===========================================================================
// Scanline timer.

namespace {
AtariScanlineCallback scanline_callback = nullptr;
int32_t scanline_lines = 0;
double callback_period = 0.0;
int32_t last_scanline = 0;
TimerEntry* vblank_chain_timer = nullptr;
TimerEntry* scanline_chain_timer = nullptr;

void scanline_handler(int32_t scanline);

// Runs as the beam reaches the first line below the screen. It starts the next frame's chain of
// line callbacks, whose first event falls at the end of vertical blank, and then arms itself for
// the next frame. The driver gives the blank in microseconds, hence the factor 1e-6.
void vblank_handler(int32_t) {
    scanline_chain_timer = timer_arm_once(Machine->drv->vblank_duration * 1e-6, 0, scanline_handler);
    vblank_chain_timer = timer_arm_once(time_until_scanline(screen_height()), 0, vblank_handler);
}

void scanline_handler(int32_t scanline) {
    // This timer has fired, so the reference is dropped; otherwise a later reset could release a
    // slot that is no longer this chain's.
    scanline_chain_timer = nullptr;
    if (scanline == 0) {
        atari_mo_reset();
        atari_pf_reset();
        atari_pf2_reset();
    }
    if (scanline_callback) scanline_callback(scanline);
    if (scanline_lines != 0 && scanline + scanline_lines < last_scanline)
        scanline_chain_timer = timer_arm_once(callback_period, scanline + scanline_lines, scanline_handler);
}
}  // namespace

void atari_scanline_timer_reset(AtariScanlineCallback callback, int32_t lines) {
    // Timers survive a reset: drop the old chain before starting a new one.
    release_own(vblank_chain_timer, vblank_handler);
    release_own(scanline_chain_timer, scanline_handler);
    scanline_callback = callback;
    scanline_lines = lines;
    callback_period = lines * scanline_duration();
    const double line = scanline_duration();
    last_scanline = line > 0 ? static_cast<int32_t>(frame_period() / line) : 0;
    vblank_chain_timer = timer_arm_once(time_until_scanline(screen_height()), 0, vblank_handler);
}

// ===========================================================================
// Playfields.

Bitmap* atari_pf_bitmap = nullptr;
// These pointers repeat what playfields[] holds, for use outside this group. They point into its
// vectors, so they are good until the next init or free of that playfield; publish refreshes them.
uint8_t* atari_pf_dirty = nullptr;
uint8_t* atari_pf_visit = nullptr;
Bitmap* atari_pf2_bitmap = nullptr;
uint8_t* atari_pf2_dirty = nullptr;
uint8_t* atari_pf2_visit = nullptr;
Bitmap* atari_pf_overrender_bitmap = nullptr;

namespace {
// Closes the scanline list. pf_process takes a band's end from the entry after it, so the last
// band runs to this line and is then cut to the clip.
constexpr int32_t LIST_END_SCANLINE = 100000;

// `scanlines` holds one element more than `states`, for the closing mark. `current` is the last
// state recorded and outlives pf_reset, which is how a frame inherits the scroll of the one
// before.
struct Playfield {
    Bitmap* bitmap = nullptr;
    std::vector<uint8_t> dirty;
    std::vector<uint8_t> visit;
    int32_t tile_width = 0, tile_height = 0;
    int32_t x_shift = 0, y_shift = 0;
    int32_t column_mask = 0, row_mask = 0;
    int32_t entries = 0;
    int32_t room = 0;  // states the lists hold
    std::vector<int32_t> scanlines;
    std::vector<AtariPlayfieldState> states;
    AtariPlayfieldState current{};
    bool logged_full = false;
};

Playfield playfields[2];

int32_t shift_of(int32_t v) {
    // Whole steps of halving: 8 gives 3 and 16 gives 4, while 1 or less gives 0. The result turns
    // a pixel position into a tile number by shifting.
    int32_t s = 0;
    while (v > 1 && s < 32) {
        v >>= 1;
        s++;
    }
    return s;
}

int32_t mask_of(int32_t count) {
    // A power of two gives its own mask, so 64 gives 63. Other counts are rounded up first: 40
    // also gives 63, so masked positions can go past the last real column or row.
    if (count > 0 && (count & (count - 1)) == 0) return count - 1;
    int32_t p = 1;
    while (p < count) p <<= 1;
    return p - 1;
}

void publish(int which) {
    Playfield& pf = playfields[which];
    // An empty vector is published as a null pointer, so that callers can test for a missing
    // playfield.
    uint8_t* dirty = pf.dirty.empty() ? nullptr : pf.dirty.data();
    uint8_t* visit = pf.visit.empty() ? nullptr : pf.visit.data();
    if (which == 0) {
        atari_pf_bitmap = pf.bitmap;
        atari_pf_dirty = dirty;
        atari_pf_visit = visit;
    } else {
        atari_pf2_bitmap = pf.bitmap;
        atari_pf2_dirty = dirty;
        atari_pf2_visit = visit;
    }
}

void pf_free(int which) {
    Playfield& pf = playfields[which];
    // The bitmap is owned through a bare pointer and must be freed before the assignment
    // overwrites it; the vectors free themselves. Publishing afterwards nulls the global pointers
    // that would otherwise dangle.
    if (pf.bitmap) host_bitmap_free(pf.bitmap);
    pf = Playfield{};
    publish(which);
}

void pf_record(Playfield& pf, const AtariPlayfieldState& s, int32_t y) {
    if (pf.room <= 0) return;
    int32_t n = pf.entries;
    // A second state for the same line replaces the first, and a state equal to the current one
    // just lets its band go on. Recording A at 0, B at 40 and B at 80 leaves two bands; C at 40
    // straight after B takes B's place. Lines must come in rising order within a frame.
    if (n > 0 && y == pf.scanlines[n - 1]) {
        n--;
    } else if (n > 0 && s == pf.current) {
        return;
    }
    if (n >= pf.room) {
        // The lists are full: the newest state replaces the last entry.
        if (!pf.logged_full) logerror("atari: playfield state list full at scanline %d\n", y);
        pf.logged_full = true;
        n = pf.room - 1;
    }
    pf.current = s;
    pf.scanlines[n] = y;
    pf.states[n] = s;
    n++;
    // The closing mark moves along with each record. It always fits because the full-list case
    // above holds `n` at room - 1.
    pf.scanlines[n] = LIST_END_SCANLINE;
    pf.entries = n;
}

void pf_reset(Playfield& pf) {
    pf.entries = 0;
    pf_record(pf, pf.current, 0);
}

int32_t pf_init(int which, const AtariPlayfieldDesc* desc) {
    // The old playfield goes first, so a failed init leaves an empty one with null pointers and
    // does not keep the former. The result is 1 on failure and 0 on success.
    pf_free(which);
    if (!desc || desc->tile_width <= 0 || desc->tile_height <= 0 || desc->columns <= 0 || desc->rows <= 0 ||
        !Machine->scrbitmap)
        return 1;
    Playfield& pf = playfields[which];
    const int32_t depth = Machine->scrbitmap->depth;
    // A screen-sized bitmap is for boards that draw just what shows; otherwise the bitmap holds
    // the whole tile map, so 64 by 64 tiles of 8 by 8 take 512 by 512 pixels.
    if (desc->screen_sized)
        pf.bitmap = host_bitmap_alloc(Machine->scrbitmap->width, Machine->scrbitmap->height, depth);
    else
        pf.bitmap = host_bitmap_alloc(desc->columns * desc->tile_width, desc->rows * desc->tile_height, depth);
    if (!pf.bitmap) {
        pf_free(which);
        return 1;
    }
    const size_t tiles = static_cast<size_t>(desc->columns) * static_cast<size_t>(desc->rows);
    // Every tile starts out marked dirty, because the new bitmap holds none of them yet.
    pf.dirty.assign(tiles, 0xFF);
    pf.visit.assign(tiles, 0);
    pf.tile_width = desc->tile_width;
    pf.tile_height = desc->tile_height;
    pf.x_shift = shift_of(desc->tile_width);
    pf.y_shift = shift_of(desc->tile_height);
    pf.column_mask = mask_of(desc->columns);
    pf.row_mask = mask_of(desc->rows);
    // One state for each pixel line of the map, so 64 rows of 8-pixel tiles allow 512 changes in a
    // frame.
    pf.room = desc->rows * desc->tile_height;
    pf.scanlines.assign(static_cast<size_t>(pf.room) + 1, LIST_END_SCANLINE);
    pf.states.assign(static_cast<size_t>(pf.room), AtariPlayfieldState{});
    pf.current = AtariPlayfieldState{};
    pf_reset(pf);
    publish(which);
    return 0;
}

void pf_process(const Playfield& pf, AtariPlayfieldCallback callback, void* param, const ClipRect* clip) {
    if (!callback || !clip) return;
    for (int32_t i = 0; i < pf.entries; i++) {
        int32_t top = pf.scanlines[i];
        // A band ends one line above the start of the next. Bands wholly outside the clip come out
        // with top below bottom and are skipped.
        int32_t bottom = pf.scanlines[i + 1] - 1;
        if (top < clip->min_y) top = clip->min_y;
        if (bottom > clip->max_y) bottom = clip->max_y;
        if (top > bottom) continue;
        const AtariPlayfieldState& s = pf.states[i];
        const ClipRect band{clip->min_x, clip->max_x, top, bottom};
        // The tile range wraps with the map, and its upper ends are one past the last tile. With
        // hscroll 500, clip 0 to 335, 8-pixel tiles and mask 63 the columns run from 62 to 41:
        // start is above end, so a callback must step with the mask until it meets the end.
        const ClipRect tiles{
            ((s.hscroll + clip->min_x) >> pf.x_shift) & pf.column_mask,
            ((s.hscroll + clip->max_x + pf.tile_width) >> pf.x_shift) & pf.column_mask,
            ((s.vscroll + top) >> pf.y_shift) & pf.row_mask,
            ((s.vscroll + bottom + pf.tile_height) >> pf.y_shift) & pf.row_mask,
        };
        callback(&band, &tiles, &s, param);
    }
}
}  // namespace

int32_t atari_pf_init(const AtariPlayfieldDesc* desc) {
    // The overrender bitmap belongs to the first playfield alone and is made and freed with it. If
    // either allocation fails, both are gone on return.
    if (atari_pf_overrender_bitmap) host_bitmap_free(atari_pf_overrender_bitmap);
    atari_pf_overrender_bitmap = nullptr;
    if (pf_init(0, desc)) return 1;
    atari_pf_overrender_bitmap =
        host_bitmap_alloc(Machine->scrbitmap->width, Machine->scrbitmap->height, Machine->scrbitmap->depth);
    if (!atari_pf_overrender_bitmap) {
        pf_free(0);
        return 1;
    }
    return 0;
}

int32_t atari_pf2_init(const AtariPlayfieldDesc* desc) { return pf_init(1, desc); }

void atari_pf_free() {
    pf_free(0);
    if (atari_pf_overrender_bitmap) host_bitmap_free(atari_pf_overrender_bitmap);
    atari_pf_overrender_bitmap = nullptr;
}

void atari_pf2_free() { pf_free(1); }
void atari_pf_reset() { pf_reset(playfields[0]); }
void atari_pf2_reset() { pf_reset(playfields[1]); }

void atari_pf_update(const AtariPlayfieldState* state, int32_t scanline) {
    if (state) pf_record(playfields[0], *state, scanline);
}
void atari_pf2_update(const AtariPlayfieldState* state, int32_t scanline) {
    if (state) pf_record(playfields[1], *state, scanline);
}

void atari_pf_process(AtariPlayfieldCallback callback, void* param, const ClipRect* clip) {
    pf_process(playfields[0], callback, param, clip);
}
void atari_pf2_process(AtariPlayfieldCallback callback, void* param, const ClipRect* clip) {
    pf_process(playfields[1], callback, param, clip);
}

int32_t atari_pf_column_mask() { return playfields[0].column_mask; }
int32_t atari_pf_row_mask() { return playfields[0].row_mask; }
int32_t atari_pf_entry_count(int32_t which) { return playfields[which ? 1 : 0].entries; }

// ===========================================================================
// Motion objects.

namespace {
AtariMotionObjectDesc mo_desc{};
// The frame's sets lie one after another. Each entry is a scanline word followed by the object's
// data words, and entries of one set carry the same scanline. mo_write is one past the last word
// in use.
std::vector<uint16_t> mo_list;
size_t mo_write = 0;
int64_t mo_last_set = -1;  // start of the last set written, or -1
std::vector<uint8_t> mo_visited;
}  // namespace

int32_t atari_mo_init(const AtariMotionObjectDesc* desc) {
    atari_mo_free();
    // The link mask bounds every index into the visited table and the object RAM, so it is checked
    // before anything is sized from it.
    if (!desc || desc->max_objects <= 0 || desc->link_mask < 0 || desc->link_mask > 1023) return 1;
    mo_desc = *desc;
    if (mo_desc.words_per_entry <= 0) mo_desc.words_per_entry = 4;
    // Room for a full set of objects every eight lines. With 64 objects of 4 words on a 240-line
    // screen that is 64 * 5 * 30 = 9600 words.
    const int32_t bands = screen_height() / 8 > 0 ? screen_height() / 8 : 1;
    mo_list.assign(static_cast<size_t>(mo_desc.max_objects) * static_cast<size_t>(mo_desc.words_per_entry + 1) *
                       static_cast<size_t>(bands),
                   0);
    mo_visited.assign(static_cast<size_t>(mo_desc.link_mask) + 1, 0);
    atari_mo_reset();
    return 0;
}

void atari_mo_free() {
    // An empty list is what turns the motion objects off: both atari_mo_update and
    // atari_mo_process test for it.
    mo_list.clear();
    mo_list.shrink_to_fit();
    mo_visited.clear();
    mo_write = 0;
    mo_last_set = -1;
}

int32_t atari_pf_mo_init(const AtariPlayfieldDesc* pf, const AtariMotionObjectDesc* mo) {
    // Both parts come up or neither does: when the motion objects fail, the playfield made just
    // before is freed again.
    if (atari_pf_init(pf)) return 1;
    if (atari_mo_init(mo)) {
        atari_pf_free();
        return 1;
    }
    return 0;
}

void atari_pf_mo_free() {
    atari_pf_free();
    atari_mo_free();
}

void atari_mo_reset() {
    mo_write = 0;
    mo_last_set = -1;
}

void atari_mo_update(const uint8_t* base, int32_t link, int32_t scanline) {
    if (!base || mo_list.empty()) return;
    const int32_t words = mo_desc.words_per_entry;
    const size_t entry = static_cast<size_t>(words) + 1;
    size_t w = mo_write;
    size_t set_start = mo_write;
    bool matching = false;
    size_t compare = 0;
    if (mo_last_set >= 0) {
        // A second update for the line of the last set writes over that set. For another line the
        // new set is written after it and compared on the way, so that an unchanged list need not
        // start a new band.
        if (mo_list[static_cast<size_t>(mo_last_set)] == static_cast<uint16_t>(scanline)) {
            w = set_start = static_cast<size_t>(mo_last_set);
        } else {
            matching = true;
            compare = static_cast<size_t>(mo_last_set);
        }
    }
    // Links come from object RAM and may form a loop. The walk stops at the first object it has
    // already seen, so it takes at most link_mask + 1 steps.
    std::fill(mo_visited.begin(), mo_visited.end(), 0);
    link &= mo_desc.link_mask;
    const size_t end = mo_list.size();
    while (!mo_visited[static_cast<size_t>(link)]) {
        // Room is needed for a whole entry even if the object proves hidden, since it is copied
        // into the list before it is examined. When the list is full the set keeps what has fitted
        // so far.
        if (w + entry > end) {
            logerror("Motion object list exceeded maximum\n");
            break;
        }
        // The copy is provisional: `w` moves on just for visible objects, so a hidden one is
        // overwritten by the next.
        mo_list[w] = static_cast<uint16_t>(scanline);
        const uint8_t* object = base + static_cast<size_t>(link) * static_cast<size_t>(mo_desc.entry_bytes);
        for (int32_t k = 0; k < words; k++)
            mo_list[w + 1 + static_cast<size_t>(k)] = load_word(object, static_cast<uint32_t>(k * mo_desc.word_stride));
        const uint16_t* words_of = &mo_list[w + 1];
        // The next object comes from a bit field in one of the copied words. When the description
        // names no such word, objects are taken in storage order, wrapping at the mask.
        int32_t next;
        if (mo_desc.link_word >= 0 && mo_desc.link_word < words)
            next = (words_of[mo_desc.link_word] >> mo_desc.link_shift) & mo_desc.link_mask;
        else
            next = (link + 1) & mo_desc.link_mask;
        // A board with a hide word marks an unused object with 0xFFFF in it. Its link is still
        // followed, so hiding one object does not cut off those behind it.
        const bool hidden = mo_desc.hide_word >= 0 && mo_desc.hide_word < words && words_of[mo_desc.hide_word] == 0xFFFF;
        if (!hidden) {
            if (matching) {
                // The old set must have an entry here, and it must be the same.
                if (compare + entry > mo_write) {
                    // The comparison must not run past mo_write, because the words beyond it
                    // belong to the set now being written.
                    matching = false;
                } else {
                    for (int32_t k = 0; k < words; k++)
                        if (mo_list[compare + 1 + static_cast<size_t>(k)] != mo_list[w + 1 + static_cast<size_t>(k)]) {
                            matching = false;
                            break;
                        }
                    compare += entry;
                }
            }
            w += entry;
        }
        mo_visited[static_cast<size_t>(link)] = 1;
        link = next;
    }
    // mo_write has not moved, so the words just written are abandoned and the next set will be
    // stored over them.
    if (matching) return;  // nothing changed: the last band goes on
    mo_write = w;
    mo_last_set = static_cast<int64_t>(set_start);
}

void atari_mo_update_by_band(const uint8_t* base, int32_t scroll, int32_t scanline, const uint16_t* band_links) {
    if (!band_links) return;
    if (scanline == 0 && (scroll & 7) != 0) {
        const int32_t link = (band_links[(scroll & 0x1F8) / 8] >> mo_desc.link_shift) & mo_desc.link_mask;
        atari_mo_update(base, link, 0);
    }
    if (scanline < screen_height()) {
        const int32_t line = (scanline + scroll + 7) & 0x1F8;
        const int32_t link = (band_links[line / 8] >> mo_desc.link_shift) & mo_desc.link_mask;
        atari_mo_update(base, link, (line - scroll) & 0x1FF);
    }
}

void atari_mo_process(AtariMotionObjectCallback callback, void* param) {
    if (!callback || mo_list.empty()) return;
    const size_t entry = static_cast<size_t>(mo_desc.words_per_entry) + 1;
    size_t at = 0;
    while (at < mo_write) {
        const uint16_t line = mo_list[at];
        // Finds the end of the run of entries with the same scanline, which together form one set.
        // The clip starts at that line and, for the last set, runs to the bottom of the screen.
        size_t next = at;
        while (next < mo_write && mo_list[next] == line) next += entry;
        ClipRect clip{0, screen_width() - 1, line, screen_height() - 1};
        if (next < mo_write) clip.max_y = mo_list[next];
        // Reversal applies inside a set, not across sets: the last linked object is delivered
        // first. The callback gets a pointer to the data words, past the scanline word.
        if (mo_desc.reverse) {
            for (size_t e = next; e > at;) {
                e -= entry;
                callback(&mo_list[e + 1], &clip, param);
            }
        } else {
            for (size_t e = at; e < next; e += entry) callback(&mo_list[e + 1], &clip, param);
        }
        at = next;
    }
}

int32_t atari_mo_list_words() { return static_cast<int32_t>(mo_write); }

// ===========================================================================
// Video-control block.

AtariVideoControlState atari_video_control_state{-1, -1, 0, 0, 0, 0, 0, 0, 0, 0};
uint16_t atari_video_control_data[32] = {};

namespace {
// The last value written to each latch register, or -1. These are kept apart from the live
// latches, which follow them just while bit 7 of the word at offset 20 is set.
int32_t pending_latch1 = -1;
int32_t pending_latch2 = -1;
}  // namespace

uint32_t video_control_r(uint32_t offset) {
    logerror("video_control_r(%02X)\n", offset & 0xFFu);
    if (offset == 0) {
        int32_t line = current_scanline();
        uint32_t result = static_cast<uint32_t>(line > 255 ? 255 : line);
        if (Machine->drv && line > Machine->drv->visible_area.max_y) result |= 0x4000;
        return result;
    }
    return atari_video_control_data[(offset >> 1) & 31];
}

void video_control_w(uint32_t offset, uint32_t data) {
    offset &= 0x3E;
    const uint16_t old = atari_video_control_data[offset >> 1];
    // The cases below act on the merged word, not on the raw data, so a byte write behaves as if
    // the whole register had been written with its other half unchanged.
    const uint16_t now = store_masked(reinterpret_cast<uint8_t*>(atari_video_control_data), offset, data);
    AtariVideoControlState& s = atari_video_control_state;
    switch (offset) {
        case 6:
            // Writing the same line again leaves the running timer alone. Only the low nine bits
            // count as a line number.
            if (now != old) atari_scanline_int_set(now & 0x1FF);
            break;
        case 20:
            // Bit 7 switches latching: on, it copies the pending values; off, both live latches
            // become -1 while the pending ones stay for the next time. A value of 0x2480 turns
            // latching and row scroll on and gives tile bank 0, since bit 10 is inverted.
            if (now & 0x80) {
                s.latch1 = pending_latch1;
                s.latch2 = pending_latch2;
            } else {
                s.latch1 = s.latch2 = -1;
            }
            s.rowscroll_enable = (now >> 13) & 1;
            s.tile_bank = ((now >> 10) & 1) ^ 1;
            break;
        case 32: case 34: case 36: case 38: case 40: case 42:
        case 44: case 46: case 48: case 50: case 52: case 54: {
            // These registers are interchangeable: the low four bits say which scroll is meant and
            // the upper nine hold its value. Writing 0x640F to any of them sets pf_yscroll to 200,
            // and a later write for the same scroll replaces it.
            const int32_t value = now >> 7;
            switch (now & 15) {
                case 9: s.mo_xscroll = value; break;
                case 10: s.pf2_xscroll = value; break;
                case 11: s.pf_xscroll = value; break;
                case 13: s.mo_yscroll = value; break;
                case 14: s.pf2_yscroll = value; break;
                case 15: s.pf_yscroll = value; break;
                default: break;
            }
            break;
        }
        case 56:
            pending_latch1 = now;
            pending_latch2 = -1;
            // Index 10 is the register at offset 20. With latching already on, the new value goes
            // live at once; otherwise it waits in the pending latch. A write to either latch
            // register discards the other's pending value.
            if (atari_video_control_data[10] & 0x80) s.latch1 = now;
            break;
        case 58:
            pending_latch1 = -1;
            pending_latch2 = now;
            if (atari_video_control_data[10] & 0x80) s.latch2 = now;
            break;
        // The data does not matter here: any write acknowledges the scanline interrupt.
        case 60: atari_scanline_int_ack_w(0, 0); break;
        default:
            if (now != old)
                logerror("video_control_w(%02X, %04X) ** [prev=%04X]\n", offset, now, old);
            break;
    }
}

void atari_video_control_update(const uint16_t* words) {
    if (!words) return;
    // Covers offsets 0 to 54, stopping short of the latch registers and the interrupt acknowledge.
    // A zero word means no change, so a register cannot be cleared this way. Each word goes in
    // with a keep mask of zero, as a full write.
    for (uint32_t i = 0; i < 28; i++)
        if (words[i]) video_control_w(2 * i, words[i]);
}

void atari_video_control_reset() {
    std::memset(atari_video_control_data, 0, sizeof atari_video_control_data);
    atari_video_control_state = AtariVideoControlState{-1, -1, 0, 0, 0, 0, 0, 0, 0, 0};
    pending_latch1 = pending_latch2 = -1;
}

// ===========================================================================
// Palette writers.

uint8_t* atari_paletteram = nullptr;

void atari_rgb666_decode(uint16_t w, uint8_t* r, uint8_t* g, uint8_t* b) {
    // Bit 15 is the lowest bit of all three colours, and each has five more bits of its own.
    // 0xFC00 gives red 63 and green and blue 1.
    const int32_t i = (w >> 15) & 1;
    // Repeats the top two bits at the bottom so that the six-bit range fills eight bits: 63
    // becomes 255, 1 becomes 4 and 0 stays 0.
    auto expand = [](int32_t v) { return static_cast<uint8_t>((v << 2) | (v >> 4)); };
    *r = expand(((w >> 9) & 0x3E) | i);
    *g = expand(((w >> 4) & 0x3E) | i);
    *b = expand(((w << 1) & 0x3E) | i);
}

void atari_rgb666_palette_w(uint32_t offset, uint32_t data) {
    if (!atari_paletteram) return;
    // The colour is decoded from the merged word, so a byte write changes its own half and still
    // yields a complete colour. Each word is one pen.
    const uint16_t w = store_masked(atari_paletteram, offset & ~1u, data);
    uint8_t r, g, b;
    atari_rgb666_decode(w, &r, &g, &b);
    palette_change_color(static_cast<int>(offset / 2), r, g, b);
}

void atari_rgb666_wide_palette_w(uint32_t offset, uint32_t data) {
    if (!atari_paletteram) return;
    store_masked(atari_paletteram, offset & ~1u, data);
    // Just the upper bytes carry colour, so a write to a lower byte is stored but changes no pen.
    if (!upper_byte_written(data)) return;
    const uint32_t first = (offset & ~3u);
    // One pen takes two words, with its high half in the upper byte of the first and its low half
    // in the upper byte of the second. Words 0xFC12 and 0x0034 make 0xFC00. Offset 0x10 is pen 4.
    const uint16_t w =
        static_cast<uint16_t>((load_word(atari_paletteram, first) & 0xFF00) | (load_word(atari_paletteram, first + 2) >> 8));
    uint8_t r, g, b;
    atari_rgb666_decode(w, &r, &g, &b);
    palette_change_color(static_cast<int>((offset / 4) & 0x1FF), r, g, b);
}

// ===========================================================================
// Scaled run-length motion objects.

AtariRleInfo* atari_rle_info = nullptr;
int32_t atari_rle_count = 0;

namespace {
constexpr int32_t RLE_MAX_ROWS = 1024;

std::vector<AtariRleInfo> rle_objects;
// Decode tables: 4-bit, 5-bit, 5-bit with long gaps, 6-bit, 6-bit with long gaps.
std::vector<uint16_t> rle_tables;
int32_t rle_color_base = 0;

enum RleTable { RLE_4, RLE_5, RLE_5_GAPS, RLE_6, RLE_6_GAPS, RLE_TABLES };

void build_rle_tables() {
    rle_tables.assign(256 * RLE_TABLES, 0);
    for (int v = 0; v < 256; v++) {
        auto entry = [](int run, int colour) { return static_cast<uint16_t>((run << 8) | colour); };
        // An entry holds the run length in its upper byte and the colour in its lower. The code
        // 0x35 means 4 pixels of colour 5 in the 4-bit table, 2 of colour 21 in the 5-bit one and
        // 1 of colour 53 in the 6-bit one.
        rle_tables[RLE_4 * 256 + v] = entry((v >> 4) + 1, v & 0x0F);
        rle_tables[RLE_5 * 256 + v] = entry((v >> 5) + 1, v & 0x1F);
        rle_tables[RLE_6 * 256 + v] = entry((v >> 6) + 1, v & 0x3F);
        // In the tables with long gaps a code whose low four bits are zero is a transparent run of
        // up to 16 pixels. 0x30 is then 4 pixels of colour 0, where the plain 5-bit table reads 2
        // pixels of colour 16.
        const uint16_t gap = entry((v >> 4) + 1, 0);
        rle_tables[RLE_5_GAPS * 256 + v] = (v & 0x0F) == 0 ? gap : rle_tables[RLE_5 * 256 + v];
        rle_tables[RLE_6_GAPS * 256 + v] = (v & 0x0F) == 0 ? gap : rle_tables[RLE_6 * 256 + v];
    }
}

void rle_prescan(uint16_t* region, size_t words, int32_t index, AtariRleInfo& info) {
    const uint16_t* header = region + 4 * static_cast<size_t>(index);
    static constexpr int selector_table[8] = {RLE_4, RLE_5_GAPS, RLE_5, RLE_5, RLE_6_GAPS, RLE_6, RLE_6_GAPS, RLE_6};
    static constexpr uint8_t selector_bpp[8] = {4, 5, 5, 5, 6, 6, 6, 6};
    const int selector = (header[2] >> 8) & 7;
    // The data offset counts words, not bytes, and has 24 bits: eight from the third header word
    // above sixteen from the fourth.
    const size_t d = (static_cast<size_t>(header[2] & 0xFF) << 16) | header[3];
    info = AtariRleInfo{};
    if (d < 4 * static_cast<size_t>(index) || d >= words) return;  // an empty object
    info.xoffs = static_cast<int16_t>(header[0]);
    info.yoffs = static_cast<int16_t>(header[1]);
    info.bpp = selector_bpp[selector];
    info.table = &rle_tables[static_cast<size_t>(selector_table[selector]) * 256];
    info.data = region + d;
    info.end = region + words;
    size_t at = d;
    int32_t rows = 0, width = 0;
    while (rows < RLE_MAX_ROWS && at < words) {
        // Some row counts are stored inverted, marked by the top bit: 0xFFFB stands for 4. The
        // region itself is rewritten, because drawing reads the counts again and takes them as
        // plain. The top bit is clear afterwards, so a row shared by two objects is not inverted
        // twice.
        if (region[at] & 0x8000) region[at] = static_cast<uint16_t>(~region[at]);
        const size_t count = region[at++];
        if (count == 0) break;
        int32_t sum = 0;
        // The count is in words, each holding two codes with the low byte first. Running into the
        // end of the region ends the row early.
        for (size_t k = 0; k < count && at < words; k++, at++) {
            for (int half = 0; half < 2; half++) {
                const uint16_t e = info.table[(region[at] >> (8 * half)) & 0xFF];
                sum += e >> 8;
                const int colour = e & 0x3F;
                // One bit for each colour the object uses: colour 37 is bit 5 of the second word.
                // Colour 0 is recorded too, though it is not drawn.
                info.pen_usage[colour >> 5] |= 1u << (colour & 31);
            }
        }
        // Rows may differ in length; the object is as wide as its widest.
        if (sum > width) width = sum;
        rows++;
    }
    info.width = width;
    info.height = rows;
    // Without rows there is nothing to draw, and a null data pointer is what makes
    // atari_rle_render return at once.
    if (rows == 0) info.data = nullptr;
}

// Draws one destination line from the source row at `row`; put(x, pen)
// writes one pixel of the line.
template <bool Flip, typename Put>
void rle_draw_row(Put put, const uint16_t* row, const uint16_t* end, const AtariRleInfo& info,
                  const uint16_t* pens, int32_t pen_limit, int32_t start_x, int32_t skip, int32_t stop_x, int32_t dx) {
    if (row >= end) return;
    const size_t count = *row++;
    // Source columns are counted in 16.16 fixed point and sampled in the middle of each
    // destination pixel. Halving a width of 32 gives a step of 2.0, so sampling starts at column
    // 1, and with 3 pixels clipped off at column 7.
    int32_t sample = dx / 2 + skip * dx;
    int64_t run_end = 0;
    int32_t x = start_x;
    for (size_t k = 0; k < count && row < end; k++, row++) {
        for (int half = 0; half < 2; half++) {
            const uint16_t e = info.table[(*row >> (8 * half)) & 0xFF];
            run_end += static_cast<int64_t>(e >> 8) << 16;
            const int32_t colour = e & 0x3F;
            // A run paints pixels for as long as the sample point lies inside it. When shrinking,
            // a short run may be stepped over entirely; when enlarging, one source pixel is
            // repeated.
            while (sample < run_end) {
                if (Flip ? x < stop_x : x > stop_x) return;
                // Colour 0 is transparent, and pen_limit keeps the lookup inside the colour table.
                // The position moves on in either case.
                if (colour != 0 && colour < pen_limit) put(x, pens[colour]);
                x += Flip ? -1 : 1;
                sample += dx;
            }
        }
    }
}

template <typename Pixel>
void rle_render(Bitmap* bitmap, const AtariRleInfo& info, const uint16_t* pens, int32_t pen_limit, bool hflip,
                int32_t x, int32_t y, int32_t xscale, int32_t yscale, const ClipRect& clip) {
    // Scales are 16.16 here, and an exact half rounds down: width 33 at 0x8000 gives 16 pixels.
    // The minimum of 1 keeps a tiny object visible and the divisions below away from zero.
    const int32_t sw = std::max<int32_t>(1, static_cast<int32_t>((static_cast<int64_t>(xscale) * info.width + 0x7FFF) >> 16));
    const int32_t sh = std::max<int32_t>(1, static_cast<int32_t>((static_cast<int64_t>(yscale) * info.height + 0x7FFF) >> 16));
    const int32_t dy = static_cast<int32_t>((static_cast<int64_t>(info.height) << 16) / sh);
    const int32_t dx = static_cast<int32_t>((static_cast<int64_t>(info.width) << 16) / sw);
    int64_t source_y = dy / 2;
    const int32_t right = x + sw - 1;
    int32_t first_x, skip, stop_x;
    if (!hflip) {
        if (clip.max_x < x || right < clip.min_x) return;
        skip = x < clip.min_x ? clip.min_x - x : 0;
        first_x = x + skip;
        stop_x = std::min(right, clip.max_x);
    } else {
        const int32_t left = std::max(x, clip.min_x);
        if (clip.max_x < left || right < clip.min_x) return;
        // A flipped object is drawn from its right edge leftwards, so the pixels to skip are those
        // beyond the right side of the clip, and drawing stops at the left.
        skip = right > clip.max_x ? right - clip.max_x : 0;
        first_x = right - skip;
        stop_x = left;
    }
    if (y > clip.max_y) return;
    int32_t first_y = y;
    if (y < clip.min_y) {
        // Rows above the clip are passed over in the source as well, so the visible part keeps its
        // place. The product needs 64 bits because `y` can lie far above the bitmap.
        source_y += static_cast<int64_t>(dy) * (clip.min_y - y);
        first_y = clip.min_y;
    }
    const int32_t last_y = std::min(y + sh - 1, clip.max_y);
    if (y + sh - 1 < clip.min_y) return;
    const uint16_t* row = info.data;
    int32_t row_index = 0;
    for (int32_t line = first_y; line <= last_y; line++) {
        const int32_t want = static_cast<int32_t>(source_y >> 16);
        // Rows vary in length, so the wanted one can only be reached by stepping over each count
        // and its words. source_y does not decrease, so the walk never has to go back, and an
        // enlarged object draws the same row several times.
        while (row_index < want && row < info.end) {
            row += 1 + static_cast<size_t>(*row);
            row_index++;
        }
        if (row >= info.end || want >= info.height) break;
        const auto draw = [&](auto put) {
            if (hflip)
                rle_draw_row<true>(put, row, info.end, info, pens, pen_limit, first_x, skip, stop_x, dx);
            else
                rle_draw_row<false>(put, row, info.end, info, pens, pen_limit, first_x, skip, stop_x, dx);
        };
        if (Machine->orientation) {
            // A turned screen: each pixel through the orientation.
            draw([bitmap, line](int32_t x, uint16_t pen) { pixel_plot_current(bitmap, x, line, pen); });
        } else {
            // Writes go straight to the bitmap's memory with no test for each pixel. That relies
            // on the caller having cut the clip to the bitmap.
            Pixel* pixels = reinterpret_cast<Pixel*>(bitmap->line[line]);
            draw([pixels](int32_t x, uint16_t pen) { pixels[x] = static_cast<Pixel>(pen); });
        }
        source_y += dy;
    }
}
}  // namespace

int32_t atari_rle_init(int32_t region, int32_t color_base) {
    atari_rle_free();
    uint8_t* base = memory_region_base(static_cast<uint32_t>(region));
    const int32_t length = memory_region_size(static_cast<uint32_t>(region));
    if (!base || length < 8) return 0;
    uint16_t* words = reinterpret_cast<uint16_t*>(base);
    const size_t total = static_cast<size_t>(length) / 2;
    // The region does not say how many headers it has, so the table is taken to end where the
    // first object data begins. Headers at words 0, 4 and 8 whose lowest data offset is 12 give
    // three objects. Offsets at or before their own header are ignored.
    size_t bound = total;
    for (size_t p = 0; p + 3 < total && p < bound; p += 4) {
        const size_t d = (static_cast<size_t>(words[p + 2] & 0xFF) << 16) | words[p + 3];
        if (p < d && d < bound) bound = d;
    }
    // Has to come before the prescan, which decodes with these tables and leaves a pointer into
    // them in each object.
    build_rle_tables();
    rle_color_base = color_base;
    rle_objects.assign(bound / 4, AtariRleInfo{});
    for (size_t i = 0; i < rle_objects.size(); i++) rle_prescan(words, total, static_cast<int32_t>(i), rle_objects[i]);
    atari_rle_info = rle_objects.empty() ? nullptr : rle_objects.data();
    atari_rle_count = static_cast<int32_t>(rle_objects.size());
    return 0;
}

void atari_rle_free() {
    rle_objects.clear();
    rle_tables.clear();
    atari_rle_info = nullptr;
    atari_rle_count = 0;
}

void atari_rle_render(Bitmap* bitmap, const AtariRleInfo* info, int32_t color, int32_t hflip, int32_t x, int32_t y,
                      int32_t xscale, int32_t yscale, const ClipRect* clip) {
    // Objects that the prescan found empty have no data and end here.
    if (!bitmap || !info || !info->data || !clip || !Machine->pens || !Machine->drv) return;
    // Keep the clip inside the bitmap.
    ClipRect c = *clip;
    c.min_x = std::max(c.min_x, 0);
    c.min_y = std::max(c.min_y, 0);
    c.max_x = std::min(c.max_x, game_width(Machine->orientation, bitmap) - 1);
    c.max_y = std::min(c.max_y, game_height(Machine->orientation, bitmap) - 1);
    if (c.min_x > c.max_x || c.min_y > c.max_y) return;
    // The object's pens start at this index, and one outside the colour table draws nothing.
    const int32_t first = rle_color_base + color;
    const int32_t total = Machine->drv->total_colors;
    if (first < 0 || first >= total) return;
    const uint16_t* pens = Machine->pens + first;
    const int32_t pen_limit = total - first;  // colour indexes past the table draw nothing
    // In 64 bits, and held well outside the bitmap on either side: a scale
    // from the board's data times a large object overflows an int.
    const auto scaled = [](int32_t scale, int32_t v) { return (static_cast<int64_t>(scale) * v) >> 12; };
    const auto held = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -(1 << 24), 1 << 24)); };
    // Scales have 12 fraction bits here, so 0x1000 is full size. The object's offset places its
    // anchor point on `x`, and a flip mirrors it: at full size, width 32 and offset 10 start at x
    // - 10 normally and x - 22 when flipped.
    if (hflip)
        x = held(x - (scaled(xscale, info->width) - scaled(xscale, info->xoffs)));
    else
        x = held(x - scaled(xscale, info->xoffs));
    y = held(y - scaled(yscale, info->yoffs));
    // From 12 to 16 fraction bits, as rle_render expects: 0x1000 becomes 0x10000. This must follow
    // the offsets above, which use the smaller scale.
    xscale <<= 4;
    yscale <<= 4;
    if (bitmap->depth == 16)
        rle_render<uint16_t>(bitmap, *info, pens, pen_limit, hflip != 0, x, y, xscale, yscale, c);
    else
        rle_render<uint8_t>(bitmap, *info, pens, pen_limit, hflip != 0, x, y, xscale, yscale, c);
}

// ---------------------------------------------------------------------------
// Two latched playfields with one colour RAM.

namespace {

// 0x1000 words, one for each tile, which matches the 0xFFF mask on the tile numbers below.
constexpr uint32_t LATCHED_RAM_BYTES = 0x2000;

// A keep-mask store of the word at `at`; true when it changed, with both words.
bool latched_store(uint8_t* ram, uint32_t at, uint32_t data, uint16_t& old, uint16_t& now) {
    std::memcpy(&old, ram + at, 2);
    const uint16_t keep = static_cast<uint16_t>(data >> 16);
    now = static_cast<uint16_t>((old & keep) | (data & ~uint32_t{keep} & 0xFFFF));
    // An unchanged word is reported as such, so the callers do not mark its tile for redrawing.
    if (now == old) return false;
    std::memcpy(ram + at, &now, 2);
    return true;
}

}  // namespace

void atari_pf_colorram_store(uint8_t* colorram, uint32_t offset, uint32_t data) {
    const uint32_t at = offset & ~1u;
    uint16_t old, now;
    if (!colorram || at >= LATCHED_RAM_BYTES || !latched_store(colorram, at, data, old, now)) return;
    const uint32_t tile = (at / 2) & 0xFFF;
    // One colour word serves both playfields: the low byte colours the first and the high byte the
    // second. Going from 0x1234 to 0x1256 dirties just the first playfield's tile.
    if (((old ^ now) & 0x00FF) && atari_pf_dirty) atari_pf_dirty[tile] = 1;
    if (((old ^ now) & 0xFF00) && atari_pf2_dirty) atari_pf2_dirty[tile] = 1;
}

void atari_latched_pf_store(int which, uint8_t* pf_ram, uint8_t* colorram, uint32_t offset, uint32_t data) {
    const uint32_t at = offset & ~1u;
    if (!pf_ram || at >= LATCHED_RAM_BYTES) return;
    uint8_t* const dirty = which ? atari_pf2_dirty : atari_pf_dirty;
    uint16_t old, now;
    if (latched_store(pf_ram, at, data, old, now) && dirty) dirty[(at / 2) & 0xFFF] = 1;
    // The latches are crossed: the second playfield takes latch1 and the first takes latch2. A
    // value of -1 means latching is off, and the colour RAM is then left alone.
    const int32_t latch = which ? atari_video_control_state.latch1 : atari_video_control_state.latch2;
    // The keep mask admits just this playfield's half of the colour word. With 0x5A12 latched, the
    // second playfield stores 0x5A in the high byte and the first 0x12 in the low byte. This
    // happens even when the tile word itself did not change, since the colour may still differ.
    if (latch != -1)
        atari_pf_colorram_store(colorram, at, (which ? 0x00FF0000u : 0xFF000000u) | (uint32_t(latch) & 0xFFFFu));
}
