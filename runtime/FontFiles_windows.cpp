// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

void addBundledFonts()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    const QStringList files = folder.entryList({QStringLiteral("*.otf"), QStringLiteral("*.ttf")}, QDir::Files);
    for (const QString& file : files)
        QFontDatabase::addApplicationFont(folder.filePath(file));
}

// Only the OpenType files travel with the program.
QString openTypeOnlyFoundry(const QString&)
{
    return {};
}
