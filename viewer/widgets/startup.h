// SPDX-License-Identifier: MIT
#pragma once

#include "picturestore.h"

#include <memory>

namespace brelloq {

class MainWindow;

// Names the application and gives it the window's style and default font. Throws ViewerError
// if the font cannot be loaded.
void prepareApplication();

// Throws ViewerError if the screen cannot show the window: with fewer colours than 15-bit,
// Qt has nothing to paint it with and the window stays black.
void requireColourScreen();

// Creates the window with every stored picture attached; the pictures decode while the
// controls are created. Throws PictureError naming a picture that cannot be used.
std::unique_ptr<MainWindow>
createMainWindow(PictureStore::Decoding decoding = PictureStore::Decoding::Parallel);

// Tells the user why the program cannot start.
void reportStartFailure(const ViewerError &error);

} // namespace brelloq
