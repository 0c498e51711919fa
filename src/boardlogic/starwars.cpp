// Star Wars main board logic. The microcode tables are built from the four
// PROMs at game init, before the program can overwrite the RAM they were
// loaded into. The divider, ACC, RA, RB and the stick channel keep their
// values for the program's lifetime; the machine start resets MPA, BIC and
// the random register.
#include "boardlogic/starwars.h"

#include <cstring>

#include "boardvideo/avgdvg.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/nvram.h"
#include "core/romload.h"

uint8_t* starwars_nvram = nullptr;
int32_t starwars_nvram_size = 0;

namespace {

// Bounds a run whose microcode comes to no step with the last bit (0x04), which would otherwise
// hang the emulation.
constexpr int MAX_STEPS = 100000;
constexpr uint32_t MATH_RAM = 0x5000;

// Decoded microcode, one entry a step: ctl holds eight action bits, adr a 7-bit word address, and
// blk tells whether adr is used whole or combined with BIC.
uint8_t ctl[1024], adr[1024], blk[1024];
int32_t mpa = 0, bic = 0;
int16_t acc = 0, ra = 0, rb = 0;
uint16_t dividend = 0, divisor = 0, quotient = 0;
uint32_t prng = 0;
int32_t channel = 0;
int32_t last_steps = 0;

// The size check covers 0x5000-0x5FFF in full, so the masked word addresses in run_math stay
// inside the region.
uint8_t* math_ram() {
    uint8_t* region = memory_region_base(MEMREGION_CPU1);
    return region && memory_region_size(MEMREGION_CPU1) >= 0x6000 ? region + MATH_RAM : nullptr;
}

// Executes steps from MPA until one carries bit 0x04, all inside the CPU's write. The action bits
// are tested from low to high, and that order settles what a step with several bits does.
void run_math() {
    logerror("Running Mathbox...\n");
    uint8_t* ram = math_ram();
    if (!ram) return;
    for (last_steps = 1; last_steps <= MAX_STEPS; last_steps++) {
        const int m = mpa & 0x3FF;
        const uint8_t c = ctl[m];
        int addr = adr[m];
        // With blk clear, BIC supplies the upper bits and adr the low two: BIC 5 and adr 2 give
        // word 0x16.
        if (!blk[m]) addr = ((bic & 0x1FF) << 2) | (addr & 3);
        // Word addresses reach 0x7FF: the 4 KB of math RAM.
        uint8_t* word = ram + (addr & 0x7FF) * 2;
        // Read before the store below, so a step that stores ACC and also loads RA or RB loads the
        // word's old value.
        const int16_t w = static_cast<int16_t>(word[0] << 8 | word[1]);
        logerror("MATH ADDR: %x, CPU ADDR: %x, RAMWORD: %x\n", m, MATH_RAM + addr * 2, static_cast<uint16_t>(w));
        if (c & 0x01) acc = w;
        if (c & 0x02) {
            word[0] = static_cast<uint8_t>(static_cast<uint16_t>(acc) >> 8);
            word[1] = static_cast<uint8_t>(acc);
        }
        // Noted here but acted on at the end: the last step still does its remaining actions and
        // advances MPA.
        const bool last = c & 0x04;
        if (c & 0x08) bic = (bic + 1) & 0x1FF;
        if (c & 0x10) acc = 0;
        if (c & 0x20) {
            // Adds (RB - RA) x word / 0x4000, rounded, to ACC, which wraps at 16 bits. With RB
            // 0x4000, RA 0 and word 3 the product is 0xC000; shifted by 13 it is 6, plus 1 is 7,
            // halved is 3. RA and RB are loaded after this, so the old values count.
            const int32_t product = (static_cast<int32_t>(rb) - ra) * w;
            acc = static_cast<int16_t>(acc + (((product >> 13) + 1) >> 1));
        }
        if (c & 0x40) ra = w;
        if (c & 0x80) rb = w;
        // Only the low eight bits count up, so a program wraps within its 256-step page: 0x1FF is
        // followed by 0x100.
        mpa = (mpa & 0x300) | ((mpa + 1) & 0xFF);
        if (last) return;
    }
    // The loop leaves the counter one above the limit; this puts back the number of steps really
    // run.
    last_steps = MAX_STEPS;
}

// The quotient has 14 fraction bits: 3 / 2 gives 0x6000. Ratios of 2 or more saturate at 0x7FFF. A
// zero divisor fails the comparison too, so it saturates instead of dividing by zero.
void divide() {
    if (dividend < divisor * 2)
        quotient = static_cast<uint16_t>((static_cast<uint32_t>(dividend) << 14) / divisor);
    else
        quotient = 0x7FFF;
}

void select_banks(uint32_t data) {
    uint8_t* region = memory_region_base(MEMREGION_CPU1);
    const int32_t size = memory_region_size(MEMREGION_CPU1);
    if (!region) return;
    const bool high = data & 0x80;
    set_memory_bank(1, region + (high ? 0x10000 : 0x6000));
    // Bank 2 only where the region holds it (The Empire Strikes Back).
    const int32_t bank2 = high ? 0x1C000 : 0xA000;
    if (size >= bank2 + 0x6000) set_memory_bank(2, region + bank2);
}

}  // namespace

// Each table byte joins the low nibbles of two PROMs: 3 at p[i] and 4 at p[0x400 + i] give ctl
// 0x34. Bit 3 of the third PROM is no address bit and goes to blk.
void starwars_init() {
    const uint8_t* p = memory_region_base(MEMREGION_CPU1);
    if (!p || memory_region_size(MEMREGION_CPU1) < 0x1000) return;
    for (int i = 0; i < 1024; i++) {
        ctl[i] = static_cast<uint8_t>((p[i] & 15) << 4 | (p[0x400 + i] & 15));
        adr[i] = static_cast<uint8_t>((p[0x800 + i] & 7) << 4 | (p[0xC00 + i] & 15));
        blk[i] = (p[0x800 + i] >> 3) & 1;
    }
}

void starwars_machine_init() {
    bic = 0;
    mpa = 0;
    prng = 0;
}

// Offset 4 with data 0 takes the normal latch path to select the low ROM banks.
void esb_machine_init() {
    starwars_out_w(4, 0);
    starwars_machine_init();
}

uint32_t starwars_in1_r(uint32_t) {
    uint32_t v = read_input_port(1);
    const uint32_t pc = active_cpu_pc();
    // Bit 7 is forced high for reads made from these two program addresses and keeps the port's
    // value elsewhere.
    if (pc == 0xF978 || pc == 0xF655) v |= 0x80;
    // Bit 6 reports the vector generator's idle state and replaces whatever the port holds there.
    if (avgdvg_idle_r(0))
        v |= 0x40;
    else
        v &= ~0x40u;
    return v;
}

void starwars_adc_select_w(uint32_t offset, uint32_t) { channel = static_cast<int32_t>(offset % 3); }

// Channel 2 can be selected, since the latch is offset modulo 3, but has no input and reads 0.
uint32_t starwars_adc_r(uint32_t) {
    if (channel == 0) return read_input_port(4);
    if (channel == 1) return read_input_port(5);
    return 0;
}

void starwars_out_w(uint32_t offset, uint32_t data) {
    switch (offset & 7) {
        case 0:
        case 1: coin_meter_w(offset & 1, data); break;
        case 2: host_led_set(2, static_cast<int32_t>((data >> 7) & 1)); break;
        case 3: host_led_set(1, static_cast<int32_t>((data >> 7) & 1)); break;
        case 6: host_led_set(0, static_cast<int32_t>((data >> 7) & 1)); break;
        case 4: select_banks(data); break;
        case 5: prng = 0; break;
        default: logerror("recall\n"); break;
    }
}

// Each read advances the register, so the sequence depends on the number of reads since the last
// reset. The first one after a reset gives 0x2366, returned as 0x66.
uint32_t starwars_prng_r(uint32_t) {
    prng = (prng + 0x2364) ^ 2;
    return prng & 0xFF;
}

uint32_t starwars_quotient_hi_r(uint32_t) { return (quotient >> 8) & 0xFF; }
uint32_t starwars_quotient_lo_r(uint32_t) { return quotient & 0xFF; }

// Writing the divisor's low byte (offset 5) starts the division, so the dividend and the divisor's
// high byte must be in place first. Offset 0 starts the math program at four times the data: 0x10
// starts at step 0x40.
void starwars_math_w(uint32_t offset, uint32_t data) {
    data &= 0xFF;
    switch (offset & 7) {
        case 0:
            mpa = static_cast<int32_t>(data << 2);
            run_math();
            break;
        case 1: bic = (bic & 0xFF) | static_cast<int32_t>((data & 1) << 8); break;
        case 2: bic = (bic & 0x100) | static_cast<int32_t>(data); break;
        case 4: divisor = static_cast<uint16_t>((divisor & 0xFF) | data << 8); break;
        case 5:
            divisor = static_cast<uint16_t>((divisor & 0xFF00) | data);
            divide();
            break;
        case 6: dividend = static_cast<uint16_t>((dividend & 0xFF) | data << 8); break;
        case 7: dividend = static_cast<uint16_t>((dividend & 0xFF00) | data); break;
        default: break;
    }
}

// A non-zero read_or_write saves. A load that does not succeed leaves the memory zeroed.
void starwars_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (!starwars_nvram || starwars_nvram_size <= 0) return;
    const int32_t size = starwars_nvram_size;
    if (read_or_write) {
        if (file) host_file_write(file, starwars_nvram, size);
        return;
    }
    if (nvram_read_exact(file, starwars_nvram, size)) return;
    std::memset(starwars_nvram, 0, static_cast<size_t>(size));
}

StarwarsMath starwars_math_state() { return {mpa, bic, acc, ra, rb, quotient, last_steps}; }

// The microcode tables are cleared as well, so starwars_init must run again before a math program
// can.
void starwars_board_reset_for_tests() {
    std::memset(ctl, 0, sizeof ctl);
    std::memset(adr, 0, sizeof adr);
    std::memset(blk, 0, sizeof blk);
    mpa = bic = 0;
    acc = ra = rb = 0;
    dividend = divisor = quotient = 0;
    prng = 0;
    channel = 0;
    last_steps = 0;
}
