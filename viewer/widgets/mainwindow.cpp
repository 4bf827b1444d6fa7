// SPDX-License-Identifier: MIT
#include "mainwindow.h"

#include "clickhandlers.h"
#include "framewidget.h"
#include "latin1text.h"
#include "modeltable.h"
#include "optionbuttonwidget.h"
#include "picturebox.h"
#include "picturestore.h"
#include "runtimeerror.h"
#include "windowlayout.h"

#include <QApplication>
#include <QButtonGroup>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdio>

namespace brelloq {

namespace {

// A title bar with icon, system menu and close box, but no minimise or maximise button.
constexpr Qt::WindowFlags fixedWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowCloseButtonHint;

} // namespace

MainWindow::MainWindow(QWidget *parent) : QWidget(parent, fixedWindowFlags)
{
    setObjectName(toQString(windowName));
    setWindowTitle(WindowLayout::caption());
    setFixedSize(WindowLayout::clientArea.toPixels().size());
    m_reportError = [this](const RuntimeError &error) { reportUncaughtError(this, error); };
    m_controls.setEndRoutine([] { QCoreApplication::exit(0); });

    createControls();
    createPictureArrays();
    setTabOrder();
    connectClicks();
}

void MainWindow::createControls()
{
    // One option group per container: the brand buttons sit in different containers and so
    // never clear each other.
    QHash<QString, QButtonGroup *> optionGroups;
    QHash<QString, QWidget *> containers{{toQString(windowName), this}};

    for (const ControlLayout &layout : WindowLayout::controls()) {
        QWidget *container = containers.value(toQString(layout.container));
        QWidget *widget = nullptr;
        switch (layout.kind) {
        case ControlKind::CommandButton:
            widget = new QPushButton(toQString(layout.caption), container);
            break;
        case ControlKind::Label: {
            auto *label = new QLabel(toQString(layout.caption), container);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            widget = label;
            break;
        }
        case ControlKind::Frame:
            widget = new FrameWidget(toQString(layout.caption), container);
            containers.insert(toQString(layout.name), widget);
            break;
        case ControlKind::OptionButton: {
            auto *button = new OptionButtonWidget(toQString(layout.caption), container);
            QButtonGroup *&group = optionGroups[toQString(layout.container)];
            if (!group)
                group = new QButtonGroup(this);
            // The group, not the parent widget, decides which buttons clear each other.
            button->setAutoExclusive(false);
            group->addButton(button);
            button->setChecked(layout.selected);
            m_controls.addOptionButton(layout.name, button, group);
            widget = button;
            break;
        }
        case ControlKind::Image:
            widget = new PictureBox(container);
            break;
        }
        widget->setObjectName(toQString(layout.name));
        widget->setGeometry(layout.box.toPixels());
        if (layout.kind != ControlKind::OptionButton)
            m_controls.addControl(layout.name, widget);
    }
}

void MainWindow::createPictureArrays()
{
    for (const PictureArrayLayout &array : WindowLayout::pictureArrays()) {
        QList<QWidget *> items;
        for (int item = 0; item < array.itemCount; ++item) {
            auto *box = new PictureBox(this);
            box->setObjectName(PictureCatalogue::ownerName(array.name, item));
            box->setGeometry(WindowLayout::itemBox(array.name, item).toPixels());
            const auto &shown = array.visibleItems;
            box->setVisible(std::find(shown.begin(), shown.end(), item) != shown.end());
            m_controls.addArrayItem(array.name, box);
            items.append(box);
        }
        // Below the frames and buttons, with the higher item above the lower one.
        std::for_each(items.rbegin(), items.rend(), [](QWidget *box) { box->lower(); });
    }
    // The white card lies below every phone photo.
    m_controls.control("Image3")->lower();
}

void MainWindow::setTabOrder()
{
    std::vector<const ControlLayout *> ordered;
    for (const ControlLayout &layout : WindowLayout::controls()) {
        if (layout.tabIndex >= 0)
            ordered.push_back(&layout);
    }
    std::sort(ordered.begin(), ordered.end(), [](const ControlLayout *a, const ControlLayout *b) {
        return a->tabIndex < b->tabIndex;
    });
    QWidget *previous = nullptr;
    for (const ControlLayout *layout : ordered) {
        QWidget *widget = m_controls.control(layout->name);
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    if (QWidget *first = m_controls.control("Option1"))
        first->setFocus(Qt::OtherFocusReason);
}

void MainWindow::connectClicks()
{
    const auto onClick = [this](std::string_view name, std::function<void(Form &)> handler) {
        auto *button = qobject_cast<QAbstractButton *>(m_controls.control(name));
        connect(button, &QAbstractButton::clicked, this,
                [this, handler = std::move(handler)] { raiseClick(handler); });
    };
    for (int slot = 1; slot <= ModelTable::slotCount; ++slot)
        onClick(Form::optionName(slot), [slot](Form &form) { Option_Click(form, slot); });
    onClick("Option33", Option33_Click);
    onClick("Option34", Option34_Click);
    onClick("Command1", Command1_Click);
    onClick("Command2", Command2_Click);
    onClick("Command3", Command3_Click);
}

void MainWindow::raiseClick(const std::function<void(Form &)> &handler)
{
    try {
        handler(m_form);
    } catch (const RuntimeError &error) {
        m_reportError(error);
    }
}

void MainWindow::setPictures(const PictureStore &pictures)
{
    const auto attach = [&pictures](QWidget *box, const QString &owner) {
        static_cast<PictureBox *>(box)->setPicture(pictures.picture(owner));
    };
    for (const PictureArrayLayout &array : WindowLayout::pictureArrays()) {
        for (int item = 0; item < array.itemCount; ++item)
            attach(m_controls.arrayItem(array.name, item),
                   PictureCatalogue::ownerName(array.name, item));
    }
    attach(m_controls.control("Image3"), QStringLiteral("Image3"));
    attach(m_controls.control("Image4"), QStringLiteral("Image4"));
    setWindowIcon(QIcon(QPixmap::fromImage(pictures.picture(QStringLiteral("Icon")))));
}

void reportUncaughtError(QWidget *window, const RuntimeError &error)
{
    std::fprintf(stderr, "brelloq-database: run-time error: %s\n", qPrintable(error.message()));
    QMessageBox::critical(window, window->windowTitle(),
                          QStringLiteral("Run-time error:\n\n%1").arg(error.message()));
}

} // namespace brelloq
