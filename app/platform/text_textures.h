#pragma once

#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "app/platform/gl_api.h"

namespace cupslide {

// A text label rendered once into a white-on-clear texture; the renderer tints it.
struct TextTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

// Text labels as textures, rendered with SDL2_ttf and kept while they are drawn: a label
// unused for a frame is freed at the next Sweep. Font names resolve to the resource folder's
// "Fonts/<name>.ttf", else to the DejaVu font of that name; no name is DejaVu Sans.
class TextTextures {
  public:
    TextTextures();
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // `wrapWidth` in pixels (0: one line); `align` 0 left, 1 centre, 2 right for wrapped
    // lines. Null when the font cannot be opened (one error line per font), SDL2_ttf did not
    // start, or the text is empty.
    const TextTexture* Get(const std::string& text, const std::string& font, int pixelSize,
                           int wrapWidth, int align);
    void Sweep();

  private:
    TTF_Font* Font(const std::string& name, int pixelSize);

    bool ready_;
    using Key = std::tuple<std::string, std::string, int, int, int>;
    struct Entry {
        TextTexture texture;
        bool used = true;
    };
    std::map<Key, Entry> labels_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> reported_;
};

}  // namespace cupslide
