// The pictures load behind the studio logo: its own picture first, the
// others read by helpers while frames go on, and all of them (with the
// fonts and the long button) ready once the loading is finished.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "assets/asset_bank.h"
#include "frontend/menus.h"
#include "platform/pixmap.h"
#include "state/game_state.h"
#include "platform/image.h"
#include "platform/paths.h"
#include "support/headless_platform.h"

namespace {

class AssetLoading : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartHeadlessPlatform(true); }
  static void TearDownTestSuite() { PlatformShutdown(); }
};

TEST_F(AssetLoading, TheLogoComesFirstAndTheRestIsReadyWhenTheLoadingIsFinished) {
  LoadLogoPicture();
  ASSERT_NE(images[imgZorvat1], nullptr);
  EXPECT_EQ(images[imgGoblin], nullptr);
  StartLoadingAssetsFor(1);
  EXPECT_TRUE(PicturesLoadingBehind());
  // Frames a millisecond apart, for at most a minute on a busy machine.
  for (int frame = 0; frame < 60000 && PicturesLoadingBehind(); frame++) {
    Flip();
    ContinueLoadingAssets();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(PicturesLoadingBehind());
  FinishLoadingAssets();
  for (const ImageSpec& spec : imageTable) {
    const bool otherMode = spec.id == imgFundoTela0 || spec.id == imgFundoMenu0;
    EXPECT_EQ(images[spec.id] == nullptr, otherMode) << spec.file;
  }
  EXPECT_EQ(imgButton, images[imgButtonLongBlue]);
  EXPECT_NE(font20, nullptr);
}

// The title, the in-game menu and the save slots are laid out by the long
// button's size, even when their tables are built before its picture came.
TEST_F(AssetLoading, TheMenusAreLaidOutByTheButtonWhenItsPictureIsNotLoadedYet) {
  for (int id : {imgButtonLongBlue, imgButtonLongBluePressed}) {
    FreeImage(images[id]);
    images[id] = nullptr;
  }
  imgButton = imgButtonPressed = nullptr;
  BuildMenuTables();
  PixelMap button;
  std::string error;
  ASSERT_TRUE(LoadPixelMap(ContentPath("images\\buttonLong_blue.png"), button, error)) << error;
  const int w = button.width, h = button.height;
  ASSERT_GT(w, 0);
  for (int r = 0; r < 4; r++) {
    for (auto table : {ui.mainMenuTable, ui.gameMenuTable}) {
      EXPECT_EQ(table[r][menuX], std::to_string(416 - w / 2)) << r;
      EXPECT_EQ(table[r][menuY], std::to_string(317 - h / 2 + r * 60 - 90)) << r;
    }
  }
  for (int r = 0; r < 5; r++) {
    EXPECT_EQ(ui.saveSlotTable[r][menuX], std::to_string(416 - w / 2)) << r;
    EXPECT_EQ(ui.saveSlotTable[r][menuY], std::to_string(197 + 60 * r - h / 2)) << r;
  }
}

// Each picture of a batch gets its image, or its reason naming the file.
TEST_F(AssetLoading, ABatchHandsOverItsPicturesInOrderWithTheirErrors) {
  const std::string missing = ContentPath("images\\no such picture.png");
  ImageBatch* batch = StartImageBatch({{ContentPath("images\\hit.bmp"), 22, 24, 8, imageMasked},
                                       {missing, 0, 0, 1, 0},
                                       {ContentPath("images\\frame.png"), 0, 0, 1, imageMasked}});
  std::vector<std::string> errors;
  const std::vector<Image*> loaded = FinishImageBatch(batch, errors);
  ASSERT_EQ(loaded.size(), 3u);
  EXPECT_NE(loaded[0], nullptr);
  EXPECT_EQ(loaded[1], nullptr);
  EXPECT_NE(errors[1].find(missing), std::string::npos) << errors[1];
  ASSERT_NE(loaded[2], nullptr);
  EXPECT_EQ(loaded[2]->frames, 1);
  for (Image* image : loaded) FreeImage(image);
}

}  // namespace
