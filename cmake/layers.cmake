# The folders of src/ are layers, lowest first; this list is the one place
# the order is written (the include check in tests/layers reads it too).
# Each folder is one static library, t88_<folder>, which links the layer
# just below it and so may use every lower layer and no higher one. Its
# sources are compiled with an include root of its own that holds only its
# folder and the folders below, so an upward include does not compile.
set(T88_LAYERS core platform storage console fields directory calc printing setup shell)

# What the libraries link from outside: the terminal backend is ncursesw,
# the dump's JSON is nlohmann-json, the PDF output is libharu.
set(T88_LAYER_LIBS_platform ${CURSES_LIBRARIES})
set(T88_LAYER_INCLUDES_platform ${CURSES_INCLUDE_DIRS})
set(T88_LAYER_LIBS_storage nlohmann_json::nlohmann_json)
set(T88_LAYER_LIBS_printing ${HPDF_LIBRARY})
set(T88_LAYER_INCLUDES_printing ${HPDF_INCLUDE_DIR})

set(T88_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
set(below "")
foreach(layer ${T88_LAYERS})
  set(root ${T88_LAYER_ROOTS}/${layer})
  file(MAKE_DIRECTORY ${root})
  foreach(seen ${below} ${layer})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${seen} ${root}/${seen} SYMBOLIC)
  endforeach()

  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${layer}/*.cpp)
  # The program's entry is the t88 executable's, not the library's.
  list(FILTER srcs EXCLUDE REGEX "/src/shell/main\\.cpp$")
  # Generated sources belong to the layer whose headers they include.
  add_library(t88_${layer} STATIC ${srcs} ${T88_GENERATED_${layer}})
  target_include_directories(t88_${layer} PRIVATE ${root} ${T88_LAYER_INCLUDES_${layer}}
                             PUBLIC ${T88_GEN_DIR})
  if(below)
    list(GET below -1 next_below)
    target_link_libraries(t88_${layer} PUBLIC t88_${next_below})
  endif()
  target_link_libraries(t88_${layer} PUBLIC ${T88_LAYER_LIBS_${layer}})
  list(APPEND below ${layer})
endforeach()

# A program or test outside src/ sees every folder and links the layers it
# names (each brings the layers below it).
function(t88_link target)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
