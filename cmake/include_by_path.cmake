# Headers are included by their path from the project's root, as in
# "termplan/reading/catalogue.h". Each library's include root holds its own
# folder alone (a link to it, made when the build is configured), so that a
# source sees only the headers of the libraries its target links: an include
# that reaches up or sideways in the layers fails to build.
# A build whose project is not the root one (the wine tests') says where the
# root is in PROGRAMS_SOURCE_ROOT.
#   include_by_path(TARGET PUBLIC|INTERFACE)
function(include_by_path target scope)
  set(source_root ${PROJECT_SOURCE_DIR})
  if(DEFINED PROGRAMS_SOURCE_ROOT)
    set(source_root ${PROGRAMS_SOURCE_ROOT})
  endif()
  file(RELATIVE_PATH folder ${source_root} ${CMAKE_CURRENT_SOURCE_DIR})
  if(CMAKE_HOST_WIN32)
    # A folder link needs privileges there; the layers are held by the other hosts' builds.
    target_include_directories(${target} ${scope} ${source_root})
    return()
  endif()
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()
