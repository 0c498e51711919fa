// Screen snapshots: the game's screen written as a PNG file through the file
// layer's snapshot kind.
#pragma once
#include <cstdint>

// Writes the running game's screen: a vector game's whole screen bitmap, any
// other game's visible area. The file is named after the game's short name
// (its first 8 characters), or, while a file of that name exists, its first
// 4 characters and the bookkeeping's snapshot count (`snapshot_count`, set to
// 0 by the on-screen interface when a game starts) in four digits. 1 when a
// file was written.
int32_t save_screen_snapshot();
