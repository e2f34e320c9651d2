/*
 * Keeps key-value pairs in one vector, so iteration follows insertion order and a lookup scans
 * from the front. Find does the search that Contains, At and operator[] build on; for a missing
 * key they give false, an exception or a new default entry.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A small map that is walked in insertion order. Lookups are linear.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    // Entries are taken as they come: if a key is repeated, lookups see its first entry, while
    // Remove erases them all.
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    const Value* Find(const Key& key) const {
        for (const Entry& entry : _entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    const Value& At(const Key& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("The map has no entry for the key.");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    // The reference, like a pointer from Find, lasts only until an insertion makes the vector
    // reallocate or a removal shifts its entries.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }

    bool Remove(const Key& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { _entries.clear(); }
    int Count() const { return int(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    // Compares the vectors, so the same entries in another order are unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

} // namespace Engine
