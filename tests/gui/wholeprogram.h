// SPDX-License-Identifier: MIT
#pragma once

#include "referencepictures.h"
#include "viewcheck.h"
#include "xsession.h"

#include <QSize>
#include <QString>
#include <memory>

namespace brelloq::gui {

// What every whole-program test starts from: a private X server, the stored pictures that
// screenshots are read against, and the check that reads them.
class WholeProgram
{
public:
    explicit WholeProgram(QSize screen = {1280, 1024});

    // Empty when the server runs and the pictures were read.
    QString error() const;

    const XServer &server() const { return m_server; }
    const ReferencePictures &pictures() const { return m_pictures; }
    const ViewCheck &check() const { return m_check; }

private:
    XServer m_server;
    ReferencePictures m_pictures;
    ViewCheck m_check{m_pictures};
};

} // namespace brelloq::gui
