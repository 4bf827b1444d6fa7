// SPDX-License-Identifier: MIT
#pragma once

#include "expectedview.h"
#include "imagecompare.h"
#include "referencepictures.h"

#include <QImage>
#include <QRect>
#include <functional>

namespace brelloq::gui {

// The rules model and the pixel comparison that every screenshot check speaks in.
using expected::Brand;
using expected::describe;
using expected::ExpectedView;
using expected::ViewerRules;
using ImageCompare::samePixels;

class ProgramWindow;

// Reads an ExpectedView back from a screenshot of the window at scale 1.
class ViewCheck
{
public:
    explicit ViewCheck(const ReferencePictures &pictures) : m_pictures(pictures) {}

    bool shows(const QImage &shot, const ExpectedView &expected) const;
    // Empty when the screenshot shows the view; otherwise what differs and what it shows.
    QString mismatch(const QImage &shot, const ExpectedView &expected) const;
    // The window's screenshot once it has settled showing the view, or when the time is up.
    QImage settledOn(const ProgramWindow &window, const ExpectedView &expected) const;

    QImage expectedBoardSpot(const ExpectedView &view, QRgb background) const;
    QImage expectedCard(const ExpectedView &view) const;
    static bool variantButtonShown(const QImage &shot, std::string_view name);
    // True when every pixel of the area has the frame's background colour.
    static bool showsFrameBackground(const QImage &shot, const QRect &area);

private:
    QString nameBoard(const QImage &spot, QRgb background) const;
    QString namePhone(const QImage &card) const;

    const ReferencePictures &m_pictures;
};

// Takes screenshots until one is accepted and the next one is identical (the window has
// settled), or until the time is up; returns the last screenshot either way.
QImage settledScreenshot(const ProgramWindow &window,
                         const std::function<bool(const QImage &)> &accept, int timeoutMs = 3000);

// Saves a screenshot that failed a check next to the test's output, and says where.
QString keepForInspection(const QImage &shot, const QString &what);

} // namespace brelloq::gui
