# The data-file tool and the other programs built from tools/ that link the
# program's own code, each the layers it uses.
file(GLOB T88_DATA_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/t88-data/*.cpp)
if(T88_DATA_TOOL_SOURCES)
  add_executable(t88-data ${T88_DATA_TOOL_SOURCES})
  # The tool reads the catalogue to know the screens of a dumped return.
  t88_link(t88-data t88_shell nlohmann_json::nlohmann_json)
endif()

# t88-script: the program on a key script, writing snapshots of the screen.
add_executable(t88-script ${CMAKE_SOURCE_DIR}/tools/t88-script/main.cpp)
t88_link(t88-script t88_shell)

# t88-pdf: a print file drawn as a PDF, as printing to a *.pdf file does.
add_executable(t88-pdf ${CMAKE_SOURCE_DIR}/tools/t88-pdf/main.cpp)
# --help and --version are answered as t88 answers them, by the shell.
t88_link(t88-pdf t88_shell)
