// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG file's bytes with libjpeg, as Qt's JPEG plugin does and to
// the same pixels, without loading Qt's image plugins. Safe on any thread.
// Data that is not a whole JPEG image gives the null image.
QImage decodeJpeg(const QByteArray& file);
