// SPDX-License-Identifier: MIT
#pragma once

#include "fakecontrols.h"
#include "formruntime.h"

#include <QStringList>
#include <vector>

// A form over fake controls whose runtime records every operation and can refuse the n-th.
struct RecordingForm
{
    RecordingForm()
    {
        runtime.setGate([this](const brelloq::Operation &operation) {
            if (int(operations.size()) + 1 == failAt)
                return false;
            operations.push_back(operation);
            return true;
        });
    }

    QStringList texts() const
    {
        QStringList list;
        for (const brelloq::Operation &operation : operations)
            list.append(operation.text());
        return list;
    }

    FakeControls controls;
    brelloq::FormRuntime runtime{controls};
    brelloq::Form form{runtime};
    std::vector<brelloq::Operation> operations;
    int failAt = 0; // 1-based; 0 lets every operation through
};
