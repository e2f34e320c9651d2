#pragma once

#include "engine/core/EnumNames.h"

#include <vector>

namespace Engine {

class Record;

/// What comes before the start and after the end of a curve or an animation.
enum class Wrap { Clamp, Loop, PingPong };
ENUM_NAMES(Wrap, Clamp, Loop, PingPong)

/// Brings `time` into [0, length].
float Wrapped(Wrap wrap, float time, float length);

/// A value over time, through keys in order of time: `Curve{{0.f, 1.f}, {0.8f, 1.f}, {1.f, 0.f}}`.
class Curve {
public:
    struct Key {
        float Time = 0.f;
        float Value = 0.f;

        void Fields(Record& record);
    };

    Curve() = default;
    /// Straight lines from key to key.
    Curve(std::initializer_list<Key> keys, Wrap wrap = Wrap::Clamp) : _keys(keys), _wrap(wrap) {}
    /// Rounded: level at both ends and at every peak, and never beyond its keys.
    static Curve Smooth(std::vector<Key> keys, Wrap wrap = Wrap::Clamp);
    static Curve Constant(float value) { return Curve({Key{0.f, value}}); }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    bool IsEmpty() const { return _keys.empty(); }
    float EndTime() const { return IsEmpty() ? 0.f : _keys.back().Time; }

    /// `{"Keys": [{"Time": 0, "Value": 1}], "Smooth": true, "Wrap": "Loop"}`.
    void Fields(Record& record);

private:
    float Between(std::size_t left, float time) const;
    float SlopeAt(std::size_t index) const;

    std::vector<Key> _keys;
    Wrap _wrap = Wrap::Clamp;
    bool _isSmooth = false;
};

} // namespace Engine
