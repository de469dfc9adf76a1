#include "ui/sdl/font_files.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "ui/sdl/handles.h"

namespace kr::sdl {
namespace {

using PatternPtr = std::unique_ptr<FcPattern, Destroyer<FcPatternDestroy>>;
using ObjectSetPtr = std::unique_ptr<FcObjectSet, Destroyer<FcObjectSetDestroy>>;
using FontSetPtr = std::unique_ptr<FcFontSet, Destroyer<FcFontSetDestroy>>;

const FcChar8* Text(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

}  // namespace

std::string FaceName::Text() const { return std::string(family) + (bold ? " Bold" : " Regular"); }

FaceName GameFace(ui::Face face, bool bold)
{
    if (face == ui::Face::Mono) return {"Liberation Mono", bold};
    if (face == ui::Face::Narrow) return {"Liberation Sans Narrow", bold};
    return {"Liberation Sans", bold};
}

std::filesystem::path FindFontFile(const FaceName& face)
{
    const PatternPtr wanted{FcPatternCreate()};
    FcPatternAddString(wanted.get(), FC_FAMILY, Text(face.family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, face.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
    const ObjectSetPtr fields{FcObjectSetBuild(FC_FILE, nullptr)};
    // A listing, not a best match: it names only fonts of this very family, never a stand-in. The default
    // configuration is loaded on the first call and kept for the whole run.
    const FontSetPtr fonts{FcFontList(nullptr, wanted.get(), fields.get())};
    FcChar8* file = nullptr;
    if (!fonts || fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(file);
}

}  // namespace kr::sdl
