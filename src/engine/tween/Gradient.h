#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace Engine {

/// A colour over [0, 1], through keys in order of time: `Gradient{{0.f, Colors::Red}, {1.f, Colors::Green}}`.
class Gradient {
public:
    struct Key {
        float Time;
        Color Value;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> keys) : _keys(keys) {}

    /// White for a gradient without keys.
    Color Evaluate(float time) const;
    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;
};

} // namespace Engine
