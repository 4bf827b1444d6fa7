// SPDX-License-Identifier: MIT
// The yardsticks the program is measured against, in the default style and font:
//   bench-plain-window empty WIDTHxHEIGHT
//     an empty window, what any Qt Widgets program pays to put a window on the screen;
//   bench-plain-window repaint-area WIDTHxHEIGHT X,Y,WIDTH,HEIGHT
//     a window that answers every click by repainting that area in its other colour, what
//     any program pays to show a click's result of that size.
#include "repaintcolours.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

class RepaintAreaWindow : public QWidget
{
    Q_OBJECT

public:
    explicit RepaintAreaWindow(const QRect &area) : m_area(area) {}

protected:
    void mouseReleaseEvent(QMouseEvent *) override
    {
        m_colour = 1 - m_colour;
        update(m_area);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(m_area, QColor(brelloq::bench::repaintAreaColours[m_colour]));
    }

private:
    QRect m_area;
    int m_colour = 0;
};

std::optional<QList<int>> numbers(const QString &text, const QString &pattern)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QList<int> values;
    for (int group = 1; group <= match.lastCapturedIndex(); ++group)
        values.append(match.captured(group).toInt());
    return values;
}

int usage()
{
    std::fprintf(stderr, "usage: bench-plain-window empty WIDTHxHEIGHT\n"
                         "       bench-plain-window repaint-area WIDTHxHEIGHT X,Y,WIDTH,HEIGHT\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    const QString mode = arguments.value(0);
    const auto size = numbers(arguments.value(1), QStringLiteral("(\\d+)x(\\d+)"));
    if (!size || !((mode == QLatin1String("empty") && arguments.size() == 2) ||
                   (mode == QLatin1String("repaint-area") && arguments.size() == 3)))
        return usage();

    std::unique_ptr<QWidget> window;
    if (mode == QLatin1String("repaint-area")) {
        const auto area =
            numbers(arguments.value(2), QStringLiteral("(\\d+),(\\d+),(\\d+),(\\d+)"));
        if (!area)
            return usage();
        window = std::make_unique<RepaintAreaWindow>(
            QRect((*area)[0], (*area)[1], (*area)[2], (*area)[3]));
    } else {
        window = std::make_unique<QWidget>();
    }
    window->setFixedSize((*size)[0], (*size)[1]);
    window->show();
    return QApplication::exec();
}

#include "plainwindow.moc"
