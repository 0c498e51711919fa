// The register-8 I/O chip readers of the M6809 Namco boards, without CPUs:
// coin and start counting, credit digits, the per-game answers of each mode.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boardlogic/mappy.h"
#include "boardlogic/namcomode.h"
#include "core/errorlog.h"
#include "core/inptport.h"

namespace {

// One board's chips: three register files, the input ports, the coin state.
struct Board {
    // Coins, credits and latches are shared by the board's three chips, so a read of one chip can
    // change what another one answers.
    NamcoModeState st;
    // Indexed from 0, so regs[1] belongs to the chip the test names call chip two.
    NamcoModeRegs regs[3] = {};
    NamcoModePorts ports = {};
    // Borrowed, not owned: the chip table passed in must outlive the Board.
    const NamcoModeChips* chips;

    explicit Board(const NamcoModeChips& c) : chips(&c) {
        // Stored registers are recognisable: register n holds 0xA0 + n.
        for (auto& r : regs)
            for (int n = 0; n < 16; ++n) r[n] = static_cast<uint8_t>(0xA0 + n);
    }
    // The constructor's pattern also covers register 8, which holds 0xA8 until this is called, so
    // a test sets the mode of each chip before reading it.
    void mode(int chip, uint8_t m) { regs[chip][8] = m; }
    // Passes the live state, not a copy. Coins and starts are counted inside the reader, so a read
    // here is an action as well as a query.
    uint32_t rd(int chip, uint32_t offset) {
        return chips->io[chip](st, regs[chip], ports, offset);
    }
    // Presses then releases the bit on `port`, reading `chip` at `offset`
    // in between (the read that sees the edge).
    void pulse(int port, uint8_t bitmask, int chip, uint32_t offset) {
        ports[port] |= bitmask;
        rd(chip, offset);
        ports[port] &= static_cast<uint8_t>(~bitmask);
        // This read lets the reader see the bit released. Without it the next pulse on the same
        // bit would look like one long press and would not count.
        rd(chip, offset);
    }
};

// ---- Super Pac-Man -------------------------------------------------------

TEST(NamcoModeSuperpac, HeldCoinCountsOnceAndDigitsFollowTheCoinage) {
    Board b(NAMCO_MODE_SUPERPAC);
    b.mode(0, 4);
    b.ports[3] = 0x01;  // coin 1 held over several reads
    // Five reads see the same held bit, but only the first finds it newly set, so the count stops
    // at 1.
    for (int i = 0; i < 5; ++i) b.rd(0, 0);
    EXPECT_EQ(b.st.coins, 1);
    b.ports[3] = 0;
    b.rd(0, 0);
    b.ports[3] = 0x02;  // coin 2 counts too
    b.rd(0, 0);
    b.ports[3] = 0;
    b.pulse(3, 0x01, 0, 0);
    EXPECT_EQ(b.st.coins, 3);

    // Index 6: 2 coins for 3 credits; 3 coins show 3 x 3 / 2 = 4.
    b.ports[1] = 6;
    EXPECT_EQ(b.rd(0, 0), 0u);
    EXPECT_EQ(b.rd(0, 1), 4u);
    b.ports[3] = 0x10;  // start 1 takes 2 coins, once while held
    // Offset 2 answers with its stored register in this mode, yet reading it still handles the
    // start button: 3 coins - 2 = 1. The second read finds the button still held and takes nothing
    // more.
    b.rd(0, 2);
    b.rd(0, 2);
    EXPECT_EQ(b.st.coins, 1);
    EXPECT_EQ(b.rd(0, 2), 0xA2u);  // stored in mode 4
    EXPECT_EQ(b.rd(0, 6), 0x0Fu);
}

TEST(NamcoModeSuperpac, RefusedStartIsTakenOnceASecondCoinArrives) {
    Board b(NAMCO_MODE_SUPERPAC);
    b.mode(0, 1);
    b.ports[1] = 5;  // 2 coins per credit
    b.pulse(3, 0x01, 0, 0);
    b.ports[3] = 0x10;
    // With 1 coin of the 2 needed, the held start is refused on each of these reads and the coin
    // stays.
    for (int i = 0; i < 4; ++i) b.rd(0, 0);
    EXPECT_EQ(b.st.coins, 1);
    // 0x12 is start 1 (0x10) plus coin 2 (0x02). A single read counts the coin, 1 + 1 = 2, and
    // then lets the waiting start spend both. A start that was refused is therefore still pending
    // while held, unlike one already accepted.
    b.ports[3] = 0x12;  // coin 2 while start 1 stays held
    b.rd(0, 0);
    EXPECT_EQ(b.st.coins, 0);
    b.ports[3] = 0x10;  // start 2 needs 4 coins
    // One short of what start 2 costs: 2 credits at 2 coins each is 4, so the count must stay at
    // 3.
    b.st.coins = 3;
    b.ports[3] = 0x20;
    b.rd(0, 0);
    EXPECT_EQ(b.st.coins, 3);
}

TEST(NamcoModeSuperpac, ChipTwoModeEightClearsTheCoins) {
    Board b(NAMCO_MODE_SUPERPAC);
    b.mode(0, 4);
    b.pulse(3, 0x01, 0, 0);
    b.pulse(3, 0x01, 0, 0);
    ASSERT_EQ(b.st.coins, 2);
    b.mode(1, 8);
    // The read returns the plain stored register, but as a side effect it clears the coins that
    // chip one counted.
    EXPECT_EQ(b.rd(1, 3), 0xA3u);
    EXPECT_EQ(b.st.coins, 0);
    // Offsets above 8 read 0 in this mode rather than their stored 0xA9 to 0xAF, while offset 8
    // itself gives back the mode.
    for (uint32_t o = 9; o < 16; ++o) EXPECT_EQ(b.rd(1, o), 0u);
    EXPECT_EQ(b.rd(1, 8), 8u);
    EXPECT_EQ(b.rd(0, 1), 0u);  // digits show 0
}

TEST(NamcoModeSuperpac, InputNibbles) {
    Board b(NAMCO_MODE_SUPERPAC);
    b.ports[0] = 0x5C;
    b.ports[1] = 0x3A;
    b.ports[2] = 0x91;
    b.ports[3] = 0xC0;  // service, cabinet (no coins, no starts)
    b.mode(0, 3);
    EXPECT_EQ(b.rd(0, 0), 0u);
    EXPECT_EQ(b.rd(0, 1), 0x1u);
    EXPECT_EQ(b.rd(0, 2), 0u);
    EXPECT_EQ(b.rd(0, 3), 0x9u);  // s = 0 plus port 2 high nibble
    b.ports[3] = 0x30;  // both starts held: s = 3 gives 0x0F
    EXPECT_EQ(b.rd(0, 3), 0x0Fu);
    b.ports[3] = 0xC0;
    b.mode(1, 3);
    EXPECT_EQ(b.rd(1, 4), 0xCu);
    EXPECT_EQ(b.rd(1, 5), 0x3u);
    EXPECT_EQ(b.rd(1, 6), 0xAu);
    EXPECT_EQ(b.rd(1, 7), 0xCu);
    // Mode 9 hands out the same nibbles at other offsets: port 1's low nibble 0xA moves from
    // offset 6 to 0, and its high nibble 3 from offset 5 to 1.
    b.mode(1, 9);
    EXPECT_EQ(b.rd(1, 0), 0xAu);
    EXPECT_EQ(b.rd(1, 1), 0x3u);
    EXPECT_EQ(b.rd(1, 3), 0xCu);
    EXPECT_EQ(b.rd(1, 4), 0x5u);
    EXPECT_EQ(b.rd(1, 6), 0xCu);
    EXPECT_EQ(b.rd(1, 7), 0u);
    // Mode 2 has no input answer at offset 4, so the stored register comes through.
    b.mode(1, 2);
    EXPECT_EQ(b.rd(1, 4), 0xA4u);
}

// ---- Phozon, Grobda, Gaplus: credits -------------------------------------

TEST(NamcoModePhozon, CoinsCreditsAndStarts) {
    Board b(NAMCO_MODE_PHOZON);
    b.mode(0, 3);
    b.ports[0] = 0x40;  // Coin B: 1 coin for 3 credits
    b.ports[2] = 0x20;
    // The coin bit keeps showing in the answer for as long as it is held. Only the credit count
    // depends on the edge.
    EXPECT_EQ(b.rd(0, 0), 2u);
    EXPECT_EQ(b.rd(0, 0), 2u);  // held: once
    EXPECT_EQ(b.st.credits, 3);
    b.ports[2] = 0;
    b.rd(0, 0);
    EXPECT_EQ(b.rd(0, 2), 0u);
    EXPECT_EQ(b.rd(0, 3), 3u);

    // Start 1 is served first and uses the only credit, so start 2 is refused and its bit is
    // removed: ports 0x03 gives an answer of 1.
    b.st.credits = 1;  // both starts with 1 credit
    b.ports[2] = 0x03;
    EXPECT_EQ(b.rd(0, 1), 1u);
    EXPECT_EQ(b.st.credits, 0);
    b.ports[2] = 0x00;
    b.rd(0, 1);
    b.ports[2] = 0x01;  // no credit: cleared
    EXPECT_EQ(b.rd(0, 1), 0u);

    b.st.credits = 98;
    b.ports[0] = 0x03;  // Coin A: 1 coin for 6 credits
    // 98 + 6 would be 104. Credits stop at 99, so both digits read 9.
    b.pulse(2, 0x10, 0, 0);
    EXPECT_EQ(b.st.credits, 99);
    EXPECT_EQ(b.rd(0, 2), 9u);
    EXPECT_EQ(b.rd(0, 3), 9u);
    EXPECT_EQ(b.rd(0, 9), 0u);
}

TEST(NamcoModeGrobda, CoinBFourCoinsAndModeNine) {
    Board b(NAMCO_MODE_GROBDA);
    b.mode(0, 3);
    b.ports[0] = 0xE0;  // Coin B: 4 coins per credit
    // Three coins buy nothing yet, but the partial count is kept between reads, so the fourth
    // completes one credit.
    for (int i = 0; i < 3; ++i) b.pulse(2, 0x20, 0, 0);
    EXPECT_EQ(b.st.credits, 0);
    b.pulse(2, 0x20, 0, 0);
    EXPECT_EQ(b.st.credits, 1);
    EXPECT_EQ(b.rd(0, 7), 0x0Fu);

    b.mode(1, 9);
    b.ports[0] = 0xFF;
    b.ports[1] = 0xFF;
    b.ports[2] = 0x40;
    b.ports[4] = 0x20;
    for (uint32_t o : {3u, 5u, 7u, 12u}) EXPECT_EQ(b.rd(1, o), 0x0Fu) << o;
    EXPECT_EQ(b.rd(1, 0), 0x0Fu);
    EXPECT_EQ(b.rd(1, 1), 0x0Fu);
    EXPECT_EQ(b.rd(1, 2), 0x0Eu);
    EXPECT_EQ(b.rd(1, 4), 0x07u);
    EXPECT_EQ(b.rd(1, 6), 0x09u);
}

TEST(NamcoModeGaplus, CoinBNeedsThreePressesInEitherVersion) {
    for (const NamcoModeChips* c : {&NAMCO_MODE_GAPLUS, &NAMCO_MODE_GAPLUSA}) {
        Board b(*c);
        const bool a = c == &NAMCO_MODE_GAPLUSA;
        b.mode(0, a ? 4 : 3);
        // The two versions place the same answers at different offsets: coins at 0 or 2, starts at
        // 1 or 3, the tens digit at 2 or 0. The ones digit follows the tens in both.
        const uint32_t coin = a ? 2 : 0, start = a ? 3 : 1, tens = a ? 0 : 2;
        b.ports[0] = 0xC0;
        b.pulse(2, 0x20, 0, coin);
        b.pulse(2, 0x20, 0, coin);
        EXPECT_EQ(b.st.credits, 0);
        b.pulse(2, 0x20, 0, coin);
        EXPECT_EQ(b.st.credits, 1);
        EXPECT_EQ(b.rd(0, tens + 1), 1u);
        b.ports[2] = 0x02;  // start 2 refused with 1 credit
        // A refused start reads as 0 and costs nothing, which leaves the credit for start 1 below.
        EXPECT_EQ(b.rd(0, start), 0u);
        b.ports[2] = 0x01;
        EXPECT_EQ(b.rd(0, start), 1u);
        EXPECT_EQ(b.st.credits, 0);
    }
}

// ---- Mappy family ----------------------------------------------------------

TEST(NamcoModeMappy, ThreeCoinsTwoCredits) {
    Board b(NAMCO_MODE_MAPPY);
    b.mode(0, 3);
    b.ports[1] = 7;  // 3 coins / 2 credits
    // The digits show whole credits worked out from the coins: 3 coins x 2 / 3 = 2.
    for (int i = 0; i < 3; ++i) b.pulse(4, 0x01, 0, 0);
    b.pulse(4, 0x02, 0, 0);  // coin 2 is not counted
    EXPECT_EQ(b.rd(0, 2), 0u);
    EXPECT_EQ(b.rd(0, 3), 2u);
    b.ports[4] = 0x20;  // start 2 needs 6: cleared
    EXPECT_EQ(b.rd(0, 1), 0u);
    // Start 1 costs the 3 coins of one coinage step, so the count goes from 3 to 0. The refused
    // start 2 above took none.
    b.ports[4] = 0x10;
    EXPECT_EQ(b.rd(0, 1), 1u);
    EXPECT_EQ(b.st.coins, 0);
    b.ports[4] = 0;
    b.rd(0, 1);
    b.ports[4] = 0x10;  // no coins: cleared
    EXPECT_EQ(b.rd(0, 1), 0u);
}

TEST(NamcoModeMappy, LatchedChipsAnswerOnlyWhenOn) {
    for (const NamcoModeChips* c : {&NAMCO_MODE_DIGDUG2, &NAMCO_MODE_TODRUAGA}) {
        Board b(*c);
        const bool t = c == &NAMCO_MODE_TODRUAGA;
        b.mode(0, 3);
        b.mode(1, 4);
        b.ports[0] = 0xC0;  // 3 coins / 2 credits
        b.ports[3] = 0x5A;
        const int coin_port = t ? 5 : 4;
        // While the latch is off the reader only returns stored registers, so this whole press
        // goes by without being counted.
        b.pulse(coin_port, 0x01, 0, 0);
        EXPECT_EQ(b.st.coins, 0);
        EXPECT_EQ(b.rd(0, 4), 0xA4u);
        EXPECT_EQ(b.rd(1, 2), 0xA2u);

        b.st.io_on[0] = b.st.io_on[1] = true;
        // These presses do count: 3 coins x 2 / 3 gives the ones digit 2 checked next.
        for (int i = 0; i < 3; ++i) b.pulse(coin_port, 0x01, 0, 0);
        EXPECT_EQ(b.rd(0, 3), 2u);
        EXPECT_EQ(b.rd(0, 4), 0xAu);
        EXPECT_EQ(b.rd(0, 5), 0x5u);
        EXPECT_EQ(b.rd(1, 2), 0u);
        EXPECT_EQ(b.rd(1, 4), 0xCu);
        EXPECT_EQ(b.rd(1, 0), 0u);
        // Start 1 spends 3 coins; a refused start 2 keeps its bit.
        if (t) b.ports[3] |= 0x80;
        else b.ports[4] = 0x10;
        EXPECT_EQ(b.rd(0, 1), 1u);
        EXPECT_EQ(b.st.coins, 0);
        if (t) b.ports[5] = 0x20;
        else b.ports[4] = 0x30;
        // Only bit 1 is compared, because start 1 is still held and its own bit is not the point
        // here. Mappy's reader clears a refused start, while these two leave it set.
        EXPECT_EQ(b.rd(0, 1) & 2u, 2u);
        EXPECT_EQ(b.st.coins, 0);

        // Modes 3 and 4 are still selected, so the stored values returned now come from the
        // latches alone.
        b.st.io_on[0] = b.st.io_on[1] = false;
        EXPECT_EQ(b.rd(0, 3), 0xA3u);
        EXPECT_EQ(b.rd(1, 4), 0xA4u);
    }
}

TEST(NamcoModeMappy, MotosAndMappyFixedAnswers) {
    Board m(NAMCO_MODE_MOTOS);
    m.ports[0] = 0x7E;
    m.ports[1] = 0x40;
    m.ports[2] = 0x10;
    m.ports[4] = 0x23;
    m.mode(1, 9);
    EXPECT_EQ(m.rd(1, 2), 0xEu);
    EXPECT_EQ(m.rd(1, 4), 0x7u);
    EXPECT_EQ(m.rd(1, 6), 0x7u);
    EXPECT_EQ(m.rd(1, 7), 0u);
    EXPECT_EQ(m.rd(1, 8), 9u);
    m.mode(0, 1);
    EXPECT_EQ(m.rd(0, 5), 0x3u);
    EXPECT_EQ(m.rd(0, 9), 0u);
    // Motos takes its coin from port 3, where Mappy uses port 4.
    m.pulse(3, 0x01, 0, 0);
    EXPECT_EQ(m.st.coins, 1);
    Board p(NAMCO_MODE_MAPPY);
    p.mode(1, 5);
    // Offset 0 is not fixed in mode 5: 0xA0 is the stored register. The other seven offsets ignore
    // the stored pattern.
    const uint32_t want[8] = {0xA0, 8, 4, 6, 14, 13, 9, 13};
    for (uint32_t o = 0; o < 8; ++o) EXPECT_EQ(p.rd(1, o), want[o]) << o;
}

// The board's readers: each game's diagnostic line per read (Tower of Druaga
// with the reading CPU's PC, 0 outside a CPU), and a machine start that
// clears the coin count only, so a coin held across the reset is not
// counted again.
TEST(NamcoModeMappy, BoardReadsLogTheirLinesAndAResetKeepsTheCoinEdge) {
    // The board readers work on global state, so clear what earlier tests may have left, including
    // the remembered coin level that a machine start keeps.
    mappy_reset_kept_state();
    uint8_t chip1[16] = {}, chip2[16] = {};
    chip1[8] = 3;
    chip2[8] = 4;
    mappy_customio_1 = chip1;
    mappy_customio_2 = chip2;
    for (int p = 0; p < NAMCO_MODE_PORTS; ++p) input_port_set_value(p, 0);
    errorlog_capture(true);
    struct Case {
        uint32_t (*read)(uint32_t);
        uint32_t offset;
        const char* line;  // null: no line
    };
    // The first offset, 0x15, is logged as 5, since only its low four bits select a register.
    const Case cases[] = {
        {mappy_chip1_r, 0x15, "I/O read 1: mode 3 offset 5\n"},
        {mappy_chip2_r, 6, "I/O read 2: mode 4, offset 6\n"},
        {motos_chip1_r, 9, "I/O read 1: mode 3 offset 9\n"},
        {motos_chip2_r, 1, "I/O read 2: mode 4, offset 1\n"},
        {todruaga_chip1_r, 2, "0000: I/O read 1: mode 3 offset 2\n"},
        {todruaga_chip2_r, 7, "0000: I/O read 2: mode 4, offset 7\n"},
        {digdug2_chip1_r, 3, nullptr},
        {digdug2_chip2_r, 4, nullptr},
    };
    for (const Case& c : cases) {
        // Clearing before each read makes the comparison cover that read's line alone. For a null
        // line, the expected list is empty, so logging anything fails.
        errorlog_clear_captured();
        c.read(c.offset);
        const std::vector<std::string> want = c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{};
        EXPECT_EQ(errorlog_captured(), want) << c.offset;
    }
    errorlog_capture(false);

    struct Start {
        void (*start)();
        uint32_t (*read)(uint32_t);
        int coin_port;
        uint8_t mode;
    };
    // Each game needs its own coin port and a mode in which its reader counts coins: port 4 in
    // mode 3 for Mappy, port 3 in mode 1 for Motos.
    const Start games[] = {{mappy_machine_start, mappy_chip1_r, 4, 3}, {motos_machine_start, motos_chip1_r, 3, 1}};
    for (const Start& g : games) {
        // Forgets the coin level left by the previous game, so that the held coin below is a fresh
        // edge.
        mappy_reset_kept_state();
        chip1[8] = g.mode;
        input_port_set_value(g.coin_port, 0x01);  // coin 1 held
        g.read(0);
        EXPECT_EQ(mappy_io.coins, 1);
        g.start();
        EXPECT_EQ(mappy_io.coins, 0);
        g.read(0);
        EXPECT_EQ(mappy_io.coins, 0) << "the held coin is not counted again";
        input_port_set_value(g.coin_port, 0);
        // The reader must see the coin released once, or the press that follows would still count
        // as the old one.
        g.read(0);
        input_port_set_value(g.coin_port, 0x01);
        g.read(0);
        EXPECT_EQ(mappy_io.coins, 1) << "a new press is";
        input_port_set_value(g.coin_port, 0);
    }
    // The pointers refer to arrays local to this test and must not outlive it.
    mappy_customio_1 = mappy_customio_2 = nullptr;
    mappy_reset_kept_state();
}

// Fixed answers of every reader: (reader, mode, offset, ports, value).
TEST(NamcoModeTable, FixedAndPortAnswers) {
    struct Row {
        NamcoModeReader fn;
        uint8_t mode;
        uint32_t offset;
        // Ports 0 to 4. Any further ports are zero-filled when the array is built from these.
        uint8_t p0, p1, p2, p3, p4;
        uint32_t want;
    };
    // A wanted value of 0xA0 + offset means the reader falls through to the stored register, as
    // with gaplus_io3_r, which answers port 0 value 0x20 with 4 in mode 0 but with 0xA0 in mode 2.
    // Many port answers are single nibbles: 0x35 on port 2 gives galaga3_io1_r 3 at offset 0 and 5
    // at offset 3.
    const Row rows[] = {
        {phozon_io1_r, 5, 6, 0, 0, 0, 0, 0, 0x0C},
        {phozon_io1_r, 5, 7, 0, 0, 0, 0, 0, 0x0A},
        {phozon_io1_r, 5, 9, 0, 0, 0, 0, 0, 0xA9},
        {phozon_io1_r, 1, 7, 0, 0, 0, 0, 0x07, 3},
        {phozon_io2_r, 8, 1, 0, 0, 0, 0, 0, 0x0C},
        {phozon_io2_r, 9, 0, 0x0D, 0, 0, 0, 0, 0x0D},  // bits 3, 0, 2
        {phozon_io2_r, 9, 1, 0x12, 0xC0, 0, 0, 0, 0x0F},
        {phozon_io2_r, 9, 6, 0, 0x08, 0x80, 0, 0, 0x0C},
        {phozon_io2_r, 9, 3, 0, 0, 0, 0, 0, 0xA3},
        {grobda_io1_r, 5, 2, 0, 0, 0, 0, 0, 0x0F},
        {grobda_io2_r, 8, 0, 0, 0, 0, 0, 0, 6},
        {gaplus_io1_r, 5, 1, 0, 0, 0, 0, 0, 0x0F},
        {gaplus_io1_r, 1, 7, 0, 0, 0, 0, 0x3C, 0x0C},
        {gaplus_io1_r, 3, 7, 0, 0, 0, 0, 0x0C, 3},
        {gaplus_io2_r, 8, 1, 0, 0, 0, 0, 0, 9},
        {gaplus_io2_r, 1, 1, 0, 0xE0, 0, 0, 0, 7},
        {gaplus_io2_r, 1, 3, 0xC0, 0, 0, 0, 0, 3},
        {gaplus_io3_r, 0, 0, 0x20, 0, 0, 0, 0, 4},
        {gaplus_io3_r, 0, 2, 0, 0, 0, 0, 0, 0x0E},
        {gaplus_io3_r, 2, 2, 0, 0, 0, 0, 0, 0x0F},
        {gaplus_io3_r, 2, 0, 0x20, 0, 0, 0, 0, 0xA0},
        {gaplusa_io1_r, 8, 0, 0, 0, 0, 0, 0, 6},
        {gaplusa_io1_r, 1, 3, 0, 0, 0, 0, 0x0B, 0x0B},
        {gaplusa_io2_r, 4, 4, 0, 0x0F, 0, 0, 0, 0x0F},
        {gaplusa_io2_r, 5, 0, 0, 0, 0, 0, 0, 0x0F},
        {galaga3_io1_r, 1, 0, 0, 0, 0x35, 0, 0, 3},
        {galaga3_io1_r, 1, 3, 0, 0, 0x35, 0, 0, 5},
        {galaga3_io2_r, 4, 4, 0, 0x0F, 0, 0, 0, 7},
        {galaga3_io3_r, 0, 0, 0x20, 0x08, 0, 0, 0, 0xF3},
        {galaga3_io3_r, 2, 0, 0x00, 0x00, 0, 0, 0, 0xFF},
        {galaga3_io3_r, 0, 3, 0, 0, 0, 0, 0, 1},
        {mappy_io2_r, 4, 6, 0, 0, 0x3B, 0, 0, 0x0B},
        {mappy_io2_r, 4, 5, 0, 0, 0, 0, 0, 0},
        {motos_io1_r, 8, 1, 0, 0, 0, 0, 0, 9},
    };
    for (const Row& r : rows) {
        // Fresh state for each row, so coins or edges from one reader cannot affect the next.
        NamcoModeState st;
        NamcoModeRegs regs;
        for (int n = 0; n < 16; ++n) regs[n] = static_cast<uint8_t>(0xA0 + n);
        // Must come after the fill loop, which would otherwise replace the mode with 0xA8.
        regs[8] = r.mode;
        NamcoModePorts ports = {r.p0, r.p1, r.p2, r.p3, r.p4};
        EXPECT_EQ(r.fn(st, regs, ports, r.offset), r.want)
            << "mode " << int(r.mode) << " offset " << r.offset << " want " << r.want;
    }
}

TEST(NamcoModeGaplus, ExplosionOnOffsetNine) {
    NamcoModeRegs regs = {};
    // The result is true just for 0x0F at offset 9, but the byte is stored either way, as 0xFF at
    // offset 8 shows.
    EXPECT_FALSE(gaplus_io3_store(regs, 9, 0x0E));
    EXPECT_TRUE(gaplus_io3_store(regs, 9, 0x0F));
    EXPECT_FALSE(gaplus_io3_store(regs, 8, 0xFF));
    EXPECT_EQ(regs[9], 0x0F);
    EXPECT_EQ(regs[8], 0xFF);
}

TEST(NamcoModeState, StartKeepsTheLatches) {
    NamcoModeState st;
    st.coins = 4;
    st.credits = 7;
    st.io_on[1] = true;
    // Zeroes both counts but leaves the latches, so a chip that was switched on still answers
    // after a machine start.
    namco_mode_start(st);
    EXPECT_EQ(st.coins, 0);
    EXPECT_EQ(st.credits, 0);
    EXPECT_TRUE(st.io_on[1]);
}

}  // namespace
