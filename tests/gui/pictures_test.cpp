#include "ProgramFixture.h"

#include "Pictures.h"

#include <QTemporaryDir>

namespace {

TEST(Pictures, EveryAssetIsBuiltInAndDecodesAtItsSize)
{
    const std::pair<PictureAsset, QSize> assets[] = {
        {PictureAsset::PuppiesApart, {392, 294}},
        {PictureAsset::PuppiesHugging, {392, 292}},
        {PictureAsset::CarLightsDim, {295, 108}},
        {PictureAsset::CarLightsBright, {300, 108}},
        {PictureAsset::DiscLabel1, {604, 517}},
        {PictureAsset::DiscLabel2, {584, 547}},
    };
    for (const auto& [asset, size] : assets) {
        const Picture picture = loadPicture(asset);
        EXPECT_EQ(picture.pixels().size(), size) << assetPath(asset).toStdString();
        EXPECT_FALSE(picture.description().isEmpty());
    }
}

TEST(Pictures, AFileThatCannotBeDecodedGivesNoPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile source(assetPath(PictureAsset::PuppiesApart));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray jpeg = source.readAll();

    const std::pair<const char*, QByteArray> files[] = {
        {"empty.jpg", QByteArray()},
        {"garbage.jpg", QByteArray(4096, '\x5a')},
        {"header-only.jpg", jpeg.left(200)},
        {"scrambled.jpg", jpeg.left(20) + QByteArray(jpeg.size() - 20, '\xff')},
    };
    for (const auto& [name, bytes] : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        EXPECT_TRUE(decodePicture(file.fileName()).isNull()) << name;
    }
    EXPECT_TRUE(decodePicture(dir.filePath("missing.jpg")).isNull());
}

TEST(Pictures, AnImageWithoutAPictureShowsWhatLiesBehindIt)
{
    QWidget window;
    window.resize(40, 40);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0xFF, 0x80));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    Image image(&window);
    image.setGeometry(10, 10, 20, 20);
    image.setPicture(Picture(decodePicture(QStringLiteral("/nonexistent.jpg")), QString()));
    EXPECT_EQ(window.grab().toImage().pixelColor(20, 20), QColor(0x80, 0xFF, 0x80));
}

using SharedPictures = Program;

TEST_F(SharedPictures, ImagesNamingTheSameAssetShareOneDecodedPicture)
{
    Form1& f = form1();
    for (const Image* dim : {f.Image7, f.Image10, f.Image11})
        EXPECT_TRUE(samePicture(dim->picture(), f.Image5->picture())) << dim->objectName().toStdString();
    for (const Image* bright : {f.Image8, f.Image9})
        EXPECT_TRUE(samePicture(bright->picture(), f.Image6->picture())) << bright->objectName().toStdString();
    EXPECT_FALSE(samePicture(f.Image5->picture(), f.Image6->picture()));
}

// A picture decoded again would be a new pixmap; every picture on show is
// one that a hidden source already held.
TEST_F(SharedPictures, TicksAndClicksHandOverDecodedPicturesOnly)
{
    Form1& f = form1();
    Form2& title = toTitle();
    toExercise();
    const std::set<qint64> decoded = {
        f.Image1->picture().cacheKey(),
        f.Image2->picture().cacheKey(),
        f.Image5->picture().cacheKey(),
        f.Image6->picture().cacheKey(),
        title.a->picture().cacheKey(),
        title.b->picture().cacheKey(),
    };
    for (int round = 0; round < 12; ++round) {
        if (round % 4 == 3)
            wrongAnswer();
        else
            correctAnswer();
        for (int step = 0; step < 10; ++step) {
            advance(170);
            for (const Image* display : {f.Image3, f.Image4, title.c}) {
                if (!display->picture().isNull()) {
                    EXPECT_TRUE(decoded.count(display->picture().cacheKey())) << display->objectName().toStdString();
                }
            }
        }
    }
}

} // namespace
