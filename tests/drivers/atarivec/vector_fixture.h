// Shared pieces of the Atari vector board tests: a clean start of the state
// the boards keep for the program's lifetime, the recorded point list as text
// compared with a golden file, and small palettised PNG pictures.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <zlib.h>

#include "boardlogic/asteroid.h"
#include "boardlogic/bwidow.h"
#include "boardlogic/bzone.h"
#include "boardlogic/earom.h"
#include "boardlogic/mathbox.h"
#include "boardlogic/mhavoc.h"
#include "boardlogic/starwars.h"
#include "boardlogic/tempest.h"
#include "boardsound/asteroid.h"
#include "boardsound/bzone.h"
#include "boardsound/redbaron.h"
#include "boardsound/starwars.h"
#include "boardsound/llander.h"
#include "boardvideo/avgdvg.h"
#include "boardvideo/llander.h"
#include "device/device_fs.h"
#include "video/vector.h"

namespace vec {

inline void reset_board_state() {
    avgdvg_reset_for_tests();
    earom_reset_for_tests();
    asteroid_board_reset_for_tests();
    asteroid_sound_reset_for_tests();
    llander_sound_reset_for_tests();
    llander_panel_reset_for_tests();
    bwidow_board_reset_for_tests();
    mathbox_reset_for_tests();
    bzone_board_reset_for_tests();
    bzone_sound_reset_for_tests();
    redbaron_sound_reset_for_tests();
    tempest_board_reset_for_tests();
    mhavoc_board_reset_for_tests();
    starwars_board_reset_for_tests();
    starwars_sound_reset_for_tests();
}

// The engine's current list, one entry a line.
inline std::string point_list_text() {
    int n = 0;
    const VectorPoint* l = vector_current_list(&n);
    std::ostringstream out;
    for (int i = 0; l && i < n; i++)
        out << l[i].x << ' ' << l[i].y << ' ' << l[i].col << ' ' << l[i].intensity << ' '
            << (l[i].status == VECTOR_CLIP ? "clip" : "point") << '\n';
    return out.str();
}

// "" when `text` equals the golden file; a missing golden file is written.
inline std::string compare_text_with_golden(const std::string& text, const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::ofstream(path) << text;
        return "golden file " + path + " was missing and has been written";
    }
    std::stringstream kept;
    kept << in.rdbuf();
    return kept.str() == text ? "" : "differs from " + path + ":\n" + text;
}

// A palettised PNG of one colour index per pixel.
inline std::vector<uint8_t> make_png(int w, int h, const std::vector<std::array<uint8_t, 3>>& colours,
                                     const std::function<int(int, int)>& pixel) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        const uint32_t n = uint32_t(data.size());
        for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(n >> s));
        std::vector<uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        out.insert(out.end(), body.begin(), body.end());
        const uint32_t crc = uint32_t(crc32(0, body.data(), uInt(body.size())));
        for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(crc >> s));
    };
    std::vector<uint8_t> ihdr;
    for (int v : {w, h})
        for (int s = 24; s >= 0; s -= 8) ihdr.push_back(uint8_t(uint32_t(v) >> s));
    ihdr.insert(ihdr.end(), {8, 3, 0, 0, 0});
    chunk("IHDR", ihdr);
    std::vector<uint8_t> plte;
    for (const auto& c : colours) plte.insert(plte.end(), c.begin(), c.end());
    chunk("PLTE", plte);
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        for (int x = 0; x < w; ++x) raw.push_back(uint8_t(pixel(x, y)));
    }
    uLongf len = compressBound(uLong(raw.size()));
    std::vector<uint8_t> z(len);
    compress2(z.data(), &len, raw.data(), uLong(raw.size()), 9);
    z.resize(len);
    chunk("IDAT", z);
    chunk("IEND", {});
    return out;
}

// A device root of its own with `files` in the game's artwork folder.
struct ArtworkRoot {
    std::string dir;
    ArtworkRoot(const char* game, const std::vector<std::pair<std::string, std::vector<uint8_t>>>& files) {
        char temp[] = "/tmp/vorn_atarivec_XXXXXX";
        if (!mkdtemp(temp)) return;
        dir = temp;
        device_fs_set_root(dir);
        const std::string folder = std::string(device_program_folder()) + "artwork\\" + game;
        std::filesystem::create_directories(device_fs_host_path(folder));
        for (const auto& [name, bytes] : files) {
            std::ofstream out(device_fs_host_path(folder + "\\" + name), std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
    }
    ~ArtworkRoot() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace vec
