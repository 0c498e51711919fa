// chipwav CASE OUT.wav [RATE]: plays a named register script for one sound
// chip on a machine without CPUs, through the sound framework (the chip's
// table row, its streams or frame buffers, the mixer) at RATE Hz (default
// 44,100) and 60 frames a second, and writes what the headless device heard
// as a 16-bit mono WAV file. `chipwav list` names the cases.
//
// A test tool, not part of the program.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ceshell/platform.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "device/device_headless.h"
#include "soundchips/astrocde.h"
#include "soundchips/pokey.h"
#include "soundchips/sn76477.h"
#include "soundchips/tiasound.h"
#include "soundchips/tms36xx.h"

namespace {

constexpr float FPS = 60.0f;

POKEYConfig pokey_cfg{1, 1789790, {100}, {}, {}, {}, {}, {}};
TIAConfig tia_cfg{62800, 100, 0, 62800};
TMS36XXConfig phoenix_cfg{1, {100}, {21}, {372}, {{0.5, 0, 0, 1.05, 0, 0}}, {0.21}};
TMS36XXConfig pleiads_cfg{1, {100}, {15}, {247}, {{0.33, 0.33, 0, 0.33, 0, 0.33}}, {0}};
AstrocadeConfig astrocade_cfg{1, 1789773, {100}};
SN76477Config space_fever_cfg = [] {
    SN76477Config c{};
    c.num = 1;
    c.level[0] = 100;
    c.noise_res[0] = 36e3;
    c.filter_res[0] = 100e3;
    c.filter_cap[0] = 1e-9;
    c.decay_res[0] = 620e3;
    c.attack_decay_cap[0] = 1e-6;
    c.attack_res[0] = 20e3;
    c.amplitude_res[0] = 150e3;
    c.feedback_res[0] = 47e3;
    c.vco_cap[0] = 1e-9;
    c.vco_res[0] = 1.5e6;
    c.slf_res[0] = 1.5e6;
    c.slf_cap[0] = 47e-9;
    c.oneshot_cap[0] = 47e-9;
    c.oneshot_res[0] = 560e3;
    return c;
}();

// Register writes before frame `frame` begins.
void pokey_tone(int frame) {
    if (frame) return;
    POKEY_write_register(0, 0x00, 0x50);
    POKEY_write_register(0, 0x01, 0xAF);
}

void tia_tone(int frame) {
    if (frame) return;
    TIA_write_register(0x17, 15);  // toggles every 16 ticks: 1,962.5 Hz
    TIA_write_register(0x19, 15);
    TIA_write_register(0x15, 4);
}

void phoenix_tune3(int frame) {
    if (frame == 0) TMS36XX_tune_w(0, 3);
}

void pleiads_chords(int frame) {
    // A chord every half second, up the list.
    if (frame % 30 == 0) TMS36XX_octave_note_w(0, 1, (frame / 30) % 13);
}

void space_fever_vco(int frame) {
    if (frame) return;
    SN76477_mixer_mode_w(0, 0);     // VCO: 426 x 10 steps a second, 2,130 Hz
    SN76477_envelope_mode_w(0, 2);  // held at full volume
    SN76477_enable_line_w(0, 0);
}

void astrocade_tone(int frame) {
    if (frame) return;
    astrocade_register_w(0, 0, 254);  // master 255: at 44,100 Hz, 7 samples a half
    astrocade_register_w(0, 1, 0);
    astrocade_register_w(0, 6, 0x0F);
}

struct Case {
    const char* name;
    const char* what;
    SoundSlot slot;
    void (*script)(int frame);
    int frames;
};

const Case cases[] = {
    {"pokey-tone", "POKEY channel 1, AUDF 0x50, pure tone at volume 15: 394.6 Hz", {SOUND_POKEY, &pokey_cfg},
     pokey_tone, 60},
    {"tia-tone", "TIA channel 0, AUDC 4, AUDF 15 at 62,800 Hz: 1,962.5 Hz", {SOUND_TIA, &tia_cfg}, tia_tone, 60},
    {"tms36xx-phoenix3", "MM6221AA, Phoenix tune 3", {SOUND_TMS36XX, &phoenix_cfg}, phoenix_tune3, 21 * 60},
    {"tms36xx-pleiads", "TMS3615, the chord list an octave up", {SOUND_TMS36XX, &pleiads_cfg}, pleiads_chords,
     13 * 30},
    {"sn76477-vco", "SN76477 with the Space Fever record, VCO at full volume: 2,130 Hz",
     {SOUND_SN76477, &space_fever_cfg}, space_fever_vco, 60},
    {"astrocade-tone", "Astrocade master 255, tone 1, volume 15: 3,150 Hz at 44,100 Hz",
     {SOUND_ASTROCADE, &astrocade_cfg}, astrocade_tone, 60},
};

void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) { put16(b, v & 0xFFFF), put16(b, v >> 16); }

// The whole file goes to a temporary name first, then takes its own.
bool write_wav(const char* path, const std::vector<int16_t>& pcm, int32_t rate) {
    std::vector<uint8_t> b;
    const uint32_t data_bytes = uint32_t(pcm.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    put32(b, 36 + data_bytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, uint32_t(rate));
    put32(b, uint32_t(rate) * 2);
    put16(b, 2);
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, data_bytes);
    for (int16_t s : pcm) put16(b, uint16_t(s));
    const std::string tmp = std::string(path) + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), path) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

MachineDescription machine;
GameEntry game;

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "list") == 0) {
        for (const Case& c : cases) std::printf("%-18s %s\n", c.name, c.what);
        return 0;
    }
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: chipwav CASE OUT.wav [RATE]   (chipwav list: the cases)\n");
        return 2;
    }
    const Case* chosen = nullptr;
    for (const Case& c : cases)
        if (std::strcmp(c.name, argv[1]) == 0) chosen = &c;
    if (!chosen) {
        std::fprintf(stderr, "chipwav: no case %s (chipwav list: the cases)\n", argv[1]);
        return 2;
    }
    const long rate = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 44100;
    if (rate < 8000 || rate > 192000) {
        std::fprintf(stderr, "chipwav: rate %s out of range (8000-192000)\n", argc == 4 ? argv[3] : "");
        return 2;
    }

    headless_reset();
    machine.frames_per_second = FPS;
    machine.sound[0] = chosen->slot;
    game.name = "chipwav";
    game.drv = &machine;
    Machine->drv = &machine;
    Machine->gamedrv = &game;
    Machine->sample_rate = int32_t(rate);
    port_options_get()->sound = 1;
    if (host_startup() != 0) {
        std::fprintf(stderr, "chipwav: the device did not start\n");
        return 1;
    }
    cpu_interface_init();
    if (sound_system_start() != 0) {
        std::fprintf(stderr, "chipwav: the sound did not start\n");
        host_shutdown();
        return 1;
    }
    // Emulated time moves by a timer to each frame's end, then the frame's
    // sound update.
    const double start = timer_current_time();
    for (int f = 0; f < chosen->frames; f++) {
        chosen->script(f);
        const double end = start + (f + 1) / double(FPS);
        timer_arm_once(end - timer_current_time(), 0, nullptr);
        int32_t cpu = 0, cycles = 0;
        while (timer_current_time() < end - 1e-12)
            if (timer_schedule_cpu(&cpu, &cycles)) timer_update_cpu(cpu, cycles);
        sound_system_update();
    }
    sound_system_stop();
    const std::vector<int16_t> pcm = headless_audio();
    host_shutdown();
    if (!write_wav(argv[2], pcm, int32_t(rate))) {
        std::fprintf(stderr, "chipwav: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s: %zu samples at %ld Hz\n", argv[2], pcm.size(), rate);
    return 0;
}
