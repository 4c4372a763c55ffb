# Sourced by the build scripts: compiles through ccache when it is installed,
# with paths taken relative to the checkout, so a second checkout of the same
# sources (CI's fresh clone) reuses what an earlier build compiled.
cache_flags=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$root"
  export CCACHE_NOHASHDIR=1
  cache_flags=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
