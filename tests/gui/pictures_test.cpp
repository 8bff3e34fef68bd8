// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

#include "Descriptions.h"
#include "JpegDecoder.h"
#include "Pictures.h"
#include "WindowBuilder.h"

#include <QImageReader>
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
    }
}

// The program decodes with libjpeg itself; the pixels must be those that Qt's
// own JPEG plugin gives.
TEST(Pictures, EveryAssetDecodesToQtsPixels)
{
    for (PictureAsset asset : {PictureAsset::PuppiesApart,
                               PictureAsset::PuppiesHugging,
                               PictureAsset::CarLightsDim,
                               PictureAsset::CarLightsBright,
                               PictureAsset::DiscLabel1,
                               PictureAsset::DiscLabel2}) {
        QFile file(assetPath(asset));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QImage ours = decodeJpeg(file.readAll());
        const QImage qts = QImageReader(assetPath(asset), "jpeg").read();
        ASSERT_FALSE(qts.isNull());
        EXPECT_EQ(ours.format(), qts.format()) << assetPath(asset).toStdString();
        EXPECT_TRUE(ours == qts) << assetPath(asset).toStdString();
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
    image.setPicture(Picture(decodePicture(QStringLiteral("/nonexistent.jpg"))));
    EXPECT_EQ(window.grab().toImage().pixelColor(20, 20), QColor(0x80, 0xFF, 0x80));
}

// The pictures decode on a worker while the controls are built; the window
// is whole, pictures included, before its Form_Load can run.
TEST(Pictures, EveryDescribedPictureIsInPlaceWhenTheWindowIsBuilt)
{
    VirtualClock clock;
    for (const WindowDescription* description : {&form1Description, &form2Description}) {
        QWidget window;
        buildWindow(window, *description, clock);
        for (const ControlDescription& control : description->controls) {
            if (control.kind != ControlKind::Image)
                continue;
            const auto* image = window.findChild<Image*>(QString::fromLatin1(control.name));
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->picture().isNull(), control.picture == PictureAsset::None)
                << description->name << "." << control.name;
        }
    }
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
