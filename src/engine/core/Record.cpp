/*
 * Reads and writes JSON by walking it with nested Record objects, each bound to one node, its
 * parent and the mode. Read parses a text and Write starts from an empty document; both hand a
 * root record to the visitor, and Member and Element make a child for each step down. When
 * writing, most Value overloads set the node first and then run through the same checks as
 * reading. Errors follow the parent links to name their place.
 */
#include "engine/core/Record.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace Engine {
namespace {

/// Far above any real record, and far below what would overflow the stack when a value is copied.
constexpr int MaxDepth = 200;

/// The deepest nesting of arrays and objects, strings aside. Counted before parsing, since a parser that reports each
/// value to a callback takes seconds over a long list.
int Depth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        // The character after a backslash is skipped, so an escaped quote does not end the string.
        // Brackets inside strings do not count: {"a": "[["} has depth 1.
        if (escaped)
            escaped = false;
        else if (inString)
            escaped = c == '\\', inString = c != '"';
        else if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}')
            --depth;
    }
    return deepest;
}

Json Parse(std::string_view text, std::string_view source) {
    if (Depth(text) > MaxDepth)
        throw RecordError(fmt::format("{}: nested too deeply", source));
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages open with a bracketed identifier that ends at the first space,
        // and this drops it. Without a space, npos + 1 wraps to 0 and the whole message stays.
        throw RecordError(fmt::format("{}: {}", source, message.substr(message.find(' ') + 1)));
    }
}

/// The double that prints as the float does, so that 0.1f is written as 0.1.
double Widened(float value) {
    // A plain conversion would turn 0.1f into 0.10000000149011612. The shortest text that names
    // the float is "0.1", and parsing that gives the double 0.1.
    const std::string text = fmt::format("{}", value);
    double wide = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

} // namespace

void Record::Read(std::string_view text, std::string_view source, Mode mode, const Visitor& visit) {
    // Records hold references into this local document and views of their names, so none may be
    // kept after the visit.
    Json document = Parse(text, source);
    Record root(document, mode, nullptr, source);
    visit(root);
}

std::string Record::Write(bool indented, const Visitor& visit, Annotator annotate) {
    Json document;
    Record root(document, Mode::Write, nullptr, "JSON");
    root._annotate = annotate;
    visit(root);
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters
    // instead of making dump throw.
    return document.dump(indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

bool Record::Has(std::string_view name) const {
    // On a node that is no object, find gives end(), so the answer is false.
    const auto member = _node.find(std::string(name));
    return member != _node.end() && !member->is_null();
}

bool Record::IsText() const {
    return _node.is_string();
}
bool Record::IsNumber() const {
    return _node.is_number();
}
bool Record::IsList() const {
    return _node.is_array();
}
bool Record::IsObject() const {
    return _node.is_object();
}

void Record::Fail(std::string_view problem) const {
    throw RecordError(fmt::format("{}: {}", Place(), problem));
}

void Record::Check(bool condition, std::string_view problem) const {
    if (!condition)
        Fail(problem);
}

std::string Record::Place() const {
    if (!_parent)
        return std::string(_name);
    // The root's name is the source, which is set off by a colon; below it names are joined by
    // dots and indices stand in brackets, as in "waves.json: Squads[2].Name".
    const bool isTop = !_parent->_parent;
    const std::string step = _index >= 0 ? fmt::format("[{}]", _index) : fmt::format("{}{}", isTop ? "" : ".", _name);
    return _parent->Place() + (isTop ? ": " : "") + step;
}

void Record::Member(std::string_view name, const Visitor& visit) {
    // Noted before the early return, or a field that is present but null would later be refused as
    // unknown.
    if (_mode == Mode::ReadStrictly)
        _knownFields.emplace_back(name);
    if (IsReading() && !Has(name))
        return;
    // When writing, the subscript creates the member as null. An empty optional leaves it so, and
    // reading then treats it as absent.
    Record member(_node[std::string(name)], _mode, this, name);
    visit(member);
}

void Record::Object(const Visitor& fields) {
    if (!IsReading())
        _node = Json::object();
    Check(IsObject(), "expected an object");
    // The fields run on this same record, so its _knownFields is complete by the time the unknown
    // ones are looked for.
    fields(*this);
    if (_mode == Mode::ReadStrictly)
        RefuseUnknownFields();
}

void Record::RefuseUnknownFields() const {
    for (const auto& member : _node.items())
        if (std::ranges::find(_knownFields, member.key()) == _knownFields.end())
            Fail(fmt::format("unknown field \"{}\"", member.key()));
}

void Record::Value(bool& value) {
    if (!IsReading())
        _node = value;
    Check(_node.is_boolean(), "expected true or false");
    value = _node.get<bool>();
}

void Record::Value(std::int64_t& value) {
    if (!IsReading())
        _node = value;
    Check(IsNumber(), "expected a whole number");
    // Checked as a double, so 3.0 and 1e3 count as whole numbers while 2.5 is refused. The range
    // check must come before the conversion, which is undefined for a double that does not fit.
    const double number = _node.get<double>();
    Check(number == std::trunc(number), "expected a whole number");
    Check(std::abs(number) < 0x1p63, "the number is too large");
    value = _node.get<std::int64_t>();
}

void Record::Value(int& value) {
    std::int64_t wide = value;
    Value(wide);
    Check(std::in_range<int>(wide), "the number is too large");
    value = int(wide);
}

void Record::Value(double& value) {
    if (!IsReading())
        _node = value;
    Check(IsNumber(), "expected a number");
    value = _node.get<double>();
}

void Record::Value(float& value) {
    double wide = IsReading() ? 0.0 : Widened(value);
    Value(wide);
    if (!IsReading())
        return;
    // A number such as 1e39 is finite as a double but infinite as a float.
    Check(std::isfinite(float(wide)), "the number is too large");
    value = float(wide);
}

void Record::Value(std::string& value) {
    if (!IsReading()) {
        _node = value;
        return;
    }
    Check(IsText(), "expected a text");
    value = _node.get<std::string>();
}

template <class Vector>
void Record::VectorValue(Vector& value) {
    constexpr std::string_view Axes = "xyz";
    // A node that is about to be written is still null, not a list, so writing goes on to the
    // object form below. There, when reading, an absent axis keeps its value.
    if (IsList()) {
        Check(int(_node.size()) == Vector::length(), fmt::format("expected {} numbers", Vector::length()));
        for (int i = 0; i < Vector::length(); ++i)
            Element(std::size_t(i), [&](Record& element) { element.Value(value[i]); });
        return;
    }
    Object([&](Record& record) {
        for (int i = 0; i < Vector::length(); ++i)
            record(Axes.substr(std::size_t(i), 1), value[i]);
    });
}

void Record::Value(Vec2& value) {
    VectorValue(value);
}
void Record::Value(Vec2i& value) {
    VectorValue(value);
}
void Record::Value(Vec3& value) {
    VectorValue(value);
}

void Record::Value(Color& value) {
    if (!IsText())
        return Object([&](Record& record) { record("r", value.R)("g", value.G)("b", value.B)("a", value.A); });
    const std::optional<Color> color = Color::Parse(_node.get<std::string>());
    Check(color.has_value(), "expected a colour such as \"#3f8cff\"");
    value = *color;
}

std::size_t Record::BeginList(std::size_t countToWrite) {
    // Creates every element as null at once, so that Element can refer to each by index without
    // the array growing.
    if (!IsReading())
        _node = Json::array_t(countToWrite);
    Check(IsList(), "expected a list");
    return _node.size();
}

void Record::Element(std::size_t index, const Visitor& visit) {
    Record element(_node[index], _mode, this, {}, int(index));
    visit(element);
}

std::vector<std::string> Record::BeginMap() {
    if (!IsReading())
        _node = Json::object();
    Check(IsObject(), "expected an object");
    // Empty when writing, as the object was only just created; the caller's loop over the names
    // therefore runs only when reading.
    std::vector<std::string> names;
    for (const auto& member : _node.items())
        names.push_back(member.key());
    return names;
}

int Record::EnumValue(const EnumTable& table, int value) {
    if (IsText())
        return EnumByName(table, _node.get<std::string>());
    // Also the path for writing, where the node is not text yet: this stores the number and hands
    // it back unchanged. A number without a name is refused in strict reading only.
    Value(value);
    if (_mode == Mode::ReadStrictly && std::ranges::find(table.Values(), value) == table.Values().end())
        Fail(fmt::format("unknown {} {}", table.TypeName(), value));
    return value;
}

int Record::EnumByName(const EnumTable& table, const std::string& name) const {
    const std::optional<int> value = table.ValueOf(name);
    if (!value)
        Fail(fmt::format("unknown {} \"{}\"", table.TypeName(), name));
    return *value;
}

int Record::IntegerKey(const std::string& name) const {
    int key = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
    // The whole key must be used up: "12a" stops at the "a" and fails, as do an empty key and a
    // number beyond int.
    if (error != std::errc() || end != name.data() + name.size())
        Fail(fmt::format("the key \"{}\" is no whole number", name));
    return key;
}

} // namespace Engine
