// SPDX-License-Identifier: MIT
// The window as a screen reader meets it: the real program over AT-SPI, on the test's own
// D-Bus session (the test runs under dbus-run-session).
#include "accessibletree.h"
#include "expectedrules.h"
#include "picturecatalogue.h"
#include "screenlayout.h"
#include "viewcheck.h"
#include "wholeprogram.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>
#include <memory>

using namespace brelloq;
using namespace brelloq::gui;

namespace {

// Compared whole with the name the program registers on the bus; if the two differ,
// accessibleObjects keeps returning an empty list.
const QString applicationName = QStringLiteral("Brelloq database");

// Sorted, so that comparisons do not depend on the order of the tree. Duplicates stay, which lets
// callers count objects by the size of the list.
QStringList namesOf(const QList<AccessibleNode> &nodes, const QString &role,
                    const std::function<bool(const AccessibleNode &)> &which)
{
    QStringList names;
    for (const AccessibleNode &node : nodes) {
        if (node.role == role && which(node))
            names << node.name;
    }
    names.sort();
    return names;
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

// Both tests share the one WholeProgram made in initTestCase, but each opens a window of its own.
// The program reaches the accessibility bus some time after its window is shown, so each test
// reads the tree repeatedly until it is as expected or ten seconds are over, and then judges the
// last reading.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WholeProgram> m_program;
    QHash<QString, QString> m_showsOf; // the index's words for each owner

private slots:
    void initTestCase()
    {
        // Fails before anything is started: without a session bus there is no tree to read. A
        // failure in initTestCase makes Qt Test skip the tests.
        QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"),
                 "run the test under dbus-run-session");
        m_program = std::make_unique<WholeProgram>();
        QVERIFY2(m_program->error().isEmpty(), qPrintable(m_program->error()));
        QFile index(QDir(QStringLiteral(BRELLOQ_PICTURE_DIR)).filePath("index.tsv"));
        QVERIFY(index.open(QIODevice::ReadOnly));
        for (const PictureRow &row : PictureCatalogue::parse(index.readAll()))
            m_showsOf.insert(row.owner, row.shows);
    }

    // A screen reader meets the program's one window as a window (AT-SPI's "frame"), named by
    // the caption in its title bar, and the controls inside it.
    void theWindowIsAFrameNamedByItsCaption()
    {
        // The variable makes Qt expose its objects even though no assistive tool has asked for
        // them. The program must also join the tests' own session bus, because that is where
        // accessibleObjects looks.
        ProgramWindow window(m_program->server(),
                             {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")}, {},
                             ProgramWindow::SessionBus::Tests);
        QVERIFY2(window.isShown(), qPrintable(window.error()));
        // The expected name comes from the window's title, a source apart from AT-SPI. xdotool
        // ends its output with a newline, hence the trimming below.
        const auto title = m_program->server().run(QStringLiteral("xdotool"),
                                                   {"getwindowname", window.windowId()});
        QVERIFY(title);
        const QString caption = QString::fromUtf8(title->trimmed());
        QVERIFY(!caption.isEmpty());

        QList<AccessibleNode> nodes;
        const QDeadlineTimer deadline(10000);
        do {
            nodes = accessibleObjects(applicationName);
            // The first node is the application itself, so a list of one means that it has
            // registered but its window is not there yet.
            if (nodes.size() > 1)
                break;
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        QVERIFY2(nodes.size() > 1, "the program's window never appeared on the accessibility bus");

        QList<AccessibleNode> windows;
        for (const AccessibleNode &node : nodes) {
            if (node.depth == 1)
                windows << node;
        }
        QCOMPARE(nodes.first().role, QStringLiteral("application"));
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first().role, QStringLiteral("frame"));
        QCOMPARE(windows.first().name, caption);
        QVERIFY(windows.first().showing);
        const auto all = [](const AccessibleNode &) { return true; };
        QCOMPARE(namesOf(nodes, "filler", all), QStringList{});
        // Depth 2 is a direct child of the window; a button inside a frame lies deeper and is not
        // counted.
        const auto inTheWindow = [](const AccessibleNode &node) { return node.depth == 2; };
        QCOMPARE(namesOf(nodes, "push button", inTheWindow), QStringList{"Exit"});
    }

    void radioButtonsAndNamedImages_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("shownPictures");
        // A model slot and its brand button are checked together, as they belong to separate
        // groups. In the Sagem row only the brand button is checked, no model.
        QTest::newRow("V3i") << QStringList{"Option10"} << QStringList{"V3i", "Motorola"}
                             << QStringList{"Image1(9)", "Image2(9)", "Image3", "Image4"};
        QTest::newRow("Sagem") << QStringList{"Option33"} << QStringList{"Sagem"}
                               << QStringList{"Image1(35)", "Image2(31)", "Image3", "Image4"};
    }

    void radioButtonsAndNamedImages()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, checked);
        QFETCH(QStringList, shownPictures);

        ProgramWindow window(m_program->server(),
                             {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")}, {},
                             ProgramWindow::SessionBus::Tests);
        QVERIFY2(window.isShown(), qPrintable(window.error()));
        const ViewCheck &check = m_program->check();
        ViewerRules rules;
        // The opening view must be on screen before the first click. After that each click goes to
        // the window and to the rules alike, and the next one waits until the window shows what
        // the rules predict.
        QVERIFY(check.shows(check.settledOn(window, rules.view()), rules.view()));
        for (const QString &control : clicks) {
            QVERIFY(window.click(ScreenLayout::clickPoint(control.toStdString())));
            rules.click(control);
            QVERIFY(check.shows(check.settledOn(window, rules.view()), rules.view()));
        }

        QStringList shownSlots;
        for (int slot = 1; slot <= expected::slotCount; ++slot) {
            const expected::Slot &row = expected::slot(slot);
            // The same slot has a different caption for each brand. A slot visible under Sagem
            // must have a Sagem entry, because it is dereferenced without a check.
            if (rules.slotVisible(slot))
                shownSlots << (rules.brand() == Brand::Sagem ? row.sagem->caption
                                                             : row.motorola.caption);
        }
        const QStringList shownRadios =
            sorted(shownSlots +
                   QStringList{expected::sagemButtonCaption, expected::motorolaButtonCaption});
        QStringList shownImages;
        for (const QString &owner : shownPictures)
            shownImages << m_showsOf.value(owner);
        shownImages = sorted(shownImages);
        checked.sort();

        // The program registers and answers on the bus in its own time.
        QList<AccessibleNode> nodes;
        // Captures nodes by reference, so each call judges the latest reading.
        const auto readsAsExpected = [&] {
            const auto showing = [](const AccessibleNode &node) { return node.showing; };
            return namesOf(nodes, "radio button", showing) == shownRadios &&
                   namesOf(nodes, "image", showing) == shownImages;
        };
        const QDeadlineTimer deadline(10000);
        // A timeout is not reported here: the comparisons below then fail on the last reading and
        // print what differs.
        do {
            nodes = accessibleObjects(applicationName);
            if (readsAsExpected())
                break;
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        QVERIFY2(!nodes.isEmpty(), "the program never appeared on the accessibility bus");

        const auto all = [](const AccessibleNode &) { return true; };
        // 32 model slots and the two brand buttons, hidden ones included.
        QCOMPARE(namesOf(nodes, "radio button", all).size(), 34);
        QCOMPARE(namesOf(nodes, "check box", all), QStringList{});
        // Not limited to showing buttons, so a hidden slot that is still checked would be found
        // too.
        QCOMPARE(
            namesOf(nodes, "radio button", [](const AccessibleNode &node) { return node.checked; }),
            checked);
        QCOMPARE(
            namesOf(nodes, "radio button", [](const AccessibleNode &node) { return node.showing; }),
            shownRadios);
        // Every picture box, shown or not, is a named image; only the shown ones are showing.
        const QStringList images = namesOf(nodes, "image", all);
        // 53 boards, 49 phones and 2 more make 104.
        QCOMPARE(images.size(),
                 expected::boardCount + expected::phoneCount + 2); // and the card, the banner
        // An owner missing from the index would give an empty expected name. As no image may be
        // nameless, such a gap cannot pass as a match in the next comparison.
        QVERIFY(!images.contains(QString()));
        QCOMPARE(namesOf(nodes, "image", [](const AccessibleNode &node) { return node.showing; }),
                 shownImages);
    }
};

QTEST_GUILESS_MAIN(AccessibilityTest)
#include "tst_gui_accessibility.moc"
