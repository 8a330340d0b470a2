#pragma once

#include <string>

#include "platform/render/shelf_packer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class PointerInput;

struct WindowOptions {
  std::string title;
  PixelSize size{1280, 720};
  /// A surface that needs no display and is never shown, for screenshots.
  bool offscreen = false;
  bool vsync = true;
};

/// A resizable window that shows the screen letterboxed. One at a time, on the main thread.
class Window {
 public:
  /// Throws, with a message for the player, when there is no display or no OpenGL.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  ~Window() { Close(); }

  /// Hands what the mouse did to `input`. False once the player has closed the window.
  bool PollEvents(PointerInput& input);
  bool IsMinimized() const;
  bool HasFocus() const;

  /// The part of the window, in pixels, that shows the screen.
  PixelRect GetViewport() const;
  SDL_Renderer* GetDevice() const { return device; }

 private:
  void Open(const WindowOptions& options);
  void Close();

  SDL_Window* window = nullptr;
  SDL_Renderer* device = nullptr;
};

}  // namespace platform
