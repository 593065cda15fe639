# pneumora_add_module(<target> URI <uri> [SOURCES ...] [QML_FILES ...] [SINGLETONS ...] [RESOURCES ...]
#                     [LIBRARIES ...] [IMPORTS ...])
#
# One folder of src/ is one shared library with its own QML module. Shared libraries keep a change to one
# .cpp at a single relink; the QML plugins land under build/qml, which the application and the test driver
# put on the import path. SINGLETONS are QML files that are registered as singletons (the style). IMPORTS are
# modules that importing this one imports too (so that their types are registered with it).
function(pneumora_add_module target)
  cmake_parse_arguments(ARG "" "URI" "SOURCES;QML_FILES;SINGLETONS;RESOURCES;LIBRARIES;IMPORTS" ${ARGN})
  qt_add_library(${target} SHARED)
  if(ARG_SINGLETONS)
    set_source_files_properties(${ARG_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
  endif()
  string(REPLACE "." "/" uri_path ${ARG_URI})
  qt_add_qml_module(${target}
    URI ${ARG_URI}
    VERSION 1.0
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path}
    SOURCES ${ARG_SOURCES}
    QML_FILES ${ARG_QML_FILES} ${ARG_SINGLETONS}
    RESOURCES ${ARG_RESOURCES}
    IMPORTS ${ARG_IMPORTS})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick ${ARG_LIBRARIES})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()
