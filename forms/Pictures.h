// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Controls.h"
#include "WindowDescription.h"

#include <QImage>
#include <QString>

#include <map>
#include <memory>
#include <vector>

// Where an asset is built into the program.
QString assetPath(PictureAsset asset);

// Decodes a picture file; a file that cannot be read or decoded gives the
// null pixmap, which shows nothing.
QPixmap decodePicture(const QString& path);

// An asset decoded, with what it shows.
Picture loadPicture(PictureAsset asset);

// Decodes assets on a worker thread while the caller goes on, for instance
// to build the controls that show them.
class PictureDecoding {
public:
    explicit PictureDecoding(std::vector<PictureAsset> assets);

    // Decodes here what the worker has not started, waits for the rest; each
    // asset once, with what it shows. Call once.
    std::map<PictureAsset, Picture> take();

private:
    struct Work;
    std::shared_ptr<Work> work_;
};
