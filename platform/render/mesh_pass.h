#pragma once

#include "platform/render/gl_context.h"
#include "platform/render/gl_objects.h"
#include "platform/render/render_statistics.h"
#include "platform/render/view.h"

#include <vector>

namespace Platform {

class Mesh;
class MeshRenderer;

/// Draws the mesh renderers: one instanced call for each mesh in view, and one more for its outlines.
class MeshPass {
public:
    MeshPass(GlContext& context, RenderStatistics& statistics);

    /// Gathers what the view sees, for the two draws that follow.
    void Collect(const View& view);
    bool IsEmpty() const { return batches.empty() && translucent.empty(); }

    void DrawSolid(const View& view);

    /// From back to front.
    void DrawTranslucent(const View& view);

private:
    struct Instance {
        std::array<Vector4, 3> rows; ///< Of the local-to-world matrix.
        Color color;
        Vector3 normalScale; ///< Keeps normals square to a surface that is scaled unevenly.
        float gloss = 0;
        float unlit = 0;
        float outlinePixels = 0;
    };

    struct DeviceMesh;

    /// The solid instances of one mesh. A mirrored instance winds the other way, so those go apart.
    struct Batch {
        DeviceMesh* mesh = nullptr;
        bool isMirrored = false;
        std::vector<Instance> bodies;
        std::vector<Instance> outlines;
    };

    struct Translucent {
        const Batch* batch;
        float depth;
        Instance instance;
    };

    void Add(const MeshRenderer& renderer, const View& view);
    void UseLighting(const View& view) const;
    void Draw(const Batch& batch, std::span<const Instance> instances, size_t indexCount);

    GlContext& context;
    RenderStatistics& statistics;
    GlProgram bodyProgram;
    GlProgram outlineProgram;
    GlBuffer instanceBuffer;
    std::vector<Batch*> batches;
    std::vector<Translucent> translucent;
    std::vector<Instance> run;
    unsigned collection = 0; ///< Counts the calls of `Collect`.
};

} // namespace Platform
