#pragma once

#include <memory>
#include <string>

#include "engine/render/Graphics.h"

struct SDL_Window;

namespace scrap {

/// Somewhere to draw: an OpenGL ES 3.0 context, in a window or without any display. Only one exists at a time, and it
/// must outlive the runs that it draws.
class Surface {
public:
    enum class Kind { Window, Offscreen };

    /// Throws with one plain line when there is no display or no such context.
    explicit Surface(Kind kind, const std::string& title = {});

    Graphics& GetGraphics() const { return *graphics; }
    SDL_Window* Handle() const { return window.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<Graphics> graphics;
};

}  // namespace scrap
