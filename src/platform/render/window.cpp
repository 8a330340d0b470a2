/*
 * Opens an SDL window with a renderer and passes its mouse events on in design coordinates.
 * Letterbox fits the design's shape into an area and centres it; the viewport and the pointer both
 * go through it, one in output pixels and the other in window units, so that presses land on what
 * is drawn there. Construction sets hints, starts video and opens the window, and Close also
 * cleans up after a partial start.
 */
#include "platform/render/window.h"

#include <dlfcn.h>
#include <link.h>

#include "platform/input/pointer_input.h"
#include "platform/render/sdl.h"

namespace platform {
namespace {

constexpr float kPixelsPerWheelNotch = 90;

PixelRect Letterbox(int width, int height) {
  const float scale = std::min(width / kDesignSize.x, height / kDesignSize.y);
  // At least one pixel, as ToScreen divides by the width.
  const int shownWidth = std::max(1L, std::lround(kDesignSize.x * scale));
  const int shownHeight = std::max(1L, std::lround(kDesignSize.y * scale));
  return {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

/// The mouse counts in the window's own units, which on a dense display are not pixels.
Vec2 ToScreen(SDL_Window* window, int x, int y) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  const PixelRect shown = Letterbox(width, height);
  // One factor serves both axes, since Letterbox scales them alike. A point on the bars comes out
  // beyond the design's edges.
  return Vec2{float(x - shown.x), float(y - shown.y)} * (kDesignSize.x / shown.width);
}

/// Closing a window would unload the graphics driver, and with it the pointers to what it allocates once and for all,
/// which a leak checker would then report as lost.
void KeepLibrariesLoaded() {
  std::vector<std::string> paths;
  const auto collect = [](dl_phdr_info* library, size_t, void* found) {
    static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(collect, &paths);
  // RTLD_NOLOAD loads nothing new; it lets RTLD_NODELETE be applied to what is already there.
  for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Window::Window(const WindowOptions& options) {
  // The driver is chosen when video starts, so this comes first. The override also beats an
  // SDL_VIDEODRIVER in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.offscreen ? "offscreen" : nullptr,
                          options.offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // In a window, SDL turns an interrupt into a quit event; offscreen nobody would read that.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("There is no display to open a window on");
  // A constructor that throws gets no destructor call, so what Open made until then is released
  // here.
  try {
    Open(options);
  } catch (...) {
    Close();
    throw;
  }
}

void Window::Open(const WindowOptions& options) {
  // Without a display SDL falls back on drawing unseen.
  const bool isUnseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
  // Setting SDL_VIDEODRIVER counts as a deliberate choice of driver, so that is let through.
  if (isUnseen && !options.offscreen && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error("There is no display to open a window on: set DISPLAY or WAYLAND_DISPLAY");
  }
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
                            options.size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  const bool vsync = options.vsync && !options.offscreen;
  if (window)
    device = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!device) ThrowSdlError("Cannot draw with OpenGL (are libgl1, libegl1 and libgl1-mesa-dri installed?)");
  if (!options.offscreen) SDL_SetWindowMinimumSize(window, 320, 180);
}

void Window::Close() {
  // Must run while the driver is still loaded. The renderer then goes before the window that it
  // draws on, and video last.
  KeepLibrariesLoaded();
  if (device) SDL_DestroyRenderer(device);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // An override left in place would outrank the default that the next window sets.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

bool Window::PollEvents(PointerInput& input) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.Press(ToScreen(window, event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.Release(ToScreen(window, event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        input.Move(ToScreen(window, event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEWHEEL:
        // Right and down are positive: a notch down has a preciseY of -1 and scrolls by 90.
        input.Scroll(ToScreen(window, event.wheel.mouseX, event.wheel.mouseY),
                     (event.wheel.preciseX - event.wheel.preciseY) * kPixelsPerWheelNotch);
        break;
      case SDL_WINDOWEVENT:
        // The release may go to another window, and the press would then never end.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Cancel();
        break;
    }
  }
  return true;
}

bool Window::IsMinimized() const {
  return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
}

bool Window::HasFocus() const {
  return SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS;
}

PixelRect Window::GetViewport() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(device, &width, &height);
  return Letterbox(width, height);
}

}  // namespace platform
