# The warnings every target of the project compiles with, as the interface
# target project_warnings; code from outside (GoogleTest) keeps its own. The
# main build and the wine-test build both include this file.
if(TARGET project_warnings)
  return()
endif()
add_library(project_warnings INTERFACE)
if(MSVC)
  target_compile_options(project_warnings INTERFACE /W4 /permissive-)
  # std::strerror is standard C++; MSVC would warn that it is unsafe.
  target_compile_definitions(project_warnings INTERFACE _CRT_SECURE_NO_WARNINGS)
else()
  target_compile_options(project_warnings INTERFACE
    -Wall -Wextra -Wpedantic
    -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
    -Wnon-virtual-dtor -Woverloaded-virtual -Wnull-dereference
    -Wimplicit-fallthrough -Wformat=2 -Wcast-align)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(project_warnings INTERFACE
      -Wduplicated-cond -Wduplicated-branches -Wlogical-op -Wuseless-cast)
  endif()
endif()
