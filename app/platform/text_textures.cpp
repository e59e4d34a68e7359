/*
 * Turns strings into OpenGL textures and caches them by text, font, size, wrap width and
 * alignment. Get looks in the label cache first; on a miss it takes a font from a second cache,
 * renders the text and uploads it. Each request marks its label as used, and Sweep goes by these
 * marks, so it belongs after a frame's drawing. The OpenGL context must be current when labels are
 * made or deleted.
 */
#include "app/platform/text_textures.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace cupslide {
namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kDefaultFont = "DejaVuSans";

// Gives an empty string for a name it rejects, and Font then opens nothing. The system path is not
// checked here, so a missing file shows only when TTF_OpenFont fails.
std::string FontFile(const std::string& name) {
    const std::string base = name.empty() ? kDefaultFont : name;
    // A font name is a file name: nothing that could lead out of the font folders.
    if (base.find('/') != std::string::npos || base.find('\\') != std::string::npos ||
        base.find("..") != std::string::npos)
        return {};
    const std::filesystem::path own = engine::Resources::Root() / "Fonts" / (base + ".ttf");
    std::error_code ec;
    if (std::filesystem::is_regular_file(own, ec)) return own.string();
    return std::string(kSystemFonts) + base + ".ttf";
}

}  // namespace

TextTextures::TextTextures() : ready_(TTF_Init() == 0) {
    if (!ready_) engine::Debug::LogError(std::string("cupslide: no text: ") + TTF_GetError());
}

TextTextures::~TextTextures() {
    for (auto& [key, entry] : labels_) glDeleteTextures(1, &entry.texture.id);
    // Fonts have to be closed before TTF_Quit; those that failed to open are stored as null.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* TextTextures::Font(const std::string& name, int pixelSize) {
    const auto key = std::make_pair(name, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string file = FontFile(name);
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!font && !reported_[name]) {
        reported_[name] = true;
        engine::Debug::LogError("cupslide: font \"" + name + "\" cannot be opened (" + file +
                                "): " + TTF_GetError());
    }
    // A failure is kept as null too, so a missing font is not tried again at this size.
    fonts_.emplace(key, font);
    return font;
}

const TextTexture* TextTextures::Get(const std::string& text, const std::string& font,
                                     int pixelSize, int wrapWidth, int align) {
    if (!ready_ || text.empty() || pixelSize <= 0) return nullptr;
    Key key{text, font, pixelSize, wrapWidth, align};
    if (auto it = labels_.find(key); it != labels_.end()) {
        it->second.used = true;
        return &it->second.texture;
    }
    TTF_Font* f = Font(font, pixelSize);
    if (!f) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = nullptr;
    if (wrapWidth > 0) {
        TTF_SetFontWrappedAlign(f, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                   : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                : TTF_WRAPPED_ALIGN_LEFT);
        rendered =
            TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrapWidth));
    } else {
        rendered = TTF_RenderUTF8_Blended(f, text.c_str(), white);
    }
    if (!rendered) return nullptr;
    // On a little-endian machine this format lies in memory as R, G, B, A, the byte order the
    // upload below reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    TextTexture tex{0, rgba->w, rgba->h};
    glGenTextures(1, &tex.id);
    glBindTexture(GL_TEXTURE_2D, tex.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // SDL may pad its rows: a pitch of 416 bytes is 104 pixels a row, even for text 101 wide.
    // Without this the picture would shear.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    // Map nodes stay put when others are added, so the pointer holds until Sweep erases this
    // label.
    return &labels_.emplace(std::move(key), Entry{tex, true}).first->second.texture;
}

// A label requested in frame 5 survives that frame's sweep with its mark cleared; if frame 6 does
// not request it, the next sweep deletes it.
void TextTextures::Sweep() {
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (!it->second.used) {
            glDeleteTextures(1, &it->second.texture.id);
            it = labels_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace cupslide
