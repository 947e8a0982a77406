/*
 * Checks models from three sides: the volume of built solids, what instances of one model share,
 * and the errors for faulty files. The last test points the data folder at the stage's own folder
 * and writes the files it loads.
 */
#include "platform/scene/models/model.h"

#include "platform/core/errors.h"
#include "platform/core/resources.h"
#include "platform/scene/models/mesh_builder.h"
#include "tests/support/stage.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace Testing {
namespace {

/// Comes out right only for a closed surface whose triangles all face outward.
float VolumeOf(const Mesh& mesh) {
    const auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position; };
    // Adds the signed volumes of the tetrahedra between the origin and each triangle; on a closed
    // surface the parts outside the solid cancel out.
    float volume = 0;
    for (size_t i = 0; i < mesh.Indices().size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

} // namespace

TEST(Model, EverySolidIsClosedFacesOutwardAndHasItsVolume) {
    using enum ShapeKind;
    const std::vector<Vector2> clockwiseEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // Expected volumes follow from the sizes. The rounded box has a core of 1 and six slabs of
    // 0.5, making 4, twelve quarter cylinders making 3π/4, and corners that form one ball of π/6.
    // In the last case three unit boxes and their mirror images make 6; images whose triangles
    // were not turned round would count as negative and cancel the rest.
    const std::pair<Shape, float> cases[] = {
        {{.shape = Box, .size = {1, 2, 3}}, 6},
        {{.shape = Box, .size = {2, 2, 2}, .radius = 0.5f}, 4 + PI * 3 / 4 + PI / 6},
        {{.shape = Sphere, .size = {2, 4, 6}}, 8 * PI},
        {{.shape = Capsule, .size = {2, 5, 2}}, PI * 3 + PI * 4 / 3},
        {{.shape = Cylinder, .size = {2, 3, 4}}, 6 * PI},
        {{.shape = Cylinder, .size = {2, 3, 2}, .taper = 0}, PI},
        {{.shape = Torus, .size = {5, 1, 5}}, PI * PI},
        {{.shape = Lathe, .points = {{0, 0}, {1, 0}, {1, 2}, {0, 2}}}, 2 * PI},
        {{.shape = Extrusion, .size = {1, 2, 1}, .points = clockwiseEll}, 6},
        {{.shape = Box, .repeat = 3, .step = {0, 0, 2}, .mirrorX = true}, 6},
    };
    for (auto [shape, volume] : cases) {
        // Away from the origin, a hole or a flipped face changes the sum much more.
        shape.position = {7, 8, 9};
        shape.segments = 48;
        shape.detail = 12;
        EXPECT_NEAR(VolumeOf(*BuildMesh(shape)), volume, volume * 0.02f) << "kind " << int(shape.shape);
    }
}

TEST(Model, InstancesShareMeshesAndTheirPartsFollowTheirOwnRoot) {
    Stage stage;
    const auto headOf = [](MeshRenderer& root) {
        return root.GetTransform().FindDescendant("Head")->GetComponent<MeshRenderer>();
    };
    MeshRenderer& first = Model::Instantiate("passenger");
    MeshRenderer& second = Model::Instantiate("passenger");
    EXPECT_EQ(headOf(first)->mesh, headOf(second)->mesh);
    EXPECT_EQ(&headOf(first)->Look(), &first);
    EXPECT_EQ(&headOf(second)->Look(), &second);
}

TEST(Model, AFaultyFileIsReportedWithItsMemberAndTheReason) {
    Stage stage;
    Services::Get<Folders>().data = stage.folder.Path();
    std::filesystem::create_directory(stage.folder.Path() + "/models");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shape": "Blob"})", "Blob"},
        {R"({"size": [1, 0, 1]})", "size must be above 0"},
        {R"({"shape": "Lathe"})", "at least 2 points"},
        {R"({"segments": 2})", "segments"},
        {R"({"colour": "#FFFFFF"})", "colour"},
    };
    for (const auto& [shape, reason] : cases) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Load reads it.
        std::ofstream(stage.folder.Path() + "/models/bad.json") << R"({"shapes": [)" << shape << "]}";
        using testing::HasSubstr;
        EXPECT_THAT([] { Model::Load("bad"); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(HasSubstr("models/bad.json: shapes[0]"), HasSubstr(reason))));
    }
}

} // namespace Testing
