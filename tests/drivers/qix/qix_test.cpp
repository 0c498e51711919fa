// The Qix boards end to end on synthetic programs: the shared RAM and the
// FIRQs between the data and video CPUs, the palette banks, the frame
// buffer's halves, the sound CPU's hand-shake and DAC, the 68705's ports and
// interrupt, Zoo Keeper's bank and IRQ, the 1 KB file, the input lists and
// every entry.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "boardlogic/qix.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/qix.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/qix_scenes.h"
#include "support/temp_root.h"

namespace {

using namespace vt;

RunResult run(const char* game, const QixScene& s, int frames = 10, RunOptions ro = {}) {
    qix_reset_mcu_latches();
    ro.frames = frames;
    RunResult r = run_game(game, qix_images(game, s), ro);
    EXPECT_EQ(r.result, 0) << game << ": " << r.output;
    return r;
}

TEST(Qix, SharedRamAndFirqsBothWays) {
    for (const char* game : {"qix", "zookeep"}) {
        QixScene s;
        s.firq_exchange = true;
        RunResult r = run(game, s);
        EXPECT_EQ(r.cpu_mem(1, QIX_VIDEO_FIRQS), 1) << game;
        EXPECT_EQ(r.cpu_mem(1, QIX_VIDEO_SHARED), 0x5A) << game << ": the video CPU sees the data CPU's byte";
        EXPECT_EQ(r.cpu_mem(0, qix_data_ram(game) + QIX_FIRQS), 1) << game;
        EXPECT_NEAR(r.cpu_mem(0, qix_data_ram(game) + QIX_IRQS), r.frames_run, 2) << game << ": one IRQ a frame";
    }
}

// Pen 1 of bank 0 red, of bank 1 green (the intensity bits lift the other
// guns); a write to bank 1 changes nothing until bank 1 is selected.
TEST(Qix, PaletteBanksAndThePixelLatch) {
    const struct {
        bool select_bank1;
        uint32_t want;
    } cases[] = {{false, 0xFF4949u}, {true, 0x49FF49u}};
    for (const auto& c : cases) {
        QixScene s;
        s.video_pokes = {{0x9001, 0xC3}, {0x9101, 0x33}, {0x9402, 100}, {0x9403, 40}, {0x9400, 1}};
        if (c.select_bank1) s.video_pokes.push_back({0x8800, 1});
        RunResult r = run("qix", s);
        EXPECT_EQ(r.rgb(40, 100), c.want) << c.select_bank1;
        EXPECT_EQ(r.rgb(41, 100), 0x000000u);
    }
}

// 0x0000-0x7FFF reach the upper half while latch y has bit 7 set.
TEST(Qix, FrameBufferHalves) {
    QixScene s;
    s.video_pokes = {{0x9402, 0x80}, {0x0010, 0x5C}, {0x9402, 0x00}, {0x0010, 0x3D}, {0x9402, 0x80},
                     {0x9403, 0x10}};
    s.video_reads = {0x9400, 0x0010};
    RunResult r = run("qix", s);
    EXPECT_EQ(r.cpu_mem(1, QIX_VIDEO_COPIES), 0x5C) << "the latch reads 0x8010";
    EXPECT_EQ(r.cpu_mem(1, QIX_VIDEO_COPIES + 1), 0x5C) << "0x0010 with y bit 7 reads the upper half";
    QixScene low;
    low.video_pokes = {{0x0010, 0x3D}};
    low.video_reads = {0x0010};
    EXPECT_EQ(run("qix", low).cpu_mem(1, QIX_VIDEO_COPIES), 0x3D);
}

// PIA 3's CA2 edge interrupts the sound CPU through PIA 4, which reads the
// data CPU's byte on port A; its DAC level is in the PCM.
TEST(Qix, SoundLinkAndDac) {
    QixScene quiet, loud;
    quiet.dac = 0;
    loud.dac = 0xF0;
    loud.sound_byte = 0x42;
    RunResult q = run("qix", quiet, 20);
    RunResult l = run("qix", loud, 20);
    EXPECT_EQ(l.cpu_mem(2, QIX_SOUND_IRQS), 1);
    EXPECT_EQ(l.cpu_mem(2, QIX_SOUND_BYTE), 0x42);
    ASSERT_GT(l.pcm.size(), 1000u);
    long long sl = 0, sq = 0;
    for (size_t i = l.pcm.size() / 2; i < l.pcm.size(); i++) sl += l.pcm[i];
    for (size_t i = q.pcm.size() / 2; i < q.pcm.size(); i++) sq += q.pcm[i];
    EXPECT_GT(sl / static_cast<long long>(l.pcm.size() / 2), sq / static_cast<long long>(q.pcm.size() / 2) + 1000);
}

// The data CPU raises CA2 on PIA 3, which interrupts the sound CPU through
// PIA 4 and holds the data CPU. Its next instruction reads the sound CPU's
// counter on PIA 3 port A (one step each 14 us). With the IRQ taken, the
// sound CPU writes 0x80 and reads port A, and the data CPU goes on seeing
// 0x80. With the IRQ masked the data CPU waits for the 100 us: the counter
// runs on at least 7 steps, and not much more (the sound CPU may start up to
// a time slice behind).
TEST(Qix, SoundInterruptHoldsTheWriter) {
    const uint16_t irqs = 0x8400 + QIX_IRQS, before = 0x8400 + QIX_PROBE, after = before + 1;
    QixScene read;
    read.sound_probe = QixScene::SoundProbe::marker_then_read;
    read.probe_writes = {{0x9001, 0x3C}};
    RunResult r = run("qix", read, 20);
    EXPECT_NE(r.cpu_mem(0, before), 0x80);
    EXPECT_EQ(r.cpu_mem(0, after), 0x80) << "the data CPU waited for the sound CPU's IRQ";
    EXPECT_NEAR(r.cpu_mem(0, irqs), r.frames_run, 2);

    QixScene timeout = read;
    timeout.sound_probe = QixScene::SoundProbe::irq_masked;
    RunResult t = run("qix", timeout, 20);
    const int steps = (t.cpu_mem(0, after) - t.cpu_mem(0, before)) & 0x7F;
    EXPECT_GE(steps, 7) << "held 100 us";
    EXPECT_LE(steps, 30) << "and released then";
    EXPECT_NEAR(t.cpu_mem(0, irqs), t.frames_run, 2) << "the data CPU runs on without the read";
}

// With the 68705, PIA 2 port B bit 2 pauses the writer 50 us: the sound
// CPU's counter (as above, IRQ masked) moves at least 3 steps of 14 us
// between the writer's two reads, and not at all with bit 2 clear.
TEST(Qix, McuInterruptPausesTheWriter) {
    const struct {
        uint8_t value;
        int min_steps, max_steps;
    } cases[] = {{0x00, 0, 0}, {0x04, 3, 6}};
    for (const auto& c : cases) {
        QixScene s;
        s.sound_probe = QixScene::SoundProbe::irq_masked;
        s.data_pokes = {{0x9C03, 0x00}, {0x9C02, 0xFF}, {0x9C03, 0x04}};
        s.probe_writes = {{0x9C02, c.value}};
        RunResult r = run("sdungeon", s, 20);
        const int steps = (r.cpu_mem(0, 0x8400 + QIX_PROBE + 1) - r.cpu_mem(0, 0x8400 + QIX_PROBE)) & 0x7F;
        EXPECT_GE(steps, c.min_steps) << int(c.value);
        EXPECT_LE(steps, c.max_steps) << int(c.value);
        EXPECT_EQ(r.cpu_mem(3, QIX_MCU_IRQS) > 0, c.value != 0) << int(c.value);
    }
}

// PIA 0 port B out reaches the MCU's port A; its port-A latch comes back on
// PIA 0 port B in; coin 1 clears port C bit 0; PIA 2 port B bit 2 asserts
// the MCU's IRQ.
TEST(Qix, McuPortsAndInterrupt) {
    QixScene out;
    out.data_pokes = {{0x9403, 0x00}, {0x9402, 0xFF}, {0x9403, 0x04}, {0x9402, 0x3C}};
    RunResult r = run("sdungeon", out);
    EXPECT_EQ(r.cpu_mem(3, QIX_MCU_PORTA), 0x3C);
    EXPECT_EQ(r.cpu_mem(3, QIX_MCU_PORTC), 0x0F) << "no coin, coin control 0";
    EXPECT_EQ(r.cpu_mem(3, QIX_MCU_IRQS), 0);

    QixScene in;
    in.data_pokes = {{0x9403, 0x04}};
    in.data_reads = {0x9402};
    RunOptions ro;
    ro.keys = {{2, VK_COIN1, true}};
    RunResult b = run("sdungeon", in, 10, ro);
    EXPECT_EQ(b.cpu_mem(0, 0x8400 + QIX_COPIES), 0xA5);
    EXPECT_EQ(b.cpu_mem(3, QIX_MCU_PORTC), 0x0E) << "coin 1 held";

    QixScene irq;
    irq.data_pokes = {{0x9C03, 0x00}, {0x9C02, 0xFF}, {0x9C03, 0x04}, {0x9C02, 0x0C}};
    RunResult c = run("sdungeon", irq);
    EXPECT_GT(c.cpu_mem(3, QIX_MCU_IRQS), 0);
    EXPECT_EQ(c.cpu_mem(3, QIX_MCU_PORTC), 0x07) << "coin control bit 3 reads inverted on port C bit 3";
}

// Zoo Keeper's video CPU reads 0xA000-0xBFFF from 0x10000 with bit 2.
TEST(Qix, ZookeepBank) {
    for (uint8_t v : {0x00, 0x04}) {
        QixScene s;
        s.video_pokes = {{0x8801, v}};
        s.video_reads = {0xA000};
        RegionImages img = qix_images("zookeep", s);
        img[MEMREGION_CPU2][0xA000] = 0x11;
        img[MEMREGION_CPU2][0x10000] = 0x22;
        RunOptions ro;
        ro.frames = 6;
        qix_reset_mcu_latches();
        RunResult r = run_game("zookeep", img, ro);
        EXPECT_EQ(r.cpu_mem(1, QIX_VIDEO_COPIES), v ? 0x22 : 0x11);
    }
}

// The 1 KB at video-CPU 0x8400 written in one run is back in the next.
TEST(Qix, NvramSurvivesASecondRun) {
    const vt::TempRoot root;
    RunOptions ro;
    ro.root = root.string();
    QixScene first;
    first.video_pokes = {{0x8410, 0x77}};
    run("qix", first, 4, ro);
    QixScene second;
    second.video_reads = {0x8410};
    ro.settings_saved = true;
    EXPECT_EQ(run("qix", second, 4, ro).cpu_mem(1, QIX_VIDEO_COPIES), 0x77);
    // Any length but 1,024 bytes is ignored: the RAM stays zero.
    const std::filesystem::path file = root.nvram_file("qix");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::resize_file(file, 1023);
    EXPECT_EQ(run("qix", second, 4, ro).cpu_mem(1, QIX_VIDEO_COPIES), 0x00);
}

TEST(Qix, GoldenPicture) {
    QixScene s;
    for (int k = 0; k < 8; k++) s.video_pokes.push_back({static_cast<uint16_t>(0x9000 + k), static_cast<uint8_t>(k * 0x24 + 3)});
    for (int y = 20; y < 240; y += 20)
        for (int x = 16; x < 240; x += 16) {
            s.video_pokes.push_back({0x9402, static_cast<uint8_t>(y)});
            s.video_pokes.push_back({0x9403, static_cast<uint8_t>(x)});
            s.video_pokes.push_back({0x9400, static_cast<uint8_t>(1 + (x / 16 + y / 20) % 7)});
        }
    RunOptions ro;
    ro.png_device_path = "\\shot.png";
    RunResult r = run("qix", s, 20, ro);
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/qix_golden.png"), "");
}

// Every machine on regions of seeded random bytes runs and ends.
TEST(Qix, EveryMachineOnRandomRegions) {
    for (const char* game : {"qix", "sdungeon", "zookeep"}) {
        RegionImages images = blank_regions(game_list[find_game(game)]);
        std::mt19937 random(11);
        for (auto& [region, bytes] : images)
            for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
        RunOptions o;
        o.frames = 200;
        o.capture_memory = false;
        qix_reset_mcu_latches();
        const RunResult r = run_game(game, images, o);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        EXPECT_GE(r.frames_run, o.frames - 1) << game;
    }
}

TEST(Qix, EveryEntryRunsAndInputListsAreSound) {
    int count = 0;
    for (const GameEntry* const* g = game_list; *g; g++) {
        if (std::string((*g)->source_file) != "qix") continue;
        count++;
        RunResult r = run((*g)->name, QixScene{}, 6);
        EXPECT_GE(r.cpu_mem(0, qix_data_ram((*g)->name) + QIX_IRQS), 3) << (*g)->name;
    }
    EXPECT_EQ(count, 12);
    const struct {
        const char* name;
        const InputPortTemplate* list;
    } lists[] = {{"qix", input_ports_qix},   {"sdungeon", input_ports_sdungeon}, {"elecyoyo", input_ports_elecyoyo},
                 {"kram", input_ports_kram}, {"zookeep", input_ports_zookeep}};
    for (const auto& l : lists) {
        EXPECT_EQ(input_list_problem(l.list, 1), "") << l.name;
        EXPECT_EQ(input_list_ports(l.list), 5) << l.name;
    }
}

}  // namespace
