#pragma once
#include <filesystem>
#include <string>

#include "ui/control.h"

namespace kr::sdl {

// A face as the system knows it: family and style, "Liberation Sans Narrow Bold".
struct FaceName {
    const char* family;
    bool bold;
    std::string Text() const;
};

// Liberation has the metrics of the faces the game was laid out in. The bold file, not a synthetic bold:
// that is wider and blurs at 1x.
FaceName GameFace(ui::Face face, bool bold);

// The file of a face, found through fontconfig wherever the system keeps its fonts; empty when that face is
// not installed. Only the exact family, upright, at the exact weight counts: a look-alike would not fit the
// layout.
std::filesystem::path FindFontFile(const FaceName& face);

}  // namespace kr::sdl
