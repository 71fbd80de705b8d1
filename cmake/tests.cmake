# One GoogleTest program per folder of tests/, named test_<folder>; every
# test in it is registered with CTest.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB T88_TEST_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir ${T88_TEST_DIRS})
  if(IS_DIRECTORY ${dir})
    get_filename_component(name ${dir} NAME)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(srcs)
      add_executable(test_${name} ${srcs})
      target_link_libraries(test_${name} PRIVATE t88core GTest::gtest GTest::gtest_main)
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
