// Astrocade sound: levels and tone half-periods as heard through the mixer
// at 44,100 Hz and 60 frames a second (clock divider 1,789,773 / 44,100 =
// 40), writes in the middle of a frame, and the block transfer driven by a
// Z80's OUT (C),A.
#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "core/cpuexec.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sound/sound_rig.h"
#include "soundchips/astrocde.h"
#include "support/z80_emitter.h"

namespace {

class Astrocade : public SoundRig {
protected:
    // Level 100: the mixer passes the samples through unchanged.
    AstrocadeConfig cfg{1, 1789773, {100, 100}};

    void SetUp() override {
        SoundRig::SetUp();
        host_shutdown();
        Machine->sample_rate = 44100;
        ASSERT_EQ(host_startup(), 0);
    }
    void start_chips() {
        drv.sound[0] = {SOUND_ASTROCADE, &cfg};
        start();
    }
    void w(int32_t reg, int32_t data) { astrocade_register_w(0, reg, data); }
};

std::vector<int32_t> runs(const std::vector<int16_t>& s, size_t from, size_t to) {
    std::vector<int32_t> out;
    size_t start = from;
    for (size_t i = from + 1; i < to; i++) {
        if (s[i] != s[i - 1]) {
            if (start != from) out.push_back(static_cast<int32_t>(i - start));
            start = i;
        }
    }
    return out;
}

TEST_F(Astrocade, AllVolumesAndTheNoiseBitReach15360) {
    start_chips();
    // Long half-periods (255 x 256 / 40 samples): every state stays +1.
    w(0, 0xFE);
    for (int32_t reg : {1, 2, 3}) w(reg, 0xFF);
    w(6, 0xFF);
    w(5, 0x2F);  // volume 3 = 15, noise to the output
    w(7, 0xF0);  // noise volume 15
    end_frame(0);
    const std::set<int16_t> levels(pcm().begin(), pcm().end());
    EXPECT_EQ(levels, (std::set<int16_t>{45 * 256, 60 * 256}));
}

TEST_F(Astrocade, MasterAndToneSetTheHalfPeriod) {
    start_chips();
    w(0, 254);  // master 255
    w(1, 0);    // tone 1
    w(6, 0x0F);
    end_frame(0);
    // 255 x 1 / 40 = 6: the count runs 0..6, so each level lasts 7 samples.
    const std::vector<int16_t>& s = pcm();
    ASSERT_EQ(s.size(), 735u);
    for (int32_t n : runs(s, 0, s.size())) ASSERT_EQ(n, 7);
    EXPECT_EQ(*std::max_element(s.begin(), s.end()), 15 * 256);
    EXPECT_EQ(*std::min_element(s.begin(), s.end()), -15 * 256);
}

TEST_F(Astrocade, AWriteMidFrameTakesEffectFromThatPoint) {
    start_chips();
    w(0, 254);
    w(6, 0x0F);
    advance_in_frame(0, 0.5);
    w(6, 0x00);
    w(6, 0x00);  // a second write at the same point renders nothing more
    end_frame(0);
    const std::vector<int16_t>& s = pcm();
    ASSERT_EQ(s.size(), 735u);
    const size_t at = 367;  // half of the 735 samples of a frame
    EXPECT_TRUE(std::none_of(s.begin(), s.begin() + at, [](int16_t v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(s.begin() + at, s.end(), [](int16_t v) { return v == 0; }));
}

const ReadRange ram_read[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange ram_write[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const PortWriteRange sound_ports[] = {{0x10, 0x18, astrocade_port_0_w}, {}};
void no_screen(Bitmap*, int32_t) {}
void quit(int32_t) { quit_requested = 1; }

TEST_F(Astrocade, BlockTransferTakesTheRegisterFromB) {
    drv.screen_width = 256;
    drv.screen_height = 256;
    drv.visible_area = ClipRect{0, 255, 0, 255};
    drv.vh_update = no_screen;
    drv.cpu[0].cpu_type = CPU_Z80;
    drv.cpu[0].clock = 1789773;
    drv.cpu[0].read_map = ram_read;
    drv.cpu[0].write_map = ram_write;
    drv.cpu[0].port_write_map = sound_ports;
    drv.sound[0] = {SOUND_ASTROCADE, &cfg};
    ASSERT_EQ(memory_region_create(0, 0x10000), 0);
    Machine->memory_region_type[0] = MEMREGION_CPU1;
    uint8_t* ram = memory_region_base(0);
    std::memset(ram, 0, 0x10000);

    vt::Z80Emitter e(0x0000);
    e.ld_a_n(0x0F);
    e.out_n_a(0x16);  // volume 1 = 15
    e.ld_a_n(0x00);
    e.out_n_a(0x11);  // tone 1 = 1
    e.ld_a_n(0xFE);
    e.ld_bc_nn(0x0118);
    e.byte(0xED), e.byte(0x79);  // OUT (C),A: B = 0x01 selects register 0
    e.ld_a_n(0x00);
    e.ld_bc_nn(0x0918);
    e.byte(0xED), e.byte(0x79);  // register 8 again: ignored
    e.ld_bc_nn(0x0A18);
    e.byte(0xED), e.byte(0x79);  // register 9: nothing
    e.label("loop");
    e.jr("loop");
    std::memcpy(ram, e.image().data(), e.image().size());

    ASSERT_NE(memory_system_init(), 0);
    cpu_interface_init();
    start();
    timer_arm_once(1.5 / 60, 0, quit);
    run_cpu_loop();
    sound_system_stop();
    memory_system_free();
    memory_region_free_all();

    EXPECT_TRUE(logged("block transfer to register 8"));
    // Master 255 from the block transfer: runs of 7 samples in frame 0
    // after the first few writes.
    const std::vector<int16_t>& s = pcm();
    ASSERT_GE(s.size(), 735u);
    for (int32_t n : runs(s, 20, 735)) ASSERT_EQ(n, 7);
}

}  // namespace
