/*
 * Builds meshes from lines of model text and checks their volume, bounds, colours and error
 * messages, then checks the sprites painted from them. Build writes the lines as a model "It" next
 * to a helper model "Post", and leaves the full name in lastName for tests that want a sprite of
 * the same model. The sprite tests read the atlas page directly through the region of a sprite.
 */
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

class ModelTest : public EngineTest {
protected:
    /// Builds a model from lines; each call makes a file of its own.
    const Mesh& Build(const std::vector<std::string>& lines, const std::string& swaps = {}) {
        // The counter gives each call a new name, so a second Build in one test does not replace
        // the content of the first.
        const std::string file = "test" + std::to_string(++files);
        Json models = Json::Parse(R"({"Post": ["slot paint #ff0000", "block 1 1 1 paint glow"]})");
        for (const std::string& line : lines) models["It"].Append(line);
        Content::Put("models/" + file, models.Dump());
        lastName = file + "/It";
        return *Model(lastName + swaps).GetMesh();
    }

    /// Positive and exact only for a closed surface that faces outwards.
    static float Volume(const Mesh& mesh) {
        // Adds up the signed volumes of the tetrahedra between the origin and each triangle; a
        // triangle that faces inwards counts against the sum. The shift by (3, 5, 7) cancels out
        // for a closed surface only, so a hole cannot hide by lying in a plane through the origin.
        float volume = 0;
        const auto& indices = mesh.indices[Mesh::Solid];
        const auto corner = [&](size_t i) { return mesh.vertices[indices[i]].position + Vector3(3, 5, 7); };
        for (size_t i = 0; i < indices.size(); i += 3) {
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        }
        return volume;
    }

    static Pixel PixelOf(const Sprite& sprite, Vector2 point) {
        const Bitmap& page = sprite.Region().texture->Pixels();
        // UvAt turns a point from 0 to 1 within the sprite into one on the whole atlas page, which
        // the page size then turns into a texel.
        const Vector2Int texel = sprite.Region().UvAt(point) * Vector2(page.Width(), page.Height());
        return page.At(texel.x, texel.y);
    }

    int files = 0;
    std::string lastName;
};

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwards) {
    // Volumes follow from geometry: taper 0 makes a pyramid, 2 * 2 * 3 / 3 = 4; the capsule's
    // length of 4 includes its caps; the lathe is a cylinder of pi under a cone of pi. The torus
    // has a hexagon of area 2.598 as its section, swept over half a circle of radius 2. The
    // extrude and the slab trace the same L in opposite directions. The last block is copied 2 * 3
    // * 2 times, and the negative scale must not turn the faces inwards.
    const std::pair<const char*, float> cases[] = {
        {"block 1 2 3 red", 6},
        {"box 1 2 3 red bevel .02", 6},
        {"block 2 3 2 red taper 0", 4},
        {"cyl 1 2 red sides 64 bevel .02", 2 * pi},
        {"cone 1 3 red sides 64", pi},
        {"sphere 1 2 3 red sides 64", 8 * pi},
        {"dome 1 red sides 64", 2 * pi / 3},
        {"capsule 1 4 red sides 64", 10 * pi / 3},
        {"torus 2 1 180 red sides 64", 2.598f * 2 * pi},
        {"wedge 1 2 3 red", 3},
        {"roof 1 2 3 red", 3},
        {"extrude 2 0 0 2 0 2 1 1 1 1 2 0 2 red bevel .02", 6},
        {"slab 2 0 2 1 2 1 1 2 1 2 0 0 0 red", 6},
        {"lathe 1 0 1 1 0 4 red sides 64", 2 * pi},
        {"tube 1 0 0 0 0 0 2 red sides 64", 2 * pi},
        {"block 1 1 1 red at 2 0 0 mirror x ring 3 row 2 0 2 0", 12},
        {"use Post scale 2 1 -1", 2},
    };
    // Two percent leaves room for bevels and for circles made of 64 sides.
    for (const auto& [line, volume] : cases) EXPECT_NEAR(Volume(Build({line})), volume, volume * 0.02f) << line;
}

TEST_F(ModelTest, PlacesAndRepeats) {
    // With "on" the foot of the block stands at the point and stays there when it turns; with "at"
    // the middle does. In the third case the copy at z 5 turns to x 5, and the move then lifts
    // both by 1. The grid is centred on its point: columns at x -1, 1 and 3, rows at z -2 and 2.
    const std::tuple<const char*, Vector3, Vector3> cases[] = {
        {"block 2 4 2 red on 1 1 0", {0, 1, -1}, {2, 5, 1}},
        {"block 2 4 2 red on 0 0 0 rot 90 0 0", {-1, -1, 0}, {1, 1, 4}},
        {"block 2 2 2 red at 0 0 5 ring 2 90 move 0 1 0", {-1, 0, -1}, {6, 2, 6}},
        {"quad 1 1 red at 1 0 0 grid 3 2 2 4", {-1.5f, 0, -2.5f}, {3.5f, 0, 2.5f}},
        {"slab 1 0 0 1 0 0 3 red", {0, 0, 0}, {1, 1, 3}},
    };
    for (const auto& [line, low, high] : cases) {
        const Bounds bounds = Build({line}).bounds;
        EXPECT_LT(Distance(bounds.min, low) + Distance(bounds.max, high), 1e-4f) << line;
    }
}

TEST_F(ModelTest, SwapsReachIntoUsedModelsAndTakeTurns) {
    EXPECT_EQ(Build({"use Post"}).vertices[0].color, red);
    EXPECT_EQ(Build({"use Post"}, " paint=#0000ff").vertices[0].color, blue);
    // The outer swap reaches "coat", which the used model takes as its "paint", so a colour passes
    // through two levels.
    EXPECT_EQ(Build({"slot coat #ff0000", "use Post paint=coat"}, " coat=#0000ff").vertices[0].color, blue);

    // Colours parted by a bar go to the copies of the row in turn.
    const Mesh& row = Build({"use Post paint=#0000ff|#ff0000 row 2 1 0 0"});
    EXPECT_EQ(row.vertices.front().color, blue);
    EXPECT_EQ(row.vertices.back().color, red);
}

TEST_F(ModelTest, AMistakeNamesModelAndLine) {
    for (const char* line : {"blob 1 red", "box 1 1 red", "box 1 1 1 reddish", "box 1 1 1 red sideways", "use Nothing",
                             "use It", "cyl 1 1 red sides 0", "box 1 1 1 red row 1e9 0 0 0", "box nan 1 1 red"}) {
        // Building happens inside the lambda, so the matcher sees the exception whether naming the
        // model or making its mesh throws it.
        EXPECT_THAT([&] { Build({line}); }, testing::ThrowsMessage<DataError>(
                                                testing::AllOf(testing::HasSubstr("/It"), testing::HasSubstr(line))));
    }
}

TEST_F(ModelTest, EveryShippedModelBuilds) {
    for (const std::string& name : Model::Names()) Errors::Guard(nullptr, [&] { Model{name}; });
}

TEST_F(ModelTest, SpritesArePaintedWithoutAGraphicsContext) {
    Build({"block 1 1 1 #ff0000 glow at 1 0 1", "block 1 1 1 #0000ff glow at 0 0 0"});
    // Seen from above, the two cubes span -0.5 to 1.5 both ways, so their middles fall on 0.25 and
    // 0.75 and the other two quarters stay empty.
    const Sprite top("top:" + lastName);
    EXPECT_EQ(PixelOf(top, {0.75f, 0.75f}), red);
    EXPECT_EQ(PixelOf(top, {0.25f, 0.25f}), blue);
    EXPECT_EQ(PixelOf(top, {0.25f, 0.75f}).a, 0);

    // The sphere stands far from the origin, yet its icon has to be centred on it, with a dark
    // outline at the rim and clear corners.
    Build({"sphere 9 #ff0000 glow sides 32 at 50 0 0"});
    const Sprite icon("icon:" + lastName);
    EXPECT_EQ(PixelOf(icon, {0.5f, 0.5f}), red);
    const Pixel outline = PixelOf(icon, {0.03f, 0.5f});
    EXPECT_TRUE(outline.a == 255 && outline.r < 60);
    EXPECT_EQ(PixelOf(icon, {0.05f, 0.05f}).a, 0);

    // Filling several pages of the atlas leaves earlier sprites where they are.
    for (int points = 3; points < 60; ++points) Sprite("rays " + std::to_string(points)).Region();
    EXPECT_EQ(PixelOf(icon, {0.5f, 0.5f}), red);
    EXPECT_THROW(Sprite("icon:no/Such"), DataError);
    EXPECT_THROW(Sprite("squiggle"), DataError);
}

TEST_F(ModelTest, APictureMadeAtRunTimeKeepsEveryPixelInLessRoom) {
    // A flat face on a clear margin, a run longer than a run can count, and a row of noise.
    Bitmap picture(400, 300);
    for (int y = 40; y < 260; ++y) {
        for (int x = 30; x < 370; ++x) picture.At(x, y) = y < 200 ? red : blue;
    }
    // The casts wrap, so neighbours differ, and the alpha of 0 to 2 checks that the colour of
    // nearly or fully clear pixels survives too.
    for (int x = 0; x < 400; ++x) picture.At(x, 299) = {uint8_t(x), uint8_t(x * 7), uint8_t(x * 13), uint8_t(x % 3)};
    const PackedBitmap packed(picture);
    // At four bytes a pixel the picture takes 480,000 bytes, so the packed form must stay below
    // 24,000.
    EXPECT_LT(packed.Bytes(), size_t(picture.Width()) * picture.Height() * sizeof(Pixel) / 20);

    const Sprite made("made at run time", picture);
    const SpriteRegion& region = made.Region();
    const Bitmap& page = region.texture->Pixels();
    const Vector2Int corner = region.uvMin * Vector2(page.Width(), page.Height());
    ASSERT_EQ(region.size, Vector2(400, 300));
    // Counting the differences gives one message instead of up to 120,000.
    int wrong = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) wrong += page.At(corner.x + x, corner.y + y) != picture.At(x, y);
    }
    EXPECT_EQ(wrong, 0);
    // Its edges repeat into the padding, so that mipmaps do not bleed in from neighbours.
    EXPECT_EQ(page.At(corner.x + 399 + 4, corner.y + 299 + 4), picture.At(399, 299));
    // The left edge is clear here, so its padding must be clear as well.
    EXPECT_EQ(page.At(corner.x - 4, corner.y + 100), picture.At(0, 100));
    EXPECT_EQ(page.At(corner.x + 200, corner.y - 4), picture.At(200, 0));
    EXPECT_EQ(PackedBitmap(picture).Unpack().At(123, 299), picture.At(123, 299));
    EXPECT_EQ(PackedBitmap(Bitmap()).Unpack().Width(), 0);
}

}  // namespace
}  // namespace scrap
