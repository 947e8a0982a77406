// Draws models to a PNG, one column each: from the game's camera, from the front and from the side.

#include "platform/desktop/snapshot.h"
#include "platform/scene/camera.h"
#include "platform/scene/models/model.h"
#include "tests/support/stage.h"

#include <limits>

namespace {

using namespace Platform;

constexpr int CELL_SIZE = 360;
constexpr float FIELD_OF_VIEW = 20;
constexpr float OUTLINE_WIDTH = 10;
constexpr Color TINT = Color::Hex(0x3399FF);
constexpr Color BACKGROUND = Color::Hex(0xE8EDF5);

/// The camera's rotation in each row, from the bottom of the sheet up.
constexpr std::array ANGLES{Vector3(0, -90, 0), Vector3(20, -150, 0), Vector3(66.85f, 0, 0)};

struct Measures {
    // The corners start inside out, so the first vertex measured replaces both.
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};
    size_t triangles = 0;
    int meshes = 0;
};

// Boxes the whole model in world space: the renderers' own transforms are applied to their
// vertices, so parts that are moved, turned or scaled count where they stand. A renderer with no
// mesh adds nothing, not even to the mesh count.
Measures Measure(const GameObject& model) {
    Measures measures;
    for (const MeshRenderer* part : model.GetComponentsInChildren<MeshRenderer>()) {
        if (!part->mesh) continue;
        ++measures.meshes;
        measures.triangles += part->mesh->TriangleCount();
        for (const Vertex& vertex : part->mesh->Vertices()) {
            const Vector3 point = part->GetTransform().TransformPoint(vertex.position);
            measures.min = glm::min(measures.min, point);
            measures.max = glm::max(measures.max, point);
        }
    }
    return measures;
}

// Backs the camera off until the sphere around the box just touches the edges of the view. Half
// the angle is 10 degrees, so a radius of 1 gives a distance of 1 / 0.1736 = 5.76, with the far
// plane at 11.52, well behind the sphere's back at 6.76.
void Aim(Camera& camera, Vector3 angles, const Measures& measures) {
    const float radius = glm::distance(measures.min, measures.max) / 2;
    const float distance = radius / std::sin(FIELD_OF_VIEW / 2 * DEG_TO_RAD);
    Transform& transform = camera.GetTransform();
    // The rotation goes first because Forward() below depends on it.
    transform.SetEulerAngles(angles);
    transform.SetPosition((measures.min + measures.max) / 2.0f - transform.Forward() * distance);
    camera.farClipPlane = distance * 2;
}

Picture DrawSheet(const std::vector<std::string>& names) {
    Testing::Stage stage;
    stage.window->size = Vector2Int(CELL_SIZE);
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.backgroundColor = BACKGROUND;

    // One column per name and one row per angle: two names make 720 x 1080 pixels.
    Picture sheet(Vector2Int(names.size(), ANGLES.size()) * CELL_SIZE);
    for (size_t column = 0; column < names.size(); ++column) {
        const auto material = Material::CreateOutlined(TINT, OUTLINE_WIDTH);
        GameObject& model = Model::Instantiate(names[column], nullptr, material).Object();
        const Measures measures = Measure(model);
        const Vector3 size = measures.max - measures.min;
        fmt::print("{}: {} triangles in {} meshes, {:.2f} x {:.2f} x {:.2f}\n", names[column],
                   measures.triangles, measures.meshes, size.x, size.y, size.z);

        for (size_t row = 0; row < ANGLES.size(); ++row) {
            Aim(camera, ANGLES[row], measures);
            sheet.Paste(Snapshot::Take([&] { stage.Frame(); }).picture, Vector2Int(column, row) * CELL_SIZE);
        }
        // The models share one stage, so this one is hidden before the next column is drawn.
        model.SetActive(false);
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "Usage: stavoro_model_view NAME... OUT.png\n");
        return EXIT_FAILURE;
    }
    try {
        // The last argument is the output path, and those between it and the program's name are
        // models.
        DrawSheet({argv + 1, argv + argc - 1}).SavePng(argv[argc - 1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
