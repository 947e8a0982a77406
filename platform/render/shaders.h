#pragma once

#include <string_view>

/// GLSL ES 3.00. A software rasteriser runs both sides of every branch, so each kind of surface has a short
/// program of its own, and what can be done per vertex is.
namespace Platform::Shaders {

/// Soft toy shading: a wrapped key light over sky and ground light. A face turned up shows its own colour.
constexpr std::string_view MESH_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colorAndTint;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 color;
layout(location = 8) in vec3 normalScale;
layout(location = 9) in vec3 style; // Gloss, unlit, outline width.
uniform mat4 worldToClip;
uniform vec3 toLight;
uniform vec3 toCamera;
out vec4 shaded;
out vec4 normalAndGloss;

const vec3 GROUND = vec3(0.60, 0.57, 0.66);
const vec3 SKY = vec3(0.70, 0.72, 0.76);
const vec3 KEY = vec3(0.36, 0.34, 0.29);
const float WRAP = 0.25;

void main() {
    gl_Position = worldToClip * vec4(vec4(position, 1.0) * rows, 1.0);
    vec3 n = normalize(vec4(normal * normalScale, 0.0) * rows);
    float key = max(dot(n, toLight) + WRAP, 0.0) / (1.0 + WRAP);
    vec3 light = mix(GROUND, SKY, n.y * 0.5 + 0.5) + KEY * key;
    float grazing = 1.0 - max(dot(n, toCamera), 0.0);
    float rim = grazing * grazing * grazing * style.x * 0.3;
    vec3 albedo = colorAndTint.rgb * mix(vec3(1.0), color.rgb, colorAndTint.a);
    shaded = vec4(mix(albedo * light + rim, albedo, style.y), 1.0) * color.a;
    normalAndGloss = vec4(n, style.x * (1.0 - style.y) * color.a);
})";

constexpr std::string_view MESH_FRAGMENT = R"(
in vec4 shaded;
in vec4 normalAndGloss;
uniform vec3 halfway;
out vec4 pixel;

void main() {
    // The highlight is the cosine to the 32nd power, by squaring.
    vec3 n = normalAndGloss.xyz;
    float facing = max(dot(n, halfway), 0.0);
    float shine = facing * facing / dot(n, n);
    shine *= shine;
    shine *= shine;
    shine *= shine;
    shine *= shine;
    pixel = vec4(shaded.rgb + shine * normalAndGloss.w, shaded.a);
})";

/// Pushes each vertex outward by a fixed number of pixels; only the back faces of this hull are drawn.
constexpr std::string_view OUTLINE_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in vec3 smoothNormal;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 color;
layout(location = 8) in vec3 normalScale;
layout(location = 9) in vec3 style;
uniform mat4 worldToClip;
uniform vec2 halfSize;
flat out vec4 ink;

void main() {
    vec4 clip = worldToClip * vec4(vec4(position, 1.0) * rows, 1.0);
    vec4 along = worldToClip * vec4(normalize(vec4(smoothNormal * normalScale, 0.0) * rows), 0.0);
    vec2 outward = (along.xy - clip.xy * along.w / clip.w) * halfSize;
    clip.xy += outward / max(length(outward), 0.001) * style.z / halfSize * clip.w;
    gl_Position = clip;
    ink = color;
})";

constexpr std::string_view OUTLINE_FRAGMENT = R"(
flat in vec4 ink;
out vec4 pixel;
void main() { pixel = ink; })";

constexpr std::string_view QUAD_VERTEX = R"(
layout(location = 0) in vec4 clipPosition;
layout(location = 1) in vec3 uvAndEdge;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out float edge;
flat out vec4 tint;

void main() {
    gl_Position = clipPosition;
    uv = uvAndEdge.xy;
    edge = uvAndEdge.z;
    tint = color;
})";

constexpr std::string_view PLAIN_FRAGMENT = R"(
flat in vec4 tint;
out vec4 pixel;
void main() { pixel = tint; })";

constexpr std::string_view PICTURE_FRAGMENT = R"(
in vec2 uv;
flat in vec4 tint;
uniform sampler2D picture;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * tint; })";

constexpr std::string_view DISTANCE_FIELD_FRAGMENT = R"(
in vec2 uv;
flat in float edge;
flat in vec4 tint;
uniform sampler2D picture;
out vec4 pixel;

void main() {
    float field = texture(picture, uv).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.001);
    pixel = tint * clamp((field - edge) / perPixel + 0.5, 0.0, 1.0);
})";

/// A disc of radius 1 about the origin, dark in the middle and fading to nothing at its rim.
constexpr std::string_view BLOB_FRAGMENT = R"(
in vec2 uv;
flat in vec4 tint;
out vec4 pixel;
void main() { pixel = tint * (1.0 - smoothstep(0.2, 1.0, dot(uv, uv))); })";

/// One triangle that covers the target.
constexpr std::string_view COVER_VERTEX = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

/// Finds the direction of an edge from its four diagonal neighbours, and blends along it to smooth its steps.
/// The neighbours are read whole, with no filtering, and a pixel with none brighter or darker than it keeps
/// its colour: on a software rasteriser filtered reads are what this pass costs.
constexpr std::string_view EDGE_FILTER_FRAGMENT = R"(
in vec2 uv;
uniform sampler2D picture;
uniform vec2 texel;
out vec4 pixel;

const float FLAT = 0.02;

float Brightness(ivec2 at) {
    ivec2 inside = clamp(at, ivec2(0), textureSize(picture, 0) - 1);
    return dot(texelFetch(picture, inside, 0), vec4(0.3, 0.55, 0.15, 0.5));
}

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    float rising = Brightness(at + ivec2(1, 1)) - Brightness(at - ivec2(1, 1));
    float falling = Brightness(at + ivec2(1, -1)) - Brightness(at + ivec2(-1, 1));
    if (abs(rising) + abs(falling) < FLAT) {
        pixel = texelFetch(picture, at, 0);
        return;
    }
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 reach = along / (length(along) + 0.06) * 0.6 * texel;
    pixel = (textureLod(picture, uv + reach, 0.0) + textureLod(picture, uv - reach, 0.0)) * 0.5;
})";

} // namespace Platform::Shaders
