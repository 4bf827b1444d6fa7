// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace picturedraw {

class DrawFonts;
class SeededRandom;

enum class PartKind
{
    Shield,
    QuadChip,   // pins on four sides
    BgaChip,    // no visible pins
    MemoryChip, // pins on the two long sides
    Passive,
    Crystal,
    TestPad,
    ScrewHole,
    BoardConnector, // board-to-board
    FlatCable,
    BatteryContacts,
    SimHolder,
    UsbConnector,
    Button,
    KeyPad, // round carbon-contact pad of a keypad
    NavPad, // the ring of a navigation key
    Joystick,
    Print, // silkscreen text
};

struct BoardPart
{
    PartKind kind = PartKind::Passive;
    QRectF rect;
    QColor colour; // invalid: the kind's own colour
    QString text;  // for Print
};

struct BoardLayout
{
    QSizeF size;
    QPainterPath outline;
    QColor mask;
    double partScale = 1.0; // zoomed views draw every part larger
    std::vector<BoardPart> parts;
    std::vector<QPolygonF> traces;
};

// Keeps the generated parts from overlapping each other and the board edge.
class BoardPlacer
{
public:
    explicit BoardPlacer(BoardLayout &layout) : m_layout(layout) {}

    bool isFree(const QRectF &rect, double margin) const;
    void add(const BoardPart &part, double margin = 1.5);
    // Tries random spots for a part of the given size; returns false when none is free.
    bool place(SeededRandom &random, PartKind kind, QSizeF size, double margin,
               const QRectF &within = {});
    void fillTraces(SeededRandom &random, int count);
    void fillPassives(SeededRandom &random, int count, const QRectF &within = {});

private:
    BoardLayout &m_layout;
    std::vector<QRectF> m_taken;
};

QPainterPath boardOutline(QSizeF size, int shapeVariant);

void paintBoard(QPainter &painter, const BoardLayout &layout, const DrawFonts &fonts);
void paintPart(QPainter &painter, const BoardPart &part, const BoardLayout &layout,
               const DrawFonts &fonts);

} // namespace picturedraw
