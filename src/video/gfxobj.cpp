// Graphics objects: placement of changed objects, the priority chain and
// drawing.
#include "video/gfxobj.h"

#include <algorithm>
#include <new>

#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"

namespace {

// Draws rectangular windows onto graphics elements, keeping each object's last placement so that
// only changed ones are worked out again. The lists made by gfxobj_list_new hang from this head,
// newest first, and belong to the module until gfxobj_shutdown frees them. An update places dirty
// objects and links each list's drawing chain; gfxobj_list_draw then walks that chain, so it shows
// the state of the last update.
GraphicsObjectList* first_list = nullptr;

// Without a graphics set only the dirty flag is cleared: visible, draw position and clip stay as
// the board set them, which suits objects drawn by a handler.
void object_update(GraphicsObject* o) {
    o->dirty_flag = 0;
    if (!o->gfx) return;
    const ClipRect v = Machine->drv ? Machine->drv->visible_area : ClipRect{0, 0, 0, 0};
    // The window's last column is sx + width - 1. At sx 8 and width 8 it ends at 15, so it is
    // hidden when min_x is 16.
    if (o->width == 0 || o->height == 0 || o->sx > v.max_x || o->sy > v.max_y || o->sx + o->width <= v.min_x ||
        o->sy + o->height <= v.min_y) {
        o->visible = 0;
        return;
    }
    o->visible = 1;
    // Finds where the whole element goes so that its window lands on sx. For an element 64 wide
    // with left 16 and width 8, that is sx - 16, or sx - 40 when flipped, as the window is then 40
    // pixels from the left.
    o->draw_x = o->sx - (o->flipx ? o->gfx->width - (o->left + o->width) : o->left);
    o->draw_y = o->sy - (o->flipy ? o->gfx->height - (o->top + o->height) : o->top);
    o->clip.min_x = std::max(o->sx, v.min_x);
    o->clip.max_x = std::min(o->sx + o->width - 1, v.max_x);
    o->clip.min_y = std::max(o->sy, v.min_y);
    o->clip.max_y = std::min(o->sy + o->height - 1, v.max_y);
}

void list_update(GraphicsObjectList* list) {
    // Unsorted lists keep their present links, and only objects on the chain are placed. Hidden
    // ones stay linked, so drawing tests visible again.
    if (!(list->sort_type & GFXOBJ_SORT_PRIORITY)) {
        for (GraphicsObject* o = list->first_object; o; o = o->next)
            if (o->dirty_flag) object_update(o);
        return;
    }
    GraphicsObject* head[GFXOBJ_MAX_PRIORITY] = {};
    GraphicsObject* tail[GFXOBJ_MAX_PRIORITY] = {};
    const bool reverse = list->sort_type & GFXOBJ_SORT_OBJECT_BACK;
    for (int k = 0; k < list->nums; k++) {
        GraphicsObject* o = &list->objects[reverse ? list->nums - 1 - k : k];
        // Placement comes before the visibility test because it decides visible.
        if (o->dirty_flag) object_update(o);
        if (!o->visible) continue;
        // Priorities outside the list's range are not allowed; such an object is left out.
        if (o->priority < 0 || o->priority >= list->max_priority) continue;
        if (tail[o->priority])
            tail[o->priority]->next = o;
        else
            head[o->priority] = o;
        tail[o->priority] = o;
    }
    GraphicsObject* first = nullptr;
    GraphicsObject* last = nullptr;
    const bool down = list->sort_type & GFXOBJ_SORT_PRIORITY_BACK;
    for (int k = 0; k < list->max_priority; k++) {
        const int p = down ? list->max_priority - 1 - k : k;
        if (!head[p]) continue;
        if (last)
            last->next = head[p];
        else
            first = head[p];
        last = tail[p];
    }
    // This object may still hold a link from an earlier chain, which the drawing loop would
    // follow.
    if (last) last->next = nullptr;
    list->first_object = first;
}

}  // namespace

void gfxobj_startup() { first_list = nullptr; }

void gfxobj_shutdown() {
    while (first_list) {
        // The link is read before its list is deleted.
        GraphicsObjectList* next = first_list->next;
        delete[] first_list->objects;
        delete first_list;
        first_list = next;
    }
}

GraphicsObjectList* gfxobj_list_new(int nums, int max_priority, const GraphicsObject* def_object) {
    if (max_priority >= GFXOBJ_MAX_PRIORITY || max_priority < 0 || nums < 0) return nullptr;
    auto* list = new (std::nothrow) GraphicsObjectList{};
    if (!list) return nullptr;
    list->objects = new (std::nothrow) GraphicsObject[nums > 0 ? nums : 1]{};
    if (!list->objects) {
        delete list;
        return nullptr;
    }
    for (int i = 0; i < nums; i++) {
        GraphicsObject& o = list->objects[i];
        if (def_object)
            o = *def_object;
        else
            o = GraphicsObject{};
        // Set after the template copy, so its flag and link don't carry over.
        o.dirty_flag = 0xFF;
        o.next = i + 1 < nums ? &list->objects[i + 1] : nullptr;
    }
    list->nums = nums;
    list->max_priority = max_priority;
    list->first_object = nums > 0 ? list->objects : nullptr;
    list->sort_type = GFXOBJ_SORT_PRIORITY;
    list->next = first_list;
    first_list = list;
    return list;
}

void gfxobj_update_all() {
    for (GraphicsObjectList* l = first_list; l; l = l->next) list_update(l);
}

void gfxobj_list_draw(GraphicsObjectList* list) {
    if (!list || !Machine->scrbitmap) return;
    for (GraphicsObject* o = list->first_object; o; o = o->next) {
        if (!o->visible) continue;
        if (o->special_handler)
            o->special_handler(Machine->scrbitmap, o);
        else if (o->gfx)
            drawgfx(Machine->scrbitmap, o->gfx, o->code, o->color, o->flipx, o->flipy, o->draw_x, o->draw_y,
                    &o->clip, o->transparency, o->transparent_color);
    }
}
