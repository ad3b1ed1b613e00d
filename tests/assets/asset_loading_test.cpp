// The pictures load behind the studio logo: its own picture first, the
// others read by helpers while frames go on, and all of them (with the
// fonts and the long button) ready once the loading is finished.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "assets/asset_bank.h"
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
