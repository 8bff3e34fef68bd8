// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include "JpegDecoder.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

struct AssetFile {
    PictureAsset asset;
    const char* path;
};

constexpr std::array<AssetFile, 6> assetFiles{{
    {PictureAsset::PuppiesApart, ":/assets/PuppiesApart.jpg"},
    {PictureAsset::PuppiesHugging, ":/assets/PuppiesHugging.jpg"},
    {PictureAsset::CarLightsDim, ":/assets/CarLightsDim.jpg"},
    {PictureAsset::CarLightsBright, ":/assets/CarLightsBright.jpg"},
    {PictureAsset::DiscLabel1, ":/assets/DiscLabel1.jpg"},
    {PictureAsset::DiscLabel2, ":/assets/DiscLabel2.jpg"},
}};

const AssetFile* fileOf(PictureAsset asset)
{
    const auto found = std::find_if(
        assetFiles.begin(), assetFiles.end(), [asset](const AssetFile& file) { return file.asset == asset; });
    return found == assetFiles.end() ? nullptr : &*found;
}

} // namespace

QString assetPath(PictureAsset asset)
{
    const AssetFile* file = fileOf(asset);
    return file ? QString::fromLatin1(file->path) : QString();
}

namespace {

// The pictures are all JPEG files.
QImage decodeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeJpeg(file.readAll());
}

QImage decodeAsset(PictureAsset asset)
{
    const AssetFile* file = fileOf(asset);
    return file ? decodeFile(QString::fromLatin1(file->path)) : QImage();
}

Picture pictureOf(const QImage& image)
{
    if (image.isNull())
        return {};
    return Picture(QPixmap::fromImage(image));
}

} // namespace

QPixmap decodePicture(const QString& path)
{
    const QImage image = decodeFile(path);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

Picture loadPicture(PictureAsset asset)
{
    return pictureOf(decodeAsset(asset));
}

// The assets in turn, each decoded by whichever thread takes it first: a
// worker that the scheduler starts late is not waited for.
struct PictureDecoding::Work {
    explicit Work(std::vector<PictureAsset> a) : assets(std::move(a)), images(assets.size()) {}

    void run()
    {
        for (std::size_t i; (i = next++) < assets.size();) {
            QImage image = decodeAsset(assets[i]);
            const std::lock_guard lock(mutex);
            images[i] = std::move(image);
            ++decoded;
            done.notify_all();
        }
    }

    const std::vector<PictureAsset> assets;
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::condition_variable done;
    std::vector<QImage> images;
    std::size_t decoded = 0;
};

PictureDecoding::PictureDecoding(std::vector<PictureAsset> assets) : work_(std::make_shared<Work>(std::move(assets)))
{
    std::thread([work = work_] { work->run(); }).detach();
}

std::map<PictureAsset, Picture> PictureDecoding::take()
{
    work_->run();
    std::unique_lock lock(work_->mutex);
    work_->done.wait(lock, [this] { return work_->decoded == work_->assets.size(); });
    std::map<PictureAsset, Picture> pictures;
    for (std::size_t i = 0; i < work_->assets.size(); ++i)
        pictures.emplace(work_->assets[i], pictureOf(work_->images[i]));
    return pictures;
}
