/*
 * Turns the typeface file into faces, font chains and text sprites, and answers lookups in them.
 * The tables are built together as one launch state, and a bad entry throws while they are being
 * built. Fonts point into the table of faces and callers hold pointers into the table of fonts;
 * both are maps, whose elements stay where they are as others are added.
 */
#include "platform/text/font.h"

#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/core/launch.h"
#include "platform/scene/sprite.h"
#include "platform/text/font_face.h"

#include <map>

#include <unistd.h>

namespace Platform {
namespace {

const std::string TYPEFACES_FILE = "typefaces.json";

struct FaceRecord {
    std::string file;
    float embolden = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("file", file);
        field("embolden", embolden, Between(0, 0.1));
    }
};

struct TypefacesRecord {
    std::map<std::string, FaceRecord> faces;
    std::map<std::string, std::vector<std::string>> fonts;
    std::string defaultFont;
    std::map<std::string, const Sprite*> sprites;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("faces", faces);
        field("fonts", fonts);
        field("defaultFont", defaultFont);
        field("sprites", sprites);
    }
};

struct Typefaces {
    std::map<std::string, FontFace> faces;
    // `std::less<>` lets a `std::string_view` be looked up without making a string of it.
    std::map<std::string, Font, std::less<>> fonts;
    std::map<std::string, const Sprite*, std::less<>> sprites;
    const Font* defaultFont = nullptr;

    // The order matters: `AddFont` looks its faces up in `faces`, and the default font is a
    // pointer into the finished `fonts`.
    Typefaces() {
        const auto record = LoadData<TypefacesRecord>(TYPEFACES_FILE);
        for (const auto& [name, face] : record.faces) AddFace(name, face);
        for (const auto& [name, chain] : record.fonts) AddFont(name, chain);
        sprites.insert(record.sprites.begin(), record.sprites.end());

        if (!fonts.contains(record.defaultFont)) throw DataError(TYPEFACES_FILE, "defaultFont", "is no font");
        defaultFont = &fonts.at(record.defaultFont);
    }

    // Checks only that the file can be read; one that is no font passes and throws from
    // `FontFace::Handle` when it is first opened.
    void AddFace(const std::string& name, const FaceRecord& face) {
        // Faces open late, so a package that is not installed has to be noticed here.
        if (access(face.file.c_str(), R_OK) != 0)
            throw DataError(TYPEFACES_FILE, "faces." + name, face.file + " is missing or cannot be read");
        // Built in place, since a `FontFace` can be neither copied nor moved.
        faces.try_emplace(name, face.file, face.embolden);
    }

    void AddFont(const std::string& name, const std::vector<std::string>& chain) {
        if (chain.empty()) throw DataError(TYPEFACES_FILE, "fonts." + name, "has no face");
        Font& font = fonts[name] = {name};
        for (const std::string& face : chain) {
            if (!faces.contains(face))
                throw DataError(TYPEFACES_FILE, "fonts." + name, "unknown face " + face);
            font.faces.push_back(&faces.at(face));
        }
    }
};

} // namespace

const Font* Font::Default() {
    return Launch::State<Typefaces>().defaultFont;
}

const Font* Font::Load(std::string_view name) {
    const auto& fonts = Launch::State<Typefaces>().fonts;
    const auto font = fonts.find(name);
    if (font == fonts.end())
        throw DataError(TYPEFACES_FILE, "fonts", "has no font named " + std::string(name));
    return &font->second;
}

// Asking a face opens its file, so the faces after the first match are not opened by this call.
FontFace* Font::FaceFor(char32_t character) const {
    for (FontFace* face : faces)
        if (face->Has(character)) return face;
    return nullptr;
}

const Sprite* FindTextSprite(std::string_view name) {
    const auto& sprites = Launch::State<Typefaces>().sprites;
    const auto sprite = sprites.find(name);
    return sprite == sprites.end() ? nullptr : sprite->second;
}

} // namespace Platform
