// Graphics objects: creation limits, placement, the priority chain and
// drawing in chain order.
#include "video/gfxobj.h"

#include "layers_fixture.h"

namespace {

// Each test makes an object list, sets fields on its objects, calls gfxobj_update_all and then
// looks at the chain or at screen pixels. The update settles visibility, placement and order, and
// gfxobj_list_draw draws from that result, so fields must be set before the update. The identity
// palette makes a screen pixel equal to the element pixel it came from, so its value tells which
// object or column landed there.
uint16_t identity_pal[256];

class GfxObjTest : public LayersTest {
protected:
    void SetUp() override {
        LayersTest::SetUp();
        for (int i = 0; i < 256; i++) identity_pal[i] = static_cast<uint16_t>(i);
        start_screen(160, 120);
    }
    void TearDown() override {
        gfxobj_shutdown();
        LayersTest::TearDown();
    }
    // Gives the chain as array indexes, found by subtracting the start of the objects array from
    // each node; an object missing from the result is not in the chain.
    static std::vector<int> chain(const GraphicsObjectList* l) {
        std::vector<int> out;
        for (const GraphicsObject* o = l->first_object; o; o = o->next) out.push_back(static_cast<int>(o - l->objects));
        return out;
    }
};

TEST_F(GfxObjTest, MaximumPriorityBelow16) {
    EXPECT_EQ(gfxobj_list_new(4, 16, nullptr), nullptr);
    GraphicsObjectList* l = gfxobj_list_new(4, 15, nullptr);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(chain(l), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(l->objects[2].dirty_flag, 0xFF);
}

TEST_F(GfxObjTest, ChainByPriorityThenArrayOrder) {
    auto set = make_set(16, 16, 1, 16, [](int, int, int) { return 1; }, identity_pal, 1);
    GraphicsObject def{};
    def.gfx = set.get();
    def.width = def.height = 8;
    GraphicsObjectList* l = gfxobj_list_new(10, 2, &def);
    ASSERT_NE(l, nullptr);
    for (int i = 0; i < 10; i++) l->objects[i].width = 0;  // invisible
    for (int i : {3, 5, 7}) l->objects[i].width = 8;
    l->objects[3].priority = 1;
    l->objects[5].priority = 0;
    l->objects[7].priority = 1;
    l->objects[9].width = 8;
    l->objects[9].sx = 160;  // right of the visible area
    gfxobj_update_all();
    // Priority 0 comes first, so 5 leads; 3 and 7 share priority 1 and keep array order.
    EXPECT_EQ(chain(l), (std::vector<int>{5, 3, 7}));
    EXPECT_EQ(l->objects[9].visible, 0);

    for (int i : {3, 5, 7}) l->objects[i].dirty_flag = 1;
    // This flag turns round ties only: 3 and 7 swap while 5 stays in front.
    l->sort_type = GFXOBJ_SORT_PRIORITY | GFXOBJ_SORT_OBJECT_BACK;
    gfxobj_update_all();
    EXPECT_EQ(chain(l), (std::vector<int>{5, 7, 3}));
    // Now priorities run from high to low, with ties back in array order.
    l->sort_type = GFXOBJ_SORT_PRIORITY | GFXOBJ_SORT_PRIORITY_BACK;
    gfxobj_update_all();
    EXPECT_EQ(chain(l), (std::vector<int>{3, 7, 5}));
}

TEST_F(GfxObjTest, PlacementOfTheWindowAndUnchangedObjects) {
    // A pixel encodes its place as 1 + x + 16 * y, so the values read back below give the column
    // and row.
    auto set = make_set(16, 16, 1, 16, [](int, int x, int y) { return static_cast<uint8_t>(1 + x + 16 * y); },
                        identity_pal, 1);
    GraphicsObjectList* l = gfxobj_list_new(1, 1, nullptr);
    GraphicsObject& o = l->objects[0];
    o.gfx = set.get();
    o.flipx = 1;
    o.left = 4;
    o.width = 8;
    o.top = 2;
    o.height = 4;
    o.sx = 100;
    o.sy = 20;
    gfxobj_update_all();
    // Flipped, the window of columns 4 to 11 in a 16-wide element starts 16 - (4 + 8) = 4 pixels
    // in, so the element goes at 100 - 4 = 96. Rows are not flipped: 20 - 2 = 18.
    EXPECT_EQ(o.draw_x, 96);
    EXPECT_EQ(o.draw_y, 18);
    EXPECT_EQ(o.clip.min_x, 100);
    EXPECT_EQ(o.clip.max_x, 107);
    fill_screen(0xEE);
    gfxobj_list_draw(l);
    // Only the window is drawn; flipped, its left column is element column 11.
    EXPECT_EQ(pixel_read_current(screen, 99, 20), 0xEEu);
    EXPECT_EQ(pixel_read_current(screen, 100, 20), 1u + 11 + 16 * 2);
    EXPECT_EQ(pixel_read_current(screen, 107, 23), 1u + 4 + 16 * 5);
    EXPECT_EQ(pixel_read_current(screen, 108, 20), 0xEEu);
    EXPECT_EQ(pixel_read_current(screen, 100, 24), 0xEEu);

    // Moved without being marked changed: the old placement holds.
    o.sx = 10;
    gfxobj_update_all();
    EXPECT_EQ(o.draw_x, 96);
    o.dirty_flag = 1;
    gfxobj_update_all();
    EXPECT_EQ(o.draw_x, 6);
}

int handler_calls = 0;
void handler(Bitmap* b, GraphicsObject* o) {
    handler_calls++;
    ClipRect c{o->sx, o->sx + 1, o->sy, o->sy + 1};
    bitmap_paint_rect(b, 0x55, &c);
}

TEST_F(GfxObjTest, HigherPrioritiesDrawOnTop) {
    handler_calls = 0;
    auto set = make_set(8, 8, 2, 16, [](int e, int, int) { return static_cast<uint8_t>(e + 1); }, identity_pal, 1);
    GraphicsObjectList* l = gfxobj_list_new(3, 3, nullptr);
    GraphicsObject* o = l->objects;
    for (int i = 0; i < 2; i++) {
        o[i].gfx = set.get();
        o[i].code = i;
        o[i].width = o[i].height = 8;
        o[i].sx = 10 + 4 * i;
        o[i].sy = 10;
    }
    o[0].priority = 2;  // element 0 (pen 1) above element 1 (pen 2)
    o[1].priority = 1;
    o[2].special_handler = handler;  // no set: its visible flag is the board's
    o[2].visible = 1;
    o[2].priority = 0;
    o[2].sx = 12;
    o[2].sy = 12;
    fill_screen(0xEE);
    gfxobj_update_all();
    gfxobj_list_draw(l);
    // Object 0 covers the whole of the handler's square, so the call count is what proves the
    // handler ran.
    EXPECT_EQ(handler_calls, 1);
    EXPECT_EQ(pixel_read_current(screen, 12, 12), 1u);  // object 0 over the handler's square
    EXPECT_EQ(pixel_read_current(screen, 15, 11), 1u);
    EXPECT_EQ(pixel_read_current(screen, 19, 11), 2u);
}

}  // namespace
