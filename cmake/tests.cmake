# One GoogleTest program per folder of tests/, named test_<folder>; every
# test in it is registered with CTest.
find_package(GTest REQUIRED)
include(GoogleTest)

# What each test program links: the layer of its folder, or the highest
# layer its tests use where that is another (each library brings the
# layers below it); a folder that is no layer links the whole program.
# Tests of a layer drive it through the shell's fixtures where the real
# screens are the fixture.
set(T88_TEST_LINK_calc t88_shell)
set(T88_TEST_LINK_directory t88_shell)
set(T88_TEST_LINK_printing t88_shell)
set(T88_TEST_LINK_setup t88_shell)
set(T88_TEST_LINK_storage t88_shell)
set(T88_TEST_LINK_layers "")

file(GLOB T88_TEST_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir ${T88_TEST_DIRS})
  if(IS_DIRECTORY ${dir})
    get_filename_component(name ${dir} NAME)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(srcs)
      add_executable(test_${name} ${srcs})
      if(DEFINED T88_TEST_LINK_${name})
        set(links ${T88_TEST_LINK_${name}})
      elseif(TARGET t88_${name})
        set(links t88_${name})
      else()
        set(links t88_shell)
      endif()
      t88_link(test_${name} ${links} GTest::gtest GTest::gtest_main Threads::Threads)
      target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
      target_compile_definitions(test_${name} PRIVATE
        T88_BINARY_DIR="${CMAKE_BINARY_DIR}"
        T88_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
      gtest_discover_tests(test_${name}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 600)
    endif()
  endif()
endforeach()

# The include check reads the layer order from here.
if(TARGET test_layers)
  string(REPLACE ";" "," T88_LAYER_LIST "${T88_LAYERS}")
  target_compile_definitions(test_layers PRIVATE T88_LAYER_ORDER="${T88_LAYER_LIST}")
endif()

# std::regex, built from libstdc++'s headers, trips GCC's
# -Wmaybe-uninitialized inside std::function under the sanitizers: a false
# positive in the library, not in the test.
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/storage/fault_crash_test.cpp
                            PROPERTIES COMPILE_OPTIONS -Wno-maybe-uninitialized)
