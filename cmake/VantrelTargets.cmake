# The project's target helpers: every library and program is made the same way.
include(GNUInstallDirs)

# Where the ready program folder goes under the install prefix.
set(VANTREL_INSTALL_APPDIR ${CMAKE_INSTALL_LIBDIR}/vantrel)

# vantrel_add_library(<name> INCLUDE_ROOT <dir> FOLDERS <dir>... [LIBS ...] [PRIVATE_LIBS ...])
# A static library of every source and form in the folders, included from one
# root so that includes name their folder ("console/TMainForm.h").
function(vantrel_add_library name)
  cmake_parse_arguments(ARG "" "INCLUDE_ROOT" "FOLDERS;LIBS;PRIVATE_LIBS" ${ARGN})
  set(sources)
  set(search_paths)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB found CONFIGURE_DEPENDS ${ARG_INCLUDE_ROOT}/${folder}/*.cpp ${ARG_INCLUDE_ROOT}/${folder}/*.ui)
    list(APPEND sources ${found})
    list(APPEND search_paths ${ARG_INCLUDE_ROOT}/${folder})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${ARG_INCLUDE_ROOT})
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS "${search_paths}")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# vantrel_add_program(<name> SOURCES ... LIBS ... [SIMULATION])
# A thin executable in the program folder: at its top, or in sims/ for a
# simulation; installed to the same place under the prefix.
function(vantrel_add_program name)
  cmake_parse_arguments(ARG "SIMULATION" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  if(ARG_SIMULATION)
    set(out ${VANTREL_SIMS_DIR})
    set(dest ${VANTREL_INSTALL_APPDIR}/sims)
  else()
    set(out ${VANTREL_APPDIR})
    set(dest ${VANTREL_INSTALL_APPDIR})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out})
  install(TARGETS ${name} RUNTIME DESTINATION ${dest})
endfunction()

# vantrel_add_rendered_pictures(<target> FOLDER <dir> PREFIX <resource prefix>)
# Every SVG picture of the folder rendered at half, once and twice its own size
# ("<name>@0.5x.png", "<name>@1x.png", "<name>@2x.png"), in the target's
# resources under the prefix, for vantrel::RenderedIcon: the program draws
# them without loading an SVG renderer at its start.
function(vantrel_add_rendered_pictures target)
  cmake_parse_arguments(ARG "" "FOLDER;PREFIX" "" ${ARGN})
  file(GLOB pictures CONFIGURE_DEPENDS ${ARG_FOLDER}/*.svg)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_pictures)
  file(MAKE_DIRECTORY ${out})
  set(rendered)
  foreach(picture ${pictures})
    get_filename_component(name ${picture} NAME_WE)
    set(files)
    set(requests)
    foreach(scale 0.5 1 2)
      list(APPEND files ${out}/${name}@${scale}x.png)
      list(APPEND requests ${scale}=${out}/${name}@${scale}x.png)
    endforeach()
    add_custom_command(OUTPUT ${files}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:picturerender> ${picture} ${requests}
      DEPENDS ${picture} picturerender VERBATIM)
    list(APPEND rendered ${files})
  endforeach()
  qt_add_resources(${target} ${target}_pictures PREFIX ${ARG_PREFIX} BASE ${out} FILES ${rendered})
endfunction()
