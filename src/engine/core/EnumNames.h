/*
 * Gives enumerations readable names without a second list to maintain. The macro turns one list of
 * enumerators into both values and text, and builds a table from them the first time it is asked
 * for. The templates below find that table through the enumeration's type and convert between its
 * plain integers and the enumeration.
 */
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Gives an enumeration its name table. Stands beside the enumeration, in its namespace:
/// `ENUM_NAMES(QXTeam, Player, Enemy)`.
#define ENUM_NAMES(Enum, ...)                                                                                          \
    inline const ::Engine::EnumTable& NameTableOf(Enum) {                                                              \
        using enum Enum;                                                                                               \
        static const ::Engine::EnumTable table(#Enum, std::initializer_list<Enum>{__VA_ARGS__}, #__VA_ARGS__);         \
        return table;                                                                                                  \
    }

namespace Engine {

class EnumTable {
public:
    template <class Enum>
    EnumTable(std::string_view typeName, std::initializer_list<Enum> values, std::string_view names)
        : _typeName(typeName), _names(SplitNames(names)) {
        // Values go in as listed, so that each has the same index as its name.
        for (Enum value : values)
            _values.push_back(int(value));
    }

    std::string_view TypeName() const { return _typeName; }
    const std::vector<int>& Values() const { return _values; }
    /// The number itself for a value without a name.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    static std::vector<std::string_view> SplitNames(std::string_view names);

    // The type name and the names are views, so their text must outlive the table; the macro
    // passes string literals, which do.
    std::string_view _typeName;
    std::vector<std::string_view> _names;
    std::vector<int> _values;
};

// The table function is found through the namespace of the argument's type, which is why the macro
// has to stand beside the enumeration.
template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    NameTableOf(value);
};

template <NamedEnum Enum>
std::string NameOf(Enum value) {
    return NameTableOf(value).NameOf(int(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    // The argument only selects the overload, so zero will do even where no enumerator has that
    // value. Names must match exactly, including case.
    const std::optional<int> value = NameTableOf(Enum{}).ValueOf(name);
    return value ? std::optional(Enum(*value)) : std::nullopt;
}

/// Every enumerator, in the order of the name table.
template <NamedEnum Enum>
std::vector<Enum> ValuesOf() {
    std::vector<Enum> values;
    for (int value : NameTableOf(Enum{}).Values())
        values.push_back(Enum(value));
    return values;
}

} // namespace Engine
