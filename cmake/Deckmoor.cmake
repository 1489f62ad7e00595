# deckmoor_layer(NAME DEPS...): a static library of every source in the current folder,
# linked only to the listed layers, so an arrow the architecture does not allow fails to link.
function(deckmoor_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_DEPS})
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
