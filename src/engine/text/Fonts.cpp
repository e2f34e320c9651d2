/*
 * Finds a face for a character through fontconfig and opens it through FreeType. One library,
 * built on first use, holds the main face and three caches: the sorted fallback list, the opened
 * faces by file and index, and the answer for each character. A character is looked up in the main
 * face first, and only then among the fallbacks, in order. Callers get plain pointers to faces
 * that the library owns.
 */
#include "engine/text/Fonts.h"

#include "engine/core/Log.h"
#include "engine/text/FontFace.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/RichText.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include <map>

namespace Engine {
namespace {

constexpr const char* MainFont = "League Spartan:weight=210";
constexpr const char* MainFamily = "League Spartan";
constexpr const char* FallbackFonts = "Noto Sans,Noto Sans Thai,Noto Sans Hebrew,Noto Sans Arabic,"
                                      "WenQuanYi Micro Hei:weight=210:color=false:scalable=true";

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

const char* TextOf(const FcPattern& font, const char* property) {
    FcChar8* text = nullptr;
    return FcPatternGetString(&font, property, 0, &text) == FcResultMatch ? reinterpret_cast<const char*>(text) : "";
}

// Stays 0 when the property is absent, which as an index means the file's first face.
int NumberOf(const FcPattern& font, const char* property) {
    int number = 0;
    FcPatternGetInteger(&font, property, 0, &number);
    return number;
}

bool Covers(const FcPattern& font, char32_t code) {
    FcCharSet* codes = nullptr;
    return FcPatternGetCharSet(&font, FC_CHARSET, 0, &codes) == FcResultMatch && FcCharSetHasChar(codes, code);
}

// In ems; the lighter the face, the more it gets. Weight 200 is bold and gets 0.012, 80 lies below
// that and gets 0.026, and 210 or more is left as it is.
float ExtraWeightOf(const FcPattern& font) {
    const int weight = NumberOf(font, FC_WEIGHT);
    return weight >= FC_WEIGHT_BLACK ? 0.f : weight >= FC_WEIGHT_BOLD ? 0.012f : 0.026f;
}

/// Without the user's substitution rules, so that every machine with these fonts draws the same.
Pattern Query(const char* description) {
    return Pattern(FcNameParse(reinterpret_cast<const FcChar8*>(description)));
}

FT_Library NewFreeType() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return library;
}

class FontLibrary {
public:
    FontLibrary() {
        FcResult result{};
        const Pattern match(FcFontMatch(_config.get(), Query(MainFont).get(), &result));
        // Fontconfig answers with the nearest font when the asked one is absent, so the family
        // name has to be compared.
        if (match && std::string_view(TextOf(*match, FC_FAMILY)) == MainFamily)
            _main = Open(*match);
        if (!_main)
            Log::Error("The font \"{}\" is not installed (package fonts-league-spartan).", MainFamily);
    }

    FontFace* FaceFor(char32_t code) {
        const auto [entry, isNew] = _faceByCode.try_emplace(code);
        // A null answer is kept too, so a character that no font has is searched for only once.
        if (isNew)
            entry->second = _main && _main->Has(code) ? _main : FindFallback(code);
        return entry->second;
    }

private:
    FontFace* FindFallback(char32_t code) {
        FcResult result{};
        if (!_fallbacks)
            _fallbacks.reset(FcFontSort(_config.get(), Query(FallbackFonts).get(), FcTrue, nullptr, &result));
        // A font that covers the character but cannot be opened is passed over for the next.
        for (int i = 0; _fallbacks && i < _fallbacks->nfont; ++i)
            if (FontFace* face = Covers(*_fallbacks->fonts[i], code) ? Open(*_fallbacks->fonts[i]) : nullptr)
                return face;
        return nullptr;
    }

    FontFace* Open(const FcPattern& font) {
        const char* path = TextOf(font, FC_FILE);
        const int index = NumberOf(font, FC_INDEX);
        // Many characters lead to the same file, which is opened once; a failure stays as null and
        // is not tried again.
        const auto [entry, isNew] = _faces.try_emplace({path, index});
        if (isNew)
            entry->second = FontFace::Open(_freeType.get(), path, index, ExtraWeightOf(font));
        return entry->second.get();
    }

    // Members are destroyed from the last to the first, so the faces are closed while the FreeType
    // library they came from still exists.
    Owned<FT_LibraryRec_, FT_Done_FreeType> _freeType{NewFreeType()};
    Owned<FcConfig, FcConfigDestroy> _config{FcInitLoadConfigAndFonts()};
    Owned<FcFontSet, FcFontSetDestroy> _fallbacks;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> _faces;
    std::unordered_map<char32_t, FontFace*> _faceByCode;
    FontFace* _main = nullptr;
};

FontLibrary& TheLibrary() {
    static FontLibrary library;
    return library;
}

} // namespace

void Fonts::Preload() {
    TheLibrary();
}

FontFace* Fonts::FaceFor(char32_t code) {
    return TheLibrary().FaceFor(code);
}

std::vector<char32_t> Fonts::MissingCharacters(std::string_view text) {
    std::vector<char32_t> missing;
    // Tags count as ordinary characters here, and a character that is missing twice is listed
    // twice.
    for (const Character& character : ParsePlainText(text))
        if (!IsSpace(character.Code) && !IsInvisible(character.Code) && !FaceFor(character.Code))
            missing.push_back(character.Code);
    return missing;
}

} // namespace Engine
