#include "Pictures.h"

#include <QImageReader>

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

QPixmap decodePicture(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QPixmap::fromImage(image);
}

Picture loadPicture(PictureAsset asset)
{
    const AssetFile* file = fileOf(asset);
    if (!file)
        return {};
    QPixmap pixels = decodePicture(QString::fromLatin1(file->path));
    if (pixels.isNull())
        return {};
    return {std::move(pixels), QString::fromUtf16(file->description)};
}
