# The data-file tool and the other programs built from tools/ that link the
# program's own code.
file(GLOB T88_DATA_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/t88-data/*.cpp)
if(T88_DATA_TOOL_SOURCES)
  add_executable(t88-data ${T88_DATA_TOOL_SOURCES})
  target_link_libraries(t88-data PRIVATE t88core)
endif()

# t88-script: the program on a key script, writing snapshots of the screen.
add_executable(t88-script ${CMAKE_SOURCE_DIR}/tools/t88-script/main.cpp)
target_link_libraries(t88-script PRIVATE t88core)

# t88-pdf: a print file drawn as a PDF, as printing to a *.pdf file does.
add_executable(t88-pdf ${CMAKE_SOURCE_DIR}/tools/t88-pdf/main.cpp)
target_link_libraries(t88-pdf PRIVATE t88core)
