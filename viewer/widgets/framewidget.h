// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

namespace brelloq {

// A frame whose box and title, which never change, paint from a cached look.
class FrameWidget : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace brelloq
