#pragma once

#include <glm/ext/vector_uint4_sized.hpp>

// Red, green, blue and alpha, the colours premultiplied.
using Texel = glm::u8vec4;

inline Texel premultiplied(glm::uvec4 straight) {
    const glm::uvec4 factors(straight.a, straight.a, straight.a, 255);
    return Texel((straight * factors + 127u) / 255u);
}
