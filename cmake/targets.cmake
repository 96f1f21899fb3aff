# Functions that declare the project's targets.

# Sets `result` to the C++ files below the given folders.
function(brindlex_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE sources)
    list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE headers)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${sources} ${headers})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Compiles a set of third-party headers once, for brindlex_precompile to share.
function(brindlex_header_set name)
    cmake_parse_arguments(arg "" "" "HEADERS;LIBRARIES" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/headers_${name}.cpp CONTENT "")
    add_library(headers_${name} OBJECT ${PROJECT_BINARY_DIR}/headers_${name}.cpp)
    set_target_properties(headers_${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(headers_${name} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(headers_${name} PRIVATE ${arg_HEADERS})
endfunction()

# Gives a target the precompiled headers `core` (no widgets), `ui` or `test`.
function(brindlex_precompile target header_set)
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
    target_precompile_headers(${target} REUSE_FROM headers_${header_set})
    # AUTOMOC looks at a newly globbed header only after one of the folder's CMake files has changed, so one does.
    get_target_property(sources ${target} SOURCES)
    file(CONFIGURE OUTPUT ${target}_sources.cmake CONTENT "# ${sources}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.cmake)
endfunction()

# Makes the current folder the shared library host_<folder>; the remaining arguments go to target_link_libraries.
function(brindlex_host_library header_set)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    brindlex_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(host_${folder} SHARED ${sources})
    target_link_libraries(host_${folder} ${ARGN})
    target_link_options(host_${folder} PRIVATE -Wl,--no-undefined)
    brindlex_precompile(host_${folder} ${header_set})
endfunction()

set(core_headers
    <algorithm> <array> <atomic> <chrono> <functional> <map> <memory> <mutex> <optional> <ranges> <set> <span>
    <thread> <unordered_map> <unordered_set> <variant> <vector>
    <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QObject> <QPointer> <QSet> <QString> <QStringList> <QTimer>
    <osg/Geometry> <osg/Group> <osg/MatrixTransform> <osg/Matrixd> <osg/NodeVisitor>)
set(ui_headers ${core_headers}
    <QAction> <QApplication> <QBoxLayout> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QMenu> <QPushButton>
    <QSplitter> <QToolBar> <QTreeView>)

brindlex_header_set(core HEADERS ${core_headers} LIBRARIES Qt6::Core)
brindlex_header_set(ui HEADERS ${ui_headers} LIBRARIES Qt6::Widgets)
brindlex_header_set(test HEADERS ${ui_headers} <QTest> <gmock/gmock.h> <gtest/gtest.h>
                    LIBRARIES Qt6::Widgets Qt6::Network Qt6::Test GTest::gmock)
