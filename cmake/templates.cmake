# Print templates: tools/templc (a host tool that shares with the program
# only the byte code's layout, printing/template_format.h) compiles
# data/templates/*.tpl into constant byte code; the templates may name the
# records' fields by the names the screen compiler lists
# (cmake/generated.cmake).
add_executable(templc ${CMAKE_SOURCE_DIR}/tools/templc/templc.cpp)
target_include_directories(templc PRIVATE ${CMAKE_SOURCE_DIR}/src)

file(GLOB T88_TEMPLATE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/templates/*.tpl)
list(SORT T88_TEMPLATE_SOURCES)
add_custom_command(
  OUTPUT ${T88_GEN_DIR}/print_templates.cpp ${T88_GEN_DIR}/print_templates.h
  COMMAND templc --names ${T88_FIELD_NAMES_LIST} ${T88_GEN_DIR} ${T88_TEMPLATE_SOURCES}
  DEPENDS templc ${T88_TEMPLATE_SOURCES} ${T88_FIELD_NAMES_LIST}
  COMMENT "Compiling print templates"
  VERBATIM)
list(APPEND T88_GENERATED_printing ${T88_GEN_DIR}/print_templates.cpp)
