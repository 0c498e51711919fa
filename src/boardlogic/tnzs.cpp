// The NewZealand Story boards: see the header.
//
// The i8742 on the sub CPU's bus is not emulated: its answers are simulated
// per game (the MCU variant, 0-5; 0 means the game reads its inputs
// directly). Coins are counted once a frame from the coin inputs.
#include "boardlogic/tnzs.h"
#include "boardlogic/z80_bank_window.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"

int32_t tnzs_mcu_variant = 0;

namespace {

uint8_t shared_ram[0x1000];
Z80BankArena main_arena, sub_arena;

// MCU simulation.
int reset_count = 3;
// Index of the coin_setting entry the next write during the reset phase fills; it wraps after
// four.
int coin_position = 0;
uint8_t coin_setting[4] = {1, 1, 1, 1};  // coins per credit A, credits per coin A, the same for B
// Coins in each slot that have not yet made up a credit.
uint8_t slot_coins[2] = {0, 0};
uint8_t credits = 0;
// The coin flags status() shows to the game; previous holds the last frame's flags for finding
// changes.
int reported = 0;
int previous = 0;  // kept across resets
int command = 0;
int read_step = 0;  // kept across resets
// Byte the main CPU wrote to shared RAM offset 0xF10 that is being kept back from the sub CPU, or
// -1 for none.
int32_t held = -1;
int main_bank = 0;

int dip_select = 0;  // Kageki, kept across resets

// The common flag layout coin_flags() builds from each board's input bits; 1 means active.
constexpr int COIN_A = 1, COIN_B = 2, SERVICE = 4, TILT = 8;

// A bank window inside its region, or a page of 0xFF bytes (with a log line).
uint8_t* bank_window(Z80BankArena& arena, uint32_t region, int32_t offset, int32_t size, uint32_t row_start) {
    bool outside = false;
    uint8_t* base = z80_bank_window(arena, memory_region_base(region), memory_region_size(region), offset, size,
                                    row_start, outside);
    if (outside) logerror("bank at %06x is outside its region\n", unsigned(offset));
    return base;
}

// Returns the active coin flags of this frame, or -1 for a variant without coin simulation.
int coin_flags() {
    switch (tnzs_mcu_variant) {
        case 1:
        case 3:
        case 4:
        case 5: {
            const uint32_t p = read_input_port(4);
            // Port bits 4-5 become the coin flags and bits 0-1 service and tilt. The XOR then
            // makes active inputs 1: on variants 1 and 3 the coins are already active high. On
            // variant 5, port value 0x33 is idle (0), and 0x23 gives 0x0E ^ 0x0F = 1, coin A.
            const int f = int(((p >> 4) & 3) | ((p & 3) << 2));
            return f ^ (tnzs_mcu_variant == 1 || tnzs_mcu_variant == 3 ? 0x0C : 0x0F);
        }
        case 2: {
            const int v = int(((read_input_port(5) >> 12) & 0x0F) ^ 0x0D);
            // Reorders the bits: bit 2 is coin A, bits 0 and 1 are coin B and service, bit 3 is
            // tilt. An upper nibble of 0xD is idle; 9 gives v = 4, which is coin A.
            return ((v >> 2) & 1) | ((v & 3) << 1) | (v & 8);
        }
        default:
            return -1;
    }
}

void count_coin(int slot, const char* line) {
    // With settings of 2 coins and 1 credit, the first coin leaves slot_coins at 1; the second
    // reaches 2, adds a credit and brings it back to 0.
    const uint8_t per_credit = coin_setting[2 * slot], credits_per_coin = coin_setting[2 * slot + 1];
    // Variant 4 holds at most 9 credits from coins. A coin that would pass that locks the slots
    // and is neither metered nor credited.
    if (tnzs_mcu_variant == 4 && credits + credits_per_coin > 9) {
        coin_slot_lock_all_w(0, 1);
        return;
    }
    logerror("%s", line);
    coin_slot_lock_all_w(0, 0);
    // The meter gets a full pulse, on then off, for each coin.
    coin_meter_w(uint32_t(slot), 1);
    coin_meter_w(uint32_t(slot), 0);
    slot_coins[slot]++;
    if (slot_coins[slot] >= per_credit) {
        credits = uint8_t(credits + credits_per_coin);
        slot_coins[slot] = uint8_t(slot_coins[slot] - per_credit);
    }
}

void handle_coins(int f) {
    // Tilt comes first: while it is active no coin is counted, and it stays reported.
    if (f & TILT) {
        reported = previous = f;
        return;
    }
    // Flags equal to last frame's report nothing, so a coin input held over many frames counts
    // once.
    if (f == 0 || f == previous) {
        coin_slot_lock_all_w(0, 0);
        reported = 0;
        previous = f;
        return;
    }
    if (f & COIN_A) count_coin(0, "Coin dropped into slot A\n");
    if (f & COIN_B) count_coin(1, "Coin dropped into slot B\n");
    if (f & SERVICE) {
        logerror("Coin dropped into service slot C\n");
        // A service coin is a whole credit at once, without the meter or the coins-per-credit
        // setting.
        credits++;
    }
    reported = previous = f;
}

// Only one condition is reported at a time, in the order tilt, coin A, coin B, service. Variant 5
// swaps the codes of coin A and service.
uint32_t status() {
    if (reported & TILT) return 0xE1;
    if (reported & COIN_A) return tnzs_mcu_variant == 5 ? 0x31 : 0x11;
    if (reported & COIN_B) return 0x21;
    if (reported & SERVICE) return tnzs_mcu_variant == 5 ? 0x11 : 0x31;
    return 0x01;
}

uint32_t credits_or_tilt() {
    if (reported & TILT) {
        // Reporting a tilt restarts the handshake, so the next three data reads return the reset
        // sequence.
        reset_count = 3;
        return 0xEE;
    }
    return credits;
}

uint32_t reset_byte() {
    static const uint8_t sequences[3][3] = {{0x5A, 0xA5, 0x55}, {0x55, 0xAA, 0x5A}, {0xA5, 0x5A, 0xAA}};
    const int which = tnzs_mcu_variant == 2 ? 1 : tnzs_mcu_variant == 4 ? 2 : 0;
    // The old count picks the byte before it drops: 3, 2, 1 give entries 0, 1, 2. Call it only
    // while reset_count is above 0, or the index leaves the table.
    return sequences[which][3 - reset_count--];
}

uint32_t unknown_command() {
    if (tnzs_mcu_variant == 4)
        logerror("error, unknown mcu command (%02x)\n", unsigned(command));
    else
        logerror("error, unknown mcu command\n");
    return 0xFF;
}

// Answers the last command written, but the three reset bytes go out first, whatever that command
// was.
uint32_t data_read() {
    if (reset_count > 0) return reset_byte();
    const auto port = [](int n) { return read_input_port(n) & 0xFF; };
    if (tnzs_mcu_variant == 2) {
        switch (command) {
            case 0x41: return credits;
            // The first read after the command gives credits or tilt, later ones the inputs.
            // command_write() sets read_step back to 0 when 0xC1 is written again.
            case 0xC1: return read_step++ == 0 ? credits_or_tilt() : port(2);
            default: return unknown_command();
        }
    }
    if (tnzs_mcu_variant == 4) {
        switch (command) {
            case 0x03: return port(4) & 0x0F;
            case 0x1F: return (port(4) >> 4) ^ 0x0F;
            case 0x41: return credits;
            case 0x93: {
                // The step stops at 2: credits or tilt first, then port 2, then port 3 for every
                // further read.
                const int step = read_step < 2 ? read_step++ : 2;
                return step == 0 ? credits_or_tilt() : step == 1 ? port(2) : port(3);
            }
            default: return unknown_command();
        }
    }
    switch (command) {
        case 0x01: return port(2) ^ 0xFF;
        case 0x02: return port(3) ^ 0xFF;
        case 0x1A: return port(4) >> 4;
        case 0x21: return port(4) & 0x0F;
        case 0x41: return credits;
        case 0xA0: return credits_or_tilt();
        case 0xA1:
            if (read_step++ == 0) return credits_or_tilt();
            // Packs the upper nibbles of both ports into one byte and inverts it: port 2 at 0xEF
            // and port 3 at 0xFF give 0xEF ^ 0xFF = 0x10.
            return ((port(2) & 0xF0) | (port(3) >> 4)) ^ 0xFF;
        default: return unknown_command();
    }
}

void command_write(uint32_t data) {
    // Until the three reset bytes have been read, writes also fill the coin settings in turn.
    if (reset_count > 0) {
        coin_setting[coin_position] = uint8_t(data);
        coin_position = (coin_position + 1) & 3;
    }
    const int starts = tnzs_mcu_variant == 2 ? 0xC1 : tnzs_mcu_variant == 4 ? 0x93 : 0xA1;
    // Each variant has one command whose answer takes several reads; writing it starts that answer
    // from the beginning.
    if (int(data & 0xFF) == starts) read_step = 0;
    if (tnzs_mcu_variant == 3) {
        // Credits never go below 0.
        if (data == 0x09) credits = credits >= 1 ? uint8_t(credits - 1) : 0;
        if (data == 0x18) credits = credits >= 2 ? uint8_t(credits - 2) : 0;
    }
    command = int(data & 0xFF);
}

bool logs_accesses() { return tnzs_mcu_variant != 2; }

// Copies 16 KB of banked ROM to 0x8000 of the region, or nothing if the region is too short.
// Offset 0x18000 is the start of bank 2, and 0x2C000 that of bank 7.
void copy_cpu1(int32_t from) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (!rom || from + 0x4000 > memory_region_size(MEMREGION_CPU1)) return;
    std::copy(rom + from, rom + from + 0x4000, rom + 0x8000);
}

}  // namespace

void tnzs_mcu_reset() {
    reset_count = 3;
    coin_position = 0;
    for (uint8_t& s : coin_setting) s = 1;
    slot_coins[0] = slot_coins[1] = 0;
    credits = 0;
    reported = 0;
    command = 0;
    held = -1;
}

void tnzs_reset_state() {
    previous = 0;
    read_step = 0;
    dip_select = 0;
    tnzs_mcu_reset();
}

int32_t tnzs_mcu_credits() { return credits; }
int32_t tnzs_mcu_coin_counter(int slot) { return slot == 0 || slot == 1 ? slot_coins[slot] : 0; }

int32_t tnzs_interrupt() {
    const int f = coin_flags();
    // Flags of -1 skip the coin logic, as such games read their coin inputs themselves.
    if (f >= 0) handle_coins(f);
    return 0;
}

void tnzs_bankswitch_w(uint32_t, uint32_t data) {
    // Bit 4 low holds the sub CPU in reset; high lets it run.
    drive_reset_line(1, (data & 0x10) ? 0 : 1);
    main_bank = int(data & 7);
    set_memory_bank(1, bank_window(main_arena, MEMREGION_CPU1, 0x10000 + main_bank * 0x4000, 0x4000, 0x8000));
}

void tnzs_bank1_w(uint32_t offset, uint32_t data) {
    // Only banks 0 and 1 accept writes, at region offsets 0x10000-0x17FFF. Writes with banks 2-7
    // selected are dropped, which keeps the ROM intact.
    if (main_bank >= 2 || offset >= 0x4000) return;
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int32_t at = 0x10000 + main_bank * 0x4000 + int32_t(offset);
    if (rom && at < memory_region_size(MEMREGION_CPU1)) rom[at] = uint8_t(data);
}

void tnzs_bankswitch1_w(uint32_t, uint32_t data) {
    // Bit 2 restarts the simulated MCU, which also clears the credits. Bits 0-1 choose an 8 KB
    // bank, so 3 maps 0x16000.
    if (data & 0x04) tnzs_mcu_reset();
    set_memory_bank(2, bank_window(sub_arena, MEMREGION_CPU2, 0x10000 + int32_t(data & 3) * 0x2000, 0x2000, 0x8000));
}

uint32_t tnzs_sharedram_main_r(uint32_t offset) {
    offset &= 0xFFF;
    if (tnzs_mcu_variant == 5 && offset == 0xF10) {
        const uint32_t pc = active_cpu_pc();
        // These reads release the kept-back byte into shared RAM, where the sub CPU can then see
        // it. With nothing held, 0xFF is stored and returned.
        if (pc == 0x0AB8 || pc == 0x0C64 || pc == 0x0C66) {
            shared_ram[offset] = uint8_t(held);
            return held < 0 ? 0xFF : uint32_t(held & 0xFF);
        }
    }
    return shared_ram[offset];
}

void tnzs_sharedram_main_w(uint32_t offset, uint32_t data) {
    offset &= 0xFFF;
    // Any main CPU write, to whatever offset, first forgets the held byte.
    held = -1;
    if (tnzs_mcu_variant == 5 && offset == 0xF10) {
        const uint32_t pc = active_cpu_pc();
        if ((pc == 0x0AB5 && read_active_cpu_register(-1) != 0x0AB4) || pc == 0x0C61 || pc == 0x0C63) {
            // The byte stays out of shared RAM for now: 0x12 written at 0x0C61 leaves the sub CPU
            // reading the old value until the main CPU reads it back at 0x0C64.
            held = int32_t(data & 0xFF);
            return;
        }
    }
    shared_ram[offset] = uint8_t(data);
}

uint32_t tnzs_sharedram_sub_r(uint32_t offset) { return shared_ram[offset & 0xFFF]; }
void tnzs_sharedram_sub_w(uint32_t offset, uint32_t data) { shared_ram[offset & 0xFFF] = uint8_t(data); }

uint32_t tnzs_dial_r(uint32_t offset) {
    logerror("PC %04x: read input %04x\n", unsigned(active_cpu_pc()), unsigned(0xF000 + offset));
    // Offsets 0 and 1 are the low and high byte of port 5, offsets 2 and 3 those of port 6.
    const uint32_t v = read_input_port(int32_t(5 + (offset & 3) / 2));
    return (offset & 1) ? (v >> 8) & 0xFF : v & 0xFF;
}

uint32_t tnzs_mcu_r(uint32_t offset) {
    if (logs_accesses())
        logerror("PC %04x (re %04x): read mcu %04x\n", unsigned(active_cpu_pc()), unsigned(read_active_cpu_register(-2)),
                 unsigned(0xC000 + offset));
    // Odd addresses give the coin status, even ones the answer to the current command.
    return (offset & 1) ? status() : data_read();
}

void tnzs_mcu_w(uint32_t offset, uint32_t data) {
    if (logs_accesses())
        logerror("PC %04x (re %04x): write %02x to mcu %04x\n", unsigned(active_cpu_pc()),
                 unsigned(read_active_cpu_register(-2)), unsigned(data & 0xFF), unsigned(0xC000 + offset));
    if (offset & 1)
        command_write(data & 0xFF);
    else if (command == 0x41)
        credits = uint8_t(credits + data);
}

void extrmatn_game_init() {
    tnzs_mcu_variant = 1;
    copy_cpu1(0x2C000);
}
void arkanoi2_game_init() {
    tnzs_mcu_variant = 2;
    copy_cpu1(0x18000);
}
void drtoppel_game_init() {
    tnzs_mcu_variant = 3;
    copy_cpu1(0x18000);
}
void chukatai_game_init() {
    tnzs_mcu_variant = 4;
    copy_cpu1(0x18000);
}
void tnzs_game_init() {
    tnzs_mcu_variant = 5;
    copy_cpu1(0x18000);
}
void insectx_game_init() {
    tnzs_mcu_variant = 0;
    // Puts the input ports at the sub CPU addresses where the other games reach the MCU.
    install_new_read_handler(1, 0xC000, 0xC000, read_input_port_2_r);
    install_new_read_handler(1, 0xC001, 0xC001, read_input_port_3_r);
    install_new_read_handler(1, 0xC002, 0xC002, read_input_port_4_r);
}
void kageki_game_init() { tnzs_mcu_variant = 0; }

void tnzs_machine_init() {
    tnzs_mcu_reset();
    // Matches the 0x18000 mapped below; tnzs_bank1_w() relies on this number to tell the writable
    // banks from ROM.
    main_bank = 2;
    set_memory_bank(1, bank_window(main_arena, MEMREGION_CPU1, 0x18000, 0x4000, 0x8000));
    set_memory_bank(2, bank_window(sub_arena, MEMREGION_CPU2, 0x10000, 0x2000, 0x8000));
}

void tnzsb_sound_command_w(uint32_t offset, uint32_t data) {
    // The latch is filled before the interrupt so the sound CPU reads the new command.
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(2, 0xFF);
}

void tnzsb_ym2203_irq(int32_t state) { drive_nmi_line(2, state ? 1 : 0); }

// Values below 0x30 start that sample, 0x30-0x3F stop the channel, and 0x40 and up choose which
// switches kageki_dsw_r() returns.
void kageki_voice_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    if (data >= 0x40)
        dip_select = int(data & 3);
    else if (data < 0x30)
        sample_start(0, int32_t(data), 0);
    else
        sample_stop(0);
}

uint32_t kageki_dsw_r(uint32_t) {
    static const int bit_of[4] = {0, 2, 1, 3};
    // Gathers bits p and p + 4 of port 0, then of port 1, into bits 0-3. The table swaps selects 1
    // and 2, so select 1 reads bits 2 and 6 of each port.
    const int p = bit_of[dip_select & 3];
    const uint32_t a = read_input_port(0), b = read_input_port(1);
    return ((a >> p) & 1) | ((a >> (p + 4)) & 1) << 1 | ((b >> p) & 1) << 2 | ((b >> (p + 4)) & 1) << 3;
}

// 47 little-endian offsets at 0x90, each from 0x90; a sample runs to its
// first zero byte. Everything is cut at the end of the region.
int32_t kageki_samples_init(const SoundSlot*) {
    constexpr int COUNT = 47;
    const uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    const int32_t length = rom ? memory_region_size(MEMREGION_SOUND1) : 0;
    std::unique_ptr<SampleSet> set(new (std::nothrow) SampleSet);
    if (!set) {
        logerror("Kageki voices: out of memory\n");
        return 1;
    }
    set->total = COUNT;
    set->sample.resize(COUNT);
    for (int i = 0; i < COUNT; i++) {
        const int32_t entry = 0x90 + 2 * i;
        int32_t start = -1;
        if (entry + 2 <= length) {
            const int32_t offset = rom[entry] | rom[entry + 1] << 8;
            // An offset below 0x100 marks an empty voice; 0x100 itself starts at 0x190.
            if (offset >= 0x100) start = 0x90 + offset;
        }
        int32_t count = 0;
        if (start >= 0)
            while (start + count < length && rom[start + count] != 0) count++;
        std::unique_ptr<Sample> s(new (std::nothrow) Sample);
        // At least one byte is allocated, so an empty voice still has a valid buffer.
        if (s) s->samples8.reset(new (std::nothrow) int8_t[size_t(count > 0 ? count : 1)]);
        if (!s || !s->samples8) {
            logerror("Kageki voices: out of memory\n");
            return 1;
        }
        s->length = count;
        s->frequency = 7000;
        s->resolution = 8;
        // Flipping the top bit turns unsigned samples into signed ones: 0x80 becomes 0 and 0xFF
        // becomes 127.
        for (int32_t k = 0; k < count; k++) s->samples8[size_t(k)] = int8_t(rom[start + k] ^ 0x80);
        set->sample[size_t(i)] = std::move(s);
    }
    // The old set is freed only once the new one is complete, so running out of memory leaves it
    // in place. release() then hands ownership to Machine.
    sample_set_free(Machine->samples);
    Machine->samples = set.release();
    return 0;
}
