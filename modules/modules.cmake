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
