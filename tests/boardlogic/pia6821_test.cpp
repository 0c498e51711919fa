// The 6821 PIA: register decoding on 8- and 16-bit buses, data direction,
// control lines with their edges and strobes, and the wired-OR IRQ line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/6821pia.h"

namespace pia6821_test {

namespace {

std::vector<std::string> calls;
int input_a = 0;
int input_b = 0;
int irq_level = -1;

void rec(const char* name, int data) { calls.push_back(std::string(name) + "=" + std::to_string(data)); }
int read_a(int) { return input_a; }
int read_b(int) { return input_b; }
void write_a(int, int d) { rec("a", d); }
void write_b(int, int d) { rec("b", d); }
void write_ca2(int, int d) { rec("ca2", d); }
void write_cb2(int, int d) { rec("cb2", d); }
void shared_irq(int state) {
    irq_level = state;
    rec("irq", state);
}

const Pia6821Interface full{read_a, read_b, nullptr, nullptr, nullptr, nullptr,
                            write_a, write_b, write_ca2, write_cb2, shared_irq, shared_irq};

class Pia : public ::testing::Test {
protected:
    void SetUp() override {
        PIA6821_clear_config();
        calls.clear();
        input_a = input_b = 0;
        irq_level = -1;
    }
    void configure(int n, uint8_t addressing) {
        PIA6821_configure(n, addressing, &full);
        PIA6821_reset_all();
    }
    static const Pia6821State& st(int n) { return *PIA6821_state(n); }
};

TEST_F(Pia, RegisterDecodingOnEachBus) {
    struct Case {
        uint8_t addressing;
        int ctl_b_offset;    // where control B sits
        int port_b_offset;   // where port B sits
        int write_data;      // for control B (keep-mask in the upper half on 16-bit buses)
        int read_back;       // control B read through the same addressing
    } cases[] = {
        {0, 3, 2, 0x04, 0x04},
        {PIA_ALTERNATE_ORDERING, 3, 1, 0x04, 0x04},
        {PIA_16BIT_LOWER, 6, 4, 0x04, 0x04},
        {PIA_16BIT_UPPER, 6, 4, 0x0400, 0x0400},
        {PIA_16BIT_AUTO, 6, 4, 0x04, 0x0404},
        {PIA_16BIT_AUTO, 6, 4, 0x00FF0400, 0x0404},  // low byte kept: the high lane carries it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.addressing));
        configure(0, c.addressing);
        PIA6821_write(0, c.ctl_b_offset, c.write_data);
        EXPECT_EQ(st(0).ctl_b, 0x04);
        EXPECT_EQ(PIA6821_read(0, c.ctl_b_offset), c.read_back);
        input_b = 0x5A;
        const int scale = (c.addressing & PIA_AUTOSENSE) ? 257 : (c.addressing & PIA_UPPER) ? 256 : 1;
        EXPECT_EQ(PIA6821_read(0, c.port_b_offset), 0x5A * scale);
    }
    // Alternate order: offset 2 is control A.
    configure(0, PIA_ALTERNATE_ORDERING);
    PIA6821_write(0, 2, 0x04);
    EXPECT_EQ(st(0).ctl_a, 0x04);
}

TEST_F(Pia, ByteWritesOutsideTheLaneAreIgnored) {
    configure(0, PIA_16BIT_UPPER);
    PIA6821_write(0, 2, 0xFF000004);  // upper byte kept: the access writes the low half only
    EXPECT_EQ(st(0).ctl_a, 0);
    configure(1, PIA_16BIT_LOWER);
    PIA6821_write(1, 2, 0x00FF0400);
    EXPECT_EQ(st(1).ctl_a, 0);
}

TEST_F(Pia, ControlWriteMasksFlagBitsAndDrivesC2) {
    configure(0, 0);
    PIA6821_write(0, 1, 0xFF);
    EXPECT_EQ(st(0).ctl_a, 0x3F);
    EXPECT_EQ(st(0).out_ca2, 1);
    PIA6821_write(0, 1, 0xFF);  // level unchanged: no second callback
    PIA6821_write(0, 3, 0x30);  // CB2 output low: was low already
    EXPECT_EQ(calls, (std::vector<std::string>{"ca2=1"}));
}

TEST_F(Pia, DataDirectionAndOutputCallbacks) {
    configure(0, 0);
    PIA6821_write(0, 1, 0x04);
    PIA6821_write(0, 0, 0xAB);  // all inputs: stored, nothing driven
    EXPECT_EQ(st(0).out_a, 0xAB);
    EXPECT_TRUE(calls.empty());
    PIA6821_write(0, 1, 0x00);
    PIA6821_write(0, 0, 0x00);  // direction unchanged
    EXPECT_TRUE(calls.empty());
    PIA6821_write(0, 0, 0x0F);  // direction change drives the masked outputs
    EXPECT_EQ(PIA6821_read(0, 0), 0x0F);  // direction register selected
    PIA6821_write(0, 1, 0x04);
    PIA6821_write(0, 0, 0x3C);
    input_a = 0xF0;
    EXPECT_EQ(PIA6821_read(0, 0), 0x0C + 0xF0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a=11", "a=12"}));
}

TEST_F(Pia, Ca1EdgesAndTheWiredOrIrq) {
    configure(0, 0);
    configure(1, 0);
    PIA6821_write(0, 1, 0x05);  // falling CA1, IRQ enabled, data selected
    PIA6821_write(1, 3, 0x07);  // rising CB1, IRQ enabled
    PIA6821_set_input_ca1(0, 0);
    PIA6821_set_input_ca1(0, 1);
    EXPECT_TRUE(calls.empty());
    PIA6821_set_input_ca1(0, 0);
    EXPECT_EQ(irq_level, 1);
    EXPECT_EQ(PIA6821_read(0, 1), 0x85);
    PIA6821_set_input_cb1(1, 5);  // any non-zero level is 1
    PIA6821_read(0, 0);           // clears A's flag; PIA 1 still holds the line
    EXPECT_EQ(irq_level, 1);
    EXPECT_EQ(PIA6821_read(0, 1), 0x05);
    PIA6821_read(1, 2);
    EXPECT_EQ(irq_level, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"irq=1", "irq=1", "irq=1", "irq=0"}));
}

TEST_F(Pia, C2FlagCountsOnlyWhileC2IsAnInput) {
    // While C2 is an output its flag neither shows nor drives IRQ, even with
    // bit 3 (then the output level) set.
    struct Case {
        bool port_b;
        int input_ctl;   // C2 input, rising edge, with or without its IRQ enable
        int output_ctl;  // then C2 made an output with bit 3 set
        int irq_while_input;
    } cases[] = {
        {false, 0x1C, 0x3C, 1},
        {false, 0x14, 0x2C, 0},
        {true, 0x1C, 0x3C, 1},
        {true, 0x14, 0x2C, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input_ctl + (c.port_b ? 0x100 : 0));
        configure(0, 0);
        irq_level = 0;
        const int ctl = c.port_b ? 3 : 1;
        PIA6821_write(0, ctl, c.input_ctl);
        if (c.port_b) {
            PIA6821_set_input_cb2(0, 1);
        } else {
            PIA6821_set_input_ca2(0, 1);
        }
        EXPECT_EQ(irq_level, c.irq_while_input);
        EXPECT_EQ(PIA6821_read(0, ctl), 0x40 | c.input_ctl);
        PIA6821_write(0, ctl, c.output_ctl);
        EXPECT_EQ(PIA6821_read(0, ctl), c.output_ctl);
        EXPECT_EQ(irq_level, 0);
    }
}

TEST_F(Pia, C2Strobes) {
    struct Case {
        int ctl;
        bool port_b;
        std::vector<std::string> after_access;  // callbacks from the strobing access
        std::vector<std::string> after_c1;      // then an active C1 edge (rising: ctl bit 1)
    } cases[] = {
        {0x2E, false, {"ca2=0", "ca2=1"}, {}},
        {0x26, false, {"ca2=0"}, {"ca2=1"}},  // C2 first raised by a C1 edge
        {0x2E, true, {"cb2=0", "cb2=1"}, {}},
        {0x26, true, {"cb2=0"}, {"cb2=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ctl + (c.port_b ? 0x100 : 0));
        configure(0, 0);
        PIA6821_write(0, c.port_b ? 3 : 1, 0x38);  // C2 high first
        PIA6821_write(0, c.port_b ? 3 : 1, c.ctl);
        // One active C1 edge brings C2 high in the restore-by-C1 mode.
        if (c.port_b) {
            PIA6821_set_input_cb1(0, 1);
            PIA6821_set_input_cb1(0, 0);
        } else {
            PIA6821_set_input_ca1(0, 1);
            PIA6821_set_input_ca1(0, 0);
        }
        calls.clear();
        if (c.port_b) {
            PIA6821_write(0, 2, 0x12);
            PIA6821_read(0, 2);  // reading port B never strobes
        } else {
            PIA6821_read(0, 0);
        }
        EXPECT_EQ(calls, c.after_access);
        calls.clear();
        if (c.port_b) {
            PIA6821_set_input_cb1(0, 1);
        } else {
            PIA6821_set_input_ca1(0, 1);
        }
        EXPECT_EQ(calls, c.after_c1);
    }
}

// Two chips wired CA2 to CA1 both ways, each restoring CA2 on a rising CA1
// (as boards pair a main and a sound PIA): one edge raises both CA2 lines
// once each and the exchange ends.
void cross_ca2_of_0(int, int d) {
    rec("ca2.0", d);
    PIA6821_set_input_ca1(1, d);
}
void cross_ca2_of_1(int, int d) {
    rec("ca2.1", d);
    PIA6821_set_input_ca1(0, d);
}
const Pia6821Interface cross0{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, cross_ca2_of_0, nullptr, nullptr, nullptr};
const Pia6821Interface cross1{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, cross_ca2_of_1, nullptr, nullptr, nullptr};

TEST_F(Pia, CrossWiredStrobesSettle) {
    PIA6821_configure(0, 0, &cross0);
    PIA6821_configure(1, 0, &cross1);
    PIA6821_reset_all();
    PIA6821_write(0, 1, 0x26);  // C2 output, restored by a rising C1
    PIA6821_write(1, 1, 0x26);
    ASSERT_EQ(st(0).out_ca2, 0);
    ASSERT_EQ(st(1).out_ca2, 0);
    calls.clear();
    PIA6821_set_input_ca1(0, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"ca2.0=1", "ca2.1=1"}));
    EXPECT_EQ(st(0).out_ca2, 1);
    EXPECT_EQ(st(1).out_ca2, 1);
    // A strobe of chip 0 (reading port A) goes low and comes back through
    // chip 1's restore.
    calls.clear();
    PIA6821_write(0, 1, 0x26);
    PIA6821_read(0, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"ca2.0=0"}));
    EXPECT_EQ(st(0).out_ca2, 0);
}

TEST_F(Pia, ResetKeepsInterfaceAndCallsNothing) {
    configure(0, PIA_ALTERNATE_ORDERING);
    PIA6821_write(0, 2, 0x3F);
    calls.clear();
    PIA6821_reset_all();
    EXPECT_EQ(st(0).ctl_a, 0);
    EXPECT_EQ(st(0).out_ca2, 0);
    EXPECT_EQ(st(0).intf, &full);
    EXPECT_EQ(st(0).addr, PIA_ALTERNATE_ORDERING);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Pia, UnconfiguredAndOutOfRangeChipsAreSafe) {
    PIA6821_configure(8, 0, &full);
    PIA6821_configure(-1, 0, &full);
    for (int n : {2, -1, 8, 100}) {
        PIA6821_write(n, 1, 0x3F);
        PIA6821_write(n, 0, 0xFF);
        PIA6821_write(n, 1, 0x27);
        PIA6821_write(n, 0, 0x55);
        PIA6821_write(n, 3, 0x27);
        PIA6821_write(n, 2, 0x55);
        PIA6821_set_input_ca1(n, 1);
        PIA6821_set_input_cb1(n, 1);
        PIA6821_set_input_ca2(n, 1);
        PIA6821_set_input_cb2(n, 1);
        for (int r = 0; r < 4; ++r) PIA6821_read(n, r);
    }
    EXPECT_EQ(PIA6821_read(8, 1), 0);
    EXPECT_EQ(PIA6821_state(8), nullptr);
    EXPECT_EQ(st(2).ctl_a, 0x27);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(PIA6821_chip2_r(1), 0x27u);  // the port reads cleared the CA1 flag
    PIA6821_chip2_portb_in_w(0, 0x99);
    EXPECT_EQ(PIA6821_chip2_portb_r(0), 0x99u);
}

}  // namespace

}  // namespace pia6821_test
