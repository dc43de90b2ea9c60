// Tiling a texture over a rectangle: the quads queued and their texture coordinates.
#include "Basic2DLayer.h"
#include "Colorizable2DLayer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using vxn::GLTexture;
using vxn::TexturedQuad;

struct Tile {
    float left, top, right, bottom; // from the vertices
    float sEnd, tEnd;               // bottom-right texture coordinate
};

std::vector<Tile> Tiles(const vxn::QuadQueue<TexturedQuad>& queue) {
    std::vector<Tile> tiles;
    for (int i = 0; i < queue.Count(); ++i) {
        const TexturedQuad& q = queue[i];
        // Every tile starts at texture (0, 0) and runs in corner order.
        EXPECT_EQ(q.coords[0].s, 0.0f);
        EXPECT_EQ(q.coords[0].t, 0.0f);
        EXPECT_EQ(q.coords[1].s, q.coords[2].s);
        EXPECT_EQ(q.coords[3].t, q.coords[2].t);
        EXPECT_TRUE(q.ownsCoords);
        tiles.push_back({q.vertices[0].x, q.vertices[0].y, q.vertices[2].x, q.vertices[2].y,
                         q.coords[2].s, q.coords[2].t});
    }
    return tiles;
}

void ExpectTile(const Tile& tile, float left, float top, float right, float bottom, float sEnd,
                float tEnd) {
    EXPECT_EQ(tile.left, left);
    EXPECT_EQ(tile.top, top);
    EXPECT_EQ(tile.right, right);
    EXPECT_EQ(tile.bottom, bottom);
    EXPECT_FLOAT_EQ(tile.sEnd, sEnd);
    EXPECT_FLOAT_EQ(tile.tEnd, tEnd);
}

TEST(TilingTest, PowerOfTwoTextureIsOneRepeatingQuad) {
    GLTexture texture(64, 64);
    vxn::Basic2DLayer layer(0, 0, 200, 200);
    layer.DrawTiled(texture, 0, 0, 100, 30);
    auto tiles = Tiles(layer.Queue());
    ASSERT_EQ(tiles.size(), 1u);
    ExpectTile(tiles[0], 0, 0, 100, 30, 1.5625f, 0.46875f);
    EXPECT_EQ(layer.Queue()[0].texture, &texture);
}

TEST(TilingTest, OtherSizesGiveOneQuadPerTileWithScaledLastColumn) {
    GLTexture texture(48, 48); // texture 64 by 64, s = t = 0.75
    vxn::Basic2DLayer layer(0, 0, 200, 200);
    layer.DrawTiled(texture, 0, 0, 100, 48);
    auto tiles = Tiles(layer.Queue());
    ASSERT_EQ(tiles.size(), 3u);
    ExpectTile(tiles[0], 0, 0, 48, 48, 0.75f, 0.75f);
    ExpectTile(tiles[1], 48, 0, 96, 48, 0.75f, 0.75f);
    ExpectTile(tiles[2], 96, 0, 100, 48, 0.0625f, 0.75f);
}

TEST(TilingTest, GridOfRowsAndColumns) {
    GLTexture texture(48, 40); // texture 64 by 64
    vxn::Basic2DLayer layer(0, 0, 200, 200);
    layer.DrawTiled(texture, 10, 5, 60, 50);
    auto tiles = Tiles(layer.Queue());
    ASSERT_EQ(tiles.size(), 4u);
    ExpectTile(tiles[0], 10, 5, 58, 45, 0.75f, 0.625f);
    ExpectTile(tiles[1], 58, 5, 70, 45, 12.0f / 48 * 0.75f, 0.625f);
    ExpectTile(tiles[2], 10, 45, 58, 55, 0.75f, 10.0f / 40 * 0.625f);
    ExpectTile(tiles[3], 58, 45, 70, 55, 12.0f / 48 * 0.75f, 10.0f / 40 * 0.625f);
}

TEST(TilingTest, OnlyOneSideAPowerOfTwo) {
    vxn::Basic2DLayer layer(0, 0, 200, 200);
    GLTexture tallPower(48, 32); // height repeats through wrapping, width by columns
    layer.DrawTiled(tallPower, 0, 0, 60, 80);
    auto columns = Tiles(layer.Queue());
    ASSERT_EQ(columns.size(), 2u);
    ExpectTile(columns[0], 0, 0, 48, 80, 0.75f, 2.5f);
    ExpectTile(columns[1], 48, 0, 60, 80, 12.0f / 48 * 0.75f, 2.5f);

    layer.Clear();
    GLTexture widePower(32, 48);
    layer.DrawTiled(widePower, 0, 0, 80, 60);
    auto rows = Tiles(layer.Queue());
    ASSERT_EQ(rows.size(), 2u);
    ExpectTile(rows[0], 0, 0, 80, 48, 2.5f, 0.75f);
    ExpectTile(rows[1], 0, 48, 80, 60, 2.5f, 12.0f / 48 * 0.75f);
}

TEST(TilingTest, OneDirectionalTilingStretchesTheOtherAxis) {
    vxn::Basic2DLayer layer(0, 0, 200, 200);
    GLTexture power(64, 48);
    layer.DrawHTiled(power, 0, 0, 100, 20);
    layer.DrawVTiled(power, 0, 0, 100, 20); // 48 rows do not wrap: one partial row
    GLTexture odd(48, 64);
    layer.DrawHTiled(odd, 0, 0, 100, 20);
    auto tiles = Tiles(layer.Queue());
    ASSERT_EQ(tiles.size(), 5u);
    ExpectTile(tiles[0], 0, 0, 100, 20, 1.5625f, 0.75f);
    ExpectTile(tiles[1], 0, 0, 100, 20, 1.0f, 20.0f / 48 * 0.75f);
    ExpectTile(tiles[2], 0, 0, 48, 20, 0.75f, 1.0f);
    ExpectTile(tiles[3], 48, 0, 96, 20, 0.75f, 1.0f);
    ExpectTile(tiles[4], 96, 0, 100, 20, 4.0f / 48 * 0.75f, 1.0f);
}

TEST(TilingTest, ImageWithoutAreaQueuesNothing) {
    // A zero-width tile would never advance along the rectangle.
    vxn::Basic2DLayer layer(0, 0, 200, 200);
    GLTexture empty(0, 16);
    layer.DrawTiled(empty, 0, 0, 100, 100);
    layer.DrawHTiled(empty, 0, 0, 100, 100);
    layer.DrawVTiled(GLTexture(16, 0), 0, 0, 100, 100);
    EXPECT_EQ(layer.Queue().Count(), 0);
}

TEST(TilingTest, ColorizableLayerTilesInWhite) {
    GLTexture texture(48, 48);
    vxn::Colorizable2DLayer layer;
    layer.DrawTiled(texture, 0, 0, 100, 48);
    ASSERT_EQ(layer.Queue().Count(), 3);
    const vxn::ColoredQuad& last = layer.Queue()[2];
    EXPECT_FLOAT_EQ(last.coords[2].s, 0.0625f);
    EXPECT_EQ(last.red, 1.0f);
    EXPECT_EQ(last.alpha, 1.0f);
}

} // namespace
