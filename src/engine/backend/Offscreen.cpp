/*
 * Paints one frame in software, without a window, into a texture that is returned or saved as a
 * PNG.
 */
#include "engine/backend/Offscreen.h"

#include <cstring>

#include "engine/backend/PictureCodecs.h"
#include "engine/graphics/rendering/Renderer.h"
#include "engine/graphics/rendering/SoftwarePainter.h"
#include "engine/runtime/Screen.h"

namespace zezavedi::Offscreen {

Texture Render(int width, int height) {
    Texture frame(width, height);
    if (!frame.Bytes().empty()) {
        SoftwarePainter painter;
        Renderer(painter).DrawFrame({width, height});
        // The painted surface must hold at least as many bytes as the texture, with its rows laid
        // out alike, since they are copied in one block.
        std::memcpy(frame.Bytes().data(), painter.Surface().Texels.data(), frame.Bytes().size());
    }
    return frame;
}

void SavePng(const std::filesystem::path& file, int width, int height) {
    PictureCodecs::WritePng(Render(width, height), file);
}

void SavePng(const std::filesystem::path& file) {
    SavePng(file, Screen::Width(), Screen::Height());
}

}  // namespace zezavedi::Offscreen
