// SPDX-License-Identifier: MIT
#pragma once

namespace brelloq {

// Where the font library is fontconfig, gives it a configuration of the program's own, with no
// font directories and one rule, before anything in the process asks it for fonts. The captions
// are drawn only in the face the program carries, with hinting and antialiasing it sets itself,
// so the system's fonts and their configuration can change nothing on the window; reading them
// would only cost the start, about 9 ms as measured, most of it parsing the configuration.
// Does nothing where the font library is another, or on a second call.
void useOwnFontConfiguration();

} // namespace brelloq
