// SPDX-License-Identifier: MIT
#pragma once

#include "controlbackend.h"
#include "operation.h"

#include <QMap>
#include <QString>
#include <QStringList>

// The window's controls as plain state, for driving the handlers without widgets. It starts
// as the stored layout says; option groups are not modelled, since the handlers never select.
class FakeControls : public brelloq::ControlBackend
{
public:
    struct State
    {
        bool visible = true;
        QString caption;
        bool isOptionButton = false;
        bool hasCaption = false;
        bool selected = false;
    };

    FakeControls();

    State &operator[](const QString &name) { return m_controls[name]; }
    const QMap<QString, State> &all() const { return m_controls; }

    // Selects one brand or model button as a user click would, clearing the rest of its group.
    void select(const QString &option);

    // Applies a recorded operation directly, bypassing the runtime.
    void apply(const brelloq::Operation &operation);

    // Which controls of a family are visible, e.g. visibleItems("Image1") -> {"Image1(0)"}.
    QStringList visible(const QString &prefix) const;

    bool hasItem(const brelloq::ControlId &item) const override;
    bool setVisible(const brelloq::ControlId &control, bool visible) override;
    bool setCaption(const brelloq::ControlId &control, const QString &caption) override;
    std::optional<bool> isSelected(const brelloq::ControlId &control) const override;
    bool setSelected(const brelloq::ControlId &control, bool selected) override;

    friend bool operator==(const FakeControls &a, const FakeControls &b);

private:
    State *find(const brelloq::ControlId &control);

    QMap<QString, State> m_controls;
};

bool operator==(const FakeControls::State &a, const FakeControls::State &b);
