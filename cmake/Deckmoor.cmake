# Precompiled headers: most of a file's compile time goes to the Qt and standard headers it
# includes. Each group below is parsed once, by a target of its own, and shared by every target
# of the group (so a group is made in a folder with the same compile options as its users). The
# headless layers get no widget header this way, so a widget used without its include still fails.
# A compiler cache does better for a tree built again and again, and caches no file compiled
# with a precompiled header: there the default is off.
set(deckmoor_pch_default ON)
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(deckmoor_pch_default OFF)
endif()
option(DECKMOOR_PCH "Precompile the common Qt and standard headers" ${deckmoor_pch_default})
set(DECKMOOR_PCH_HEADLESS
    <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <map> <memory>
    <optional> <set> <string> <utility> <vector>
    <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QLocale> <QObject>
    <QString> <QStringList> <QTimer> <QGuiApplication> <QIcon> <QImage> <QKeyEvent> <QPainter> <QPixmap>)
set(DECKMOOR_PCH_WIDGETS ${DECKMOOR_PCH_HEADLESS}
    <QApplication> <QComboBox> <QDialog> <QGroupBox> <QHeaderView> <QLabel> <QLineEdit>
    <QPushButton> <QTabWidget> <QToolButton> <QTreeWidget> <QWidget>)
# QTest stays out: its headers change with the Qt libraries a target links.
set(DECKMOOR_PCH_TESTS ${DECKMOOR_PCH_WIDGETS} <QTemporaryDir> <gtest/gtest.h> <gmock/gmock.h>)

# deckmoor_pch_group(NAME HEADERS LIBS...): the target NAME precompiling the list HEADERS with the
# compile options LIBS give, for deckmoor_use_pch.
function(deckmoor_pch_group name headers)
  if(NOT DECKMOOR_PCH)
    return()
  endif()
  set(src ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${src} CONTENT "// Compiled only for the precompiled header of ${name}.\n")
  add_library(${name} OBJECT ${src})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE ${${headers}})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

# deckmoor_use_pch(TARGET GROUP): TARGET's files start with GROUP's precompiled headers, where
# the tree makes that group (the fuzz tree makes only the headless one).
function(deckmoor_use_pch target group)
  if(DECKMOOR_PCH AND TARGET ${group})
    target_precompile_headers(${target} REUSE_FROM ${group})
    # The moc output of most targets is empty: loading the headers would cost more than it.
    get_target_property(dir ${target} BINARY_DIR)
    set_source_files_properties(${dir}/${target}_autogen/mocs_compilation.cpp
                                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# deckmoor_layer(NAME DEPS...): a static library of every source in the current folder,
# linked only to the listed layers, so an arrow the architecture does not allow fails to link.
function(deckmoor_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_DEPS})
  if(Qt6::Widgets IN_LIST L_DEPS)
    deckmoor_use_pch(${name} deckmoor_pch_widgets)
  else()
    deckmoor_use_pch(${name} deckmoor_pch_headless)
  endif()
endfunction()

# deckmoor_test(NAME SOURCES... LIBS... [TABLE PATTERN SHARDS N]): one GoogleTest program,
# discovered by CTest, run offscreen with private config and data folders so no test reaches the
# real home folder. A table of cases (the parameterised tests matching PATTERN, one a game) runs
# in N processes of its own, not one process a case: starting a process costs more than a case.
# Each process is a GoogleTest shard, and its report names every case that failed.
function(deckmoor_test name)
  cmake_parse_arguments(T "" "TABLE;SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} deckmoor_testsupport GTest::gtest GTest::gmock)
  deckmoor_use_pch(${name} deckmoor_pch_tests)
  set(home ${CMAKE_BINARY_DIR}/testhome/${name})
  set(env "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_RUNTIME_DIR=${home}/run")
  set(others "*")
  if(T_TABLE)
    set(others "-${T_TABLE}")
    math(EXPR last "${T_SHARDS} - 1")
    foreach(i RANGE ${last})
      add_test(NAME ${name}.table.${i} COMMAND ${name} --gtest_filter=${T_TABLE})
      set_tests_properties(${name}.table.${i} PROPERTIES LABELS table
        ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${i}")
    endforeach()
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "${others}"
    PROPERTIES ENVIRONMENT "${env}")
endfunction()

# deckmoor_no_widgets_test(TARGET): a CTest test that compiles a probe including every header of
# TARGET and then <QWidget>, with TARGET's own include folders, definitions and options. It passes
# only when the compiler cannot find the widget header at the probe's own line: the layer's link
# lines keep Qt Widgets out, and no header of the layer reaches for a widget itself (its error
# would name that header instead).
function(deckmoor_no_widgets_test target)
  get_target_property(srcs ${target} SOURCES)
  list(FILTER srcs INCLUDE REGEX "\\.h$")
  list(SORT srcs)
  set(probe ${CMAKE_CURRENT_BINARY_DIR}/${target}_no_widgets_probe.cpp)
  set(text "// Written by deckmoor_no_widgets_test, never built into a program.\n")
  foreach(header ${srcs})
    string(APPEND text "#include \"${header}\"\n")
  endforeach()
  string(APPEND text "#include <QWidget>\n\nQWidget* probe = nullptr;\n")
  file(CONFIGURE OUTPUT ${probe} CONTENT "${text}" @ONLY)
  add_test(NAME ${target}_has_no_widgets
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++${CMAKE_CXX_STANDARD} -fsyntax-only
            "-I$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,;-I>"
            "-D$<JOIN:$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>,;-D>"
            "$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>"
            ${probe}
    COMMAND_EXPAND_LISTS)
  # The exit status alone would also pass on a typing error in the probe.
  set(at "${target}_no_widgets_probe\\.cpp:[0-9]+:[0-9]+: fatal error: ")
  set_tests_properties(${target}_has_no_widgets PROPERTIES LABELS layers
    PASS_REGULAR_EXPRESSION "${at}QWidget: No such file or directory|${at}'QWidget' file not found")
endfunction()
