# SPDX-License-Identifier: MIT
# Builds the program for 64-bit Windows against the static Qt that build-qt.sh keeps in its
# cache.
include("${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake")

# Asked of the script, so that the cache's key is worked out in one place only.
execute_process(
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/build-qt.sh" --prefix
    OUTPUT_VARIABLE BRELLOQ_WINDOWS_QT OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
if(NOT EXISTS "${BRELLOQ_WINDOWS_QT}/.complete")
    message(FATAL_ERROR "No Windows Qt in ${BRELLOQ_WINDOWS_QT}: run tools/windows/build-qt.sh")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${BRELLOQ_WINDOWS_QT}")
list(APPEND CMAKE_PREFIX_PATH "${BRELLOQ_WINDOWS_QT}")

# Qt's build tools (moc, rcc, uic) are the host's own, of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
