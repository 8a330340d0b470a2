/*
 * Packs a test's files into zips in memory and serves them to an asset library. AddBundle puts a
 * zip with the shipped files or behind the simulated transport, and lists it in the catalog.
 * OpenLibrary writes that catalog out and builds the library on it, so bundles come first.
 */
#include "tests/support/test_content.h"

#include "platform/assets/bundle.h"
#include "platform/net/transports.h"
#include "platform/scene/content_kinds.h"

namespace platform {
namespace {

// The CRC-32 that zip headers carry, taken bit by bit from the lowest; no bytes give 0.
uint32_t Crc32(const std::string& bytes) {
  uint32_t crc = ~0u;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
  }
  return ~crc;
}

// The lowest byte comes first: 258 in a width of 4 gives 2, 1, 0, 0.
std::string LittleEndian(uint64_t value, int width) {
  std::string bytes;
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

}  // namespace

std::string MakeZip(const std::map<std::string, std::string>& entries) {
  std::string body;
  std::string directory;
  for (const auto& [name, bytes] : entries) {
    // The 26 bytes that an entry's two headers share. The eight zeros include the method, 0 for
    // stored, so both sizes are the same; the name's length takes 4 bytes to cover an empty extra
    // field.
    const std::string facts = LittleEndian(10, 2) + std::string(8, '\0') + LittleEndian(Crc32(bytes), 4) +
                              LittleEndian(bytes.size(), 4) + LittleEndian(bytes.size(), 4) +
                              LittleEndian(name.size(), 4);
    // The body's size is this entry's offset, so it must be read before the entry is appended.
    directory += "PK\1\2" + LittleEndian(10, 2) + facts + std::string(10, '\0') + LittleEndian(body.size(), 4) + name;
    body += "PK\3\4" + facts + name + bytes;
  }
  const std::string count = LittleEndian(entries.size(), 2);
  return body + directory + "PK\5\6" + LittleEndian(0, 4) + count + count + LittleEndian(directory.size(), 4) +
         LittleEndian(body.size(), 6);
}

TestContent::TestContent() {
  http = MakeSimulatedTransport([this](const HttpRequest& request) {
    // Misses are noted in `requested` too.
    const auto found = served.find(requested.emplace_back(request.url.substr(kUrl.size())));
    return found == served.end() ? HttpResponse{404} : found->second;
  });
  container->BindInstance<SceneTree>(tree);
  container->BindInstance<IFileSystem>(dataFolder);
  container->BindInstance<IBackgroundWork>(work);
  container->BindInstance<IHttpTransport>(http);
  // A factory, as `assets` is null until OpenLibrary.
  container->BindFactory<AssetLibrary>([this](Container&) { return assets; });
}

TestContent::~TestContent() {
  loop.Shutdown();
}

void TestContent::AddBundle(const std::string& name, const std::map<std::string, std::string>& files, bool isShipped,
                            const std::vector<std::string>& dependencies) {
  const std::string zip = MakeZip(files);
  const std::string file = name + ".zip";
  if (isShipped) {
    shipped->Write(file, zip);
  } else {
    served[file] = {200, zip};
  }
  catalog["bundles"].Push(ToJson(BundleInfo{name, file, zip.size(), Sha256(zip), isShipped, dependencies}));
  for (const auto& [entry, bytes] : files) {
    // "UI/Button.template" has the key "UI/Button" and the kind "template".
    const size_t dot = entry.find('.');
    catalog["assets"].Push(ToJson(AssetInfo{entry.substr(0, dot), name, entry, entry.substr(dot + 1)}));
  }
}

void TestContent::OpenLibrary() {
  shipped->Write("catalog.json", catalog.Dump());
  assets = Make<AssetLibrary>(AssetOrigins{shipped, dataFolder, http, work, kUrl});
  AddContentKinds(*assets, registry);
}

void TestContent::RunFrame() {
  http->Poll();
  work->Poll();
  loop.Update(1.0 / 60);
  tree->Update(loop.DeltaTime());
  loop.Animate();
  tree->Animate(loop.DeltaTime());
  loop.EndFrame();
  // Before the layout, so that doomed nodes take no part in it.
  tree->DestroyDoomed();
  tree->Layout();
}

}  // namespace platform
