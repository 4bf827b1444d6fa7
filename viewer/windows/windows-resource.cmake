# SPDX-License-Identifier: MIT
# Gives the Windows program file its icon and version block, built from the window icon at build
# time so that the icon exists in one file only.

# Set before the guard: the functions read it in the scope of each directory that includes this.
set(BRELLOQ_WINDOWS_RESOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}")
include_guard(GLOBAL)

# Generates, at build time, the rc data of the icon resources (icon-resource.h, icon-image.rci)
# from ICON into OUTPUT_DIR, and names the generated files in the variable OUTPUTS_VAR.
function(brelloq_icon_resource_data)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "ICON;OUTPUT_DIR;OUTPUTS_VAR" "")
    set(generator "${BRELLOQ_WINDOWS_RESOURCE_DIR}/icon-resource-data.cmake")
    set(outputs "${arg_OUTPUT_DIR}/icon-resource.h" "${arg_OUTPUT_DIR}/icon-image.rci")
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND "${CMAKE_COMMAND}" "-DICON=${arg_ICON}" "-DOUTPUT_DIR=${arg_OUTPUT_DIR}"
                -P "${generator}"
        DEPENDS "${arg_ICON}" "${generator}"
        COMMENT "Icon resource data from ${arg_ICON}"
        VERBATIM
    )
    set(${arg_OUTPUTS_VAR} ${outputs} PARENT_SCOPE)
endfunction()

# brelloq_add_windows_resource(<target> [ICON <file.ico>] [VERSION_HEADER_DIR <dir>])
# Compiles the resource script into <target>. The icon defaults to the window icon, the version
# header to the one configured in the calling directory's build folder.
function(brelloq_add_windows_resource target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ICON;VERSION_HEADER_DIR" "")
    if(NOT arg_ICON)
        set(arg_ICON "${BRELLOQ_WINDOWS_RESOURCE_DIR}/../pictures/icon.ico")
    endif()
    if(NOT arg_VERSION_HEADER_DIR)
        set(arg_VERSION_HEADER_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    endif()
    cmake_path(ABSOLUTE_PATH arg_ICON NORMALIZE)

    set(data_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}-windows-resource")
    brelloq_icon_resource_data(ICON "${arg_ICON}" OUTPUT_DIR "${data_dir}" OUTPUTS_VAR data)
    set(script "${BRELLOQ_WINDOWS_RESOURCE_DIR}/brelloq-database.rc")
    target_sources(${target} PRIVATE "${script}" ${data})
    # The resource compiler finds neither header by itself, and no dependency scan sees them.
    set_source_files_properties("${script}" PROPERTIES
        INCLUDE_DIRECTORIES "${data_dir};${arg_VERSION_HEADER_DIR}"
        OBJECT_DEPENDS "${data};${arg_VERSION_HEADER_DIR}/version.h"
    )
endfunction()
