// The installed icons must be the window's 32 x 32 picture enlarged by whole
// pixels: Qt reads both files here, so a fault in our own XPM reader or PNG
// writer (a row out of order, a smoothed edge, a lost transparency) shows.
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace {

QImage premultiplied(const QImage& image)
{
    // Transparent pixels may differ in their colour bits; premultiplying
    // makes them all zero, so the comparison sees only what is drawn.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class IconTest : public testing::TestWithParam<int> {};

TEST_P(IconTest, IsThePictureScaledByWholePixels)
{
    const int size = GetParam();
    const QImage picture(QStringLiteral(VARNEL_XPM));
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(picture.size(), QSize(32, 32));

    const QImage icon(QStringLiteral(VARNEL_ICON_DIR "/org.varnel.Varnel-%1.png").arg(size), "PNG");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(premultiplied(icon),
              premultiplied(picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, IconTest, testing::Values(32, 64, 128, 256),
                         [](const testing::TestParamInfo<int>& info) {
                             return "px" + std::to_string(info.param);
                         });

} // namespace
