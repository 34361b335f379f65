#pragma once

#include <QString>

class QWidget;

// The program's About box: its name and version, what it does, its web
// page and its terms, and the Qt it runs on, with Qt's own About Qt and
// where Qt's licence texts and source are to be had (Qt is used under the
// LGPL, which asks for both). Modal over `owner`; returns once closed.
void ShowAboutBox(QWidget* owner);

// Where this build's Qt licence texts lie, as the platform's installation
// puts them.
QString QtLicencePlace();
