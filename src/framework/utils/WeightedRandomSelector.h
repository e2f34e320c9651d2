#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"

namespace Drune {
using namespace Engine;

/// Picks items at random, in proportion to their weights.
template <class T>
class WeightedRandomSelector {
public:
    explicit WeightedRandomSelector(const OrderedMap<T, float>& weightedItems) {
        for (const auto& [item, weight] : weightedItems) {
            _totalWeight += weight;
            _items.push_back(item);
            _cumulativeWeights.push_back(_totalWeight);
            if (weight > 0.f)
                _lastWeightedIndex = _items.size() - 1;
        }
    }

    /// Throws when no item has a positive weight.
    T GetRandomItem() { return ItemAt(float(_random.PreciseValue() * _totalWeight)); }

    /// The item that a draw stands for. A draw may have rounded up to the total weight.
    T ItemAt(float draw) const {
        if (!_lastWeightedIndex)
            throw std::logic_error("There is no item of positive weight to pick.");
        for (std::size_t i = 0; i < *_lastWeightedIndex; ++i)
            if (draw < _cumulativeWeights[i])
                return _items[i];
        return _items[*_lastWeightedIndex];
    }

private:
    std::vector<T> _items;
    std::vector<float> _cumulativeWeights;
    float _totalWeight = 0.f;
    std::optional<std::size_t> _lastWeightedIndex;
    RandomGenerator _random{Random::Generator().Next()};
};

} // namespace Drune
