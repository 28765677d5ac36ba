# Source lists are gathered per folder, so that adding a file needs no edit here.
function(fh_glob_sources out)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# An include root of its own for a layer: a folder in the build tree holding a link to each of the
# given source folders (paths relative to the calling folder), under the folder's own name, and
# nothing else.
function(fh_layer_root out name)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  # The links of an earlier configuration go first: the links only, never what they point to.
  file(GLOB old LIST_DIRECTORIES true ${root}/*)
  foreach(entry ${old})
    if(IS_SYMLINK ${entry})
      file(REMOVE ${entry})
    endif()
  endforeach()
  foreach(dir ${ARGN})
    get_filename_component(path ${dir} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(link ${path} NAME)
    file(CREATE_LINK ${path} ${root}/${link} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()
