// Graphics objects: a small retained-mode layer for boards whose hardware
// describes the picture as rectangular windows onto graphics elements. Each
// object names a graphics set, a code, a colour, a position, a window inside
// the element and a priority, or a handler that draws it. The manager places
// an object again only when the board marks it changed, links the visible
// objects into one chain ordered by priority and draws that chain.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct GraphicsSet;
struct GraphicsObject;

using GraphicsObjectHandler = void (*)(Bitmap* bitmap, GraphicsObject* object);

// Sort modes of a list.
constexpr int GFXOBJ_SORT_PRIORITY = 0x1;         // rebuild the chain by priority on every update
constexpr int GFXOBJ_SORT_OBJECT_BACK = 0x2;      // within a priority, reverse array order
constexpr int GFXOBJ_SORT_PRIORITY_BACK = 0x4;    // priorities from the highest down

constexpr int GFXOBJ_MAX_PRIORITY = 16;

struct GraphicsObject {
    int transparency = 0;
    int transparent_color = 0;
    const GraphicsSet* gfx = nullptr;
    int code = 0;
    int color = 0;
    int priority = 0;
    int sx = 0, sy = 0;
    int flipx = 0, flipy = 0;
    int top = 0, left = 0;
    int width = 0, height = 0;
    GraphicsObject* next = nullptr;
    GraphicsObjectHandler special_handler = nullptr;
    int dirty_flag = 0xFF;  // changed: placed again at the next update
    int visible = 0;
    int draw_x = 0, draw_y = 0;
    ClipRect clip{0, 0, 0, 0};
};

struct GraphicsObjectList {
    int nums = 0;
    int max_priority = 0;
    GraphicsObject* objects = nullptr;
    GraphicsObject* first_object = nullptr;
    int sort_type = GFXOBJ_SORT_PRIORITY;
    GraphicsObjectList* next = nullptr;
};

void gfxobj_startup();
void gfxobj_shutdown();
// Null for a maximum priority of 16 or more, a negative count or no memory.
GraphicsObjectList* gfxobj_list_new(int nums, int max_priority, const GraphicsObject* def_object);
void gfxobj_update_all();
void gfxobj_list_draw(GraphicsObjectList* list);
