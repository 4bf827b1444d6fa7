// SPDX-License-Identifier: MIT
// The window carries its own caption font: started on a system without any font, or with an
// impostor under the captions' family name, it draws exactly what it draws on a normal desktop.
#include "screenlayout.h"
#include "viewcheck.h"
#include "wholeprogram.h"

#include <QTest>
#include <memory>

using namespace brelloq;
using namespace brelloq::gui;

namespace {

// The views compared: as opened (the Motorola models), then under Sagem.
const QStringList road{QStringLiteral("Option33")};

} // namespace

class FontsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WholeProgram> m_program;
    QList<QImage> m_normalDesktop; // one screenshot per view, from a start with the system's fonts

    // The whole window at each view of the road, each once it has settled on what it must show;
    // empty if the window does not start or does not show a view.
    QList<QImage> screenshots(const QStringList &environment, const QString &what)
    {
        ProgramWindow window(m_program->server(), environment);
        if (!window.isShown()) {
            qWarning("%s: %s", qPrintable(what), qPrintable(window.error()));
            return {};
        }
        const ViewCheck &check = m_program->check();
        ViewerRules rules;
        QList<QImage> shots;
        for (int step = 0; step <= road.size(); ++step) {
            if (step > 0) {
                const QString &control = road[step - 1];
                if (!window.click(ScreenLayout::clickPoint(control.toStdString())))
                    return {};
                rules.click(control);
            }
            const QImage shot = check.settledOn(window, rules.view());
            if (!check.shows(shot, rules.view())) {
                qWarning("%s: %s", qPrintable(what),
                         qPrintable(check.mismatch(shot, rules.view())));
                return {};
            }
            shots << shot;
        }
        return shots;
    }

private slots:
    void initTestCase()
    {
        m_program = std::make_unique<WholeProgram>();
        QVERIFY2(m_program->error().isEmpty(), qPrintable(m_program->error()));
        m_normalDesktop = screenshots({}, QStringLiteral("normal desktop"));
        QCOMPARE(m_normalDesktop.size(), road.size() + 1);
    }

    void windowIsDrawnAsOnANormalDesktop_data()
    {
        QTest::addColumn<QString>("fontconfigFile");
        QTest::newRow("no system font at all")
            << qEnvironmentVariable("BRELLOQ_FONTCONFIG_NO_FONTS");
        QTest::newRow("impostor from the same foundry")
            << qEnvironmentVariable("BRELLOQ_FONTCONFIG_SAME_FOUNDRY_IMPOSTOR");
        QTest::newRow("impostor from another foundry")
            << qEnvironmentVariable("BRELLOQ_FONTCONFIG_OTHER_FOUNDRY_IMPOSTOR");
    }

    void windowIsDrawnAsOnANormalDesktop()
    {
        QFETCH(QString, fontconfigFile);
        QVERIFY2(!fontconfigFile.isEmpty(), "font configuration not handed to the test");
        const QString what = QString::fromLatin1(QTest::currentDataTag());
        const QList<QImage> shots = screenshots({"FONTCONFIG_FILE=" + fontconfigFile}, what);
        QCOMPARE(shots.size(), m_normalDesktop.size());
        for (int view = 0; view < shots.size(); ++view) {
            const int differing = ImageCompare::differingPixels(shots[view], m_normalDesktop[view]);
            QVERIFY2(differing == 0,
                     qPrintable(QStringLiteral("view %1: %2 pixels differ%3%4")
                                    .arg(view)
                                    .arg(differing)
                                    .arg(keepForInspection(shots[view], what))
                                    .arg(keepForInspection(m_normalDesktop[view],
                                                           "normal desktop " + what))));
        }
    }
};

QTEST_GUILESS_MAIN(FontsTest)
#include "tst_gui_fonts.moc"
