#include "boardlogic/bosco.h"

#include <memory>
#include <new>

#include "boardvideo/bosco.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"

uint8_t* bosco_sharedram = nullptr;
NamcoIoChip bosco_chip1;
NamcoIoChip bosco_chip2;
uint8_t bosco_cpu0_irq_enabled = 0;
uint8_t bosco_cpu1_irq_enabled = 0;
uint8_t bosco_cpu2_nmi_enabled = 0;
int32_t bosco_credits = 0;
int32_t bosco_chip1_mode = 0;
BoscoScores bosco_scores{};

namespace {

std::unique_ptr<int8_t[]> speech;
int32_t speech_length = 0;
int32_t speech_channel = -1;

// Direction code of the active-low bits up (0), right (1), down (2), left (3);
// up wins over down, right over left.
uint32_t direction8(uint32_t port) {
    const bool up = !(port & 1), right = !(port & 2), down = !(port & 4), left = !(port & 8);
    if (up) return right ? 1 : left ? 7 : 0;
    if (down) return right ? 3 : left ? 5 : 4;
    if (right) return 2;
    if (left) return 6;
    return 8;
}

int32_t score_points(uint32_t code) {
    switch (code) {
        case 0x81: return 10;
        case 0x83: return 20;
        case 0x87: return 50;
        case 0x88: return 60;
        case 0x89: return 70;
        case 0x8D: return 200;
        case 0x93: return 200;
        case 0x95: return 300;
        case 0x96: return 400;
        case 0x98: return 600;
        case 0x9A: return 800;
        case 0xA0: return 500;
        case 0xA1: return 1000;
        case 0xA2: return 1500;
        case 0xA3: return 2000;
        case 0xA5: return 3000;
        case 0xA6: return 4000;
        case 0xA7: return 5000;
        case 0xA8: return 6000;
        case 0xA9: return 7000;
        case 0xB7: return 100;
        case 0xB8: return 120;
        case 0xB9: return 140;
        default: return -1;
    }
}

uint32_t two_digits(int32_t hi, int32_t lo) { return static_cast<uint32_t>((hi % 10) * 16 + lo % 10); }

uint32_t credits_read() {
    const uint32_t port = read_input_port(4);
    for (uint32_t bit : {0x10u, 0x20u, 0x40u})
        if (!(port & bit) && bosco_credits < NAMCO_IO_MAX_CREDITS) bosco_credits++;
    bosco_credits = namco_io_take_starts(bosco_credits, !(port & 0x04), !(port & 0x08));
    return bosco_chip1_mode ? (port & 0x80) : namco_io_bcd(bosco_credits);
}

uint32_t score_read(uint32_t offset) {
    BoscoScores& s = bosco_scores;
    const int32_t S = s.score;
    switch (offset) {
        case 0: {
            uint32_t flags = 0;
            if (S >= s.high) {
                s.high = S;
                flags = 0x80;
            }
            if (S >= s.next_bonus) {
                if (s.next_bonus == s.first_bonus) {
                    s.next_bonus = s.interval;
                    flags |= 0x40;
                } else {
                    s.next_bonus += s.interval;
                    flags |= 0x20;
                }
            }
            return static_cast<uint32_t>((S / 1000000) % 10) | flags;
        }
        case 1: return two_digits(S / 100000, S / 10000);
        case 2: return two_digits(S / 1000, S / 100);
        case 3: return two_digits(S / 10, S);
        default: return 0xFF;
    }
}

void score_write(uint32_t data) {
    BoscoScores& s = bosco_scores;
    if (data == 0x60) {
        s.player2 = s.score;
        s.score = s.player1;
        s.player2_next = s.next_bonus;
        s.next_bonus = s.player1_next;
        return;
    }
    if (data == 0x68) {
        s.player1 = s.score;
        s.score = s.player2;
        s.player1_next = s.next_bonus;
        s.next_bonus = s.player2_next;
        return;
    }
    const int32_t points = score_points(data);
    if (points < 0) {
        logerror("unknown score: %02x\n", data);
        return;
    }
    s.score += points;
}

void bonus_write(uint32_t offset, uint32_t d) {
    BoscoScores& s = bosco_scores;
    const int32_t H = static_cast<int32_t>(d >> 4) & 0x0F, L = static_cast<int32_t>(d & 0x0F);
    const uint8_t which = bosco_chip1.data[1];
    int32_t* target = which == 0x20 ? &s.first_bonus : which == 0x30 ? &s.interval : nullptr;
    if (!target) return;
    if (offset == 2) *target = H * 100000 + L * 10000;
    else if (offset == 3) *target += H * 1000;
}

}  // namespace

uint32_t bosco_shared_ram_r(uint32_t offset) { return bosco_sharedram ? bosco_sharedram[offset] : 0xFF; }
void bosco_shared_ram_w(uint32_t offset, uint32_t data) {
    if (bosco_sharedram) bosco_sharedram[offset] = static_cast<uint8_t>(data);
}

void bosco_cpu0_irq_enable_w(uint32_t, uint32_t data) { bosco_cpu0_irq_enabled = data & 1; }
void bosco_cpu1_irq_enable_w(uint32_t, uint32_t data) { bosco_cpu1_irq_enabled = data & 1; }
void bosco_cpu2_nmi_enable_w(uint32_t, uint32_t data) { bosco_cpu2_nmi_enabled = !(data & 1); }

int32_t bosco_cpu0_interrupt() {
    bosco_stars_scroll();
    return bosco_cpu0_irq_enabled ? interrupt_gen_irq() : interrupt_gen_none();
}
int32_t bosco_cpu1_interrupt() { return bosco_cpu1_irq_enabled ? interrupt_gen_irq() : interrupt_gen_none(); }
int32_t bosco_cpu2_interrupt() { return bosco_cpu2_nmi_enabled ? interrupt_gen_nmi() : interrupt_gen_none(); }

uint32_t bosco_io_chip1_command_r(uint32_t) { return static_cast<uint32_t>(bosco_chip1.command); }
uint32_t bosco_io_chip2_command_r(uint32_t) { return static_cast<uint32_t>(bosco_chip2.command); }

void bosco_io_chip1_command_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    if (data != NAMCO_IO_STOP) logerror("%04x: custom IO 1 command %02x\n", namco_io_writer_pc(), data);
    switch (data) {
        case 0x61:
        case 0xA1: bosco_chip1_mode = 1; break;
        case 0x91: bosco_chip1_mode = 0; break;
        case 0xC1:
            bosco_scores.score = bosco_scores.player1 = bosco_scores.player2 = 0;
            bosco_scores.next_bonus = bosco_scores.player1_next = bosco_scores.player2_next =
                bosco_scores.first_bonus;
            break;
        default: break;
    }
    namco_io_command_w(bosco_chip1, data, 0);
}

void bosco_io_chip2_command_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    if (data != NAMCO_IO_STOP) logerror("%04x: custom IO 2 command %02x\n", namco_io_writer_pc(), data);
    namco_io_command_w(bosco_chip2, data, 1);
}

uint32_t bosco_io_chip1_data_r(uint32_t offset) {
    offset &= 0x0F;
    switch (bosco_chip1.command) {
        case 0x71:
            if (offset == 0) return credits_read();
            if (offset == 1) {
                const uint32_t port = read_input_port(2);
                return direction8(port) | (port & 0x30);
            }
            return 0xFF;
        case 0x91: return offset <= 2 ? 0 : 0xFF;
        case 0x94: return score_read(offset);
        default: return 0xFF;
    }
}

void bosco_io_chip1_data_w(uint32_t offset, uint32_t data) {
    offset &= 0x0F;
    data &= 0xFF;
    logerror("%04x: custom IO 1 offset %02x data %02x\n", namco_io_writer_pc(), offset, data);
    namco_io_data_store(bosco_chip1, offset, data);
    switch (bosco_chip1.command) {
        case 0x48:
            if (offset == 1) {
                switch (bosco_chip1.data[0]) {
                    case 0x10: sample_start(1, 1, 0); break;
                    case 0x20: sample_start(0, 0, 0); break;
                    case 0x50: sample_start(2, 2, 0); break;
                    default: break;
                }
            }
            break;
        case 0x64:
            if (offset == 0) score_write(data);
            break;
        case 0x84:
            if (offset == 2 || offset == 3) bonus_write(offset, data);
            break;
        default: break;
    }
}

uint32_t bosco_io_chip2_data_r(uint32_t offset) {
    offset &= 0x0F;
    if (bosco_chip2.command != 0x91) return 0xFF;
    if (offset == 2) return mem_read_byte_a16(0x89CC);
    return (offset <= 3) ? 0 : 0xFF;
}

void bosco_io_chip2_data_w(uint32_t offset, uint32_t data) {
    offset &= 0x0F;
    data &= 0xFF;
    logerror("%04x: custom IO 2 offset %02x data %02x\n", namco_io_writer_pc(), offset, data);
    namco_io_data_store(bosco_chip2, offset, data);
    if (bosco_chip2.command != 0x82 || offset != 2) return;
    struct Phrase {
        int32_t start, length;
    };
    static constexpr Phrase phrases[5] = {{64, 4526}, {4590, 4620}, {9210, 4026}, {13236, 4028}, {17264, 3902}};
    const uint8_t n = bosco_chip2.data[0];
    if (n >= 1 && n <= 5) bosco_speech_play(phrases[n - 1].start, phrases[n - 1].length);
}

void bosco_machine_start() {
    bosco_credits = 0;
    bosco_scores.high = 20000;
    namco_io_machine_start(bosco_chip1);
    namco_io_machine_start(bosco_chip2);
    namco3z80_sub_cpus_reset_w(0, 0);
    if (uint8_t* cpu0 = memory_region_base(0x81); cpu0 && memory_region_size(0x81) > 0x8C01) {
        cpu0[0x8C00] = 1;
        cpu0[0x8C01] = 1;
    }
}

void bosco_reset_kept_state() {
    bosco_cpu0_irq_enabled = bosco_cpu1_irq_enabled = bosco_cpu2_nmi_enabled = 0;
    bosco_chip1_mode = 0;
    bosco_credits = 0;
    bosco_scores = BoscoScores{};
    bosco_chip1 = NamcoIoChip{};
    bosco_chip2 = NamcoIoChip{};
}

// ---------------------------------------------------------------------------
// Speech

int32_t bosco_speech_start(const SoundSlot*) {
    speech_channel = mixer_claim_channel(25);
    if (speech_channel >= 0) mixer_channel_name_set(speech_channel, "Samples");
    const uint8_t* rom = memory_region_base(0x93);
    const int32_t n = rom ? memory_region_size(0x93) : 0;
    speech.reset(new (std::nothrow) int8_t[static_cast<size_t>(2 * n) + 1]);
    if (!speech) {
        speech_length = 0;
        return 1;
    }
    speech_length = 2 * n;
    for (int32_t i = 0; i < n; i++) {
        speech[2 * i] = static_cast<int8_t>((rom[i] & 0x0F) * 17 - 128);
        speech[2 * i + 1] = static_cast<int8_t>((rom[i] >> 4) * 17 - 128);
    }
    return 0;
}

void bosco_speech_stop() {
    speech.reset();
    speech_length = 0;
}

void bosco_speech_play(int32_t start, int32_t length) {
    if (Machine->sample_rate == 0 || !speech || speech_channel < 0) return;
    // A phrase never reaches past the speech ROM.
    if (start < 0 || start >= speech_length) return;
    if (length > speech_length - start) length = speech_length - start;
    mixer_channel_play_8bit(speech_channel, speech.get() + start, length, 4000, 0);
}

const int8_t* bosco_speech_samples() { return speech.get(); }
int32_t bosco_speech_length() { return speech_length; }
