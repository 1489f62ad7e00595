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

# deckmoor_test(NAME SOURCES... LIBS...): one GoogleTest program, discovered by CTest,
# run offscreen with private config and data folders so no test reaches the real home folder.
function(deckmoor_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} deckmoor_testsupport GTest::gtest GTest::gmock)
  set(home ${CMAKE_BINARY_DIR}/testhome/${name})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_RUNTIME_DIR=${home}/run")
endfunction()

# deckmoor_no_widgets_test(TARGET PROBE): a CTest test that compiles PROBE (a source that
# includes <QWidget>) with TARGET's own include folders, definitions and options, and passes
# only when the compiler cannot find the header: the layer's link lines keep Qt Widgets out.
function(deckmoor_no_widgets_test target probe)
  add_test(NAME ${target}_has_no_widgets
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++${CMAKE_CXX_STANDARD} -fsyntax-only
            "-I$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,;-I>"
            "-D$<JOIN:$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>,;-D>"
            "$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>"
            ${probe}
    COMMAND_EXPAND_LISTS)
  # The exit status alone would also pass on a typing error in the probe.
  set_tests_properties(${target}_has_no_widgets PROPERTIES LABELS layers
    PASS_REGULAR_EXPRESSION "QWidget: No such file or directory|'QWidget' file not found")
endfunction()
