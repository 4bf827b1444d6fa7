// SPDX-License-Identifier: MIT
#include "ownfontconfiguration.h"

#if defined(BRELLOQ_HAS_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace brelloq {

#if defined(BRELLOQ_HAS_FONTCONFIG)
namespace {

// Qt takes the antialiasing of text from the font configuration, and without a setting there
// from the desktop's X resources. The layout was measured with antialiased captions.
constexpr char configurationText[] = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="pattern">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
  </match>
</fontconfig>
)";

bool makeOwnConfigurationCurrent()
{
    FcConfig *const configuration = FcConfigCreate();
    if (!configuration)
        return false; // short of memory: the system's configuration is read as before
    const bool made =
        FcConfigParseAndLoadFromMemory(
            configuration, reinterpret_cast<const FcChar8 *>(configurationText), FcTrue) &&
        FcConfigSetCurrent(configuration);
    // The library keeps its own reference to the current configuration.
    FcConfigDestroy(configuration);
    return made;
}

} // namespace
#endif

void useOwnFontConfiguration()
{
#if defined(BRELLOQ_HAS_FONTCONFIG)
    // A second configuration would drop the faces registered with the first.
    [[maybe_unused]] static const bool configured = makeOwnConfigurationCurrent();
#endif
}

} // namespace brelloq
