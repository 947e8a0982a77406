/*
 * Reads a model's JSON into a tree of parts and turns such trees into game objects. While a part
 * is read, its shapes are checked and merged into one mesh, so only the mesh outlives the reading.
 * Load keeps each finished tree by name for the launch. Instantiate walks the tree, makes one
 * object for each part and ties the renderers below to the root's.
 */
#include "platform/scene/models/model.h"

#include "platform/core/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/models/mesh_builder.h"

#include <map>

namespace Platform {

ENUM_NAMES(ShapeKind, Box, Sphere, Capsule, Cylinder, Torus, Lathe, Extrusion, Disc, Quad);

// Runs after all fields are read, since its rules join several of them. A height of 0 is accepted
// only for the flat kinds, disc and quad.
static void CheckShape(const JsonReader& in, const Shape& shape) {
    const bool isFlat = shape.shape == ShapeKind::Disc || shape.shape == ShapeKind::Quad;
    if (shape.size.x <= 0 || shape.size.z <= 0 || (shape.size.y <= 0 && !isFlat))
        in.Reject("the size must be above 0 on every axis");
    if (shape.shape == ShapeKind::Lathe && shape.points.size() < 2)
        in.Reject("a lathe needs at least 2 points");
    if (shape.shape == ShapeKind::Extrusion && shape.points.size() < 3)
        in.Reject("an extrusion needs at least 3 points");
    // Two equal neighbours would make an edge without a direction, and the sweep takes its normals
    // from the edges.
    if (std::ranges::adjacent_find(shape.points) != shape.points.end()) in.Reject("a point is given twice");
}

static void ReadJson(const JsonReader& in, Shape& shape) {
    if (!in.Expect(JsonValue::Kind::Object)) return;
    FieldReader field{in};
    field("shape", shape.shape);
    field("size", shape.size);
    field("position", shape.position);
    field("rotation", shape.rotation);
    field("radius", shape.radius, AtLeast(0));
    field("taper", shape.taper, AtLeast(0));
    field("points", shape.points);
    field("segments", shape.segments, Between(3, 64));
    field("detail", shape.detail, Between(1, 16));
    field("bottom", shape.bottom);
    field("color", shape.color);
    field("tinted", shape.tinted);
    field("outline", shape.outline);
    field("repeat", shape.repeat, Between(1, 256));
    field("step", shape.step);
    field("turn", shape.turn);
    field("mirrorX", shape.mirrorX);
    in.CheckMembers(field.known);
    CheckShape(in, shape);
}

static void ReadJson(const JsonReader& in, Model::Part& part) {
    if (!in.Expect(JsonValue::Kind::Object)) return;
    std::vector<Shape> shapes;
    FieldReader field{in};
    field("name", part.name);
    field("position", part.position);
    field("rotation", part.rotation);
    field("scale", part.scale);
    field("shapes", shapes);
    // Child parts come through this same function, so their meshes are built before the parent's.
    field("parts", part.parts);
    in.CheckMembers(field.known);
    if (!shapes.empty()) part.mesh = BuildMesh(shapes);
}

namespace {

// A map never moves its entries, so the references that Load hands out stay valid as more models
// are added.
struct LoadedModels {
    std::map<std::string, Model, std::less<>> byName;
};

// The top call passes a null root, and its own renderer then goes down to every depth: a hand
// under an arm follows the root, not the arm.
MeshRenderer& InstantiatePart(const Model::Part& part, Transform* parent, MeshRenderer* root) {
    GameObject& object = GameObject::Create(part.name, parent);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(part.position);
    transform.SetLocalEulerAngles(part.rotation);
    transform.SetLocalScale(part.scale);

    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = part.mesh;
    renderer.follows = root;
    for (const Model::Part& child : part.parts) InstantiatePart(child, &transform, root ? root : &renderer);
    return renderer;
}

} // namespace

// A load that throws stores nothing, so the next call for that name reads the file again.
const Model& Model::Load(std::string_view name) {
    auto& byName = Launch::State<LoadedModels>().byName;
    if (const auto loaded = byName.find(name); loaded != byName.end()) return loaded->second;

    Model model{LoadData<Part>("models/" + std::string(name) + ".json")};
    if (model.root.name.empty()) model.root.name = name;
    return byName.emplace(name, std::move(model)).first->second;
}

MeshRenderer& Model::Instantiate(std::string_view name, Transform* parent,
                                 std::shared_ptr<Material> material) {
    MeshRenderer& root = InstantiatePart(Load(name).root, parent, nullptr);
    // Only the root's renderer is given a material here.
    root.material = material ? std::move(material) : Material::Create();
    return root;
}

} // namespace Platform
