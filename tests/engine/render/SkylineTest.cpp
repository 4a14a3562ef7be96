#include "engine/render/Skyline.h"

#include <gtest/gtest.h>

#include <random>

namespace vex {
namespace {

constexpr int kSide = 2048;

struct Size {
    int width = 0;
    int height = 0;
};

/// Where the rectangle now lies, if the page had room for it.
std::optional<Skyline::Corner> Place(Skyline& skyline, int width, int height) {
    const std::optional<Skyline::Spot> spot = skyline.Find(width, height);
    if (!spot)
        return std::nullopt;
    skyline.Lay(*spot, width, height);
    return spot->corner;
}

/// Lays each rectangle that fits, and checks that none leaves the page or lies over another.
/// Gives the share of the page that they cover.
double LayAll(Skyline& skyline, const std::vector<Size>& sizes) {
    std::vector<bool> taken(kSide * kSide);
    long covered = 0;
    for (const auto [width, height] : sizes) {
        const std::optional<Skyline::Corner> corner = Place(skyline, width, height);
        if (!corner)
            continue;
        EXPECT_GE(corner->x, 0);
        EXPECT_GE(corner->y, 0);
        EXPECT_LE(corner->x + width, kSide);
        EXPECT_LE(corner->y + height, kSide);
        for (int y = corner->y; y < std::min(corner->y + height, kSide); ++y)
            for (int x = corner->x; x < std::min(corner->x + width, kSide); ++x) {
                EXPECT_FALSE(taken[y * kSide + x]) << width << " x " << height;
                taken[y * kSide + x] = true;
            }
        covered += static_cast<long>(width) * height;
    }
    return static_cast<double>(covered) / (kSide * kSide);
}

TEST(SkylineTest, ATallPictureLeavesTheWidthBesideItForTheNext) {
    Skyline skyline(kSide);
    EXPECT_EQ(Place(skyline, 600, 1900)->x, 0);
    // Rows of the first one's height would have left no room below it.
    const std::optional<Skyline::Corner> beside = Place(skyline, 1448, 1448);
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->x, 600);
    EXPECT_EQ(beside->y, 0);
    // The lower edge steps down again where the first one ends.
    const std::optional<Skyline::Corner> under = Place(skyline, 2048, 148);
    ASSERT_TRUE(under);
    EXPECT_EQ(under->y, 1900);
    EXPECT_FALSE(Place(skyline, 1, 1));
}

TEST(SkylineTest, TheWheelsPicturesAtEverySizeOfItsOpeningShareOnePage) {
    // With their borders, in the order in which the wheel asks for them as it grows.
    const std::vector<Size> sizes = {
        {77, 77},   {160, 160}, {122, 122}, {37, 37},   {16, 15},   {10, 9},    {37, 37},
        {37, 37},   {37, 37},   {37, 37},   {95, 95},   {38, 38},   {25, 39},   {152, 37},
        {20, 21},   {12, 13},   {32, 27},   {27, 27},   {27, 27},   {302, 302}, {187, 187},
        {302, 72},  {21, 22},   {62, 52},   {25, 23},   {15, 13},   {317, 317}, {242, 242},
        {20, 18},   {12, 10},   {52, 52},   {52, 52},   {31, 27},   {19, 15},   {18, 23},
        {602, 602}, {72, 72},   {21, 19},   {13, 11},   {72, 72},   {72, 72},   {72, 72},
        {72, 72},   {372, 372}, {74, 74},   {48, 75},   {27, 32},   {28, 31},   {36, 32},
        {35, 41},   {22, 18},   {21, 27},   {632, 632}, {482, 482}, {602, 142}, {46, 59},
        {54, 59},   {58, 59},   {26, 39},   {34, 40},   {35, 40},   {34, 39},   {38, 39},
        {31, 39},   {122, 102}, {37, 47},   {21, 31},   {25, 31},   {42, 37},   {41, 48},
        {26, 21},   {25, 32},   {102, 102}, {102, 102}, {742, 742}, {146, 146}, {94, 148},
        {142, 142}, {142, 142}, {142, 142}, {142, 142}, {142, 142}, {52, 52},   {742, 742},
        {102, 102}, {27, 27},
    };
    Skyline skyline(kSide);
    long area = 0;
    for (const auto [width, height] : sizes)
        area += static_cast<long>(width) * height;
    EXPECT_DOUBLE_EQ(LayAll(skyline, sizes), static_cast<double>(area) / (kSide * kSide));
}

TEST(SkylineTest, LettersAndPicturesOfMixedSizesFillMostOfAPage) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> letter(8, 60);
    std::uniform_int_distribution<int> picture(30, 400);
    std::vector<Size> sizes;
    for (int i = 0; i < 6000; ++i)
        sizes.push_back(i % 10 ? Size{letter(random), letter(random)}
                               : Size{picture(random), picture(random)});
    Skyline skyline(kSide);
    EXPECT_GT(LayAll(skyline, sizes), 0.9);
}

} // namespace
} // namespace vex
