#pragma once

#include <unordered_set>
#include <vector>

namespace Drune {

/// A set that is walked in insertion order.
template <class T>
class OrderedHashSet {
public:
    /// False when the item is there already.
    bool Add(const T& item) {
        const bool isNew = _set.insert(item).second;
        if (isNew)
            _list.push_back(item);
        return isNew;
    }

    bool Remove(T item) { return _set.erase(item) > 0 && std::erase(_list, item) > 0; }

    void Clear() {
        _set.clear();
        _list.clear();
    }

    bool Contains(const T& item) const { return _set.contains(item); }
    int Count() const { return int(_list.size()); }
    const T& operator[](int index) const { return _list.at(std::size_t(index)); }

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    std::unordered_set<T> _set;
    std::vector<T> _list;
};

} // namespace Drune
