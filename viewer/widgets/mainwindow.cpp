// SPDX-License-Identifier: MIT
#include "mainwindow.h"

#include "clickhandlers.h"
#include "commandbuttonwidget.h"
#include "framewidget.h"
#include "grouptabstops.h"
#include "heldrepaint.h"
#include "latin1text.h"
#include "modeltable.h"
#include "optionbuttonwidget.h"
#include "picturebox.h"
#include "picturestore.h"
#include "runtimeerror.h"
#include "startup.h"
#include "viewerlog.h"
#include "windowlayout.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace brelloq {

namespace {

// A title bar with icon, system menu and close box, but no minimise or maximise button. On
// Windows, the thin border of a window that cannot be resized rather than a sizing frame that
// refuses to size.
constexpr Qt::WindowFlags fixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// A plain top-level widget is a "filler" to assistive tools; a screen reader user must meet a
// window. QAccessibleWidget names a window by its caption.
QAccessibleInterface *accessibleWindow(const QString &className, QObject *object)
{
    if (className != QLatin1String(MainWindow::staticMetaObject.className()))
        return nullptr;
    // Owned by Qt's accessibility cache, which deletes it with the widget.
    return new QAccessibleWidget(qobject_cast<MainWindow *>(object), QAccessible::Window);
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QWidget(parent, fixedWindowFlags)
{
    // Installing it again is a no-op; it must be in place before a tool first asks for the window.
    QAccessible::installFactory(accessibleWindow);
    setObjectName(toQString(windowName));
    setWindowTitle(WindowLayout::caption());
    setFixedSize(WindowLayout::clientArea.toPixels().size());
    m_reportError = [this](const RuntimeError &error) { reportUncaughtError(this, error); };
    m_runtime.setEndRoutine([] { QCoreApplication::exit(0); });
    m_pictureFailure = [this](const QString &message) {
        hide();
        // Memory may have run out: the message itself needs some.
        releasePictures();
        reportStartFailure(PictureError(message));
        QCoreApplication::exit(1);
    };

    createControls();
    createPictureArrays();
    setTabOrder();
    connectClicks();
}

void MainWindow::createControls()
{
    // One option group per container: the brand buttons sit in different containers and so
    // never clear each other.
    QHash<QWidget *, QButtonGroup *> optionGroups;

    for (const ControlLayout &layout : WindowLayout::singleControls()) {
        QWidget *container = this;
        if (layout.frame)
            container = m_controls.frame(layout.frame->number);
        const QString caption = toQString(layout.caption);
        const auto keep = [this, &layout](auto *widget) {
            m_controls.add(layout.id, widget);
            return widget;
        };
        QWidget *widget = nullptr;
        switch (layout.id.family) {
        case ControlFamily::Command:
            widget = keep(new CommandButtonWidget(caption, container));
            break;
        case ControlFamily::Label: {
            auto *label = keep(new QLabel(caption, container));
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            widget = label;
            break;
        }
        case ControlFamily::Frame:
            widget = keep(new FrameWidget(caption, container));
            break;
        case ControlFamily::Option: {
            auto *button = keep(new OptionButtonWidget(caption, container));
            QButtonGroup *&group = optionGroups[container];
            if (!group)
                group = new QButtonGroup(this);
            // The group, not the parent widget, decides which buttons clear each other; the
            // button's own auto-exclusivity then has no effect and stays on, which is what
            // assistive tools read as a radio button rather than a check box.
            group->addButton(button);
            button->setChecked(layout.selected);
            widget = button;
            break;
        }
        case ControlFamily::Image: {
            auto *box = keep(new PictureBox(container));
            connect(box, &PictureBox::pictureFailed, this, &MainWindow::failPicture);
            widget = box;
            break;
        }
        case ControlFamily::Image1:
        case ControlFamily::Image2:
            continue; // array items: see createPictureArrays()
        }
        widget->setObjectName(layout.id.text());
        widget->setGeometry(layout.box.toPixels());
    }
}

void MainWindow::createPictureArrays()
{
    for (const PictureArrayLayout &array : WindowLayout::pictureArrays()) {
        QList<QWidget *> items;
        for (int item = 0; item < array.itemCount; ++item) {
            const ControlId id{array.family, item};
            auto *box = new PictureBox(this);
            box->setObjectName(id.text());
            box->setGeometry(WindowLayout::itemBox(id).toPixels());
            const auto &shown = array.visibleItems;
            box->setVisible(std::find(shown.begin(), shown.end(), item) != shown.end());
            connect(box, &PictureBox::pictureFailed, this, &MainWindow::failPicture);
            m_controls.add(id, box);
            items.append(box);
        }
        // Below the frames and buttons, with the higher item above the lower one.
        std::for_each(items.rbegin(), items.rend(), [](QWidget *box) { box->lower(); });
    }
    // The white card lies below every phone photo.
    m_controls.picture(ControlId::image(3))->lower();
}

void MainWindow::setTabOrder()
{
    std::vector<const ControlLayout *> ordered;
    for (const ControlLayout &layout : WindowLayout::singleControls()) {
        if (layout.tabIndex >= 0)
            ordered.push_back(&layout);
    }
    std::sort(ordered.begin(), ordered.end(), [](const ControlLayout *a, const ControlLayout *b) {
        return a->tabIndex < b->tabIndex;
    });
    QWidget *previous = nullptr;
    for (const ControlLayout *layout : ordered) {
        QWidget *widget = m_controls.widget(layout->id);
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    m_controls.option(1)->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // Tab must still reach the model slots after a brand switch hides the selected one.
    const VisibleGroupTabStops stops(this);
    return QWidget::focusNextPrevChild(next);
}

void MainWindow::connectClicks()
{
    const auto onClick = [this](QAbstractButton *button, std::function<void(Form &)> handler) {
        connect(button, &QAbstractButton::clicked, this,
                [this, button, handler = std::move(handler)] { raiseClick(button, handler); });
    };
    for (int slot = 1; slot <= ModelTable::slotCount; ++slot)
        onClick(m_controls.option(slot), [slot](Form &form) { Option_Click(form, slot); });
    onClick(m_controls.option(33), Option33_Click);
    onClick(m_controls.option(34), Option34_Click);
    onClick(m_controls.command(1), Command1_Click);
    onClick(m_controls.command(2), Command2_Click);
    onClick(m_controls.command(3), Command3_Click);
    prepareVariantLooks();
    prepareBrandLooks();
}

void MainWindow::prepareBrandLooks()
{
    // A brand switch gives the selected slot the brand's caption, a look no earlier switch may
    // have drawn; pressing the brand button has it drawn before the click.
    const auto prepareSelected = [this](Brand brand) {
        for (int slot = 1; slot <= ModelTable::slotCount; ++slot) {
            const BrandModel *model = ModelTable::slot(slot).under(brand);
            if (model && m_controls.option(slot)->isChecked())
                m_controls.option(slot)->prepareLook(toQString(model->caption));
        }
    };
    connect(m_controls.option(33), &QAbstractButton::pressed, this,
            [prepareSelected] { prepareSelected(Brand::Sagem); });
    connect(m_controls.option(34), &QAbstractButton::pressed, this,
            [prepareSelected] { prepareSelected(Brand::Motorola); });
}

void MainWindow::prepareVariantLooks()
{
    auto *first = qobject_cast<CommandButtonWidget *>(m_controls.command(2));
    auto *second = qobject_cast<CommandButtonWidget *>(m_controls.command(3));
    if (!first || !second)
        return;
    // A slot with variants gives the variant buttons its captions; pressed, it has their looks
    // drawn before its click, which waits for none of them.
    for (const VariantRow &row : ModelTable::variantsInTestOrder()) {
        connect(m_controls.option(row.slot), &QAbstractButton::pressed, this, [first, second, row] {
            first->prepareLook(toQString(row.firstCaption));
            second->prepareLook(toQString(row.secondCaption));
        });
    }
}

void MainWindow::raiseClick(QAbstractButton *button, const std::function<void(Form &)> &handler)
{
    // QCoreApplication::exit() leaves the event loop only once the events already taken from
    // the window system are delivered, so a click queued behind Exit's still arrives here.
    if (m_runtime.hasEnded())
        return;
    try {
        const WidgetControls::ClickScope scope(m_controls);
        handler(m_form);
    } catch (const RuntimeError &error) {
        HeldRepaint::showHeldRepaint(button);
        m_reportError(error);
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::setPictures(PictureStore pictures)
{
    m_pictures = std::make_unique<PictureStore>(std::move(pictures));
    const PictureStore &store = *m_pictures;
    const auto attach = [this, &store](ControlId id) {
        m_controls.picture(id)->setPicture(store, id.text());
    };
    for (const PictureArrayLayout &array : WindowLayout::pictureArrays()) {
        for (int item = 0; item < array.itemCount; ++item)
            attach({array.family, item});
    }
    attach(ControlId::image(3));
    attach(ControlId::image(4));
    setWindowIcon(QIcon(QPixmap::fromImage(store.picture(QStringLiteral("Icon")))));

    // Found on a decoding thread; the window learns of it on its own thread.
    m_pictures->setFailureHandler([this](const PictureError &error) {
        QMetaObject::invokeMethod(
            this, [this, message = error.message()] { failPicture(message); },
            Qt::QueuedConnection);
    });
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    // Once this frame has reached the screen, the pictures not yet shown may take the cores.
    QTimer::singleShot(0, this, [this] {
        if (m_pictures)
            m_pictures->decodeRest();
    });
}

void MainWindow::releasePictures()
{
    for (PictureBox *box : findChildren<PictureBox *>())
        box->clearPicture();
    m_pictures.reset();
}

void MainWindow::failPicture(const QString &message)
{
    if (m_pictureFailed)
        return;
    m_pictureFailed = true;
    m_pictureFailure(message);
}

void reportUncaughtError(QWidget *window, const RuntimeError &error)
{
    qCCritical(lcViewer, "run-time error: %s", qPrintable(error.message()));
    QMessageBox::critical(window, window->windowTitle(),
                          QStringLiteral("Run-time error:\n\n%1").arg(error.message()));
}

} // namespace brelloq
