// SPDX-License-Identifier: MIT
// Every caption of the window is drawn in the face the program carries, whatever fonts the
// system offers under the same family name, or none at all.
#include "error.h"
#include "latin1text.h"
#include "startup.h"
#include "testwindow.h"
#include "viewerfont.h"
#include "windowlayout.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QRawFont>
#include <QTest>

using namespace brelloq;

class CaptionFontTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWindow> m_window;

    brelloq::MainWindow *window() const { return m_window->get(); }

    // What the system itself offers under the captions' family, before the program adds its own.
    static void checkSystemOffers(const QString &expected)
    {
        // Asked before the stored face is added, so the system's faces are registered first.
        const QFont asked(viewerFontFamily());
        const QRawFont drawnIn = QRawFont::fromFont(asked);
        if (expected == QLatin1String("none")) {
            // Drawn as boxes: an engine without any face behind it.
            QVERIFY(drawnIn.fontTable("head").isEmpty());
        } else if (expected == QLatin1String("impostor")) {
            QCOMPARE(QFontInfo(asked).family(), viewerFontFamily());
            QVERIFY(drawnIn.isValid() && !isDrawnInViewerFace(asked));
        } else if (expected == QLatin1String("stored")) {
            QVERIFY(isDrawnInViewerFace(asked));
        } else {
            QFAIL(qPrintable("unknown system face " + expected));
        }
    }

private slots:
    void initTestCase()
    {
        const QString systemFace = qEnvironmentVariable("BRELLOQ_SYSTEM_CAPTION_FACE");
        if (!systemFace.isEmpty())
            checkSystemOffers(systemFace);
        try {
            prepareApplication();
            m_window = std::make_unique<TestWindow>();
        } catch (const ViewerError &error) {
            QFAIL(qPrintable(error.message()));
        }
    }

    void everyCaptionIsDrawnInTheStoredFace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        for (const ControlLayout &layout : WindowLayout::singleControls()) {
            const QString name = layout.id.text();
            if (!layout.caption.empty())
                QTest::newRow(qPrintable(name)) << name << toQString(layout.caption);
        }
    }

    void everyCaptionIsDrawnInTheStoredFace()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        const QWidget *widget = m_window->control(name);
        QVERIFY(widget);
        const QFont font = widget->font();
        // "Family [Foundry]" where the system has the family from another foundry too.
        QCOMPARE(QFontInfo(font).family().section(QLatin1String(" ["), 0, 0), viewerFontFamily());
        QCOMPARE(QFontInfo(font).pixelSize(), 10);
        QVERIFY(isDrawnInViewerFace(font));
        // A character missing from the face would come from whatever fallback the system has.
        const QRawFont face = QRawFont::fromFont(font);
        for (const QChar character : caption)
            QVERIFY2(face.supportsCharacter(character), qPrintable(QString(character)));
    }

    // The layout's looks were measured with greyscale antialiasing. Onto an opaque image, as
    // onto the window, Qt would draw the sub-pixel text a font configuration asks for, with
    // coloured edges; the controls themselves are all in shades of grey.
    void everyCaptionIsDrawnInGreyscale_data() { everyCaptionIsDrawnInTheStoredFace_data(); }
    void everyCaptionIsDrawnInGreyscale()
    {
        QFETCH(QString, name);
        QWidget *widget = m_window->control(name);
        QVERIFY(widget);
        QImage drawn(widget->size(), QImage::Format_RGB32);
        widget->render(&drawn);
        int coloured = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb pixel = drawn.pixel(x, y);
                coloured += qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel);
            }
        }
        QCOMPARE(coloured, 0);
    }
};

QTEST_MAIN(CaptionFontTest)
#include "tst_captionfont.moc"
