/*
 * Builds a scene from the JSON text of its nodes and moves a finger over it. Show wraps the text
 * in a template, adds it as a bundle in memory and instantiates it; ShowUi puts a canvas around
 * the nodes first. The kit's assets that the text names come from a second library, over the
 * content on disk.
 */
#include "tests/support/stage.h"

#include "platform/anim/registration.h"
#include "platform/audio/registration.h"
#include "platform/scene/template.h"
#include "platform/ui/registration.h"

namespace platform {

void Stage::Show(const std::string& children) {
  RegisterDrawingComponents(*registry);
  RegisterAnimationComponents(*registry);
  RegisterAudioComponents(*registry);
  container->BindInstance<IAudioOutput>(audio);
  std::map<std::string, std::string> files{{"Test/Stage.template", R"({"children": )" + children + "}"}};
  // "Kit/Panel" in the text adds the file "Kit/Panel.built", so its key is in the catalog with the
  // kind "built". Naming it twice still makes one entry.
  for (size_t at = 0; (at = children.find("Kit/", at)) != std::string::npos; ++at) {
    files[children.substr(at, children.find('"', at) - at) + ".built"] = "-";
  }
  AddBundle("test", files);
  OpenLibrary();
  // After OpenLibrary, which replaces `assets` and with it any kinds added before.
  AddAnimationKinds(*assets);

  const auto built =
      Make<AssetLibrary>(AssetOrigins{MakeDiskFileSystem(ProgramFolder() + "/content"), dataFolder, http, work});
  AddDrawingKinds(*built, PixelDecoding::WhenDrawn);
  AddAudioKinds(*built, audio);
  assets->AddKind("built", [built](AssetSource source) -> AssetFinisher {
    return [built, key = source.key](AssetContext&) { return built->LoadNow(key); };
  });
  root = Instantiate(assets->LoadNow<Template>("Test/Stage"), container);
  RunFrames(1);
}

void Stage::ShowUi(const std::string& children) {
  Show(R"([{"name": "Canvas", "components": {"Canvas": {}}, "children": )" + children + "}]");
  root = root->Find("Canvas");
}

void Stage::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) RunFrame();
}

void Stage::Tap(Vec2 point) {
  input.Press(OnScreen(point));
  input.Release(OnScreen(point));
}

void Stage::Drag(Vec2 from, Vec2 to, int frames) {
  input.Press(OnScreen(from));
  for (int frame = 1; frame <= frames; ++frame) {
    input.Move(OnScreen(Lerp(from, to, Fraction(frame, frames))));
    RunFrame();
  }
}

}  // namespace platform
