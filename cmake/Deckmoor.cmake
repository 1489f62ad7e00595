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

# deckmoor_test_env(VAR NAME): in VAR, the environment that gives a test a home of its own,
# testhome/NAME in the build tree, with every XDG folder inside it, so no test reads or writes
# the real home folder, the session's runtime folder or /tmp/pulse-*. At the end of the folder
# every other test of the folder that has no home yet is given one in its own name (before its
# own environment, so that wins), and ctest makes the homes' folders each time it starts, the
# runtime folder private as the sound server and Qt want it.
function(deckmoor_test_env var name)
  set(home ${CMAKE_BINARY_DIR}/testhome/${name})
  set(${var} "HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;\
XDG_CACHE_HOME=${home}/cache;XDG_STATE_HOME=${home}/state;XDG_RUNTIME_DIR=${home}/run" PARENT_SCOPE)
  set_property(DIRECTORY APPEND PROPERTY DECKMOOR_TEST_HOMES ${home})
  deckmoor_test_homes()
endfunction()

# deckmoor_test_homes(): what deckmoor_test_env says happens at the end of the current folder.
# A folder that adds its tests with add_test alone calls it once.
function(deckmoor_test_homes)
  get_property(scheduled DIRECTORY PROPERTY DECKMOOR_TEST_HOMES_SCHEDULED)
  if(NOT scheduled)
    set_property(DIRECTORY PROPERTY DECKMOOR_TEST_HOMES_SCHEDULED TRUE)
    cmake_language(DEFER CALL _deckmoor_write_test_homes)
  endif()
endfunction()

function(_deckmoor_write_test_homes)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    get_test_property(${test} ENVIRONMENT env)
    if(NOT env MATCHES "(^|;)HOME=")
      deckmoor_test_env(home ${test})
      if(env)
        set(home "${home};${env}")
      endif()
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "${home}")
    endif()
  endforeach()
  get_property(homes DIRECTORY PROPERTY DECKMOOR_TEST_HOMES)
  get_property(text DIRECTORY PROPERTY DECKMOOR_TEST_SCRIPT)
  foreach(home ${homes})
    string(APPEND text "file(MAKE_DIRECTORY [==[${home}/config]==] [==[${home}/data]==] "
           "[==[${home}/cache]==] [==[${home}/state]==] [==[${home}/run]==])\n"
           "file(CHMOD [==[${home}/run]==]\n"
           "  DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)\n")
  endforeach()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/testhomes.cmake)
  file(WRITE ${script} "${text}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# deckmoor_test(NAME SOURCES... LIBS... [TABLE PATTERN SHARDS N]): one GoogleTest program,
# discovered by CTest, run offscreen in a home of its own (deckmoor_test_env). A table of cases
# (the parameterised tests matching PATTERN, one a game) runs in N processes of its own, not one
# process a case: starting a process costs more than a case. Each process is a GoogleTest shard,
# and its report names every case that failed.
function(deckmoor_test name)
  cmake_parse_arguments(T "" "TABLE;SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} deckmoor_testsupport GTest::gtest GTest::gmock)
  deckmoor_use_pch(${name} deckmoor_pch_tests)
  deckmoor_test_env(home ${name})
  set(env "QT_QPA_PLATFORM=offscreen;${home}")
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
  # gtest_discover_tests splits a list given as a property's value at each of its steps, so the
  # discovered tests get their environment from the folder's own script, which ctest reads after
  # the discovered list.
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "${others}"
    TEST_LIST ${name}_TESTS)
  string(CONCAT text "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${env}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND_STRING PROPERTY DECKMOOR_TEST_SCRIPT "${text}")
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
  # The compiler's message is matched in its own words, whatever the machine's language.
  set_tests_properties(${target}_has_no_widgets PROPERTIES ENVIRONMENT LC_ALL=C)
  deckmoor_test_homes()
  # The exit status alone would also pass on a typing error in the probe.
  set(at "${target}_no_widgets_probe\\.cpp:[0-9]+:[0-9]+: fatal error: ")
  set_tests_properties(${target}_has_no_widgets PROPERTIES LABELS layers
    PASS_REGULAR_EXPRESSION "${at}QWidget: No such file or directory|${at}'QWidget' file not found")
endfunction()
