# What the tests and the fuzz targets hold the code against: byte streams in
# memory, the containers' models, and a plainly written reference per program.
# Included once by the top-level build, before the tests and the fuzz targets.
set(TESTS_DIR ${CMAKE_CURRENT_LIST_DIR})

add_library(console_io_doubles INTERFACE)
target_include_directories(console_io_doubles INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(console_io_doubles INTERFACE console_io)

add_library(container_models INTERFACE)
target_include_directories(container_models INTERFACE ${PROJECT_SOURCE_DIR})

foreach(program twinserve listmeet heapmerge)
  add_library(${program}_reference INTERFACE)
  target_include_directories(${program}_reference INTERFACE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${program}_reference INTERFACE ${program}_core console_io_doubles)
endforeach()

add_library(termplan_doubles INTERFACE)
target_include_directories(termplan_doubles INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(termplan_doubles INTERFACE termplan_core)
