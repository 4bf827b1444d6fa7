// SPDX-License-Identifier: MIT
// The real window on real widgets (offscreen): its layout, its option groups, and roads of
// clicks delivered through the window, so that each lands where a user's would.
#include "displayscaling.h"
#include "expectedoperations.h"
#include "expectedroads.h"
#include "picturebox.h"
#include "picturecatalogue.h"
#include "startup.h"
#include "testwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace brelloq;

// Every test works on a window of its own, made and shown by init(). Steps are sent as mouse and
// key events to the native window, or as values set through the runtime, and the outcome is read
// back from the widgets, from the accessible tree and from what TestWindow recorded. A gate set on
// the runtime sees each operation before it is done and can make it fail by returning false, which
// is how the tests watch handlers and break them half-way.
class WindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWindow> m_window;

    brelloq::MainWindow *window() const { return m_window->get(); }

    // Null when no widget has that name or when it is of another class than asked for.
    template<typename Widget = QWidget> Widget *control(const QString &name) const
    {
        return m_window->control<Widget>(name);
    }

    // The event goes to the window at the target's centre, not to the target itself, so a control
    // lying on top there would take the click. A failed check returns from this helper only: the
    // click is not sent, the test is marked as failed, and its next lines still run.
    void click(const QString &name)
    {
        QWidget *target = control(name);
        QVERIFY2(target && target->isVisibleTo(m_window->get()), qPrintable(name));
        const QPoint centre = target->mapTo(m_window->get(), target->rect().center());
        QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {}, centre);
    }

    // Items come out in ascending order, so the list can be compared directly with one made from a
    // std::set. An item counts when nothing between it and the window is hidden.
    QList<int> visibleItems(ControlFamily array, int count) const
    {
        QList<int> items;
        for (int item = 0; item < count; ++item) {
            if (window()->widgets().picture({array, item})->isVisibleTo(m_window->get()))
                items << item;
        }
        return items;
    }

    // Counts the events of one type that reach one widget.
    class EventCounter : public QObject
    {
    public:
        // The filter lasts as long as the counter: Qt drops it when the counter is destroyed, so a
        // local one stops counting at the end of its test.
        EventCounter(QWidget *widget, QEvent::Type type) : m_type(type)
        {
            widget->installEventFilter(this);
        }
        int count = 0;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == m_type;
            // False lets the event go on to the widget, which must behave as if nobody were
            // counting.
            return false;
        }

    private:
        QEvent::Type m_type;
    };

    // Runs over the model slots and the two brand buttons after them. The names come in order of
    // their numbers, not of selection, so after a click on Option10 as the window opens the list
    // is Option10, Option34.
    QStringList selectedOptions() const
    {
        QStringList names;
        for (int n = 1; n <= expected::slotCount + 2; ++n) {
            const QString name = QStringLiteral("Option%1").arg(n);
            if (control<QRadioButton>(name)->isChecked())
                names << name;
        }
        return names;
    }

public:
    // Scaled as the program is, on a desktop at more than 100 %.
    static void initMain() { chooseDisplayScaling(); }

private slots:
    void initTestCase() { prepareApplication(); }

    void init()
    {
        // A fresh window for each test and each data row, so gates, captions and selections left
        // by one cannot reach the next.
        m_window = std::make_unique<TestWindow>();
        QVERIFY(m_window->show());
    }

    void cleanup() { m_window.reset(); }

    void windowIsFixedWithoutMinimiseOrMaximise()
    {
        QCOMPARE(window()->size(), QSize(707, 482));
        // Equal limits are what make the size fixed: the window can be neither enlarged nor
        // shrunk.
        QCOMPARE(window()->minimumSize(), window()->maximumSize());
        const Qt::WindowFlags flags = window()->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // Only the beginning of the title is compared; whatever follows the version is left open.
        QVERIFY(window()->windowTitle().startsWith("Brelloq database v.1.0.0.12 "));
        QVERIFY(!window()->windowIcon().isNull());
    }

    void controlsStandWhereTheLayoutPutsThem()
    {
        // The places are relative to each control's parent. Option33 at (24, 16) inside Frame2 at
        // (584, 64) therefore stands at (608, 80) in the window, while Option34, a child of the
        // window, is given in window coordinates.
        const QList<std::pair<QString, QRect>> places = {
            {"Command1", {584, 8, 113, 17}},  {"Frame2", {584, 64, 113, 57}},
            {"Option33", {24, 16, 73, 17}},   {"Option34", {608, 96, 65, 17}},
            {"Frame1", {472, 120, 225, 305}}, {"Command2", {64, 112, 49, 25}},
            {"Option27", {120, 112, 81, 13}}, {"Option29", {120, 208, 81, 13}},
            {"Option14", {16, 224, 169, 17}}, {"Image3", {472, 8, 100, 109}},
            {"Image4", {472, 432, 227, 42}},  {"Label2", {584, 48, 113, 17}},
        };
        for (const auto &[name, rect] : places)
            QCOMPARE(control(name)->geometry(), rect);
        QCOMPARE(control("Option33")->parentWidget(), control("Frame2"));
        QCOMPARE(control("Option34")->parentWidget(), m_window->get());

        // Every picture box is exactly its picture's size, and holds that picture.
        for (const PictureRow &row : PictureCatalogue::builtIn()) {
            // This row is passed over because the checks below demand a picture box for each row
            // they meet.
            if (row.owner == QLatin1String("Icon"))
                continue;
            const PictureBox *box = control<PictureBox>(row.owner);
            QVERIFY2(box, qPrintable(row.owner));
            QCOMPARE(box->size(), row.size);
            QCOMPARE(box->picture().size(), row.size);
        }
        QCOMPARE(control("Image2(29)")->pos(), QPoint(496, 16));
        QCOMPARE(control("Image2(41)")->pos(), QPoint(488, 16));
    }

    void overlappingControlsTakeClicksByStackingOrder_data()
    {
        // Points written as sums are the corner of Frame1, (472, 120), plus a place inside it.
        // Command2 covers 64 to 112 across and 112 to 136 down, so (90, 118) and (90, 130) fall on
        // it, while (40, 118) lies to its left and must reach the option button.
        QTest::addColumn<QPoint>("windowPoint");
        QTest::addColumn<QString>("topmost");
        // Option34 covers 608 to 672 across and 96 to 112 down, and Frame2 covers 584 to 696 and
        // 64 to 120, so this point lies in both and stacking alone decides.
        QTest::newRow("Motorola over the Brand frame") << QPoint(640, 104) << "Option34";
        QTest::newRow("first variant over L7") << QPoint(472 + 90, 120 + 118) << "Command2";
        QTest::newRow("first variant over U6's box") << QPoint(472 + 90, 120 + 130) << "Command2";
        QTest::newRow("second variant over V3i") << QPoint(472 + 90, 120 + 166) << "Command3";
        QTest::newRow("left of the variant button, L7 itself")
            << QPoint(472 + 40, 120 + 118) << "Option7";
        QTest::newRow("photo 9 above the card") << QPoint(520, 60) << "Image2(9)";
        QTest::newRow("the card around the photo") << QPoint(476, 12) << "Image3";
        QTest::newRow("shared row of two slots: the lower one is on top")
            << QPoint(472 + 30, 120 + 32) << "Option2";
    }
    void overlappingControlsTakeClicksByStackingOrder()
    {
        QFETCH(QPoint, windowPoint);
        QFETCH(QString, topmost);
        // Gives the innermost visible widget at the point, the one a click there would reach.
        QWidget *hit = window()->childAt(windowPoint);
        QVERIFY(hit);
        QCOMPARE(hit->objectName(), topmost);
    }

    void tabWalksTheTabIndexOrderFromOption1()
    {
        // No widget has the keyboard focus until its window is the active one, so the next check
        // needs this.
        QApplication::setActiveWindow(m_window->get());
        QCOMPARE(QApplication::focusWidget(), control("Option1"));
        QStringList walked;
        QWidget *focus = control("Option1");
        // The 34 option buttons and the 3 command buttons make 37 stops.
        for (int n = 0; n < 37; ++n) {
            walked << focus->objectName();
            // The chain is followed directly instead of by pressing Tab, because Tab enters a
            // group of radio buttons at a single button and would leave the others out of the
            // list.
            focus = focus->nextInFocusChain();
            // The chain also holds widgets that are no stop, such as those without a focus policy
            // or hidden ones; they are stepped over.
            while (focus->focusPolicy() == Qt::NoFocus || !focus->isVisibleTo(m_window->get()))
                focus = focus->nextInFocusChain();
        }
        QStringList order;
        for (int n = 1; n <= 18; ++n)
            order << QStringLiteral("Option%1").arg(n);
        order << "Command1"
              << "Option19"
              << "Option20"
              << "Option21"
              << "Option22"
              << "Command2"
              << "Command3"
              << "Option23"
              << "Option24"
              << "Option27"
              << "Option25"
              << "Option26";
        for (int n = 28; n <= 34; ++n)
            order << QStringLiteral("Option%1").arg(n);
        QCOMPARE(walked, order);
        QCOMPARE(focus, control("Option1")); // and round again
    }

    // Key presses through the window, as the keyboard sends them. A road's steps are clicks on
    // a control or "press KEY"; then each press of `key` must move the focus as listed.
    void tabReachesTheModelsWhenTheirStopIsHidden_data()
    {
        QTest::addColumn<QStringList>("road");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("focusAfterEachKey");
        // The switch to Sagem hides Option25, the selected model at which Tab would enter the
        // group. The group must still be reachable, now at Option1.
        const QStringList v22xThenSagem{"Option25", "Option33"};
        // The focus starts on Option33, the last button clicked. The ring then has four stops, so
        // the fourth key comes back to Option33 and the last two begin a second round.
        QTest::newRow("V22x, then Sagem: Tab enters at My C1")
            << v22xThenSagem << "Tab"
            << QStringList{"Option34", "Option1", "Command1", "Option33", "Option34", "Option1"};
        QTest::newRow("V22x, then Sagem: Shift+Tab enters at My C1")
            << v22xThenSagem << "Shift+Tab"
            << QStringList{"Command1", "Option1", "Option34", "Option33"};
        QTest::newRow("an arrow onto E1000, then Sagem")
            << QStringList{"press Right", "Option33"} << "Tab"
            << QStringList{"Option34", "Option1", "Command1"};
        // Passed by under Sagem, the group is entered at V22x again once it shows.
        QTest::newRow("V22x, Sagem, Shift+Tab past the models, then Motorola")
            << QStringList{"Option25", "Option33", "press Shift+Tab", "Option34"} << "Tab"
            << QStringList{"Command1", "Option25", "Option33"};
        // Once entered, the model that took the focus is the group's stop, as Qt has it.
        QTest::newRow("V22x, Sagem, into My C2-2, then Motorola")
            << QStringList{"Option25",  "Option33",   "press Tab",
                           "press Tab", "press Down", "Option34"}
            << "Tab" << QStringList{"Option2", "Command1", "Option33"};
    }
    void tabReachesTheModelsWhenTheirStopIsHidden()
    {
        QFETCH(QStringList, road);
        QFETCH(QString, key);
        QFETCH(QStringList, focusAfterEachKey);
        // The key's name is parsed as a shortcut, so "Shift+Tab" gives the key Tab with the Shift
        // modifier; only the first combination is used.
        const auto press = [this](const QString &name) {
            const QKeySequence sequence(name);
            const QKeyCombination combination = sequence[0];
            QTest::keyClick(window()->windowHandle(), combination.key(),
                            combination.keyboardModifiers());
        };
        // Without an active window focusWidget() would be null and the keys would move nothing.
        QApplication::setActiveWindow(window());
        for (const QString &step : road) {
            // The prefix is six characters long with its blank, so "press Down" leaves "Down". Any
            // other step is the name of a control to click.
            if (step.startsWith(QLatin1String("press ")))
                press(step.mid(6));
            else
                click(step);
        }
        QStringList walked;
        for (qsizetype n = 0; n < focusAfterEachKey.size(); ++n) {
            press(key);
            const QWidget *focus = QApplication::focusWidget();
            // A lost focus is written down like a stop, so the comparison shows at which key it
            // happened.
            walked << (focus ? focus->objectName() : QStringLiteral("(none)"));
        }
        QCOMPARE(walked, focusAfterEachKey);
    }

    // Gathers every caption a button can take as "control=caption", puts each in turn on its real
    // button and compares the width of the text with the room the style leaves for it. Brand and
    // variant clicks are not needed, since the texts are set directly.
    void everyCaptionIsDrawnWholeInItsBox()
    {
        QStringList captions;
        for (int slot = 1; slot <= expected::slotCount; ++slot) {
            const expected::Slot &row = expected::slot(slot);
            const QString name = QStringLiteral("Option%1").arg(slot);
            captions << name + '=' + row.motorola.caption;
            // Not each slot has a Sagem model or variants, so these captions are added only where
            // the table holds them.
            if (row.sagem)
                captions << name + '=' + row.sagem->caption;
            if (row.variants) {
                captions << "Command2=" + row.variants->firstCaption
                         << "Command3=" + row.variants->secondCaption;
            }
        }
        captions << "Option33=" + expected::sagemButtonCaption
                 << "Option34=" + expected::motorolaButtonCaption
                 << "Command1=" + expected::exitCaption
                 << "Command2=" + expected::storedFirstVariantCaption
                 << "Command3=" + expected::storedSecondVariantCaption;

        for (const QString &entry : captions) {
            const QString name = entry.section('=', 0, 0);
            auto *button = control<QAbstractButton>(name);
            // The button keeps the text; a control that occurs several times in the list simply
            // takes the next one. Cutting at the first equals sign only leaves any further one in
            // the caption.
            button->setText(entry.section('=', 1));
            QStyleOptionButton option;
            // Fills in the state, the rectangle and the font metrics, but not the text, which is
            // therefore set by hand.
            option.initFrom(button);
            option.text = button->text();
            const bool radio = qobject_cast<QRadioButton *>(button);
            // Radio and push buttons lose different amounts of room to their indicator or border,
            // so the style is asked for the matching part.
            const QRect contents = button->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option,
                button);
            const QFontMetrics metrics = button->fontMetrics();
            const int needed = metrics.horizontalAdvance(button->text());
            // The contents rectangle may reach beyond the button, where nothing is drawn. One of
            // 90 pixels with 80 inside the button holds a caption of 80 at the most.
            QVERIFY2(needed <= contents.intersected(button->rect()).width(),
                     qPrintable(QStringLiteral("%1 needs %2 pixels, has %3")
                                    .arg(entry)
                                    .arg(needed)
                                    .arg(contents.width())));
            QVERIFY2(metrics.height() <= button->height(), qPrintable(entry));
        }
        // The labels are measured with the text they already have, as no other is listed for them.
        for (const char *name : {"Label1", "Label2"}) {
            QWidget *label = control(name);
            QVERIFY(label->sizeHint().width() <= label->width());
        }
    }

    // A screen reader walks down from the application: its window must be met as a window
    // named by the caption, holding the controls, not as a nameless region of some other one.
    void windowIsAWindowNamedByItsCaption()
    {
        QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(application);
        QAccessibleInterface *face = nullptr;
        // The window is searched for among the application's children by its object; if it is not
        // there, face stays null and the check below says so.
        for (int n = 0; n < application->childCount(); ++n) {
            if (application->child(n)->object() == window())
                face = application->child(n);
        }
        QVERIFY2(face, "the window is not among the application's accessible children");
        QCOMPARE(face->role(), QAccessible::Window);
        QCOMPARE(face->text(QAccessible::Name), window()->windowTitle());
        // The link must hold both ways, since tools also walk upwards from a control.
        QCOMPARE(face->parent(), application);
        QVERIFY(!face->state().invisible);
        const QAccessibleInterface *exit =
            QAccessible::queryAccessibleInterface(control("Command1"));
        QVERIFY(exit);
        QCOMPARE(exit->parent(), face);
    }

    // Assistive tools learn a button's kind from its accessible role: the 34 option buttons
    // must read as radio buttons, with their captions and selection.
    void optionButtonsAreRadioButtonsToAssistiveTools()
    {
        // Adds a model to the brand selected at the start, so exactly Option10 and Option34 must
        // read as checked below.
        click("Option10");
        for (int n = 1; n <= 34; ++n) {
            auto *button = control<QRadioButton>(QStringLiteral("Option%1").arg(n));
            const QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
            QVERIFY(face);
            const QString name = button->objectName();
            QVERIFY2(face->role() == QAccessible::RadioButton, qPrintable(name));
            QCOMPARE(face->text(QAccessible::Name), button->text());
            QVERIFY2(face->state().checkable, qPrintable(name));
            // The state is a bit-field, and QCOMPARE wants both sides of one type, hence the
            // conversion.
            QCOMPARE(bool(face->state().checked), n == 10 || n == 34);
        }
    }

    // Seen through the window's accessible children, as a tool walks them: each picture box is
    // an image named by its index row, and exactly the visible ones are not invisible.
    void pictureBoxesAreImagesNamedByWhatTheyShow_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("shown");
        // These two are on view in each of the rows, whatever was clicked.
        const QStringList always{"Image3", "Image4"};
        QTest::newRow("as opened")
            << QStringList{}
            << QStringList{"Image1(0)", "Image2(0)", "Image2(4)", "Image2(5)",
                           "Image2(6)", "Image2(7)", "Image2(8)", "Image2(9)"} +
                   always;
        QTest::newRow("V3i - 2") << QStringList{"Option10", "Command3"}
                                 << QStringList{"Image1(22)", "Image2(9)"} + always;
        QTest::newRow("Sagem") << QStringList{"Option33"}
                               << QStringList{"Image1(35)", "Image2(31)"} + always;
    }
    void pictureBoxesAreImagesNamedByWhatTheyShow()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, shown);
        for (const QString &name : clicks)
            click(name);

        // What each picture shows, by the name of its box, to be compared with the accessible
        // name.
        QHash<QString, QString> showsOf;
        for (const PictureRow &row : PictureCatalogue::builtIn())
            showsOf.insert(row.owner, row.shows);
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window->get());
        QVERIFY(window);
        // Collects every image, hidden or not, while the next list takes the visible ones alone.
        QStringList images;
        QStringList showing;
        for (int n = 0; n < window->childCount(); ++n) {
            QAccessibleInterface *child = window->child(n);
            if (child->role() != QAccessible::Graphic)
                continue;
            const QString owner = child->object()->objectName();
            images << owner;
            QCOMPARE(child->text(QAccessible::Name), showsOf.value(owner));
            // An owner the catalogue does not know gives an empty text from the map, and an
            // unnamed box would equal it; this check rules that out.
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(), qPrintable(owner));
            if (!child->state().invisible)
                showing << owner;
        }
        QCOMPARE(images.size(),
                 expected::boardCount + expected::phoneCount + 2); // and the card, the banner
        images.sort();
        // The return value is the number of entries removed, so 0 means that no box was met twice.
        QCOMPARE(images.removeDuplicates(), 0);
        // Both lists are sorted because the order of the accessible children does not matter here.
        showing.sort();
        shown.sort();
        QCOMPARE(showing, shown);
    }

    void brandButtonsAreGroupsOfOne()
    {
        // A click on the selected brand keeps it selected, and selecting one brand never
        // clears the other: the handlers do that themselves.
        click("Option34");
        QCOMPARE(selectedOptions(), QStringList{"Option34"});
        // Refuses every setting of a value. The click itself still checks Option33, but its
        // handler fails when it comes to clear Option34, so both stay selected and one error is
        // recorded. Were the two in one exclusive group, Qt would have cleared Option34 by itself.
        window()->runtime().setGate(
            [](const Operation &operation) { return operation.kind != Operation::Kind::SetValue; });
        click("Option33");
        QCOMPARE(selectedOptions(), (QStringList{"Option33", "Option34"}));
        QCOMPARE(m_window->errors().size(), 1);
        QVERIFY(m_window->errors().first().contains("Option34.Value = False"));
    }

    void clearingAValueRaisesNoClick()
    {
        click("Option5");
        int clicks = 0;
        // Item lookups stand for a handler at work here. Setting the values below is an operation
        // of another kind and does not raise the count.
        window()->runtime().setGate([&clicks](const Operation &operation) {
            clicks += operation.kind == Operation::Kind::ItemLookup;
            return true;
        });
        window()->runtime().setValue(ControlId::option(5), Truth::False);
        window()->runtime().setValue(ControlId::option(34), Truth::False);
        QCoreApplication::processEvents();
        QCOMPARE(clicks, 0);
        // With Option5 and Option34 both cleared nothing is selected, a state that clearing by
        // value must allow even inside a group of radio buttons.
        QCOMPARE(selectedOptions(), QStringList{});
    }

    void roadsOfClicks_data() { expected::addRoadRows(); }
    // Clicks through one road on a fresh window and compares everything a user could see at its
    // end: pictures, variant buttons, selection, the number of slots, captions and errors.
    void roadsOfClicks()
    {
        QFETCH(const expected::Road *, road);
        const expected::RoadEnd &end = road->end;

        for (const QString &name : road->clicks)
            click(name);

        // A std::set is walked in ascending order, the order in which visibleItems() builds its
        // lists.
        const auto listOf = [](const std::set<int> &items) {
            return QList<int>(items.begin(), items.end());
        };
        QCOMPARE(visibleItems(ControlFamily::Image1, expected::boardCount),
                 listOf(end.view.boards));
        QCOMPARE(visibleItems(ControlFamily::Image2, expected::phoneCount),
                 listOf(end.view.phones));
        QCOMPARE(control("Command2")->isVisibleTo(m_window->get()), end.view.variantButtons);
        QCOMPARE(control("Command3")->isVisibleTo(m_window->get()), end.view.variantButtons);
        QCOMPARE(selectedOptions(), end.selected);
        // Only the number of visible slots is compared, not which ones they are.
        int visibleSlots = 0;
        for (int slot = 1; slot <= expected::slotCount; ++slot)
            visibleSlots +=
                control(QStringLiteral("Option%1").arg(slot))->isVisibleTo(m_window->get());
        QCOMPARE(visibleSlots, end.visibleSlots);
        QCOMPARE((QStringList{control<QAbstractButton>("Option1")->text(),
                              control<QAbstractButton>("Command2")->text(),
                              control<QAbstractButton>("Command3")->text()}),
                 end.captions);
        QVERIFY(control("Image3")->isVisibleTo(m_window->get()));
        QVERIFY(control("Image4")->isVisibleTo(m_window->get()));
        QVERIFY(m_window->errors().isEmpty());
    }

    void exitAsksTheRuntimeToEnd()
    {
        click("Option10");
        click("Command1");
        // The request is merely counted by TestWindow, so the window is still there to be looked
        // at.
        QCOMPARE(m_window->endRequests(), 1);
        // Nothing reset: V3i's board still shows.
        QCOMPARE(visibleItems(ControlFamily::Image1, expected::boardCount),
                 QList<int>{expected::slot(10).motorola.pictures.board});
    }

    // An Exit click and a model click that arrive together, as they do while a handler runs:
    // the event loop delivers both in one pass before it returns, but the model's handler must
    // not run.
    void noHandlerRunsAfterExit()
    {
        QStringList operations;
        // Notes the text of each operation and lets it through; an empty list at the end proves
        // that no handler got as far as its first operation.
        window()->runtime().setGate([&operations](const Operation &operation) {
            operations << operation.text();
            return true;
        });
        // Leaves the loop below with 0, the result that tells a real end from the time limit.
        m_window->setOnEnd([] { QCoreApplication::exit(0); });
        // Both clicks are queued before the loop starts, so they are delivered one after the other
        // in the same pass, even though the first already asks the loop to end.
        for (const QString &name : {QStringLiteral("Command1"), QStringLiteral("Option10")})
            QMetaObject::invokeMethod(
                this, [this, name] { click(name); }, Qt::QueuedConnection);
        QEventLoop loop;
        // If no request to end arrives, the loop returns 1 after five seconds and the test fails
        // instead of hanging.
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
        // Whatever is still queued reaches no handler either.
        QCoreApplication::processEvents();

        QCOMPARE(m_window->endRequests(), 1);
        QCOMPARE(operations, QStringList{});
        QCOMPARE(visibleItems(ControlFamily::Image1, expected::boardCount),
                 QList<int>{expected::openingBoard});
        // The variant buttons show when the window opens, so a visible Command2 is one more sign
        // that the model's handler did not touch the view.
        QVERIFY(control("Command2")->isVisibleTo(m_window->get()));
    }

    // A released button repaints with what its click changes, in the one repaint after the
    // handler, not on its own before it: that would put one more frame on the screen first.
    void aClickRepaintsItsButtonAfterTheHandler_data()
    {
        // An empty entry means that no click comes first.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("button");
        QTest::newRow("brand switch") << QString() << QStringLiteral("Option33");
        QTest::newRow("model click") << QString() << QStringLiteral("Option10");
        // V3i has two variants: its buttons stay shown through the click.
        QTest::newRow("variant click") << QStringLiteral("Option10") << QStringLiteral("Command3");
    }

    void aClickRepaintsItsButtonAfterTheHandler()
    {
        QFETCH(QString, before);
        QFETCH(QString, button);
        if (!before.isEmpty())
            click(before);
        auto *target = control<QAbstractButton>(button);
        const QPoint centre = target->mapTo(window(), target->rect().center());
        // Press and release are sent apart, so the repaint for the pressed look can be worked off
        // before the counting starts.
        QTest::mousePress(window()->windowHandle(), Qt::LeftButton, {}, centre);
        QCoreApplication::processEvents();
        const EventCounter paints(target, QEvent::Paint);
        // Stays at -1 if the button never reports a click, which the comparison with 0 then
        // catches.
        int paintsBeforeHandled = -1;
        // Connected after the window's own handler, so this runs once the handler has.
        connect(target, &QAbstractButton::clicked, this,
                [&] { paintsBeforeHandled = paints.count; });
        QTest::mouseRelease(window()->windowHandle(), Qt::LeftButton, {}, centre);
        QCOMPARE(paintsBeforeHandled, 0);
        // The repaint comes from the event loop, so the check keeps running the loop until it has
        // arrived.
        QTRY_COMPARE(paints.count, 1);
        QVERIFY(m_window->errors().isEmpty());
    }

    // A variant click hides every picture and shows the model's photo again: the photo stays on
    // view through the click, never hidden, while the board it showed gives way to the other.
    void aPictureShownAgainByItsClickStaysOnView()
    {
        click(QStringLiteral("Option10"));
        const QList<int> phones = visibleItems(ControlFamily::Image2, expected::phoneCount);
        const QList<int> boards = visibleItems(ControlFamily::Image1, expected::boardCount);
        // Exactly one of each is needed, both for calling first() below and for knowing which
        // picture is followed.
        QCOMPARE(phones.size(), 1);
        QCOMPARE(boards.size(), 1);
        QWidget *photo = window()->widgets().picture({ControlFamily::Image2, phones.first()});
        QWidget *board = window()->widgets().picture({ControlFamily::Image1, boards.first()});
        // Hide events are counted because the end state alone would not do: a photo hidden and
        // shown again within the click would look the same afterwards.
        const EventCounter photoHides(photo, QEvent::Hide);
        const EventCounter boardHides(board, QEvent::Hide);
        click(QStringLiteral("Command3"));
        QVERIFY(m_window->errors().isEmpty());
        QCOMPARE(photoHides.count, 0);
        QCOMPARE(visibleItems(ControlFamily::Image2, expected::phoneCount), phones);
        // The old board goes exactly once, and the single board visible at the end is therefore
        // another one.
        QCOMPARE(boardHides.count, 1);
        QVERIFY(board->isHidden());
        QCOMPARE(visibleItems(ControlFamily::Image1, expected::boardCount).size(), 1);
    }

    // A brand switch shows the Motorola-only slots with their frame hidden for the moment; a
    // switch that fails half-way leaves the frame shown, with the slots it got to.
    void aFailingBrandSwitchLeavesTheModelFrameShown()
    {
        // The window opens on Motorola, so it has to leave that brand before a switch back can
        // show its slots.
        click(QStringLiteral("Option33"));
        // Refuses a single operation by its exact text. Slots shown before it, such as Option24,
        // stay shown, and Option25 is the first that stays hidden.
        window()->runtime().setGate([](const Operation &operation) {
            return operation.text() != QLatin1String("Option25.Visible = True");
        });
        click(QStringLiteral("Option34"));
        QCOMPARE(m_window->errors().size(), 1);
        // The frame is reached through one of its slots.
        QWidget *frame = control(QStringLiteral("Option19"))->parentWidget();
        QVERIFY(frame->isVisible());
        // isVisible() also needs every parent to be shown, so this covers the frame as well.
        // Option25 is asked relative to the window instead, and with the frame shown its own
        // hidden state is what answers.
        QVERIFY(control(QStringLiteral("Option24"))->isVisible());
        QVERIFY(!control(QStringLiteral("Option25"))->isVisibleTo(window()));
        QVERIFY(control(QStringLiteral("Option34"))->hasFocus());
    }

    // A handler that fails opens a message box: the button shows its released look behind it.
    void aFailingClickRepaintsItsButtonBeforeReporting()
    {
        // Every operation is refused, so the handler fails at its very first one.
        window()->runtime().setGate([](const Operation &) { return false; });
        auto *target = control<QAbstractButton>(QStringLiteral("Option10"));
        // Starts as false, so the test also fails if the error is never reported.
        bool repaintsWhileReported = false;
        // Takes the place of the reporter TestWindow set, so in this test errors() records
        // nothing. The value is read during the report, when a message box would stand open; a
        // widget whose updates are off could not repaint then.
        window()->setErrorReporter(
            [&](const RuntimeError &) { repaintsWhileReported = target->updatesEnabled(); });
        click(QStringLiteral("Option10"));
        QVERIFY(repaintsWhileReported);
        QVERIFY(target->updatesEnabled());
    }

    void aFailingOperationIsReportedAndTheWindowGoesOn()
    {
        // The slot's handler starts with the reset; the step that hides phone photo 5 fails.
        const int failing = int(expected::reset().indexOf("Image2(5).Visible = False")) + 1;
        int operations = 0;
        // The counter is raised before it is compared, so operations count from 1, as failing
        // does: a step at index 3 of the reset is the fourth to arrive. Only that one is refused,
        // so if later steps are not done, it is because the handler stopped and not because of the
        // gate. A step missing from the list would give 0, which no count matches.
        window()->runtime().setGate(
            [&operations, failing](const Operation &) { return ++operations != failing; });
        click("Option10");
        QCOMPARE(m_window->errors().size(), 1);
        QVERIFY2(m_window->errors().first().contains("Image2(5).Visible = False"),
                 qPrintable(m_window->errors().first()));
        // What came before the failure is done, what comes after it is not.
        QCOMPARE(visibleItems(ControlFamily::Image1, expected::boardCount), QList<int>{});
        // The reset hides the photos by rising number. Of the opening photos 0, 4, 5, 6, 7, 8 and
        // 9, the first two are gone when photo 5 fails, and 5 to 9 are still on view.
        QList<int> notYetHidden;
        for (const int item : expected::openingPhones()) {
            if (item >= 5)
                notYetHidden << item;
        }
        QCOMPARE(visibleItems(ControlFamily::Image2, expected::phoneCount), notYetHidden);
        QVERIFY(control("Command2")->isVisibleTo(m_window->get()));
        // An empty function takes the gate away, so the next click can run to its end.
        window()->runtime().setGate({});
        click("Option9");
        QCOMPARE(visibleItems(ControlFamily::Image1, expected::boardCount),
                 QList<int>{expected::slot(9).motorola.pictures.board});
        // Still the one error from before: the second click added none.
        QCOMPARE(m_window->errors().size(), 1);
    }
};

// The macro calls initMain() before it creates the application, so the display scaling is chosen
// while it can still take effect.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
