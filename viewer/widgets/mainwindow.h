// SPDX-License-Identifier: MIT
#pragma once

#include "formruntime.h"
#include "widgetcontrols.h"

#include <QWidget>
#include <functional>
#include <memory>

class QAbstractButton;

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
    using PictureFailure = std::function<void(const QString &message)>;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Gives every picture box its stored picture and the window its icon; the pictures of the
    // boxes that are not hidden must be decoded. The window keeps the store, and lets it decode
    // the rest once its first frame is drawn.
    void setPictures(PictureStore pictures);
    PictureStore &pictures() { return *m_pictures; }

    void setErrorReporter(ErrorReporter reporter) { m_reportError = std::move(reporter); }
    void setEndRoutine(std::function<void()> end) { m_runtime.setEndRoutine(std::move(end)); }
    // What happens, once, when a picture turns out unusable after the window is up: by default
    // the window goes, the start failure is reported and the program ends with status 1.
    void setPictureFailure(PictureFailure failure) { m_pictureFailure = std::move(failure); }

    FormRuntime &runtime() { return m_runtime; }
    const WidgetControls &widgets() const { return m_controls; }

protected:
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createControls();
    void createPictureArrays();
    void setTabOrder();
    void connectClicks();
    void prepareVariantLooks();
    void prepareBrandLooks();
    void raiseClick(QAbstractButton *button, const std::function<void(Form &)> &handler);
    void failPicture(const QString &message);
    void releasePictures();

    // Gone before the picture boxes, which never reach into it while the window is destroyed.
    std::unique_ptr<PictureStore> m_pictures;
    PictureFailure m_pictureFailure;
    bool m_pictureFailed = false;
    bool m_painted = false;
    WidgetControls m_controls;
    FormRuntime m_runtime{m_controls};
    Form m_form{m_runtime};
    ErrorReporter m_reportError;
};

// Shows an error that no handler caught, on stderr and in a message box; the program goes on.
void reportUncaughtError(QWidget *window, const RuntimeError &error);

} // namespace brelloq
