#include "Pictures.h"

#include "JpegDecoder.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace {

struct AssetFile {
    PictureAsset asset;
    const char* path;
    const char16_t* description;
};

constexpr std::array<AssetFile, 6> assetFiles{{
    {PictureAsset::PuppiesApart, ":/assets/PuppiesApart.jpg", u"Δύο κουτάβια κάθονται το ένα απέναντι στο άλλο"},
    {PictureAsset::PuppiesHugging, ":/assets/PuppiesHugging.jpg", u"Δύο κουτάβια αγκαλιάζονται"},
    {PictureAsset::CarLightsDim, ":/assets/CarLightsDim.jpg", u"Κόκκινο αυτοκίνητο με σβηστά φώτα"},
    {PictureAsset::CarLightsBright, ":/assets/CarLightsBright.jpg", u"Κόκκινο αυτοκίνητο με αναμμένα φώτα"},
    {PictureAsset::DiscLabel1, ":/assets/DiscLabel1.jpg", u"Ετικέτα δίσκου με μηλιά και ουράνιο τόξο"},
    {PictureAsset::DiscLabel2, ":/assets/DiscLabel2.jpg", u"Ετικέτα δίσκου με πύραυλο και πλανήτη"},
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

Picture pictureOf(PictureAsset asset, const QImage& image)
{
    if (image.isNull())
        return {};
    return {QPixmap::fromImage(image), QString::fromUtf16(fileOf(asset)->description)};
}

} // namespace

QPixmap decodePicture(const QString& path)
{
    const QImage image = decodeFile(path);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

Picture loadPicture(PictureAsset asset)
{
    return pictureOf(asset, decodeAsset(asset));
}

PictureDecoding::PictureDecoding(std::vector<PictureAsset> assets)
    : assets_(std::move(assets)), images_(std::async(std::launch::async, [assets = assets_] {
          std::vector<QImage> images;
          for (PictureAsset asset : assets)
              images.push_back(decodeAsset(asset));
          return images;
      }))
{
}

std::map<PictureAsset, Picture> PictureDecoding::take()
{
    const std::vector<QImage> images = images_.get();
    std::map<PictureAsset, Picture> pictures;
    for (std::size_t i = 0; i < assets_.size(); ++i)
        pictures.emplace(assets_[i], pictureOf(assets_[i], images[i]));
    return pictures;
}
