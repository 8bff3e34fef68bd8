#pragma once

#include "Controls.h"
#include "WindowDescription.h"

#include <QString>

// Where an asset is built into the program.
QString assetPath(PictureAsset asset);

// Decodes a picture file; a file that cannot be read or decoded gives the
// null pixmap, which shows nothing.
QPixmap decodePicture(const QString& path);

// An asset decoded, with what it shows.
Picture loadPicture(PictureAsset asset);
