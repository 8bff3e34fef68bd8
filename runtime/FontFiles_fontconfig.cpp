// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontFiles.h"

#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string_view>

// The desktop's installed fonts serve.
void addBundledFonts() {}

// fontconfig, under the desktop's configuration, says the files' formats.
QString openTypeOnlyFoundry(const QString& family)
{
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.constData(), nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FOUNDRY, FC_FONTFORMAT, nullptr);
    FcFontSet* files = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (!files)
        return {};
    QStringList openTypeFoundries;
    QStringList otherFoundries;
    for (int i = 0; i < files->nfont; ++i) {
        FcChar8* foundry = nullptr;
        FcChar8* format = nullptr;
        if (FcPatternGetString(files->fonts[i], FC_FOUNDRY, 0, &foundry) != FcResultMatch ||
            FcPatternGetString(files->fonts[i], FC_FONTFORMAT, 0, &format) != FcResultMatch)
            continue;
        const std::string_view f(reinterpret_cast<const char*>(format));
        (f == "CFF" || f == "TrueType" ? openTypeFoundries : otherFoundries)
            .append(QString::fromUtf8(reinterpret_cast<const char*>(foundry)));
    }
    FcFontSetDestroy(files);
    if (otherFoundries.isEmpty())
        return {};
    const auto only = std::find_if(openTypeFoundries.cbegin(), openTypeFoundries.cend(), [&](const QString& foundry) {
        return !otherFoundries.contains(foundry);
    });
    return only == openTypeFoundries.cend() ? QString() : *only;
}
