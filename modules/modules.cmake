# The installed modules, one line each. The build and the descriptor files in
# PlugIn/ follow this list.
set(DOVARIS_MODULE_DIRS
  export/ausfuhranmeldung
  export/gelangen
  export/exciseaccomp
  export/versandanmeldung
  export/tempadmission
  origin/medmovecert
  origin/movecertone
  origin/nonprefsupplier
  origin/supplier
  origin/ursprung
  import/supplementdecl
  import/statisticdecl
  import/einfuhranmeldung
  import/tariffruling
  import/retourw
  import/localclearance
  transport/lfb
  transport/versandauftrag
  transport/dgd
  transport/roadwaybill
  transport/rcn1
)
foreach(dir IN LISTS DOVARIS_MODULE_DIRS)
  add_subdirectory(modules/${dir})
endforeach()

# A module never reaches into another: what two modules share lives in
# shared/. Each module folder's targets may link only shared code, Qt and
# their own folder's targets.
set(dvl_module_targets "")
foreach(dir IN LISTS DOVARIS_MODULE_DIRS)
  get_property(targets DIRECTORY modules/${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    set(dvl_module_dir_of_${target} ${dir})
  endforeach()
  list(APPEND dvl_module_targets ${targets})
endforeach()
foreach(target IN LISTS dvl_module_targets)
  get_target_property(links ${target} LINK_LIBRARIES)
  if(links)
    foreach(link IN LISTS links)
      if(DEFINED dvl_module_dir_of_${link}
         AND NOT dvl_module_dir_of_${link} STREQUAL dvl_module_dir_of_${target})
        message(FATAL_ERROR "modules/${dvl_module_dir_of_${target}}: ${target} links ${link} of "
                            "modules/${dvl_module_dir_of_${link}}; what two modules share belongs in shared/")
      endif()
    endforeach()
  endif()
endforeach()
