#include "Pictures.h"

#include <QImageReader>

QString assetPath(PictureAsset asset)
{
    switch (asset) {
    case PictureAsset::None:
        break;
    case PictureAsset::PuppiesApart:
        return QStringLiteral(":/assets/PuppiesApart.jpg");
    case PictureAsset::PuppiesHugging:
        return QStringLiteral(":/assets/PuppiesHugging.jpg");
    case PictureAsset::CarLightsDim:
        return QStringLiteral(":/assets/CarLightsDim.jpg");
    case PictureAsset::CarLightsBright:
        return QStringLiteral(":/assets/CarLightsBright.jpg");
    case PictureAsset::DiscLabel1:
        return QStringLiteral(":/assets/DiscLabel1.jpg");
    case PictureAsset::DiscLabel2:
        return QStringLiteral(":/assets/DiscLabel2.jpg");
    }
    return {};
}

QPixmap decodePicture(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QPixmap::fromImage(image);
}

namespace {

QString descriptionOf(PictureAsset asset)
{
    switch (asset) {
    case PictureAsset::None:
        break;
    case PictureAsset::PuppiesApart:
        return QStringLiteral("Δύο κουτάβια κάθονται το ένα απέναντι στο άλλο");
    case PictureAsset::PuppiesHugging:
        return QStringLiteral("Δύο κουτάβια αγκαλιάζονται");
    case PictureAsset::CarLightsDim:
        return QStringLiteral("Κόκκινο αυτοκίνητο με σβηστά φώτα");
    case PictureAsset::CarLightsBright:
        return QStringLiteral("Κόκκινο αυτοκίνητο με αναμμένα φώτα");
    case PictureAsset::DiscLabel1:
        return QStringLiteral("Ετικέτα δίσκου με μηλιά και ουράνιο τόξο");
    case PictureAsset::DiscLabel2:
        return QStringLiteral("Ετικέτα δίσκου με πύραυλο και πλανήτη");
    }
    return {};
}

} // namespace

Picture loadPicture(PictureAsset asset)
{
    QPixmap pixels = decodePicture(assetPath(asset));
    if (pixels.isNull())
        return {};
    return {std::move(pixels), descriptionOf(asset)};
}
