// SPDX-License-Identifier: MIT
#pragma once

#include "recordingform.h"
#include "runtimeerror.h"

#include <QTest>
#include <functional>

// Runs a routine once to record its operations, then once with each of them refused in turn:
// every run must stop with a RuntimeError at that step, having made exactly the operations
// before it, and leave the controls as those operations alone would.
inline void checkEveryFailurePoint(const std::function<void(FakeControls &)> &prepare,
                                   const std::function<void(brelloq::Form &)> &run)
{
    RecordingForm reference;
    prepare(reference.controls);
    run(reference.form);
    const int count = int(reference.operations.size());

    for (int failAt = 1; failAt <= count; ++failAt) {
        RecordingForm f;
        prepare(f.controls);
        f.failAt = failAt;
        QVERIFY_THROWS_EXCEPTION(brelloq::RuntimeError, run(f.form));
        QCOMPARE(int(f.operations.size()), failAt - 1);

        FakeControls replayed;
        prepare(replayed);
        for (int n = 0; n < failAt - 1; ++n)
            replayed.apply(reference.operations[std::size_t(n)]);
        QVERIFY2(f.controls == replayed,
                 qPrintable(QStringLiteral("failing operation %1: %2")
                                .arg(failAt)
                                .arg(reference.operations[std::size_t(failAt - 1)].text())));
    }
}
