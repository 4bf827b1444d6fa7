// SPDX-License-Identifier: MIT
#pragma once

#include "picturestore.h"

#include <QStringList>
#include <memory>

namespace brelloq {

class MainWindow;

// Names the application and gives it the window's style and default font. Throws ViewerError
// if the font cannot be loaded.
void prepareApplication();

// Throws ViewerError if the screen cannot show the window: with fewer colours than 15-bit,
// Qt has nothing to paint it with and the window stays black.
void requireColourScreen();

// The pictures that the window shows as it opens: the picture items stored visible, the card,
// the banner and the window icon.
QStringList picturesShownAtStart();

// Creates the window with every stored picture attached. The pictures that it shows at first
// decode while the controls are created; the others decode on worker threads once the window
// has drawn its first frame, or here and now when no worker thread can be started. Throws
// PictureError naming a picture of the first view that cannot be used, or when the memory left
// cannot hold the window and its pictures.
std::unique_ptr<MainWindow>
createMainWindow(PictureStore::Decoding decoding = PictureStore::Decoding::Parallel);

// Tells the user why the program cannot start, or go on.
void reportStartFailure(const ViewerError &error);

// What the user is told when memory runs out outside the pictures' own decoding.
inline constexpr char outOfMemoryMessage[] = "There is not enough memory to start the program.";

} // namespace brelloq
