#pragma once

// Every shader writes premultiplied colour. The uniforms are `toClip`, from a mesh's own space to clip
// space, `tint`, which is premultiplied too, and for fields their `values` and the `angle` of their wave.
namespace shaders {

enum Attribute { POSITION, COLOR, UV, FRAME };

constexpr const char* PREAMBLE = R"(#version 300 es
precision highp float;
)";

constexpr const char* MESH_VERTEX = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 frame;
uniform mat3x2 toClip;
uniform vec4 tint;
out vec4 shade;
out vec2 place;
flat out vec4 bounds;

void main() {
    gl_Position = vec4(toClip * vec3(position, 1.0), 0.0, 1.0);
    shade = vec4(color.rgb * color.a, color.a) * tint;
    place = uv;
    bounds = frame;
}
)";

// A square brightens and dims as the wave passes its phase. One that is used up shrinks to a point.
constexpr const char* FIELD_VERTEX = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
uniform mat3x2 toClip[16];
uniform float values[16];
uniform float angle;
out vec4 shade;

const float SHIMMER = 0.22;

void main() {
    vec2 corner = uv.y < values[gl_InstanceID] ? position : vec2(0.0);
    gl_Position = vec4(toClip[gl_InstanceID] * vec3(corner, 1.0), 0.0, 1.0);
    shade = vec4(color.rgb * (1.0 + SHIMMER * sin(angle + uv.x)), 1.0) * color.a;
}
)";

constexpr const char* PLAIN_FRAGMENT = R"(
in vec4 shade;
out vec4 pixel;

void main() {
    pixel = shade;
}
)";

// Samples stay half a texel inside their frame, at the coarsest level that is read, so that no
// neighbour on the sheet ever shows. The bias trades a little smoothness for a sharper picture.
constexpr const char* ATLAS_FRAGMENT = R"(
uniform sampler2D image;
in vec4 shade;
in vec2 place;
flat in vec4 bounds;
out vec4 pixel;

const float BIAS = -0.5;
const float COARSEST_LEVEL = 2.0;

void main() {
    vec2 size = vec2(textureSize(image, 0));
    float texelsPerPixel = max(length(dFdx(place) * size), length(dFdy(place) * size));
    float level = clamp(log2(max(texelsPerPixel, 1.0)) + BIAS, 0.0, COARSEST_LEVEL);
    vec2 inset = 0.5 * exp2(ceil(level)) / size;
    vec4 texel = textureLod(image, min(max(place, bounds.xy + inset), bounds.zw - inset), level);
    pixel = bounds.z > 0.0 ? shade * texel : shade;
}
)";

constexpr const char* TEXT_FRAGMENT = R"(
uniform sampler2D image;
in vec4 shade;
in vec2 place;
out vec4 pixel;

void main() {
    pixel = shade * texture(image, place);
}
)";

} // namespace shaders
