# SPDX-License-Identifier: GPL-3.0-or-later
# Dawnly's translations: translations/dawnly_LANG.ts holds every text of the sources with its translation.
# `dawnly_lupdate` brings the .ts files up to date with the sources; the build compiles them with lrelease
# and puts them among the resources under :/i18n.
file(GLOB DAWNLY_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/dawnly_*.ts)

add_custom_target(dawnly_lupdate
    COMMAND Qt6::lupdate -silent -locations relative -no-obsolete -extensions cpp,h,ui ${PROJECT_SOURCE_DIR}/src
            -ts ${DAWNLY_TS_FILES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Updating the translations with the texts of the sources"
    VERBATIM)

# Adds the compiled translations to the resources that `target` carries.
function(dawnly_add_translations target)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/i18n)
    set(qrc_entries)
    set(qm_files)
    foreach(ts ${DAWNLY_TS_FILES})
        get_filename_component(name ${ts} NAME_WE)
        set(qm ${folder}/${name}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
            DEPENDS ${ts} Qt6::lrelease
            VERBATIM)
        list(APPEND qm_files ${qm})
        string(APPEND qrc_entries "        <file>${name}.qm</file>\n")
    endforeach()
    set(qrc ${folder}/translations.qrc)
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC>\n    <qresource prefix=\"/i18n\">\n${qrc_entries}    </qresource>\n</RCC>\n")
    set(source ${CMAKE_CURRENT_BINARY_DIR}/qrc_translations.cpp)
    add_custom_command(OUTPUT ${source}
        COMMAND Qt6::rcc --name dawnly_translations --output ${source} ${qrc}
        DEPENDS ${qrc} ${qm_files} Qt6::rcc
        VERBATIM)
    set_source_files_properties(${source} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${source})
endfunction()
