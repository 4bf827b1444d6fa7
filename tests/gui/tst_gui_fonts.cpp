// SPDX-License-Identifier: MIT
// The window carries its own caption font and asks for the rendering its layout was measured
// for: started on a system without any font, with an impostor under the captions' family name, or
// on a desktop whose font settings ask for other rendering, it draws exactly what it draws on a
// normal desktop.
#include "screenlayout.h"
#include "viewcheck.h"
#include "wholeprogram.h"

#include <QTemporaryFile>
#include <QTest>
#include <memory>

using namespace brelloq;
using namespace brelloq::gui;

namespace {

// The views compared: as opened (the Motorola models), then under Sagem.
const QStringList road{QStringLiteral("Option33")};

// Qt takes the font settings among the X resources, where a desktop's settings daemon publishes
// them, only on the desktops it knows to publish them there.
const QString xResourcesDesktop = QStringLiteral("XDG_CURRENT_DESKTOP=GNOME");

QString fontconfigFile(const char *variable)
{
    return QStringLiteral("FONTCONFIG_FILE=") + qEnvironmentVariable(variable);
}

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

    // Loads the resources into the X server's resource database, as a desktop's settings daemon
    // would; false unless the database then holds every line of them.
    bool loadResources(const QString &resources) const
    {
        QTemporaryFile file;
        if (!file.open() || file.write(resources.toUtf8()) < 0 || !file.flush())
            return false;
        const XServer &server = m_program->server();
        // No C preprocessor: the lines are taken as they are.
        if (!server.run(QStringLiteral("xrdb"), {"-nocpp", "-merge", file.fileName()}))
            return false;
        const auto loaded = server.run(QStringLiteral("xrdb"), {"-nocpp", "-query"});
        if (!loaded)
            return false;
        const QString database = QString::fromUtf8(*loaded);
        for (const QString &line : resources.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString name = line.section(QLatin1Char(':'), 0, 0).trimmed();
            const QString value = line.section(QLatin1Char(':'), 1).trimmed();
            if (!database.contains(name + QLatin1String(":\t") + value))
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        m_program = std::make_unique<WholeProgram>();
        QVERIFY2(m_program->error().isEmpty(), qPrintable(m_program->error()));
        m_normalDesktop = screenshots({}, QStringLiteral("normal desktop"));
        QCOMPARE(m_normalDesktop.size(), road.size() + 1);
    }

    // Each start leaves the resource database empty for the next.
    void cleanup()
    {
        QVERIFY(m_program->server().run(QStringLiteral("xrdb"), {"-nocpp", "-remove"}));
    }

    void windowIsDrawnAsOnANormalDesktop_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("resources"); // X resources, one per line
        QTest::newRow("no system font at all")
            << QStringList{fontconfigFile("BRELLOQ_FONTCONFIG_NO_FONTS")} << QString();
        QTest::newRow("impostor from the same foundry")
            << QStringList{fontconfigFile("BRELLOQ_FONTCONFIG_SAME_FOUNDRY_IMPOSTOR")} << QString();
        QTest::newRow("impostor from another foundry")
            << QStringList{fontconfigFile("BRELLOQ_FONTCONFIG_OTHER_FOUNDRY_IMPOSTOR")}
            << QString();
        QTest::newRow("font configuration: sub-pixel rgb")
            << QStringList{fontconfigFile("BRELLOQ_FONTCONFIG_SUBPIXEL_RGB")} << QString();
        QTest::newRow("font configuration: full hinting")
            << QStringList{fontconfigFile("BRELLOQ_FONTCONFIG_FULL_HINTING")} << QString();
        QTest::newRow("font configuration: no antialiasing")
            << QStringList{fontconfigFile("BRELLOQ_FONTCONFIG_NO_ANTIALIASING")} << QString();
        const QList<const char *> resources = {
            "Xft.rgba: rgb",
            "Xft.rgba: vbgr",
            "Xft.antialias: 0",
            "Xft.hintstyle: hintfull",
            "Xft.hintstyle: hintnone",
            "Xft.lcdfilter: lcddefault",
            "Xft.antialias: 1\nXft.hinting: 1\nXft.hintstyle: hintfull\nXft.rgba: rgb\n"
            "Xft.lcdfilter: lcddefault",
        };
        for (const char *lines : resources) {
            const QString tag = QStringLiteral("X resources: ") +
                                QString::fromLatin1(lines).replace(QLatin1Char('\n'), "; ");
            QTest::newRow(qPrintable(tag))
                << QStringList{xResourcesDesktop} << QString::fromLatin1(lines);
        }
    }

    void windowIsDrawnAsOnANormalDesktop()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, resources);
        for (const QString &entry : std::as_const(environment))
            QVERIFY2(!entry.endsWith(QLatin1Char('=')),
                     qPrintable(entry + " not handed to the test"));
        if (!resources.isEmpty())
            QVERIFY2(loadResources(resources), "the X resources were not loaded");
        const QString what = QString::fromLatin1(QTest::currentDataTag());
        const QList<QImage> shots = screenshots(environment, what);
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
