# One shared library per top folder, from every .cpp below it. A folder with no
# sources yet gets no target, so later layers can land one at a time. Shared,
# because every test program links a whole layer: as archives, each program held
# its own copy of everything below it, and a debug build outgrew the disk.
function(blockbout_layer name)
  cmake_parse_arguments(LAYER "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${name}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(deps "")
  foreach(dep IN LISTS LAYER_DEPS)
    if(TARGET ${dep})
      list(APPEND deps blockbout::${dep})
    endif()
  endforeach()
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${deps})
  add_library(blockbout::${name} ALIAS ${name})
endfunction()

# The highest layer that exists: the executable and whole-game tests link it.
function(blockbout_top_layer out)
  foreach(layer event rewards shop game publisher ui framework techart engine)
    if(TARGET ${layer})
      set(${out} blockbout::${layer} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()
