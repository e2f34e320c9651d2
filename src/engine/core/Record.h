#pragma once

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

using Json = nlohmann::ordered_json;

/// JSON that is malformed or does not fit its record. The message names the source and the place in it.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One place in a JSON document that is being read or written. A record lists its fields once, for both directions:
///
///     void QXWaveData::Fields(Record& record) { record("Squads", Squads)("GoldReward", GoldReward); }
///
/// An absent or null field keeps its default. Enumerations are written as numbers and read from names or numbers.
/// A type that is no JSON object has `void Transfer(Record&)` in place of `Fields`.
class Record {
public:
    /// Content is read strictly: a misspelt field or an enumeration number without a name is an error.
    enum class Mode { Write, Read, ReadStrictly };
    using Visitor = std::function<void(Record&)>;
    /// Sees each member and element once it is written, with the type that it came from, and may change it.
    using Annotator = void (*)(Json& written, const std::type_info& type);

    static void Read(std::string_view text, std::string_view source, Mode mode, const Visitor& visit);
    static std::string Write(bool indented, const Visitor& visit, Annotator annotate = nullptr);

    template <class T>
    Record& operator()(std::string_view name, T& value) {
        Member(name, [&value](Record& member) { member.AnnotatedValue(value); });
        return *this;
    }

    template <class T>
    Record& Required(std::string_view name, T& value) {
        Check(!IsReading() || Has(name), "missing field \"" + std::string(name) + '"');
        return (*this)(name, value);
    }

    bool IsReading() const { return _mode != Mode::Write; }
    bool Has(std::string_view name) const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsObject() const;
    /// The raw value at this place.
    Json& Node() { return _node; }

    /// Throws a `RecordError` that names this place.
    [[noreturn]] void Fail(std::string_view problem) const;
    void Check(bool condition, std::string_view problem) const;

    void Member(std::string_view name, const Visitor& visit);
    /// Runs `fields` on this place as an object.
    void Object(const Visitor& fields);

    void Value(bool& value);
    void Value(int& value);
    void Value(std::int64_t& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    /// Vectors are written as {"x", "y"} objects and read from those or from lists.
    void Value(Vec2& value);
    void Value(Vec2i& value);
    void Value(Vec3& value);
    /// Colours are written as {"r", "g", "b", "a"} objects and read from those or from "#rrggbb".
    void Value(Color& value);

    template <NamedEnum Enum>
    void Value(Enum& value) {
        value = Enum(EnumValue(NameTableOf(value), int(value)));
    }

    template <class T>
    requires requires(T value, Record record) { value.Fields(record); }
    void Value(T& value) {
        Object([&value](Record& record) { value.Fields(record); });
    }

    template <class T>
    requires requires(T value, Record record) {
        value.Transfer(record);
    } &&(!requires(T value, Record record) { value.Fields(record); }) void Value(T& value) {
        value.Transfer(*this);
    }

    template <class T>
    void Value(std::optional<T>& value) {
        if (IsReading())
            value.emplace();
        if (value)
            Value(*value);
    }

    template <class T>
    void Value(std::vector<T>& list) {
        const std::size_t count = BeginList(list.size());
        if (IsReading())
            list = std::vector<T>(count);
        for (std::size_t i = 0; i < count; ++i)
            Element(i, [&item = list[i]](Record& element) { element.AnnotatedValue(item); });
    }

    /// Keys are texts, integers or enumerator names.
    template <class Key, class T>
    void Value(OrderedMap<Key, T>& map) {
        const std::vector<std::string> names = BeginMap();
        if (IsReading())
            map.Clear();
        else
            for (auto& [key, value] : map)
                (*this)(KeyName(key), value);
        for (const std::string& name : names)
            (*this)(name, map[ParseKey<Key>(name)]);
    }

private:
    Record(Json& node, Mode mode, const Record* parent, std::string_view name, int index = -1)
        : _node(node), _mode(mode), _parent(parent), _name(name), _index(index),
          _annotate(parent ? parent->_annotate : nullptr) {}

    template <class T>
    void AnnotatedValue(T& value) {
        Value(value);
        if (_annotate)
            _annotate(_node, typeid(T));
    }

    template <class Key>
    static std::string KeyName(const Key& key) {
        if constexpr (NamedEnum<Key>)
            return NameOf(key);
        else if constexpr (std::is_integral_v<Key>)
            return std::to_string(key);
        else
            return key;
    }

    template <class Key>
    Key ParseKey(const std::string& name) const {
        if constexpr (NamedEnum<Key>)
            return Key(EnumByName(NameTableOf(Key{}), name));
        else if constexpr (std::is_integral_v<Key>)
            return IntegerKey(name);
        else
            return name;
    }

    template <class Vector>
    void VectorValue(Vector& value);
    std::size_t BeginList(std::size_t countToWrite);
    void Element(std::size_t index, const Visitor& visit);
    std::vector<std::string> BeginMap();
    int EnumValue(const EnumTable& table, int value);
    int EnumByName(const EnumTable& table, const std::string& name) const;
    int IntegerKey(const std::string& name) const;
    void RefuseUnknownFields() const;
    std::string Place() const;

    Json& _node;
    Mode _mode;
    const Record* _parent;
    std::string_view _name;
    int _index;
    Annotator _annotate;
    std::vector<std::string> _knownFields;
};

template <class T>
std::string ToJson(const T& value, bool indented = false) {
    // Writing leaves the value as it is; `Fields` is not const only because it also reads.
    return Record::Write(indented, [&value](Record& record) { record.Value(const_cast<T&>(value)); });
}

/// Reads a stored record, ignoring fields that it does not know. Throws `RecordError`.
template <class T>
T FromJson(std::string_view text, std::string_view source = "JSON") {
    T value{};
    Record::Read(text, source, Record::Mode::Read, [&value](Record& record) { record.Value(value); });
    return value;
}

} // namespace Engine
