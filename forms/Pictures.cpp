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

Picture decodePicture(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return Picture::fromImage(image);
}
