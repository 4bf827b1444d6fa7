// SPDX-License-Identifier: MIT
#pragma once

#include "controlbackend.h"

#include <QPointer>
#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace brelloq {

class FrameWidget;
class OptionButtonWidget;
class PictureBox;

// The widgets of one family, by the number in their stored names: from 0 for an array's items,
// from 1 for single controls.
template<typename Widget> class WidgetArray
{
public:
    explicit WidgetArray(int first) : m_first(first) {}

    void put(int number, Widget *widget)
    {
        const std::size_t index = std::size_t(number - m_first);
        if (index >= m_widgets.size())
            m_widgets.resize(index + 1, nullptr);
        m_widgets[index] = widget;
    }
    // nullptr for a number the family does not have.
    Widget *at(int number) const
    {
        const std::size_t index = std::size_t(number - m_first);
        return number >= m_first && index < m_widgets.size() ? m_widgets[index] : nullptr;
    }

private:
    int m_first;
    std::vector<Widget *> m_widgets;
};

// The window's widgets, one typed array a family, and the form runtime's view of them.
class WidgetControls : public ControlBackend
{
public:
    void add(ControlId id, OptionButtonWidget *button);
    void add(ControlId id, QPushButton *button);
    void add(ControlId id, QLabel *label);
    void add(ControlId id, FrameWidget *frame);
    void add(ControlId id, PictureBox *box); // an array item or Image3, Image4

    // Each returns nullptr for a number the window does not have.
    OptionButtonWidget *option(int number) const;
    QPushButton *command(int number) const;
    FrameWidget *frame(int number) const;
    PictureBox *picture(ControlId id) const; // Image1(n), Image2(n), Image3 or Image4
    QWidget *widget(ControlId id) const;

    // For the length of a click's handler: an option button shown in a frame is shown with the
    // frame hidden for the moment, and the frame shown again as the handler ends. Each widget
    // that appears in a shown parent asks the window system where the pointer is, in case it
    // appeared under it: one round trip each, fourteen in a brand switch, where the frame's own
    // show asks once. A picture hidden during the click stays on view until the click ends, and
    // stays there if the click shows it again.
    class ClickScope
    {
    public:
        explicit ClickScope(WidgetControls &controls) : m_controls(controls)
        {
            m_controls.m_inClick = true;
        }
        ~ClickScope() { m_controls.endClick(); }
        ClickScope(const ClickScope &) = delete;
        ClickScope &operator=(const ClickScope &) = delete;

    private:
        WidgetControls &m_controls;
    };

    bool hasItem(const ControlId &item) const override;
    bool setVisible(const ControlId &control, bool visible) override;
    bool setCaption(const ControlId &control, const QString &caption) override;
    std::optional<bool> isSelected(const ControlId &control) const override;
    bool setSelected(const ControlId &control, bool selected) override;

private:
    OptionButtonWidget *optionButton(const ControlId &control) const;
    void holdContainerOf(QWidget *optionButton);
    bool holdPictureHide(PictureBox *box, bool visible);
    void endClick();

    bool m_inClick = false;
    std::vector<QPointer<QWidget>> m_heldContainers;
    std::vector<QPointer<PictureBox>> m_heldHides;

    // The three picture families lead the family list, so that each indexes its own array.
    static constexpr bool isPicture(ControlFamily family)
    {
        return family == ControlFamily::Image1 || family == ControlFamily::Image2 ||
               family == ControlFamily::Image;
    }
    static_assert(int(ControlFamily::Image1) == 0 && int(ControlFamily::Image2) == 1 &&
                  int(ControlFamily::Image) == 2);

    // Image1 items, Image2 items, and Image3 and Image4.
    std::array<WidgetArray<PictureBox>, 3> m_pictures{
        WidgetArray<PictureBox>(0), WidgetArray<PictureBox>(0), WidgetArray<PictureBox>(1)};
    WidgetArray<QLabel> m_labels{1};
    WidgetArray<FrameWidget> m_frames{1};
    WidgetArray<OptionButtonWidget> m_options{1};
    WidgetArray<QPushButton> m_commands{1};
};

} // namespace brelloq
