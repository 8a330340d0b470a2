/*
 * Runs the whole game in one process on simulated time, which passes only as frames are asked for.
 * RunFrame is the core: it moves the time, lets the engine run and collects the sounds, and waits,
 * taps and drags are all built from it. Game() starts the engine when one is needed, and Quit or
 * Kill drops it, while files, clock, network and records stay with the driver for the next start.
 * Looking at the screen goes through a ScreenInspector made afresh for each question.
 */
#include "tools/drive/driver.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/settings.h"
#include "core/panels/top_panel_view.h"
#include "core/providers/log_sinks.h"
#include "platform/assets/asset_library.h"
#include "platform/json/enum_names.h"
#include "platform/net/transports.h"
#include "platform/render/renderer.h"
#include "platform/text/format.h"
#include "tools/drive/control.h"
#include "tools/drive/local_backend.h"
#include "tools/drive/showcase/showcase.h"

namespace drive {
namespace {

/// Made up from the seed, for a backend that only this process can reach.
AppSettings LocalSettings(uint64_t seed) {
  // The inverted seed gives other numbers than the driver's own generator, which uses the seed
  // itself. The values are drawn in the order of the fields, so a new field in between changes
  // those after it. A UUID has 36 characters, hence the cuts leave 12, 12 and 6.
  SeededRandom random(~seed);
  return {.backendUrl = "http://127.0.0.1/",
          .appId = random.NextUuid(),
          .appToken = random.NextUuid(),
          .attributionAndroidToken = random.NextUuid().substr(24),
          .attributionIosToken = random.NextUuid().substr(24),
          .attributionRevenueEventToken = random.NextUuid().substr(30)};
}

/// The crash log, the game's only sink, loses the levels; whoever drives must be able to tell an error.
class LevelledSink : public core::IAppDebugProviderWorker {
 public:
  void Init() override {}
  void Write(LogLevel level, std::string_view line) override { platform::Log(level, line); }
};

int FramesIn(Seconds duration) {
  // Rounds up, so half a frame counts as one. The small deduction keeps an error in the division,
  // such as 3.0000000001 for three frames, from adding a fourth. Zero gives no frames, and neither
  // does a negative duration.
  return static_cast<int>(std::ceil(duration / Driver::kFrame - 1e-6));
}

Handle<Node> First(const ScreenInspector& screen, std::string_view selector) {
  const std::vector<Handle<Node>> matches = Select(screen, selector);
  if (matches.empty()) throw DriveError(Format("No visible node matches {0}", selector));
  return matches.front();
}

// Depth first: the node's own text, then that of its children in their order. A hidden node hides
// everything below it.
std::optional<std::string> FirstText(const ScreenInspector& screen, const Node& node) {
  if (!screen.IsVisible(node)) return std::nullopt;
  if (auto text = ScreenInspector::GetText(node)) return text;
  for (const Ref<Node>& child : node.GetChildren()) {
    if (auto text = FirstText(screen, *child)) return text;
  }
  return std::nullopt;
}

Json Describe(const ScreenInspector& screen, const Node& node) {
  Json components = Json::Array();
  for (const std::string& name : ComponentNames(node)) components.Push(name);
  const Rect rect = screen.GetRect(node);
  Json pixels = Json::Array();
  // Left, top, width and height, not two corners.
  for (const float value : {rect.min.x, rect.min.y, rect.Size().x, rect.Size().y}) pixels.Push(std::lround(value));
  const std::optional<std::string> text = ScreenInspector::GetText(node);
  return Json::Object({{"path", node.GetPath()},
                       {"components", components},
                       {"text", text ? Json(*text) : Json()},
                       {"rect", pixels},
                       {"tappable", screen.IsTappable(node)}});
}

double ResidentMegabytes() {
  uint64_t pages = 0;
  // Both figures go into the same variable, so the second one, the resident pages, is what
  // remains. If the file cannot be read it stays 0.
  std::ifstream("/proc/self/statm") >> pages >> pages;  // the second figure
  // The product comes before the shift: 25600 pages of 4096 bytes are 102400 KiB, and so 100 MB.
  return static_cast<double>(pages * sysconf(_SC_PAGESIZE) >> 10) / 1024;
}

template <class Record>
std::span<const Record> Latest(const std::vector<Record>& records) {
  constexpr size_t kLinesInStory = 60;
  // The smaller of the two, because a span must not be asked for more elements than it has.
  return std::span(records).last(std::min(records.size(), kLinesInStory));
}

}  // namespace

/// Made at the first screenshot: most runs never draw.
struct Driver::Camera {
  Window window{{.offscreen = true}};
  Renderer renderer{window};
};

// An empty backend URL chooses the backend in this process, with made-up settings; any other URL
// is reached through curl. Without a data folder the files live in memory and end with the driver.
Driver::Driver(const DriverOptions& options)
    : seed(options.seed),
      settings(Make<AppSettings>(options.backendUrl.empty() ? LocalSettings(options.seed)
                                                            : LoadSettings(options.backendUrl))),
      random(Make<SeededRandom>(options.seed)),
      files(options.dataFolder.empty() ? MakeMemoryFileSystem() : MakeDiskFileSystem(options.dataFolder)),
      device(Make<DesktopDevice>(Reach::Simulated, files, random)),
      contentFolder(options.contentFolder.empty() ? ProgramFolder() : options.contentFolder),
      logCapture([this](LogLevel level, std::string_view text) { log.push_back({time, level, std::string(text)}); }) {
  const bool isLocal = options.backendUrl.empty();
  // Against a backend elsewhere the clock starts at the real time; after that it moves with the
  // frames here too.
  if (!isLocal) clock->Set(Make<SystemClock>()->UtcNow());
  // The network reads the driver's time through the lambda, so its records carry simulated
  // seconds.
  network = Make<Network>(isLocal ? StartLocalBackend(options) : MakeCurlTransport(Polling::UntilIdle),
                          settings->backendUrl, [this] { return time; });
}

// Stands here because Camera is complete only in this file, and destroying the pointer to it needs
// that.
Driver::~Driver() = default;

// The backend reads the same clock as the game, so both agree on the time even after "moveClock".
// It belongs to the driver, so it lives on when the game is quit or killed.
Ref<IHttpTransport> Driver::StartLocalBackend(const DriverOptions& options) {
  localBackend = std::make_unique<backend::Backend>(
      backend::Settings{.appId = settings->appId,
                        .appToken = settings->appToken,
                        .dataFolder = options.dataFolder.empty() ? "" : options.dataFolder + "/backend",
                        .servedFolder = contentFolder + "/served",
                        .rulesFolder = contentFolder + "/rules",
                        .baseUrl = settings->backendUrl,
                        .seed = options.seed,
                        .clock = [this] { return clock->UnixSeconds(); }});
  return MakeSimulatedTransport(
      [this](const HttpRequest& request) { return AskLocalBackend(*localBackend, settings->backendUrl, request); });
}

// Nearly everything that looks at the game comes through here, so the first such call after
// construction, Quit or Kill starts it.
Engine& Driver::Game() {
  if (engine) return *engine;
  auto started = std::make_unique<Engine>(
      Outside{.settings = settings,
              .clock = clock,
              .random = random,
              .http = network,
              .work = MakeSimulatedWork(),
              .files = files,
              .content = runsShowcase ? ShowcaseContent() : MakeDiskFileSystem(contentFolder + "/content"),
              .audio = audio,
              .device = device});
  // Bound before the start, so that it is in place for whatever the start resolves.
  started->container->Bind<core::IAppDebugProviderWorker, LevelledSink>();
  (runsShowcase ? StartShowcase : StartGame)(*started);
  // Kept only once the start has succeeded. If that throws, `engine` stays empty and the next call
  // tries again.
  engine = std::move(started);
  return *engine;
}

void Driver::Quit() {
  if (engine) engine->Quit();
  Kill();
}

// Drops the engine without its Quit, so nothing that it does on quitting takes place.
void Driver::Kill() {
  if (!engine) return;
  engine.reset();
  // A new device for the next start, on the same files, and with the old journal so that its
  // records go on.
  device = Make<DesktopDevice>(Reach::Simulated, files, random, device->journal);
}

// Quits first because the choice of content is made only when an engine starts.
void Driver::SwitchToShowcase() {
  Quit();
  runsShowcase = true;
}

void Driver::RunFrame(Seconds elapsed, const std::function<void()>& readInput) {
  Engine& game = Game();
  // Time moves before the frame runs, so what the frame logs or requests carries the time of its
  // end; the sounds below get the same.
  time += elapsed.count();
  // The clock counts whole microseconds, while `time` keeps the unrounded sum, so over many frames
  // the two can drift slightly apart.
  clock->Advance(std::chrono::round<std::chrono::microseconds>(elapsed));
  game.RunFrame(elapsed, readInput);
  for (RecordingAudioOutput::Played& played : audio->TakePlayed()) {
    played.time = time;
    sounds.push_back(std::move(played));
  }
}

void Driver::Step(Seconds duration) {
  for (int frames = FramesIn(duration); frames > 0; --frames) RunFrame(kFrame);
}

// One frame of the full length, where Step would divide it into many.
void Driver::LongFrame(Seconds duration) {
  RunFrame(duration);
}

// The condition is tested before each frame, so one that already holds costs no time. A patience
// of three frames means three frames and four tests, the last of them just before the error.
void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, Seconds patience) {
  for (int frames = FramesIn(patience); !condition(); --frames) {
    if (frames <= 0) throw DriveError(Format("Waited in vain, {0} s, for {1}", patience.count(), what));
    RunFrame(kFrame);
  }
}

Handle<Node> Driver::Wait(std::string_view selector, Seconds patience) {
  WaitUntil([&] { return IsVisible(selector); }, selector, patience);
  // No frame has run since the condition held, so the node is still there.
  return Find(selector);
}

void Driver::WaitGone(std::string_view selector, Seconds patience) {
  WaitUntil([&] { return !IsVisible(selector); }, Format("{0} to go", selector), patience);
}

void Driver::WaitTappable(std::string_view selector, Seconds patience) {
  try {
    WaitUntil([&] { return IsTappable(selector); }, Format("{0} to be interactable", selector), patience);
  } catch (const DriveError&) {
    TapPoint(selector);  // has the better reason, if the node is missing or covered
    // Reached when TapPoint does find a point: the node lies open but its press handler takes no
    // taps, and the timeout is the right message.
    throw;
  }
}

// The point holds for the present frame; after another one the node may have moved.
Vec2 Driver::TapPoint(std::string_view selector) {
  const ScreenInspector screen(*Game().tree);
  const Handle<Node> node = First(screen, selector);
  if (const std::optional<Vec2> point = screen.FindTapPoint(*node)) return *point;
  const Handle<Node> cover = screen.FindCover(*node);
  throw DriveError(Format("{0} is covered by {1}", node->GetPath(), cover ? cover->GetPath() : "something"));
}

// The release comes in the frame after the hold is over. With a duration of one frame, Step gets
// zero and press and release fall in neighbouring frames.
void Driver::HoldAt(Vec2 point, Seconds duration) {
  // RunFrame calls Game() before it reads the input, so `engine` is set by the time the lambda
  // uses it.
  RunFrame(kFrame, [&] { engine->input.Press(point); });
  Step(duration - kFrame);
  RunFrame(kFrame, [&] { engine->input.Release(point); });
}

void Driver::DragFrom(Vec2 start, Vec2 by) {
  constexpr int kMovingFrames = 12;
  constexpr int kRestingFrames = 6;
  RunFrame(kFrame, [&] { engine->input.Press(start); });
  for (int frame = 1; frame <= kMovingFrames + kRestingFrames; ++frame) {
    // Frame 3 is a quarter of the way and frame 12 the end; the minimum keeps the frames 13 to 18
    // there, so the pointer rests before it is released.
    RunFrame(kFrame,
             [&] { engine->input.Move(start + by * std::min(static_cast<float>(frame) / kMovingFrames, 1.0f)); });
  }
  RunFrame(kFrame, [&] { engine->input.Release(start + by); });
}

std::vector<Handle<Node>> Driver::FindAll(std::string_view selector) {
  return Select(ScreenInspector(*Game().tree), selector);
}

Handle<Node> Driver::Find(std::string_view selector) {
  return First(ScreenInspector(*Game().tree), selector);
}

// Looks at the first match, as Tap's search does, but answers false where that would throw. A node
// with a press handler must take taps itself; for others, such as a label on a button, it is
// enough that some point of it can be reached.
bool Driver::IsTappable(std::string_view selector) {
  const ScreenInspector screen(*Game().tree);
  const std::vector<Handle<Node>> matches = Select(screen, selector);
  if (matches.empty()) return false;
  const Node& node = *matches.front();
  return node.GetComponent<PressHandler>() ? screen.IsTappable(node) : screen.FindTapPoint(node).has_value();
}

std::string Driver::Text(std::string_view selector) {
  const ScreenInspector screen(*Game().tree);
  const Handle<Node> node = First(screen, selector);
  if (const std::optional<std::string> text = FirstText(screen, *node)) return *text;
  throw DriveError(node->GetPath() + " shows no text");
}

// The label groups its digits with commas: "1,234" is read as 1234. Empty while no top panel
// exists.
std::optional<uint64_t> Driver::CoinsOnPanel() {
  const auto panel = Game().tree->FindComponent<core::TopPanelView>();
  if (!panel) return std::nullopt;
  std::string digits = ScreenInspector::GetText(*panel->GetNode().Find("Bar/Coins/Label")).value();
  std::erase(digits, ',');
  return std::stoull(digits);
}

Json Driver::Tree() {
  const ScreenInspector screen(*Game().tree);
  Json nodes = Json::Array();
  for (const Handle<Node>& node : screen.GetVisibleNodes()) nodes.Push(Describe(screen, *node));
  return nodes;
}

void Driver::Draw() {
  if (!camera) camera = std::make_unique<Camera>();
  camera->renderer.Draw(*Game().tree);
}

void Driver::Shot(const std::string& file) {
  // Made absolute first, since a bare file name has an empty parent, which cannot be created.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  if (!camera) camera = std::make_unique<Camera>();
  camera->renderer.Capture(*Game().tree).SavePng(file);
}

// Starts the game if none runs. The textures are 0 until something has been drawn, and the objects
// are counted for the whole process.
Json Driver::Stats() {
  const Engine& game = Game();
  return Json::Object({{"tasks", game.loop.LiveTaskCount()},
                       {"tweens", game.loop.TickerCount()},
                       {"nodes", game.tree->NodeCount()},
                       {"objects", Object::LiveCount()},
                       {"textures", camera ? camera->renderer.GetStats().textures : 0},
                       {"assets", game.assets->LiveCount()},
                       {"assetLoads", game.assets->LoadCount()},
                       {"residentMb", ResidentMegabytes()}});
}

// Commands run one at a time in the order of their keys, so those ahead of a failing one have
// already taken effect. What the backend answers is gathered into one object, without its "ok".
Json Driver::Control(const Json& commands) {
  Json read = Json::Object();
  for (const auto& [name, argument] : commands.Members()) {
    if (ControlOutside(*this, name, argument)) continue;
    if (!localBackend) throw DriveError(Format("\"{0}\" needs the backend in this process", name));
    const Json answer = Json::Parse(localBackend->Control(Json::Object({{name, argument}}).Dump()));
    if (!answer["ok"].AsBool()) throw DriveError(answer["error"].ToText());
    for (const auto& [key, value] : answer.Members()) {
      if (key != "ok") read.Set(key, value);
    }
  }
  return read;
}

std::string Driver::Story() {
  std::string story = "--- Requests\n";
  for (const Ref<SentRequest>& request : Latest(network->requests)) {
    story += Format("{0,8:F2} {1} {2}\n", request->time, request->path,
                    request->status ? std::to_string(*request->status) : "(out)");
  }
  story += "--- Log\n";
  for (const LogLine& line : Latest(log))
    story += Format("{0,8:F2} {1}: {2}\n", line.time, EnumName(line.level), line.text);
  // Stops here when no game runs, because Tree() would start one just to describe it.
  if (!IsRunning()) return story;
  story += Format("--- On screen at {0:F2}: what has a text or takes taps\n", Time());
  // `nodes` is named so that it outlives the loop over its items.
  for (const Json nodes = Tree(); const Json& node : nodes.Items()) {
    const bool isTappable = node["tappable"].AsBool();
    if (!isTappable && node["text"].IsNull()) continue;
    story += Format("{0} {1}\n", node["path"].AsString(), isTappable ? "(tappable)" : node["text"].Dump());
  }
  return story;
}

}  // namespace drive
