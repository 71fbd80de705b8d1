# Fuzz targets: every fuzz/*.cpp is one target, a LLVMFuzzerTestOneInput
# over one reader of outside bytes, with the shared harness of
# fuzz/support. The program's way out ends in _Exit, which the harness
# wraps so that a fatal stop comes back to the target as an answer.
#
# With T88_FUZZ (clang only) each becomes a libFuzzer program fuzz_<name>,
# and the program's library is built with the fuzzer's coverage. Otherwise
# each becomes fuzz_replay_<name>, which runs the target once over every
# saved input in fuzz/corpus/<name>, registered as a test.
file(GLOB T88_FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
set(T88_FUZZ_SUPPORT ${CMAKE_SOURCE_DIR}/fuzz/support/harness.cpp)

if(T88_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "T88_FUZZ needs clang (configure with CXX=clang++)")
  endif()
  set(T88_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  foreach(layer ${T88_LAYERS})
    target_compile_options(t88_${layer} PRIVATE -fsanitize=fuzzer-no-link ${T88_FUZZ_FLAGS})
  endforeach()
  add_custom_target(fuzz_targets)
endif()

foreach(src ${T88_FUZZ_TARGETS})
  get_filename_component(name ${src} NAME_WE)
  if(T88_FUZZ)
    set(exe fuzz_${name})
    add_executable(${exe} ${src} ${T88_FUZZ_SUPPORT})
    target_compile_options(${exe} PRIVATE -fsanitize=fuzzer ${T88_FUZZ_FLAGS})
    target_link_options(${exe} PRIVATE -fsanitize=fuzzer ${T88_FUZZ_FLAGS})
    add_dependencies(fuzz_targets ${exe})
  else()
    set(exe fuzz_replay_${name})
    add_executable(${exe} ${src} ${T88_FUZZ_SUPPORT} ${CMAKE_SOURCE_DIR}/fuzz/support/replay_main.cpp)
    add_test(NAME fuzz_corpus_${name}
             COMMAND ${exe} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
    set_tests_properties(fuzz_corpus_${name} PROPERTIES TIMEOUT 300)
  endif()
  target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
  # The targets reach from the storage files to the shell's screens.
  t88_link(${exe} t88_shell)
  target_link_options(${exe} PRIVATE -Wl,--wrap=_Exit)
endforeach()

# The seeds of fuzz/corpus are made from the program's own files by this
# tool (run by hand: fuzz_make_seeds fuzz/corpus).
if(NOT T88_FUZZ)
  add_executable(fuzz_make_seeds ${CMAKE_SOURCE_DIR}/fuzz/support/make_seeds.cpp ${T88_FUZZ_SUPPORT})
  target_include_directories(fuzz_make_seeds PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
  t88_link(fuzz_make_seeds t88_shell)
  target_link_options(fuzz_make_seeds PRIVATE -Wl,--wrap=_Exit)
endif()
