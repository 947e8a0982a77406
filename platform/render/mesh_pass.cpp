/*
 * Draws meshes by instancing, one call for many copies of a mesh. `Collect` passes the active
 * renderers to `Add`, which drops those out of view and files the rest under a batch kept in the
 * mesh's device copy, or in the translucent list. `DrawSolid` and `DrawTranslucent` then send out
 * what was gathered, so they need a `Collect` for the same view first. `Draw` refills one shared
 * instance buffer before its call, and the vertex arrays read their instances from it.
 */
#include "platform/render/mesh_pass.h"

#include "platform/render/shaders.h"
#include "platform/scene/transform.h"
#include "platform/scene/visuals/mesh_renderer.h"

#include <glm/matrix.hpp>

#include <map>

namespace Platform {
namespace {

/// From above, a little to the left of and behind the player.
constexpr Vector3 TO_LIGHT{-0.42f, 0.80f, -0.43f};

/// Outlines are drawn somewhat wider than asked, since their inner edge blends into the shaded side.
constexpr float OUTLINE_GAIN = 1.4f;
constexpr float OUTLINE_TINT = 0.22f;
// Added to the darkened body colour, so that the outline of a black body has this ink and not pure
// black.
constexpr Color OUTLINE_INK = Color::Hex(0x0E0A22, 0);

/// The locations that the shaders declare.
enum Attribute : GLuint {
    Position,
    Normal,
    ColorAndTint,
    SmoothNormal,
    // Takes locations 4 to 6, one for each row, which puts `Tint` at 7 and `Style` at 9.
    Rows,
    Tint = Rows + 3,
    NormalScale,
    Style
};

struct DeviceVertex {
    Vector3 position;
    Vector3 normal;
    Color colorAndTint;

    /// Shared by all the vertices at one place, so that the outline does not tear at a hard edge.
    Vector3 smoothNormal;
};

std::vector<DeviceVertex> DeviceVerticesOf(const Mesh& mesh) {
    const auto placeOf = [](const Vertex& vertex) {
        // Positions are compared in whole steps, so tiny rounding differences do not part two
        // corners: 0.5 and 0.50005 both give step 2048.
        constexpr float STEPS_PER_UNIT = 4096;
        const Vector3 steps = vertex.position * STEPS_PER_UNIT;
        return std::array{RoundToInt(steps.x), RoundToInt(steps.y), RoundToInt(steps.z)};
    };
    std::map<std::array<int, 3>, Vector3> normalSums;
    for (const Vertex& vertex : mesh.Vertices()) normalSums[placeOf(vertex)] += vertex.normal;

    std::vector<DeviceVertex> vertices;
    for (const Vertex& vertex : mesh.Vertices()) {
        // At a cube's corner the normals along x, y and z add up to (1, 1, 1), which becomes about
        // 0.58 on each axis. Where normals cancel out, the sum has no direction and the vertex
        // keeps its own normal.
        const Vector3 smooth = Normalized(normalSums[placeOf(vertex)]);
        vertices.push_back({vertex.position, vertex.normal, vertex.color.WithAlpha(vertex.tint),
                            smooth == Vector3() ? vertex.normal : smooth});
    }
    return vertices;
}

// Zero stands for no outline, so a width at or below the hidden one gives zero as well.
float OutlineWidthOf(const Renderer& look) {
    if (!look.material || !look.material->HasOutline()) return 0;
    const float width = look.FindFloat(Shader::OUTLINE_WIDTH).value_or(0);
    return width > Shader::HIDDEN_OUTLINE_WIDTH ? width : 0;
}

} // namespace

// Its batches point back to it and `MeshPass` keeps pointers to those batches, so it has to stay
// at one address.
struct MeshPass::DeviceMesh {
    DeviceMesh(const Mesh& mesh, GLuint instanceBuffer);

    GlVertexArray vertexArray;
    GlBuffer vertices;
    GlBuffer indices;
    size_t indexCount;
    size_t outlinedIndexCount;
    float radius;
    std::array<Batch, 2> batches{Batch{this, false}, Batch{this, true}};
    unsigned collection = 0; ///< The one that the batches were filled by.
};

MeshPass::DeviceMesh::DeviceMesh(const Mesh& mesh, GLuint instanceBuffer)
    : indexCount(mesh.Indices().size()), outlinedIndexCount(mesh.OutlinedIndexCount()),
      radius(glm::length(mesh.GetBounds().extents)) {
    // The vertex array records the index buffer and the attributes, so it must be bound before
    // they are set up.
    glBindVertexArray(vertexArray);
    Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.Indices(), GL_STATIC_DRAW);
    Upload<DeviceVertex>(GL_ARRAY_BUFFER, vertices, DeviceVerticesOf(mesh), GL_STATIC_DRAW);
    SetAttribute(Position, 3, sizeof(DeviceVertex), offsetof(DeviceVertex, position));
    SetAttribute(Normal, 3, sizeof(DeviceVertex), offsetof(DeviceVertex, normal));
    SetAttribute(ColorAndTint, 4, sizeof(DeviceVertex), offsetof(DeviceVertex, colorAndTint));
    SetAttribute(SmoothNormal, 3, sizeof(DeviceVertex), offsetof(DeviceVertex, smoothNormal));

    // An attribute keeps the buffer that is bound when it is set. The four above stay with the
    // mesh's vertices; those below read the instances.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint row = 0; row < 3; ++row) SetAttribute(Rows + row, 4, sizeof(Instance), row * sizeof(Vector4));
    SetAttribute(Tint, 4, sizeof(Instance), offsetof(Instance, color));
    SetAttribute(NormalScale, 3, sizeof(Instance), offsetof(Instance, normalScale));
    // Reads `gloss`, `unlit` and `outlinePixels` as one attribute, so the three must stay next to
    // each other in `Instance`.
    SetAttribute(Style, 3, sizeof(Instance), offsetof(Instance, gloss));
    for (GLuint location = Rows; location <= Style; ++location) glVertexAttribDivisor(location, 1);
}

MeshPass::MeshPass(GlContext& context, RenderStatistics& statistics)
    : context(context), statistics(statistics), bodyProgram(Shaders::MESH_VERTEX, Shaders::MESH_FRAGMENT),
      outlineProgram(Shaders::OUTLINE_VERTEX, Shaders::OUTLINE_FRAGMENT) {}

void MeshPass::Collect(const View& view) {
    // Makes what the device meshes hold out of date without a visit to them; `Add` empties a
    // mesh's batches when it first meets the mesh under the new number.
    ++collection;
    batches.clear();
    translucent.clear();
    for (const MeshRenderer* renderer : ActiveList<MeshRenderer>::All())
        if (renderer->mesh && renderer->Look().IsEnabled()) Add(*renderer, view);

    // Small things stand on large ones; drawn first, they save shading what they hide.
    std::ranges::sort(batches, {}, [](const Batch* batch) { return batch->mesh->radius; });
    std::ranges::sort(translucent, std::greater(), &Translucent::depth);
}

void MeshPass::Add(const MeshRenderer& renderer, const View& view) {
    const Matrix4 matrix = view.Curved(renderer.GetTransform().LocalToWorld());
    const Vector3 x = matrix[0], y = matrix[1], z = matrix[2];
    const Vector3 squaredScale{glm::dot(x, x), glm::dot(y, y), glm::dot(z, z)};
    // The bounding sphere grows by the largest scale, so a mesh stretched by (1, 3, 1) is tested
    // with three times its radius and is not dropped too early.
    const float largestScale = std::sqrt(std::max({squaredScale.x, squaredScale.y, squaredScale.z}));
    const Bounds& bounds = renderer.mesh->GetBounds();
    const Vector3 center = matrix * Vector4(bounds.center, 1);
    if (largestScale == 0 || !view.Sees(center, glm::length(bounds.extents) * largestScale)) return;

    // Keeps the division finite: an axis scaled by 2 gets 1/4, and one flattened to 0 gets 1e8
    // instead of infinity.
    constexpr float FLATTEST = 1e-8f;
    const Renderer& look = renderer.Look();
    // The matrix is stored by columns. The last row is not sent, as it is 0, 0, 0, 1 for a matrix
    // that only moves, turns and scales.
    const Matrix4 rows = glm::transpose(matrix);
    Instance instance{.rows = {rows[0], rows[1], rows[2]},
                      .color = look.FindColor(Shader::COLOR).value_or(Color::White()),
                      .normalScale = 1.0f / glm::max(squaredScale, FLATTEST),
                      .gloss = look.material ? look.material->gloss : 0,
                      .unlit = look.material && look.material->unlit ? 1.0f : 0.0f};
    if (instance.color.a <= 0) return;

    auto& mesh = context.CopyIn<DeviceMesh>(renderer.mesh->deviceCopy, *renderer.mesh, instanceBuffer);
    if (std::exchange(mesh.collection, collection) != collection) {
        for (Batch& stale : mesh.batches) {
            stale.bodies.clear();
            stale.outlines.clear();
        }
    }
    // The triple product is negative when an odd number of axes is flipped: a scale of (-1, 1, 1)
    // gives -1 and picks the mirrored batch.
    Batch& batch = mesh.batches[glm::dot(glm::cross(x, y), z) < 0];
    // Leaves before the outline step, so translucent meshes get none. The batch serves here only
    // to name the mesh and its winding.
    if (instance.color.a < 1) return translucent.push_back({&batch, view.DepthOf(center), instance});

    // The first body enters the batch in the list, which keeps it from being listed, and drawn,
    // twice.
    if (batch.bodies.empty()) batches.push_back(&batch);
    batch.bodies.push_back(instance);
    if (const float width = OutlineWidthOf(look); width > 0) {
        const Color darkTint = instance.color * OUTLINE_TINT + OUTLINE_INK;
        // The body was copied into its batch above, so the same instance can be turned into the
        // outline.
        instance.color = look.FindColor(Shader::OUTLINE_COLOR).value_or(darkTint).WithAlpha(1);
        instance.outlinePixels = width * OUTLINE_GAIN * LayoutScaleOf(view.size);
        batch.outlines.push_back(instance);
    }
}

void MeshPass::DrawSolid(const View& view) {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    UseLighting(view);
    for (const Batch* batch : batches) Draw(*batch, batch->bodies, batch->mesh->indexCount);

    outlineProgram.Use();
    outlineProgram.Set("worldToClip", view.worldToClip);
    outlineProgram.Set("halfSize", Vector2(view.size) / 2.0f);
    // Only the far side of the widened shape is drawn. The depth test hides it behind the body,
    // which leaves a rim around the silhouette.
    glCullFace(GL_FRONT);
    // `Draw` starts at the first index, so the triangles that have an outline must come first in
    // the mesh.
    for (const Batch* batch : batches) Draw(*batch, batch->outlines, batch->mesh->outlinedIndexCount);
    glCullFace(GL_BACK);
}

void MeshPass::DrawTranslucent(const View& view) {
    if (translucent.empty()) return;
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Solid bodies still hide translucent ones, but those do not hide each other.
    glDepthMask(GL_FALSE);
    UseLighting(view);
    for (auto next = translucent.begin(); next != translucent.end();) {
        const Batch& batch = *next->batch;
        run.clear();
        // Joins only neighbours in the sorted list, to keep the order by depth: meshes A, A, B, A
        // take three draws.
        for (; next != translucent.end() && next->batch == &batch; ++next) run.push_back(next->instance);
        Draw(batch, run, batch.mesh->indexCount);
    }
    glDepthMask(GL_TRUE);
}

void MeshPass::UseLighting(const View& view) const {
    bodyProgram.Use();
    bodyProgram.Set("worldToClip", view.worldToClip);
    bodyProgram.Set("toLight", TO_LIGHT);
    bodyProgram.Set("toCamera", -view.forward);
    // The sum of two directions lies midway only if they are equally long; `TO_LIGHT` has a length
    // of about 1.
    bodyProgram.Set("halfway", Normalized(TO_LIGHT - view.forward));
}

void MeshPass::Draw(const Batch& batch, std::span<const Instance> instances, size_t indexCount) {
    if (instances.empty() || indexCount == 0) return;
    glFrontFace(batch.isMirrored ? GL_CCW : GL_CW);
    glBindVertexArray(batch.mesh->vertexArray);
    Upload(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, nullptr,
                            GLsizei(instances.size()));
    statistics.CountDraw(indexCount / 3 * instances.size());
}

} // namespace Platform
