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
#include "support/artwork_files.h"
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

}  // namespace vec
