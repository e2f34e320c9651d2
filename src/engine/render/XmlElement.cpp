/*
 * Turns XML text into a tree of elements and writes such a tree back as text. Expat calls the two
 * handlers as it meets tags: opening pushes an element on a stack, and closing moves it, by then
 * complete, into the one below. When parsing ends, only the document entry is left, with the root
 * as its child.
 */
#include "engine/render/XmlElement.h"

#include "engine/core/Record.h"

#include <expat.h>
#include <fmt/format.h>

#include <memory>

namespace Engine {
namespace {

struct TreeBuilder {
    XML_Parser Parser;
    /// The document, then the elements that are open.
    std::vector<XmlElement> Open{1};
};

void OpenElement(void* context, const char* name, const char** attributes) {
    auto& builder = *static_cast<TreeBuilder*>(context);
    XmlElement& element = builder.Open.emplace_back();
    element.Name = name;
    element.Line = int(XML_GetCurrentLineNumber(builder.Parser));
    // Expat passes names and values in turn, with a null after the last pair.
    for (; *attributes; attributes += 2)
        element.Attributes[attributes[0]] = attributes[1];
}

void CloseElement(void* context, const char*) {
    std::vector<XmlElement>& open = static_cast<TreeBuilder*>(context)->Open;
    // With document, svg and g open, closing g moves it into svg, so siblings keep their order.
    open[open.size() - 2].Children.push_back(std::move(open.back()));
    open.pop_back();
}

} // namespace

XmlElement XmlElement::Parse(std::string_view text, std::string_view source) {
    const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
    TreeBuilder builder{parser.get()};
    XML_SetUserData(parser.get(), &builder);
    XML_SetElementHandler(parser.get(), OpenElement, CloseElement);
    if (XML_Parse(parser.get(), text.data(), int(text.size()), true) != XML_STATUS_OK)
        throw RecordError(fmt::format("{}: line {}: {}", source, XML_GetCurrentLineNumber(parser.get()),
                                      XML_ErrorString(XML_GetErrorCode(parser.get()))));
    // A successful final parse guarantees one root, since expat reports empty text as an error.
    return std::move(builder.Open.front().Children.front());
}

// The view points into this element's own string, so it must not outlive or be kept across changes
// to it.
std::string_view XmlElement::Attribute(const std::string& name) const {
    const std::string* value = Attributes.Find(name);
    return value ? std::string_view(*value) : std::string_view();
}

void XmlElement::WriteTo(std::string& text, std::string_view children) const {
    text += '<' + Name;
    for (const auto& [name, value] : Attributes)
        text += ' ' + name + "=\"" + value + '"';
    text += '>';
    for (const XmlElement& child : Children)
        child.WriteTo(text);
    text += children;
    text += "</" + Name + '>';
}

} // namespace Engine
