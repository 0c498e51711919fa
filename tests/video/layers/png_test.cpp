// PNG reading and writing: round trips through the file layer, the row
// filters, the low-depth helpers, and a set of broken files that must each
// be refused with a message.
#include "video/png.h"

#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ceshell/fileio.h"
#include "ceshell/platform.h"
#include "core/errorlog.h"
#include "device/device_fs.h"
#include "layers_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds PNG files byte by byte, or has the writer make them from bitmaps, and checks what the
// reader returns and logs. The helpers stack up: put32 writes big-endian numbers, chunk frames
// data with them, and palette_png joins chunks into a whole file. The fixture points the file
// layer at a temporary folder and captures the error log, which must happen before a file is read
// or a message looked for. Buffers in a PngInfo belong to the test after a read, so tests end with
// free_info.
void put32(Bytes& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
}

// A chunk with its length and CRC (crc_delta spoils the CRC).
void chunk(Bytes& out, const char* type, const Bytes& data, uint32_t crc_delta = 0) {
    put32(out, static_cast<uint32_t>(data.size()));
    // The CRC covers type and data but not the length, so the two are joined in one buffer first.
    Bytes td(type, type + 4);
    td.insert(td.end(), data.begin(), data.end());
    out.insert(out.end(), td.begin(), td.end());
    put32(out, static_cast<uint32_t>(crc32(0, td.data(), static_cast<uInt>(td.size()))) + crc_delta);
}

// Gives the 13 header bytes: two 32-bit sizes, then depth, colour type, compression, filter method
// and interlace. Sizes and types are not checked, so broken headers can be made too.
Bytes ihdr(uint32_t w, uint32_t h, uint8_t depth, uint8_t type, uint8_t interlace = 0) {
    Bytes d;
    put32(d, w);
    put32(d, h);
    d.insert(d.end(), {depth, type, 0, 0, interlace});
    return d;
}

Bytes deflate(const Bytes& raw) {
    // compressBound gives the worst-case size; compress then sets n to the size really used, and
    // the buffer is cut to it.
    uLongf n = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(n);
    EXPECT_EQ(compress(out.data(), &n, raw.data(), static_cast<uLong>(raw.size())), Z_OK);
    out.resize(n);
    return out;
}

const Bytes SIGNATURE = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// A palette image: w x h pixels at the depth, rows given filtered (filter byte
// first), split over `parts` image-data chunks.
Bytes palette_png(uint32_t w, uint32_t h, uint8_t depth, const Bytes& filtered_rows, int colors = 4, int parts = 1,
                  const std::function<void(Bytes&)>& extra = nullptr) {
    Bytes f = SIGNATURE;
    chunk(f, "IHDR", ihdr(w, h, depth, 3));
    Bytes pal;
    // Entry i is (10i, 20i, 30i), so a test can tell from the colour which entry it was: entry 3
    // is (30, 60, 90). The casts wrap blue from entry 9 on.
    for (int i = 0; i < colors; i++) pal.insert(pal.end(), {uint8_t(i * 10), uint8_t(i * 20), uint8_t(i * 30)});
    chunk(f, "PLTE", pal);
    // Extra chunks go between palette and image data, where a transparency table has to stand.
    if (extra) extra(f);
    const Bytes z = deflate(filtered_rows);
    // Rounds up so that no bytes are left over: 20 bytes in 3 parts give a step of 7 and chunks of
    // 7, 7 and 6. The min below keeps the last chunk inside the data.
    const size_t step = (z.size() + parts - 1) / parts;
    for (size_t at = 0; at < z.size(); at += step)
        chunk(f, "IDAT", Bytes(z.begin() + at, z.begin() + std::min(z.size(), at + step)));
    chunk(f, "IEND", {});
    return f;
}

// Clearing the pointers lets the same PngInfo be read into or freed again. Null pointers are fine
// here, so it also serves after a refused read.
void free_info(PngInfo& p) {
    std::free(p.image);
    std::free(p.palette);
    std::free(p.trans);
    p.image = p.palette = p.trans = nullptr;
}

// Searches for part of a line in everything captured since the last clear, so a test that needs a
// message from one particular read must clear the log before it.
bool logged(const std::string& text) {
    for (const auto& l : errorlog_captured())
        if (l.find(text) != std::string::npos) return true;
    return false;
}

class PngTest : public LayersTest {
protected:
    std::string root;
    void SetUp() override {
        LayersTest::SetUp();
        // mkdtemp writes the final name into this buffer, so it must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/vorn_png_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        ASSERT_TRUE(device_fs_set_root(root));
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    void TearDown() override {
        errorlog_capture(false);
        std::filesystem::remove_all(root);
        LayersTest::TearDown();
    }
    int read_bytes(const Bytes& file, PngInfo& info) {
        {
            std::ofstream o(device_fs_host_path("\\in.png"), std::ios::binary);
            o.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        }
        HostFile* h = host_file_open_path("\\in.png", 0);
        EXPECT_NE(h, nullptr);
        const int r = png_read_file(h, &info);
        host_file_close(h);
        return r;
    }
    // Writes to out.png, which read_back then opens. The handle is closed before returning, so the
    // file is complete by the time it is read.
    int write_bitmap(Bitmap* b) {
        HostFile* h = host_file_open_path("\\out.png", 1);
        EXPECT_NE(h, nullptr);
        const int r = png_write_bitmap(h, b);
        host_file_close(h);
        return r;
    }
    int read_back(PngInfo& info) {
        HostFile* h = host_file_open_path("\\out.png", 0);
        EXPECT_NE(h, nullptr);
        const int r = png_read_file(h, &info);
        host_file_close(h);
        return r;
    }
};

TEST_F(PngTest, EightBitBitmapRoundTripsWithTheSmallestDepth) {
    uint8_t palette[3 * 40];
    for (int i = 0; i < 40; i++) {
        palette[3 * i] = static_cast<uint8_t>(i * 6);
        palette[3 * i + 1] = static_cast<uint8_t>(255 - i * 5);
        palette[3 * i + 2] = static_cast<uint8_t>(i * 3 + 1);
    }
    uint16_t pens[40];
    ASSERT_EQ(host_colors_allocate(40, palette, pens, 0), 0);
    Machine->pens = pens;
    drv.total_colors = 40;
    struct Case {
        int distinct;
        int depth;
    };
    // The depth is the smallest PNG allows for the number of colours: 3 need 2 bits and 2 need 1,
    // while 5 would fit in 3 bits but must take 4, and 17 go past 4 bits to 8.
    for (Case c : {Case{3, 2}, Case{2, 1}, Case{5, 4}, Case{17, 8}}) {
        BitmapPtr b(host_bitmap_alloc(13, 7, 8));
        for (int y = 0; y < 7; y++)
            for (int x = 0; x < 13; x++) b->line[y][x] = static_cast<uint8_t>(pens[(x * 3 + y * 5) % c.distinct]);
        ASSERT_EQ(write_bitmap(b.get()), 1);
        PngInfo p;
        ASSERT_EQ(read_back(p), 1) << c.distinct;
        EXPECT_EQ(p.color_type, 3);
        EXPECT_EQ(p.bit_depth, c.depth) << c.distinct;
        EXPECT_EQ(p.num_palette, c.distinct);
        // After this each pixel has its own byte, so the loop below can index the image as y * 13
        // + x whatever the depth was.
        ASSERT_EQ(png_expand_low_depth(&p), 1);
        for (int y = 0; y < 7; y++)
            for (int x = 0; x < 13; x++) {
                const uint8_t* rgb = p.palette + 3 * p.image[y * 13 + x];
                // Colours are compared, not indexes, because the file has its own palette of just
                // the colours used. At x = 1, y = 1 with 3 colours the index is 8 % 3 = 2, which
                // is (12, 245, 7).
                const uint8_t* want = palette + 3 * ((x * 3 + y * 5) % c.distinct);
                ASSERT_EQ(Bytes(rgb, rgb + 3), Bytes(want, want + 3)) << x << "," << y;
            }
        free_info(p);
    }
    EXPECT_TRUE(logged("Software"));  // the text chunk is read back
    // The pens array is local, so the machine must not keep pointing at it.
    Machine->pens = nullptr;
}

TEST_F(PngTest, SixteenBitBitmapRoundTripsAsRgb) {
    PortOptions o;
    o.depth = 16;
    display_start(&o);
    BitmapPtr b(host_bitmap_alloc(9, 4, 16));
    std::vector<uint8_t> colours(3 * 0x4000);
    // The i / 5 term keeps the bytes from repeating every 256 entries.
    for (size_t i = 0; i < colours.size(); i++) colours[i] = static_cast<uint8_t>(i * 7 + i / 5);
    std::vector<uint16_t> pens(0x4000);
    ASSERT_EQ(host_colors_allocate(0x4000, colours.data(), pens.data(), 1), 0);
    // The mask keeps values below 0x4000, the number of colours allocated above.
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 9; x++) bitmap_line16(b.get(), y)[x] = static_cast<uint16_t>((x * 0x0C63 + y * 0x1111) & 0x3FFF);
    ASSERT_EQ(write_bitmap(b.get()), 1);
    PngInfo p;
    ASSERT_EQ(read_back(p), 1);
    EXPECT_EQ(p.color_type, 2);
    EXPECT_EQ(p.rowbytes, 27);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 9; x++) {
            uint8_t r, g, bl;
            // The wanted colour comes from the host's own view of the pen, not from the colours
            // table, so what a 16-bit pixel loses in precision does not count as a difference.
            host_pen_query(bitmap_line16(b.get(), y)[x], &r, &g, &bl);
            const uint8_t* px = p.image + y * 27 + x * 3;
            ASSERT_EQ(Bytes(px, px + 3), (Bytes{r, g, bl}));
        }
    free_info(p);
}

// Rows encoded with every filter type (and the first row with Paeth, which
// then predicts from the left only) decode to the same pixels.
TEST_F(PngTest, EveryRowFilterDecodes) {
    const int w = 5, h = 5, bpp = 3, rb = w * bpp;
    Bytes img(rb * h);
    // The second term breaks the even step of 37, so that a wrong predictor is less likely to give
    // the right pixel by chance.
    for (size_t i = 0; i < img.size(); i++) img[i] = static_cast<uint8_t>(i * 37 + (i / 7) * 11);
    Bytes raw;
    const int filters[h] = {4, 1, 2, 3, 0};
    for (int y = 0; y < h; y++) {
        raw.push_back(static_cast<uint8_t>(filters[y]));
        for (int i = 0; i < rb; i++) {
            // Predictors use the plain pixels, as the decoder has them by then: a is left, b above
            // and c above left. Neighbours outside the image count as 0.
            const int a = i >= bpp ? img[y * rb + i - bpp] : 0;
            const int b = y ? img[(y - 1) * rb + i] : 0;
            const int c = (y && i >= bpp) ? img[(y - 1) * rb + i - bpp] : 0;
            int pred = 0;
            switch (filters[y]) {
                case 1: pred = a; break;
                case 2: pred = b; break;
                // The sum is taken as int and so does not wrap at 8 bits: 200 and 100 give 150.
                case 3: pred = (a + b) / 2; break;
                case 4: {
                    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                    // The order of the tests settles ties: a before b before c. With a = 10, b =
                    // 20, c = 15, p is 15 and the distances are 5, 5 and 0, so c is chosen.
                    pred = (pa <= pb && pa <= pc) ? a : pb <= pc ? b : c;
                    break;
                }
            }
            // The difference is stored modulo 256: pixel 5 with prediction 10 gives 251, and the
            // decoder gets 251 + 10 = 261, which wraps back to 5.
            raw.push_back(static_cast<uint8_t>(img[y * rb + i] - pred));
        }
    }
    Bytes f = SIGNATURE;
    chunk(f, "IHDR", ihdr(w, h, 8, 2));
    chunk(f, "IDAT", deflate(raw));
    chunk(f, "IEND", {});
    PngInfo p;
    ASSERT_EQ(read_bytes(f, p), 1);
    EXPECT_EQ(p.bpp, 3);
    EXPECT_EQ(Bytes(p.image, p.image + img.size()), img);
    free_info(p);
}

TEST_F(PngTest, SplitImageDataAndUnknownChunksReadTheSame) {
    // 4-bit palette image 3 pixels wide: 2 bytes a row.
    const Bytes rows = {0, 0x12, 0x30, 0, 0x01, 0x20, 0, 0x33, 0x10};
    PngInfo one, many;
    ASSERT_EQ(read_bytes(palette_png(3, 3, 4, rows), one), 1);
    EXPECT_EQ(one.rowbytes, 2);
    // A pixel takes half a byte here, yet bpp is 1: it counts whole bytes and is rounded up.
    EXPECT_EQ(one.bpp, 1);
    errorlog_clear_captured();
    ASSERT_EQ(read_bytes(palette_png(3, 3, 4, rows, 4, 3,
                                     [](Bytes& f) {
                                         // The lower-case first letter marks bKGD as ancillary and
                                         // the capital marks ABCD as critical. The reader logs
                                         // them differently but skips both.
                                         chunk(f, "bKGD", {0});
                                         chunk(f, "ABCD", {1, 2});
                                     }),
                         many),
              1);
    EXPECT_TRUE(logged("Ignoring ancillary chunk bKGD"));
    EXPECT_TRUE(logged("Ignoring critical chunk ABCD!"));
    EXPECT_EQ(Bytes(one.image, one.image + 6), Bytes(many.image, many.image + 6));
    ASSERT_EQ(png_expand_low_depth(&many), 1);
    // The first row, 0x12 0x30, becomes 1, 2, 3; its last half byte is padding and is dropped, so
    // 6 packed bytes turn into 9 pixels.
    EXPECT_EQ(Bytes(many.image, many.image + 9), (Bytes{1, 2, 3, 0, 1, 2, 3, 3, 1}));
    // The depth still tells how the file was stored, not how the expanded image is laid out.
    EXPECT_EQ(many.bit_depth, 4);
    free_info(one);
    free_info(many);
}

TEST_F(PngTest, SparePensAreDroppedWithTheirTransparency) {
    // 8-bit, 4 wide, 2 high, 5 palette entries: only pens 1 and 3 are used.
    PngInfo p;
    ASSERT_EQ(read_bytes(palette_png(4, 2, 8, {0, 3, 1, 3, 1, 0, 1, 3, 1, 1}, 5, 1,
                                     [](Bytes& f) { chunk(f, "tRNS", {10, 20, 30}); }),
                         p),
              1);
    // Pens that stay are renumbered in order, 1 to 0 and 3 to 1, and the palette, transparency and
    // image must all follow. The first row 3, 1, 3, 1 thus becomes 1, 0, 1, 0.
    png_remove_spare_pens(&p);
    EXPECT_EQ(p.num_palette, 2);
    EXPECT_EQ(p.num_trans, 1);  // only entry 1 had a transparency byte
    EXPECT_EQ(p.trans[0], 20);
    EXPECT_EQ(Bytes(p.palette, p.palette + 6), (Bytes{10, 20, 30, 30, 60, 90}));
    EXPECT_EQ(Bytes(p.image, p.image + 8), (Bytes{1, 0, 1, 0, 0, 1, 0, 0}));
    EXPECT_TRUE(logged("3 unused pen(s) deleted"));
    free_info(p);
}

// A transparency table longer than the palette keeps one byte per palette
// entry; without a palette (a grey image) it keeps none.
TEST_F(PngTest, TransparencyIsCutToThePalette) {
    PngInfo p;
    // 200 entries are more than this palette has, but the reader cuts them; the 300 in the
    // broken-file test are refused.
    ASSERT_EQ(read_bytes(palette_png(4, 1, 8, {0, 0, 1, 1, 0}, 2, 1, [](Bytes& f) { chunk(f, "tRNS", Bytes(200, 9)); }),
                         p),
              1);
    EXPECT_EQ(p.num_palette, 2);
    EXPECT_EQ(p.num_trans, 2);
    EXPECT_TRUE(logged("PNG transparency table cut from 200 to 2 entries"));
    // Both pens are in use, so nothing is dropped and the cut table must come through as it is.
    png_remove_spare_pens(&p);
    EXPECT_EQ(p.num_trans, 2);
    free_info(p);

    Bytes grey = SIGNATURE;
    chunk(grey, "IHDR", ihdr(2, 1, 8, 0));
    chunk(grey, "tRNS", Bytes(40, 5));
    chunk(grey, "IDAT", deflate({0, 10, 20}));
    chunk(grey, "IEND", {});
    ASSERT_EQ(read_bytes(grey, p), 1);
    EXPECT_EQ(p.num_palette, 0);
    EXPECT_EQ(p.num_trans, 0);
    free_info(p);
}

// Broken files: each one is refused with a message, and none reads out of
// bounds (the sanitizer build checks that).
TEST_F(PngTest, BrokenFilesAreRefused) {
    const Bytes rows = {0, 0x12, 0x30, 0, 0x01, 0x20};
    const Bytes good = palette_png(3, 2, 4, rows);
    struct Case {
        const char* name;
        Bytes file;
        const char* message;
    };
    std::vector<Case> cases;
    // Puts only the signature in front, so each case is free to leave out, spoil or reorder the
    // chunks after it.
    auto with = [&](const std::function<void(Bytes&)>& body) {
        Bytes f = SIGNATURE;
        body(f);
        return f;
    };
    const Bytes z = deflate(rows);
    Bytes bad_sig = good;
    bad_sig[1] = 'Q';
    cases.push_back({"signature", bad_sig, "PNG signature mismatch"});
    cases.push_back({"short signature", Bytes(good.begin(), good.begin() + 5), "Unable to read PNG signature (EOF)"});
    cases.push_back({"crc", with([&](Bytes& f) { chunk(f, "IHDR", ihdr(3, 2, 4, 3), 1); }), "CRC check failed"});
    cases.push_back({"length past the end", with([&](Bytes& f) {
                         // The length claims almost 4 GB while three data bytes follow.
                         put32(f, 0xFFFFFFF0);
                         f.insert(f.end(), {'I', 'D', 'A', 'T', 1, 2, 3});
                     }),
                     "Unexpected EOF in PNG file"});
    cases.push_back({"zero width", with([&](Bytes& f) {
                         chunk(f, "IHDR", ihdr(0, 2, 8, 3));
                         chunk(f, "IDAT", z);
                         chunk(f, "IEND", {});
                     }),
                     "Invalid PNG image size"});
    cases.push_back({"overflowing size", with([&](Bytes& f) {
                         // With 4 bytes a pixel, even one row of this width does not fit in 32
                         // bits.
                         chunk(f, "IHDR", ihdr(0x7FFFFFFF, 0x7FFFFFFF, 8, 6));
                         chunk(f, "IDAT", z);
                         chunk(f, "IEND", {});
                     }),
                     "Invalid PNG image size"});
    cases.push_back({"palette of 257", with([&](Bytes& f) {
                         chunk(f, "IHDR", ihdr(3, 2, 4, 3));
                         // One entry more than an 8-bit index can reach. The file ends right after
                         // this chunk, so the refusal has to come from the palette itself.
                         chunk(f, "PLTE", Bytes(257 * 3, 7));
                     }),
                     "Invalid PNG palette"});
    cases.push_back({"palette of 0", with([&](Bytes& f) {
                         chunk(f, "IHDR", ihdr(3, 2, 4, 3));
                         chunk(f, "PLTE", {});
                     }),
                     "Invalid PNG palette"});
    cases.push_back({"palette not triplets", with([&](Bytes& f) {
                         chunk(f, "IHDR", ihdr(3, 2, 4, 3));
                         chunk(f, "PLTE", Bytes(10, 7));
                     }),
                     "Invalid PNG palette"});
    cases.push_back({"transparency of 300", with([&](Bytes& f) {
                         chunk(f, "IHDR", ihdr(3, 2, 4, 3));
                         chunk(f, "tRNS", Bytes(300, 7));
                     }),
                     "Invalid PNG transparency"});
    // One byte short of the 13 a header has.
    cases.push_back({"short header", with([&](Bytes& f) { chunk(f, "IHDR", Bytes(12, 0)); }),
                     "Invalid PNG header chunk"});
    cases.push_back({"no header", with([&](Bytes& f) {
                         chunk(f, "IDAT", z);
                         chunk(f, "IEND", {});
                     }),
                     "Missing PNG header chunk"});
    cases.push_back({"no image data", with([&](Bytes& f) {
                         chunk(f, "IHDR", ihdr(3, 2, 4, 3));
                         chunk(f, "IEND", {});
                     }),
                     "No image data in PNG"});
    cases.push_back({"bit depth 3", with([&](Bytes& f) {
                         chunk(f, "IHDR", ihdr(3, 2, 3, 3));
                         chunk(f, "IDAT", z);
                         chunk(f, "IEND", {});
                     }),
                     "Invalid PNG bit depth"});
    cases.push_back({"colour type 5", with([&](Bytes& f) {
                         chunk(f, "IHDR", ihdr(3, 2, 8, 5));
                         chunk(f, "IDAT", z);
                         chunk(f, "IEND", {});
                     }),
                     "Invalid PNG bit depth"});
    cases.push_back({"too little image data", with([&](Bytes& f) {
                         // Nine rows of one filter byte and two data bytes need 27 bytes, but the
                         // stream inflates to 6.
                         chunk(f, "IHDR", ihdr(3, 9, 4, 3));
                         chunk(f, "IDAT", z);
                         chunk(f, "IEND", {});
                     }),
                     "Error while inflating image"});
    cases.push_back({"not deflated", with([&](Bytes& f) {
                         chunk(f, "IHDR", ihdr(3, 2, 4, 3));
                         chunk(f, "IDAT", {1, 2, 3, 4, 5});
                         chunk(f, "IEND", {});
                     }),
                     "Error while inflating image"});
    cases.push_back({"257 image data chunks", with([&](Bytes& f) {
                         chunk(f, "IHDR", ihdr(3, 2, 4, 3));
                         // One byte per chunk; the remainder only keeps the index inside z. The
                         // message must be about the number of chunks, not about the data in them.
                         for (int i = 0; i < 257; i++) chunk(f, "IDAT", {z[i % z.size()]});
                         chunk(f, "IEND", {});
                     }),
                     "Too many image data chunks"});
    for (const Case& c : cases) {
        // Cleared for each case, so that a message left by an earlier one cannot satisfy the
        // check.
        errorlog_clear_captured();
        PngInfo p;
        EXPECT_EQ(read_bytes(c.file, p), 0) << c.name;
        EXPECT_TRUE(logged(c.message)) << c.name;
        // A refused read must leave no image behind, even when it fails as late as inflating. The
        // palette may already be there, hence free_info.
        EXPECT_EQ(p.image, nullptr) << c.name;
        free_info(p);
    }
    // Every truncation of a good file is refused.
    for (size_t n = 0; n < good.size(); n++) {
        PngInfo p;
        EXPECT_EQ(read_bytes(Bytes(good.begin(), good.begin() + n), p), 0) << n;
        free_info(p);
    }
    // The uncut file must still read, which shows that the refusals above come from the cutting.
    PngInfo p;
    EXPECT_EQ(read_bytes(good, p), 1);
    free_info(p);
}

}  // namespace
