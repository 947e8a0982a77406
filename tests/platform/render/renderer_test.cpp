/*
 * Builds small scenes, draws them and judges the result by single pixels, counts of matching
 * pixels, and numbers of draw calls and triangles. The fixture's helpers add flat-coloured balls
 * and graphics, so the colour of a pixel tells which object is seen there. Draw runs one frame of
 * the stage while the snapshot is taken, so a change to the scene shows only in the next Draw.
 * Pixel positions assume a picture of 540 by 960 with row 0 at the bottom, unless a test resizes
 * the window.
 */
#include "platform/desktop/snapshot.h"
#include "platform/scene/camera.h"
#include "platform/scene/models/mesh_builder.h"
#include "platform/scene/models/model.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/visuals/blob_shadow.h"
#include "platform/scene/visuals/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};
constexpr Color SKY = Color::Hex(0xBFE6FF);
constexpr Vector2Int CENTER{270, 480};

// Compares red, green and blue only, so alpha has no say. The distance of 0.06 leaves room for
// rounding and a faint blend: a page at 0.98 alpha still counts as its own colour.
bool IsNear(Color a, Color b) {
    const Color gap = a - b;
    return glm::length(Vector3(gap.r, gap.g, gap.b)) < 0.06f;
}

int CountPixels(const Picture& picture, Color color, Rect area = {0, 0, 540, 960}) {
    int count = 0;
    for (int y = int(area.y); y < int(area.Max().y); ++y)
        for (int x = int(area.x); x < int(area.Max().x); ++x) count += IsNear(picture.ColorAt({x, y}), color);
    return count;
}

/// A camera ten units before the origin, and an overlay canvas whose units are pixels from the centre.
struct Rendering : testing::Test {
    Stage stage;
    Camera& camera = AddCamera({0, 0, -10});
    RectTransform& canvas = RectTransform::Create("Canvas");

    Rendering() { canvas.Object().AddComponent<Canvas>(); }

    Snapshot Draw(AntiAliasing antiAliasing = AntiAliasing::Automatic) {
        return Snapshot::Take([&] { stage.Frame(); }, antiAliasing);
    }

    template <class T>
    static T& Add(Vector3 position) {
        GameObject& object = GameObject::Create("Thing");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<T>();
    }

    static Camera& AddCamera(Vector3 position) {
        auto& added = Add<Camera>(position);
        added.backgroundColor = SKY;
        return added;
    }

    static MeshRenderer& AddBall(Vector3 position, Color color) {
        auto& ball = Add<MeshRenderer>(position);
        ball.mesh = BuildMesh({.shape = ShapeKind::Sphere, .size = Vector3(2), .segments = 16, .detail = 4});
        ball.material = Material::CreateOutlined(color);
        // Without lighting the ball shows its colour flat, so that IsNear can look for it.
        ball.material->unlit = true;
        return ball;
    }

    template <class T>
    T& AddGraphic(Vector2 position, Vector2 size, Color color = Color::White(), Transform* parent = nullptr) {
        auto& rect = RectTransform::Create("Graphic", parent ? parent : &canvas);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        auto& graphic = rect.Object().AddComponent<T>();
        graphic.color = color;
        return graphic;
    }
};

struct AntiAliased : Rendering, testing::WithParamInterface<AntiAliasing> {};

} // namespace

TEST_F(Rendering, OnePictureShowsAModelASlicedImageAndThreeScripts) {
    Transform& model =
        Model::Instantiate("passenger", nullptr, Material::CreateOutlined(RED, 3.5f)).GetTransform();
    model.SetPosition({0, 0.5f, 0});
    model.SetEulerAngles({0, 160, 0});
    model.SetLocalScale(4);

    auto& card = AddGraphic<Image>({0, -230}, {500, 400});
    card.sprite = Sprite::Load("ui/card");
    card.type = ImageType::Sliced;
    card.borderScale = 0.5f;
    const std::pair<float, const char*> lines[] = {
        {-130, "All aboard!"}, {-220, "مرحبا بالعالم"}, {-310, "バスに乗ろう"}};
    for (const auto& [y, words] : lines) AddGraphic<Text>({0, y}, {400, 80}, Color::Black()).SetText(words);

    const Picture picture = Draw().picture;
    picture.SavePng(testing::TempDir() + "stavoro_picture_test.png");

    const Color lit = picture.ColorAt({255, 860}), shaded = picture.ColorAt({320, 740});
    EXPECT_GT(lit.r, shaded.r + 0.1f);
    EXPECT_GT(shaded.r, shaded.g + 0.2f);

    // The card's frame is as thin at the side of this wide image as in the sprite.
    const Color paper = Color::Hex(0xFFF6E0);
    // The card's left edge is at x = 270 - 250 = 20, so these look 8 and 24 pixels in: the first
    // must hit the frame, the second the paper.
    EXPECT_FALSE(IsNear(picture.ColorAt({28, 250}), paper));
    EXPECT_TRUE(IsNear(picture.ColorAt({44, 250}), paper));
    for (const auto& [y, words] : lines) {
        // Each text is 400 by 80 around (270, 480 + y), so its lowest row is 440 + y, which is 310
        // for the first line. The bounds rule out a blank line and one that is largely filled in.
        const int ink = CountPixels(picture, Color::Black(), {70, 440 + y, 400, 80});
        EXPECT_GT(ink, 400) << words;
        EXPECT_LT(ink, 6000) << words;
    }
}

TEST_P(AntiAliased, TheNearerObjectHidesTheFartherAndEdgesAreSoft) {
    // Mirroring reverses the winding of the triangles, so culling has to allow for it or the wrong
    // faces are drawn.
    AddBall({0, 0, 0}, RED).GetTransform().SetLocalScale({-1, 1, 1});
    AddBall({1, 1, 3}, GREEN);
    const Picture picture = Draw(GetParam()).picture;

    // Green covers this pixel too and was added later, so drawing in order of creation without a
    // depth test would show it here.
    EXPECT_TRUE(IsNear(picture.ColorAt(CENTER + 40), RED));
    EXPECT_TRUE(IsNear(picture.ColorAt(CENTER + 90), GREEN));
    const int pure = CountPixels(picture, RED) + CountPixels(picture, GREEN) + CountPixels(picture, SKY);
    // Pixels near none of the three colours lie on edges. More than 200 are wanted there, but
    // fewer than 2500 of 518400, so that the flat areas are left alone.
    EXPECT_GT(540 * 960 - pure, 200);
    EXPECT_LT(540 * 960 - pure, 2500);
}

INSTANTIATE_TEST_SUITE_P(Rendering, AntiAliased,
                         testing::Values(AntiAliasing::Multisampling, AntiAliasing::EdgeFilter));

TEST_F(Rendering, APropertyBlockOutlinesOneRendererOfASharedMaterial) {
    MeshRenderer& upper = AddBall({0, 2, 0}, RED);
    // Both balls now share one material, so what is set on it applies to both; only the block's
    // width of 3.5 belongs to the upper ball alone.
    AddBall({0, -2, 0}, RED).material = upper.material;
    upper.material->SetColor(Shader::OUTLINE_COLOR, BLUE);
    upper.material->SetFloat(Shader::OUTLINE_WIDTH, 1.5f);
    MaterialPropertyBlock block;
    block.SetFloat(Shader::OUTLINE_WIDTH, 3.5f);
    upper.SetPropertyBlock(block);

    const Picture picture = Draw().picture;
    EXPECT_GT(CountPixels(picture, BLUE, {0, 480, 540, 480}), 300);
    // The lower ball keeps the material's 1.5, which is expected to be too thin to leave a pixel
    // near pure blue.
    EXPECT_EQ(CountPixels(picture, BLUE, {0, 0, 540, 480}), 0);
    EXPECT_TRUE(IsNear(picture.ColorAt(camera.WorldToScreenPoint({0, 2, 0})), RED));

    upper.material->SetShaderPassEnabled(Shader::OUTLINE_PASS, false);
    EXPECT_EQ(CountPixels(Draw().picture, BLUE), 0);
}

/// The lowest row of the picture that shows the colour, counted from the bottom; -1 if none does.
int LowestRowOf(const Picture& picture, Color color) {
    for (int y = 0; y < picture.size.y; ++y)
        if (CountPixels(picture, color, {0, float(y), float(picture.size.x), 1}) > 0) return y;
    return -1;
}

TEST_F(Rendering, BeyondTheGlobalCurveOffsetTheWorldFallsAwayAndOnlyThere) {
    AddBall({-3, 0, 0}, GREEN);
    AddBall({4, 0, 40}, RED);
    Shader::SetGlobalFloat(Shader::CURVE_OFFSET, 5);
    Shader::SetGlobalFloat(Shader::CURVE_POWER, 0);
    const Picture level = Draw().picture;
    Shader::SetGlobalFloat(Shader::CURVE_POWER, 1);
    const Picture curved = Draw().picture;

    // LowestRowOf gives -1 when the colour is missing, and row 0 could mean a ball cut off by the
    // edge; either would make the comparison below worthless.
    ASSERT_GT(LowestRowOf(level, RED), 0);
    EXPECT_LT(LowestRowOf(curved, RED), LowestRowOf(level, RED) - 5);
    // The ball at z 0 counts as within the offset of 5, the one at z 40 as beyond it.
    EXPECT_EQ(LowestRowOf(curved, GREEN), LowestRowOf(level, GREEN));
}

TEST_F(Rendering, ACrowdCostsTheCallsOfOneAndWhatIsOutOfViewCostsNothing) {
    const auto addPassenger = [](Vector3 position, Color color) {
        // Each passenger gets a material of its own, so equal draw calls later on show that
        // separate materials and colours are still drawn together.
        MeshRenderer& root = Model::Instantiate("passenger", nullptr, Material::CreateOutlined(color, 3.5f));
        root.GetTransform().SetPosition(position);
        root.Object().AddComponent<BlobShadow>().groundHeight = -1;
    };
    addPassenger({}, RED);
    const RenderStatistics alone = Draw().statistics;
    for (int i = 0; i < 20; ++i) addPassenger({100, 0, i}, RED);
    EXPECT_EQ(Draw().statistics.triangles, alone.triangles);

    for (int i = 0; i < 20; ++i) addPassenger({1, 0, i}, {0, float(i) / 20, 1});
    const RenderStatistics crowd = Draw().statistics;
    EXPECT_EQ(crowd.drawCalls, alone.drawCalls);
    EXPECT_GT(crowd.triangles, alone.triangles * 20);
}

TEST_F(Rendering, WhatIsNotSolidIsBlendedInOrderAndHiddenBehindWhatIs) {
    AddBall({}, RED);
    auto& mark = Add<SpriteRenderer>({0, 0, 3});
    mark.sprite = Sprite::Load("ui/circle");
    mark.color = GREEN;
    const auto center = [&] { return Draw().picture.ColorAt(CENTER); };
    EXPECT_TRUE(IsNear(center(), RED));

    AddBall({0, 0, -3}, BLUE.WithAlpha(0.5f));
    // Half blue over red gives (0.5, 0, 0.5). If the far wall of the blue ball were blended as
    // well, red would drop to 0.25.
    EXPECT_TRUE(IsNear(center(), {0.5f, 0, 0.5f}));

    mark.drawOnTop = mark.billboard = true;
    // Turned by 90 degrees the sprite would be seen edge-on; as a billboard it still faces the
    // camera.
    mark.GetTransform().SetEulerAngles({90, 0, 0});
    EXPECT_TRUE(IsNear(center(), GREEN));

    auto& sparks = Add<ParticleSystem>({0, 0, -5});
    sparks.sprite = mark.sprite;
    // One particle without speed stays at the centre, nearer the camera than the mark, and covers
    // it until the mark gets a higher sorting order, which outweighs distance.
    sparks.settings = {.burst = 1, .speed = {}, .colors = {BLUE}};
    sparks.Play();
    EXPECT_TRUE(IsNear(center(), BLUE));
    mark.sortingOrder = 1;
    EXPECT_TRUE(IsNear(center(), GREEN));
}

TEST_F(Rendering, BatchingKeepsTheOrderOfGraphicsThatOverlapAndMasksCutThem) {
    for (int row = 0; row < 8; ++row) {
        // Rows are 110 apart and 100 high, so no two overlap, and all reds, then all circles, then
        // all blues can be drawn together without changing the picture: 24 graphics in at most 3
        // calls.
        const Vector2 place{-200, row * 110 - 400};
        AddGraphic<Image>(place, {100, 100}, RED);
        AddGraphic<Image>(place, {80, 80}, GREEN).sprite = Sprite::Load("ui/circle");
        AddGraphic<Image>(place, {20, 20}, BLUE);
    }
    const auto [picture, statistics] = Draw();
    EXPECT_LE(statistics.drawCalls, 3);
    EXPECT_EQ(CountPixels(picture, BLUE), 8 * 20 * 20);
    // A circle 80 wide covers about 5027 pixels; less the 400 under the blue square, that leaves
    // about 4627.
    EXPECT_GT(CountPixels(picture, GREEN), 8 * 4000);

    auto& window = AddGraphic<Image>({100, 100}, {40, 30}, Color::Clear());
    window.Object().AddComponent<RectMask>();
    AddGraphic<Image>({}, {300, 300}, Color::Black(), &window.GetTransform());
    const Picture masked = Draw().picture;
    EXPECT_EQ(CountPixels(masked, Color::Black()), 40 * 30);
    EXPECT_TRUE(IsNear(masked.ColorAt(CENTER + 100), Color::Black()));
}

TEST_F(Rendering, ARenderTextureShowsUprightAndClearAroundItsSubject) {
    Camera& preview = AddCamera({500, 0, -5});
    preview.backgroundColor = Color::Clear();
    preview.targetTexture = std::make_shared<Texture>(Vector2Int(128), Texture::Format::RenderTarget);
    AddBall({500, 1.5f, 0}, GREEN);
    AddGraphic<RawImage>({}, {200, 200}).texture = preview.targetTexture;

    const Picture picture = Draw().picture;
    // The ball is above the preview's centre, so an image shown upside down would swap these two
    // pixels. Below it the clear background lets the main camera's sky through.
    EXPECT_TRUE(IsNear(picture.ColorAt(CENTER + Vector2Int(0, 50)), GREEN));
    EXPECT_TRUE(IsNear(picture.ColorAt(CENTER - Vector2Int(0, 50)), SKY));
}

TEST_F(Rendering, AChangedTextureAndAResizedWindowShowInTheNextFrame) {
    const auto texture = std::make_shared<Texture>(Vector2Int(1));
    AddGraphic<RawImage>({}, {100, 100}).texture = texture;
    AddBall({}, RED);
    // Drawing once before the change makes the second picture prove that Apply and the new size
    // reach a texture and a window already in use.
    EXPECT_TRUE(IsNear(Draw().picture.ColorAt(CENTER), RED));

    texture->SetPixel(0, 0, BLUE.WithAlpha(0.5f));
    texture->Apply();
    stage.window->size = {800, 600};
    EXPECT_TRUE(IsNear(Draw().picture.ColorAt({400, 300}), {0.5f, 0, 0.5f}));
}

// A page with an opaque background hides what is under it, so nothing under it is drawn. One that lets
// anything through must not: a gap of a pixel, a trace of transparency or a picture that may have holes.
TEST_F(Rendering, AnOpaqueRectangleOverTheWholeScreenIsAllThatIsDrawnUnderItsFront) {
    AddBall({0, 0, 0}, RED);
    auto& page = AddGraphic<Image>({0, 0}, {540, 960}, BLUE);
    AddGraphic<Image>({0, 0}, {100, 100}, GREEN);
    const struct {
        Vector2 size;
        float alpha;
        const char* sprite;
        bool hides;
    } cases[] = {{{540, 960}, 1, nullptr, true},
                 {{560, 1000}, 1, nullptr, true},
                 {{540, 958}, 1, nullptr, false},
                 {{540, 960}, 0.98f, nullptr, false},
                 {{540, 960}, 1, "ui/card", false}};
    // The baseline has the ball and the green square but no page. A page that hides must end up
    // below it despite its own drawing; one that does not hide saves nothing.
    page.Object().SetActive(false);
    const int withoutPage = Draw().statistics.drawCalls;
    page.Object().SetActive(true);
    for (const auto& [size, alpha, sprite, hides] : cases) {
        // The page is centred, so a height of 958 leaves a gap of one row at the top and one at
        // the bottom.
        RectTransform::Of(page.Object()).SetSizeDelta(size);
        page.color = BLUE.WithAlpha(alpha);
        page.sprite = sprite ? Sprite::Load(sprite) : nullptr;
        const Snapshot snapshot = Draw();
        EXPECT_TRUE(IsNear(snapshot.picture.ColorAt(CENTER), GREEN));
        EXPECT_EQ(snapshot.statistics.drawCalls < withoutPage, hides)
            << size.x << " x " << size.y << ", " << alpha;
        EXPECT_TRUE(IsNear(snapshot.picture.ColorAt({20, 480}), BLUE));
    }
}

} // namespace Testing
