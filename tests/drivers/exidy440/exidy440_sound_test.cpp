// The Exidy 440 sound board: left and right volumes, the DMA registers
// (short transfers, the control byte read once, the interrupt register, no
// restart while active), the sample cache, silent channels that still
// advance, a transfer past the sound region, and the CVSD decoder's tail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardsound/exidy440.h"
#include "boardvideo/exidy440.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/exidy440.h"
#include "support/board_harness.h"
#include "support/exidy440_scenes.h"

namespace {

using namespace vt;

// Both resets come before the run because the tests read exidy440_sound directly afterwards, and
// its decode count must belong to this run alone.
RunResult run_scene(const Exidy440Scene& s, int frames = 4) {
    exidy440_reset_for_test();
    exidy440_sound_reset_for_test();
    RunOptions ro;
    ro.frames = frames;
    RunResult r = run_game("crossbow", exidy440_images(game_list[find_game("crossbow")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Sample bytes 0x0F, 0xF0, ... from 0x1000 to 0x4FFF of the sound region.
Exidy440Scene with_samples() {
    // Low and high halves alternate from byte to byte, so the bit stream has runs of eight equal
    // bits. The one-bit decoder turns these into a steady up and down swing, a tone whose level
    // can be measured.
    Exidy440Scene s;
    for (uint32_t a = 0x1000; a < 0x5000; a++) s.sound_bytes.push_back({a, static_cast<uint8_t>(a & 1 ? 0xF0 : 0x0F)});
    return s;
}

// Channel ch from address with count bytes (bank byte 1: no offset), volumes
// as the CPU writes them (stored inverted).
std::vector<M6809Step> start(int ch, uint16_t address, uint16_t count, uint8_t left, uint8_t right,
                             uint8_t bank = 0x01, uint8_t priority = 0) {
    // Each channel has four DMA registers, address then count, high byte first; channel 2 has them
    // at 0x8008-0x800B, its volumes at 0x8404 and 0x8405 and its bank at 0x9402. The write to
    // 0x8014 starts the transfer, so it must come last. That register holds a bit for every
    // channel: priority carries the bits of others that should keep running.
    const uint16_t base = static_cast<uint16_t>(0x8000 + 4 * ch);
    return {step_write(static_cast<uint16_t>(0x9400 + ch), bank), step_write(static_cast<uint16_t>(0x8400 + 2 * ch), left),
            step_write(static_cast<uint16_t>(0x8401 + 2 * ch), right), step_write(base, address >> 8),
            step_write(base + 1, address & 0xFF), step_write(base + 2, count >> 8), step_write(base + 3, count & 0xFF),
            step_write(0x8014, static_cast<uint8_t>(priority | 1 << ch))};
}

// The device's output is mono: each sample the mean of the left and right.
double level(const RunResult& r) { return rms(ac_part(r.pcm, r.pcm.size() / 2, r.pcm.size())); }

TEST(Exidy440Sound, LeftAndRightVolumesReachTheOutput) {
    const struct {
        const char* what;
        uint8_t left, right;  // as written: stored inverted
    } cases[] = {{"left", 0x00, 0xFF}, {"right", 0xFF, 0x00}, {"both", 0x00, 0x00}, {"neither", 0xFF, 0xFF}};
    double got[4] = {};
    // One side alone gives (L + 0) / 2 and both give (L + L) / 2, so the third level is twice the
    // first. The transfer of 0x1000 bytes has to last into the half that level() measures.
    for (int i = 0; i < 4; i++) {
        Exidy440Scene s = with_samples();
        s.sound.steps = start(0, 0x1000, 0x1000, cases[i].left, cases[i].right);
        got[i] = level(run_scene(s, 10));
    }
    EXPECT_GT(got[0], 300.0);
    EXPECT_NEAR(got[1], got[0], got[0] * 0.02) << "the right side as loud as the left";
    EXPECT_NEAR(got[2], 2 * got[0], got[0] * 0.05) << "both sides add";
    EXPECT_LT(got[3], 1.0);
}

// The order of the copies is part of the test. The interrupt register is read before the control
// byte, because reading the control byte clears the ended bit from which bit 7 of 0x8015 is
// formed.
TEST(Exidy440Sound, ShortTransfersTheControlByteAndTheInterruptRegister) {
    Exidy440Scene s;
    s.sound.steps = start(0, 0x0100, 3, 0x00, 0x00);
    for (uint16_t a : {0x8015, 0x8010, 0x8010, 0x8000, 0x8001, 0x8002, 0x8003}) {
        // The target is worked out before the step is added. start() returns eight steps, so the
        // first copy sees a size of 8 and goes to 0xA018, and the seventh goes to 0xA01E. Adding a
        // step to start() would shift all the indices checked below.
        s.sound.steps.push_back(step_copy(a, static_cast<uint16_t>(0xA010 + (s.sound.steps.size() & 0x0F))));
    }
    // The ended bit has been read away by now, so the 1 written to bit 7 is not kept and the
    // register reads back as 0x7F. The copy goes to 0xA030, outside the 16 bytes collected below.
    s.sound.steps.push_back(step_write(0x8015, 0xFF));
    s.sound.steps.push_back(step_copy(0x8015, 0xA030));
    RunResult r = run_scene(s, 2);
    std::vector<uint8_t> seen;
    for (uint16_t i = 0; i < 16; i++) seen.push_back(r.cpu_mem(1, static_cast<uint16_t>(0xA010 + i)));
    // The copies sit at 0xA010 + (step index AND 15): steps 8-14.
    EXPECT_EQ(seen[8], 0x80) << "interrupt register: a channel ended";
    EXPECT_EQ(seen[9], 0x80) << "control: ended, not busy";
    EXPECT_EQ(seen[10], 0x00) << "bit 7 read once";
    EXPECT_EQ(seen[11], 0x01) << "address = start + count";
    EXPECT_EQ(seen[12], 0x03);
    EXPECT_EQ(seen[13], 0x00) << "count 0";
    EXPECT_EQ(seen[14], 0x00);
    EXPECT_EQ(r.cpu_mem(1, 0xA030), 0x7F) << "bit 7 recomputed, the rest as written";
}

TEST(Exidy440Sound, NoRestartWhileActiveAndOneDecodePerSampleAndChannelType) {
    Exidy440Scene s = with_samples();
    s.sound.steps = start(0, 0x1000, 0x0800, 0x00, 0x00);
    // The new high byte would move the sample to 0x3000, but bit 0 is already set and the channel
    // is busy. The start address must stay at 0x1000 and no second decode may happen.
    s.sound.steps.insert(s.sound.steps.end(), {step_write(0x8000, 0x30), step_write(0x8014, 0x01)});  // still active
    RunResult r = run_scene(s, 2);
    EXPECT_EQ(exidy440_sound.decodes, 1) << "no restart";
    EXPECT_EQ(exidy440_sound.dma[0].start_address, 0x1000);

    Exidy440Scene t = with_samples();
    t.sound.steps = start(0, 0x1000, 0x0800, 0x00, 0x00);
    // Clearing bit 0 and setting it again starts the same sample a second time, which the cache
    // serves without decoding.
    t.sound.steps.insert(t.sound.steps.end(), {step_write(0x8014, 0x00), step_write(0x8014, 0x01)});  // same sample
    // Passing 0x01 as priority writes 0x05, which leaves channel 0's bit set while channel 2
    // starts. The address is the same, but the other channel type needs a decode of its own.
    for (const M6809Step& st : start(2, 0x1000, 0x0800, 0x00, 0x00, 0x01, 0x01)) t.sound.steps.push_back(st);
    // Writing 0x04 drops only channel 0's bit, and 0x05 then starts it at the new address 0x3000.
    // Channel 2's bit stays set throughout, so it is not started again and adds no decode.
    t.sound.steps.insert(t.sound.steps.end(), {step_write(0x8000, 0x30), step_write(0x8014, 0x04), step_write(0x8014, 0x05)});
    run_scene(t, 2);
    EXPECT_EQ(exidy440_sound.decodes, 3) << "channel 0 once, channel 2 once, channel 0 at 0x3000";
    EXPECT_EQ(exidy440_sound.dma[0].start_address, 0x3000) << "restarted after its bit was cleared";
}

TEST(Exidy440Sound, SilentChannelsStillAdvanceAndTransfersPastTheRegionAreSilent) {
    const struct {
        const char* what;
        uint16_t address;
        uint8_t volume, bank;
    } cases[] = {
        {"volume 0", 0x1000, 0xFF, 0x01},
        {"past the region", 0xFFF0, 0x00, 0x08},  // 0x18000 + 0xFFF0 + 0x200 runs past 0x20000
    };
    for (const auto& c : cases) {
        Exidy440Scene s = with_samples();
        s.sound.steps = start(0, c.address, 0x0200, c.volume, c.volume, c.bank);
        RunResult r = run_scene(s, 10);
        EXPECT_EQ(exidy440_sound.dma[0].control & 0xC0, 0x80) << c.what << ": ended";
        // The sum is not cut to 16 bits: 0xFFF0 + 0x200 must read as 0x101F0, so the channel's
        // address may run past 0xFFFF without wrapping.
        EXPECT_EQ(exidy440_sound.dma[0].address, c.address + 0x200) << c.what;
        EXPECT_LT(level(r), 1.0) << c.what;
    }
}

// Crossbow's machine with a sound region of 0x100 bytes: the cache holds
// 0x7000 bytes, so a sample of 0x700 bytes does not fit and plays silent
// while its transfer runs its course.
TEST(Exidy440Sound, ASampleLargerThanTheCachePlaysSilent) {
    static std::vector<std::string> names;
    static std::vector<RomModule> roms;
    names.clear(), roms.clear();
    // The ROM entries keep pointers from c_str(), so the strings must not move. The reserve
    // prevents the vector from reallocating; only six names are added, well under 40.
    names.reserve(40);
    auto file = [](uint32_t offset, const std::string& name) {
        names.push_back(name);
        roms.push_back(ROM_LOAD(names.back().c_str(), offset, 0x2000, 0));
    };
    roms.push_back(ROM_REGION(0x50000, MEMREGION_CPU1));
    for (uint32_t i = 0; i < 4; i++) file(0x8000 + 0x2000 * i, "x440tiny.81." + std::to_string(i));
    roms.push_back(ROM_REGION(0x10000, MEMREGION_CPU2));
    file(0xE000, "x440tiny.82.0");
    roms.push_back(ROM_REGION(0x100, MEMREGION_SOUND1));
    names.push_back("x440tiny.92.0");
    roms.push_back(ROM_LOAD(names.back().c_str(), 0, 0x100, 0));
    roms.push_back(ROM_LIST_END());
    // The entry is built once and keeps the pointer from roms.data(), so it is made after the last
    // push_back. If the test is repeated, clear() leaves the capacity as it was and the same
    // storage is filled again.
    static const GameEntry tiny = {"exidy440", &driver_root, "x440tiny", "Exidy 440 with a tiny sound region", "1983",
                                   "test", &machine_exidy440, input_ports_exidy440, nullptr, roms.data(), 0};
    std::vector<const GameEntry*> list = program_list_with({&tiny});
    const GameEntry* const* saved = game_list;
    // The game is looked up by name in the global list, so the extended list takes its place
    // during the run. The local vector must live until the old pointer is put back, or later tests
    // would search freed memory.
    game_list = list.data();
    Exidy440Scene s;
    // 0x700 bytes are 0x3800 one-bit samples, or 0x7000 bytes as 16-bit output: the whole cache,
    // which already counts as too large.
    s.sound.steps = start(0, 0x0000, 0x0700, 0x00, 0x00);
    exidy440_reset_for_test();
    exidy440_sound_reset_for_test();
    RunOptions ro;
    ro.frames = 24;
    RunResult r = run_game("x440tiny", exidy440_images(&tiny, s), ro);
    game_list = saved;
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(exidy440_sound.decodes, 0);
    EXPECT_EQ(exidy440_sound.dma[0].control & 0xC0, 0x80) << "the transfer still ends";
    EXPECT_LT(level(r), 1.0);
}

TEST(Exidy440Sound, TheDecoderZeroesTheLast511Samples) {
    std::vector<uint8_t> bytes(200);
    for (size_t i = 0; i < bytes.size(); i++) bytes[i] = static_cast<uint8_t>(i & 1 ? 0xF0 : 0x0F);
    // Each input bit gives one output sample, so the buffer needs eight entries per byte: 1600 for
    // these 200 bytes.
    std::vector<int16_t> out(bytes.size() * 8);
    exidy440_decode_cvsd(bytes.data(), static_cast<int32_t>(bytes.size()), 4, 50700, out.data());
    double energy = 0;
    for (size_t i = 0; i + 512 < out.size(); i++) energy += std::abs(out[i]);
    EXPECT_GT(energy, 0.0);
    // Samples 1089 to 1599 must be zero. The loop above stops at 1087 so that it measures only the
    // part before the tail.
    for (size_t i = out.size() - 511; i < out.size(); i++) ASSERT_EQ(out[i], 0) << i;
    // 40 bytes give 320 samples, fewer than the tail that is zeroed, so nothing of the sound is
    // left.
    std::vector<int16_t> short_out(40 * 8);
    exidy440_decode_cvsd(bytes.data(), 40, 4, 50700, short_out.data());
    for (int16_t v : short_out) ASSERT_EQ(v, 0) << "under 64 bytes: silent";
}

}  // namespace
