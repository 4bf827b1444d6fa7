// SPDX-License-Identifier: MIT
#pragma once

#include "formruntime.h"
#include "widgetcontrols.h"

#include <QWidget>
#include <functional>

namespace brelloq {

class PictureStore;
class RuntimeError;

// The window "Motorola": its controls as the stored layout places them, and the click handlers
// wired to its buttons through the form runtime.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    using ErrorReporter = std::function<void(const RuntimeError &)>;

    explicit MainWindow(QWidget *parent = nullptr);

    // Gives every picture box its stored picture and the window its icon.
    void setPictures(const PictureStore &pictures);

    void setErrorReporter(ErrorReporter reporter) { m_reportError = std::move(reporter); }
    void setEndRoutine(std::function<void()> end) { m_runtime.setEndRoutine(std::move(end)); }

    FormRuntime &runtime() { return m_runtime; }
    const WidgetControls &widgets() const { return m_controls; }

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void createControls();
    void createPictureArrays();
    void setTabOrder();
    void connectClicks();
    void raiseClick(const std::function<void(Form &)> &handler);

    WidgetControls m_controls;
    FormRuntime m_runtime{m_controls};
    Form m_form{m_runtime};
    ErrorReporter m_reportError;
};

// Shows an error that no handler caught, on stderr and in a message box; the program goes on.
void reportUncaughtError(QWidget *window, const RuntimeError &error);

} // namespace brelloq
