/*
 * Checks what ends up on screen, from the order of draw items to single pixels, along with image
 * decoding and the packing of rectangles into a page. Scenes are described in JSON, captured into
 * a bitmap by an offscreen renderer, and probed at points or by the bounding box of what was
 * drawn. The sprite and packer tests need no scene. Expected coordinates follow from a 1280 by 720
 * picture with the origin of the scene at its centre.
 */
#include <gmock/gmock.h>

#include "platform/device/background_work.h"
#include "platform/render/renderer.h"
#include "tests/support/stage.h"

namespace platform {
namespace {

using DrawOrderTest = Stage;

TEST_F(DrawOrderTest, WorldThenCanvasesByOrderThenByPlaceInTheTree) {
  Show(R"([
    {"name": "Popups", "components": {"Canvas": {"order": 200}, "Image": {}}},
    {"name": "Screen", "components": {"Canvas": {}, "Image": {}}, "children": [
      {"name": "Raised", "components": {"Canvas": {"mode": "nested", "order": 5}, "Image": {}}},
      {"name": "Later", "components": {"Image": {}}},
      {"name": "Faded", "opacity": 0, "components": {"Image": {}}}]},
    {"name": "NoCanvas", "components": {"Image": {}}},
    {"name": "Front", "components": {"SpriteRenderer": {"sprite": "Kit/Coin", "order": 999}}},
    {"name": "Figure", "components": {"SortingGroup": {"order": 10}}, "children": [
      {"name": "Head", "components": {"SpriteRenderer": {"sprite": "Kit/Coin", "order": 1}}},
      {"name": "Body", "components": {"SpriteRenderer": {"sprite": "Kit/Coin"}}}]},
    {"name": "Panel", "components": {"Canvas": {"mode": "world", "order": 5}, "Image": {}}},
    {"name": "Back", "components": {"SpriteRenderer": {"sprite": "Kit/Coin"}}}])");
  DrawList list;
  std::vector<std::string> names;
  // World items come first by order: Back 0, Panel 5, the Figure group 10 and Front 999. Inside
  // the group Body 0 precedes Head 1, whatever their place in the tree. Then come the screen
  // canvases, where the nested Raised with order 5 is lifted above its later sibling. Faded is
  // missing for its zero opacity, and NoCanvas because an Image needs a canvas.
  for (const DrawItem& item : list.Rebuild(*tree)) names.push_back(item.visual->GetNode().GetName());
  EXPECT_THAT(names,
              testing::ElementsAre("Back", "Panel", "Body", "Head", "Front", "Screen", "Later", "Raised", "Popups"));
}

class DrawingTest : public Stage {
 protected:
  void Capture() { picture = renderer.Capture(*tree); }
  // Takes an offset from the centre with y pointing up, whereas bitmap rows run downwards, hence
  // the subtraction.
  Pixel PixelAt(int x, int y) const { return picture.At(picture.width / 2 + x, picture.height / 2 - y); }

  /// The box around everything that is not black.
  Rect Ink() const {
    std::optional<Rect> ink;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const Rect pixel{{float(x), float(y)}, {x + 1.f, y + 1.f}};
        // Looks at the red channel alone, so it suits white or red shapes on black. The threshold
        // of half brightness keeps faint antialiased edges out of the box.
        if (picture.At(x, y).r > 127) ink = ink.value_or(pixel).Union(pixel);
      }
    }
    // An entirely black picture yields an empty rectangle.
    return ink.value_or(Rect{});
  }

  // Wider than the screen, so that everything is drawn through a letterbox.
  Window window{{.size = {1400, 720}, .offscreen = true}};
  // Must follow window, since members are initialised in the order they are declared.
  Renderer renderer{window};
  Bitmap picture;
};

TEST_F(DrawingTest, FillsClipsAndBlends) {
  ShowUi(R"([{"name": "Back", "anchor": "stretch", "components": {"Image": {"color": "#0000ff"}}},
    {"name": "Bar", "size": [200, 20], "components": {"Image": {"color": "#00ff00", "fillAmount": 0.25}}},
    {"name": "Clip", "size": [40, 40], "position": [0, 100], "opacity": 0.5, "components": {"Clip": {}}, "children": [
      {"name": "Big", "size": [400, 400], "components": {"Image": {"color": "#ff0000"}}}]},
    {"name": "Light", "size": [40, 40], "position": [0, -100],
     "components": {"Image": {"color": "#ff0000", "additive": true}}}])");
  Capture();
  constexpr Pixel kBlue{0, 0, 255, 255};
  // The window is 1400 wide, so the capture leaves out the bars at its sides.
  EXPECT_EQ(picture.width, 1280);
  // The bar spans -100 to 100, and a quarter of its 200 pixels ends at -50: pixel -51 is filled,
  // pixel -50 is not.
  EXPECT_EQ(PixelAt(-51, 0), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(PixelAt(-50, 0), kBlue);
  // The clip cuts its 400 pixel child down to 20 pixels either side of the centre, so 19 is inside
  // and 20 outside. Half opacity mixes red and blue evenly.
  EXPECT_NEAR(PixelAt(19, 100).r, 128, 2);
  EXPECT_NEAR(PixelAt(19, 100).b, 128, 2);
  EXPECT_EQ(PixelAt(20, 100), kBlue);
  // Additive red leaves the blue beneath it untouched, which gives magenta.
  EXPECT_EQ(PixelAt(0, -100), (Pixel{255, 0, 255, 255}));
}

TEST_F(DrawingTest, DigitsStandInTheMiddleOfTheirBox) {
  ShowUi(R"([{"name": "Win", "size": [600, 200],
              "components": {"Text": {"font": "Kit/Display", "fontSize": 100, "text": "808"}}}])");
  Capture();
  EXPECT_NEAR(Ink().Center().x, 640, 1.5f);
  EXPECT_NEAR(Ink().Center().y, 360, 1.5f);
  EXPECT_NEAR(Ink().Size().y, 72, 8);
}

TEST_F(DrawingTest, TheWorldHasAHundredPixelsToTheUnit) {
  Show(R"([{"name": "Mask", "size": [2, 1], "pivot": [0, 0.5], "position": [-1, 0], "scale": [0.25, 1],
            "components": {"Mask": {}}},
    {"name": "Bar", "size": [2, 0.4], "components": {"SpriteRenderer": {"sprite": "Kit/White", "mask": "../Mask"}}},
    {"name": "Label", "position": [1, 1], "active": false,
     "components": {"WorldText": {"font": "Kit/Display", "fontSize": 100, "text": "8"}}}])");
  Capture();
  // The mask starts at -1 and is 2 * 0.25 = 0.5 units wide, so it shows the bar from -1 to -0.5,
  // which is 640 - 100 = 540 to 640 - 50 = 590. The bar's height of 0.4 units makes 40 pixels
  // around 360.
  EXPECT_EQ(Ink(), (Rect{{540, 340}, {590, 380}}));

  At("Bar").SetActive(false);
  At("Label").SetActive(true);
  Capture();
  // One unit right and one up from the centre is (640 + 100, 360 - 100).
  EXPECT_LT((Ink().Center() - Vec2{740, 260}).Length(), 2);
  EXPECT_NEAR(Ink().Size().y, 72, 8);
}

TEST_F(DrawingTest, ClearPixelsLeaveNoFringeAndReleasedSpritesNoTexture) {
  ShowUi(R"([{"name": "Back", "anchor": "stretch", "components": {"Image": {}}},
             {"name": "Dot", "size": [90, 90], "components": {"Image": {}}}])");
  // A single opaque white pixel with clear ones around it, stretched over a white backdrop. If the
  // colour of the clear pixels bled into the scaled edges, a darker ring would show in the row
  // scanned below.
  Bitmap dot(3, 3);
  dot.At(1, 1) = {255, 255, 255, 255};
  Get<ui::Image>("Dot").SetSprite(Sprite::FromImageFile(dot.EncodePng()));
  Capture();
  for (int x = -50; x <= 50; ++x) EXPECT_GE(PixelAt(x, 0).r, 253) << x;
  EXPECT_EQ(renderer.GetStats().textures, 1);

  // The texture goes as soon as the sprite is released, with no further capture needed.
  Get<ui::Image>("Dot").SetSprite(nullptr);
  EXPECT_EQ(renderer.GetStats().textures, 0);
}

TEST(SpriteTest, DecodesAJpeg) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes; a plain C string would end at the first of them.
  const std::string quantization = "\xFF\xD8\xFF\xDB\x00\x43\x00"s + std::string(64, 3);
  const std::string brickRed =
      "\xFF\xC0\x00\x11\x08\x00\x08\x00\x10\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00\xFF\xC4\x00\x15\x00\x01\x01\x00"
      "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x07\xFF\xC4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00"
      "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xC4\x00\x16\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x00\x00\x00\x00\x00\x07\x08\xFF\xC4\x00\x14\x11\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x00\x00\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00\x8E\x22\x8D\x9A\x03\xFF\xD9"s;
  const Bitmap picture = Bitmap::Decode(quantization + brickRed);
  ASSERT_EQ((PixelSize{picture.width, picture.height}), (PixelSize{16, 8}));
  const Pixel last = picture.pixels.back();
  // JPEG is lossy, so the colour is compared with a small tolerance.
  EXPECT_NEAR(last.r, 200, 2);
  EXPECT_NEAR(last.g, 50, 2);
  EXPECT_NEAR(last.b, 20, 2);
  EXPECT_TRUE(picture.IsOpaque());
}

TEST_F(DrawingTest, InAWindowOnlyBackdropsDoNotWaitForTheBackground) {
  ShowUi(R"([{"name": "Backdrop", "anchor": "stretch", "components": {"Image": {}}},
             {"name": "Large", "size": [600, 600], "components": {"Image": {}}},
             {"name": "Small", "size": [60, 60], "components": {"Image": {}}}])");
  constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
  Get<ui::Image>("Backdrop").SetSprite(Make<Sprite>(Bitmap(1280, 720, kRed).EncodePng()));
  Get<ui::Image>("Large").SetSprite(Make<Sprite>(Bitmap(600, 600, kGreen).EncodePng()));
  Get<ui::Image>("Small").SetSprite(Make<Sprite>(Bitmap(60, 60, kBlue).EncodePng()));
  // Simulated work waits for Poll, which lets the test look at the picture before and after
  // decoding.
  const Ref<IBackgroundWork> background = MakeSimulatedWork();
  Renderer unhurried(window, background);
  unhurried.WarmUp();

  picture = unhurried.Capture(*tree);
  // The backdrop has been decoded at once, but the two smaller images are still waiting, so red
  // shows at both points.
  EXPECT_EQ(PixelAt(0, 0), kRed);
  EXPECT_EQ(PixelAt(100, 0), kRed);

  background->Poll();
  picture = unhurried.Capture(*tree);
  // Small reaches 30 pixels from the centre and Large 300, so x = 0 hits Small and x = 100 hits
  // Large alone.
  EXPECT_EQ(PixelAt(0, 0), kBlue);
  EXPECT_EQ(PixelAt(100, 0), kGreen);

  // Its smaller copy takes another decoding, and it does not blink meanwhile.
  At("Large").SetScale(0.4f);
  // At 0.4 the image is 240 pixels wide and reaches 120 from the centre, so x = 100 still lies on
  // it. The old picture has to stay in use until the new decoding is done.
  picture = unhurried.Capture(*tree);
  EXPECT_EQ(PixelAt(100, 0), kGreen);
}

TEST(SpriteTest, RefusesDownloadsThatAreNotSoundPictures) {
  const std::string sound = Bitmap(64, 32, {1, 2, 3, 255}).EncodePng();
  EXPECT_EQ(Sprite::FromImageFile(sound)->GetSize(), (Vec2{64, 32}));

  using namespace std::string_literals;
  // A PNG stores its width in bytes 16 to 19, so a cut at 18 falls inside the header and the
  // replacement sets an enormous width. The cut at 50 leaves the header whole but the data after
  // it incomplete.
  const std::pair<std::string, std::string> cases[] = {
      {"", "neither"},
      {"<html>Not found</html>", "neither"},
      {sound.substr(0, 18), "ends inside"},
      {sound.substr(0, 50), "damaged"},
      {std::string(sound).replace(16, 4, "\xFF\xFF\xFF\xFF"), "a side must be"},
      {"\xFF\xD8\xFF\xE0\0\2\xFF\xC0\0\x11\x08\xFF\xFF\xFF\xFF"s, "65535x65535"},
      {"\xFF\xD8\xFF\xE0\xFF\xFF"s, "ends inside"}};
  for (const auto& [file, reason] : cases) {
    EXPECT_THAT([&] { Sprite::FromImageFile(file); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
  }
}

TEST(ShelfPackerTest, NeverOverlapsAndGetsAllItsSpaceBack) {
  ShelfPacker packer({256, 256});
  std::vector<PixelRect> taken;
  for (int i = 0; i < 2000; ++i) {
    // Sides run from 5 to 64, in a fixed sequence that makes a failure repeatable.
    const auto place = packer.Take({5 + i * 37 % 60, 5 + i * 53 % 60});
    if (!place) {
      // When there is no room, one rectangle is given back, picked by i so that gaps open in
      // varying places.
      const auto leaving = taken.begin() + i % std::ssize(taken);
      packer.Return(*leaving);
      taken.erase(leaving);
      continue;
    }
    ASSERT_LE(std::max(place->x + place->width, place->y + place->height), 256);
    for (const PixelRect& other : taken) {
      // Strict comparisons allow rectangles to share an edge.
      ASSERT_FALSE(place->x < other.x + other.width && other.x < place->x + place->width &&
                   place->y < other.y + other.height && other.y < place->y + place->height);
    }
    taken.push_back(*place);
  }
  for (const PixelRect& place : taken) packer.Return(place);
  // The full page fits only if returned space is merged again and not left in fragments.
  EXPECT_TRUE(packer.Take({256, 256}));
}

}  // namespace
}  // namespace platform
