// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands in for Qt's Wayland platform plugin: Qt finds it under its key and
// cannot start it, as it cannot start the real one when the Wayland display
// is out of reach.

#include <QObject>

class WaylandStandIn : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE "wayland_stand_in.json")
};

#include "wayland_stand_in.moc"
